/*
 * Runs each condition list through UnicodeText::ToLower before storing it, so a text such as
 * "Car=1" is kept as "car=1".
 */
#include "cards/CardConditions.h"

#include "utils/UnicodeText.h"

void CardConditions::setGive(std::string_view give) {
    give_ = UnicodeText::ToLower(give);
}
void CardConditions::setNeed(std::string_view need) {
    need_ = UnicodeText::ToLower(need);
}
void CardConditions::setShield(std::string_view shield) {
    shield_ = UnicodeText::ToLower(shield);
}
void CardConditions::setRemove(std::string_view remove) {
    remove_ = UnicodeText::ToLower(remove);
}
