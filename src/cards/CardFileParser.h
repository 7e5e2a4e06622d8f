#pragma once

#include "cards/BusinessUpgrade.h"
#include "cards/Card.h"
#include "cards/CardCategory.h"
#include "cards/CardOption.h"
#include "cards/DelayedEvent.h"
#include "cards/JsonFields.h"
#include "cards/LanguageTexts.h"
#include "cards/UnknownKey.h"
#include "utils/JsonValue.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Reads one card object of a card file and applies the load rules: the per-category defaults,
// the loan clamps, the duration and book rules, the education and business completion events.
// A value it cannot read throws CardFileError; the card database logs it and skips the card. A
// member no reader knows is noted in unknown, for the card database to log with its file and line.
class CardFileParser {
public:
    CardFileParser() = delete;

    // The card read from a card object; null (logged) when the value is not an object. The object
    // is taken by value: its texts move into the card without a copy. Its unknown keys are logged.
    static std::shared_ptr<Card> ParseCard(const std::string& cardId, const JsonValue& cardValue,
                                           CardCategory category);
    // The same with the realty market's factor given, as a load reads it once for all its cards.
    static std::shared_ptr<Card> ParseCard(const std::string& cardId, const JsonValue& cardValue, CardCategory category,
                                           float realtyFactor, UnknownKeys& unknown);
    // A new card with the category's defaults.
    static std::shared_ptr<Card> DefaultCardForCategory(CardCategory category);

    // A new dictionary from a language object, its texts converted from the colour-tag markup.
    // Anything but an object is logged and gives an empty dictionary.
    // Taken by value, so that a document read once gives up its texts.
    static SharedLanguageTexts ParseMultiLanguageProperty(const JsonValue& value, const JsonFields::Owner& owner);
    // The lists of an "options", "upgrades" or "delayed" array; anything but an array gives none,
    // and an element that is no object is skipped, each noted in the log.
    // Their defaults come from the card as read so far.
    static std::vector<CardOption> ParseCardOptionsProperty(const JsonValue& value, const Card& card,
                                                            float realtyFactor, UnknownKeys& unknown);
    static std::vector<BusinessUpgrade> ParseUpgradesProperty(const JsonValue& value, const Card& card,
                                                              UnknownKeys& unknown);
    // ownerIncome and ownerTime are the amounts of the option or upgrade the events belong to,
    // or the card's own.
    static std::vector<DelayedEvent> ParseDelayedProperty(const JsonValue& value, const Card& card, int32_t ownerIncome,
                                                          int32_t ownerTime, UnknownKeys& unknown);
};
