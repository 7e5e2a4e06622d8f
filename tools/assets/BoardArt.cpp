/*
 * Paints one repeatable tile for each board look and a preview made from that tile. WriteAll loads
 * the cells and the looks, Tile chooses the painting by the look's id, and the scattered shapes go
 * through Wrapped so that they continue across the edges. Random numbers are taken in drawing
 * order from one generator per tile, so adding or moving a call changes the details after it.
 */
#include "BoardArt.h"

#include "ArtCanvas.h"
#include "AssetWriter.h"

#include "config/BoardDefinition.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "game/BoardsData.h"
#include "ui/ArtPalette.h"
#include "ui/AssetNames.h"
#include "ui/board/BoardPicture.h"

#include <QPixmap>

#include <functional>

namespace {

// Draws `shape` at (x, y) and again wherever it crosses an edge of the tile, so tiles meet
// without a seam.
void Wrapped(ArtCanvas& canvas, qreal x, qreal y, qreal reach, const std::function<void(qreal, qreal)>& shape) {
    // Tries the nine positions one tile apart and draws those that touch the tile. On a tile 100
    // wide, a shape at x = 95 with a reach of 10 is drawn at 95 and again at -5. The reach must
    // cover the shape's farthest point, or a copy is left out and a seam shows.
    const qreal w = canvas.shown().width();
    const qreal h = canvas.shown().height();
    for (const qreal dx : {-w, 0.0, w})
        for (const qreal dy : {-h, 0.0, h}) {
            const qreal px = x + dx;
            const qreal py = y + dy;
            if (px + reach >= 0 && px - reach <= w && py + reach >= 0 && py - reach <= h)
                shape(px, py);
        }
}

// The classic look: a green baize with scattered leaves and clover dots.
void Baize(ArtCanvas& canvas, ArtRandom& random) {
    const QColor felt(ArtPalette::kFelt);
    canvas.rect(0, 0, canvas.shown().width(), canvas.shown().height(), felt);
    for (int i = 0; i < 9; ++i) {
        // All the random values are taken before Wrapped, so the copies of a leaf are identical.
        const qreal x = random.between(0, canvas.shown().width());
        const qreal y = random.between(0, canvas.shown().height());
        const qreal angle = random.between(0, 360);
        const qreal length = random.between(10, 18);
        // Leaves 0, 3 and 6 are darker than the felt, the other six lighter.
        const QColor leaf = i % 3 ? felt.lighter(118) : felt.darker(112);
        Wrapped(canvas, x, y, length, [&](qreal px, qreal py) {
            QPainter& painter = canvas.painter();
            painter.save();
            // Moves the origin to the leaf so that it turns about its own centre; the restore
            // keeps the turn from the next shape.
            painter.translate(px, py);
            painter.rotate(angle);
            canvas.ellipse(0, 0, length, length * 0.38, leaf);
            painter.restore();
        });
    }
    for (int i = 0; i < 16; ++i) {
        const qreal x = random.between(0, canvas.shown().width());
        const qreal y = random.between(0, canvas.shown().height());
        const qreal r = random.between(1.2, 2.6);
        Wrapped(canvas, x, y, r, [&](qreal px, qreal py) { canvas.ellipse(px, py, r, r, felt.lighter(135)); });
    }
}

// The evening look: a night city, rows of lit windows and a few stars.
void CityLights(ArtCanvas& canvas, ArtRandom& random) {
    const QColor night(ArtPalette::kNight);
    const qreal w = canvas.shown().width();
    const qreal h = canvas.shown().height();
    canvas.rect(0, 0, w, h, night);
    // Blocks of houses, each a darker slab with a grid of windows, some of them lit.
    for (int block = 0; block < 4; ++block) {
        const qreal x = block * w / 4 + random.between(2, 8);
        const qreal top = random.between(h * 0.2, h * 0.55);
        // The offset is at most 8 and at least 8 is taken off the width, so a house stays within
        // its quarter and needs no wrapping.
        const qreal width = w / 4 - random.between(8, 14);
        canvas.rect(x, top, width, h - top, night.lighter(125));
        // The margins keep the windows inside the slab. Each window takes one random number, and a
        // lit one takes a second for its alpha of 150 to 240.
        for (qreal wy = top + 6; wy < h - 6; wy += 10)
            for (qreal wx = x + 5; wx < x + width - 6; wx += 9)
                if (random.unit() < 0.45)
                    canvas.rect(wx, wy, 4, 5, Faded(ArtPalette::kGold, 150 + static_cast<int>(random.between(0, 90))));
    }
    for (int i = 0; i < 12; ++i) {
        const qreal x = random.between(0, w);
        // Star centres stay in the top fifth, where no house top reaches higher.
        const qreal y = random.between(0, h * 0.2);
        const qreal r = random.between(0.8, 1.8);
        Wrapped(canvas, x, y, r,
                [&](qreal px, qreal py) { canvas.ellipse(px, py, r, r, Faded(ArtPalette::kWhite, 200)); });
    }
}

}  // namespace

QImage BoardArt::Tile(const QString& lookId, uint32_t seed) {
    ArtCanvas canvas(AssetNames::kBoardTile);
    ArtRandom random(seed, lookId);
    // Any id other than this one gets the baize.
    if (lookId == QLatin1String("Evening"))
        CityLights(canvas, random);
    else
        Baize(canvas, random);
    return canvas.take();
}

void BoardArt::WriteAll(AssetWriter& writer, uint32_t seed) {
    const std::vector<BoardCellDefinition> cells = BoardDefinition::Load();
    const std::vector<BoardData> looks = BoardsData::Load().Boards;
    // Without cells or looks there is nothing to draw, so the run is marked as failed instead of
    // ending with no board files and no sign of it.
    if (cells.empty() || looks.empty()) {
        Debug::LogError("assets: no board or no looks to draw in " + Resources::Root().string());
        writer.fail();
        return;
    }
    for (const BoardData& look : looks) {
        // Drawn once and used for both the tile's file and the preview, so the two match.
        const QImage tile = Tile(QString::fromStdString(look.Id), seed);
        writer.writePng(QString::fromStdString(AssetNames::BoardTile(look.Id)), tile);
        writer.writePng(QString::fromStdString(AssetNames::BoardPreview(look.Id)),
                        BoardPicture::Preview(look, QPixmap::fromImage(tile), cells,
                                              AssetNames::kBoardPreview * AssetNames::kDrawnScale));
    }
}
