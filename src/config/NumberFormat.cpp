#include "config/NumberFormat.h"

#include <QString>

#include <cstdlib>

NumberFormat::NumberFormat() : NumberFormat(QLocale::c(), 1, {}) {}

NumberFormat::NumberFormat(const QLocale& locale, int32_t currencyPosition, std::string currencySymbol)
    : locale_(locale), currencyPosition_(currencyPosition), currencySymbol_(std::move(currencySymbol)) {}

QLocale NumberFormat::LocaleForLanguageCode(const std::string& code) {
    // An unknown code quietly gives the C locale.
    const QLocale locale(QString::fromStdString(code).toLower());
    return locale.language() == QLocale::C ? QLocale(QLocale::English) : locale;
}

QString NumberFormat::GroupedDigits(QLocale locale, uint64_t magnitude) {
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    QString digits = locale.toString(static_cast<qulonglong>(magnitude));
    // Arabic, for one, has digits of its own; they run from its zero digit.
    const QString zero = locale.zeroDigit();
    if (zero.size() == 1 && zero.front() != u'0') {
        const char16_t first = zero.front().unicode();
        for (QChar& c : digits) {
            if (c.unicode() >= first && c.unicode() <= first + 9)
                c = QChar(u'0' + (c.unicode() - first));
        }
    }
    return digits;
}

std::string NumberFormat::FormatCurrency(int64_t scaled, int decimals) const {
    // The magnitude as unsigned, so that the smallest 64-bit value has one too.
    const uint64_t magnitude = scaled < 0 ? 0 - static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
    uint64_t unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    QString number = GroupedDigits(locale_, magnitude / unit);
    if (decimals > 0)
        number += locale_.decimalPoint() + QString::number(magnitude % unit).rightJustified(decimals, u'0');

    const QString symbol = QString::fromStdString(currencySymbol_);
    QString text;
    if (scaled < 0) {
        text = locale_.negativeSign() + (currencyPosition_ == 3 ? number + u' ' + symbol : symbol + number);
    } else {
        switch (currencyPosition_) {
        case 0:
            text = symbol + number;
            break;
        case 2:
            text = symbol + u' ' + number;
            break;
        case 3:
            text = number + u' ' + symbol;
            break;
        default:
            text = number + symbol;
        }
    }
    return text.toStdString();
}

std::string NumberFormat::cultureName() const { return locale_.name().toStdString(); }
