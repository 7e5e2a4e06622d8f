#include "ui/turn/TurnArt.h"

#include "ui/UIManager.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// By category value; kinds that belong together share a hue and grow darker with their size.
constexpr std::array<QRgb, kCardCategoryCount> kColours = {
    0xD4A017,  // Dream
    0x8E6C8A,  // Habit
    0x3C6E9F,  // Work
    0x6B8E23,  // Month
    0x4FA3A5,  // Weekend
    0xC0607A,  // People
    0x7A7F87,  // Routine
    0x5B6C8F,  // News
    0xB5553C,  // Happening
    0x5FA35B,  // BusinessSmall
    0x3E8A3A,  // BusinessMedium
    0x25662A,  // BusinessBig
    0xC98B4A,  // RealtySmall
    0xA86A2C,  // RealtyMedium
    0x7F4C1A,  // RealtyBig
    0x4B5FC1,  // HighEducation
    0x6F7FD6,  // Workshop
    0x2F9C8F,  // TimeManagement
    0x2B7BB9,  // Stock
    0x9C3B3B,  // Loan
    0x3B8C6E,  // Deposit
    0x808080,  // Other
    0x6A5ACD,  // Notification
    0x6B8E23,  // MonthAction
    0xD0708F,  // Family
};

// A white outline of what the category is about, centred in the frame.
void DrawSymbol(QPainter& painter, CardCategory category, const QRectF& frame) {
    const qreal s = std::min(frame.width(), frame.height()) * 0.5;
    const QPointF c = frame.center();
    painter.setPen(QPen(Qt::white, std::max<qreal>(2, s * 0.08), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    QPainterPath path;
    switch (category) {
        case CardCategory::RealtySmall:
        case CardCategory::RealtyMedium:
        case CardCategory::RealtyBig:
            // A house.
            path.moveTo(c + QPointF(-s * 0.5, -s * 0.05));
            path.lineTo(c + QPointF(0, -s * 0.5));
            path.lineTo(c + QPointF(s * 0.5, -s * 0.05));
            path.addRect(QRectF(c + QPointF(-s * 0.35, -s * 0.05), QSizeF(s * 0.7, s * 0.5)));
            break;
        case CardCategory::Stock:
            // A rising chart.
            path.moveTo(c + QPointF(-s * 0.5, s * 0.4));
            path.lineTo(c + QPointF(-s * 0.15, 0));
            path.lineTo(c + QPointF(s * 0.1, s * 0.2));
            path.lineTo(c + QPointF(s * 0.5, -s * 0.4));
            break;
        case CardCategory::Dream:
            // A star.
            for (int point = 0; point < 10; ++point) {
                const qreal radius = point % 2 ? s * 0.22 : s * 0.5;
                const qreal angle = -M_PI / 2 + point * M_PI / 5;
                const QPointF at = c + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
                if (point == 0)
                    path.moveTo(at);
                else
                    path.lineTo(at);
            }
            path.closeSubpath();
            break;
        case CardCategory::BusinessSmall:
        case CardCategory::BusinessMedium:
        case CardCategory::BusinessBig:
        case CardCategory::Work:
            // A case.
            path.addRoundedRect(QRectF(c + QPointF(-s * 0.5, -s * 0.25), QSizeF(s, s * 0.65)), s * 0.08, s * 0.08);
            path.addRect(QRectF(c + QPointF(-s * 0.18, -s * 0.42), QSizeF(s * 0.36, s * 0.17)));
            break;
        case CardCategory::HighEducation:
        case CardCategory::Workshop:
        case CardCategory::TimeManagement:
            // An open book.
            path.moveTo(c + QPointF(0, -s * 0.3));
            path.lineTo(c + QPointF(-s * 0.5, -s * 0.4));
            path.lineTo(c + QPointF(-s * 0.5, s * 0.35));
            path.lineTo(c + QPointF(0, s * 0.45));
            path.lineTo(c + QPointF(s * 0.5, s * 0.35));
            path.lineTo(c + QPointF(s * 0.5, -s * 0.4));
            path.closeSubpath();
            path.moveTo(c + QPointF(0, -s * 0.3));
            path.lineTo(c + QPointF(0, s * 0.45));
            break;
        default:
            // A coin.
            path.addEllipse(c, s * 0.4, s * 0.4);
            path.addEllipse(c, s * 0.25, s * 0.25);
            break;
    }
    painter.drawPath(path);
}

// A square icon drawn by `draw` on a transparent ground, given the painter and the side.
template <class Draw>
QPixmap Icon(int size, Draw draw) {
    QPixmap icon(size, size);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, static_cast<qreal>(size));
    return icon;
}

}  // namespace

QColor TurnArt::Colour(CardCategory category) {
    const std::size_t index = CategoryIndex(category);
    return QColor(index < kColours.size() ? kColours[index] : kColours[CategoryIndex(CardCategory::Other)]);
}

QColor TurnArt::Background(CardCategory category) {
    // The category's hue, faint enough for dark text.
    QColor colour = Colour(category);
    return QColor::fromHsv(colour.hsvHue() < 0 ? 0 : colour.hsvHue(), colour.hsvSaturation() / 6, 246);
}

QPixmap TurnArt::Picture(const std::string& name, const std::vector<std::string>& images, CardCategory category,
                         QSize size) {
    if (const UIManager* ui = UIManager::instance())
        if (const auto path = ui->GetImageByName(name, images)) {
            const QPixmap sprite = UIManager::Sprite(*path);
            if (!sprite.isNull())
                return sprite.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
    return DrawnPicture(category, size);
}

QPixmap TurnArt::DrawnPicture(CardCategory category, QSize size) {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = Colour(category);
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setColorAt(0, colour.lighter(135));
    fill.setColorAt(1, colour);
    const QRectF frame = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(colour.darker(140), 2));
    painter.setBrush(fill);
    painter.drawRoundedRect(frame, 10, 10);
    // A large faint circle behind the category's name gives the picture some depth.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 50));
    const qreal radius = std::min(size.width(), size.height()) * 0.42;
    painter.drawEllipse(frame.center(), radius, radius);
    DrawSymbol(painter, category, frame);
    return picture;
}

QPixmap TurnArt::LockIcon(int size) {
    return Icon(size, [](QPainter& painter, qreal s) {
        painter.setPen(QPen(QColor(0x3A3A3A), s * 0.1, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(s * 0.28, s * 0.1, s * 0.44, s * 0.5), 0, 180 * 16);
        painter.drawLine(QPointF(s * 0.28, s * 0.35), QPointF(s * 0.28, s * 0.45));
        painter.drawLine(QPointF(s * 0.72, s * 0.35), QPointF(s * 0.72, s * 0.45));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xE0B040));
        painter.drawRoundedRect(QRectF(s * 0.18, s * 0.45, s * 0.64, s * 0.45), s * 0.08, s * 0.08);
        painter.setBrush(QColor(0x3A3A3A));
        painter.drawEllipse(QPointF(s * 0.5, s * 0.64), s * 0.07, s * 0.07);
    });
}

QPixmap TurnArt::BackIcon(int size) {
    return Icon(size, [](QPainter& painter, qreal s) {
        painter.setPen(QPen(QColor(0x3A3A3A), s * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath arrow;
        arrow.moveTo(s * 0.8, s * 0.5);
        arrow.lineTo(s * 0.2, s * 0.5);
        arrow.moveTo(s * 0.45, s * 0.25);
        arrow.lineTo(s * 0.2, s * 0.5);
        arrow.lineTo(s * 0.45, s * 0.75);
        painter.drawPath(arrow);
    });
}

QPixmap TurnArt::CloseIcon(int size) {
    return Icon(size, [](QPainter& painter, qreal s) {
        painter.setPen(QPen(QColor(0x3A3A3A), s * 0.12, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(s * 0.25, s * 0.25), QPointF(s * 0.75, s * 0.75));
        painter.drawLine(QPointF(s * 0.75, s * 0.25), QPointF(s * 0.25, s * 0.75));
    });
}
