/*
 * Checks how the computer opponent picks a kind of education, a kind and size of income, and a
 * particular course. A test sets cash and the derived figures by hand, asks AIManager for a
 * choice, and compares the result and often the trace text that explains it. Where chance plays a
 * part, the test seeds the generator, makes the same draw itself to learn the outcome, then seeds
 * again before the call. Table cases mostly share one player, so they clear the decks and flags
 * that an earlier case may have filled.
 */
#include "AIFixture.h"

#include "config/SettingsManager.h"
#include "utils/Helpers.h"

#include <gtest/gtest.h>

namespace {

using Cards = std::vector<std::shared_ptr<Card>>;

class AIChoiceRulesTest : public AIFixture {
protected:
    // A card database with the given courses.
    void Courses(const std::string& json) {
        CardsDeck* deck = Scene::current().createObject("Cards")->addComponent<CardsDeck>();
        ASSERT_TRUE(deck->InitCardsData(json));
    }
    // Builds a course that passes the rating check, with the same title in both languages so that
    // the title compares equal under either. The price is negative for a cost: -500 means the
    // course costs 500.
    static std::shared_ptr<Card> Course(CardCategory category, const std::string& title, int32_t price,
                                        const std::string& subcategory = "", const std::string& give = "") {
        auto card = MakeCard(category, title, 0, 0, price);
        card->SetTitleDict(NewLanguageTexts({{"ru", title}, {"en", title}}));
        card->SetSubcategoryDict(NewLanguageTexts({{"ru", subcategory}, {"en", subcategory}}));
        card->setGive(give);
        card->botRate = 1;
        return card;
    }
};

// The six cases cover too little free time, one or both kinds of course open, none open, and a
// high cash flow. With time 10 the bot takes a time course while one is open and a workshop
// otherwise; with nothing open it falls back to higher education.
TEST_F(AIChoiceRulesTest, EducationKindFollowsFreeTimeCashFlowAndOpenCourses) {
    struct Case {
        const char* name;
        const char* database;
        int32_t time;
        int32_t cashflow;
        CardCategory chosen;
    };
    const char* both = R"({"Workshop": {"семинар": {"botRate": 1}}, "TimeManagement": {"техника": {"botRate": 1}}})";
    const char* workshopsOnly = R"({"Workshop": {"семинар": {"botRate": 1}}})";
    const char* timeOnly = R"({"TimeManagement": {"техника": {"botRate": 1}}})";
    const char* none = R"({})";
    // Seed 1: the half-chance draw is true and the fifth-chance draw false.
    const Case cases[] = {
        {"short of time with open time courses", timeOnly, 10, 0, CardCategory::TimeManagement},
        {"short of time with every time course done", workshopsOnly, 10, 0, CardCategory::Workshop},
        {"both open: the half-chance draw", both, 100, 0, CardCategory::Workshop},
        {"time courses only", timeOnly, 100, 0, CardCategory::TimeManagement},
        {"nothing open", none, 100, 0, CardCategory::HighEducation},
        {"rich flow falls through in four of five", workshopsOnly, 100, 10000, CardCategory::Workshop},
    };
    // These two assertions guard the table: its expected choices hold only while seed 1 gives true
    // and then false, so a changed generator fails here and not in a puzzling case below.
    Random::Seed(1);
    ASSERT_TRUE(Helpers::RandomBool(0.5f));
    ASSERT_FALSE(Helpers::RandomBool(0.2f));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene is needed for each card database. The steps of AIFixture::SetUp are repeated
        // by hand without its listener call, because a second registration would overwrite the
        // saved previous listener and TearDown would then restore the wrong one.
        Scene::resetCurrent();
        PlayerFixture::SetUp();
        player->isBot = true;
        game->SeatAsCurrent(player);
        ai = Scene::current().createObject("AI")->addComponent<AIManager>();
        Courses(c.database);
        Figures(c.cashflow, 0, c.time);
        // Seeding comes after the setup, so draws made while building the scene cannot shift the
        // result or the count.
        Random::Seed(1);
        EXPECT_EQ(ai->ChooseEducationType(*player), c.chosen);
        // Both draws are made even when free time or the open courses settle the choice, so the
        // random sequence moves on by the same amount in each case.
        EXPECT_EQ(DrawsSinceSeed(), 2);
    }
}

TEST_F(AIChoiceRulesTest, RichFlowChoosesHigherEducationOnTheFifthChanceDraw) {
    Courses(R"({"Workshop": {"семинар": {"botRate": 1}}})");
    Figures(10000, 0, 100);
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        Random::Seed(seed);
        // The rule makes the half-chance draw first, so it has to be consumed here before the
        // fifth-chance draw that decides.
        Helpers::RandomBool(0.5f);
        const bool education = Helpers::RandomBool(0.2f);
        Random::Seed(seed);
        EXPECT_EQ(ai->ChooseEducationType(*player), education ? CardCategory::HighEducation : CardCategory::Workshop);
    }
    // This line in the traces shows that at least one of the thirty seeds led to higher education,
    // so the loop did not pass on workshops alone.
    EXPECT_TRUE(Traced(Plus("берем образование")));
}

TEST_F(AIChoiceRulesTest, IncomeKindByCashBandAndFreeTime) {
    struct Case {
        int64_t cash;
        int32_t time;
        bool d90;
        IncomeType chosen;
    };
    const int64_t H = SettingsManager::moneyEdgeH;
    // H is 5,000,000, as the trace below shows, so 5 * H lies above the 20,000,000 step and H - 1
    // just under the 5,000,000 one. Below H the wanted draw matters when time is short: at H - 1
    // with time 10 a true draw gives realty and a false one stocks.
    const Case cases[] = {
        {5 * H, 300, true, IncomeType::Business},  {5 * H, 100, true, IncomeType::Realty},
        {H - 1, 10, true, IncomeType::Realty},     {H - 1, 10, false, IncomeType::Stock},
        {200000, 60, false, IncomeType::Business}, {99999, 10, true, IncomeType::Realty},
        {99999, 20, false, IncomeType::Business},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cash);
        // Searches for the first seed whose nine-in-ten draw has the result the case wants. A
        // false draw is the rare one, so that search may run over several seeds.
        uint32_t seed = 1;
        for (;; ++seed) {
            Random::Seed(seed);
            if (Helpers::RandomBool(0.9f) == c.d90)
                break;
        }
        Cash(c.cash);
        player->time = c.time;
        // The search used up the draw, so the same seed is set again for the rule to make it
        // itself.
        Random::Seed(seed);
        EXPECT_EQ(ai->ChooseIncomeType(*player), c.chosen);
    }
    // This is the path of the first case: 25,000,000 passes both cash steps, then time 300 reaches
    // 200 and a business is chosen.
    EXPECT_TRUE(Traced(
        Plus("Наличные (25000000) >=20m (20000000)") + "\n\t" + Plus("Готовимся выигрывать и берем недвижимость") +
        "\n\t" + Plus("Наличные (25000000) >=5m (5000000)") + "\n\t" + Plus("Время (300) >=200 (200) Берем бизнес")));
}

TEST_F(AIChoiceRulesTest, BusinessSizeByHoldingsCashAndCommunication) {
    struct Case {
        const char* name;
        bool small;
        bool big;
        bool ready;
        int64_t cash;
        int32_t cashflow;
        IncomeScale chosen;
    };
    // Skill or an owned big business opens the way to a big one. With the skill and 3,000,000 in
    // cash the flow must exceed 60,000: 60,001 gives big and 60,000 gives medium. In the middle
    // band, a small business already held makes the difference between medium and small.
    const Case cases[] = {
        {"big business and 3m", false, true, false, 3000000, 0, IncomeScale::Big},
        {"no skill never climbs to big", false, false, false, 6000000, 100000, IncomeScale::Medium},
        {"ready and 5m", false, false, true, 5000000, 0, IncomeScale::Big},
        {"ready, 3m and cash flow", false, false, true, 3000000, 60001, IncomeScale::Big},
        {"ready, 3m, little cash flow", false, false, true, 3000000, 60000, IncomeScale::Medium},
        {"poor", true, false, false, 99999, 0, IncomeScale::Small},
        {"middle with a small business", true, false, false, 500000, 0, IncomeScale::Medium},
        {"middle without one", false, false, false, 500000, 0, IncomeScale::Small},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto category : {CardCategory::BusinessSmall, CardCategory::BusinessBig})
            player->decks[CategoryIndex(category)].clear();
        if (c.small)
            Give(CardCategory::BusinessSmall, "малый");
        if (c.big) {
            StillInProcess(*Give(CardCategory::BusinessBig, "крупный"));
        }
        // The flag set by a ready case would otherwise stay with the player and make the following
        // cases ready too.
        player->giveCache.clear();
        if (c.ready)
            player->giveCache.insert("общение-3");
        Cash(c.cash);
        // The derived figures are set last, since a balance recomputation resets them.
        Figures(c.cashflow, 0, 0);
        EXPECT_EQ(ai->ChooseBusinessScale(*player), c.chosen);
    }
    EXPECT_TRUE(Traced(Plus("У игрока нет скрупного бизнеса")));
    EXPECT_TRUE(Traced(Plus("Не готов искать крупный бизнес (знает false, общ false)")));
}

TEST_F(AIChoiceRulesTest, RealtySizeAtTheEdges) {
    struct Case {
        int64_t cash;
        IncomeScale chosen;
    };
    // Both limits belong to the upper band: 999,999 is small and 1,000,000 medium, 19,999,999 is
    // medium and 20,000,000 big.
    const Case cases[] = {{999999, IncomeScale::Small},
                          {1000000, IncomeScale::Medium},
                          {19999999, IncomeScale::Medium},
                          {20000000, IncomeScale::Big}};
    for (const Case& c : cases) {
        Cash(c.cash);
        EXPECT_EQ(ai->ChooseRealtyScale(*player), c.chosen) << c.cash;
    }
    // The line names twice the threshold the rule tests.
    EXPECT_TRUE(Traced(Plus("Наличные (1000000) >=2m (2000000) => берем среднюю недвижимость")));
}

TEST_F(AIChoiceRulesTest, EducationCandidatesCostLessThanCashAreBotRatedAndTakeable) {
    Cash(100000);
    Figures(100000, 0, 100);
    // A course must cost less than the cash held, so a price equal to the 100,000 is refused. The
    // other two cards are cheap and fail on one point each: no bot rating, or a needed flag the
    // player lacks. The null entry in the list is passed over.
    auto exact = Course(CardCategory::TimeManagement, "Точно", -100000);
    auto unrated = Course(CardCategory::TimeManagement, "Без рейтинга", -10);
    unrated->botRate = 0;
    auto forbidden = Course(CardCategory::TimeManagement, "Запрещено", -10);
    forbidden->setNeed("нет-такого-флага");
    EXPECT_EQ(ai->ChooseEducationCard(CardCategory::TimeManagement, {exact, nullptr, unrated, forbidden}, *player),
              nullptr);
    EXPECT_TRUE(Traced(Plus("[1] => Отказ, ни одна карточка не удовлетворяет базовым условиям")));

    // One unit cheaper than the cash is enough: 99,999 < 100,000.
    auto cheap = Course(CardCategory::TimeManagement, "Дёшево", -99999);
    Random::Seed(1);
    EXPECT_EQ(ai->ChooseEducationCard(CardCategory::TimeManagement, {exact, cheap, forbidden}, *player), cheap);
    // One draw is made although a single candidate is left.
    EXPECT_EQ(DrawsSinceSeed(), 1);
    EXPECT_TRUE(Traced(NoteOf("Выбрана карточка: Дёшево")));
}

TEST_F(AIChoiceRulesTest, HighEducationPriorities) {
    struct Case {
        const char* name;
        std::vector<std::string> titles;
        bool employed;
        bool firstDegree;
        std::string chosen;
    };
    // The list order is chosen against the rule where possible: "MBA" wins though the discounted
    // course comes first, and the discount wins for an employed player though it comes second.
    // Only the last case, where no title is preferred, falls back to the first course.
    const Case cases[] = {
        {"only MBA courses skip to the titles", {"MBA со скидкой", "MBA"}, false, false, "MBA"},
        {"employed take the discount", {"MBA", "MBA со скидкой"}, true, false, "MBA со скидкой"},
        {"with a first degree marketing first", {"Экономическое", "Маркетинговое"}, false, true, "Маркетинговое"},
        {"first degree wanted", {"MBA", "Техническое"}, false, false, "Техническое"},
        {"otherwise the first", {"Рисование", "Лепка"}, false, true, "Рисование"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->decks[CategoryIndex(CardCategory::Work)].clear();
        if (c.employed)
            Give(CardCategory::Work, "работа");
        player->giveCache.clear();
        // This flag stands for a finished first degree and moves the choice from degree courses to
        // marketing.
        if (c.firstDegree)
            player->giveCache.insert("гуманитарное");
        // Cash, flow and time are ample, so no course drops out on the basic conditions and the
        // priorities alone decide.
        Cash(1000000);
        Figures(100000, 0, 100);
        Cards cards;
        for (const std::string& title : c.titles) {
            const bool degree = title == "Техническое" || title == "Экономическое";
            cards.push_back(Course(CardCategory::HighEducation, title, -1000, "", degree ? "техническое" : ""));
        }
        AIDecision trace(player);
        const std::shared_ptr<Card> chosen = ai->ChooseHighEducationCard(cards, *player, trace);
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->titleInvariant(), c.chosen);
    }
}

TEST_F(AIChoiceRulesTest, HighEducationNeedsTimeAndHalfTheCashFlow) {
    // Each course meets one limit exactly and is still refused: the first costs 5,000 a turn out
    // of a flow of 10,000, which is just half, and the second needs all 10 of the free time.
    Figures(10000, 0, 10);
    auto dear = Course(CardCategory::HighEducation, "Дорогое", -10);
    dear->setIncome(-5000);
    auto long_ = Course(CardCategory::HighEducation, "Долгое", -10);
    long_->time = -10;
    AIDecision trace(player);
    EXPECT_EQ(ai->ChooseHighEducationCard({dear, long_}, *player, trace), nullptr);
    EXPECT_EQ(trace.lines().back(), Plus("[2] => Отказ, ни одна карточка не удовлетворяет базовым условиям"));
}

TEST_F(AIChoiceRulesTest, WorkshopSteps) {
    struct Case {
        const char* name;
        bool habit;
        bool employed;
        int64_t cash;
        std::string chosen;
    };
    // A habit outranks a job: with both, personal growth is chosen over the job seminars. Without
    // either, the communication course wins although the job seminars are cheaper.
    const Case cases[] = {
        {"job seminars: the earlier of equal cost", false, true, 100000, "Работа-1"},
        {"communication", false, false, 100000, "Общение"},
        {"habits take personal growth", true, true, 100000, "Рост"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->decks[CategoryIndex(CardCategory::Work)].clear();
        player->decks[CategoryIndex(CardCategory::Habit)].clear();
        if (c.employed)
            Give(CardCategory::Work, "работа");
        if (c.habit)
            Give(CardCategory::Habit, "курение");
        Cash(c.cash);
        // The two job seminars cost the same 500, so their order in this list is what makes the
        // first one win.
        const Cards cards = {
            Course(CardCategory::Workshop, "Работа-1", -500, "Работа"),
            Course(CardCategory::Workshop, "Работа-2", -500, "Работа"),
            Course(CardCategory::Workshop, "Общение", -900, "Личностный рост", "общение-1"),
            Course(CardCategory::Workshop, "Рост", -900, "Личностный рост", "уверенность"),
        };
        AIDecision trace(player);
        const std::shared_ptr<Card> chosen = ai->ChooseWorkshopCard(cards, *player, trace);
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->titleInvariant(), c.chosen);
    }
}

TEST_F(AIChoiceRulesTest, WorkshopWithNothingFoundCancelsAndSplitsTheTrace) {
    Cash(100000);
    Figures(100000, 0, 100);
    const Cards cards = {Course(CardCategory::Workshop, "Искусство", -500, "Менеджмент в Искусстве")};
    EXPECT_EQ(ai->ChooseEducationCard(CardCategory::Workshop, cards, *player), nullptr);
    // The workshop steps finish their trace before the outcome is written, so the listener
    // receives two texts. The second has no opening line with the player's name, only the result
    // and the closing bracket.
    ASSERT_EQ(traces.size(), 2u);
    EXPECT_NE(
        traces[0].find(Plus("7. Если вообще ни на что не хватает денег или больше не осталось семинаров, то отказ.")),
        std::string::npos);
    EXPECT_EQ(traces[1],
              NoteOf("Выбрана карточка: null") + "\n\t" + Plus("Отказ: не выбрано не одной карточки") + "\n<b>)</b>");

    // With more cash the same course is accepted, so the refusal above came from the money and not
    // from the subcategory.
    Cash(300001);
    traces.clear();
    EXPECT_EQ(ai->ChooseEducationCard(CardCategory::Workshop, cards, *player), cards[0]);
}

}  // namespace
