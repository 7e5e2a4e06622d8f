/*
 * Lays out a title, a column of name fields and two buttons, and keeps them matched to the
 * NameForCardsView held by reference, which must outlive the widget's use of it. Typed text goes
 * to the view through SetText, and presses go to Random or Done. After an edit or a draw, Refresh
 * reads the names and switches back, so the names live in the view and not in the fields.
 */
#include "ui/NameForCardsWidget.h"
#include "ui/KeyedText.h"

#include "config/Localization.h"
#include "ui/ButtonPressing.h"
#include "ui/NameForCardsView.h"
#include "ui/WindowStyle.h"
#include "utils/PlayerNameText.h"
#include "utils/UnicodeText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

NameForCardsWidget::NameForCardsWidget(NameForCardsView& view, QWidget* canvas) : QWidget(canvas), view_(view) {
    setObjectName(QStringLiteral("NameForCardsView"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(WindowStyle::Sheet(StyleRole::NameForCards));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(8);
    title_ = new QLabel(this);
    title_->setAlignment(Qt::AlignCenter);
    QFont font = title_->font();
    font.setBold(true);
    title_->setFont(font);
    layout->addWidget(title_);
    for (int index = 0; index < NameForCardsView::kFields; ++index) {
        auto* field = new QLineEdit(this);
        // The name rule cuts at 24 characters; the field leaves room for a pair of surrogates.
        field->setMaxLength(static_cast<int>(PlayerNameText::kMaxLength) * 2);
        fields_[static_cast<std::size_t>(index)] = field;
        layout->addWidget(field);
        // textEdited follows the user's typing and not setText, so Refresh cannot loop back here.
        // The index is captured by value, which ties each field to its own slot in the view.
        connect(field, &QLineEdit::textEdited, this, [this, index](const QString& text) {
            view_.SetText(index, UnicodeText::FromQString(text));
            Refresh();
        });
    }
    auto* buttons = new QHBoxLayout;
    random_ = new QPushButton(this);
    done_ = new QPushButton(this);
    for (QPushButton* button : {random_, done_}) {
        ButtonPressing::Attach(button);
        // Inside a QDialog, an auto-default button would be pressed by Return in a name field.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    connect(random_, &QPushButton::clicked, this, [this] {
        view_.Random();
        Refresh();
    });
    connect(done_, &QPushButton::clicked, this, [this] { view_.Done(); });
    setFixedWidth(340);
    Refresh();
}

void NameForCardsWidget::Refresh() {
    KeyedText::Set(title_, "nameForCardsTitle");
    KeyedText::Set(random_, "nameForCardsRandom");
    KeyedText::Set(done_, "nameForCardsDone");
    for (int index = 0; index < NameForCardsView::kFields; ++index) {
        QLineEdit* field = fields_[static_cast<std::size_t>(index)];
        const QString name = UnicodeText::ToQString(view_.names[static_cast<std::size_t>(index)]);
        // Written from the dialog, not typed: no edit follows.
        const QSignalBlocker quiet(field);
        // setText moves the cursor to the end, so an equal text is left alone and typing in the
        // middle of a name goes on undisturbed.
        if (field->text() != name)
            field->setText(name);
        field->setVisible(view_.fieldOn[static_cast<std::size_t>(index)]);
    }
    random_->setEnabled(view_.randomInteractable);
    done_->setEnabled(view_.doneInteractable);
    // The width is fixed, so this fits the height to the fields left visible above.
    adjustSize();
}
