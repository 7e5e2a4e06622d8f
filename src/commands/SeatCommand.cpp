/*
 * Runs the common course of a seat's command: check first, then apply only if nothing was refused.
 * The remaining methods are steps that derived commands call from their own check and apply,
 * covering the log, the decision and the queue.
 */
#include "commands/SeatCommand.h"

#include "engine/Debug.h"
#include "party/Party.h"
#include "player/LogManager.h"
#include "player/Player.h"

bool SeatCommand::run() {
    if (const std::optional<CommandRefusal> refusal = check()) {
        Debug::LogError(std::string(name()) + ": " + std::string(RefusalText(*refusal)));
        return false;
    }
    return apply();
}

std::optional<CommandRefusal> SeatCommand::SeatAndCard(bool cardGiven) const {
    // The seat is tested first, so when both are missing the refusal is NoSeat.
    if (!seat_)
        return CommandRefusal::NoSeat;
    if (!cardGiven)
        return CommandRefusal::NoCard;
    return std::nullopt;
}

void SeatCommand::GameLog(const std::string& text, const OrderedMap<std::string, std::string>& vars) const {
    LogManager::Write(text, vars, name());
}

void SeatCommand::ResumeQueue() const {
    if (Party* party = Party::instance())
        party->ResumeQueue();
    else
        Debug::LogError(std::string(name()) + ": no GameManager in the scene, the queue stays stopped");
}

void SeatCommand::AnswerDecision() const {
    // Without a party or a seat this does nothing and logs nothing, unlike ResumeQueue.
    if (Party* party = Party::instance(); party && seat_)
        party->EndDecision(seat_->seat());
}
