/*
 * Checks that a recomputed balance publishes one BalanceChanged naming the player concerned,
 * whether UpdateBalance or a money operation caused it.
 */
#include "PlayerFixture.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"

#include <vector>

namespace {

using BalanceNoticeTest = PlayerFixture;

TEST_F(BalanceNoticeTest, EveryRecomputationTellsTheWindowsWhoseFiguresChangedAfterTheyAreWritten) {
    Player* other = NewPlayer("Other");
    Give(CardCategory::Work, "работа", 40000);
    std::vector<Player*> heard;
    std::vector<int64_t> incomes;
    Subscription windows = NotificationHub::Global().Subscribe<BalanceChanged>([&](const BalanceChanged& notice) {
        heard.push_back(&notice.player);
        // Income is read inside the handler, so seeing 40000 proves the field was written before
        // the notice went out.
        incomes.push_back(notice.player.income);
    });
    player->UpdateBalance();
    other->moneyOp(100, false);
    EXPECT_EQ(heard, (std::vector<Player*>{player, other}));
    EXPECT_EQ(incomes, (std::vector<int64_t>{40000, 0}));
}

}  // namespace
