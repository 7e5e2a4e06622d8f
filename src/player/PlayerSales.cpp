// Player: selling shares, and the player's side of the marketplace.
#include "player/Player.h"

#include "achievements/AchievementsManager.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "game/GameManager.h"
#include "player/PlayerVars.h"
#include "utils/CustomExtentions.h"

#include <algorithm>
#include <cstdlib>

// Returns false and changes nothing unless count lies between 1 and the shares held. A stock's
// price is kept as a negative cost, so negating it gives the proceeds of a long position.
bool Player::SellStock(Card& stock, int32_t count) {
    if (count <= 0 || count > stock.stockCount) {
        Debug::LogWarning("SellStock " + stock.id() + ": " + std::to_string(count) + " of " +
                          std::to_string(stock.stockCount) + " shares cannot be sold");
        return false;
    }
    // A short position gains what the price fell since it was opened, and pays what it rose.
    const int64_t perShare =
        stock.shortPosition ? int64_t{stock.price()} - stock.priceOriginal() : -int64_t{stock.price()};
    // At a price of -80, three long shares bring 240. Three short shares opened at -100 bring (-80
    // + 100) * 3 = 60; had the price gone to -110 they would cost 30. The product is taken in 64
    // bits because it can exceed 32.
    moneyOp(perShare * count, true);
    // Selling the last share removes the card, so no card with 0 shares stays in the decks.
    if (count == stock.stockCount)
        RemoveCardWithID(stock.id(), true, true);
    else
        stock.stockCount -= count;
    UpdateBalance();
    return true;
}

void Player::SellLot(const std::shared_ptr<MarketLot>& lot) {
    // Both amounts are compared by magnitude, since a card's price is kept negative. Widening
    // before llabs lets even the lowest int32_t be negated.
    const int64_t lotPrice = std::llabs(int64_t{lot->price});
    const int64_t cardPrice = std::llabs(int64_t{lot->card->price()});
    const Player* current = GameManager::CurrentPlayer();
    if (current && current->isFirst() && !current->isBot && lot->card->isRealty()) {
        Debug::Log("Продал недвижимость за " + std::to_string(lotPrice) + " а купил за " + std::to_string(cardPrice));
        // For a card priced at -100 this holds from a lot price of 200 upwards.
        if (lotPrice >= 2 * cardPrice)
            if (AchievementsManager* achievements = AchievementsManager::instance())
                achievements->CheckSpecialAchievement(*current, "RealtySell1");
    }

    moneyOp(lot->price, true);
    lots.erase(std::remove(lots.begin(), lots.end(), lot), lots.end());

    // An opportunity's seller never owned its card: the mark-up is all it gets.
    if (!lot->isOpportunity()) {
        // A card worth nothing sells well at any price.
        const bool goodSale = cardPrice == 0 || static_cast<float>(lot->price) / static_cast<float>(cardPrice) >=
                                                    SettingsManager::salePercentForMood;
        if (goodSale)
            ChangeMoodUnlessDepressed(SettingsManager::moodSale);
        RemoveCardWithID(lot->card->id(), true, true);
        // The sold card no longer counts, booked or not.
        UpdateBalance();
    }
}

// Charges the buyer and gives it the card at once. The lot is only marked here; it stays in the
// seller's list until SellLot credits the seller and takes it out.
void Player::BuyLot(const std::shared_ptr<MarketLot>& lot) {
    // The seller completes the sale at its next turn begin.
    lot->onTransit = true;
    moneyOp(-int64_t{lot->TotalPrice()}, true);
    OrderedMap<std::string, std::string> buyer;
    buyer.insert_or_assign("buyer", title);
    GameLog(Localization::StringForKey("logLotSaledWithBuyer"),
            CustomExtentions::MergeLeft(Helpers::VarsDictWithLot(*lot), buyer), "BuyLot");
    TakeCard(*lot->card, true);
}

void Player::AddLotToMarket(const std::shared_ptr<MarketLot>& lot) {
    lots.push_back(lot);
    GameLog(Localization::StringForKey("logLotSaleOn"), Helpers::VarsDictWithLot(*lot), "AddLotToMarket");
}

void Player::RemoveLotFromMarket(const std::shared_ptr<MarketLot>& lot) {
    lots.erase(std::remove(lots.begin(), lots.end(), lot), lots.end());
    GameLog(Localization::StringForKey("logLotSaleOff"), Helpers::VarsDictWithLot(*lot), "RemoveLotFromMarket");
}

// Matches by the card's address, not its id, so a copy of a card on sale finds no lot and the
// result is null.
std::shared_ptr<MarketLot> Player::LotForCardOnSale(const Card& card) const {
    const auto lot =
        std::find_if(lots.begin(), lots.end(), [&card](const auto& own) { return own->card.get() == &card; });
    return lot == lots.end() ? nullptr : *lot;
}

// Takes the card's lot off the market without a log entry, unlike RemoveLotFromMarket, and does
// nothing if the card is not on sale.
void Player::WithDrawLot(const Card& card) {
    if (const std::shared_ptr<MarketLot> lot = LotForCardOnSale(card))
        lots.erase(std::find(lots.begin(), lots.end(), lot));
}
