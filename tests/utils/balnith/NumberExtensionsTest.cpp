/*
 * Checks the number, colour and type helpers, mostly with exact expected values. Several
 * expectations fix behaviour a caller might not guess, such as a negative common divider, a floor
 * for the decibels of silence, or unknown hex characters read as 15. The type queries are constant
 * expressions, so a wrong answer there stops the build instead of failing a test.
 */
#include "utils/balnith/BalnithEngineExtensions.h"

#include "engine/Debug.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

using BalnithEngine::Extensions::BalnithEngineExtensions;
using BalnithEngine::Extensions::ScreenStretch;

TEST(BalnithNumbers, GreatestCommonDividerKeepsTheSignOfTheRemainders) {
    struct Case {
        int32_t a, b, divider;
    };
    // C++ remainders take the sign of the dividend, and that decides the sign of the result. For
    // 12 and -18 the steps are 12 % -18 = 12, -18 % 12 = -6 and 12 % -6 = 0, which leaves -6. In
    // the last row INT32_MIN % -1 is undefined in C++, because the quotient does not fit.
    const Case cases[] = {
        {12, 18, 6},  {18, 12, 6},   {7, 0, 7},      {0, 5, 5},
        {-12, 18, 6}, {12, -18, -6}, {-12, -18, -6}, {INT32_MIN, -1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BalnithEngineExtensions::GreatestCommonDivider(c.a, c.b), c.divider) << c.a << " " << c.b;
}

TEST(BalnithNumbers, AnglesDistancesAndDecibels) {
    EXPECT_EQ(BalnithEngineExtensions::Distance(2.5f, -1.0f), 3.5f);
    EXPECT_EQ(BalnithEngineExtensions::Degrees(1.0f), 57.29578f);
    EXPECT_EQ(BalnithEngineExtensions::Cos(0.0f), 1.0f);
    EXPECT_EQ(BalnithEngineExtensions::Sin(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(BalnithEngineExtensions::Tan(0.7853982f), 1.0f);
    // The logarithm of 0 is minus infinity, so silence gets the fixed value -144. The way back
    // gives 10^(-144 / 20), about 6.3e-8, so a 0 does not survive the round trip.
    EXPECT_EQ(BalnithEngineExtensions::ToDecibel(0.0f), -144.0f);
    EXPECT_FLOAT_EQ(BalnithEngineExtensions::ToDecibel(0.1f), -20.0f);
    EXPECT_FLOAT_EQ(BalnithEngineExtensions::ToLinear(-20.0f), 0.1f);
    EXPECT_NEAR(BalnithEngineExtensions::ToLinear(-144.0f), 6.3e-8f, 0.05e-8f);
}

TEST(BalnithColours, ChannelSettersReplaceOneChannelOfACopy) {
    const Color colour{0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_EQ(BalnithEngineExtensions::R(colour, 1), (Color{1, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(BalnithEngineExtensions::G(colour, 1), (Color{0.1f, 1, 0.3f, 0.4f}));
    EXPECT_EQ(BalnithEngineExtensions::B(colour, 1), (Color{0.1f, 0.2f, 1, 0.4f}));
    EXPECT_EQ(BalnithEngineExtensions::A(colour, 1), (Color{0.1f, 0.2f, 0.3f, 1}));
}

TEST(BalnithColours, HexDigitsStopAtEAndEverythingElseIsFifteen) {
    const std::pair<char, int32_t> cases[] = {{'0', 0},  {'9', 9},  {'A', 10}, {'e', 14},
                                              {'F', 15}, {'f', 15}, {'x', 15}, {'#', 15}};
    // The result cannot tell a real F from a character that is no hex digit, so a caller that
    // needs to refuse bad input has to check it first.
    for (const auto& [character, value] : cases)
        EXPECT_EQ(BalnithEngineExtensions::HexToInt(QChar(character)), value) << character;
}

TEST(BalnithColours, ToHexClampsAndTruncatesEachChannel) {
    // The order is red, green, blue, alpha. 0.5 * 255 = 127.5 is cut to 127, or 7F, and 0.999 *
    // 255 = 254.7 to FE; rounding would give 80 and FF. Values outside 0 to 1 are clamped first.
    EXPECT_EQ(BalnithEngineExtensions::ToHex(Color{1, 0, 0.5f, 1}), QStringLiteral("FF007FFF"));
    EXPECT_EQ(BalnithEngineExtensions::ToHex(Color{2, -1, 0.999f, 0}), QStringLiteral("FF00FE00"));
}

TEST(BalnithColours, HexToColorReadsSixOrEightDigits) {
    // With six digits alpha is taken as 1. With eight the last pair sets it: 99 is 153, divided by
    // 255.
    EXPECT_EQ(BalnithEngineExtensions::HexToColor(QStringLiteral("#FF0000")), (Color{1, 0, 0, 1}));
    EXPECT_EQ(BalnithEngineExtensions::HexToColor(QStringLiteral("#00330099")),
              (Color{0, 51 / 255.0f, 0, 153 / 255.0f}));
    // "F" is no digit of its own here: it reads as 15, like any other character.
    EXPECT_EQ(BalnithEngineExtensions::HexToColor(QStringLiteral("#zz0000")), (Color{1, 0, 0, 1}));

    Debug::Capture capture;
    // A text of the wrong length gives a default Color and a warning that quotes it; nothing is
    // thrown.
    EXPECT_EQ(BalnithEngineExtensions::HexToColor(QStringLiteral("#FFF")), Color{});
    EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, "#FFF"));
}

enum class Shade { Light };
struct Plain {
    int x;
};
// The virtual destructor makes this hierarchy polymorphic, in contrast to Plain, which counts as a
// value type below.
struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {};

TEST(BalnithTypes, TypeQueriesAreDecidedAtCompileTime) {
    static_assert(BalnithEngineExtensions::IsEnum<Shade>());
    static_assert(BalnithEngineExtensions::IsEnum<ScreenStretch>());
    static_assert(!BalnithEngineExtensions::IsEnum<int>());
    static_assert(BalnithEngineExtensions::IsValueType<int>());
    static_assert(BalnithEngineExtensions::IsValueType<Plain>());
    static_assert(BalnithEngineExtensions::IsValueType<Shade>());
    static_assert(!BalnithEngineExtensions::IsValueType<Derived>());
    static_assert(!BalnithEngineExtensions::IsValueType<int*>());
    // The target type comes first: a Base can take a Derived, and not the other way round.
    static_assert(BalnithEngineExtensions::IsAssignableFrom<Base, Derived>());
    static_assert(BalnithEngineExtensions::IsAssignableFrom<Base, Base>());
    static_assert(!BalnithEngineExtensions::IsAssignableFrom<Derived, Base>());
    EXPECT_EQ(BalnithEngineExtensions::PlatformAudioExtension(), ".mp3");
    EXPECT_EQ(BalnithEngineExtensions::PlatformFileProtocol(), "file://");
    EXPECT_EQ(BalnithEngineExtensions::PlatformAudioType(), "audio/mpeg");
}

}  // namespace
