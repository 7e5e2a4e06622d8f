/*
 * Builds a separate basket card on each call, so one player's share can change alone, while the
 * title and description come from the shared dictionaries.
 */
#include "cards/ConsumerBasketCard.h"

#include "config/Localization.h"
#include "config/SettingsManager.h"

std::shared_ptr<BasketCard> ConsumerBasketCard::New() {
    auto basket = std::make_shared<BasketCard>(kId);
    basket->category = CardCategory::Other;
    basket->SetTitleDict(Localization::SharedDictionaryForKey("basketCardTitle"));
    basket->SetDescriptionDict(Localization::SharedDictionaryForKey("basketCardDescription"));
    basket->bonusBasket = SettingsManager::basketDefaultPercent;
    return basket;
}
