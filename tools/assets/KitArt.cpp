/*
 * Draws the interface's small pictures and writes them out as PNG files. Each picture method makes
 * its own canvas at the size its name constant gives, paints it back to front and returns the
 * finished image, so the methods share no state and can run in any order. Nearly all scale the
 * canvas to a 100-unit box first; the tutorial underlay works in the canvas's own units. WriteAll
 * pairs each picture with its file name and passes it to the writer.
 */
#include "KitArt.h"

#include "ArtCanvas.h"
#include "AssetWriter.h"
#include "Emblems.h"

#include "ui/ArtPalette.h"
#include "ui/AssetNames.h"

#include <QPainterPath>

namespace {

using P = ArtPalette;

QSize Square(int side) {
    return {side, side};
}

// Icons are drawn in a 100 by 100 box scaled to their side.
void Box100(ArtCanvas& canvas) {
    // Both axes take the scale from the width, which keeps circles round. On a canvas that is not
    // square the visible height is therefore not 100 units.
    const qreal side = canvas.shown().width();
    canvas.painter().scale(side / 100.0, side / 100.0);
}

// The inset is counted from all four sides of the 100-unit box: 32 draws from (32, 32) to (68, 68)
// and the mirrored diagonal.
void Cross(ArtCanvas& canvas, qreal inset, qreal width, const QColor& colour) {
    canvas.line({inset, inset}, {100 - inset, 100 - inset}, width, colour);
    canvas.line({100 - inset, inset}, {inset, 100 - inset}, width, colour);
}

}  // namespace

QImage KitArt::ButtonExit() {
    ArtCanvas canvas(Square(AssetNames::kDropIconSide));
    Box100(canvas);
    canvas.rounded(14, 8, 46, 84, 6, QColor(P::kSlate));
    canvas.rounded(22, 16, 30, 68, 3, QColor(P::kSand));
    canvas.ellipse(44, 52, 4, 4, QColor(P::kSlate));
    canvas.line({56, 50}, {92, 50}, 12, QColor(P::kCoral));
    canvas.polygon({{96, 50}, {76, 30}, {76, 70}}, QColor(P::kCoral));
    return canvas.take();
}

QImage KitArt::ButtonClose() {
    ArtCanvas canvas(Square(AssetNames::kDropIconSide));
    Box100(canvas);
    canvas.ellipse(50, 50, 46, 46, QColor(P::kCoral));
    Cross(canvas, 32, 12, QColor(P::kWhite));
    return canvas.take();
}

QImage KitArt::Back() {
    ArtCanvas canvas(Square(AssetNames::kDeclineIconSide));
    Box100(canvas);
    canvas.line({84, 50}, {22, 50}, 13, QColor(P::kInk));
    canvas.line({22, 50}, {48, 22}, 13, QColor(P::kInk));
    canvas.line({22, 50}, {48, 78}, 13, QColor(P::kInk));
    return canvas.take();
}

QImage KitArt::Close() {
    ArtCanvas canvas(Square(AssetNames::kDeclineIconSide));
    Box100(canvas);
    Cross(canvas, 22, 13, QColor(P::kInk));
    return canvas.take();
}

QImage KitArt::Lock() {
    ArtCanvas canvas(Square(AssetNames::kLockSide));
    Box100(canvas);
    QPainter& painter = canvas.painter();
    // The shackle is the one stroked part, so it needs a pen. Flat caps let the arc's ends at y 33
    // meet the two legs without bulging.
    painter.setPen(QPen(QColor(P::kSlate), 10, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(28, 8, 44, 50), 0, 180 * 16);
    painter.drawLine(QPointF(28, 33), QPointF(28, 48));
    painter.drawLine(QPointF(72, 33), QPointF(72, 48));
    // The pen must go before the body is painted, or the body and keyhole would be outlined too.
    // The body starts at y 44 and hides the legs' ends at 48.
    painter.setPen(Qt::NoPen);
    canvas.rounded(16, 44, 68, 50, 9, QColor(P::kGold));
    canvas.rect(16, 60, 68, 5, QColor(P::kGold).darker(115));
    canvas.ellipse(50, 68, 7, 7, QColor(P::kInk));
    canvas.rounded(47, 68, 6, 16, 3, QColor(P::kInk));
    return canvas.take();
}

QImage KitArt::Heart() {
    ArtCanvas canvas(Square(AssetNames::kHeartSide));
    Box100(canvas);
    QPainterPath heart;
    heart.moveTo(50, 90);
    // The control points at x -8 and 108 lie outside the box, but the curve only leans towards
    // them: its left side reaches about x 12, so nothing is cut off.
    heart.cubicTo(-8, 52, 8, 2, 50, 28);
    heart.cubicTo(92, 2, 108, 52, 50, 90);
    canvas.painter().fillPath(heart, QColor(P::kWhite));
    return canvas.take();
}

QImage KitArt::Answer(bool yes) {
    ArtCanvas canvas(Square(AssetNames::kAnswerIconSide));
    Box100(canvas);
    canvas.ellipse(50, 50, 46, 46, QColor(yes ? P::kLeaf : P::kCoral));
    if (yes) {
        canvas.line({28, 52}, {44, 68}, 12, QColor(P::kWhite));
        canvas.line({44, 68}, {74, 34}, 12, QColor(P::kWhite));
    } else {
        // The same disc and cross as ButtonClose, made at the answer icon's side.
        Cross(canvas, 32, 12, QColor(P::kWhite));
    }
    return canvas.take();
}

QImage KitArt::EditorMode(int mode) {
    ArtCanvas canvas(Square(AssetNames::kEditorModeIconSide));
    Box100(canvas);
    if (mode == 1) {
        DrawEmblem(canvas, Emblem::Coin, QRectF(0, 0, 100, 100));
    } else if (mode == 2) {
        DrawEmblem(canvas, Emblem::Clock, QRectF(0, 0, 100, 100));
    } else {
        // Any mode other than 1 and 2 ends here. The ring is 44 - 32 = 12 units wide, like the
        // stroke across it, and its middle is painted in paper colour, not left clear.
        canvas.ellipse(50, 50, 44, 44, QColor(P::kStone));
        canvas.ellipse(50, 50, 32, 32, QColor(P::kPaper));
        canvas.line({22, 78}, {78, 22}, 12, QColor(P::kStone));
    }
    return canvas.take();
}

QImage KitArt::WindowIcon() {
    ArtCanvas canvas(Square(AssetNames::kWindowIconSide));
    Box100(canvas);
    canvas.rounded(4, 4, 92, 92, 20, QColor(P::kLeaf));
    // The board's cells round the edge, a token on the first.
    for (int cell = 0; cell < 4; ++cell) {
        // Cells start at x 12, 32, 52 and 72 and are 16 wide. The token's centre (20, 15) is the
        // middle of the first top cell, so it must move with that cell.
        canvas.rounded(12 + cell * 20, 10, 16, 10, 3, QColor(P::kSand));
        canvas.rounded(12 + cell * 20, 80, 16, 10, 3, QColor(P::kSand));
    }
    canvas.ellipse(20, 15, 7, 7, QColor(P::kCoral));
    // The coin fits between the two rows, from y 24 to 76; the box is slightly wider than high, so
    // the coin is a little flattened.
    DrawEmblem(canvas, Emblem::Coin, QRectF(22, 24, 56, 52));
    return canvas.take();
}

QImage KitArt::TutorialPointer() {
    ArtCanvas canvas(AssetNames::kTutorialPointerSize);
    Box100(canvas);
    canvas.rounded(4, 4, 92, 92, 22, Faded(P::kWhite, 70));
    QPainter& painter = canvas.painter();
    painter.setPen(QPen(QColor(P::kWhite), 7));
    painter.setBrush(Qt::NoBrush);
    // The stroke is centred on the rectangle's edge, so 7 units of pen on an inset of 6 reach out
    // to 2.5 and stay inside the box.
    painter.drawRoundedRect(QRectF(6, 6, 88, 88), 20, 20);
    painter.setPen(Qt::NoPen);
    return canvas.take();
}

QImage KitArt::TutorialHand() {
    ArtCanvas canvas(AssetNames::kTutorialHandSize);
    Box100(canvas);
    const QColor skin(P::kSkin);
    const QColor shade = skin.darker(112);
    // A hand pointing up with its first finger, the sleeve at the bottom.
    canvas.rounded(38, 4, 16, 56, 8, skin);
    canvas.rounded(54, 34, 14, 30, 7, shade);
    canvas.rounded(66, 38, 14, 28, 7, shade);
    canvas.rounded(78, 44, 12, 24, 6, shade);
    // The palm follows the folded fingers to hide their lower ends.
    canvas.rounded(36, 42, 54, 42, 16, skin);
    canvas.polygon({{38, 60}, {20, 44}, {14, 50}, {36, 78}}, skin);
    canvas.rounded(40, 80, 46, 18, 4, QColor(P::kSky));
    return canvas.take();
}

QImage KitArt::TutorialUnderlay() {
    ArtCanvas canvas(AssetNames::kTutorialUnderlaySize);
    const qreal w = canvas.shown().width();
    const qreal h = canvas.shown().height();
    canvas.rounded(1, 1, w - 2, h - 2, 8, QColor(P::kSand));
    // A square whose corner radius is half its side comes out as a circle, filling the left end of
    // the strip.
    canvas.rounded(4, 4, h - 8, h - 8, (h - 8) / 2, QColor(P::kGold));
    // Both bars start just right of the circle and take their lengths from the full width, so they
    // stay on the strip only while h + 2 + 0.45 * w is below w. A much squarer size would push
    // them over the edge.
    canvas.rounded(h + 2, h * 0.3, w * 0.45, h * 0.16, 3, QColor(P::kStone));
    canvas.rounded(h + 2, h * 0.56, w * 0.3, h * 0.16, 3, QColor(P::kStone));
    return canvas.take();
}

void KitArt::WriteAll(AssetWriter& writer) {
    const auto kit = [&writer](std::string_view name, const QImage& image) {
        writer.writePng(QString::fromStdString(AssetNames::InFolder(AssetNames::kUiKitFolder, name)), image);
    };
    kit(AssetNames::kButtonExit, ButtonExit());
    kit(AssetNames::kButtonClose, ButtonClose());
    kit(AssetNames::kBack, Back());
    kit(AssetNames::kClose, Close());
    kit(AssetNames::kLock, Lock());
    kit(AssetNames::kHeart, Heart());
    kit(AssetNames::kAnswerYes, Answer(true));
    kit(AssetNames::kAnswerNo, Answer(false));
    kit(AssetNames::kWindowIcon, WindowIcon());
    // The index doubles as the mode value, so the name list has to be in the order EditorMode
    // expects.
    for (std::size_t mode = 0; mode < AssetNames::kEditorModeIcons.size(); ++mode)
        kit(AssetNames::kEditorModeIcons[mode], EditorMode(static_cast<int>(mode)));
    // The tutorial names are used as they are, with no folder added. This conversion reads up to a
    // terminating zero, so the constants have to end in one.
    writer.writePng(QString::fromUtf8(AssetNames::kTutorialPointer.data()), TutorialPointer());
    writer.writePng(QString::fromUtf8(AssetNames::kTutorialHand.data()), TutorialHand());
    writer.writePng(QString::fromUtf8(AssetNames::kTutorialUnderlay.data()), TutorialUnderlay());
}
