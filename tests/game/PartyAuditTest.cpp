/*
 * Breaks a party's bookkeeping on purpose and checks that PartyAudit reports it. Check compares
 * the cash with what the last money operation left, the balance figures with the sum of the cards,
 * share prices with the market, and bonuses with the cards that give them. The audit remembers
 * what it has told, so a standing fault is reported once, and it changes nothing in the player or
 * the cards. UpdateBalance brings the figures back in line with the cards, so each test calls it
 * before expecting silence.
 */
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "game/PartyAudit.h"
#include "market/StockManager.h"
#include "player/Player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PartyAuditTest : public testing::Test {
protected:
    void SetUp() override {
        game = Scene::current().createObject("Managers")->addComponent<GameManager>();
        player = Scene::current().createObject("Token")->addComponent<Player>();
        player->title = "Аня";
        game->players.push_back(player);
        game->SeatAsCurrent(player);
        // Without this the figures might not match the empty holdings, and the first check would
        // not be a quiet starting point.
        player->UpdateBalance();
    }

    GameManager* game = nullptr;
    Player* player = nullptr;
};

TEST_F(PartyAuditTest, CashChangedOutsideTheMoneyOperationIsToldOnce) {
    PartyAudit audit(*game);
    EXPECT_TRUE(audit.Check().empty());
    player->moneyOp(500, false);
    EXPECT_TRUE(audit.Check().empty());

    // Adds to the cash without leaving the record moneyOp leaves: the cash is 500 + 100 = 600
    // while the last operation left 500.
    player->MoneyOpValue(100);
    const std::vector<std::string> faults = audit.Check();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("Аня: cash is 600"), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find("last left 500"), std::string::npos) << faults[0];
    // The difference is still there, but it has been told.
    EXPECT_TRUE(audit.Check().empty());
}

TEST_F(PartyAuditTest, FiguresApartFromTheCardsAreToldUnlessABookingWaits) {
    PartyAudit audit(*game);
    int notices = 0;
    // The subscription is kept in a variable so that it is still listening when the checks run.
    const Subscription heard =
        NotificationHub::Global().Subscribe<BalanceChanged>([&](const BalanceChanged&) { ++notices; });
    player->income = 12345;
    // A queued booking: the cards' figures have not reached the balance yet.
    game->actionsQueue.push_back(std::nullopt);
    EXPECT_TRUE(audit.Check().empty());

    game->actionsQueue.clear();
    std::vector<std::string> faults = audit.Check();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("Аня: income is 12345 but the cards add up to 0"), std::string::npos) << faults[0];
    EXPECT_TRUE(audit.Check().empty());
    EXPECT_EQ(player->income, 12345) << "the audit only looks";
    EXPECT_EQ(notices, 0) << "no window hears of a check";

    // Mended, then broken again: told again.
    player->UpdateBalance();
    EXPECT_TRUE(audit.Check().empty());
    // The player holds no cards, so the 200 in the message is the free time one has without them.
    player->time = 7;
    faults = audit.Check();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("Аня: free time is 7 but the cards add up to 200"), std::string::npos) << faults[0];
}

TEST_F(PartyAuditTest, AShareLeftBehindByTheMarketIsToldAndKeepsItsHistory) {
    StockManager* market = Scene::current().createObject("Stocks")->addComponent<StockManager>();
    auto gold = std::make_shared<Card>("золото");
    gold->category = CardCategory::Stock;
    gold->stockHistory = {-1000, -1000, -1200};
    market->stockCards.push_back(gold);
    // The share's id is the market card's id with a suffix after the #. The audit's message prints
    // it in lower case.
    auto share = std::make_shared<Card>("золото#AbCd1234");
    share->category = CardCategory::Stock;
    share->stockCount = 2;
    share->stockHistory = {-1000, -1000, -1200};
    // The share starts with the market's own history, so both prices are -1200 and the first check
    // is quiet.
    player->decks[CategoryIndex(CardCategory::Stock)].Add(share);
    player->UpdateBalance();
    PartyAudit audit(*game);
    EXPECT_TRUE(audit.Check().empty());

    // The market moves and the balance is not refreshed. Nothing else in the party shows it, and
    // it is still told within a game-second of frames.
    gold->stockHistory.push_back(-1300);
    std::vector<std::string> faults;
    // Fixture frames last 1/40 of a second, so 40 checks make one second. The loop allows for a
    // fault that is not told on the very first call and stops at the one that tells it.
    for (int frame = 0; frame < 40 && faults.empty(); ++frame)
        faults = audit.Check();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("Аня: золото#abcd1234 is priced -1200 but the market asks -1300"), std::string::npos)
        << faults[0];
    // Still three prices: the audit compares with the market's -1300 without adding it to the
    // share.
    EXPECT_EQ(share->stockHistory.size(), 3u);
    for (int frame = 0; frame < 100; ++frame)
        EXPECT_TRUE(audit.Check().empty()) << "frame " << frame;
}

TEST_F(PartyAuditTest, ABonusTheOtherCardsNoLongerGiveIsTold) {
    auto job = std::make_shared<Card>("инженер");
    job->category = CardCategory::Work;
    job->setIncome(50000);
    auto course = std::make_shared<Card>("курсы");
    course->category = CardCategory::Workshop;
    course->bonusSalary = 0.1f;
    player->decks[CategoryIndex(CardCategory::Work)].Add(job);
    player->decks[CategoryIndex(CardCategory::Workshop)].Add(course);
    // Carries the course's 0.1 over to the job, which has no bonus of its own.
    player->UpdateBalance();
    PartyAudit audit(*game);
    EXPECT_TRUE(audit.Check().empty());

    // The course leaves the holdings without a recomputation: the job keeps its bonus, so the
    // figures still agree with the cards as they stand.
    player->decks[CategoryIndex(CardCategory::Workshop)].Remove(course.get());
    const std::vector<std::string> faults = audit.Check();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("Аня: инженер has a bonus of 0.1 but the other cards give 0"), std::string::npos)
        << faults[0];
    // The stale bonus is reported and left in place; taking it off is up to the next
    // recomputation.
    EXPECT_FLOAT_EQ(job->bonusSalary, 0.1f);
}

}  // namespace
