/*
 * Checks that palette words in a style sheet are replaced by their colours while plain colours
 * stay as they are. Where one word begins another, the longer has to win: replacing @row first
 * would turn @rowline into #FBF8F1line, which is not a colour.
 */
#include "ui/ArtPalette.h"

#include <gtest/gtest.h>

namespace {

TEST(ArtPaletteStyle, PaletteWordsBecomeTheirColoursAndLongerNamesWin) {
    const struct {
        const char* sheet;
        const char* styled;
    } cases[] = {
        {"A { background: @paper; border: 1px solid @slate; }",
         "A { background: #F6F2E8; border: 1px solid #4E5D6C; }"},
        {"B { background: @row; border-bottom: 1px solid @rowline; }",
         "B { background: #FBF8F1; border-bottom: 1px solid #E2DCCB; }"},
        {"C { color: @lifted; border-color: @liftedline; }", "C { color: #FFF3C4; border-color: #B08D2E; }"},
        {"D { color: #123456; }", "D { color: #123456; }"},
        {"E { background: @noticegreen; color: @tick; }", "E { background: #DCEFD9; color: #2E7D32; }"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ArtPalette::Style(QString::fromLatin1(c.sheet)).toStdString(), c.styled) << c.sheet;
}

}  // namespace
