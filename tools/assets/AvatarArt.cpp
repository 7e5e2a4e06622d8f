/*
 * Turns an avatar's number into a set of traits by remainders alone and draws it with simple
 * shapes, without any random numbers. The portrait and the badge pass the same traits to the same
 * figure code, so both show one person; they differ in frame, zoom and border. Each sets up the
 * scale and the clip before the figure is drawn, because the figure reaches outside its box.
 */
#include "AvatarArt.h"

#include "AssetWriter.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {

// What makes one avatar differ from the others, chosen so that neighbours in the list differ in
// several traits at once.
struct Look {
    QColor background;
    QColor skin;
    QColor hair;
    QColor clothes;
    int hairStyle;  // 0 short, 1 long, 2 bun, 3 cap, 4 curly
    bool glasses;
    bool beard;
};

const std::array<QColor, 16> kBackgrounds = {
    QColor("#F2C14E"), QColor("#5DA9E9"), QColor("#8CC084"), QColor("#F78154"), QColor("#B388EB"), QColor("#4D9078"),
    QColor("#F7A9A8"), QColor("#6D9DC5"), QColor("#E9D985"), QColor("#A3C4BC"), QColor("#D98880"), QColor("#7FB7BE"),
    QColor("#C3B299"), QColor("#9BC1BC"), QColor("#F4B860"), QColor("#8E9AAF")};
const std::array<QColor, 5> kSkins = {QColor("#F5D0B5"), QColor("#E0AC86"), QColor("#C68642"), QColor("#8D5524"),
                                      QColor("#FFE0C4")};
const std::array<QColor, 6> kHairs = {QColor("#2B1B17"), QColor("#6B4226"), QColor("#D8B26E"),
                                      QColor("#A0522D"), QColor("#4A4A4A"), QColor("#1C2541")};
const std::array<QColor, 7> kClothes = {QColor("#33658A"), QColor("#86BBD8"), QColor("#758E4F"), QColor("#F26419"),
                                        QColor("#2F4858"), QColor("#9E2A2B"), QColor("#6A4C93")};

// Avatar 9 has i = 8: background 8, skin 4, hair 5, clothes 3, hair style 0, with glasses and a
// beard. The term i / 5 keeps the hair style from moving in step with the skin, which uses the
// same i * 3 over five. Numbers start at 1; 0 would give a negative remainder and an index outside
// the arrays.
Look LookOf(int avatar) {
    const int i = avatar - 1;
    return {kBackgrounds[static_cast<std::size_t>(i % 16)],
            kSkins[static_cast<std::size_t>((i * 3) % 5)],
            kHairs[static_cast<std::size_t>((i * 5 + 1) % 6)],
            kClothes[static_cast<std::size_t>((i * 2 + i / 7) % 7)],
            (i * 3 + i / 5) % 5,
            i % 3 == 2,
            i % 5 == 3};
}

// Everything is drawn in a 100 by 100 box, scaled to the image.
void DrawFigure(QPainter& painter, const Look& look) {
    // Parts are painted from back to front, so their order decides what covers what.
    painter.setPen(Qt::NoPen);

    // Shoulders.
    painter.setBrush(look.clothes);
    // The body reaches y = 114, past the box, so its lower rounded corners are cut off and only
    // the shoulders look round.
    painter.drawRoundedRect(QRectF(18, 74, 64, 40), 22, 22);
    painter.setBrush(look.clothes.darker(125));
    QPainterPath collar;
    collar.moveTo(42, 74);
    collar.lineTo(50, 86);
    collar.lineTo(58, 74);
    collar.closeSubpath();
    painter.drawPath(collar);

    // Neck and head.
    painter.setBrush(look.skin.darker(110));
    // Runs from y = 62 to 76, under the chin at 68 and over the clothes that begin at 74, so no
    // gap shows.
    painter.drawRect(QRectF(44, 62, 12, 14));
    // Long hair falls behind the head.
    if (look.hairStyle == 1) {
        painter.setBrush(look.hair);
        painter.drawRoundedRect(QRectF(27, 26, 46, 52), 18, 18);
    }
    // Set again because long hair may have changed the brush.
    painter.setBrush(look.skin);
    painter.drawEllipse(QRectF(31, 24, 38, 44));
    // Ears.
    painter.drawEllipse(QRectF(28, 44, 7, 10));
    painter.drawEllipse(QRectF(65, 44, 7, 10));

    // Hair on top.
    painter.setBrush(look.hair);
    switch (look.hairStyle) {
        case 0:
        case 1: {
            QPainterPath top;
            top.moveTo(30, 44);
            // The first curve goes over the crown from left to right, and the second comes back
            // lower as the hairline.
            top.cubicTo(28, 20, 72, 14, 70, 44);
            top.cubicTo(62, 32, 44, 30, 30, 44);
            painter.drawPath(top);
            break;
        }
        case 2:
            painter.drawEllipse(QRectF(40, 10, 20, 18));
            // Angles are in sixteenths of a degree, so this is the upper half of the ellipse.
            painter.drawChord(QRectF(30, 22, 40, 30), 0, 180 * 16);
            break;
        case 3:
            // The cap takes its colour from the clothes instead of the hair.
            painter.setBrush(look.clothes.lighter(130));
            painter.drawChord(QRectF(29, 18, 42, 34), 0, 180 * 16);
            painter.drawRoundedRect(QRectF(46, 32, 30, 6), 3, 3);
            break;
        default:
            // Circles 14 wide set 7 apart overlap by half, and every second one sits 3 lower.
            for (int k = 0; k < 6; ++k)
                painter.drawEllipse(QRectF(28 + k * 7, 20 + (k % 2) * 3, 14, 14));
            break;
    }

    // Face.
    painter.setBrush(QColor("#2B2B2B"));
    painter.drawEllipse(QRectF(41, 45, 5, 5));
    painter.drawEllipse(QRectF(54, 45, 5, 5));
    QPen smile(QColor("#7A3E2E"), 2.2, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(smile);
    painter.setBrush(Qt::NoBrush);
    // Runs from 200 to 340 degrees, the lower part of the ellipse, which curves as a smile.
    painter.drawArc(QRectF(43, 50, 14, 10), 200 * 16, 140 * 16);
    if (look.beard) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(look.hair);
        // The lower half of the ellipse, from y = 54 to 68. It goes over the smile, and the
        // skin-coloured ellipse after it marks the mouth.
        painter.drawChord(QRectF(33, 40, 34, 28), 180 * 16, 180 * 16);
        painter.setBrush(look.skin);
        painter.drawEllipse(QRectF(44, 56, 12, 5));
    }
    // Comes last so that the frames lie over the hair and the beard.
    if (look.glasses) {
        painter.setPen(QPen(QColor("#1B1B1B"), 1.8));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(37, 42, 12, 11));
        painter.drawEllipse(QRectF(51, 42, 12, 11));
        painter.drawLine(QPointF(49, 47), QPointF(51, 47));
    }
}

QImage NewImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

QImage AvatarArt::Portrait(int avatar) {
    const Look look = LookOf(avatar);
    QImage image = NewImage(kPortraitSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kPortraitSize / 100.0, kPortraitSize / 100.0);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(0, 0, 100, 100), 12, 12);
    // Keeps the shoulders, which run past the box, inside the rounded frame.
    painter.setClipPath(frame);
    painter.fillPath(frame, look.background);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.background.lighter(115));
    painter.drawEllipse(QRectF(10, 8, 80, 80));
    DrawFigure(painter, look);
    return image;
}

QImage AvatarArt::Mini(int avatar) {
    const Look look = LookOf(avatar);
    QImage image = NewImage(kMiniSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kMiniSize / 100.0, kMiniSize / 100.0);
    QPainterPath badge;
    badge.addEllipse(QRectF(3, 3, 94, 94));
    // Saves the state before the clip and the zoom, so the restore below removes both and the
    // white ring is drawn whole at the normal scale.
    painter.save();
    painter.setClipPath(badge);
    painter.fillPath(badge, look.background);
    // Closer in than the portrait, so the face reads at token size.
    painter.translate(50, 50);
    painter.scale(1.25, 1.25);
    // Brings the figure's point (50, 46) to the centre of the badge: the chin at y = 68 lands at
    // 77.5.
    painter.translate(-50, -46);
    DrawFigure(painter, look);
    painter.restore();
    // Half of the pen's width falls outside the radius of 47, reaching 49.5 and so still within
    // the image.
    painter.setPen(QPen(Qt::white, 5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(3, 3, 94, 94));
    return image;
}

void AvatarArt::WriteAll(AssetWriter& writer) {
    // Results are not checked here, as the writer counts its own failures.
    for (int avatar = 1; avatar <= kCount; ++avatar) {
        writer.writePng(QString("Sprites/Avatars/%1").arg(avatar), Portrait(avatar));
        writer.writePng(QString("Sprites/AvatarsMini/%1").arg(avatar), Mini(avatar));
    }
}
