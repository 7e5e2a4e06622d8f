// The number and colour families of BalnithEngineExtensions.
#include "utils/balnith/BalnithEngineExtensions.h"

#include <algorithm>
#include <cmath>

namespace BalnithEngine::Extensions {

int32_t BalnithEngineExtensions::GreatestCommonDivider(int32_t a, int32_t b) {
    // Each pass replaces (a, b) with (b, a % b) until b is 0: (12, 18) goes to (18, 12), (12, 6)
    // and (6, 0), giving 6. A negative input can leave a negative result: (4, -6) goes to (-6, 4),
    // (4, -2) and (-2, 0), giving -2. With b 0 from the start, a comes back as it is.
    while (b != 0) {
        // INT32_MIN % -1 overflows in C++; its remainder is 0.
        const int32_t remainder = b == -1 ? 0 : a % b;
        a = b;
        b = remainder;
    }
    return a;
}

float BalnithEngineExtensions::Distance(float f1, float f2) {
    return std::fabs(f1 - f2);
}
float BalnithEngineExtensions::Degrees(float radians) {
    return radians * 57.29578f;
}
float BalnithEngineExtensions::Cos(float radians) {
    return std::cos(radians);
}
float BalnithEngineExtensions::Sin(float radians) {
    return std::sin(radians);
}
float BalnithEngineExtensions::Tan(float radians) {
    return std::tan(radians);
}

float BalnithEngineExtensions::ToDecibel(float linear) {
    // log10 of 0 is minus infinity, so exact silence gets a finite floor instead. The way back
    // through ToLinear gives about 6.3e-8 for -144, not 0.
    return linear == 0.0f ? -144.0f : 20.0f * std::log10(linear);
}

float BalnithEngineExtensions::ToLinear(float decibels) {
    return std::pow(10.0f, decibels / 20.0f);
}

Color BalnithEngineExtensions::R(Color colour, float v) {
    // The colour came in by value, so the caller's stays as it was; v is stored without clamping.
    colour.r = v;
    return colour;
}
Color BalnithEngineExtensions::G(Color colour, float v) {
    colour.g = v;
    return colour;
}
Color BalnithEngineExtensions::B(Color colour, float v) {
    colour.b = v;
    return colour;
}
Color BalnithEngineExtensions::A(Color colour, float v) {
    colour.a = v;
    return colour;
}

int32_t BalnithEngineExtensions::HexToInt(QChar character) {
    const char16_t unit = character.unicode();
    if (unit >= u'0' && unit <= u'9')
        return unit - u'0';
    if (unit >= u'A' && unit <= u'E')
        return 10 + (unit - u'A');
    if (unit >= u'a' && unit <= u'e')
        return 10 + (unit - u'a');
    // "F" and "f" have no branch of their own and get their 15 here, together with characters that
    // are not hex digits.
    return 15;
}

QString BalnithEngineExtensions::ToHex(Color colour) {
    QString hex;
    for (const float channel : {colour.r, colour.g, colour.b, colour.a}) {
        // Clamping first keeps the number within 0 to 255, so it always fits two digits.
        // Truncation makes 0.5 into 127, written "7F".
        const auto byte = static_cast<int>(std::clamp(channel, 0.0f, 1.0f) * 255.0f);
        hex += QStringLiteral("%1").arg(byte, 2, 16, QChar('0')).toUpper();
    }
    return hex;
}

Color BalnithEngineExtensions::HexToColor(const QString& text) {
    // Only the length is checked, which keeps every index read below inside the text; the first
    // character is skipped whatever it is.
    if (text.size() != 7 && text.size() != 9) {
        Debug::LogWarning("HexToColor: '" + text.toStdString() + "' is not #RRGGBB or #RRGGBBAA");
        return {};
    }
    const auto channel = [&text](qsizetype first) {
        // Two digits make one byte: in "#FF8000" the pair at 3 gives 8 * 16 + 0 = 128, so green is
        // about 0.502.
        return static_cast<float>(HexToInt(text[first]) * 16 + HexToInt(text[first + 1])) / 255.0f;
    };
    return {channel(1), channel(3), channel(5), text.size() == 7 ? 1.0f : channel(7)};
}

}  // namespace BalnithEngine::Extensions
