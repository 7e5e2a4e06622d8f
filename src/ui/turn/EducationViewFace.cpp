/*
 * Builds the education window and copies the state held by EducationView onto its widgets.
 * MakeWidget lays out a scrolled course list on the left and the selected course's details,
 * notices and buttons on the right, and connects the clicks to the view's actions. Draw then
 * writes texts, visibility and enabled states from the public fields. DrawList, run only on a full
 * rebuild, makes one widget per row and keeps rowButtons in step with rows by index.
 */
#include "ui/turn/EducationView.h"

#include "config/Localization.h"
#include "ui/ArtPalette.h"
#include "ui/ButtonPressing.h"
#include "ui/RichText.h"
#include "ui/WindowStyle.h"
#include "ui/turn/CardPropertyRows.h"
#include "ui/turn/CourseDetailsFace.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 780;
constexpr int kHeight = 540;
// After the side margins of 14 each and the gap of 12, a width of 780 leaves about 440 for the
// details side.
constexpr int kListWidth = 300;

}  // namespace

QWidget* EducationView::MakeWidget(QWidget* canvas) {
    QFrame* face = CourseDetailsFace::Frame(canvas, "EducationView", QSize(kWidth, kHeight),
                                            WindowStyle::Sheet(StyleRole::Education));
    window_ = face;
    auto* layout = new QHBoxLayout(face);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(12);

    listContent_ = new QWidget;
    listContent_->setObjectName("listContent");
    list_ = new QVBoxLayout(listContent_);
    list_->setContentsMargins(0, 0, 6, 0);
    list_->setSpacing(4);
    listScroll_ = CourseDetailsFace::Scroll(face, "listScroll", listContent_);
    listScroll_->setFixedWidth(kListWidth);
    layout->addWidget(listScroll_);

    const CourseDetailsFace::Panel panel = CourseDetailsFace::MakePanel(face);
    QVBoxLayout* side = panel.layout;
    titleText_ = panel.title;
    descriptionText_ = panel.description;
    content_ = panel.content;
    detailRows_ = panel.rows;
    redNotif_ = CardPropertyRows::Notice(face, "redNotifObject", ArtPalette::kNoticeRed);
    // Both notices are made once and later only shown or hidden by Draw.
    yellowNotif_ = CardPropertyRows::Notice(face, "yellowNotifObject", ArtPalette::kNoticeYellow);
    side->addWidget(redNotif_);
    side->addWidget(yellowNotif_);

    auto* buttons = new QHBoxLayout;
    previewButton_ = CourseDetailsFace::Button(face, "previewButton", "education_back");
    bankButton_ = CourseDetailsFace::Button(face, "bankButton", "card_bank");
    cancelButton_ = CourseDetailsFace::Button(face, "cancelButton", "card_cancel");
    okButton_ = CourseDetailsFace::Button(face, "okButton", "card_ok");
    buttons->addWidget(previewButton_);
    // The stretch keeps the way back at the left edge and moves the three decision buttons to the
    // right.
    buttons->addStretch(1);
    for (QPushButton* button : {bankButton_.data(), cancelButton_.data(), okButton_.data()})
        buttons->addWidget(button);
    side->addLayout(buttons);
    // The stretch factor gives the details side the width that the fixed list does not use.
    layout->addLayout(side, 1);

    QObject::connect(okButton_, &QPushButton::clicked, [this] { Ok(); });
    QObject::connect(cancelButton_, &QPushButton::clicked, [this] { Cancel(); });
    QObject::connect(previewButton_, &QPushButton::clicked, [this] { PreviewMenu(); });
    QObject::connect(bankButton_, &QPushButton::clicked, [this] { OpenBank(); });
    return face;
}

void EducationView::Draw(bool rebuildList) {
    // Without a window the view's state still changes as usual and only the drawing is skipped.
    if (!window_)
        return;
    if (rebuildList)
        DrawList();
    // Bounded by both sizes because SetupDialog selects -1, which draws, when the rows are new but
    // the buttons still belong to the old list.
    for (std::size_t i = 0; i < rowButtons.size() && i < rows.size(); ++i) {
        QPushButton* button = rowButtons[i];
        if (!button)
            continue;
        button->setProperty("highlighted", rows[i].highlighted);
        button->setEnabled(rowsInteractable);
        // Qt does not apply style sheet rules on a dynamic property again when the property
        // changes. Without this unpolish and polish the old highlight would stay on screen.
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
    RichText::SetOn(titleText_, RichText::FromModel(title));
    RichText::SetOn(descriptionText_, RichText::FromModel(description));
    // The detail rows are made again on each draw, since their number differs from course to
    // course.
    CourseDetailsFace::FillRows(detailRows_, content_, details);
    RichText::SetOn(redNotif_, RichText::FromModel(redNotice));
    redNotif_->setVisible(redNoticeShown);
    RichText::SetOn(yellowNotif_, RichText::FromModel(Localization::StringForKey("card_noLoan")));
    yellowNotif_->setVisible(yellowNoticeShown);
    bankButton_->setVisible(bankShown);
    CourseDetailsFace::SetEnabled({{okButton_, okInteractable},
                                   {cancelButton_, cancelInteractable},
                                   {bankButton_, bankInteractable},
                                   {previewButton_, previewInteractable}});
}

void EducationView::DrawList() {
    // The old widgets and the pointers to them are dropped together, before new ones are added.
    CourseDetailsFace::ClearLayout(list_);
    rowButtons.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        if (!row.card) {
            QLabel* header = CardPropertyRows::Label(listContent_, "categoryView");
            RichText::SetOn(header, RichText::FromModel(row.text));
            list_->addWidget(header);
            // A child added to a parent that is already visible stays hidden in Qt until it is
            // shown, which happens when the open list is rebuilt.
            header->show();
            // The empty entry keeps the indices equal: with a header at row 0, the first course's
            // button is at 1 in both lists.
            rowButtons.emplace_back();
            continue;
        }
        auto* button = new QPushButton(RichText::Caption(row.text), listContent_);
        button->setObjectName("rowPrefab");
        ButtonPressing::Attach(button);
        const auto index = static_cast<int32_t>(i);
        // The index is captured by value, so it stays right only until the rows change, when the
        // buttons are rebuilt too. Selecting a row draws without a rebuild, so the pressed button
        // is not destroyed inside its own click.
        QObject::connect(button, &QPushButton::clicked, [this, index] { ListItemSelected(index); });
        list_->addWidget(button);
        button->show();
        rowButtons.emplace_back(button);
    }
    // Takes up the space below a short list, so its rows stay together at the top.
    list_->addStretch(1);
    // A new build starts at the top of the list, its horizontal offset kept.
    listScroll_->verticalScrollBar()->setValue(0);
}
