/*
 * Writes scaled integer amounts as money texts and reads whole amounts back from them, both by the
 * separators and minus sign of one QLocale. Writing looks in a small cache first; on a miss the
 * number is grouped, given its decimals, and joined with sign and symbol. Reading peels off
 * parentheses, sign and symbol, then accepts the remaining characters one by one. The cache
 * changes inside const calls, so one object must not format on two threads at once.
 */
#include "config/NumberFormat.h"

#include <QString>

#include <cstdlib>

NumberFormat::NumberFormat() : NumberFormat(QLocale::c(), 1, {}) {}

// No method changes the locale, position or symbol later, which keeps cached texts valid; a setter
// would have to clear formatted_.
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
    // Digits are mapped by their distance from the zero: U+0663 less U+0660 is 3, giving '3'.
    // Separators fall outside the ten digits and stay as they are.
    if (zero.size() == 1 && zero.front() != u'0') {
        const char16_t first = zero.front().unicode();
        for (QChar& c : digits) {
            if (c.unicode() >= first && c.unicode() <= first + 9)
                c = QChar(u'0' + (c.unicode() - first));
        }
    }
    return digits;
}

QString NumberFormat::GroupedDecimal(QLocale locale, uint64_t scaledMagnitude, int decimals) {
    // With two decimals the unit is 100, so 1234567 splits into 12345, which is grouped, and 67. A
    // 64-bit unit holds powers of ten up to 10^19.
    uint64_t unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    QString number = GroupedDigits(locale, scaledMagnitude / unit);
    // The remainder is padded on the left: 1205 at two decimals leaves 5, which must read "05", or
    // 12.05 would show as 12.5.
    if (decimals > 0)
        number += locale.decimalPoint() + QString::number(scaledMagnitude % unit).rightJustified(decimals, u'0');
    return number;
}

std::string NumberFormat::FormatCurrency(int64_t scaled, int decimals) const {
    const auto hash = static_cast<uint64_t>(scaled) * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(decimals);
    // The top seven bits of the product pick one of the 128 slots. Different amounts can share a
    // slot, so both fields are compared before its text is used, and a miss overwrites it. An
    // unused slot has decimals -1, which matches no real request.
    Formatted& slot = formatted_[(hash >> 57) % formatted_.size()];
    if (slot.decimals != decimals || slot.scaled != scaled)
        slot = {scaled, decimals, Format(scaled, decimals)};
    return slot.text;
}

std::string NumberFormat::Format(int64_t scaled, int decimals) const {
    // The magnitude as unsigned, so that the smallest 64-bit value has one too.
    const uint64_t magnitude = scaled < 0 ? 0 - static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
    const QString number = GroupedDecimal(locale_, magnitude, decimals);

    const QString symbol = QString::fromStdString(currencySymbol_);
    // A line never breaks between an amount and its symbol.
    constexpr QChar kNoBreakSpace(0x00A0);
    QString text;
    // For -5 with "$", position 3 gives "-5 $" and the others "-$5", the minus being the locale's
    // own sign.
    if (scaled < 0) {
        text = locale_.negativeSign() + (currencyPosition_ == 3 ? number + kNoBreakSpace + symbol : symbol + number);
    } else {
        switch (currencyPosition_) {
            case 0:
                text = symbol + number;
                break;
            case 2:
                text = symbol + kNoBreakSpace + number;
                break;
            case 3:
                text = number + kNoBreakSpace + symbol;
                break;
            default:
                text = number + symbol;
        }
    }
    return text.toStdString();
}

namespace {

bool IsBlank(QChar c) {
    return c.isSpace() || c == QChar(0x00A0) || c == QChar(0x202F);
}

QString Trimmed(const QString& text) {
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && IsBlank(text[from]))
        ++from;
    while (to > from && IsBlank(text[to - 1]))
        --to;
    return text.mid(from, to - from);
}

// Takes the affix off either end of the text, and the blanks beside it; false when it is at neither.
bool TakeAffix(QString& text, const QString& affix) {
    // Every text starts with an empty string, so an empty affix would otherwise count as found.
    if (affix.isEmpty())
        return false;
    if (text.startsWith(affix))
        text = Trimmed(text.mid(affix.size()));
    else if (text.endsWith(affix))
        text = Trimmed(text.left(text.size() - affix.size()));
    else
        return false;
    return true;
}

}  // namespace

// With "$", comma groups and a decimal point, "($1,200.00)" loses its parentheses and symbol and
// gives -1200, while "12.50" gives none.
std::optional<int64_t> NumberFormat::ParseCurrency(const std::string& text) const {
    QString rest = Trimmed(QString::fromStdString(text));
    bool negative = false;
    // Parentheses already make the amount negative, so no sign is taken afterwards and a minus
    // inside them is refused.
    if (rest.size() >= 2 && rest.front() == u'(' && rest.back() == u')') {
        negative = true;
        rest = Trimmed(rest.mid(1, rest.size() - 2));
    }
    const QString minus = locale_.negativeSign();
    const auto takeSign = [&rest, &minus] {
        for (const QString& sign : {minus, QStringLiteral("-"), QString(QChar(0x2212))})
            if (TakeAffix(rest, sign))
                return true;
        return false;
    };
    const QString symbol = QString::fromStdString(currencySymbol_);
    const auto takeSymbol = [&rest, &symbol] { return TakeAffix(rest, symbol); };
    // The sign and the symbol come in either order ("-$5", "$-5", "5 $-"), each at most once.
    bool symbolTaken = false;
    // "$-5" needs the second round: the first finds no sign at either end until the symbol is
    // gone. A repeated sign or symbol stays in the text and fails the digit loop.
    for (int round = 0; round < 2; ++round) {
        if (!negative && takeSign())
            negative = true;
        if (!symbolTaken)
            symbolTaken = takeSymbol();
    }

    const QString group = locale_.groupSeparator();
    const QChar groupChar = group.size() == 1 ? group.front() : QChar(u',');
    const bool groupIsBlank = IsBlank(groupChar);
    const QChar point = locale_.decimalPoint().size() == 1 ? locale_.decimalPoint().front() : QChar(u'.');
    uint64_t magnitude = 0;
    bool digits = false;
    bool fraction = false;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        const QChar c = rest[i];
        // A separator counts only between digits, so "1," and "1,,2" are refused. Group lengths
        // are not checked: "1,2,3" reads as 123.
        const bool digitFollows = i + 1 < rest.size() && rest[i + 1] >= u'0' && rest[i + 1] <= u'9';
        if (c >= u'0' && c <= u'9') {
            // Zeros after the point are skipped without touching the magnitude, so "5.00" stays 5.
            if (fraction) {
                if (c != u'0')
                    return std::nullopt;
                continue;
            }
            const uint64_t digit = static_cast<uint64_t>(c.unicode() - u'0');
            // Tested before multiplying, since an unsigned overflow would wrap silently to a wrong
            // amount.
            if (magnitude > (UINT64_MAX - digit) / 10)
                return std::nullopt;
            magnitude = magnitude * 10 + digit;
            digits = true;
        } else if (!fraction && digits && digitFollows && (c == groupChar || (groupIsBlank && IsBlank(c)))) {
            // A group separator stands between digits.
            continue;
        } else if (!fraction && digits && c == point) {
            fraction = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    if (negative) {
        // The negative range reaches one further than the positive: 9223372036854775808 is
        // accepted with a minus and refused without one.
        if (magnitude > static_cast<uint64_t>(INT64_MAX) + 1)
            return std::nullopt;
        return static_cast<int64_t>(0 - magnitude);
    }
    if (magnitude > static_cast<uint64_t>(INT64_MAX))
        return std::nullopt;
    return static_cast<int64_t>(magnitude);
}

std::string NumberFormat::cultureName() const {
    return locale_.name().toStdString();
}
