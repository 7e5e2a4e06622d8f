/*
 * Lays out a temporary scene of cell items over the ground's brush and renders it once into an
 * image; the scene lives just for the call.
 */
#include "ui/board/BoardPicture.h"

#include "game/BoardGeometry.h"
#include "game/BoardRing.h"
#include "game/BoardsManager.h"
#include "ui/board/BoardGround.h"
#include "ui/board/CellItem.h"

#include <QGraphicsScene>
#include <QPainter>

QImage BoardPicture::Preview(const BoardData& look, const QPixmap& tile, const std::vector<BoardCellDefinition>& cells,
                             QSize size) {
    QGraphicsScene scene;
    BoardGround ground;
    ground.Set(look.Background.toQColor(), tile);
    scene.setBackgroundBrush(ground.Brush());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The scene takes ownership in addItem and deletes the items when it goes out of scope.
        auto* item = new CellItem();
        item->setPos(BoardGeometry::ToScene(BoardRing::Position(static_cast<int32_t>(i))));
        item->setColour(BoardsManager::CellColorIn(look, cells[i].event).toQColor());
        item->setLabel(QString(), cells[i].isMonth());
        scene.addItem(item);
    }
    // Board units have y up, the scene y down.
    const QRectF extent = BoardRing::Extent(static_cast<int32_t>(cells.size()));
    // The extent's bottom() is its largest y, which becomes the top once negated: a y range of
    // -100 to 300 starts at -300 units in the scene.
    const QRectF source(extent.left() * BoardGeometry::kPixelsPerUnit, -extent.bottom() * BoardGeometry::kPixelsPerUnit,
                        extent.width() * BoardGeometry::kPixelsPerUnit,
                        extent.height() * BoardGeometry::kPixelsPerUnit);
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels until it is filled.
    image.fill(look.Background.toQColor());
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), source, Qt::IgnoreAspectRatio);
    painter.end();
    return image;
}
