/*
 * Paints one small pixmap for each display mode and hands them out as a shared list that is built
 * on the first call and kept until the program ends.
 */
#include "editor/CharacterEditorViewIcon.h"

#include "ui/ArtPalette.h"

#include <QPainter>
#include <QPen>

namespace {

constexpr int kSize = 32;

QPixmap Draw(CharacterEditorViewMode mode) {
    QPixmap pixmap(kSize, kSize);
    // A new QPixmap starts with undefined pixels, so it is cleared to transparent before the
    // painter touches it; otherwise garbage could show around the shapes.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ArtPalette::Colour(ArtPalette::kIconInk), 2.5));
    switch (mode) {
        case CharacterEditorViewMode::Points:
            painter.setBrush(ArtPalette::Colour(ArtPalette::kIconPoints));
            painter.drawEllipse(QRectF(3, 3, 26, 26));
            painter.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, "P");
            break;
        case CharacterEditorViewMode::Time:
            painter.setBrush(ArtPalette::Colour(ArtPalette::kIconHours));
            painter.drawEllipse(QRectF(3, 3, 26, 26));
            painter.drawLine(QPointF(16, 16), QPointF(16, 8));
            painter.drawLine(QPointF(16, 16), QPointF(22, 19));
            break;
        case CharacterEditorViewMode::None:
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(QRectF(4, 10, 24, 12));
            painter.drawEllipse(QRectF(13, 13, 6, 6));
            painter.drawLine(QPointF(5, 27), QPointF(27, 5));
            break;
    }
    return pixmap;
}

}  // namespace

const std::vector<CharacterEditorViewIcon>& CharacterEditorViewIcon::Icons() {
    // Built inside the function because a QPixmap needs the running GUI application: a list at
    // namespace scope would be drawn before main, so the first call must come after the
    // application exists.
    static const std::vector<CharacterEditorViewIcon> icons = {
        {CharacterEditorViewMode::None, Draw(CharacterEditorViewMode::None)},
        {CharacterEditorViewMode::Points, Draw(CharacterEditorViewMode::Points)},
        {CharacterEditorViewMode::Time, Draw(CharacterEditorViewMode::Time)},
    };
    return icons;
}
