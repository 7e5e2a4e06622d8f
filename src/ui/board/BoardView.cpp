/*
 * Mirrors the game's cells, players and camera into a graphics scene by polling: each sync
 * compares the model with what was last copied and touches the items that differ. Cells are synced
 * before the camera, because the camera is configured from the number of cells. Mouse and touch
 * events go the other way, through BoardInput into the camera, whose new position comes back with
 * the next camera sync. The scene owns the items, while the maps and lists here hold plain
 * pointers that must be dropped whenever an item is deleted.
 */
#include "ui/board/BoardView.h"

#include "config/Localization.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "game/BoardCell.h"
#include "game/BoardGeometry.h"
#include "game/BoardsManager.h"
#include "game/EventMonth.h"
#include "game/GameManager.h"
#include "player/Player.h"
#include "ui/ArtPalette.h"
#include "ui/AspectRatio.h"
#include "ui/AssetNames.h"
#include "ui/BoardCamera.h"
#include "ui/CameraMovement.h"
#include "ui/UIManager.h"
#include "ui/board/BoardInput.h"
#include "ui/board/CellItem.h"
#include "ui/board/TokenItem.h"
#include "ui/board/TokenOverlay.h"

#include <QMouseEvent>
#include <QPointer>
#include <QTouchEvent>
#include <QWheelEvent>

#include <QResizeEvent>

#include <algorithm>
#include <array>
#include <set>

namespace {

using namespace BoardGeometry;

// The scene reaches this far past the board, so the view can always centre on any board point.
constexpr double kSceneSlack = 4000;
// Tokens on one cell stand apart, one corner each (reference pixels).
constexpr std::array<QPointF, 4> kSeatOffsets = {QPointF(-11, -9), QPointF(11, -9), QPointF(-11, 9), QPointF(11, 9)};

// A month event numbered 1 to 12 picks the month's text, so month 3 looks up "boardMonth_3"; a
// cell without one, or with a number outside that range, falls back to the text of its kind.
QString CellLabel(const BoardCell& cell) {
    if (const EventMonth* month = cell.monthEvent(); month && month->month >= 1 && month->month <= 12)
        return QString::fromStdString(Localization::StringForKey("boardMonth_" + std::to_string(month->month)));
    return QString::fromStdString(Localization::StringForKey("boardCell_" + cell.kind));
}

}  // namespace

BoardView::BoardView(QWidget* parent) : QGraphicsView(parent) {
    setScene(&scene_);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // SyncCamera alone decides what the view is centred on, so Qt must not shift it by itself when
    // the scale or the size changes.
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    // Only what moved or changed is painted again: the windows over the board repaint with it. The
    // regions keep their margin for antialiased edges, so a moving item leaves no trace behind.
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    // Tokens move often and the items are few, so a search index would cost more to maintain than
    // it saves.
    scene_.setItemIndexMethod(QGraphicsScene::NoIndex);
    scene_.setSceneRect(-kSceneSlack, -kSceneSlack, 2 * kSceneSlack, 2 * kSceneSlack);
    languageChanged_ =
        NotificationHub::Global().Subscribe<LanguageChanged>([this](const LanguageChanged&) { RelabelCells(); });
}

BoardView::~BoardView() {
    // The items go with the scene; the maps only point at them.
    overlays_.clear();
    tokens_.clear();
    cellItems_.clear();
}

void BoardView::SyncWithModel() {
    SyncCells();
    SyncTokens();
    SyncCamera();
}

void BoardView::SyncCells() {
    const GameManager* game = GameManager::instance();
    std::vector<const BoardCell*> cells;
    if (game)
        cells.assign(game->boardCells.begin(), game->boardCells.end());
    // The lists are compared by cell address and order. Without a game the list is empty, which
    // removes the items of the previous board.
    if (cells != cells_) {
        // Deleting an item also takes it out of its scene.
        for (CellItem* item : cellItems_)
            delete item;
        cellItems_.clear();
        cells_ = cells;
        for (const BoardCell* cell : cells_) {
            auto* item = new CellItem();
            item->setPos(ToScene(cell->localPosition()));
            scene_.addItem(item);
            cellItems_.push_back(item);
        }
        // New items have no colours yet, and the camera's fit depends on the number of cells, so
        // both are marked to be done again.
        configured_ = nullptr;
        coloured_ = false;
        RelabelCells();
    }
    const BoardsManager* looks = BoardsManager::instance();
    const BoardData* look = looks ? looks->_currentBoard : nullptr;
    const QString lookId = look ? QString::fromStdString(look->Id) : QString();
    // Without groundSet_, a first sync with no look would compare two empty ids as equal and never
    // give the ground its fallback colour.
    if (!groundSet_ || lookId != lookId_) {
        groundSet_ = true;
        lookId_ = lookId;
        const QColor colour = look ? look->Background.toQColor() : QColor(ArtPalette::kFelt);
        ground_.Set(colour, look ? UIManager::Sprite(AssetNames::BoardTile(look->Id)) : QPixmap());
        // The ground is background and not an item, so no item's change would cause it to be
        // repainted.
        viewport()->update();
    }
    // A cell's colour is its look's colour of its kind: set when the look or the cells change.
    if (!coloured_ || look != colouredLook_) {
        coloured_ = true;
        colouredLook_ = look;
        for (std::size_t i = 0; i < cells_.size(); ++i)
            cellItems_[i]->setColour(looks ? looks->CellColor(cells_[i]->kind).toQColor()
                                           : ArtPalette::Colour(ArtPalette::kWhite));
    }
    // Copied on every sync, which is cheap: CellItem repaints only when the alpha moves by a
    // visible step.
    for (std::size_t i = 0; i < cells_.size(); ++i)
        cellItems_[i]->setHighlight(cells_[i]->color.a);
}

void BoardView::RelabelCells() {
    for (std::size_t i = 0; i < cells_.size() && i < cellItems_.size(); ++i)
        cellItems_[i]->setLabel(CellLabel(*cells_[i]), cells_[i]->monthEvent() != nullptr);
}

// Works in two passes: the first creates or updates a token for each active player and notes the
// player as present, the second removes the tokens of those not noted. A player who is destroyed
// or inactive is skipped in the first pass and so loses the token in the second.
void BoardView::SyncTokens() {
    const GameManager* game = GameManager::instance();
    std::set<const Player*> present;
    if (game) {
        for (std::size_t seat = 0; seat < game->players.size(); ++seat) {
            Player* player = game->players[seat];
            if (!player || player->isDestroyed() || !player->gameObject()->isActive())
                continue;
            present.insert(player);
            // A reference to the map's slot: for a new player operator[] inserts a null pointer,
            // which is filled in just below.
            TokenItem*& token = tokens_[player];
            const bool fresh = !token;
            if (fresh) {
                token = new TokenItem();
                scene_.addItem(token);
                overlays_[player] = std::make_unique<TokenOverlay>(*player, token);
            }
            // A new player may take the place of one that left: the token follows its looks too.
            const QString avatar = QString::fromStdString(player->avatarName);
            if (fresh || avatar != token->avatarName())
                token->setAvatar(avatar, Badge(avatar));
            token->setName(QString::fromStdString(player->title));
            token->setCurrent(player == GameManager::CurrentPlayer());
            const Transform* transform = player->gameObject()->getComponent<Transform>();
            const QVector3D position = transform ? transform->localPosition : QVector3D();
            // Seats past the fourth share corners: seat 5 takes offset 5 % 4 = 1, the same as seat
            // 1. A player without a Transform is placed at the board's origin.
            token->setPos(ToScene(position) + kSeatOffsets[seat % kSeatOffsets.size()]);
            overlays_[player]->Sync();
        }
    }
    // The loop itself compares the player pointers and does not read through them. erase returns
    // the next entry, so the iterator advances by hand only when a token stays.
    for (auto it = tokens_.begin(); it != tokens_.end();) {
        if (present.count(it->first)) {
            ++it;
            continue;
        }
        // The overlay's items are the token's children and go with it.
        overlays_.erase(it->first);
        delete it->second;
        it = tokens_.erase(it);
    }
}

// The reference points into the hash, so it must be used before another call can insert and move
// the entries.
const QPixmap& BoardView::Badge(const QString& avatarName) {
    const auto cached = badges_.constFind(avatarName);
    if (cached != badges_.constEnd())
        return *cached;
    QPixmap badge;
    if (const std::optional<std::string> path = UIManager::GetAvatarMini(avatarName.toStdString()))
        if (const std::optional<std::filesystem::path> file = Resources::Find(*path))
            badge.load(QString::fromStdString(file->string()));
    // A picture that was not found is stored as a null pixmap, so the lookup is not repeated on
    // every call.
    return *badges_.insert(avatarName, badge);
}

TokenItem* BoardView::tokenOf(const Player* player) const {
    const auto found = tokens_.find(player);
    return found == tokens_.end() ? nullptr : found->second;
}

// Runs when SyncCamera meets a camera it has not configured, and again after the cells were
// rebuilt, since SyncCells clears configured_.
void BoardView::ConfigureCamera(CameraMovement& camera) {
    // The rest of the camera's values are the game scene's (BoardCamera); the view gives its size.
    camera.viewSize = viewport()->size();
    if (AspectRatio* fit = camera.gameObject()->getComponent<AspectRatio>())
        fit->resolution = camera.viewSize;
    configured_ = &camera;
    // The function is stored in the camera it refers to, but the view may be destroyed before the
    // camera, so the view is held by a QPointer and checked at each call.
    camera.readPointer = [view = QPointer<BoardView>(this), &camera] {
        if (view)
            BoardInput::Feed(camera, *view, UIManager::canvas());
    };
    FitCameraToView(camera);
}

void BoardView::FitCameraToView(CameraMovement& camera) {
    BoardCamera::FitToView(camera, static_cast<int32_t>(cells_.size()), viewport()->size());
}

CameraMovement* BoardView::Camera() const {
    GameManager* game = GameManager::instance();
    return game ? game->gameObject()->getComponent<CameraMovement>() : nullptr;
}

TokenOverlay* BoardView::overlayOf(const Player* player) const {
    const auto found = overlays_.find(player);
    return found == overlays_.end() ? nullptr : found->second.get();
}

void BoardView::mousePressEvent(QMouseEvent* event) {
    // The base class goes first so that the items get the press. Cell items leave it unaccepted,
    // so a press on a cell still starts a drag.
    QGraphicsView::mousePressEvent(event);
    // A token took it (its panel opens): no drag.
    if (event->isAccepted() && itemAt(event->position().toPoint()))
        return;
    if (CameraMovement* camera = Camera(); camera && event->button() == Qt::LeftButton) {
        // Refreshes the pointer state before the press is reported, as the camera otherwise still
        // holds what was last fed to it.
        BoardInput::Feed(*camera, *this, UIManager::canvas());
        camera->OnPointerDown(BoardInput::ToCamera(event->position(), viewport()->height()));
    }
}

void BoardView::mouseMoveEvent(QMouseEvent* event) {
    QGraphicsView::mouseMoveEvent(event);
    CameraMovement* camera = Camera();
    if (camera && camera->dragging) {
        camera->OnDrag(BoardInput::ToCamera(event->position(), viewport()->height()));
        // Moves the view at once instead of waiting for the next frame's sync.
        SyncCamera();
    }
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
    QGraphicsView::mouseReleaseEvent(event);
    if (CameraMovement* camera = Camera(); camera && event->button() == Qt::LeftButton)
        camera->OnPointerUp();
}

void BoardView::wheelEvent(QWheelEvent* event) {
    // Hidden scroll bars still react to the wheel in the base class, so its handler is not called.
    event->accept();
}

bool BoardView::viewportEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            if (CameraMovement* camera = Camera())
                BoardInput::FeedTouches(*camera, static_cast<const QTouchEvent&>(*event), viewport()->height());
            break;
        default:
            break;
    }
    // Touch events still go on to the base class after the camera has its points.
    return QGraphicsView::viewportEvent(event);
}

void BoardView::SyncCamera() {
    GameManager* game = GameManager::instance();
    CameraMovement* camera = game ? game->gameObject()->getComponent<CameraMovement>() : nullptr;
    if (!camera)
        return;
    // Configuring waits for cells, because the fit is computed from their number.
    if (configured_ != camera && !cells_.empty())
        ConfigureCamera(*camera);
    // The camera's size is half the visible height: in a view 1080 pixels high, size 540 gives 1 /
    // kPixelsPerUnit and size 270 twice that. A size of zero or less would divide badly, so it
    // gives 1.
    const qreal scale =
        camera->cameraSize > 0 ? viewport()->height() / (2.0 * camera->cameraSize * kPixelsPerUnit) : 1.0;
    // The camera moves the board: the board point at the view's centre is the opposite of the
    // board's position.
    const QVector3D board = camera->position();
    // With the board at (120, -40), the board point (-120, 40) is at the centre.
    const QPointF centre(-board.x(), -board.y());
    if (scale != scale_ || transform().isIdentity()) {
        scale_ = scale;
        setTransform(QTransform::fromScale(scale_, scale_));
    }
    centre_ = centre;
    centerOn(ToScene(QVector3D(static_cast<float>(centre.x()), static_cast<float>(centre.y()), 0)));
}

void BoardView::drawBackground(QPainter* painter, const QRectF& rect) {
    // Paint needs a painter that is not rotated, which holds because SyncCamera sets nothing but a
    // uniform scale.
    ground_.Paint(*painter, rect);
}

void BoardView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    GameManager* game = GameManager::instance();
    // A camera not configured yet is left to SyncCamera below, which fits it to the new size once
    // there are cells.
    if (CameraMovement* camera = game ? game->gameObject()->getComponent<CameraMovement>() : nullptr;
        camera && configured_ == camera)
        FitCameraToView(*camera);
    SyncCamera();
}
