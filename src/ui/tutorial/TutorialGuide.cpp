/*
 * Carries out the tutorial's actions on the game screen and tells whether the window a step waits
 * for is up. Stage sends an action on to a button, a booking row, the popup, the pointer or the
 * drag demonstration. Button changes pass through Switch, which notes the state a button had
 * before its first change; ActiveButtons later restores those states and empties the notes.
 * Windows are looked up through the UI manager at the time of the call, and a missing one turns
 * the action into a no-op.
 */
#include "ui/tutorial/TutorialGuide.h"

#include "cards/CardVars.h"
#include "cards/CardsDeck.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "shell/CharacterView.h"
#include "tutorial/TutorialStep.h"
#include "ui/BookkeeperView.h"
#include "ui/ButtonPressing.h"
#include "ui/Draggable.h"
#include "ui/UIManager.h"
#include "ui/turn/BankView.h"
#include "ui/turn/ChoiceView.h"
#include "ui/turn/EducationView.h"
#include "ui/turn/EventView.h"
#include "ui/tutorial/TutorialControls.h"
#include "ui/tutorial/TutorialDrag.h"
#include "ui/tutorial/TutorialPointer.h"
#include "ui/tutorial/TutorialPopup.h"

#include <QAbstractButton>

#include <algorithm>
#include <string>

namespace {

constexpr float kEventPopupGlide = 50;
constexpr double kEventPopupGlideSeconds = 0.5;

// A view that doesn't exist counts as not shown, so callers may use the view after this test has
// passed.
bool Shown(const BaseView* view) {
    return view && view->isOn();
}

// The variables of the card a step forces, for its text to name; none when it forces none.
OrderedMap<std::string, std::string> StepCardVars(int32_t stepId) {
    const TutorialStep* step = TutorialStepOf(stepId);
    const CardsDeck* deck = CardsDeck::instance();
    if (!step || step->card.empty() || !deck)
        return {};
    const std::shared_ptr<Card> card = deck->GetCardByID(std::string(step->card));
    return card ? Helpers::VarsDictWithCard(*card) : OrderedMap<std::string, std::string>{};
}

}  // namespace

// The three helpers join the guide's own scene object. Their pointers are null until this has run,
// which is why the other methods test them.
void TutorialGuide::OnCreate() {
    popup_ = gameObject()->addComponent<TutorialPopup>();
    highlight_ = gameObject()->addComponent<TutorialPointer>();
    draggy_ = gameObject()->addComponent<TutorialDrag>();
}

// Without a UI manager even the None wait fails. The return after the switch covers a value
// outside the listed ones.
bool TutorialGuide::Holds(TutorialWait wait) const {
    const UIManager* ui = UIManager::instance();
    if (!ui)
        return false;
    switch (wait) {
        case TutorialWait::None:
            return true;
        case TutorialWait::CharacterShown:
            return Shown(ui->characterView);
        // The dice must be both visible and enabled: a button that is on screen but greyed out
        // doesn't end the wait.
        case TutorialWait::DiceReady: {
            const ButtonPressing* dice = ui->turnButton;
            const QAbstractButton* button = dice ? dice->button() : nullptr;
            return button && button->isVisible() && button->isEnabled();
        }
        case TutorialWait::OfferShown:
            return Shown(ui->eventView);
        case TutorialWait::ChoiceShown:
            return Shown(ui->choiceView);
        case TutorialWait::ChoiceBusiness:
            return Shown(ui->choiceView) && ui->choiceView->DialogChoiceType() == ChoiceType::Business;
        case TutorialWait::ChoiceRealty:
            return Shown(ui->choiceView) && ui->choiceView->DialogChoiceType() == ChoiceType::Realty;
        case TutorialWait::EducationShown:
            return Shown(ui->educationView);
        case TutorialWait::BookkeeperShown:
            return Shown(ui->bookKeeper);
        case TutorialWait::BankShown:
            return Shown(ui->bankView);
    }
    return false;
}

// The meaning of action.number depends on the kind: a text key for Popup, a booking row for Demo
// and the row drags.
void TutorialGuide::Stage(const TutorialAction& action, int32_t stepId) {
    using K = TutorialAction::Kind;
    switch (action.kind) {
        case K::On:
            Switch(action.control, [](ButtonPressing& b) { b.toggleInteractable(true); });
            break;
        case K::Off:
            Switch(action.control, [](ButtonPressing& b) { b.toggleInteractable(false); });
            break;
        case K::ForceOn:
            Switch(action.control, [](ButtonPressing& b) { b.ForceEnable(); });
            break;
        case K::ForceOff:
            Switch(action.control, [](ButtonPressing& b) { b.ForceDisable(); });
            break;
        case K::Popup:
            if (popup_)
                popup_->setupPopup(action.number, StepCardVars(stepId));
            break;
        case K::Pointer:
            // Find may give null here; the pointer then logs it and hides itself.
            if (highlight_)
                highlight_->SetPointerPosition(TutorialControls::Find(action.control));
            break;
        case K::Demo:
            Demo(action.number, action.control, stepId);
            break;
        case K::RowDragOn:
            SetRowDrag(action.number, true);
            break;
        case K::RowDragOff:
            SetRowDrag(action.number, false);
            break;
        case K::DisableLogButtons:
            disableLogButtons();
            break;
        case K::GlideEventPopup:
            // The distance is added to the popup's present shift, so a second glide goes further
            // until ResetPopupPlace sets it back to 0.
            if (popup_)
                popup_->GlideAside(kEventPopupGlide, kEventPopupGlideSeconds);
            break;
        // These kinds change nothing here. Naming them instead of using a default lets compiler
        // warnings report a kind added later.
        case K::Begin:
        case K::Named:
        case K::StepEvent:
        case K::Achievement:
        case K::WatchMove:
            break;
    }
}

// A drag demonstration isn't stopped here; it ends by itself once its step is no longer current.
void TutorialGuide::HideHints() {
    if (popup_)
        popup_->minimize();
    if (highlight_)
        highlight_->HidePointer();
}

// Takes a plain function pointer, so the lambdas passed in can't capture anything.
void TutorialGuide::Switch(TutorialControl control, void (*how)(ButtonPressing&)) {
    ButtonPressing* button = TutorialControls::Find(control);
    if (!button)
        return;
    // Must come before the change, or the noted state would be the tutorial's own.
    Remember(*button);
    how(*button);
}

// Keeps the first state alone. A button that was off, then switched on and off again by two steps,
// has one entry with false, and a later call doesn't overwrite it.
void TutorialGuide::Remember(ButtonPressing& button) {
    const bool known = std::any_of(switched_.begin(), switched_.end(),
                                   [&button](const Switched& entry) { return entry.button == &button; });
    if (!known)
        switched_.push_back({&button, button.IsInteractable()});
}

// Going through Switch puts these buttons among the ones ActiveButtons restores.
void TutorialGuide::disableLogButtons() {
    for (const TutorialControl control :
         {TutorialControl::logBank, TutorialControl::logStock, TutorialControl::logSales})
        Switch(control, [](ButtonPressing& b) { b.toggleInteractable(false); });
}

// Row handles aren't noted in switched_, so ActiveButtons doesn't undo this; a row stays as set
// until another action or other code changes it.
void TutorialGuide::SetRowDrag(int32_t row, bool on) {
    const UIManager* ui = UIManager::instance();
    Draggable* handle = ui && ui->bookKeeper ? ui->bookKeeper->rowHandle(row) : nullptr;
    if (!handle) {
        Debug::Log("Tutorial: no booking row " + std::to_string(row));
        return;
    }
    handle->SetOn(on);
}

// Starts only with both ends present: the row's widget as the source and the tab's button as the
// target. Otherwise a running demonstration is left as it is.
void TutorialGuide::Demo(int32_t row, TutorialControl tab, int32_t stepId) {
    const UIManager* ui = UIManager::instance();
    QWidget* from = ui && ui->bookKeeper ? ui->bookKeeper->returnElementTransform(row) : nullptr;
    ButtonPressing* target = TutorialControls::Find(tab);
    QWidget* to = target ? target->button() : nullptr;
    if (!draggy_ || !from || !to) {
        Debug::Log("Tutorial: no demonstration from row " + std::to_string(row) + " to " + std::string(NameOf(tab)));
        return;
    }
    draggy_->dragFromTo(from, to, stepId);
}

void TutorialGuide::ActiveButtons() {
    buttonsOfTheActiveScreen.clear();
    // Only what the tutorial switched goes back, to what it was: a button its window turned off for
    // its own reason stays off.
    for (const Switched& entry : switched_) {
        // The button may have been destroyed with its window since it was noted.
        if (!entry.button)
            continue;
        // The forced state is lifted first and the noted one written after it. A button that was
        // off before the tutorial disabled it by force is thus enabled for a moment and then set
        // off again.
        if (entry.button->forceDisabled())
            entry.button->ForceEnable();
        if (QAbstractButton* button = entry.button->button())
            button->setEnabled(entry.enabledBefore);
        buttonsOfTheActiveScreen.push_back(entry.button);
    }
    // With the notes gone, the next Switch records each button's state afresh.
    switched_.clear();
    if (UIManager* ui = UIManager::instance()) {
        // The dice is released even if no step switched it.
        if (ui->turnButton)
            ui->turnButton->ForceEnable();
        // The dice follows the interface state again at once.
        ui->UpdateState();
    }
}

void TutorialGuide::ResetPopupPlace() {
    if (popup_)
        popup_->ResetPlace();
}

// Sum and years use small mode, which fits the mark to the control's own size; the Ok button gets
// the ordinary button mode.
void TutorialGuide::PointAtLoanMark(TutorialLoanMark mark) {
    if (!highlight_)
        return;
    switch (mark) {
        case TutorialLoanMark::Sum:
            highlight_->SetPointerPosition(TutorialControls::BankSumCredit(), true);
            break;
        case TutorialLoanMark::Years:
            highlight_->SetPointerPosition(TutorialControls::BankYearsCredit(), true);
            break;
        case TutorialLoanMark::Ok:
            highlight_->SetPointerPosition(TutorialControls::Find(TutorialControl::bankTakeCredit));
            break;
    }
}

// Static, so a window can call it without holding the guide; with no guide in the scene it does
// nothing. A button that isn't the step's choice hides the pointer wherever it was.
void TutorialGuide::PointAtStepButton(QAbstractButton* button, bool stepChoice) {
    TutorialGuide* guide = instance();
    TutorialPointer* pointer = guide ? guide->highlight() : nullptr;
    if (!pointer)
        return;
    if (stepChoice && button)
        pointer->SetPointerPosition(ButtonPressing::Of(button));
    else
        pointer->HidePointer();
}
