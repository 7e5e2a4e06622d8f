// What the windows show of a kicked player: none keeps offering or showing what is gone.
#include "game/KickFixture.h"

#include "player/Marketplace.h"
#include "ui/BalanceView.h"
#include "ui/DialogYesNo.h"
#include "ui/OnWindows.h"
#include "ui/turn/MarketView.h"

#include <gtest/gtest.h>

namespace {

class KickTest : public OnWindows<KickFixture> {
protected:
    void Answer(bool yes) override {
        ASSERT_TRUE(ui->dialogYesNoView->isOn());
        if (yes)
            ui->dialogYesNoView->Yes();
        else
            ui->dialogYesNoView->No();
    }
};

TEST_F(KickTest, TheMarketListOffersNoLotOfTheKickedPlayer) {
    managers->addComponent<Marketplace>();
    Player* anna = SeatPlaying("Анна", false);
    Player* boris = SeatPlaying("Борис", false);
    ui->marketView->Setup(false);
    ASSERT_EQ(ui->marketView->lots.size(), 2u);
    game->KickPlayer(anna);
    ASSERT_EQ(ui->marketView->lots.size(), 1u);
    EXPECT_EQ(ui->marketView->lots.front()->seller, boris->seat());
}

TEST_F(KickTest, NoBalanceSheetKeepsPointingAtAKickedHuman) {
    // Anna is on the balance sheet; the turn passes to the opponent after her, and Clara is the
    // next human after that.
    Player* anna = SeatPlaying("Анна", false);
    Player* bot = SeatPlaying("Бот", true);
    SeatPlaying("Клара", false);
    ui->SetBalancePlayer(anna);
    game->KickPlayer(anna);
    Answer(false);
    EXPECT_EQ(GameManager::CurrentPlayer(), bot);
    EXPECT_NE(ui->balanceView->shownPlayer(), anna);
    Frames(2);
}

TEST_F(KickTest, WhatStillNamesAKickedPlayerFindsNobodyOnceItIsGone) {
    // Anna is current and on the sheet; an open lot window keeps her lot and a step of hers is
    // still held when she leaves.
    Player* anna = SeatPlaying("Анна", false);
    Player* boris = SeatPlaying("Борис", false);
    const SeatId gone = anna->seat();
    const std::shared_ptr<MarketLot> lot = anna->lots.front();
    const QueueItem check(QueueItemType::CheckWinFail, SeatOf(anna), nullptr);
    const QueueItem move(QueueItemType::Moving, SeatOf(anna), nullptr);
    // Broke: a check that still found her would queue the bankruptcy step.
    anna->moneyOp(-10000, false);
    ui->SetBalancePlayer(anna);
    game->KickPlayer(anna);
    Answer(false);
    Frames(2);
    ASSERT_EQ(game->players, std::vector<Player*>{boris});
    EXPECT_EQ(GameManager::PlayerInSeat(gone), nullptr);
    EXPECT_EQ(lot->SellerTitle(), "");
    EXPECT_EQ(ui->balanceView->shownPlayer(), boris);
    ui->balanceView->UpdateUI(BalanceState::Common);
    EXPECT_EQ(ui->balanceView->seat, boris->seat());
    // A step of the gone seat is never picked, and run by hand it does nothing.
    game->actionsQueue.clear();
    game->Append(move);
    game->RunQueue(check);
    EXPECT_EQ(game->actionsQueue.size(), 1u);
    Frames(2);
    EXPECT_EQ(game->actionsQueue.size(), 1u);
}

}  // namespace
