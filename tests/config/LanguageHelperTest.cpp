/*
 * Checks the two-letter code given for the process locale: some languages have codes unlike Qt's,
 * such as IW for Hebrew, and others, Chinese and Swahili here, fall back to EN.
 */
#include "config/LanguageHelper.h"

#include <gtest/gtest.h>
#include <QLocale>

namespace {

TEST(LanguageHelper, CodesTheProcessLanguage) {
    // Copies the default locale before the loop changes it for the whole process; it is put back
    // at the end.
    const QLocale saved;
    const struct {
        QLocale locale;
        std::string code;
    } cases[] = {
        {QLocale(QLocale::Russian), "RU"},         {QLocale(QLocale::English), "EN"},
        {QLocale(QLocale::Belarusian), "BY"},      {QLocale(QLocale::Hebrew), "IW"},
        {QLocale(QLocale::Indonesian), "IN"},      {QLocale(QLocale::Serbian), "SH"},
        {QLocale(QLocale::NorwegianBokmal), "NO"}, {QLocale(QLocale::Chinese), "EN"},
        {QLocale(QLocale::Swahili), "EN"},         {QLocale::c(), "EN"},
    };
    for (const auto& c : cases) {
        QLocale::setDefault(c.locale);
        EXPECT_EQ(LanguageHelper::Get2LetterISOCodeFromSystemLanguage(), c.code) << c.locale.name().toStdString();
        EXPECT_EQ(LanguageHelper::DeviceLanguageIsRussian(), c.code == "RU");
    }
    QLocale::setDefault(saved);
}

}  // namespace
