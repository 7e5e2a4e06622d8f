/*
 * Walks the tutorial along its script. A click report looks up the current step, whose leave rule
 * decides whether and when MoveToNextStep starts a task; that task applies the next step's actions
 * in three stages, around an optional wait and pause. Actions on the screen go to TutorialStage,
 * while the start, analytics, the achievement and the move watch are handled here. Clicks, forced
 * rolls and forced cards all read CurrentTutorialStep. Tasks carry the generation they began in,
 * so DisableTutorial ends them by raising it.
 */
#include "tutorial/TutorialManager.h"

#include "achievements/AchievementsManager.h"
#include "cards/CardsDeck.h"
#include "config/BoardDefinition.h"
#include "config/GameSettingsManager.h"
#include "engine/Debug.h"
#include "party/Party.h"
#include "player/Player.h"
#include "tutorial/TutorialDataCheck.h"
#include "tutorial/TutorialStage.h"
#include "tutorial/TutorialStep.h"
#include "utils/AppAnalytics.h"
#include "utils/EventAnalytics.h"

#include <algorithm>

namespace {

constexpr double kTabReportDelay = 0.1;

}  // namespace

void TutorialManager::OnFirstRun() {
    ApplyProfileFlag();
}

// Follows the script's links and not id + 1: after 14 comes 22, and after 119 comes 1110.
int32_t TutorialManager::NextStepId(int32_t id) {
    const TutorialStep* next = TutorialStepAfter(id);
    return next ? next->id : -1;
}

// The answer changes with the step. After the press at 71 the current step is already 72, which
// gives 4; after the press at 13 the delayed advance is still pending, and 13 gives its own 4.
int32_t TutorialManager::modifyDiceRoll() const {
    const TutorialStep* step = TutorialStepOf(CurrentTutorialStep);
    return step ? step->roll : -1;
}

std::string TutorialManager::returnCardForCurrentStep() const {
    const TutorialStep* step = TutorialStepOf(CurrentTutorialStep);
    return step ? std::string(step->card) : std::string();
}

std::string TutorialManager::TakeLandingCard() {
    // The exchange empties the field, so a second take before the next dice press gets "".
    return std::exchange(landingCard_, std::string());
}

void TutorialManager::handleButtonClicks(int32_t index) {
    lastClick = index;
    if (!TutorialEnabled)
        return;
    // This pointer keeps naming the pressed step after an advance has changed CurrentTutorialStep;
    // the dice test below depends on that.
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
            // Another choice, or the -1 of an ordinary click, leaves the step waiting.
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
    // Runs after the switch, because FixLandingCard must see the step that an immediate advance
    // has reached.
    if (IsDiceStep(*step))
        FixLandingCard();
}

void TutorialManager::FixLandingCard() {
    // The press's step (or the one it advanced to at once) offers its own card on the landing,
    // else the next step's: a delayed advance may or may not have run when the token lands.
    const TutorialStep* now = TutorialStepOf(CurrentTutorialStep);
    // After the press at 13 the step is still 13, which has no card, so 14's is taken. After the
    // press at 71 the step is 72, whose own card is taken. After 111 neither 111 nor 112 has one,
    // and the result is empty.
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
    // Both steps ignore ordinary clicks, so the tab press is what moves them on: 22 to 23 and 43
    // to 44. Renumbering them in the script means changing them here too.
    if ((CurrentTutorialStep == 22 && button == 2) || (CurrentTutorialStep == 43 && button == 3)) {
        HideHints();
        AdvanceAfter(kTabReportDelay);
    }
}

void TutorialManager::AdvanceNow() {
    MoveToNextStep();
}

void TutorialManager::AdvanceAfter(double seconds) {
    // Hidden at the press, since the next step's task would hide them only after the delay.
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
            // dataSound_ stays unset here, so a later call can still run the check once the mode
            // is on again.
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
    // Only the start is checked; a running tutorial does not depend on the check again.
    if (CurrentTutorialStep == -1 && !CanOffer())
        return;
    startTask(MoveToNextStepProcess(generation_));
}

void TutorialManager::HideHints() {
    if (TutorialStage* stage = TutorialStage::instance())
        stage->HideHints();
}

Task TutorialManager::MoveToNextStepProcess(uint64_t generation) {
    HideHints();
    const TutorialStep* step = TutorialStepAfter(CurrentTutorialStep);
    if (!step) {
        Debug::Log("Something happened in tutorial @ step " + std::to_string(CurrentTutorialStep));
        co_return;
    }
    // Set before the first wait, so rolls, cards and clicks already belong to this step while its
    // window is still opening.
    CurrentTutorialStep = step->id;
    Apply(step->atOnce);
    if (step->wait != TutorialWait::None) {
        const TutorialWait wait = step->wait;
        // The condition also ends on a changed generation; otherwise a task whose window never
        // appears would go on waiting after the tutorial is disabled.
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
    // Advancing does not change the generation, so the watch outlives its step: the press at 23
    // leads to 31, and the token's movement then leads on to 32.
    co_await until([this, generation] {
        const Player* player = Party::CurrentPlayer();
        return generation != generation_ || (player && player->IsMoving());
    });
    if (generation == generation_)
        MoveToNextStep();
}

bool TutorialManager::Holds(TutorialWait wait) const {
    const TutorialStage* stage = TutorialStage::instance();
    return stage && stage->Holds(wait);
}

void TutorialManager::Apply(const std::vector<TutorialAction>& actions) {
    for (const TutorialAction& action : actions)
        Apply(action);
}

void TutorialManager::Apply(const TutorialAction& action) {
    using K = TutorialAction::Kind;
    switch (action.kind) {
        case K::Begin:
            TutorialInProcess = true;
            ResetMarks();
            if (TutorialStage* stage = TutorialStage::instance())
                stage->ResetPopupPlace();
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
            const Party* party = Party::instance();
            const Player* player = Party::CurrentPlayer();
            // The achievement goes to the party's first player, and only while that player is
            // human and has the turn.
            if (party && player && player == party->firstPlayer() && !player->isBot)
                if (AchievementsManager* achievements = AchievementsManager::instance())
                    achievements->CheckSpecialAchievement(*player, "TutorialDone");
            break;
        }
        case K::WatchMove:
            startTask(WatchMove(generation_));
            break;
        default:
            // The buttons, the text, the pointer and the demonstrations are the screen's.
            if (TutorialStage* stage = TutorialStage::instance())
                stage->Stage(action, CurrentTutorialStep);
            break;
    }
}

void TutorialManager::DisableTutorial() {
    if (!TutorialEnabled)
        return;
    // Every pending advance and step task (the move watch and the demonstration included) ends.
    ++generation_;
    cancelInvoke(kMoveTimer);
    HideHints();
    TutorialStage* stage = TutorialStage::instance();
    if (stage)
        stage->ActiveButtons();
    ResetMarks();
    landingCard_.clear();
    if (stage)
        stage->ResetPopupPlace();
    TutorialInProcess = false;
    TutorialEnabled = false;
    // The profile is cleared too, so that ApplyProfileFlag does not bring the finished tutorial
    // back. CanOffer leaves this flag alone when it switches the mode off.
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
    // A step other than -1 means the tutorial's own party is under way, and it keeps running.
    if (tutorial->CurrentTutorialStep == -1)
        tutorial->DisableTutorial();
}

void TutorialManager::ReplayTutorial() {
    // Must come before ApplyProfileFlag, which copies this flag into the tutorial mode.
    GameSettings::GameSettingsManager::Settings().TutorialEnabled = true;
    IsReplayTutorial = true;
    ApplyProfileFlag();
}

void TutorialManager::ApplyProfileFlag() {
    TutorialEnabled = GameSettings::GameSettingsManager::Settings().TutorialEnabled;
    CurrentTutorialStep = -1;
}

void TutorialManager::ResetMarks() {
    _bankSumMarkShowed = false;
    _bankYearsMarkShowed = false;
    _bankOkMarkShowed = false;
}

void TutorialManager::ShowBankLoanSumMark() {
    if (_bankSumMarkShowed)
        return;
    // Clearing all three marks first keeps at most one set. Sum, Sum points once; Sum, Years, Sum
    // points at the sum again.
    ResetMarks();
    _bankSumMarkShowed = true;
    if (TutorialStage* stage = TutorialStage::instance())
        stage->PointAtLoanMark(TutorialLoanMark::Sum);
}

void TutorialManager::ShowBankLoanYearsMark() {
    if (_bankYearsMarkShowed)
        return;
    ResetMarks();
    _bankYearsMarkShowed = true;
    if (TutorialStage* stage = TutorialStage::instance())
        stage->PointAtLoanMark(TutorialLoanMark::Years);
}

void TutorialManager::ShowBankLoanOkMark() {
    if (_bankOkMarkShowed)
        return;
    ResetMarks();
    _bankOkMarkShowed = true;
    if (TutorialStage* stage = TutorialStage::instance())
        stage->PointAtLoanMark(TutorialLoanMark::Ok);
}
