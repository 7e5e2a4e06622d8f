/*
 * Checks two text helpers. StringWithVars takes the variables in dictionary order and replaces
 * each @name in the text as it stands by then; BlurStringFromInt shows a lower and an upper bound
 * in place of an exact number. The second depends on process state: the default QLocale groups
 * plain numbers, the settings supply the currency form, and Random can move the bounds.
 */
#include "config/AmountText.h"
#include "player/TemplateText.h"

#include "config/SettingsTest.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

namespace {

using Vars = OrderedMap<std::string, std::string>;

// Names match by case and as bare prefixes: with price first, the start of @priceOriginal is
// replaced by 5, which leaves 5Original.
TEST(StringWithVars, ReplacesEachVariableInDictionaryOrder) {
    const struct {
        std::string text;
        Vars vars;
        std::string filled;
    } cases[] = {
        {"@player pays @price", {{"player", "Анна"}, {"price", "100 ₽"}}, "Анна pays 100 ₽"},
        {"@price and @price", {{"price", "5"}}, "5 and 5"},
        {"@unknown stays", {{"price", "5"}}, "@unknown stays"},
        {"case: @Price", {{"price", "5"}}, "case: @Price"},
        {"removed:@price.", {{"price", ""}}, "removed:."},
        // A longer name placed first is replaced whole; placed after the shorter, it is cut into.
        {"@priceOriginal/@price", {{"priceOriginal", "10"}, {"price", "5"}}, "10/5"},
        {"@priceOriginal/@price", {{"price", "5"}, {"priceOriginal", "10"}}, "5Original/5"},
        // Text inserted by one variable is searched by the later ones, not by itself.
        {"@a", {{"a", "@b @a"}, {"b", "B"}}, "B @a"},
        {"no variables", {}, "no variables"},
        {"", {{"a", "b"}}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Helpers::StringWithVars(c.text, c.vars), c.filled) << c.text;
}

class BlurStringTest : public SettingsTest {
protected:
    void SetUp() override {
        // The locale is set before the settings are created and the currency fields are
        // overwritten after, so the device defaults don't decide the expected texts.
        QLocale::setDefault(QLocale(QLocale::English));
        settings = CreateSettings();
        settings->currentCurrencyMod = 1;
        settings->currentCurrencyPosition = 1;
        settings->currentCurrencySymbol = "$";
        settings->RecreateCulture();
    }
    SettingsManager* settings = nullptr;
};

// Zero gives a single number and not a range. The upper end is held at the int32 limit,
// 2147483647, and a currency range has the symbol at both ends.
TEST_F(BlurStringTest, ShowsARangeAroundTheValue) {
    const struct {
        int32_t value;
        bool isCurrency;
        float offsetFactor;
        std::string text;
    } cases[] = {
        {1000, false, 0.15f, "700\u00A0\u2013 1,400"},
        {12, false, -0.15f, "8\u00A0\u2013 15"},
        {1000, true, 0.15f, "700$\u00A0\u2013 1,400$"},
        {0, true, 0.15f, "0$"},
        {0, false, 0.0f, "0"},
        {2, false, -5.0f, "0\u00A0\u2013 3"},                 // the lower end never goes below 0
        {100000, false, 0.0f, "75,000\u00A0\u2013 130,000"},  // the upper end rounds up to its step of 10,000
        {2147483647, false, 0.0f, "1,610,599,936\u00A0\u2013 2,147,483,647"},  // money steps are single precision
    };
    for (const auto& c : cases)
        EXPECT_EQ(Helpers::BlurStringFromInt(c.value, c.isCurrency, false, c.offsetFactor), c.text) << c.value;
}

// The locale changes here without a call to RecreateCulture, so plain numbers must follow it at
// each call.
TEST_F(BlurStringTest, PlainNumbersAreGroupedByTheProcessLocaleInWesternDigits) {
    const struct {
        QLocale locale;
        std::string text;
    } cases[] = {
        {QLocale::c(), "700\u00A0\u2013 1,400"},  // which Qt would leave ungrouped
        {QLocale(QLocale::Russian), "700\u00A0\u2013 1\u00A0400"},
        {QLocale(QLocale::Arabic), "700\u00A0\u2013 1\u066C400"},
    };
    for (const auto& c : cases) {
        QLocale::setDefault(c.locale);
        EXPECT_EQ(Helpers::BlurStringFromInt(1000, false, false, 0.15f), c.text) << c.locale.name().toStdString();
    }
}

TEST_F(BlurStringTest, ARandomRangeStillHoldsTheValue) {
    // A fixed seed makes the 200 draws repeatable.
    Random::Seed(3);
    for (int i = 0; i < 200; ++i) {
        const std::string text = Helpers::BlurStringFromInt(1000, false, true, 0.15f);
        const std::string separator = "\u00A0\u2013 ";
        const std::size_t dash = text.find(separator);
        ASSERT_NE(dash, std::string::npos) << text;
        // The parser has to know the grouping, as in 1,400. toInt gives 0 for a text it can't
        // read, which then fails the bounds below.
        QLocale english(QLocale::English);
        const int low = english.toInt(QString::fromStdString(text.substr(0, dash)));
        const int high = english.toInt(QString::fromStdString(text.substr(dash + separator.size())));
        EXPECT_LE(low, 1000) << text;
        EXPECT_GE(high, 1000) << text;
        // 700 and 1400 are the ends of the fixed range for the same value and factor, so chance
        // may only narrow it.
        EXPECT_GE(low, 700) << text;
        EXPECT_LE(high, 1400) << text;
    }
}

}  // namespace
