/*
 * Finds text inside text by comparing code points while counting positions in UTF-16 units, and
 * owns the random generator behind the list shuffle. The search tries one start position after
 * another and compares the whole value at each. The generator is one object for the process, so
 * seeding it affects later shuffles everywhere.
 */
#include "utils/CustomExtentions.h"

#include "engine/Debug.h"

#include <QChar>

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

// The code point starting at index and its length in UTF-16 units; a lone surrogate stands for itself.
std::pair<char32_t, qsizetype> CodePointAt(const QString& text, qsizetype index) {
    const QChar unit = text[index];
    // The bound is tested before the next unit is read, so a high surrogate at the very end counts
    // as a single unit.
    if (unit.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(unit, text[index + 1]), 2};
    return {unit.unicode(), 1};
}

bool MatchesAt(const QString& text, qsizetype position, const QString& value, bool ignoreCase) {
    qsizetype t = position;
    for (qsizetype v = 0; v < value.size();) {
        if (t >= text.size())
            return false;
        auto [textPoint, textWidth] = CodePointAt(text, t);
        auto [valuePoint, valueWidth] = CodePointAt(value, v);
        if (ignoreCase) {
            textPoint = QChar::toLower(textPoint);
            valuePoint = QChar::toLower(valuePoint);
        }
        if (textPoint != valuePoint)
            return false;
        t += textWidth;
        v += valueWidth;
    }
    return true;
}

}  // namespace

int32_t CustomExtentions::IndexOf(const QString& text, const QString& value, int32_t startIndex, bool ignoreCase) {
    if (startIndex < 0) {
        Debug::LogWarning("CustomExtentions::IndexOf: startIndex " + std::to_string(startIndex) +
                          " below 0, searching from 0");
        startIndex = 0;
    }
    // Signed arithmetic: a value longer than the text makes this negative and the loop never runs.
    // An empty value matches at startIndex itself, provided that is not past the end of the text.
    const qsizetype last = text.size() - value.size();
    for (qsizetype position = startIndex; position <= last; ++position) {
        if (MatchesAt(text, position, value, ignoreCase))
            return static_cast<int32_t>(position);
    }
    return -1;
}

std::mt19937& CustomExtentions::rng() {
    static std::mt19937 generator([] {
        const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
        // Folds the high half of the tick count into the low half, since the seed keeps 32 bits.
        return static_cast<uint32_t>(ticks ^ (ticks >> 32));
    }());
    return generator;
}

void CustomExtentions::SeedShuffle(uint32_t seed) {
    rng().seed(seed);
}
