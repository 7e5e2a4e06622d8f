#pragma once

#include <string>

// The device language is the process locale (QLocale's default: the system's, or what a test sets
// with QLocale::setDefault).
class LanguageHelper {
public:
    // The device language as an upper-case two-letter code ("RU", "EN", ...); "EN" for a language
    // the game has no code for.
    static std::string Get2LetterISOCodeFromSystemLanguage();
    static bool DeviceLanguageIsRussian();
};
