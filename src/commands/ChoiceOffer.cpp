/*
 * Puts a choice or a course catalogue to the current seat. Both entry points first work out who
 * answers. For a human they mark the decision as open, request the dialog and return at once,
 * leaving the answer to a later command. For a computer opponent they ask its rules and run the
 * resulting command before returning, and that command may come back here with a follow-up choice.
 */
#include "commands/ChoiceOffer.h"

#include "commands/ChooseCourse.h"
#include "commands/ChooseOption.h"
#include "commands/DeclineChoice.h"
#include "engine/Debug.h"
#include "party/Party.h"
#include "party/ScreenRequests.h"
#include "player/OpponentDecisions.h"
#include "player/Player.h"

#include <algorithm>
#include <optional>

namespace {

// Who answers for the seat whose turn it is: its opponent rules, or the screen that asks a human.
struct Answerer {
    // At most one of ai and screen is set, so callers test screen, then ai, and treat neither as
    // failure.
    Player* player = nullptr;
    OpponentDecisions* ai = nullptr;
    ScreenRequests* screen = nullptr;
};

// Neither, logged, when nobody can answer.
Answerer AnswererOfCurrentSeat() {
    // Each branch tests and fills in one step: the assignment inside the condition stores the
    // instance, and the error is logged only when that instance is null.
    Answerer answerer{Party::CurrentPlayer()};
    if (!answerer.player)
        Debug::LogError("ChoiceOffer: no current player, nothing is asked");
    else if (answerer.player->isBot && !(answerer.ai = OpponentDecisions::instance()))
        Debug::LogError("ChoiceOffer: no opponent rules in the scene, nothing is answered");
    else if (!answerer.player->isBot && !(answerer.screen = ScreenRequests::instance()))
        Debug::LogError("ChoiceOffer: no game screen in the scene, nothing is asked");
    return answerer;
}

// The human's decision holds the turn from now until a command answers it.
void AskHuman(const Answerer& answerer) {
    if (Party* party = Party::instance())
        party->AskDecision(answerer.player->seat());
}

}  // namespace

bool ChoiceOffer::ToCurrentSeat(ChoiceType type) {
    const Answerer answerer = AnswererOfCurrentSeat();
    if (answerer.screen) {
        // The decision is opened before the dialog is requested, so the turn is already held when
        // the dialog appears.
        AskHuman(answerer);
        answerer.screen->ShowChoice(type);
        return true;
    }
    if (!answerer.ai)
        return false;
    // The index is clamped because ChooseOption refuses anything outside 0 to 2; an answer of 5
    // runs as option 2.
    if (const std::optional<int32_t> index = answerer.ai->ChoiceIndex(*answerer.player, type))
        return ChooseOption(answerer.player, type, std::clamp(*index, 0, 2)).run();
    // No index from the rules means the opponent wants none of the options, which still has to
    // release the queue.
    return DeclineChoice(answerer.player, type).run();
}

bool ChoiceOffer::CoursesToCurrentSeat(CardCategory kind) {
    const Answerer answerer = AnswererOfCurrentSeat();
    if (answerer.screen) {
        AskHuman(answerer);
        if (kind == CardCategory::TimeManagement)
            answerer.screen->ShowTime(true, nullptr);
        else
            answerer.screen->ShowEducationDialog(kind);
        return true;
    }
    if (!answerer.ai)
        return false;
    // A null course counts as declining, logged under the education type.
    if (const std::shared_ptr<Card> course = answerer.ai->PickCourse(kind, *answerer.player))
        return ChooseCourse(answerer.player, course).run();
    return DeclineChoice(answerer.player, ChoiceType::Education).run();
}
