/*
 * Reads a character's texts through CardTexts and replaces its whole dictionaries, passing each
 * new one through CardTexts::Shared so that the getters can dereference it.
 */
#include "cards/CharacterCard.h"

#include "cards/CardTexts.h"

std::string CharacterCard::title() const {
    return CardTexts::TextOrMarker(*title_, ":name");
}
std::string CharacterCard::description() const {
    return CardTexts::TextOrMarker(*description_, ":description");
}

void CharacterCard::SetTitleDict(SharedLanguageTexts texts) {
    title_ = CardTexts::Shared(std::move(texts));
}
void CharacterCard::SetDescriptionDict(SharedLanguageTexts texts) {
    description_ = CardTexts::Shared(std::move(texts));
}
