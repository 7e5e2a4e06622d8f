#pragma once

#include "cards/Card.h"
#include "commands/SeatCommand.h"

#include <memory>

// Accepting an offered card (with the option already applied to it): a card for all players is
// paid and taken by the others too; what the cash does not cover is borrowed when the card allows
// a loan; then the seat pays the price, takes the card with booking and the game log tells of it.
// The dismissal card only takes the job it names away. The queue goes on in every case.
//
// The offer is read through the slot that holds it (the offered-card window's card), which must
// outlive the command: an offer made while this one is taken (a promotion coming up on the month
// the card closes) takes the slot over, and the game log line is then that offer's.
class TakeOffer : public SeatCommand {
public:
    TakeOffer(Player* seat, const std::shared_ptr<Card>& offer) : SeatCommand(seat), card_(offer) {}

    std::optional<CommandRefusal> check() const override;

protected:
    const char* name() const override { return "TakeOffer"; }
    bool apply() override;

private:
    void Dismiss();
    void GiveToTheOthers();
    void BorrowTheShortfall();
    void LogTaken();

    const std::shared_ptr<Card>& card_;
};
