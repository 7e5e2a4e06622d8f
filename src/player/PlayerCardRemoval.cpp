// Player: cards leaving the holdings.
#include "player/Player.h"

#include "engine/Debug.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "player/Bookkeeper.h"
#include "utils/Helpers.h"

#include <algorithm>

namespace {

// The variable that counts the finished degrees.
const std::string kDegrees = "вышка";

// A card that targets the removed card's id or one of its gives depends on it; loans never do,
// they are closed on their own.
bool DependsOn(const Card& candidate, const Card& removed, const std::vector<std::string>& removedGives) {
    if (candidate.isLoan() || candidate.targets().empty())
        return false;
    const std::vector<std::string> targets = Helpers::SeparateString(candidate.targets());
    return std::any_of(targets.begin(), targets.end(), [&](const std::string& target) {
        return target == removed.id() ||
               std::find(removedGives.begin(), removedGives.end(), target) != removedGives.end();
    });
}

}  // namespace

void Player::RemoveCardWithID(std::string_view id, bool book, bool removeDepends) {
    // Held here: the id may belong to the card itself, and the queue steps keep it.
    const std::shared_ptr<Card> card = FindCard(id);
    if (!card)
        return;
    // Out of whichever set holds it, which is the set of its category unless a save filed it
    // elsewhere: a card left behind would be found again by its own dependants.
    for (CardSet& set : decks)
        set.Remove(card.get());
    NotificationHub::Global().Raise(CardRemoved{*this, card});

    if (card->hasOwnCard && card->resetOwnCard)
        card->ownCardInMonths = 0;
    if (card->hasOwnVar && !card->hasOwnVar->empty() && card->resetOwnVar) {
        OwnVarsTimes[*card->hasOwnVar] = 0;
        Debug::Log("RemoveCardWithID Сбросим OwnVarsTimes " + *card->hasOwnVar);
    }

    if (removeDepends) {
        if (!card->isStock()) {
            const std::vector<std::string> gives = Helpers::SeparateString(card->give());
            for (const auto& owned : cards())
                if (DependsOn(*owned, *card, gives))
                    RemoveCardWithID(owned->id(), false, true);
        }
        // Stored as it is: a count of 0 stays, and a count never goes below 0.
        if (card->category == CardCategory::HighEducation && card->give().find(kDegrees) != std::string::npos)
            if (int32_t* degrees = variables.find(kDegrees); degrees && *degrees > 0)
                --*degrees;
    }

    if (book && !card->isLoan() && (card->isBusiness() || card->isRealty())) {
        const CardSet& loans = deck(CardCategory::Loan);
        const auto loan =
            std::find_if(loans.begin(), loans.end(), [&](const auto& owed) { return owed->targets() == card->id(); });
        // Opened for a computer opponent too: the loan is closed before the rest of the turn.
        if (loan != loans.end())
            Interrupt(QueueItem(QueueItemType::CloseLoan, seat(), *loan), "RemoveCardWithID");
    }

    WithDrawLot(*card);

    // Queued after the loan closing, so the booking runs first.
    if (book && card->book && !isBot)
        Interrupt(Bookkeeper::BookRemoving(card), "RemoveCardWithID");
    UpdateBalance();
}

void Player::RemoveCardsThatGivesVars(const std::string& remove) {
    if (remove.empty())
        return;
    Debug::Log("RemoveCardWithID " + remove);
    const std::vector<std::string> names = Helpers::SeparateString(remove);
    // Collected first: each removal changes the holdings and may take dependants along.
    std::vector<std::string> removals;
    for (const auto& card : cards())
        for (const std::string& name : names)
            if (card->IsCardGiveVar(name))
                removals.push_back(card->id());
    for (const std::string& id : removals)
        RemoveCardWithID(id, true, true);
}
