/*
 * Checks how typed text and button presses become the amount a NumberFieldButtons holds, and how
 * that amount is shown and reported. Value and SetMinMax work in held money, while the text,
 * minValue and maxValue are in the shown currency, which for the two money units is the held
 * amount times currentCurrencyMod. The money tests set the rate first, then build the field and
 * give it bounds, and only then type or press. Typing goes through the real line edit and presses
 * through the buttons or Operation.
 */
#include "ui/NumberFieldButtons.h"

#include "config/SettingsTest.h"
#include "utils/Helpers.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <vector>

namespace {

class NumberFieldButtonsTest : public SettingsTest {
protected:
    // The default locale is fixed first, so the grouping commas in the expected texts do not
    // depend on the machine that runs the tests.
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        settings = CreateSettings();
        settings->currentCurrencySymbol = "$";
        settings->currentCurrencyPosition = 1;
        settings->RecreateCulture();
    }

    // Types into the real line edit, as a player does, and ends the edit with Return.
    static void Type(NumberFieldButtons& field, const QString& text) {
        // keyClicks adds to what the edit already holds, so the old value has to go first.
        // Clearing does not end the edit; only the Return below does.
        field.textField()->clear();
        QTest::keyClicks(field.textField(), text);
        QTest::keyClick(field.textField(), Qt::Key_Return);
    }

    SettingsManager* settings = nullptr;
};

TEST_F(NumberFieldButtonsTest, TypedAmountsAsAPlayerEndsThem) {
    // The columns min, max, before and held are in held money, typed and shown in the player's
    // currency. At a rate of 0.1, "7000" stands for 70,000, stops at the bound 50,000 and is shown
    // as "5,000"; "1,234" stands for 12,340, is rounded down to 12,300 and comes back as "1,230".
    const struct {
        const char* name;
        NumberFieldUnit unit;
        float mod;
        int64_t min;
        int64_t max;
        int64_t before;
        QString typed;
        int64_t held;
        QString shown;
    } cases[] = {
        {"the worked example: the text shows what is held", NumberFieldUnit::FCurrency, 0.1f, 0, 50000, 0, "1,234",
         12300, "1,230"},
        {"above the bound", NumberFieldUnit::FCurrency, 0.1f, 0, 50000, 0, "7000", 50000, "5,000"},
        {"factor 0.3: 30 is exactly 100", NumberFieldUnit::FCurrency, 0.3f, 0, 1000000, 0, "30", 100, "30"},
        {"factor 0.3: 33 is exactly 110", NumberFieldUnit::Currency, 0.3f, 0, 1000000, 0, "33", 110, "33"},
        {"the currency symbol", NumberFieldUnit::FCurrency, 1.0f, 0, 100000, 0, "1,500$", 1500, "1,500"},
        {"the symbol before, blanks around", NumberFieldUnit::FCurrency, 1.0f, 0, 100000, 0, "  $ 250 ", 250, "250"},
        {"parentheses are negative, the lower bound holds", NumberFieldUnit::FCurrency, 1.0f, 10, 100000, 50, "(20)",
         10, "10"},
        {"unparsable text keeps the value", NumberFieldUnit::FCurrency, 1.0f, 0, 100000, 700, "12abc", 700, "700"},
        {"empty text keeps the value", NumberFieldUnit::FCurrency, 1.0f, 0, 100000, 700, "", 700, "700"},
        {"crossed bounds: the lower wins", NumberFieldUnit::None, 1.0f, 100, 50, 0, "75", 100, "100"},
        {"crossed bounds, typed above both: the lower wins", NumberFieldUnit::None, 1.0f, 10, 5, 0, "20", 10, "10"},
        {"crossed money bounds, typed above both: the lower wins", NumberFieldUnit::FCurrency, 1.0f, 10, 5, 0, "20", 10,
         "10"},
        {"a plain number with a sign", NumberFieldUnit::None, 1.0f, -100, 100, 0, " -42 ", -42, "-42"},
        {"a plain number refuses grouping", NumberFieldUnit::None, 1.0f, 0, 100000, 5, "1,000", 5, "5"},
    };
    for (const auto& c : cases) {
        // The rate is in place before the field exists, so bounds, value and text all use the rate
        // of this case.
        settings->currentCurrencyMod = c.mod;
        NumberFieldButtons field(nullptr, c.unit);
        field.SetMinMax(c.min, c.max);
        field.SetValue(c.before);
        std::vector<int64_t> reported;
        // Listening starts after SetValue, so the list holds only what the typing reports.
        field.OnValueChanged([&reported](int64_t value) { reported.push_back(value); });
        Type(field, c.typed);
        EXPECT_EQ(field.Value(), c.held) << c.name;
        EXPECT_EQ(field.textField()->text(), c.shown) << c.name;
        // Exactly one report for each ended edit, also when the text was refused: "12abc" reports
        // the kept 700 again.
        EXPECT_EQ(reported, std::vector<int64_t>{c.held}) << c.name;
    }
}

TEST_F(NumberFieldButtonsTest, TheWorkedExampleGoesOnWithAMinusPress) {
    settings->currentCurrencyMod = 0.1f;
    NumberFieldButtons field(nullptr, NumberFieldUnit::FCurrency);
    field.SetMinMax(0, 50000);
    EXPECT_EQ(field.minValue(), 0);
    // The bound is given as 50,000 held and read back as 5,000 shown.
    EXPECT_EQ(field.maxValue(), 5000);
    field.SetStepValue(1000);
    Type(field, "1234");
    QTest::mouseClick(field.minusButton(), Qt::LeftButton);
    // The press goes on from the rounded 12,300, not from the typed digits: 12,300 - 1,000 =
    // 11,300, shown as 1,130.
    EXPECT_EQ(field.Value(), 11300);
    EXPECT_EQ(field.textField()->text(), "1,130");
}

TEST_F(NumberFieldButtonsTest, PressesAtTheBoundsStillReport) {
    NumberFieldButtons field(nullptr, NumberFieldUnit::None);
    field.SetMinMax(0, 10);
    field.SetStepValue(4);
    std::vector<int64_t> reported;
    field.OnValueChanged([&reported](int64_t value) { reported.push_back(value); });
    QTest::mouseClick(field.minusButton(), Qt::LeftButton);  // minus at 0 takes nothing
    field.SetValue(9);
    QTest::mouseClick(field.plusButton(), Qt::LeftButton);  // plus beyond the bound stops at it
    QTest::mouseClick(field.plusButton(), Qt::LeftButton);
    // One entry for each of the three presses, even where the value did not move; SetValue(9) left
    // none.
    EXPECT_EQ(reported, (std::vector<int64_t>{0, 10, 10}));
    EXPECT_EQ(field.textField()->text(), "10");

    // A value set from code is shown unclamped and reports nothing; the next press clamps it.
    field.SetValue(500);
    EXPECT_EQ(field.textField()->text(), "500");
    EXPECT_EQ(reported.size(), 3u);
    // 500 - 4 = 496 is still above the bound, so the press lands on 10.
    QTest::mouseClick(field.minusButton(), Qt::LeftButton);
    EXPECT_EQ(field.Value(), 10);

    // The step is still 4. Minus takes 5 to 1 and plus takes 20 to 24; both end at 8, as when the
    // upper bound is applied before the lower. The other order would give 2.
    field.SetMinMax(8, 2);
    field.SetValue(5);
    field.Operation(false);
    EXPECT_EQ(field.Value(), 8) << "crossed bounds at a press: the lower wins";
    field.SetValue(20);
    field.Operation(true);
    EXPECT_EQ(field.Value(), 8) << "crossed bounds at a press above both: the lower wins";
}

TEST_F(NumberFieldButtonsTest, MoneyBoundsConvertInSixtyFourBits) {
    settings->currentCurrencyMod = 2.0f;
    NumberFieldButtons field(nullptr, NumberFieldUnit::FCurrency);
    field.SetMinMax(0, 10'000'000'000);
    // Twice ten billion is far beyond 32 bits, so a narrower step in the conversion would show up
    // here.
    EXPECT_EQ(field.maxValue(), 20'000'000'000);
    field.SetValue(9'999'990'000);
    field.SetStepValue(100000);
    // 9,999,990,000 + 100,000 passes the bound by 90,000 and is cut back to it.
    field.Operation(true);
    EXPECT_EQ(field.Value(), 10'000'000'000);
    // Twice INT64_MAX has no 64-bit result, so the shown bound must stop at the largest value
    // instead of wrapping.
    field.SetMinMax(0, INT64_MAX);
    EXPECT_EQ(field.maxValue(), Helpers::MoneyFloorWide(INT64_MAX)) << "saturated, then rounded down";
}

TEST_F(NumberFieldButtonsTest, TheCurrencyUnitTakesTheEditorsCashStep) {
    settings->currentCurrencyMod = 1.0f;
    NumberFieldButtons field(nullptr, NumberFieldUnit::Currency);
    field.SetMinMax(0, 1000000);
    // Rounds up to the next multiple of 500: 1,201 + 499 = 1,700, which holds three whole 500s, so
    // 1,500. The same function on an FCurrency field changes nothing, and the usual rounding down
    // leaves 1,200.
    field.SetSettings([](int64_t display) { return (display + 499) / 500 * 500; });
    Type(field, "1,201");
    EXPECT_EQ(field.Value(), 1500);
    NumberFieldButtons plain(nullptr, NumberFieldUnit::FCurrency);
    plain.SetMinMax(0, 1000000);
    plain.SetSettings([](int64_t display) { return (display + 499) / 500 * 500; });
    Type(plain, "1,201");
    EXPECT_EQ(plain.Value(), 1200);
}

// A positive price here steps by the place of its second digit: 9999 by 100, 10000 by 1000. A
// negative price falls back to 1.
TEST(NumberFieldAutoStep, StepsGrowWithThePrice) {
    const struct {
        int32_t price;
        int32_t step;
    } cases[] = {{-5000, 1}, {99, 1}, {100, 10}, {9999, 100}, {10000, 1000}, {999999, 10000}, {1000000, 100000}};
    // One field serves all cases, so each call must replace the step of the one before.
    NumberFieldButtons field;
    for (const auto& c : cases) {
        field.AutoStep(c.price);
        EXPECT_EQ(field.step, c.step) << c.price;
    }
}

}  // namespace
