/*
 * Implements the shared helpers for money rounding, saturating arithmetic, random draws and text.
 * The 32-bit rounding calls go through one routine that takes its step from levelForMoney and
 * differ only in how they round the quotient; the 64-bit one uses the same steps in integers. The
 * dump and the JSON writer both walk a list of member readings and skip the kinds their converter
 * returns nothing for.
 */
#include "utils/Helpers.h"

#include "engine/Debug.h"
#include "utils/SafeConvert.h"
#include "utils/SourceText.h"
#include "utils/UnicodeText.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr int64_t kMaxInt32 = std::numeric_limits<int32_t>::max();
constexpr int64_t kMaxInt64 = std::numeric_limits<int64_t>::max();

// The lower bound is the negated maximum, so the lowest int32 comes out as -2147483647 and can be
// negated again.
int32_t ClampToInt32(int64_t value) {
    return static_cast<int32_t>(std::clamp(value, -kMaxInt32, kMaxInt32));
}

// Rounds |money| / step with the given rule and puts the sign back; the step comes from the
// unrounded amount.
int32_t RoundToStep(float money, float factor, float (*roundQuotient)(float)) {
    // For 1234 and factor 1 the step is 10; the quotient 123.4 rounds down to 123 and gives 1230.
    // Working on the absolute amount makes -1234 give -1230.
    const float step = Helpers::levelForMoney(money, factor);
    const float rounded = step * roundQuotient(std::fabs(money) / step);
    // A zero or huge factor gives NaN or an out-of-range product: saturate, never wrap. The
    // product is never negative (step and quotient share their sign), so negating it is safe.
    const int32_t magnitude = SafeConvert::ToInt32(rounded);
    return money < 0 ? -magnitude : magnitude;
}

// Follows the current floating-point rounding mode, which is ties to even by default: 125 has the
// quotient 12.5 and becomes 120, while 135 has 13.5 and becomes 140.
float RoundHalfToEven(float value) {
    return std::nearbyint(value);
}
// A plain function with one signature, because the overloaded std::floor cannot be passed on
// without choosing an overload.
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
        // With no separator left, find returns npos and the minimum turns it into the end of the
        // text. The last piece is still handled before returning, so "a," yields "a" and an empty
        // piece for keep to judge.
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
    // The shortest form of a double takes at most 24 characters, so the buffer has room to spare.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// Works on QString so that white space outside ASCII is recognised too. Leading and trailing runs
// shrink to one space but are not removed.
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
            // Booleans and characters need their own branches: the final std::to_string would
            // print them as numbers.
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
                // Values above the signed maximum would turn negative in the cast below, so they
                // go through double at the cost of their lowest digits.
                if (v > static_cast<uint64_t>(std::numeric_limits<qint64>::max()))
                    return QJsonValue(static_cast<double>(v));
                return QJsonValue(static_cast<qint64>(v));
            } else
                return QJsonValue(static_cast<qint64>(v));
        },
        value);
}

}  // namespace

std::string Helpers::ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    // An empty pattern is found at every position, so the loop below would never end.
    if (what.empty())
        return text;
    // The search resumes behind the inserted text, so replacing "a" with "aa" ends instead of
    // growing forever.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

float Helpers::levelForMoney(float money, float factor) {
    const float amount = std::fabs(money);
    // Thresholds are tested from the largest down, so the first hit decides. There is none at
    // 1,000: 100 and 9,999 both get a step of 10 times the factor.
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
    // Negated as unsigned, because the lowest int64 has no positive counterpart in the signed
    // type.
    const uint64_t magnitude = money < 0 ? 0 - static_cast<uint64_t>(money) : static_cast<uint64_t>(money);
    // The float only selects the step. Whole numbers up to 1,000,000 are exact in single
    // precision, so no amount lands on the wrong side of a threshold. 12345 gets step 100 and
    // becomes 12300.
    const auto step = static_cast<uint64_t>(levelForMoney(static_cast<float>(magnitude), 1.0f));
    const uint64_t floored = magnitude - magnitude % step;
    return money < 0 ? static_cast<int64_t>(0 - floored) : static_cast<int64_t>(floored);
}

std::vector<int32_t> Helpers::MoneySteps(int32_t min, int32_t max, float factor) {
    // A factor below 1 (or zero, negative, NaN) would give steps below one unit and a ladder of
    // up to two billion amounts: the ladder climbs at least by the steps of factor 1.
    const float climbFactor = factor >= 1.0f ? factor : 1.0f;
    std::vector<int32_t> steps;
    // Both ends are rounded with the factor as given; only the climb uses the raised one.
    const int32_t end = MoneyCeil(max, factor);
    // The step is taken anew from each amount, so it grows along the way: 90 to 130 with factor 1
    // gives 90, 91 and so on to 100, then 110, 120, 130.
    for (int64_t amount = MoneyCeil(min, factor); amount <= end;) {
        steps.push_back(static_cast<int32_t>(amount));
        // Added in 64 bits so the last step past the int32 range ends the ladder.
        amount += SafeConvert::ToInt32(levelForMoney(static_cast<float>(amount), climbFactor));
    }
    return steps;
}

int64_t Helpers::SafeLongAddition(int64_t a, int64_t b) {
    int64_t sum = 0;
    // A sum overflows only when both operands have the same sign, so the sign of b tells which
    // bound was passed.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? kMaxInt64 : -kMaxInt64;
    // A sum that lands exactly on the lowest int64 has not overflowed, but is raised by one to
    // keep the bounds symmetric.
    return std::max(sum, -kMaxInt64);
}

int32_t Helpers::SafeIntAddition(int64_t a, int64_t b) {
    // Saturating at 64 bits first means that the narrowing never sees a wrapped sum.
    return ClampToInt32(SafeLongAddition(a, b));
}

int32_t Helpers::SafeIntMultiply(int32_t a, int32_t b) {
    // Two int32 factors never overflow a 64-bit product.
    return ClampToInt32(static_cast<int64_t>(a) * b);
}

bool Helpers::RandomBool(float likelihood) {
    // The comparison is strict, so a likelihood of 0 gives false even when 0 is drawn.
    return Random::Value() < likelihood;
}

int32_t Helpers::GetRandomNumber() {
    const int32_t draw = Random::Range(0, 4950);
    int32_t k = 0;
    // Finds the smallest k whose triangular number reaches the draw. Draws 4, 5 and 6 all give 3,
    // so k comes up for k different draws. The highest draw, 4949, lies above 4851, the number for
    // 98, and gives 99.
    while (k * (k + 1) / 2 < draw)
        ++k;
    return k;
}

std::string Helpers::RandomString(int32_t size) {
    static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string text;
    // Takes one draw per character, so the size decides how far the random sequence advances.
    for (int32_t i = 0; i < size; ++i)
        text += alphabet[static_cast<std::size_t>(Random::Range(0, static_cast<int32_t>(alphabet.size())))];
    return text;
}

std::vector<int32_t> Helpers::InvertedIntList(const std::vector<int32_t>& list) {
    std::vector<int32_t> inverted;
    inverted.reserve(list.size());
    // Negated in 64 bits, since the lowest int32 has no positive counterpart in its own type.
    for (const int32_t value : list)
        inverted.push_back(ClampToInt32(-static_cast<int64_t>(value)));
    return inverted;
}

std::vector<std::string> Helpers::SeparateString(const std::string& text) {
    // The test runs after trimming, so "a, ,b" gives just "a" and "b".
    return TrimmedPieces(text, ',', [](const std::string& piece) { return !piece.empty(); });
}

std::string Helpers::RemoveComments(const std::string& json) {
    return std::string(SourceText::WithoutComments({}, json).text());
}

std::optional<std::string> Helpers::idFromRandomString(const std::string& id) {
    // The first "#" counts. Without one, find returns npos and substr below yields the whole id.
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
        // Text is empty only before the first pair, since even an empty key and value add "=".
        // Separators inside keys or values are not escaped.
        if (!text.empty())
            text += ';';
        text += key + '=' + value;
    }
    return text;
}

std::string Helpers::PercentText(float share) {
    // Rounded after scaling, so 0.125 becomes 12.5 and then "13%". Shares above 1 or below 0 are
    // not clamped to the usual range.
    const double percent = std::round(static_cast<double>(share) * 100.0);
    return std::to_string(SafeConvert::ToInt64(percent)) + "%";
}

std::string Helpers::detail::DumpMembers(const std::string& typeName, const std::vector<MemberReading>& members) {
    std::string dump = typeName + " {\n";
    for (const MemberReading& member : members) {
        // A member without a text form leaves no line at all, not even its name. The others keep
        // the order of the list.
        if (std::optional<std::string> text = DumpText(member.value))
            dump += '\t' + std::string(member.name) + ": " + *text + '\n';
    }
    return dump + "}\n";
}

std::string Helpers::detail::FieldsToJSON(const std::vector<MemberReading>& members) {
    QJsonObject object;
    for (const MemberReading& member : members) {
        // Properties are passed over here, although the dump shows them.
        if (member.kind != MemberKind::Field)
            continue;
        // Inserting a name that is already present replaces its value, so the last field of that
        // name wins.
        if (std::optional<QJsonValue> value = JsonValue(member.value))
            object.insert(QString::fromUtf8(member.name.data(), static_cast<qsizetype>(member.name.size())), *value);
    }
    return QJsonDocument(object).toJson(QJsonDocument::Indented).toStdString();
}
