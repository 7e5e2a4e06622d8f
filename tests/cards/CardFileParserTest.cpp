/*
 * Checks how a JSON object becomes a Card: which defaults fill absent properties, how values are
 * clamped, and which effects move from the card into a delayed completion event. Most tests pass a
 * small JSON text through Parse and compare fields, often row by row from a table. They also
 * separate the degrees of bad input: malformed list entries are skipped with a warning, a root
 * that is no object gives a null card, and unreadable values throw CardFileError.
 */
#include "cards/CardFileError.h"
#include "cards/CardFileParser.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "utils/JsonReader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

JsonParseResult Json(const std::string& text) {
    JsonParseResult parsed = JsonReader::Parse(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return parsed;
}

// A missing Russian text and an empty one both come back as "", so comparisons never dereference a
// null pointer.
std::string RuText(const LanguageTexts& texts) {
    const std::string* text = texts.find("ru");
    return text ? *text : "";
}

std::shared_ptr<Card> Parse(CardCategory category, const std::string& object, const std::string& id = "карта") {
    // Text that fails to parse is reported by Json and then replaced by a default JsonValue, so
    // the test carries on instead of reading an empty optional.
    return CardFileParser::ParseCard(id, Json(object).value.value_or(JsonValue()), category);
}

TEST(CardFileParserTest, DurationAndBookRules) {
    struct Case {
        const char* name;
        CardCategory category;
        const char* object;
        int32_t duration;
        bool book;
    };
    // The category and the content of "give" decide the duration when none is set. A flag such as
    // "флаг" makes a job permanent (-1), while the assignment "a=1" leaves it at one month. A
    // Routine card that gives nothing drops to 0 even when the file says -1. The rows with
    // duration 0 or 1 are not booked; those with -1 or 3 are.
    const Case cases[] = {
        {"income without gives stays a month", CardCategory::Work, R"({"income": 1000})", 1, false},
        {"time without gives stays a month", CardCategory::Habit, R"({"time": -5})", 1, false},
        {"a flag keeps it for good", CardCategory::Work, R"({"income": 1000, "give": "флаг"})", -1, true},
        {"assignments alone do not", CardCategory::Work, R"({"income": 1000, "give": "a=1"})", 1, false},
        {"nothing given, nothing kept", CardCategory::Routine, R"({"duration": -1})", 0, false},
        {"a stock stays for good", CardCategory::Stock, R"({"price": -100})", -1, true},
        {"a set duration is kept", CardCategory::Routine, R"({"duration": 3})", 3, true},
        {"an instant card is never booked", CardCategory::Routine, R"({"duration": 0, "give": "флаг"})", 0, false},
    };
    for (const Case& c : cases) {
        const auto card = Parse(c.category, c.object);
        ASSERT_NE(card, nullptr) << c.name;
        EXPECT_EQ(card->duration, c.duration) << c.name;
        EXPECT_EQ(card->book, c.book) << c.name;
    }
}

TEST(CardFileParserTest, LoanClamps) {
    struct Case {
        const char* name;
        const char* object;
        int32_t loanSumMin;
        int32_t loanSumMax;
        int32_t loanYearsMax;
    };
    // The largest loan defaults to the price without its sign, but not less than the least loan:
    // 50000 stays, while 500 is raised to 10000, or to 2000 when the file sets that minimum. The
    // longest term starts at 3 years and rises to a larger minimum such as 5. A price of
    // -3000000000 does not wrap but stops at 2147483647.
    const Case cases[] = {
        {"financed up to the price", R"({"price": -50000})", 10000, 50000, 3},
        {"never below the least loan", R"({"price": -500})", 10000, 10000, 3},
        {"a free card gets the least loan", R"({})", 10000, 10000, 3},
        {"a given largest loan stays", R"({"price": -50000, "loanSumMax": 70000})", 10000, 70000, 3},
        {"a given least loan lifts it", R"({"price": -500, "loanSumMin": 2000})", 2000, 2000, 3},
        {"the longest term is at least the shortest", R"({"loanYearsMin": 5})", 10000, 10000, 5},
        {"a price past 32 bits saturates", R"({"price": -3000000000})", 10000, 2147483647, 3},
    };
    for (const Case& c : cases) {
        const auto card = Parse(CardCategory::Routine, c.object);
        EXPECT_EQ(card->loanSumMin, c.loanSumMin) << c.name;
        EXPECT_EQ(card->loanSumMax(), c.loanSumMax) << c.name;
        EXPECT_EQ(card->loanYearsMax, c.loanYearsMax) << c.name;
    }
    // An option's terms are clamped the same way, on its own fields.
    const auto card =
        Parse(CardCategory::Routine, R"({"options": [{"price": -40000}, {"price": -10, "loanYearsMin": 7}]})");
    ASSERT_EQ(card->options.size(), 2u);
    EXPECT_EQ(card->options[0].loanSumMax, 40000);
    EXPECT_EQ(card->options[1].loanYearsMax, 7);
}

TEST(CardFileParserTest, CompletionEvents) {
    const auto degree = Parse(CardCategory::HighEducation,
                              R"({"price": -100, "income": -50, "time": -20, "remove": "Старое", "bonusSalary": 0.2})");
    // Graduation takes over what studying earns, here the removal and the salary bonus, and the
    // card itself is left without them. The negative income and time are the burden of studying,
    // so they stay on the card and the event carries 0. With no delay given, the event waits 1.
    ASSERT_EQ(degree->delayed.size(), 1u);
    const DelayedEvent& graduation = degree->delayed[0];
    EXPECT_EQ(graduation.delay, 1);
    EXPECT_EQ(graduation.income, 0);
    EXPECT_EQ(graduation.time, 0);
    EXPECT_EQ(graduation.remove(), "старое");
    EXPECT_EQ(graduation.bonusSalary, 0.2f);
    EXPECT_EQ(graduation.log(), RuText(Localization::DictionaryForKey("logEducationDone")));
    EXPECT_EQ(graduation.notification(), RuText(Localization::DictionaryForKey("notificationEducationDone")));
    EXPECT_EQ(degree->RealIncome(), -50);
    EXPECT_EQ(degree->time, -20);
    EXPECT_EQ(degree->remove(), "");
    EXPECT_EQ(degree->bonusSalary, 0.0f);
    EXPECT_TRUE(degree->isEducationInProcess());

    // Positive time is a gain, so unlike the degree's -20 it moves to the event and the card shows
    // 0 until then.
    const auto course = Parse(CardCategory::TimeManagement, R"({"time": 15, "delay": 2})");
    ASSERT_EQ(course->delayed.size(), 1u);
    EXPECT_EQ(course->delayed[0].delay, 2);
    EXPECT_EQ(course->delayed[0].time, 15);
    EXPECT_EQ(course->time, 0);

    const auto cafe = Parse(CardCategory::BusinessSmall, R"({"income": 3000, "delay": 4})");
    ASSERT_EQ(cafe->delayed.size(), 1u);
    EXPECT_EQ(cafe->delayed[0].delay, 4);
    EXPECT_EQ(cafe->delayed[0].income, 3000);
    EXPECT_EQ(cafe->RealIncome(), 0);
    EXPECT_TRUE(cafe->isBusinessInProcess());

    // The completion event built from the card's own delay comes first, followed by the listed
    // ones in file order. The entry with delay 0 is dropped, which leaves delays 2, 5 and 7.
    const auto plant = Parse(CardCategory::BusinessBig,
                             R"({"income": 100, "delay": 2, "delayed": [{"delay": 5}, {"delay": 0}, {"delay": 7}]})");
    ASSERT_EQ(plant->delayed.size(), 3u);
    EXPECT_EQ(plant->delayed[0].delay, 2);
    EXPECT_EQ(plant->delayed[0].income, 100);
    EXPECT_EQ(plant->delayed[1].delay, 5);
    EXPECT_EQ(plant->delayed[2].delay, 7);

    // A habit's delay is stored with its sign reversed, so 3 becomes -3.
    const auto habit = Parse(CardCategory::Habit, R"({"delay": 3})");
    ASSERT_EQ(habit->delayed.size(), 1u);
    EXPECT_EQ(habit->delayed[0].delay, -3);
}

TEST(CardFileParserTest, DefaultsAndReadRules) {
    // The id alone marks this card as the realty index, and its chance is forced to 0 although the
    // file asks for 5.
    const auto realtyIndex = Parse(CardCategory::Stock, R"({"chance": 5, "price": -5})", SettingsManager::realtyCardID);
    EXPECT_EQ(realtyIndex->chance, 0.0f);
    EXPECT_EQ(realtyIndex->stockHistory, std::vector<int32_t>{-10});  // capped by the category's default

    const auto stock = Parse(CardCategory::Stock, R"({"price": -50, "priceMax": -100, "trend": "UpSharp"})", "Акция");
    EXPECT_EQ(stock->id(), "акция");
    EXPECT_EQ(stock->stockMaxPrice, -100);
    EXPECT_EQ(stock->stockTrend, StockTrend::UpSharp);
    EXPECT_TRUE(stock->shortPosition);
    EXPECT_EQ(stock->image, "Stock");
    EXPECT_EQ(stock->botRate, 1.0f);
    EXPECT_TRUE(stock->reject);

    // A cost written as positive is turned negative, and the flag is lowercased. The action's
    // keywords keep their text, and the interval falls back to the one in the settings.
    const auto job = Parse(CardCategory::Work, R"({"give": "Флаг", "costInPoints": 20, "action": "работа, месяц"})");
    EXPECT_EQ(job->costInPoints, -20);
    EXPECT_EQ(job->actionInterval, SettingsManager::actionInterval);
    EXPECT_EQ(job->give(), "флаг");
    ASSERT_NE(job->action, nullptr);
    EXPECT_EQ(job->action->keywords(), "работа, месяц");

    // A trend may be given as a number inside a string as well as by name. Unlike "give",
    // "rejectGive" keeps its capitals. "reject" defaults to false for news but to true for the
    // stock above.
    const auto numbered = Parse(CardCategory::News, R"({"trend": "6", "rejectGive": "Как Есть"})");
    EXPECT_EQ(numbered->stockTrend, StockTrend::Down);
    EXPECT_EQ(numbered->rejectGive, "Как Есть");
    EXPECT_FALSE(numbered->reject);

    EXPECT_EQ(CardFileParser::ParseCard("x", Json("[1]").value.value_or(JsonValue()), CardCategory::News), nullptr);
}

TEST(CardFileParserTest, RealtyOptionsAndUpgradesDefaultToThePriceFromTheFile) {
    // Neither the option nor the upgrade names a price, so both inherit the card's -4000 instead
    // of 0.
    const auto flat =
        Parse(CardCategory::RealtySmall, R"({"price": -4000, "options": [{}], "upgrades": [{"income": 5}]})");
    ASSERT_EQ(flat->options.size(), 1u);
    ASSERT_EQ(flat->upgrades.size(), 1u);
    EXPECT_EQ(flat->options[0].price, -4000);
    EXPECT_EQ(flat->upgrades[0].price, -4000);
    EXPECT_EQ(flat->basePrice, -4000);
}

TEST(CardFileParserTest, PriceTextsAreKeptForTheTitleToFillWhenShown) {
    const auto card = Parse(CardCategory::Routine,
                            R"({"price": -1500, "title": {"ru": "За @price и @price", "en": "No price"},
                                "options": [{"title": {"ru": "Вариант @price"}, "price": -300}]})");
    // The stored text keeps its placeholder, and title() replaces each occurrence with the amount
    // without its sign. An option fills in its own price, 300, not the card's 1500.
    EXPECT_EQ(RuText(card->GetTitleDict()), "За @price и @price");
    const std::string money = Localization::units::CurrencyFormat(1500);
    EXPECT_EQ(card->title(), "За " + money + " и " + money);
    EXPECT_EQ(RuText(card->options[0].GetTitleDict()), "Вариант @price");
    EXPECT_EQ(card->options[0].title(), "Вариант " + Localization::units::CurrencyFormat(300));
}

TEST(CardFileParserTest, ListsThatAreNoArraysAndElementsThatAreNoObjectsAreNotedAndLeftOut) {
    struct Case {
        const char* object;
        std::size_t options;
        std::size_t upgrades;
        std::size_t delayed;
    };
    // A property that should be a list but is not counts as empty. Inside a real list the bad
    // elements alone are left out, so [1, {"price": -5}] still yields one option. Each row must
    // also log a warning, which names the card by its lowercased id, 'лавка'.
    const Case cases[] = {
        {R"({"options": {"price": -5}})", 0, 0, 0},
        {R"({"upgrades": "дорого"})", 0, 0, 0},
        {R"({"options": [1, {"price": -5}], "upgrades": [[], {}]})", 1, 1, 0},
        {R"({"delayed": [true, {"delay": 2}]})", 0, 0, 1},
    };
    for (const Case& c : cases) {
        Debug::Capture capture;
        const auto card = Parse(CardCategory::BusinessSmall, c.object, "Лавка");
        EXPECT_EQ(card->options.size(), c.options) << c.object;
        EXPECT_EQ(card->upgrades.size(), c.upgrades) << c.object;
        EXPECT_EQ(card->delayed.size(), c.delayed) << c.object;
        EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, "card 'лавка'")) << c.object;
    }
}

TEST(CardFileParserTest, UnreadableValuesFailTheCard) {
    // Json accepts each of these texts as valid syntax, even the repeated "ru" key, so the
    // exception has to come from the card parser. The entries inside options and delayed show that
    // one bad nested value fails the whole card.
    const char* broken[] = {
        R"({"title": {"ru": "А", "ru": "Б"}})",
        R"({"trend": "Sideways2"})",
        R"({"price": "дорого"})",
        R"({"holy": 1})",
        R"({"give": 5})",
        R"({"options": [{"income": "много"}]})",
        R"({"delayed": [{"delay": 1, "trend": "Upward"}]})",
        R"({"title": {"ru": 3}})",
    };
    for (const char* object : broken)
        EXPECT_THROW(Parse(CardCategory::News, object), CardFileError) << object;
    // A language property that is no object gives empty texts.
    const auto card = Parse(CardCategory::News, R"({"title": "plain"})");
    EXPECT_TRUE(card->GetTitleDict().empty());
}

}  // namespace
