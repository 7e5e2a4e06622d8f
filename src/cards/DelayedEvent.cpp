/*
 * Lower-cases the targets as they are stored, but picks the notification and log texts from their
 * dictionaries at each call, so that they follow the current language.
 */
#include "cards/DelayedEvent.h"

#include "cards/CardTexts.h"
#include "utils/UnicodeText.h"

void DelayedEvent::setTargets(std::string_view targets) {
    targets_ = UnicodeText::ToLower(targets);
}

std::string DelayedEvent::notification() const {
    return CardTexts::TextOrEmpty(CardTexts::Of(notification_));
}
std::string DelayedEvent::log() const {
    return CardTexts::TextOrEmpty(CardTexts::Of(log_));
}

void DelayedEvent::SetNotificationDict(SharedLanguageTexts texts) {
    notification_ = CardTexts::Shared(std::move(texts));
}
void DelayedEvent::SetLogDict(SharedLanguageTexts texts) {
    log_ = CardTexts::Shared(std::move(texts));
}
