// BookkeeperView: the window's face: the card's title, what to do, the booking rows with their
// grips and strike lines, and the done and wizard buttons.
#include "ui/BookkeeperView.h"

#include "engine/GameObject.h"
#include "ui/ButtonPressing.h"
#include "ui/Draggable.h"
#include "ui/RichText.h"
#include "ui/WindowStyle.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// Builds the booking window's widgets and keeps them in step with the booking's state. The frame,
// texts and buttons are made once, while the rows inside content_ are thrown away and rebuilt for
// each step that Setup takes. AddRow calls in here once per amount, BookRow marks a row as booked,
// and UpdateUI and Relabel end by pushing the header, message and button states into the widgets.
// The widget pointers are null while the window has no face, so code outside the building step
// checks them before use.
QWidget* BookkeeperView::MakeWidget(QWidget* canvas) {
    auto* face = new QFrame(canvas);
    face->setObjectName("BookkeeperView");
    face->setFixedWidth(380);
    face->setStyleSheet(WindowStyle::Sheet(StyleRole::Bookkeeper));
    auto* layout = new QVBoxLayout(face);
    layout->setContentsMargins(14, 12, 14, 12);
    headerText_ = new QLabel(face);
    headerText_->setObjectName("header");
    headerText_->setWordWrap(true);
    headerText_->setStyleSheet(WindowStyle::Sheet(StyleRole::BookkeeperHeader));
    messageText_ = new QLabel(face);
    messageText_->setObjectName("message");
    messageText_->setWordWrap(true);
    content_ = new QWidget(face);
    content_->setObjectName("content");
    auto* rowsLayout = new QVBoxLayout(content_);
    rowsLayout->setContentsMargins(0, 4, 0, 4);
    rowsLayout->setSpacing(6);
    auto* buttons = new QHBoxLayout();
    wizardButton_ = new QPushButton(face);
    wizardButton_->setObjectName("wizardButton");
    wizardButton_->setText(QStringLiteral("✦"));
    doneButton_ = new QPushButton(face);
    doneButton_->setObjectName("doneButton");
    doneButton_->setIcon(face->style()->standardIcon(QStyle::SP_DialogApplyButton));
    for (QPushButton* button : {wizardButton_.data(), doneButton_.data()}) {
        button->setMinimumSize(56, 36);
        ButtonPressing::Attach(button);
    }
    // Neither Hint nor Done looks at doneInteractable, so the wizard closes the step even with
    // rows still unbooked; only the done button's own state waits for every row.
    QObject::connect(wizardButton_, &QPushButton::clicked, [this] { Hint(); });
    QObject::connect(doneButton_, &QPushButton::clicked, [this] { Done(); });
    buttons->addWidget(wizardButton_);
    buttons->addStretch(1);
    buttons->addWidget(doneButton_);
    layout->addWidget(headerText_);
    layout->addWidget(messageText_);
    layout->addWidget(content_);
    layout->addLayout(buttons);
    window_ = face;
    return face;
}

// The handles are components of the window's object, not children of content_, so removing the row
// widgets would leave them behind; they are switched off and destroyed first.
void BookkeeperView::ClearRowWidgets() {
    for (Draggable* handle : rowHandles_)
        if (!handle->isDestroyed()) {
            handle->SetOn(false);
            handle->destroy();
        }
    rowHandles_.clear();
    if (content_)
        content_->setMinimumHeight(0);
    if (content_)
        for (QWidget* child : content_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Gone after the event under way, which may be one of the row's own.
            child->hide();
            // Deletion waits for the event loop, so the row leaves content_ now; otherwise the
            // next booking's rows would be laid out beside the old ones.
            child->setParent(nullptr);
            child->deleteLater();
        }
}

void BookkeeperView::AddRowWidget(TitleAndValueRow& data, bool taking) {
    if (!content_) {
        // An empty entry keeps rows at the same indexes as _rowsData and targets.
        rows.emplace_back();
        return;
    }
    auto* row = new QFrame(content_);
    row->setObjectName("itemPrefab");
    // Its own look, kept while it is lifted onto the drag canvas.
    row->setStyleSheet(WindowStyle::Sheet(StyleRole::BookkeeperRow));
    row->setFixedHeight(40);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(6, 2, 10, 2);
    // The grip: our own simple art, three short bars.
    auto* grip = new QLabel(QStringLiteral("≡"), row);
    grip->setObjectName("image");
    grip->setStyleSheet(WindowStyle::Sheet(StyleRole::BookkeeperGrip));
    data.titleText = new QLabel(row);
    data.valueText = new QLabel(row);
    data.valueText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(grip);
    layout->addWidget(data.titleText, 1);
    layout->addWidget(data.valueText);
    auto* strike = new QFrame(row);
    strike->setObjectName("strikeLine");
    // Placed by hand, outside the layout: 2 high at 19 leaves 19 above and 19 below in a row of
    // 40.
    strike->setGeometry(6, 19, 368 - 12, 2);
    strike->setAttribute(Qt::WA_TransparentForMouseEvents);
    data.strikeLine = strike;
    // Presses on the labels and the grip fall through to the row, the element its drag handle is
    // set on.
    for (QLabel* label : {data.titleText.data(), data.valueText.data(), grip})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    content_->layout()->addWidget(row);
    row->show();
    // Added before the height is worked out, which counts it: three rows give 3 * (40 + 6) + 8 =
    // 146.
    rows.emplace_back(row);
    // Room for every row, whether or not the window shows yet.
    content_->setMinimumHeight(static_cast<int>(rows.size()) * (row->height() + 6) + 8);
    // Returning early leaves rowHandles_ empty for a removal, so rowHandle answers null and
    // ShowRowBooked has no handle to switch off.
    if (!taking) {
        // A removal's rows stay in place: the sheet's rows are dragged here instead.
        grip->hide();
        return;
    }
    auto* handle = gameObject()->addComponent<Draggable>();
    handle->SetElement(row);
    handle->DragEnd = [this](QWidget* dragged, QPoint screenPosition) { ItemDroppedOutside(dragged, screenPosition); };
    handle->DragBegin = [this](QWidget* dragged) { OnDragBegin(dragged); };
    row->setCursor(Qt::OpenHandCursor);
    rowHandles_.push_back(handle);
}

void BookkeeperView::ShowRowBooked(int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size() || !rows[static_cast<std::size_t>(index)])
        return;
    QWidget* row = rows[static_cast<std::size_t>(index)];
    if (static_cast<std::size_t>(index) < rowHandles_.size())
        rowHandles_[static_cast<std::size_t>(index)]->SetOn(false);
    // Found by the object name AddRowWidget gives the grip; the two must match.
    if (QWidget* grip = row->findChild<QWidget*>("image"))
        grip->hide();
    row->setCursor(Qt::ArrowCursor);
}

void BookkeeperView::ShowTexts() {
    if (headerText_)
        RichText::SetOn(headerText_, RichText::FromModel(header));
    if (messageText_)
        RichText::SetOn(messageText_, RichText::FromModel(message));
    if (doneButton_)
        ButtonPressing::Of(doneButton_)->toggleInteractable(doneInteractable);
    if (wizardButton_)
        wizardButton_->setVisible(wizardShown);
    if (window_) {
        // As tall as its rows, in the middle of the layer.
        window_->layout()->activate();
        // A fixed height from an earlier, longer booking would otherwise stay.
        window_->setFixedHeight(window_->sizeHint().height());
        // Comes after the resize, since the middle depends on the height; each refresh therefore
        // also undoes a drag of the window.
        MoveToOrigin();
    }
}
