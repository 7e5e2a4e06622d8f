#include "shell/SaveRowButton.h"

#include <QEvent>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QSizePolicy>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace {

constexpr QChar kEllipsis(0x2026);

// The line as far as it fits in the width. Only a stretch the width can reach is laid out: a
// character is no narrower than a pixel, bar the rare marks of no width.
QString CutToWidth(const QString& line, const QFontMetrics& metrics, int width) {
    qsizetype reach = std::max(width, 1);
    if (line.size() <= reach)
        return metrics.elidedText(line, Qt::ElideRight, width);
    if (line.at(reach - 1).isHighSurrogate())
        --reach;
    return metrics.elidedText(line.left(reach) + kEllipsis, Qt::ElideRight, width);
}

}  // namespace

SaveRowButton::SaveRowButton(QWidget* parent) : QPushButton(parent) {
    setSizePolicy(QSizePolicy::Ignored, sizePolicy().verticalPolicy());
}

void SaveRowButton::SetCaption(const QString& caption) {
    // Cut as the player reads it: a doubled "&" is one character and is never split.
    lines_ = QString(caption).replace(QStringLiteral("&&"), QStringLiteral("&")).split(u'\n');
    ShowCut();
}

void SaveRowButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        ShowCut();
}

void SaveRowButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    // The style sheets of the window take effect when the row is first shown.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        ShowCut();
}

void SaveRowButton::ShowCut() {
    QStyleOptionButton option;
    initStyleOption(&option);
    const int width = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width();
    const QFontMetrics metrics(font());
    QStringList shown;
    for (const QString& line : lines_)
        shown.push_back(CutToWidth(line, metrics, width).replace(u'&', QStringLiteral("&&")));
    setText(shown.join(u'\n'));
}
