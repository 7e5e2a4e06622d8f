/*
 * Feeds strings through the two entrances of RichText and compares the exact markup that comes
 * out. FromModel turns the b, i and color tags it accepts into HTML and escapes the rest, while
 * Literal escapes tags too, so typed text can't style itself.
 */
#include "ui/RichText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    const char* model;
    const char* rich;
};

class RichTextFromModel : public testing::TestWithParam<Case> {};

TEST_P(RichTextFromModel, TurnsTheModelsTagsIntoMarkupAndEscapesTheRest) {
    EXPECT_EQ(RichText::FromModel(GetParam().model).toStdString(), GetParam().rich);
}

// An eight-digit colour loses its last two digits, so #00FF00AA becomes #00FF00. A closing tag
// must match the innermost open one: with b and i open, an early closing b is escaped, and a
// closing b is added at the end.
INSTANTIATE_TEST_SUITE_P(
    Texts, RichTextFromModel,
    testing::Values(Case{"Зарплата", "Зарплата"},
                    Case{"<color=#FF0000>-500</color> в месяц", "<span style=\"color:#FF0000\">-500</span> в месяц"},
                    Case{"<color=#00FF00AA>+1</color>", "<span style=\"color:#00FF00\">+1</span>"},
                    Case{"<b>Итог</b> и <i>прочее</i>", "<b>Итог</b> и <i>прочее</i>"},
                    Case{"a < b & c > d", "a &lt; b &amp; c &gt; d"},
                    Case{"<script>x</script>", "&lt;script&gt;x&lt;/script&gt;"},
                    Case{"<color=red>x</color>", "&lt;color=red&gt;x&lt;/color&gt;"},
                    Case{"<color=#112233>open", "<span style=\"color:#112233\">open</span>"},
                    Case{"stray</b>", "stray&lt;/b&gt;"}, Case{"<b><i>x</b></i>", "<b><i>x&lt;/b&gt;</i></b>"},
                    Case{"one\ntwo", "one<br>two"}));

TEST(RichTextLiteral, ShowsATypedNameAsWrittenEvenWhenItLooksLikeATag) {
    EXPECT_EQ(RichText::Literal("<color=#FF0000>Вася</color> & Co\n").toStdString(),
              "&lt;color=#FF0000&gt;Вася&lt;/color&gt; &amp; Co<br>");
}

}  // namespace
