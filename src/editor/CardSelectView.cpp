/*
 * Shows one card as a row that can be selected, submitted and dragged to scroll its list. FillData
 * keeps the card and hands its cost and time to the ScoreInfoView base, whose Changed callback
 * leads to Redraw and so to the badge. Press, move and release share dragging_, pressAt_ and
 * lastAt_ to tell a click from a drag. The row marks itself on a click, but clearing the mark of
 * other rows is left to whoever listens to Selected.
 */
#include "editor/CardSelectView.h"

#include "ui/ArtPalette.h"
#include "ui/UIManager.h"
#include "ui/WindowStyle.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

namespace {

QColor ColourOf(ScoreInfoView::Colour colour) {
    return QColor::fromRgbF(colour.r, colour.g, colour.b, colour.a);
}

}  // namespace

CardSelectView::CardSelectView(QWidget* parent) : QWidget(parent) {
    setObjectName("CardSelectView");
    setMouseTracking(true);
    setMinimumHeight(34);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 4, 10, 4);
    name_ = new QLabel(this);
    name_->setObjectName("name");
    name_->setWordWrap(true);
    value_ = new QLabel(this);
    value_->setObjectName("value");
    icon_ = new QLabel(this);
    icon_->setObjectName("icon");
    layout->addWidget(name_, 1);
    layout->addWidget(value_);
    layout->addWidget(icon_);
    for (QWidget* child : {static_cast<QWidget*>(name_), static_cast<QWidget*>(value_), static_cast<QWidget*>(icon_)})
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Set last, because Redraw writes to value_ and icon_ and checks only the first of them for
    // null.
    Changed = [this] { Redraw(); };
}

// A null card gives an empty title and 0 for both numbers; a card without a cost in points also
// counts 0 points but keeps its time.
void CardSelectView::FillData(const std::shared_ptr<Card>& card) {
    card_ = card;
    name_->setText(card ? QString::fromStdString(card->title()) : QString());
    ScoreInfoView::FillData(card ? card->costInPoints.value_or(0) : 0, card ? card->time : 0);
}

void CardSelectView::OnSelected() {
    selected_ = true;
    update();
}

void CardSelectView::OnUnselected() {
    selected_ = false;
    update();
}

void CardSelectView::OnTextUpdated(bool shown) {
    // The title takes the badge's room when the badge is hidden.
    if (value_)
        value_->setVisible(shown);
    if (icon_)
        icon_->setVisible(shown);
}

void CardSelectView::Redraw() {
    if (!value_)
        return;
    value_->setText(QString::fromStdString(text()));
    // The new local hides the method of the same name even inside its own initialiser, hence the
    // this->.
    const QColor colour = ColourOf(this->colour());
    value_->setStyleSheet(WindowStyle::StrongText(colour));
    icon_->setPixmap(
        UIManager::GetCharacterEditorIcon(Mode()).scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Climbs the whole parent chain, since a scroll area keeps its content inside a viewport and is
// never the row's direct parent. Gives null when the row stands outside a scroll area.
QScrollArea* CardSelectView::ScrollRef() const {
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(ancestor))
            return area;
    return nullptr;
}

void CardSelectView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    dragging_ = false;
    // Global positions are used because the row moves under the pointer while the list scrolls,
    // which would distort local ones.
    pressAt_ = lastAt_ = event->globalPosition().toPoint();
}

void CardSelectView::mouseMoveEvent(QMouseEvent* event) {
    // Mouse tracking also delivers moves with no button held; those must not scroll.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint at = event->globalPosition().toPoint();
    // With a start distance of 10, a move of 6 across and 4 down already counts as a drag. The
    // flag then stays up until the release, even if the pointer comes back.
    if (!dragging_ && (at - pressAt_).manhattanLength() >= QApplication::startDragDistance())
        dragging_ = true;
    // The content follows the pointer: moving 8 pixels down lowers the bar's value by 8.
    if (dragging_)
        if (QScrollArea* area = ScrollRef())
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() - (at.y() - lastAt_.y()));
    lastAt_ = at;
}

void CardSelectView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    // The end of a drag scrolled the list: it selects nothing.
    if (dragging_) {
        dragging_ = false;
        return;
    }
    OnSelected();
    if (Selected)
        Selected(card_);
}

// Qt sends a full press and release before the double click, so Selected has normally run for this
// card by the time Submit does.
void CardSelectView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseDoubleClickEvent(event);
    if (Submit)
        Submit(card_);
}

void CardSelectView::wheelEvent(QWheelEvent* event) {
    if (QScrollArea* area = ScrollRef()) {
        QScrollBar* bar = area->verticalScrollBar();
        // A usual wheel notch is 120 units, which scrolls 30 pixels; turning away from the user
        // gives a positive delta and moves the list up.
        bar->setValue(bar->value() - event->angleDelta().y() / 4);
        event->accept();
        return;
    }
    QWidget::wheelEvent(event);
}

void CardSelectView::enterEvent(QEnterEvent* event) {
    highlighted_ = true;
    update();
    QWidget::enterEvent(event);
}

void CardSelectView::leaveEvent(QEvent* event) {
    highlighted_ = false;
    update();
    QWidget::leaveEvent(event);
}

void CardSelectView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(
        QPen(ArtPalette::Colour(selected_ ? ArtPalette::kPicked : ArtPalette::kCardLine), selected_ ? 2 : 1));
    painter.setBrush(ArtPalette::Colour(highlighted_ ? ArtPalette::kCardHover : ArtPalette::kWhite));
    // The inset of 1 leaves room for the outer half of the 2 pixel selection border, which the
    // widget's edge would otherwise cut off.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
}
