// BalanceView: the sheet's face: the seven tab buttons with the lights of the drop targets, and the
// scrolled list whose rows come from the row pools.
#include "ui/BalanceView.h"

#include "config/BuildInfo.h"
#include "engine/GameObject.h"
#include "ui/BalanceRowWidget.h"
#include "ui/BookkeeperView.h"
#include "ui/ButtonPressing.h"
#include "ui/Draggable.h"
#include "ui/RichText.h"
#include "ui/WindowStyle.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kTabHeight = 34;

QLabel* TextRow(QWidget* parent, const char* name, StyleRole style) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setStyleSheet(WindowStyle::Sheet(style));
    return label;
}

}  // namespace

PoolSettings BalanceView::RowPools(BalanceView& sheet) {
    PoolSettings settings;
    settings.pools.push_back(
        {"headerView",
         [](QWidget* parent) -> QWidget* { return TextRow(parent, "headerView", StyleRole::BalanceHeader); }, 2});
    settings.pools.push_back(
        {"categoryView",
         [](QWidget* parent) -> QWidget* { return TextRow(parent, "categoryView", StyleRole::BalanceCategory); }, 16});
    settings.pools.push_back({"elementView",
                              [&sheet](QWidget* parent) -> QWidget* {
                                  // Each element row drags with a handle of the sheet, off until a
                                  // removal is booked.
                                  auto* handle = sheet.gameObject()->addComponent<Draggable>();
                                  handle->SetOn(false);
                                  return new BalanceRowWidget(parent, handle);
                              },
                              64});
    return settings;
}

void BalanceView::ShowTabTitles() {
    for (std::size_t index = 0; index < tabImages_.size(); ++index)
        if (QPushButton* button = tabImages_[index])
            button->setText(RichText::Caption(TitleForState(static_cast<BalanceState>(index + 1))));
}

void BalanceView::Relabel() {
    BaseView::Relabel();
    // The tab captions and every row are made from text keys: all of them in the new language.
    ShowTabTitles();
    UpdateUI(BalanceState::Undefined);
}

QWidget* BalanceView::MakeWidget(QWidget* canvas) {
    auto* face = new QFrame(canvas);
    face->setObjectName("BalanceView");
    face->setStyleSheet(WindowStyle::Sheet(StyleRole::Balance));
    auto* layout = new QVBoxLayout(face);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    auto* tabs = new QGridLayout();
    tabs->setSpacing(3);
    for (int index = 0; index < 7; ++index) {
        const auto tab = static_cast<BalanceState>(index + 1);
        auto* button = new QPushButton(face);
        button->setObjectName("tab");
        button->setMinimumHeight(kTabHeight);
        ButtonPressing::Attach(button);
        QObject::connect(button, &QPushButton::clicked, [this, tab] { UpdateUIFromButton(static_cast<int32_t>(tab)); });
        tabs->addWidget(button, index / 4, index % 4);
        tabImages_[static_cast<std::size_t>(index)] = button;
        if (SimpleFlashImage* flash = FlashOf(tab)) {
            // The light over a drop target: our own simple art, a warm glow whose alpha the flash drives.
            auto* light = new QWidget(button);
            light->setObjectName("flash");
            light->setAttribute(Qt::WA_TransparentForMouseEvents);
            light->setGeometry(button->rect());
            light->hide();
            QPointer<QWidget> lit = light;
            QPointer<QPushButton> owner = button;
            flash->onAlphaChanged = [lit, owner](float alpha) {
                if (!lit || !owner)
                    return;
                lit->setGeometry(owner->rect());
                lit->setStyleSheet(WindowStyle::DropGlow(static_cast<int>(alpha * 255)));
                lit->setVisible(alpha > 0);
            };
            tabButtons_[static_cast<std::size_t>(tab) - static_cast<std::size_t>(BalanceState::Income)] = button;
        }
    }
    layout->addLayout(tabs);
    auto* scroll = new QScrollArea(face);
    scroll->setObjectName("scrollRect");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The rows lie on the sheet's paper.
    scroll->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget(scroll);
    content->setObjectName("content");
    auto* rowsLayout = new QVBoxLayout(content);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->setSpacing(0);
    rowsLayout->addStretch(1);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);
    content_ = content;
    scrollRect_ = scroll;
    face->setFixedWidth(kListWidth + 16);
    ShowTabTitles();
    ShowTabLooks();
    // The pools fill from their first run on, a row a frame.
    if (PoolObjects* pools = PoolObjects::instance())
        pools->poolSettings = RowPools(*this);
    return face;
}

void BalanceView::Show() {
    MoveToOrigin();
    BaseView::Show();
}

void BalanceView::MoveToOrigin() {
    QWidget* face = root();
    if (!face || !face->parentWidget())
        return;
    // The sheet stands beside the board, along the layer's right edge.
    const QWidget* layer = face->parentWidget();
    face->setFixedHeight(std::max(200, layer->height() - 90));
    face->move(layer->width() - face->width() - 8, 8);
}

void BalanceView::ShowTabLooks() {
    if (lookedTab_ == state)
        return;
    lookedTab_ = state;
    for (std::size_t index = 0; index < tabImages_.size(); ++index) {
        QPushButton* button = tabImages_[index];
        if (!button)
            continue;
        button->setProperty("selected", static_cast<int32_t>(index) + 1 == static_cast<int32_t>(state));
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
}

bool BalanceView::StillShows(std::size_t index, BalanceRow::Kind kind) const {
    if (index >= rowWidgets_.size() || index >= shownRows_.size() || shownRows_[index].kind != kind)
        return false;
    // A row lifted by a drag has left the list, and one dropped back is not in its layout.
    QWidget* widget = rowWidgets_[index];
    return widget && widget->parentWidget() == content_ && !widget->isHidden() &&
           content_->layout()->indexOf(widget) >= 0;
}

void BalanceView::ShowRows() {
    if (!content_) {
        rowWidgets_.assign(rows.size(), nullptr);
        return;
    }
    // The rows already out keep their widgets, and only those whose texts or looks changed are
    // drawn again; from the first row of another kind on, the list is put out anew.
    std::size_t kept = 0;
    while (kept < rows.size() && StillShows(kept, rows[kept].kind)) {
        if (rows[kept] != shownRows_[kept])
            Fill(*rowWidgets_[kept], rows[kept]);
        ++kept;
    }
    for (std::size_t index = kept; index < rowWidgets_.size(); ++index)
        if (rowWidgets_[index])
            rowWidgets_[index]->hide();
    rowWidgets_.resize(kept);
    // Pooled rows go back to their pool by being hidden; a row lifted by a drag goes too.
    if (kept == 0)
        for (QWidget* child : content_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->hide();
    for (std::size_t index = kept; index < rows.size(); ++index)
        PutOut(rows[index]);
    shownRows_ = rows;
}

void BalanceView::Fill(QWidget& widget, const BalanceRow& row) {
    if (auto* element = qobject_cast<BalanceRowWidget*>(&widget)) {
        element->Show(row);
        if (Draggable* handle = element->handle()) {
            BookkeeperView* view = bookkeeper();
            handle->DragEnd = [view](QWidget* dragged, QPoint screenPosition) {
                if (view)
                    view->ItemDroppedInside(dragged, screenPosition);
            };
        }
    } else if (auto* label = qobject_cast<QLabel*>(&widget))
        RichText::SetOn(label, RichText::FromModel(row.title));
}

void BalanceView::PutOut(const BalanceRow& row) {
    rowWidgets_.emplace_back();
    PoolObjects* pools = PoolObjects::instance();
    const char* pool = row.kind == BalanceRow::Kind::Header     ? "headerView"
                       : row.kind == BalanceRow::Kind::Category ? "categoryView"
                                                                : "elementView";
    QWidget* widget = pools ? pools->GetObject(pool) : nullptr;
    if (!widget)
        return;
    Fill(*widget, row);
    auto* layout = static_cast<QVBoxLayout*>(content_->layout());
    layout->removeWidget(widget);
    // Before the closing stretch.
    layout->insertWidget(layout->count() - 1, widget);
    // Moving under the list hid a row fresh from its pool; it shows now, not after the next events.
    widget->show();
    rowWidgets_.back() = widget;
}

void BalanceView::ClearRows() {
    rows.clear();
    if (scrollRect_)
        scrollRect_->verticalScrollBar()->setValue(0);
}

void BalanceView::FitToDevice() {
    if (!scrollRect_ || !BuildInfo::Current().handheld)
        return;
    scrollRect_->setFixedWidth(kListWidth + scrollWidthOffset);
    if (QWidget* face = root())
        face->setFixedWidth(kListWidth + scrollWidthOffset + 16);
}
