#include "utils/Helpers.h"

#include "cards/Card.h"
#include "config/Localization.h"
#include "config/NumberFormat.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "game/GameManager.h"
#include "player/MarketLot.h"
#include "player/Player.h"
#include "utils/CustomExtentions.h"
#include "utils/SafeConvert.h"
#include "utils/SourceText.h"
#include "utils/UnicodeText.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr int64_t kMaxInt32 = std::numeric_limits<int32_t>::max();
constexpr int64_t kMaxInt64 = std::numeric_limits<int64_t>::max();

int32_t ClampToInt32(int64_t value) {
    return static_cast<int32_t>(std::clamp(value, -kMaxInt32, kMaxInt32));
}

// Rounds |money| / step with the given rule and puts the sign back; the step comes from the
// unrounded amount.
int32_t RoundToStep(float money, float factor, float (*roundQuotient)(float)) {
    const float step = Helpers::levelForMoney(money, factor);
    const float rounded = step * roundQuotient(std::fabs(money) / step);
    // A zero or huge factor gives NaN or an out-of-range product: saturate, never wrap. The
    // product is never negative (step and quotient share their sign), so negating it is safe.
    const int32_t magnitude = SafeConvert::ToInt32(rounded);
    return money < 0 ? -magnitude : magnitude;
}

float RoundHalfToEven(float value) {
    return std::nearbyint(value);
}
float Floor(float value) {
    return std::floor(value);
}
float Ceil(float value) {
    return std::ceil(value);
}

// The pieces of text between separators, trimmed, those that keep is true for, in order. The
// separators are ASCII, so splitting the UTF-8 bytes never cuts a character.
template <typename Keep>
std::vector<std::string> TrimmedPieces(std::string_view text, char separator, Keep keep) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        std::string piece = UnicodeText::Trim(text.substr(start, end - start));
        if (keep(piece))
            pieces.push_back(std::move(piece));
        if (end == text.size())
            return pieces;
        start = end + 1;
    }
}

// The shortest text that reads back as the same value.
template <std::floating_point Real>
std::string ShortestText(Real value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::string CollapseWhiteSpace(const std::string& text) {
    QString collapsed;
    bool inSpace = false;
    for (const QChar c : QString::fromStdString(text)) {
        if (!c.isSpace())
            collapsed += c;
        else if (!inSpace)
            collapsed += u' ';
        inSpace = c.isSpace();
    }
    return collapsed.toStdString();
}

// What the dump shows after a member's name and ": "; none for the kinds it leaves out.
std::optional<std::string> DumpText(const MemberValue& value) {
    return std::visit(
        [](const auto& v) -> std::optional<std::string> {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::same_as<V, NullValue>)
                return "null";
            else if constexpr (std::same_as<V, OtherValue>)
                return std::nullopt;
            else if constexpr (std::same_as<V, std::string>)
                return '"' + CollapseWhiteSpace(v) + '"';
            else if constexpr (std::same_as<V, bool>)
                return v ? "true" : "false";
            else if constexpr (std::same_as<V, char>)
                return std::string(1, v);
            else if constexpr (std::floating_point<V>)
                return ShortestText(v);
            else
                return std::to_string(v);
        },
        value);
}

// The JSON form of a member's value; none for the kinds JSON cannot hold as a value.
std::optional<QJsonValue> JsonValue(const MemberValue& value) {
    return std::visit(
        [](const auto& v) -> std::optional<QJsonValue> {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::same_as<V, NullValue>)
                return QJsonValue(QJsonValue::Null);
            else if constexpr (std::same_as<V, OtherValue>)
                return std::nullopt;
            else if constexpr (std::same_as<V, std::string>)
                return QJsonValue(QString::fromStdString(v));
            else if constexpr (std::same_as<V, char>)
                return QJsonValue(QString::fromUtf8(&v, 1));
            else if constexpr (std::same_as<V, bool> || std::same_as<V, double>)
                return QJsonValue(v);
            else if constexpr (std::same_as<V, float>)
                // Widened through its shortest text, so 0.1f is written 0.1 and not 0.100000001490116.
                return QJsonValue(std::strtod(ShortestText(v).c_str(), nullptr));
            else if constexpr (std::same_as<V, uint64_t>) {
                if (v > static_cast<uint64_t>(std::numeric_limits<qint64>::max()))
                    return QJsonValue(static_cast<double>(v));
                return QJsonValue(static_cast<qint64>(v));
            } else
                return QJsonValue(static_cast<qint64>(v));
        },
        value);
}

}  // namespace

std::string Helpers::StringWithVars(const std::string& text, const OrderedMap<std::string, std::string>& vars) {
    // The current player's variables come first, whichever player the text is about.
    const Player* current = GameManager::CurrentPlayer();
    const OrderedMap<std::string, std::string> merged =
        current ? CustomExtentions::MergeLeft(VarsDictWithPlayer(*current), vars) : vars;
    std::string filled = text;
    for (const auto& [name, value] : merged)
        filled = ReplaceAll(std::move(filled), "@" + name, value);
    return filled;
}

std::string Helpers::ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    if (what.empty())
        return text;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

std::string Helpers::BlurStringFromInt(int32_t value, bool isCurrency, bool randomize, float offsetFactor,
                                       RandomGenerator* draws) {
    // 64 bits: the spread and the offset of a large value would overflow 32.
    const int64_t spread =
        SafeConvert::ToInt32(std::ceil(SettingsManager::blurOffsetMinMax * static_cast<float>(value)));
    int64_t lo = int64_t{value} - spread;
    int64_t hi = int64_t{value} + spread;
    if (randomize) {
        lo = draws ? draws->Range(ClampToInt32(lo), value) : Random::Range(ClampToInt32(lo), value);
        hi = draws ? draws->Range(value, ClampToInt32(hi)) : Random::Range(value, ClampToInt32(hi));
    }
    const int64_t offset = SafeConvert::ToInt32(std::ceil(static_cast<float>(value) * offsetFactor));
    if (offset <= 0)
        lo += offset;
    else
        hi += offset;

    const float factor = value < 100 ? 1.0f : SettingsManager::loanRoundFactor;
    int64_t low = std::max(MoneyFloor(static_cast<float>(lo), factor), 0);
    int64_t high = MoneyCeil(static_cast<float>(hi), factor);
    if (high < low || high < 0)
        high = low;
    high = std::max<int64_t>(high, value);
    low = std::min<int64_t>(low, value);

    if (isCurrency) {
        if (low == high)
            return Localization::units::CurrencyFormat(low);
        return Localization::units::CurrencyFormatWhithoutSymbol(low) + "-" + Localization::units::CurrencyFormat(high);
    }
    // Both ends are 0 or more.
    const std::string lowText = GroupedNumber(low);
    return low == high ? lowText : lowText + "-" + GroupedNumber(high);
}

std::string Helpers::GroupedNumber(int64_t value) {
    return GroupedNumber(value, 0);
}

std::string Helpers::GroupedNumber(int64_t scaled, int decimals) {
    const QLocale locale;
    // The magnitude of the most negative value does not fit a signed 64-bit integer.
    const uint64_t magnitude = scaled < 0 ? uint64_t{0} - static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
    const QString digits = NumberFormat::GroupedDecimal(locale, magnitude, decimals);
    return (scaled < 0 ? locale.negativeSign() + digits : digits).toStdString();
}

float Helpers::levelForMoney(float money, float factor) {
    const float amount = std::fabs(money);
    if (amount >= 1000000.0f)
        return 10000.0f * factor;
    if (amount >= 100000.0f)
        return 1000.0f * factor;
    if (amount >= 10000.0f)
        return 100.0f * factor;
    if (amount >= 100.0f)
        return 10.0f * factor;
    return factor;
}

int32_t Helpers::MoneyRound(float money, float factor) {
    return RoundToStep(money, factor, RoundHalfToEven);
}
int32_t Helpers::MoneyRound(int32_t money, float factor) {
    return MoneyRound(static_cast<float>(money), factor);
}
int32_t Helpers::MoneyFloor(float money, float factor) {
    return RoundToStep(money, factor, Floor);
}
int32_t Helpers::MoneyFloor(int32_t money, float factor) {
    return MoneyFloor(static_cast<float>(money), factor);
}
int32_t Helpers::MoneyCeil(float money, float factor) {
    return RoundToStep(money, factor, Ceil);
}
int32_t Helpers::MoneyCeil(int32_t money, float factor) {
    return MoneyCeil(static_cast<float>(money), factor);
}

int64_t Helpers::MoneyFloorWide(int64_t money) {
    const uint64_t magnitude = money < 0 ? 0 - static_cast<uint64_t>(money) : static_cast<uint64_t>(money);
    const auto step = static_cast<uint64_t>(levelForMoney(static_cast<float>(magnitude), 1.0f));
    const uint64_t floored = magnitude - magnitude % step;
    return money < 0 ? static_cast<int64_t>(0 - floored) : static_cast<int64_t>(floored);
}

std::vector<int32_t> Helpers::MoneySteps(int32_t min, int32_t max, float factor) {
    // A factor below 1 (or zero, negative, NaN) would give steps below one unit and a ladder of
    // up to two billion amounts: the ladder climbs at least by the steps of factor 1.
    const float climbFactor = factor >= 1.0f ? factor : 1.0f;
    std::vector<int32_t> steps;
    const int32_t end = MoneyCeil(max, factor);
    for (int64_t amount = MoneyCeil(min, factor); amount <= end;) {
        steps.push_back(static_cast<int32_t>(amount));
        // Added in 64 bits so the last step past the int32 range ends the ladder.
        amount += SafeConvert::ToInt32(levelForMoney(static_cast<float>(amount), climbFactor));
    }
    return steps;
}

int64_t Helpers::SafeLongAddition(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? kMaxInt64 : -kMaxInt64;
    return std::max(sum, -kMaxInt64);
}

int32_t Helpers::SafeIntAddition(int64_t a, int64_t b) {
    return ClampToInt32(SafeLongAddition(a, b));
}

int32_t Helpers::SafeIntMultiply(int32_t a, int32_t b) {
    // Two int32 factors never overflow a 64-bit product.
    return ClampToInt32(static_cast<int64_t>(a) * b);
}

bool Helpers::RandomBool(float likelihood) {
    return Random::Value() < likelihood;
}

int32_t Helpers::GetRandomNumber() {
    const int32_t draw = Random::Range(0, 4950);
    int32_t k = 0;
    while (k * (k + 1) / 2 < draw)
        ++k;
    return k;
}

std::string Helpers::RandomString(int32_t size) {
    static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string text;
    for (int32_t i = 0; i < size; ++i)
        text += alphabet[static_cast<std::size_t>(Random::Range(0, static_cast<int32_t>(alphabet.size())))];
    return text;
}

std::vector<int32_t> Helpers::InvertedIntList(const std::vector<int32_t>& list) {
    std::vector<int32_t> inverted;
    inverted.reserve(list.size());
    for (const int32_t value : list)
        inverted.push_back(ClampToInt32(-static_cast<int64_t>(value)));
    return inverted;
}

std::vector<std::string> Helpers::SeparateString(const std::string& text) {
    return TrimmedPieces(text, ',', [](const std::string& piece) { return !piece.empty(); });
}

std::string Helpers::RemoveComments(const std::string& json) {
    return std::string(SourceText::WithoutComments({}, json).text());
}

std::optional<std::string> Helpers::idFromRandomString(const std::string& id) {
    const std::size_t divider = id.find('#');
    if (divider == 0) {
        Debug::Log("CardIdFromRandomString: deviderIndex = 0, return null");
        return std::nullopt;
    }
    return id.substr(0, divider);
}

std::string Helpers::StringFromResolution(const ScreenResolution& resolution) {
    return std::to_string(resolution.width) + " x " + std::to_string(resolution.height);
}

std::string Helpers::DictToString(const OrderedMap<std::string, std::string>& dictionary) {
    std::string text;
    for (const auto& [key, value] : dictionary) {
        if (!text.empty())
            text += ';';
        text += key + '=' + value;
    }
    return text;
}

namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";

std::string MoneyText(int64_t amount) {
    return Localization::units::CurrencyFormat(amount);
}
std::string UnsignedMoneyText(int64_t amount) {
    return Localization::units::CurrencyFormat(std::llabs(amount));
}

// An integer in plain digits, a no-break space and its unit word.
std::string CountedText(int64_t count, const std::string& unit) {
    return std::to_string(count) + std::string(kNoBreakSpace) + unit;
}

// The hours a card shows: a time-management course still under way shows what it will give.
int32_t HoursOfCard(const Card& card) {
    return card.isTimeManagement() && card.delay() > 0 ? card.delayed.front().time : card.time;
}

// What a deposit earns in a year, or what a short stock position has gained.
int32_t ProfitOfCard(const Card& card) {
    if (card.isDeposit())
        return SafeConvert::ToInt32(-(card.loanPercent * static_cast<float>(card.price())));
    if (card.isStock() && card.shortPosition) {
        const int32_t change = Helpers::SafeIntAddition(card.price(), -static_cast<int64_t>(card.priceOriginal()));
        return Helpers::SafeIntMultiply(card.stockCount, change);
    }
    return 0;
}

}  // namespace

OrderedMap<std::string, std::string> Helpers::VarsDictWithCard(const Card& card) {
    using units = Localization::units;
    const std::string title = card.title();
    const int32_t incomeWithBonus = card.incomeWithBonus();
    const int32_t income = card.income();
    const int32_t priceOriginal = card.priceOriginal();
    const int32_t price = card.price();
    const int32_t hours = HoursOfCard(card);
    return {
        {"card", title},
        {"work", title},
        {"title", title},
        {"target", card.targets()},
        {"trendOffset", card.targets()},
        {"subcategory", card.subcategory()},
        {"subtitle", card.subtitle()},
        {"_incomeWithBonus", MoneyText(incomeWithBonus)},
        {"incomeWithBonus", UnsignedMoneyText(incomeWithBonus)},
        {"_income", MoneyText(income)},
        {"income", UnsignedMoneyText(income)},
        {"_priceOriginal", MoneyText(priceOriginal)},
        {"priceOriginal", UnsignedMoneyText(priceOriginal)},
        {"_price", MoneyText(price)},
        {"price", UnsignedMoneyText(price)},
        {"sum", UnsignedMoneyText(card.isStock() ? card.stockSum() : price)},
        {"_time", CountedText(hours, units::time())},
        {"time", CountedText(std::llabs(hours), units::time())},
        {"duration", CountedText(card.duration, units::month())},
        {"delay", CountedText(card.delay(), units::month())},
        {"count", CountedText(card.stockCount, units::item())},
        {"percent", PercentText(card.loanPercent)},
        {"bonusBasket", PercentText(card.bonusBasket)},
        {"bonusBusiness", PercentText(card.bonusBusiness)},
        {"bonusRealty", PercentText(card.bonusRealty)},
        {"bonusSalary", PercentText(card.bonusSalary)},
        {"loanPercent", PercentText(card.loanPercent)},
        // The year word of whole years, so every term under twelve takes the word for 0.
        {"loanYearsMax", CountedText(card.loanYearsMax, units::yearForValue(card.loanYearsMax / 12))},
        {"loanSumMax", MoneyText(card.loanSumMax())},
        {"hourPrice", units::CurrencyPerHourFormat(card.hourPrice())},
        {"koi", PercentText(card.koi())},
        {"quitWork", UnsignedMoneyText(card.priceQuitWork)},
        {"fireWork", UnsignedMoneyText(card.priceFiredWork)},
        {"profit", MoneyText(ProfitOfCard(card))},
    };
}

OrderedMap<std::string, std::string> Helpers::VarsDictWithPlayer(const Player& player) {
    using units = Localization::units;
    const int32_t years = player.yearsPassed();
    return {
        {"player", player.title},
        {"cashflow", MoneyText(player.cashflow())},
        {"balanceIncome", MoneyText(player.income)},
        {"balanceExpense", MoneyText(player.expense)},
        {"balanceActive", MoneyText(player.active)},
        {"balancePassive", MoneyText(player.passive)},
        {"balanceTime", CountedText(player.time, units::time())},
        {"year", CountedText(years, units::yearForValue(years))},
        {"hourPrice", units::CurrencyPerHourFormat(player.hourPrice())},
        {"age", CountedText(player.Age, units::yearForValue(player.Age))},
        {"fineByAge", CountedText(player.AgePassiveFine, units::time())},
    };
}

OrderedMap<std::string, std::string> Helpers::VarsDictWithLot(const MarketLot& lot) {
    const OrderedMap<std::string, std::string> lotVars{
        {"lotType", lot.TypeToString()},
        {"lot", lot.card->title()},
        {"seller", lot.SellerTitle()},
        {"price", UnsignedMoneyText(lot.price)},
    };
    return CustomExtentions::MergeLeft(VarsDictWithCard(*lot.card), lotVars);
}

std::string Helpers::PercentText(float share) {
    const double percent = std::round(static_cast<double>(share) * 100.0);
    return std::to_string(SafeConvert::ToInt64(percent)) + "%";
}

std::string Helpers::DumpMembers(const std::string& typeName, const std::vector<MemberReading>& members) {
    std::string dump = typeName + " {\n";
    for (const MemberReading& member : members) {
        if (std::optional<std::string> text = DumpText(member.value))
            dump += '\t' + std::string(member.name) + ": " + *text + '\n';
    }
    return dump + "}\n";
}

std::string Helpers::FieldsToJSON(const std::vector<MemberReading>& members) {
    QJsonObject object;
    for (const MemberReading& member : members) {
        if (member.kind != MemberKind::Field)
            continue;
        if (std::optional<QJsonValue> value = JsonValue(member.value))
            object.insert(QString::fromUtf8(member.name.data(), static_cast<qsizetype>(member.name.size())), *value);
    }
    return QJsonDocument(object).toJson(QJsonDocument::Indented).toStdString();
}
