/*
 * Turns rates and counts into display text. A rate comes in as a fraction of one, is rounded as a
 * percentage, written with the decimal mark of Russian or else of English, and given its percent
 * sign.
 */
#include "ui/turn/BankTexts.h"

#include "config/Localization.h"

#include <QLocale>
#include <QString>

#include <cmath>

std::string BankTexts::PercentOneDecimal(float share) {
    // 0.1234 becomes 123.4, rounds to 123 and is written as 12.3%.
    const double tenths = std::round(static_cast<double>(share) * 1000.0) / 10.0;
    // The decimal mark of the display language; no grouping in a rate.
    const QLocale locale(Localization::currentLanguage() == "ru" ? QLocale::Russian : QLocale::English);
    return locale.toString(tenths, 'f', 1).remove(locale.groupSeparator()).toStdString() + "%";
}

std::string BankTexts::Rate(float share) {
    const double hundredths = std::round(static_cast<double>(share) * 10000.0) / 100.0;
    const QLocale locale(Localization::currentLanguage() == "ru" ? QLocale::Russian : QLocale::English);
    QString text = locale.toString(hundredths, 'f', 2).remove(locale.groupSeparator());
    // The decimal mark stops the trimming, so 10.00 becomes 10 and not 1, while 5.50 becomes 5.5.
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith(locale.decimalPoint()))
        text.chop(locale.decimalPoint().size());
    return text.toStdString() + "%";
}

std::string BankTexts::Counted(int64_t count, const std::string& unit) {
    return std::to_string(count) + kNoBreakSpace + unit;
}
