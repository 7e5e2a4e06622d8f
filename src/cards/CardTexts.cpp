#include "cards/CardTexts.h"

#include "config/Localization.h"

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
    static const LanguageTexts empty;
    return texts ? *texts : empty;
}
