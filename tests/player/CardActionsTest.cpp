/*
 * Runs card actions written as keywords and checks what they do to the player who takes the card.
 * Run parses the text into an ActionCard and hands it to CardDraws::RunAction with the taker.
 * Money keywords change the taker's cash, while career and month keywords offer a card on the
 * fixture's screen, where Offered reads it. Cases in a table share one player, so each resets the
 * state it depends on before running.
 */
#include "CareerFixture.h"
#include "cards/ActionCard.h"
#include "engine/Debug.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

class CardActionsTest : public CareerFixture {
protected:
    // The parse is asserted first because RunAction takes the action by reference and a null
    // result could not be passed on.
    void Run(const std::string& keywords, Player& taker) {
        const std::shared_ptr<const ActionCard> action = CardsDeck::DelegateParse(keywords);
        ASSERT_NE(action, nullptr);
        CardDraws::RunAction(*action, taker);
    }
    // Cash set outright; assets and income as the balance would have them.
    static void Holdings(Player& seat, int64_t money, int32_t active, int32_t income) {
        // MoneyOpValue adds an amount, so the difference to the present cash is passed to land
        // exactly on the wanted sum.
        seat.MoneyOpValue(money - seat.money());
        seat.active = active;
        seat.income = income;
    }
};

// An audit takes half of cash plus assets, and the tax office takes three monthly incomes. Either
// may push the cash below zero, but an audit of a worth at or below zero changes nothing.
TEST_F(CardActionsTest, AuditAndTaxOfficeTakeExactSumsAndNeverPayADebtor) {
    // 2^62 + 3 reads as 2^62 in single precision.
    constexpr int64_t kBig = (int64_t{1} << 62) + 3;
    struct Case {
        const char* name;
        std::string keywords;
        int64_t money;
        int32_t active;
        int32_t income;
        int64_t moneyAfter;
    };
    // With 1000 cash and 3000 assets the audit takes 4000 / 2 = 2000 and leaves -1000. An odd 1001
    // pays 500 and keeps 501. Two audits in one action run in turn: 1000 to 500, then to 250.
    // Three incomes of 2000000000 make 6000000000, which needs 64-bit arithmetic.
    const std::vector<Case> cases{
        {"audit: half of 1000 cash and 3000 assets", "аудит", 1000, 3000, 0, -1000},
        {"audit: an odd worth rounds the payment toward zero", "аудит", 1001, 0, 0, 501},
        {"audit: a debtor pays nothing and gains nothing", "аудит", -5000, 1000, 0, -5000},
        {"audit: nothing worth, nothing paid", "аудит", -3000, 3000, 0, -3000},
        {"audit: a worth beyond single precision is halved exactly", "аудит", kBig, 0, 0, kBig - kBig / 2},
        {"audit twice takes half, then half of the rest", "аудит, аудит", 1000, 0, 0, 250},
        {"tax office: three monthly incomes", "налоговая", 10000, 0, 2000, 4000},
        {"tax office: three incomes beyond 32 bits", "налоговая", 0, 0, 2000000000, -6000000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Holdings(*player, c.money, c.active, c.income);
        Run(c.keywords, *player);
        EXPECT_EQ(player->money(), c.moneyAfter);
    }
}

// The fixture's player stays current while another one takes the card. Cash of 4000 drops to 2000
// for the taker, and the promotion is worked out from the taker's job, not the current player's.
TEST_F(CardActionsTest, AnActionActsOnTheTakerNotOnTheCurrentPlayer) {
    Player* taker = Seat("Taker", false);
    Holdings(*player, 1000, 0, 0);
    Holdings(*taker, 4000, 0, 0);
    Hire(*taker, "стажёр");
    Run("аудит, повысить", *taker);
    EXPECT_EQ(taker->money(), 2000);
    EXPECT_EQ(player->money(), 1000);
    EXPECT_EQ(JobOf(*taker), std::nullopt);
    EXPECT_EQ(Offered(), "менеджер");
}

TEST_F(CardActionsTest, TheCareerKeywordsRunTheCareerEvents) {
    TutorialManager::TutorialEnabled = true;
    SettingsManager::chanceWork = 6;
    SettingsManager::chanceFired = 7;
    struct Case {
        std::string keyword;
        std::string job;
        std::optional<std::string> offered;
        std::optional<std::string> jobAfter;
    };
    // A promotion or demotion removes the old job as soon as the next one is offered, whereas
    // being fired leaves the job in place while the @fired card is on offer. At the top job a
    // promotion offers nothing and the job stays.
    const std::vector<Case> cases{
        {"уволить", "менеджер", "@fired", "менеджер"},      {"повысить", "менеджер", "директор", std::nullopt},
        {"понизить", "менеджер", "стажёр", std::nullopt},   {"работа", "менеджер", "@fired", "менеджер"},
        {"повысить", "директор", std::nullopt, "директор"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword + " from " + c.job);
        // The previous case may have left a job in the deck, which would sit beside the newly
        // hired one.
        player->decks[CategoryIndex(CardCategory::Work)].clear();
        Hire(*player, c.job);
        // A nonzero marker, so that both a reset and an overwrite by the action would show.
        player->kLastActionWork = 3;
        screen->offered.reset();
        Run(c.keyword, *player);
        EXPECT_EQ(Offered(), c.offered);
        EXPECT_EQ(JobOf(*player), c.jobAfter);
        // A card's action is never the month cell's regular work event.
        EXPECT_EQ(player->kLastActionWork, 3);
    }
}

TEST_F(CardActionsTest, AJoblessWorkActionOffersNothingAndIsNoError) {
    SettingsManager::chanceWork = 100;
    Debug::Capture capture;
    Run("работа", *player);
    EXPECT_EQ(Offered(), std::nullopt);
    EXPECT_TRUE(capture.contains("шанс на выпадение работы = 100 > "));
    EXPECT_FALSE(capture.containsAt(Debug::Level::Error, ""));
}

TEST_F(CardActionsTest, TheMonthActionShowsTheMonthOfTheTakersCell) {
    struct Case {
        int32_t cell;
        std::optional<std::string> title;
    };
    // Cell 8 belongs to February and cell 3 is no month cell. Indexes -1 and 96 must offer nothing
    // instead of reading a cell that is not there.
    const std::vector<Case> cases{
        {8, "Февраль"},
        {3, std::nullopt},
        // A month with no card of its own is offered the empty card.
        {16, "Пусто"},
        {-1, std::nullopt},
        {96, std::nullopt},
    };
    for (const Case& c : cases) {
        // Clears the card offered by the case before, which would otherwise pass for this one's.
        screen->offered.reset();
        player->cellIndex = c.cell;
        Run("месяц", *player);
        EXPECT_EQ(screen->offered ? std::optional(screen->offered->title()) : std::nullopt, c.title)
            << "cell " << c.cell;
    }
}

// The unknown keyword comes first on purpose: the audit after it still halves 1000 to 500.
TEST_F(CardActionsTest, AnUnknownKeywordWritesAnErrorAndTheOthersStillRun) {
    Holdings(*player, 1000, 0, 0);
    Debug::Capture capture;
    Run("прыжок, аудит", *player);
    EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "error!"));
    EXPECT_EQ(player->money(), 500);
}

}  // namespace
