/*
 * Builds a small panel of three exclusive toggles and a done button, and hands the choice to the
 * Closed callback. MakeWidget creates the controls and ties the toggles to one group; Show clears
 * them for each question. The toggles change silently on a click, so the button's state is
 * recomputed from them after every change.
 */
#include "editor/EducationSelectView.h"

#include "editor/MultiToggle.h"
#include "ui/ButtonPressing.h"
#include "ui/KeyedText.h"
#include "ui/WindowStyle.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Both arrays run parallel to toggles_: one index gives the answer, the title key and the toggle,
// so their order must stay the same.
constexpr std::array<const char*, 3> kKinds = {"economic", "technical", "humanitarian"};
constexpr std::array<const char*, 3> kTitles = {"editor_economic", "editor_technical", "editor_humanitarian"};

}  // namespace

void EducationSelectView::Show() {
    group_.SetAllTogglesOff();
    // Switching the toggles off sends no callbacks, so the button has to be refreshed by hand.
    OnToggleChanged();
    BaseView::Show();
}

bool EducationSelectView::doneEnabled() const {
    // The pointers are null until MakeWidget has run, which counts as nothing chosen.
    for (const MultiToggle* toggle : toggles_)
        if (toggle && toggle->IsOn())
            return true;
    return false;
}

void EducationSelectView::OnToggleChanged() {
    if (doneBtn_)
        doneBtn_->setEnabled(doneEnabled());
}

void EducationSelectView::Done() {
    if (!isOn())
        return;
    std::vector<std::string> kinds;
    kinds.reserve(2);
    for (std::size_t i = 0; i < toggles_.size(); ++i)
        if (toggles_[i] && toggles_[i]->IsOn())
            kinds.emplace_back(kKinds[i]);
    // The button is disabled while no toggle is on, but a direct call to Done can still pass an
    // empty list. The callback runs before the view hides.
    if (Closed)
        Closed(kinds);
    BaseView::Hide();
}

QWidget* EducationSelectView::MakeWidget(QWidget* canvas) {
    auto* panel = new QFrame(canvas);
    panel->setObjectName("EducationSelectView");
    panel->setStyleSheet(WindowStyle::Sheet(StyleRole::EducationSelect));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(10);
    auto* title = new QLabel(panel);
    KeyedText::Set(title, "editor_chooseEducation");
    title->setWordWrap(true);
    layout->addWidget(title);
    // One kind: the career asks for any one of the three.
    group_.maxAllowed = 1;
    // Lets a click on the chosen toggle clear it again, which disables the done button.
    group_.SetAllowSwitchOff(true);
    for (std::size_t i = 0; i < toggles_.size(); ++i) {
        auto* toggle = new MultiToggle(QString(), panel);
        KeyedText::Set(toggle, kTitles[i]);
        toggle->setObjectName(kKinds[i]);
        toggle->SetGroup(&group_);
        ButtonPressing::Attach(toggle);
        // A click raises no value event: the done button follows every click instead.
        QObject::connect(toggle, &QAbstractButton::clicked, panel, [this] { OnToggleChanged(); });
        layout->addWidget(toggle);
        toggles_[i] = toggle;
    }
    doneBtn_ = new QPushButton(panel);
    KeyedText::Set(doneBtn_, "editor_done");
    doneBtn_->setObjectName("DoneButton");
    doneBtn_->setMinimumSize(120, 40);
    ButtonPressing::Attach(doneBtn_);
    QObject::connect(doneBtn_, &QPushButton::clicked, panel, [this] { Done(); });
    layout->addWidget(doneBtn_, 0, Qt::AlignHCenter);
    panel->adjustSize();
    // At least 320 wide, even when the translated texts need less.
    panel->resize(std::max(320, panel->width()), panel->height());
    // Run last, once the button exists: it starts disabled because no toggle is on.
    OnToggleChanged();
    return panel;
}
