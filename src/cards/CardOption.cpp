/*
 * Resolves an option's two dictionaries to the current language at the moment of the call, so a
 * change of language or price shows the next time; the setters turn a null dictionary into an
 * empty one.
 */
#include "cards/CardOption.h"

#include "cards/CardTexts.h"

std::string CardOption::title() const {
    const std::string language = CardTexts::CurrentLanguage();
    if (const std::string* text = CardTexts::Of(title_).find(language))
        return CardTexts::NamesPrice(*text) ? CardTexts::WithPrice(*text, price) : *text;
    return "#" + language + ":title";
}

std::string CardOption::logTaked() const {
    return CardTexts::TextOrEmpty(CardTexts::Of(logTaked_));
}

void CardOption::SetTitleDict(SharedLanguageTexts texts) {
    title_ = CardTexts::Shared(std::move(texts));
}
void CardOption::SetLogTakedDict(SharedLanguageTexts texts) {
    logTaked_ = CardTexts::Shared(std::move(texts));
}
