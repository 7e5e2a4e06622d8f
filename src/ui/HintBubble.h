#pragma once

#include "engine/Component.h"

#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

class CustomContentSizeFitter;
class FadeInOut;
class QLabel;
class Scene;

// The hover hint of a widget: once the pointer has rested on hinted widgets for `delay` seconds,
// the one shared bubble shows this widget's title and description beside the pointer. Put one on
// the scene object of the widget's window, so the hint goes when the window closes.
class HintBubble : public Component {
public:
    HintBubble();
    ~HintBubble() override;

    // Text beginning with "#" (and longer than that) is a localization key; any other is shown as is.
    std::string title;
    std::string description;

    // The hinted widget: entering it starts the hover, leaving it or pressing on it ends it.
    void Attach(QWidget* element);
    QWidget* element() const { return element_; }

    // The one bubble of the window layer, handed over by the window manager at its creation: its
    // rectangle, its two texts and its fader.
    static void SetBubble(QWidget* bubbleRect, QLabel* titleText, QLabel* descriptionText, FadeInOut* fader);
    // Makes the bubble on an object of its own, under the window layer when there is one, and hands
    // it over: the window manager's part at its creation.
    static void MakeBubble(Scene& scene, QWidget* canvas);
    static QWidget* bubble() { return bubbleRect_; }
    static bool isOn();
    static bool hover() { return hover_; }
    static float timer() { return timer_; }
    static constexpr float delay = 2;

    void OnPointerEnter(const QPointF& canvasPoint);
    void OnPointerExit();
    // The pointer's place on the canvas while over the widget.
    void OnPointerMove(const QPointF& canvasPoint);

    // Where the bubble's top-left corner goes on a canvas of canvasSize units, shown at `scale`
    // pixels a unit, for a pointer at screenPoint pixels (from the top left): beside the pointer,
    // turned inward near the right and bottom edges, and kept on the canvas. A bubble larger than
    // the canvas keeps to its top left.
    static QPointF Place(const QPointF& screenPoint, const QSizeF& bubbleSize, const QSize& screenSize, float scale);

    // The text shown for a hint's title or description.
    static std::string Shown(const std::string& text);
    // After a change of language: the bubble shows the hovered hint's texts as they read now.
    static void Relabel();

    // Forgets the bubble and the shared state (a new game screen).
    static void Reset();

protected:
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    class Relay;

    static void Step(float deltaSeconds, int64_t frame);
    static void PlaceBubble();
    // The bubble's texts from this hint's.
    void ShowTexts() const;

    QPointer<QWidget> element_;
    std::unique_ptr<Relay> relay_;

    static inline QPointer<QWidget> bubbleRect_;
    static inline QPointer<QLabel> titleText_;
    static inline QPointer<QLabel> descriptionText_;
    static inline FadeInOut* fader_ = nullptr;
    static inline CustomContentSizeFitter* fitter_ = nullptr;
    static inline bool hover_ = false;
    static inline float timer_ = 0;
    static inline const HintBubble* hovered_ = nullptr;
    static inline int64_t lastSteppedFrame_ = -1;
    static inline QPointF pointer_;
};
