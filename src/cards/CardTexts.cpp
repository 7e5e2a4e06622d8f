/*
 * Picks from a text dictionary the one string to show in the current language, each lookup with
 * its own answer for a missing text. A null dictionary is replaced by an empty one, in Shared when
 * storing and in Of when reading.
 */
#include "cards/CardTexts.h"

#include "config/Localization.h"

#include <cstdlib>
#include <string_view>

namespace {

constexpr std::string_view kPrice = "@price";

}  // namespace

bool CardTexts::NamesPrice(const std::string& text) {
    return text.find(kPrice) != std::string::npos;
}

std::string CardTexts::WithPrice(std::string text, int32_t price) {
    // Widened first, because the magnitude of -2147483648 does not fit 32 bits.
    const std::string money = Localization::units::CurrencyFormat(std::abs(static_cast<int64_t>(price)));
    // The search goes on behind the inserted money, so that text is never scanned itself.
    for (std::size_t at = 0; (at = text.find(kPrice, at)) != std::string::npos; at += money.size())
        text.replace(at, kPrice.size(), money);
    return text;
}

std::string CardTexts::CurrentLanguage() {
    return Localization::currentLanguage();
}

const std::string* CardTexts::NonEmptyText(const LanguageTexts& texts) {
    const std::string* text = texts.find(CurrentLanguage());
    return text && !text->empty() ? text : nullptr;
}

std::string CardTexts::TextOrEmpty(const LanguageTexts& texts) {
    const std::string* text = texts.find(CurrentLanguage());
    return text ? *text : std::string();
}

std::string CardTexts::TextOrMarker(const LanguageTexts& texts, const std::string& marker) {
    if (const std::string* text = NonEmptyText(texts))
        return *text;
    return "#" + CurrentLanguage() + marker;
}

SharedLanguageTexts CardTexts::Shared(SharedLanguageTexts texts) {
    return texts ? std::move(texts) : NewLanguageTexts();
}

const LanguageTexts& CardTexts::Of(const SharedLanguageTexts& texts) {
    // Static, because the returned reference must outlive the call.
    static const LanguageTexts empty;
    return texts ? *texts : empty;
}
