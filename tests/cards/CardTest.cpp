/*
 * Pins down the rules by which a card derives its shown texts, price, income and state from its
 * stored members, and how options, delayed events and copies change it. Most tests run a table of
 * cases through MakeCard and the card's setters, then compare the getters. Text, realty price and
 * basket expense also depend on the current Scene, where the settings, the market and the seated
 * player are looked up, so those tests add the components step by step and check the value before
 * and after. Costs are negative numbers throughout.
 */
#include "cards/BasketCard.h"
#include "cards/Card.h"
#include "cards/CardCategory.h"
#include "cards/CardSet.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "market/StockManager.h"
#include "player/Player.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Saturated costs stop at -kMax, which is one above the smallest int32_t.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// The category is set before the caller gets the card, which matters because setPrice writes a
// history for stocks only.
std::shared_ptr<Card> MakeCard(CardCategory category, int32_t income = 0) {
    auto card = std::make_shared<Card>();
    card->category = category;
    card->setIncome(income);
    return card;
}

// Texts are read in the language of the scene's settings. A fresh scene set to English before the
// test, and a reset after it, keep language, currency and market from leaking into other tests.
class CardTextTest : public testing::Test {
protected:
    void SetUp() override {
        Scene::resetCurrent();
        Scene::current().createObject("Settings")->addComponent<SettingsManager>()->currentLanguage = "en";
    }
    void TearDown() override { Scene::resetCurrent(); }
};

TEST_F(CardTextTest, TextsFallBackVisibly) {
    struct Case {
        const char* name;
        LanguageTexts title;
        LanguageTexts subtitle;
        std::string expectedTitle;
        std::string expectedSubtitle;
    };
    // An empty title counts as missing and gives way to the subtitle, and a missing subtitle gives
    // way to the title. When the current language has neither, the result is a marker made of the
    // language and the lower-case id, so the gap is visible on screen. A text in another language
    // is not used in its place.
    const Case cases[] = {
        {"both found", {{"en", "T"}}, {{"en", "S"}}, "T", "S"},
        {"an empty title shows the subtitle", {{"en", ""}}, {{"en", "S"}}, "S", "S"},
        {"the subtitle falls back to the title", {{"en", "T"}}, {}, "T", "T"},
        {"neither in this language", {{"ru", "Т"}}, {{"ru", "П"}}, "#en:карта", "#en:карта"},
    };
    for (const Case& c : cases) {
        Card card("Карта");
        card.SetTitleDict(NewLanguageTexts(c.title));
        card.SetSubtitleDict(NewLanguageTexts(c.subtitle));
        EXPECT_EQ(card.title(), c.expectedTitle) << c.name;
        EXPECT_EQ(card.subtitle(), c.expectedSubtitle) << c.name;
    }

    Card card("карта");
    card.SetTitleDict(NewLanguageTexts({{"ru", "Заголовок"}, {"en", "Title"}}));
    // The invariant text stays Russian although the current language is English, so it does not
    // change with the settings.
    EXPECT_EQ(card.titleInvariant(), "Заголовок");
    EXPECT_EQ(card.subcategoryInvariant(), "");
    // A missing description or subcategory yields a marker naming the member, which is why
    // hasSubcategory must be asked before the text is shown.
    EXPECT_EQ(card.description(), "#en:description");
    EXPECT_EQ(card.subcategory(), "#en:subcategory");
    EXPECT_FALSE(card.hasSubcategory());
    card.SetSubcategoryDict(NewLanguageTexts({{"en", "Delivery"}}));
    EXPECT_TRUE(card.hasSubcategory());
    EXPECT_EQ(card.subcategory(), "Delivery");
    // Log texts are optional: a missing one is empty and gets no marker.
    EXPECT_EQ(card.logTaked(), "");
    // An English text that is present but empty stays empty, and the Russian one does not replace
    // it.
    card.SetLogTakedDict(NewLanguageTexts({{"en", ""}, {"ru", "взял"}}));
    EXPECT_EQ(card.logTaked(), "");
    card.SetLogRejectDict(NewLanguageTexts({{"en", "declined"}}));
    EXPECT_EQ(card.logReject(), "declined");

    CardOption option;
    EXPECT_EQ(option.title(), "#en:title");
    // Unlike a card, an option keeps an empty title as it is. Only a missing one gives the marker.
    option.SetTitleDict(NewLanguageTexts({{"en", ""}}));
    EXPECT_EQ(option.title(), "");
    DelayedEvent event;
    event.SetLogDict(NewLanguageTexts({{"ru", "лог"}}));
    EXPECT_EQ(event.log(), "");
    EXPECT_EQ(event.notification(), "");
}

TEST(CardCategoryTest, NamesAndNumbersConvertBothWays) {
    struct Case {
        std::string text;
        std::optional<CardCategory> expected;
    };
    // Numbers are accepted from 0 to 24 and names only in their exact spelling, so "2" is Work
    // while "2x" and "work" are nothing.
    const Case cases[] = {
        {"Dream", CardCategory::Dream},
        {"BusinessSmall", CardCategory::BusinessSmall},
        {"Family", CardCategory::Family},
        {"2", CardCategory::Work},
        {"24", CardCategory::Family},
        {"25", std::nullopt},
        {"-1", std::nullopt},
        {"work", std::nullopt},
        {"Work ", std::nullopt},
        {"", std::nullopt},
        {"2x", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CardCategoryFromText(c.text), c.expected) << c.text;
    // The loop follows kCardCategoryCount, so a newly counted category is checked without touching
    // this test.
    for (std::size_t i = 0; i < kCardCategoryCount; ++i) {
        const auto category = static_cast<CardCategory>(i);
        EXPECT_EQ(CardCategoryFromText(CardCategoryName(category)), category);
    }
}

TEST(CardTest, ConstructedValues) {
    const Card card;
    EXPECT_EQ(card.category, CardCategory::Dream);
    EXPECT_EQ(card.id(), "id0");
    EXPECT_FALSE(card.image.has_value());
    EXPECT_EQ(card.stockMaxPrice, kMax);
    EXPECT_EQ(card.actionInterval, 2);
    // -1 is not the same as 0: a card with duration 0 is instant, while -1 keeps it in the
    // holdings.
    EXPECT_EQ(card.duration, -1);
    EXPECT_EQ(card.chance, 1.0f);
    EXPECT_TRUE(card.predictable);
    EXPECT_TRUE(card.book);
    EXPECT_EQ(card.loanYearsMin, 1);
    EXPECT_EQ(card.loanYearsMax, 3);
    EXPECT_EQ(card.loanPercent, 0.2f);
    EXPECT_EQ(card.stockTrendFactor, 1.0f);
    EXPECT_EQ(card.botRate, 0.0f);
    EXPECT_FALSE(card.costInPoints.has_value());
    EXPECT_EQ(card.action, nullptr);
    // The constructor lowers the id, Cyrillic letters included, so ids can be compared without
    // regard to how they were typed.
    EXPECT_EQ(Card("Работа").id(), "работа");
    EXPECT_EQ(BasketCard("@Basket").id(), "@basket");
    EXPECT_EQ(DelayedEvent().trendFactor, 0.0f);
    EXPECT_EQ(BusinessUpgrade().delay, 0);
}

TEST(CardTest, PriceSetterCapsTheStockHistoryAndPriceOriginalFollowsIt) {
    struct Case {
        const char* name;
        CardCategory category;
        int32_t stockMaxPrice;
        std::vector<int32_t> prices;
        int32_t price;
        int32_t priceOriginal;
        std::vector<int32_t> history;
    };
    // As prices are negative, the cap is an upper bound. With the cap -10 a price of -5 enters the
    // history as -10, and price() reads that entry, while priceOriginal() still gives the -5 that
    // was passed. -50 already lies under the cap and stays. Once there are more entries, the
    // original price is the second one, here -120 and not the first, -100.
    const Case cases[] = {
        {"a stock price below the cap is lifted in the history only", CardCategory::Stock, -10, {-5}, -10, -5, {-10}},
        {"a stock price past the cap is kept", CardCategory::Stock, -10, {-50}, -50, -50, {-50}},
        {"a stock's original price is its second entry",
         CardCategory::Stock,
         kMax,
         {-100, -120, -90},
         -90,
         -120,
         {-100, -120, -90}},
        {"other cards keep no history", CardCategory::Routine, -10, {-5}, -5, -5, {}},
    };
    for (const Case& c : cases) {
        auto card = MakeCard(c.category);
        card->stockMaxPrice = c.stockMaxPrice;
        // The order of the calls is the order of the history, and the last entry becomes the
        // current price.
        for (int32_t price : c.prices)
            card->setPrice(price);
        EXPECT_EQ(card->price(), c.price) << c.name;
        EXPECT_EQ(card->priceOriginal(), c.priceOriginal) << c.name;
        EXPECT_EQ(card->stockHistory, c.history) << c.name;
    }
}

TEST(CardTest, LoanPriceAndStockSumAreClampedProducts) {
    struct Case {
        const char* name;
        CardCategory category;
        int32_t duration;
        int32_t loanMonthlyMain;
        int32_t stockPrice;
        int32_t stockCount;
        int32_t price;
        int32_t stockSum;
    };
    // A loan's price is the months left times the monthly principal, as a cost: 10 * 50 gives
    // -500. A stock's sum is price times count: -100 * 30 gives -3000. Both 100000 * 100000
    // products are 10 billion, far beyond 32 bits, and must stop at -kMax instead of wrapping
    // round to a wrong sign or size.
    const Case cases[] = {
        {"the principal still owed", CardCategory::Loan, 10, 50, 0, 0, -500, 0},
        {"a principal past 32 bits saturates", CardCategory::Loan, 100000, 100000, 0, 0, -kMax, 0},
        {"the value of the shares", CardCategory::Stock, -1, 0, -100, 30, -100, -3000},
        {"a value past 32 bits saturates", CardCategory::Stock, -1, 0, -100000, 100000, -100000, -kMax},
    };
    for (const Case& c : cases) {
        auto card = MakeCard(c.category);
        card->duration = c.duration;
        card->loanMonthlyMain = c.loanMonthlyMain;
        // Only the stock gets a price, since a loan computes its own from duration and principal.
        if (c.category == CardCategory::Stock)
            card->setPrice(c.stockPrice);
        card->stockCount = c.stockCount;
        EXPECT_EQ(card->price(), c.price) << c.name;
        EXPECT_EQ(card->stockSum(), c.stockSum) << c.name;
        if (card->isLoan()) {
            EXPECT_EQ(card->priceOriginal(), c.price) << c.name;
        }
    }
}

// The title's "@price" is the amount the cost row shows, in the display currency, wherever the
// realty market and the currency stand when the card is shown; the loan taken for it keeps it.
TEST_F(CardTextTest, ATitleNamingItsPriceShowsTheCostAsTheCardIsShown) {
    auto flat = MakeCard(CardCategory::RealtySmall);
    flat->basePrice = -4000000;
    flat->SetTitleDict(NewLanguageTexts(LanguageTexts{{"ru", "Студия за @price"}, {"en", "Studio for @price"}}));
    // The expected text is built anew on each call, so it follows the cost and the currency as
    // they change below.
    const auto shown = [&flat] { return "Studio for " + Localization::units::CurrencyFormat(flat->cost()); };
    EXPECT_EQ(flat->title(), shown());
    EXPECT_EQ(flat->title(), "Studio for " + Localization::units::CurrencyFormat(4000000));

    auto index = MakeCard(CardCategory::Stock);
    // The last price over the original one, 145 to 100, puts the realty index at 1.45.
    for (int32_t price : {-100, -100, -145})
        index->setPrice(price);
    Scene::current().createObject("Market")->addComponent<StockManager>()->realty = index;
    // Without a cost that has really moved, a title still showing the old amount would pass the
    // checks that follow.
    ASSERT_NE(flat->cost(), 4000000);
    EXPECT_EQ(flat->title(), shown());
    // The flat has no subtitle, so the title stands in, and its price must be filled in on that
    // path as well.
    EXPECT_EQ(flat->subtitle(), shown());
    // Changing only the currency rate must alter the title too, so the amount cannot be stored
    // when the text is set.
    SettingsManager::instance()->currentCurrencyMod = 0.1f;
    EXPECT_EQ(flat->title(), shown());

    // This returns the texts of both languages with the amount already written in, so they no
    // longer follow the market. The Russian text must be filled in although English is current.
    const LanguageTexts kept = flat->TitleTextsShown();
    ASSERT_NE(kept.find("en"), nullptr);
    ASSERT_NE(kept.find("ru"), nullptr);
    EXPECT_EQ(*kept.find("en"), shown());
    EXPECT_EQ(*kept.find("ru"), "Студия за " + Localization::units::CurrencyFormat(flat->cost()));
}

TEST(CardTest, RealtyPricesFollowTheMarketsRealtyIndex) {
    auto realty = MakeCard(CardCategory::RealtyMedium);
    // A price off the step shows the rounding: -4010 becomes -4100, away from zero, so a cost is
    // never rounded in the player's favour.
    realty->basePrice = -4010;
    // price() ignores this stored value for realty and works from basePrice. Only priceOriginal()
    // returns it, as checked further down.
    realty->setPrice(-1);
    realty->setLoanSumMax(1000);
    // Without a market the index is 1; the price is rounded up on its step.
    EXPECT_EQ(realty->price(), -4100);
    EXPECT_EQ(realty->loanSumMax(), 1000);

    auto index = MakeCard(CardCategory::Stock);
    // The index becomes 150 / 100 = 1.5.
    for (int32_t price : {-100, -100, -150})
        index->setPrice(price);
    Scene::current().createObject("Market")->addComponent<StockManager>()->realty = index;
    // The factor is applied before the rounding: -4010 * 1.5 = -6015, which goes to -6100.
    // Rounding first would give -4100 * 1.5 = -6150 and then -6200.
    EXPECT_EQ(realty->price(), -6100);
    EXPECT_EQ(realty->loanSumMax(), 1500);
    EXPECT_EQ(realty->priceOriginal(), -1);

    // A card marked to follow the index is priced the same way; its loan limit is not scaled.
    auto follower = MakeCard(CardCategory::Routine);
    // The flag makes a card of another category use basePrice and the index: -1000 * 1.5 = -1500.
    follower->realtyFactor = true;
    follower->basePrice = -1000;
    follower->setLoanSumMax(1000);
    EXPECT_EQ(follower->price(), -1500);
    EXPECT_EQ(follower->loanSumMax(), 1000);
}

TEST(CardTest, ExpenseGrowsToTheBasketShareOfTheIncome) {
    struct Case {
        int32_t income;
        float bonusBasket;
        int32_t playerIncome;
        int32_t expense;
    };
    // The expense is the larger in size of the stored one and the rounded share of the player's
    // income. For 10000 the share is 10000 * 0.3 = 3000, which beats 1000. In the last row the
    // smallest int32_t has no positive counterpart in 32 bits, so its size cannot be taken by
    // plain negation, and it must come back unchanged.
    const Case cases[] = {
        {-1000, 0.0f, 1000000, -1000},  // no basket share: the stored expense
        {-1000, 0.3f, 3000, -1000},     // the share 900 is below the stored size
        {-1000, 0.3f, 3340, -1000},     // 1002 rounds to 1000
        {-1000, 0.3f, 10000, -3000},    // the share is larger
        {500, 0.3f, 10000, 500},        // an income is never a basket
        {std::numeric_limits<int32_t>::min(), 0.5f, 10, std::numeric_limits<int32_t>::min()},
    };
    for (const Case& c : cases) {
        auto card = MakeCard(CardCategory::Other, c.income);
        card->bonusBasket = c.bonusBasket;
        EXPECT_EQ(card->GetExpense(c.playerIncome), c.expense) << c.income << " " << c.playerIncome;
    }
    // Without a current player the share is that of no income; with one, of the player's income.
    auto card = MakeCard(CardCategory::Other, -1000);
    card->bonusBasket = 0.3f;
    EXPECT_EQ(card->income(), -1000);
    GameObject* objects = Scene::current().createObject("Party");
    GameManager* game = objects->addComponent<GameManager>();
    // A game with nobody seated must behave like no game at all.
    EXPECT_EQ(card->income(), -1000);
    Player* player = objects->addComponent<Player>();
    player->income = 10000;
    // Seating the player is what links the income of 10000 to the card: the same getter now gives
    // -3000, while RealIncome keeps the stored -1000.
    game->SeatAsCurrent(player);
    EXPECT_EQ(card->income(), -3000);
    EXPECT_EQ(card->RealIncome(), -1000);
}

TEST(CardTest, IncomeWithBonusByCategory) {
    struct Case {
        const char* name;
        CardCategory category;
        int32_t income;
        float bonus;
        int32_t expected;
    };
    // The sign rule differs by category. A business bonus is taken from the size of the income and
    // added, so +10% turns -1000 into -900 and -10% turns it into -1100. A realty bonus multiplies
    // the signed value, so +10% turns -1000 into -1100. A salary is rounded up to tens, 1234 to
    // 1240, even with no bonus. The other card ignores its bonus.
    const Case cases[] = {
        {"business expense, positive bonus", CardCategory::BusinessSmall, -1000, 0.1f, -900},
        {"business income, negative bonus", CardCategory::BusinessMedium, 1000, -0.1f, 900},
        {"business income, positive bonus", CardCategory::BusinessBig, 1000, 0.1f, 1100},
        {"business expense, negative bonus", CardCategory::BusinessSmall, -1000, -0.1f, -1100},
        {"business bonus past 32 bits saturates", CardCategory::BusinessSmall, kMax, 1.0f, kMax},
        {"salary bonus rounded up to its step", CardCategory::Work, 1234, 0.0f, 1240},
        {"salary with bonus", CardCategory::Work, 1000, 0.15f, 1150},
        {"realty bonus", CardCategory::RealtySmall, 2000, 0.5f, 3000},
        {"realty expense grows away from zero", CardCategory::RealtyBig, -1000, 0.1f, -1100},
        {"other cards: the income", CardCategory::Routine, -1000, 0.5f, -1000},
    };
    for (const Case& c : cases) {
        auto card = MakeCard(c.category, c.income);
        // The three bonuses get the same value, so the category alone decides which rule is
        // applied.
        card->bonusBusiness = c.bonus;
        card->bonusSalary = c.bonus;
        card->bonusRealty = c.bonus;
        EXPECT_EQ(card->incomeWithBonus(), c.expected) << c.name;
    }
}

TEST(CardTest, AssetAndLiabilityTests) {
    struct Case {
        const char* name;
        CardCategory category;
        int32_t price;
        int32_t income;
        bool holy;
        bool active;
        bool passive;
    };
    // An asset needs a price other than zero, and must then be a stock, a deposit or a card with
    // positive income. That is why the free stock fails despite its income of 100. A liability
    // costs money and has negative income, but a holy card and a course are excepted. A card can
    // be neither, as the routine cost shows.
    const Case cases[] = {
        {"a free card is no asset", CardCategory::Stock, 0, 100, false, false, false},
        {"a routine cost is no asset", CardCategory::Routine, -10, 0, false, false, false},
        {"a stock is an asset", CardCategory::Stock, -10, 0, false, true, false},
        {"a paying card is an asset", CardCategory::Routine, -10, 5, false, true, false},
        {"a deposit is an asset", CardCategory::Deposit, -10, 0, false, true, false},
        {"a costly habit is a liability", CardCategory::Habit, -100, -50, false, false, true},
        {"a holy habit is none", CardCategory::Habit, -100, -50, true, false, false},
        {"a course is none", CardCategory::HighEducation, -100, -50, false, false, false},
    };
    for (const Case& c : cases) {
        auto card = MakeCard(c.category, c.income);
        card->setPrice(c.price);
        card->holy = c.holy;
        EXPECT_EQ(card->isActive(), c.active) << c.name;
        EXPECT_EQ(card->isPassive(), c.passive) << c.name;
    }
}

TEST(CardTest, ReturnsAndStateTests) {
    auto card = MakeCard(CardCategory::BusinessSmall, 1000);
    // With no price and no hours set, both ratios are 0, so neither getter divides by zero.
    EXPECT_EQ(card->koi(), 0.0f);
    EXPECT_EQ(card->hourPrice(), 0);
    card->setPrice(-12000);
    card->time = -30;
    // A year of income over the price: 1000 * 12 / 12000 = 1.
    EXPECT_FLOAT_EQ(card->koi(), 1.0f);
    // The income is divided by the negative hours, 1000 / -30, and the fraction is dropped, which
    // leaves -33.
    EXPECT_EQ(card->hourPrice(), -33);
    EXPECT_FALSE(card->isBusinessInProcess());
    DelayedEvent setUp;
    setUp.delay = 2;
    // A pending event marks the business as still being set up, and the card's delay is taken from
    // it.
    card->delayed.push_back(setUp);
    EXPECT_EQ(card->delay(), 2);
    EXPECT_TRUE(card->isBusinessInProcess());
    // From the first upgrade level on, a pending event no longer counts as setting up.
    card->upgradeLevel = 1;
    EXPECT_FALSE(card->isBusinessInProcess());

    auto course = MakeCard(CardCategory::Workshop);
    EXPECT_FALSE(course->isEducationInProcess());
    course->delayed.push_back(setUp);
    EXPECT_TRUE(course->isEducationInProcess());

    auto realty = MakeCard(CardCategory::RealtySmall);
    realty->canBeSaled = true;
    realty->reject = true;
    // Being sellable is not enough for this realty: once reject is off, it cannot be dropped.
    EXPECT_TRUE(realty->canBeDropped());
    realty->reject = false;
    EXPECT_FALSE(realty->canBeDropped());
}

TEST(CardTest, GiveAndTargetQueries) {
    struct GiveCase {
        const char* give;
        bool flags;
    };
    // A flag is a non-blank entry without "=". One flag among assignments is enough, while blank
    // entries between commas do not count.
    const GiveCase gives[] = {{"a=1, флаг", true}, {"a=1,b=2", false}, {"", false}, {" , ,", false}, {"флаг", true}};
    for (const GiveCase& c : gives) {
        Card card;
        card.setGive(c.give);
        EXPECT_EQ(card.GiveFlags(), c.flags) << c.give;
    }
    Card card;
    card.setGive("Машина, Дом=1");
    EXPECT_EQ(card.give(), "машина, дом=1");
    EXPECT_TRUE(card.IsCardGiveVar("машина"));
    // Entries are compared whole, so the beginning of a name is no match.
    EXPECT_FALSE(card.IsCardGiveVar("маш"));
    // The achievement queries lower the wanted text themselves, whereas IsCardGiveVar is given
    // lower-case names here.
    EXPECT_TRUE(card.IsCardGiveVarForAchievement("МАШИНА"));
    const std::vector<std::string> wanted{"Самолёт", "ДОМ=1"};
    // One match from the list is enough. "ДОМ=1" matches the whole entry, assignment included.
    EXPECT_TRUE(card.IsCardGivesVarForAchievement(wanted));
    EXPECT_EQ(wanted.front(), "Самолёт");
    EXPECT_FALSE(card.IsCardGivesVarForAchievement({"самолёт"}));

    // A card without targets accepts any target.
    EXPECT_TRUE(card.IsCardHaveTarget("любой"));
    card.setTargets("Нефть, газ");
    EXPECT_TRUE(card.IsCardHaveTarget("газ"));
    // The stored targets are lower case and the argument is compared as given, so a caller must
    // pass lower-case text.
    EXPECT_FALSE(card.IsCardHaveTarget("Нефть"));
}

TEST(CardTest, DeepCopyIsIndependentAndSharesTextsAndAction) {
    auto card = MakeCard(CardCategory::Stock);
    card->setPrice(-100);
    card->SetTitleDict(NewLanguageTexts({{"ru", "Акция"}, {"en", "Share"}}));
    card->action = std::make_shared<const ActionCard>("работа", std::vector<CardActionKind>{CardActionKind::Work});
    DelayedEvent event;
    event.delay = 3;
    card->delayed.push_back(event);
    CardOption option;
    option.delayed.push_back(event);
    card->options.push_back(option);
    BusinessUpgrade upgrade;
    // The event sits at three depths, directly on the card and inside an option and an upgrade,
    // because a copy that shared an inner list would count down the delays of both cards.
    upgrade.delayed.push_back(event);
    card->upgrades.push_back(upgrade);

    std::shared_ptr<Card> copy = card->DeepCopy();
    ASSERT_NE(copy, card);
    copy->setPrice(-200);
    copy->stockCount = 5;
    copy->delayed[0].delay -= 1;
    copy->options[0].delayed[0].delay -= 1;
    copy->upgrades[0].delayed[0].delay -= 1;
    // This gives the copy another dictionary and must leave the one it had in common with the
    // original untouched.
    copy->SetTitleDict(NewLanguageTexts({{"ru", "Другая"}}));

    EXPECT_EQ(card->stockHistory, std::vector<int32_t>{-100});
    EXPECT_EQ(card->stockCount, 0);
    EXPECT_EQ(card->delayed[0].delay, 3);
    EXPECT_EQ(card->options[0].delayed[0].delay, 3);
    EXPECT_EQ(card->upgrades[0].delayed[0].delay, 3);
    EXPECT_EQ(card->titleInvariant(), "Акция");
    // The action is the same object in both cards, which is harmless because it is const.
    EXPECT_EQ(copy->action, card->action);

    auto basket = std::make_shared<BasketCard>("@basket");
    // The copy is made by the object's real type, so a basket does not shrink to a plain Card.
    std::shared_ptr<Card> basketCopy = basket->DeepCopy();
    EXPECT_NE(dynamic_cast<BasketCard*>(basketCopy.get()), nullptr);
    EXPECT_EQ(basketCopy->id(), "@basket");
}

TEST(CardTest, UpdateForOptionMakesTheCardTheVariant) {
    struct Case {
        const char* give;
        int32_t duration;
    };
    // A card that gives flags stays in the holdings; assignments alone leave it instant.
    const Case cases[] = {{"флаг", -1}, {"a=1", 0}};
    for (const Case& c : cases) {
        auto card = MakeCard(CardCategory::Weekend, 10);
        // Duration 0 makes the card instant. UpdateForOption has to raise it to -1 when the option
        // gives a flag, or the flag would not stay with the player.
        card->duration = 0;
        card->setNeed("условие");
        card->SetLogTakedDict(NewLanguageTexts({{"ru", "карта"}}));
        CardOption option;
        option.price = -700;
        option.income = -20;
        option.time = -4;
        option.setGive(c.give);
        option.setRemove("Старое");
        option.loanSumMax = 900;
        option.loanPercent = 0.3f;
        option.bonusBasket = 0.1f;
        option.SetLogTakedDict(NewLanguageTexts({{"ru", "вариант"}}));
        DelayedEvent event;
        event.delay = 2;
        option.delayed.push_back(event);

        card->UpdateForOption(option);
        EXPECT_EQ(card->duration, c.duration) << c.give;
        EXPECT_EQ(card->price(), -700);
        EXPECT_EQ(card->RealIncome(), -20);
        EXPECT_EQ(card->time, -4);
        EXPECT_EQ(card->remove(), "старое");
        EXPECT_EQ(card->loanSumMax(), 900);
        EXPECT_EQ(card->loanPercent, 0.3f);
        EXPECT_EQ(card->bonusBasket, 0.1f);
        // The option has no condition of its own, and the card's condition is still there
        // afterwards.
        EXPECT_EQ(card->need(), "условие");
        EXPECT_EQ(card->GetLogTakedDict(), option.GetLogTakedDict());
        // The card's events are its own.
        card->delayed[0].delay = 0;
        EXPECT_EQ(option.delayed[0].delay, 2);
    }
}

TEST(CardTest, UpdateForDelayedAppliesTheEvent) {
    auto card = MakeCard(CardCategory::BusinessSmall, 0);
    DelayedEvent event;
    event.income = 3000;
    event.time = -10;
    event.bonusBusiness = 0.2f;
    event.setGive("Готово");
    event.setTargets("Акция");
    card->UpdateForDelayed(event);
    EXPECT_EQ(card->RealIncome(), 3000);
    EXPECT_EQ(card->time, -10);
    // The event's text is appended after a comma even when the card gave nothing before, which
    // leaves an empty first entry. The next check makes sure that this entry does not match an
    // empty name.
    EXPECT_EQ(card->give(), ",готово");
    EXPECT_FALSE(card->IsCardGiveVar(""));
    EXPECT_TRUE(card->IsCardGiveVar("готово"));
    EXPECT_EQ(card->bonusBusiness, 0.2f);
    EXPECT_EQ(card->targets(), "акция");

    DelayedEvent noGive;
    card->UpdateForDelayed(noGive);
    // An event that gives nothing leaves the list alone, without adding another comma.
    EXPECT_EQ(card->give(), ",готово");
    // Targets are replaced and not appended, so an event without targets clears them, and the card
    // then accepts any target.
    EXPECT_EQ(card->targets(), "");
}

TEST(CardTest, UpgradePriceIsAPercentageOfTheCardPrice) {
    struct Case {
        int32_t cardPrice;
        int32_t pricePercent;
        int32_t price;
        int32_t expected;
    };
    // A percentage other than 0 is added to the card's price and the upgrade's own price is
    // ignored: -500 plus 20% is -600, and -1000 less 10% is -900. With 0 the own price counts,
    // here -7.
    const Case cases[] = {{-500, 20, -1, -600}, {-1000, -10, -1, -900}, {-1000, 0, -7, -7}};
    for (const Case& c : cases) {
        BusinessUpgrade upgrade;
        upgrade.pricePercent = c.pricePercent;
        upgrade.price = c.price;
        EXPECT_EQ(upgrade.GetPrice(c.cardPrice), c.expected);
    }
}

TEST(CardSetTest, MembersByIdentityInInsertionOrder) {
    auto first = std::make_shared<Card>();
    auto second = std::make_shared<BasketCard>();
    CardSet set;
    EXPECT_TRUE(set.Add(first));
    EXPECT_TRUE(set.Add(second));
    // Adding a member again is refused and changes neither size nor order.
    EXPECT_FALSE(set.Add(first));
    ASSERT_EQ(set.size(), 2u);
    EXPECT_EQ(set.cards().front(), first);
    EXPECT_TRUE(set.Remove(first.get()));
    // A second removal reports false, so a caller can tell whether the card was still a member.
    EXPECT_FALSE(set.Remove(first.get()));
    EXPECT_FALSE(set.Contains(first.get()));
    EXPECT_TRUE(set.Contains(second.get()));
}

}  // namespace
