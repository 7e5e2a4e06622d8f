/*
 * Checks the text that AIDecision builds to explain a computer player's choice. Calls add lines at
 * the current indent, and End() or the destructor joins them and hands the text to the listener,
 * which the fixture collects in traces. Tests of single lines read lines() before that happens,
 * while Simple() skips the stored lines and sends its text straight to the listener.
 */
#include "AIFixture.h"

#include <gtest/gtest.h>

namespace {

class AIDecisionTest : public AIFixture {};

TEST_F(AIDecisionTest, FinishedTraceJoinsLinesWithTheResetIndent) {
    player->title = "Игрок";
    AIDecision trace(player);
    // Indent() affects only the lines after it, so the note gets a second tab on top of the one
    // that joins lines. The closing bracket has none, because End() resets the indent first.
    trace.Begin("Ценные бумаги").True("ok True").Indent().Note("a  b");
    const std::optional<std::string> text = trace.End();
    ASSERT_TRUE(text);
    EXPECT_EQ(*text,
              "AI(Игрок) : Ценные бумаги <b>(</b>\n\t<color=#009900>+ ok true</color>\n\t\t<color=#000099>a "
              "b</color>\n<b>)</b>");
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(traces[0], *text);
    EXPECT_TRUE(trace.lines().empty());
    EXPECT_EQ(trace.indentLevel(), 0);
}

TEST_F(AIDecisionTest, EmptyTraceEndsWithNothingAndCallsNoSink) {
    AIDecision trace(player);
    EXPECT_FALSE(trace.End());
    EXPECT_TRUE(traces.empty());
}

TEST_F(AIDecisionTest, SanitizeJoinsWhiteSpaceAndLowersBooleans) {
    EXPECT_EQ(AIDecision::Sanitize("  a\n\t\tb  True "), "a b true");
    // A non-breaking space counts as white space and becomes a plain one.
    EXPECT_EQ(AIDecision::Sanitize("False\u00a0x"), "false x");
}

TEST_F(AIDecisionTest, AssertRecordsTheAlternativeAsAPlusLine) {
    AIDecision trace(player);
    // A failed check with an alternative text writes that text as a plus line, and without one it
    // writes its own text as a minus line. The four-argument form adds an indented consequence,
    // and that indent does not carry over to the next check.
    trace.Assert(false, "да", std::string("нет")).Assert(false, "только").Assert(true, "условие", "так", "иначе");
    trace.Assert(false, "условие", "так", "иначе");
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{Plus("нет"), Minus("только"), Plus("условие"),
                                                       "\t" + Then("так"), Minus("условие"), "\t" + Then("иначе")}));
}

TEST_F(AIDecisionTest, AppendOnAnEmptyTraceCreatesTheFirstLine) {
    AIDecision trace(player);
    trace.Append(" a ").Append("b");
    EXPECT_EQ(trace.lines(), std::vector<std::string>{"ab"});
}

TEST_F(AIDecisionTest, RawKeepsLineFeedsAndIndentsContinuedLines) {
    AIDecision trace(player);
    // With true the outer spaces are trimmed and continued lines get one tab more than the first.
    // With false the text is kept as given, so "q" starts with no tab.
    trace.Indent().Raw("  x {\n y\n}  ", true).Raw("p\nq", false);
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"\tx {\n\t\t y\n\t\t}", "\tp\nq"}));
}

TEST_F(AIDecisionTest, TraceWithoutPlayerNamesAQuestionMark) {
    AIDecision trace(nullptr);
    // An empty category also drops the colon after the name.
    trace.Begin("");
    EXPECT_EQ(trace.lines(), std::vector<std::string>{"AI(?) <b>(</b>"});
}

TEST_F(AIDecisionTest, OutdentNeverGoesBelowZero) {
    AIDecision trace(player);
    trace.Outdent().Outdent().Note("n");
    EXPECT_EQ(trace.indentLevel(), 0);
    EXPECT_EQ(trace.lines(), std::vector<std::string>{NoteOf("n")});
}

TEST_F(AIDecisionTest, DroppedTraceIsFinishedOnDestruction) {
    {
        AIDecision trace(player);
        trace.True("x");
    }
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(traces[0], Plus("x") + "\n<b>)</b>");
}

TEST_F(AIDecisionTest, SimpleLinesGoToTheSinkAlone) {
    struct Case {
        AIDecision::SimpleText texts;
        std::string line;
    };
    std::vector<Case> cases(6);
    cases[0].texts.True = "a  b";
    cases[0].texts.Category = "Кат";
    cases[0].line = "AI(Бот) : Кат " + AIDecision::markTrue + " a b </color>";
    cases[1].texts.Note = "n";
    cases[1].line = "AI(Бот) " + AIDecision::markNote + " n </color>";
    cases[2].texts.Raw = "сырой  текст";
    cases[2].line = "AI(Бот) сырой  текст";
    // A conditional text wins over the raw text and drops the category. Alone it gets the false
    // mark; in the next case ConditionalFalse replaces it and gets the true mark.
    cases[3].texts.Raw = "r";
    cases[3].texts.Conditional = "c";
    cases[3].texts.Category = "K";
    cases[3].line = "AI(Бот) " + AIDecision::markFalse + " c </color>";
    cases[4].texts.Conditional = "c";
    cases[4].texts.ConditionalFalse = "d";
    cases[4].line = "AI(Бот) " + AIDecision::markTrue + " d </color>";
    cases[5].line = "AI(Бот)   </color>";
    AIDecision trace(player);
    for (const Case& c : cases)
        EXPECT_EQ(trace.Simple(c.texts), c.line);
    EXPECT_EQ(traces.size(), cases.size());
    EXPECT_TRUE(trace.lines().empty());
}

TEST_F(AIDecisionTest, RichToPlainTextRemovesColourAndBoldTags) {
    EXPECT_EQ(AIDecision::RichToPlainText("<b>(</b><color=#009900>+ да</color>"), "(+ да");
}

TEST_F(AIDecisionTest, FormatWritesBooleansIntegersAndFloats) {
    EXPECT_EQ(AIDecision::Format("{0} {1} {2} {3} {4}", true, int64_t{-5000000000}, 10.0f, 0.5, std::string("т")),
              "True -5000000000 10 0.5 т");
    // Placeholders go by number and not by position, and one with no matching argument stays in
    // the text.
    EXPECT_EQ(AIDecision::Format("{1}{0}{9}", 1, 2), "21{9}");
}

TEST_F(AIDecisionTest, DescribePlayerDumpsVariablesFlagsAndCards) {
    player->SetValueToVariableForKey(3, "дети");
    player->giveCache.insert("флаг");
    Give(CardCategory::Work, "работа");
    // Without a trace to write into, the description becomes a finished trace of its own. Given
    // one, as below, it adds its lines between two markers and leaves the indent as it found it.
    ai->DescribePlayer(*player, nullptr);
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("AI(Бот) : Описание игрока <b>(</b>"), std::string::npos);
    EXPECT_NE(traces[0].find("Player {"), std::string::npos);
    EXPECT_NE(traces[0].find("\t\tдети = 3"), std::string::npos);
    EXPECT_NE(traces[0].find("\t\tфлаг"), std::string::npos);
    EXPECT_NE(traces[0].find("\t\tWork: '"), std::string::npos);

    AIDecision outer(player);
    ai->DescribePlayer(*player, &outer);
    EXPECT_EQ(outer.lines().front(), NoteOf("[Описание-игрока]"));
    EXPECT_EQ(outer.lines().back(), NoteOf("[/Описание-игрока]"));
    EXPECT_EQ(outer.indentLevel(), 0);
}

}  // namespace
