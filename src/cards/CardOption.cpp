#include "cards/CardOption.h"

#include "cards/CardTexts.h"
#include "utils/UnicodeText.h"

std::string CardOption::title() const {
    const std::string language = CardTexts::CurrentLanguage();
    if (const std::string* text = CardTexts::Of(title_).find(language))
        return *text;
    return "#" + language + ":title";
}

std::string CardOption::logTaked() const { return CardTexts::TextOrEmpty(CardTexts::Of(logTaked_)); }

void CardOption::SetTitleDict(SharedLanguageTexts texts) { title_ = CardTexts::Shared(std::move(texts)); }
void CardOption::SetLogTakedDict(SharedLanguageTexts texts) { logTaked_ = CardTexts::Shared(std::move(texts)); }

void CardOption::setGive(std::string_view give) { give_ = UnicodeText::ToLower(give); }
void CardOption::setNeed(std::string_view need) { need_ = UnicodeText::ToLower(need); }
void CardOption::setShield(std::string_view shield) { shield_ = UnicodeText::ToLower(shield); }
void CardOption::setRemove(std::string_view remove) { remove_ = UnicodeText::ToLower(remove); }
