/*
 * Checks the table of named texts that Helpers::VarsDictWithCard produces from a card for use in
 * messages. One test fixes the names and their order, the next two compare the texts for a job, a
 * course, a deposit and a short stock position, and the last covers how shares are written as
 * percentages. Expected amounts and units come from Localization::units, so the tests check which
 * number is shown and with what sign, not the currency format itself.
 */
#include "cards/Card.h"
#include "cards/CardVars.h"
#include "config/Localization.h"
#include "utils/Helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Numbers and units are joined by a no-break space, so an ordinary space in an expected text would
// not match.
const std::string kNbsp = "\u00A0";

// A missing name gives a readable marker, so the failed comparison tells which variable is absent
// and no null pointer is read.
std::string Var(const OrderedMap<std::string, std::string>& vars, const std::string& name) {
    const std::string* text = vars.find(name);
    return text ? *text : "<missing " + name + ">";
}

TEST(CardVariablesTest, ThirtyFourVariablesLongerNamesFirst) {
    // Where one name begins with another, the longer comes first: "incomeWithBonus" before
    // "income", "priceOriginal" before "price". Replacing in this order keeps the short name from
    // eating the start of the long one. A new name has to be placed by the same rule.
    const std::vector<std::string> expected{"card",
                                            "work",
                                            "title",
                                            "target",
                                            "trendOffset",
                                            "subcategory",
                                            "subtitle",
                                            "_incomeWithBonus",
                                            "incomeWithBonus",
                                            "_income",
                                            "income",
                                            "_priceOriginal",
                                            "priceOriginal",
                                            "_price",
                                            "price",
                                            "sum",
                                            "_time",
                                            "time",
                                            "duration",
                                            "delay",
                                            "count",
                                            "percent",
                                            "bonusBasket",
                                            "bonusBusiness",
                                            "bonusRealty",
                                            "bonusSalary",
                                            "loanPercent",
                                            "loanYearsMax",
                                            "loanSumMax",
                                            "hourPrice",
                                            "koi",
                                            "quitWork",
                                            "fireWork",
                                            "profit"};
    std::vector<std::string> names;
    // The map is walked in insertion order, so comparing the lists checks order and number as well
    // as spelling.
    for (const auto& [name, text] : Helpers::VarsDictWithCard(Card("x")))
        names.push_back(name);
    EXPECT_EQ(names, expected);
}

TEST(CardVariablesTest, TextsOfAJob) {
    Card job("Курьер");
    job.category = CardCategory::Work;
    job.SetTitleDict(NewLanguageTexts({{"ru", "Курьер"}}));
    job.setIncome(1200);
    job.time = -160;
    job.setPrice(-1500);
    job.duration = 6;
    job.loanYearsMax = 3;
    job.loanPercent = 0.2f;
    job.priceFiredWork = -700;
    job.setTargets("Акция");
    const auto vars = Helpers::VarsDictWithCard(job);
    using units = Localization::units;
    // The capital letter shows that the title is used here, as the id is lower case.
    EXPECT_EQ(Var(vars, "card"), "Курьер");
    EXPECT_EQ(Var(vars, "trendOffset"), "акция");
    // The underscore form keeps the sign of the stored value, while the plain form shows its size.
    EXPECT_EQ(Var(vars, "_price"), units::CurrencyFormat(-1500));
    EXPECT_EQ(Var(vars, "price"), units::CurrencyFormat(1500));
    EXPECT_EQ(Var(vars, "sum"), units::CurrencyFormat(1500));
    EXPECT_EQ(Var(vars, "_income"), units::CurrencyFormat(1200));
    EXPECT_EQ(Var(vars, "_time"), "-160" + kNbsp + units::time());
    EXPECT_EQ(Var(vars, "time"), "160" + kNbsp + units::time());
    EXPECT_EQ(Var(vars, "duration"), "6" + kNbsp + units::month());
    EXPECT_EQ(Var(vars, "percent"), "20%");
    EXPECT_EQ(Var(vars, "loanYearsMax"), "3" + kNbsp + units::yearForValue(0));
    // 1200 / -160 is -7.5, and dropping the fraction leaves -7.
    EXPECT_EQ(Var(vars, "hourPrice"), units::CurrencyPerHourFormat(-7));
    EXPECT_EQ(Var(vars, "fireWork"), units::CurrencyFormat(700));
    EXPECT_EQ(Var(vars, "profit"), units::CurrencyFormat(0));
}

TEST(CardVariablesTest, CourseHoursAndProfits) {
    Card course("курс");
    course.category = CardCategory::TimeManagement;
    DelayedEvent completion;
    completion.delay = 2;
    // The course has no hours of its own, so the shown time is the 15 that its completion event
    // will bring.
    completion.time = 15;
    course.delayed.push_back(completion);
    EXPECT_EQ(Var(Helpers::VarsDictWithCard(course), "_time"), "15" + kNbsp + Localization::units::time());
    EXPECT_EQ(Var(Helpers::VarsDictWithCard(course), "delay"), "2" + kNbsp + Localization::units::month());

    Card deposit("вклад");
    deposit.category = CardCategory::Deposit;
    deposit.loanPercent = 0.1f;
    deposit.setPrice(-1000);
    // The profit of a deposit is its size times the rate: 1000 * 0.1 = 100.
    EXPECT_EQ(Var(Helpers::VarsDictWithCard(deposit), "profit"), Localization::units::CurrencyFormat(100));

    Card shortStock("акция");
    shortStock.category = CardCategory::Stock;
    shortStock.shortPosition = true;
    shortStock.stockCount = 10;
    // The second entry, -120, is the original price and the last, -90, the current one. A short
    // position gains when the price falls: (120 - 90) * 10 = 300. The sum uses the current price,
    // 90 * 10 = 900.
    for (int32_t price : {-100, -120, -90})
        shortStock.setPrice(price);
    const auto vars = Helpers::VarsDictWithCard(shortStock);
    EXPECT_EQ(Var(vars, "profit"), Localization::units::CurrencyFormat(300));
    EXPECT_EQ(Var(vars, "sum"), Localization::units::CurrencyFormat(900));
    EXPECT_EQ(Var(vars, "count"), "10" + kNbsp + Localization::units::item());
}

TEST(CardVariablesTest, PercentTexts) {
    struct Case {
        float share;
        const char* text;
    };
    // Shares are rounded to whole percents with halves going up: 0.125 is 12.5 and becomes 13%. A
    // negative share keeps its sign.
    const Case cases[] = {{0.2f, "20%"},   {0.0f, "0%"},    {1.0f, "100%"},
                          {-0.1f, "-10%"}, {0.555f, "56%"}, {0.125f, "13%"}};
    for (const Case& c : cases)
        EXPECT_EQ(Helpers::PercentText(c.share), c.text) << c.share;
}

}  // namespace
