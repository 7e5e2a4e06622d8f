#pragma once

#include "cards/LanguageTexts.h"

#include <string>

// The lookups shared by the text properties of cards, their records and characters.
class CardTexts {
public:
    CardTexts() = delete;

    // The display language the text properties read.
    static std::string CurrentLanguage();
    // The text of the current language when it is there and not empty.
    static const std::string* NonEmptyText(const LanguageTexts& texts);
    // The text of the current language when it is there, an empty one included; else "".
    static std::string TextOrEmpty(const LanguageTexts& texts);
    // The text of the current language when it is there and not empty; else "#", the language
    // and the fallback name (":description" ...), which shows the gap on screen.
    static std::string TextOrMarker(const LanguageTexts& texts, const std::string& marker);
    // The dictionary, or an empty one for none (a damaged saved game may hold none).
    static const LanguageTexts& Of(const SharedLanguageTexts& texts);
    // A dictionary to store: the given one itself, or a new empty one for none.
    static SharedLanguageTexts Shared(SharedLanguageTexts texts);
    // Whether a title names its price ("@price"), which is filled only when the title is shown:
    // the price follows the realty market and the money text the display currency.
    static bool NamesPrice(const std::string& text);
    // The text with every "@price" replaced by the money text of the price's magnitude.
    static std::string WithPrice(std::string text, int32_t price);
};
