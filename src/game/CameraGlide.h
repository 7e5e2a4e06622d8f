#pragma once

#include "engine/Component.h"
#include "engine/Subscription.h"
#include "game/Boundary.h"

#include <QSize>
#include <QVector2D>
#include <QVector3D>

#include <cstdint>
#include <functional>
#include <optional>

// The board under a fixed camera, as the turn engine sees it: the board's position, its pan limits
// and its glide to a point, on game time. The turn engine asks the camera on its own scene object
// to glide to a new player and holds its queue while `super` is set; the glide clears it on
// arrival. A party without a screen glides exactly as the one on screen, whose camera adds the
// player's own panning to this, so both play the same frames.
class CameraGlide : public Component {
public:
    // Set by the turn engine when it glides to a new current player; its queue waits while it is
    // set. Cleared by the glide when the board enters the square around its end, or at the latest
    // when the glide's time is over.
    static inline bool super = false;

    // Half the view's height in board units (the camera's size) and the board's extent.
    float cameraSize = 360;
    QVector2D boardSize;
    // The board view in pixels, told by the game screen when it changes size.
    QSize viewSize{1280, 720};

    // The glide that brings a board point to the view's centre.
    bool autoMoving = false;
    // World units per second: a glide lasts its length divided by this.
    float autoMoveSpeed = 300;
    QVector3D startMarker;
    // Already clamped into the limits, and clamped again when they change.
    QVector3D endMarker;
    // Game time in seconds when the glide began.
    double startTime = 0;
    float journeyLength = 0;
    // Half the side of the square around the end whose reaching releases the turn engine.
    float endPointShift = 50;

    // Called when the glide clears `super`, so the interface state can follow.
    std::function<void()> arrived = [] {};

    // The board's position in world units.
    QVector3D position() const { return position_; }
    void setPosition(const QVector3D& position) { position_ = position; }
    const std::optional<Boundary>& boundary() const { return boundary_; }

    // The camera's size, glide speed and arrival square for the board's reference view, and the
    // board's extent for a board of that many cells.
    void FitToBoard(int32_t cellCount);
    // The board's extent for a view half that high in board units, and the pan limits again: the
    // extent reaches half a view past the outermost cells' centres on every side, so the camera
    // can bring any cell to the view's centre.
    void FitBoardSize(int32_t cellCount, float halfViewHeight);

    // Starts the glide that puts the board-local point at the view's centre, as far as the limits
    // allow (also during a pinch); a glide under way is replaced, and one waiting is dropped.
    void MoveTo(const QVector3D& target);
    // The same glide, but while the glide to a new current player holds the queue it waits for
    // that one's arrival: the player sees the new player's token before the view moves on (to the
    // cell of a roll made at once).
    void MoveToAfterHandOver(const QVector3D& target);

    // Rebuilds the pan limits for a view of that many pixels and clamps the board (and the end of a
    // glide under way) into them at once.
    void UpdateCameraSettings(int32_t width, int32_t height);

    // The position clamped into the limits, at the board's depth. Without limits yet they are
    // built from the view's size first.
    virtual QVector3D CameraFixedPosition(const QVector3D& position);

protected:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnUpdate() override;

    // One frame of the glide under way.
    void Glide();
    QVector3D ClampToLimits(const QVector3D& position);

    QVector3D position_;

private:
    // The glide's progress: 1 at its end and after. A glide of no length, or one that cannot move,
    // is at its end at once.
    float GlideProgress() const;
    bool InArrivalSquare() const;

    std::optional<Boundary> boundary_;
    // The board position the glide under way was asked for, before the limits clamped it.
    QVector3D wanted_;
    // The glide that starts when the one to a new current player arrives.
    std::optional<QVector3D> nextTarget_;
    Subscription resolutionChanged_;
};
