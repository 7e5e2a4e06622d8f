#pragma once

#include "cards/Card.h"
#include "commands/SeatCommand.h"

#include <memory>
#include <utility>

// Accepting an offered card (with the option already applied to it): a card for all players is
// paid and taken by the others too; what the cash does not cover is borrowed when the card allows
// a loan; then the seat pays the price, takes the card with booking and the game log tells of it.
// The dismissal card only takes the job it names away. The queue goes on in every case.
//
// The command holds its own offer: taking it may offer another card while it runs (a promotion
// coming up on the month the card closes).
class TakeOffer : public SeatCommand {
public:
    TakeOffer(Player* seat, std::shared_ptr<Card> offer) : SeatCommand(seat), card_(std::move(offer)) {}

    std::optional<CommandRefusal> check() const override;

protected:
    const char* name() const override { return "TakeOffer"; }
    bool apply() override;

private:
    void Dismiss();
    void GiveToTheOthers();
    void BorrowTheShortfall();
    void LogTaken();

    std::shared_ptr<Card> card_;
};
