/*
 * Compares Utf8::IsValid with Qt's own decoder over a large set of byte strings, then checks a few
 * fixed texts directly. All two-byte strings are covered; longer sequences use selected bytes and
 * are moved across block borders. The loops assert rather than expect, so the first disagreement
 * ends the test instead of printing thousands.
 */
#include "engine/Utf8.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>

// QString reads invalid UTF-8 as U+FFFD, so a text is valid exactly when it comes back unchanged:
// the oracle for the checker's table and its sixteen-byte steps.
namespace {

bool QtKeepsIt(const std::string& text) {
    return QString::fromStdString(text).toStdString() == text;
}

TEST(Utf8, EveryTwoByteSequenceIsJudgedAsQtJudgesIt) {
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            // The braces build the string from two characters, so a zero byte is kept as content
            // and does not end the text.
            const std::string text{static_cast<char>(first), static_cast<char>(second)};
            ASSERT_EQ(Utf8::IsValid(text), QtKeepsIt(text)) << first << " " << second;
        }
    }
}

TEST(Utf8, LongerSequencesAreJudgedAsQtJudgesThemAcrossTheBlocksOfTheCheck) {
    // Several neighbours straddle a limit on the second byte: after 0xE0, for example, 0x9F is
    // refused and 0xA0 is allowed.
    const unsigned char edges[] = {0x70, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF,
                                   0xC0, 0xC2, 0xDF, 0xE0, 0xED, 0xF0, 0xF4, 0xFF};
    for (int lead = 0xC0; lead < 256; ++lead) {
        for (unsigned char second : edges) {
            for (unsigned char third : edges) {
                // 0x41 is no continuation byte, so it breaks a four-byte sequence but is a valid
                // letter after a complete three-byte one.
                for (unsigned char fourth : {static_cast<unsigned char>(0x41), static_cast<unsigned char>(0x80),
                                             static_cast<unsigned char>(0xBF)}) {
                    const std::string sequence{static_cast<char>(lead), static_cast<char>(second),
                                               static_cast<char>(third), static_cast<char>(fourth)};
                    // Around the edges of the checker's sixteen-byte blocks, after ASCII and after
                    // two-byte letters.
                    for (std::size_t before : {0, 1, 7, 13, 14, 15, 16, 17}) {
                        const std::string text = std::string(before, 'a') + sequence + std::string(9, 'z');
                        ASSERT_EQ(Utf8::IsValid(text), QtKeepsIt(text))
                            << lead << " " << +second << " " << +third << " " << before;
                        std::string letters;
                        // The one-byte "a" in every third place shifts the two-byte letters to odd
                        // offsets. The tenth character then fills bytes 15 and 16, across a block
                        // border.
                        for (std::size_t k = 0; k < before; ++k)
                            letters += k % 3 == 2 ? "a" : "ж";
                        const std::string afterLetters = letters + sequence + "жжжжжжжжжжжж";
                        ASSERT_EQ(Utf8::IsValid(afterLetters), QtKeepsIt(afterLetters)) << lead << " " << before;
                        // Cut short at the end of the text.
                        const std::string cut = std::string(before, 'a') + sequence.substr(0, 3);
                        ASSERT_EQ(Utf8::IsValid(cut), QtKeepsIt(cut)) << lead << " " << +second << " cut " << before;
                    }
                }
            }
        }
    }
}

TEST(Utf8, CyrillicTextsAndTheEmptyTextAreValid) {
    EXPECT_TRUE(Utf8::IsValid(""));
    EXPECT_TRUE(Utf8::IsValid("Работа в офисе: доход растёт, а время уходит 😀"));
    // The last byte opens a two-byte letter that has no second byte.
    EXPECT_FALSE(Utf8::IsValid("Работа в офисе: доход растёт\xD0"));
}

}  // namespace
