/*
 * Picks the suffix that completes a word's localization key for a count; languages other than "ru"
 * share the one-or-many rule.
 */
#include "config/PluralsUtils.h"

#include "config/Localization.h"

#include <cstdlib>

int32_t PluralsUtils::GetPlurals(int32_t n) {
    if (n == 0)
        return 0;
    // Modulo first: the absolute value of the smallest int32 does not exist.
    const int32_t lastTwo = std::abs(n % 100);
    // The teens go first, or 111 would end in 1 and give class 1 instead of 5.
    if (lastTwo >= 11 && lastTwo <= 19)
        return 5;
    switch (lastTwo % 10) {
        case 1:
            return 1;
        case 2:
        case 3:
        case 4:
            return 2;
        default:
            return 5;
    }
}

int32_t PluralsUtils::PluralsForLanguage(int32_t n, const std::string& language) {
    if (language == "ru")
        return GetPlurals(n);
    if (n == 0)
        return 0;
    return n == 1 || n == -1 ? 1 : 5;
}

std::string PluralsUtils::WordForCount(const std::string& stem, int32_t n) {
    // For 22 in Russian, "hour_" becomes the key "hour_2".
    return Localization::StringForKey(stem + std::to_string(PluralsForLanguage(n, Localization::currentLanguage())));
}
