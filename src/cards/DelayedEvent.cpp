#include "cards/DelayedEvent.h"

#include "cards/CardTexts.h"
#include "utils/UnicodeText.h"

void DelayedEvent::setTargets(std::string_view targets) { targets_ = UnicodeText::ToLower(targets); }
void DelayedEvent::setGive(std::string_view give) { give_ = UnicodeText::ToLower(give); }
void DelayedEvent::setNeed(std::string_view need) { need_ = UnicodeText::ToLower(need); }
void DelayedEvent::setShield(std::string_view shield) { shield_ = UnicodeText::ToLower(shield); }
void DelayedEvent::setRemove(std::string_view remove) { remove_ = UnicodeText::ToLower(remove); }

std::string DelayedEvent::notification() const { return CardTexts::TextOrEmpty(CardTexts::Of(notification_)); }
std::string DelayedEvent::log() const { return CardTexts::TextOrEmpty(CardTexts::Of(log_)); }

void DelayedEvent::SetNotificationDict(SharedLanguageTexts texts) { notification_ = CardTexts::Shared(std::move(texts)); }
void DelayedEvent::SetLogDict(SharedLanguageTexts texts) { log_ = CardTexts::Shared(std::move(texts)); }
