#pragma once

#include "utils/OrderedMap.h"

#include <memory>
#include <string>

// A text per language code ("ru", "en"). Cards and their records share these dictionaries with
// their copies, so a shared one is never edited: a text is changed by storing a new dictionary.
using LanguageTexts = OrderedMap<std::string, std::string>;
using SharedLanguageTexts = std::shared_ptr<const LanguageTexts>;

inline SharedLanguageTexts NewLanguageTexts(LanguageTexts texts = {}) {
    return std::make_shared<const LanguageTexts>(std::move(texts));
}
