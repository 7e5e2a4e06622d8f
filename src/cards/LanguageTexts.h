#pragma once

#include "utils/OrderedMap.h"

#include <memory>
#include <string>

// A text per language code ("ru", "en"). Cards and their records share these dictionaries with
// their copies, so a shared one is never edited: a text is changed by storing a new dictionary.
using LanguageTexts = OrderedMap<std::string, std::string>;
using SharedLanguageTexts = std::shared_ptr<const LanguageTexts>;

inline SharedLanguageTexts NewLanguageTexts(LanguageTexts texts) {
    return std::make_shared<const LanguageTexts>(std::move(texts));
}

// An empty dictionary. Every card, option and event starts with several and none is ever edited,
// so they are one (a saved game writes it once).
inline SharedLanguageTexts NewLanguageTexts() {
    static const SharedLanguageTexts empty = std::make_shared<const LanguageTexts>();
    return empty;
}
