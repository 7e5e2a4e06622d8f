#pragma once

#include "engine/Subscription.h"
#include "ui/board/BoardGround.h"

#include <QColor>
#include <QGraphicsView>
#include <QHash>
#include <QPixmap>

#include <map>
#include <memory>
#include <vector>

class BoardCell;
struct BoardData;
class CameraMovement;
class CellItem;
class Player;
class TokenItem;
class TokenOverlay;

// The board on screen: a cell item per board cell and a token per player of the party, seen
// through the camera. The model never calls it: once a frame it reads the board, the party and
// the camera (`SyncWithModel`) and moves its items and its view to match.
class BoardView : public QGraphicsView {
public:
    explicit BoardView(QWidget* parent = nullptr);
    ~BoardView() override;

    // Copies the frame's model state in: cells (rebuilt when the board was), their highlight,
    // tokens (made and removed as players join and leave) at their players' positions, the look's
    // colours and the camera's position and size.
    void SyncWithModel();

    const std::vector<CellItem*>& cellItems() const { return cellItems_; }
    // The token of the player, or null.
    TokenItem* tokenOf(const Player* player) const;
    std::size_t tokenCount() const { return tokens_.size(); }
    // The panel and floating money texts of the player's token, or null.
    TokenOverlay* overlayOf(const Player* player) const;
    // The board-local point at the centre of the view, as last synced.
    QPointF viewCentre() const { return centre_; }
    // The scale from reference pixels to the view's pixels.
    qreal viewScale() const { return scale_; }
    const BoardGround& ground() const { return ground_; }

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void resizeEvent(QResizeEvent* event) override;
    // A press on the board where no token takes it drags the board; touches pinch it.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    // The wheel zooms the camera (through the input record), never scrolls the view.
    void wheelEvent(QWheelEvent* event) override;

private:
    void SyncCells();
    void RelabelCells();
    void SyncTokens();
    void SyncCamera();
    // Tells the camera the view's size; once per camera.
    void ConfigureCamera(CameraMovement& camera);
    // The board's extent and the pan limits for the view's size, at every change of it.
    void FitCameraToView(CameraMovement& camera);
    CameraMovement* Camera() const;
    const QPixmap& Badge(const QString& avatarName);

    QGraphicsScene scene_;
    std::vector<const BoardCell*> cells_;
    std::vector<CellItem*> cellItems_;
    std::map<const Player*, TokenItem*> tokens_;
    std::map<const Player*, std::unique_ptr<TokenOverlay>> overlays_;
    QHash<QString, QPixmap> badges_;
    // The look whose ground is painted.
    QString lookId_;
    BoardGround ground_;
    bool groundSet_ = false;
    // The cells have the colours of this look.
    bool coloured_ = false;
    const BoardData* colouredLook_ = nullptr;
    const CameraMovement* configured_ = nullptr;
    QPointF centre_;
    qreal scale_ = 1;
    Subscription languageChanged_;
};
