#include "tutorial/TutorialManager.h"

#include "achievements/AchievementsManager.h"
#include "cards/CardsDeck.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "game/AppAnalytics.h"
#include "game/BoardDefinition.h"
#include "game/EventAnalytics.h"
#include "game/GameManager.h"
#include "player/Player.h"
#include "saves/GameSettingsManager.h"
#include "tutorial/TutorialControls.h"
#include "tutorial/TutorialDataCheck.h"
#include "tutorial/TutorialDrag.h"
#include "tutorial/TutorialPointer.h"
#include "tutorial/TutorialPopup.h"
#include "tutorial/TutorialStep.h"
#include "ui/BookkeeperView.h"
#include "ui/ButtonPressing.h"
#include "ui/Draggable.h"
#include "ui/UIManager.h"
#include "ui/turn/BankView.h"
#include "ui/turn/ChoiceView.h"
#include "ui/turn/EducationView.h"
#include "ui/turn/EventView.h"
#include "shell/CharacterView.h"

#include <QAbstractButton>

#include <algorithm>

namespace {

constexpr float kEventPopupGlide = 50;
constexpr double kEventPopupGlideSeconds = 0.5;
constexpr double kTabReportDelay = 0.1;

bool Shown(const BaseView* view) { return view && view->isOn(); }

}  // namespace

void TutorialManager::OnCreate() {
    popup_ = gameObject()->addComponent<TutorialPopup>();
    highlight_ = gameObject()->addComponent<TutorialPointer>();
    draggy_ = gameObject()->addComponent<TutorialDrag>();
}

void TutorialManager::OnFirstRun() { ApplyProfileFlag(); }

int32_t TutorialManager::NextStepId(int32_t id) {
    const TutorialStep* next = TutorialStepAfter(id);
    return next ? next->id : -1;
}

int32_t TutorialManager::modifyDiceRoll() const {
    const TutorialStep* step = TutorialStepOf(CurrentTutorialStep);
    return step ? step->roll : -1;
}

std::string TutorialManager::returnCardForCurrentStep() const {
    const TutorialStep* step = TutorialStepOf(CurrentTutorialStep);
    return step ? std::string(step->card) : std::string();
}

std::string TutorialManager::TakeLandingCard() { return std::exchange(landingCard_, std::string()); }

void TutorialManager::handleButtonClicks(int32_t index) {
    lastClick = index;
    if (!TutorialEnabled)
        return;
    const TutorialStep* step = TutorialStepOf(CurrentTutorialStep);
    if (!step)
        return;
    switch (step->leave.kind) {
    case TutorialLeave::Kind::Ignored:
        return;
    case TutorialLeave::Kind::End:
        DisableTutorial();
        EventAnalytics::LogEvent("Tutorial_done");
        AppAnalytics::LogStandard(AppAnalytics::Standard::TutorialComplete);
        return;
    case TutorialLeave::Kind::Index:
        if (index != step->leave.index)
            return;
        AdvanceNow();
        break;
    case TutorialLeave::Kind::AtOnce:
        AdvanceNow();
        break;
    case TutorialLeave::Kind::Delay:
        AdvanceAfter(step->leave.seconds);
        break;
    }
    if (IsDiceStep(*step))
        FixLandingCard();
}

void TutorialManager::FixLandingCard() {
    // The press's step (or the one it advanced to at once) offers its own card on the landing,
    // else the next step's: a delayed advance may or may not have run when the token lands.
    const TutorialStep* now = TutorialStepOf(CurrentTutorialStep);
    const TutorialStep* next = now ? TutorialStepAfter(now->id) : nullptr;
    if (now && !now->card.empty())
        landingCard_ = std::string(now->card);
    else if (next)
        landingCard_ = std::string(next->card);
    else
        landingCard_.clear();
}

bool TutorialManager::IsDiceStep(const TutorialStep& step) {
    return std::any_of(step.staging.begin(), step.staging.end(), [](const TutorialAction& action) {
        return action.kind == TutorialAction::Kind::Pointer && action.control == TutorialControl::diceButton;
    });
}

void TutorialManager::handleStatClicks(int32_t button) {
    lastStatClick = button;
    if (!TutorialEnabled)
        return;
    if ((CurrentTutorialStep == 22 && button == 2) || (CurrentTutorialStep == 43 && button == 3)) {
        HideHints();
        AdvanceAfter(kTabReportDelay);
    }
}

void TutorialManager::AdvanceNow() { MoveToNextStep(); }

void TutorialManager::AdvanceAfter(double seconds) {
    HideHints();
    // A second report before the advance re-arms it: one report, one step.
    cancelInvoke(kMoveTimer);
    invoke(kMoveTimer, seconds, [this] { MoveToNextStep(); });
}

bool TutorialManager::CanOffer() {
    if (!TutorialEnabled)
        return false;
    if (!dataSound_) {
        const CardsDeck* deck = CardsDeck::instance();
        if (!deck) {
            Debug::LogError("Tutorial: no card database to check");
            TutorialEnabled = false;
            return false;
        }
        const std::vector<std::string> problems = TutorialDataCheck::Problems(*deck, BoardDefinition::Load());
        for (const std::string& problem : problems)
            Debug::LogError(problem);
        dataSound_ = problems.empty();
    }
    // Unsound data: no tutorial mode this run, but the profile keeps its offer for a mended one.
    if (!*dataSound_)
        TutorialEnabled = false;
    return *dataSound_;
}

void TutorialManager::MoveToNextStep() {
    if (!TutorialEnabled)
        return;
    if (CurrentTutorialStep == -1 && !CanOffer())
        return;
    startTask(MoveToNextStepProcess(generation_));
}

void TutorialManager::HideHints() {
    if (popup_)
        popup_->minimize();
    if (highlight_)
        highlight_->HidePointer();
}

Task TutorialManager::MoveToNextStepProcess(uint64_t generation) {
    HideHints();
    const TutorialStep* step = TutorialStepAfter(CurrentTutorialStep);
    if (!step) {
        Debug::Log("Something happened in tutorial @ step " + std::to_string(CurrentTutorialStep));
        co_return;
    }
    CurrentTutorialStep = step->id;
    Apply(step->atOnce);
    if (step->wait != TutorialWait::None) {
        const TutorialWait wait = step->wait;
        co_await until([this, wait, generation] { return generation != generation_ || Holds(wait); });
        if (generation != generation_)
            co_return;
        Apply(step->whenReady);
    }
    if (step->pause > 0) {
        co_await seconds(step->pause);
        if (generation != generation_)
            co_return;
    }
    Apply(step->staging);
}

Task TutorialManager::WatchMove(uint64_t generation) {
    co_await until([this, generation] {
        const Player* player = GameManager::CurrentPlayer();
        return generation != generation_ || (player && player->IsMoving());
    });
    if (generation == generation_)
        MoveToNextStep();
}

bool TutorialManager::Holds(TutorialWait wait) const {
    const UIManager* ui = UIManager::instance();
    if (!ui)
        return false;
    switch (wait) {
    case TutorialWait::None:
        return true;
    case TutorialWait::CharacterShown:
        return Shown(ui->characterView);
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

void TutorialManager::Apply(const std::vector<TutorialAction>& actions) {
    for (const TutorialAction& action : actions)
        Apply(action);
}

void TutorialManager::Apply(const TutorialAction& action) {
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
            popup_->setupPopup(action.number);
        break;
    case K::Pointer:
        if (highlight_)
            highlight_->SetPointerPosition(TutorialControls::Find(action.control));
        break;
    case K::Demo:
        Demo(action.number, action.control);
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
    case K::Begin:
        TutorialInProcess = true;
        ResetMarks();
        if (popup_)
            popup_->ResetPlace();
        EventAnalytics::LogEvent("Tutorial_enter");
        AppAnalytics::LogStandard(AppAnalytics::Standard::TutorialBegin);
        break;
    case K::Named:
        EventAnalytics::LogEvent(std::string(action.name));
        break;
    case K::StepEvent:
        AppAnalytics::LogEvent("Tutorial", {{"Step", static_cast<int64_t>(action.number)}});
        break;
    case K::Achievement: {
        const GameManager* game = GameManager::instance();
        const Player* player = GameManager::CurrentPlayer();
        if (game && player && player == game->firstPlayer() && !player->isBot)
            if (AchievementsManager* achievements = AchievementsManager::instance())
                achievements->CheckSpecialAchievement(*player, "TutorialDone");
        break;
    }
    case K::GlideEventPopup:
        if (popup_)
            popup_->GlideAside(kEventPopupGlide, kEventPopupGlideSeconds);
        break;
    case K::WatchMove:
        startTask(WatchMove(generation_));
        break;
    }
}

void TutorialManager::Switch(TutorialControl control, void (*how)(ButtonPressing&)) {
    ButtonPressing* button = TutorialControls::Find(control);
    if (!button)
        return;
    Remember(*button);
    how(*button);
}

void TutorialManager::Remember(ButtonPressing& button) {
    const bool known = std::any_of(switched_.begin(), switched_.end(),
                                   [&button](const Switched& entry) { return entry.button == &button; });
    if (!known)
        switched_.push_back({&button, button.IsInteractable()});
}

void TutorialManager::disableLogButtons() {
    for (const TutorialControl control : {TutorialControl::logBank, TutorialControl::logStock, TutorialControl::logSales})
        Switch(control, [](ButtonPressing& b) { b.toggleInteractable(false); });
}

void TutorialManager::SetRowDrag(int32_t row, bool on) {
    const UIManager* ui = UIManager::instance();
    Draggable* handle = ui && ui->bookKeeper ? ui->bookKeeper->rowHandle(row) : nullptr;
    if (!handle) {
        Debug::Log("Tutorial: no booking row " + std::to_string(row));
        return;
    }
    handle->SetOn(on);
}

void TutorialManager::Demo(int32_t row, TutorialControl tab) {
    const UIManager* ui = UIManager::instance();
    QWidget* from = ui && ui->bookKeeper ? ui->bookKeeper->returnElementTransform(row) : nullptr;
    ButtonPressing* target = TutorialControls::Find(tab);
    QWidget* to = target ? target->button() : nullptr;
    if (!draggy_ || !from || !to) {
        Debug::Log("Tutorial: no demonstration from row " + std::to_string(row) + " to " + std::string(NameOf(tab)));
        return;
    }
    draggy_->dragFromTo(from, to, CurrentTutorialStep);
}

void TutorialManager::DisableTutorial() {
    if (!TutorialEnabled)
        return;
    // Every pending advance and step task (the move watch and the demonstration included) ends.
    ++generation_;
    cancelInvoke(kMoveTimer);
    HideHints();
    ActiveButtons();
    ResetMarks();
    landingCard_.clear();
    if (popup_)
        popup_->ResetPlace();
    TutorialInProcess = false;
    TutorialEnabled = false;
    GameSettings::GameSettingsManager::Settings().TutorialEnabled = false;
    CurrentTutorialStep = -1;
    IsReplayTutorial = false;
}

void TutorialManager::EndBeforeOrdinaryParty() {
    if (!TutorialEnabled)
        return;
    TutorialManager* tutorial = instance();
    if (!tutorial) {
        TutorialEnabled = false;
        return;
    }
    if (tutorial->CurrentTutorialStep == -1)
        tutorial->DisableTutorial();
}

void TutorialManager::ActiveButtons() {
    buttonsOfTheActiveScreen.clear();
    // Only what the tutorial switched goes back, to what it was: a button its window turned off for
    // its own reason stays off.
    for (const Switched& entry : switched_) {
        if (!entry.button)
            continue;
        if (entry.button->forceDisabled())
            entry.button->ForceEnable();
        if (QAbstractButton* button = entry.button->button())
            button->setEnabled(entry.enabledBefore);
        buttonsOfTheActiveScreen.push_back(entry.button);
    }
    switched_.clear();
    if (UIManager* ui = UIManager::instance()) {
        if (ui->turnButton)
            ui->turnButton->ForceEnable();
        // The dice follows the interface state again at once.
        ui->UpdateState();
    }
}

void TutorialManager::ReplayTutorial() {
    GameSettings::GameSettingsManager::Settings().TutorialEnabled = true;
    IsReplayTutorial = true;
    ApplyProfileFlag();
}

void TutorialManager::ApplyProfileFlag() {
    TutorialEnabled = GameSettings::GameSettingsManager::Settings().TutorialEnabled;
    CurrentTutorialStep = -1;
}

void TutorialManager::PointAtStepButton(QAbstractButton* button, bool stepChoice) {
    TutorialManager* tutorial = instance();
    TutorialPointer* pointer = tutorial ? tutorial->highlight() : nullptr;
    if (!pointer)
        return;
    if (stepChoice && button)
        pointer->SetPointerPosition(ButtonPressing::Of(button));
    else
        pointer->HidePointer();
}

void TutorialManager::ResetMarks() {
    _bankSumMarkShowed = false;
    _bankYearsMarkShowed = false;
    _bankOkMarkShowed = false;
}

void TutorialManager::ShowBankLoanSumMark() {
    if (_bankSumMarkShowed)
        return;
    ResetMarks();
    _bankSumMarkShowed = true;
    if (highlight_)
        highlight_->SetPointerPosition(TutorialControls::BankSumCredit(), true);
}

void TutorialManager::ShowBankLoanYearsMark() {
    if (_bankYearsMarkShowed)
        return;
    ResetMarks();
    _bankYearsMarkShowed = true;
    if (highlight_)
        highlight_->SetPointerPosition(TutorialControls::BankYearsCredit(), true);
}

void TutorialManager::ShowBankLoanOkMark() {
    if (_bankOkMarkShowed)
        return;
    ResetMarks();
    _bankOkMarkShowed = true;
    if (highlight_)
        highlight_->SetPointerPosition(TutorialControls::Find(TutorialControl::bankTakeCredit));
}
