#include "game/EngineFixture.h"

#include "config/Localization.h"
#include "engine/Debug.h"
#include "player/MarketLot.h"
#include "player/Marketplace.h"
#include "ui/BalanceView.h"
#include "ui/DialogYesNo.h"
#include "ui/NotificationView.h"
#include "ui/turn/MarketView.h"

#include <gtest/gtest.h>

namespace {

class KickTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AddCharacter(5000);
    }
    // A seat playing the database's one character, with a lot on the market and steps queued.
    Player* SeatPlaying(const std::string& name, bool isBot) {
        Player* seat = Seat(name, isBot);
        seat->SetupFromCharacterCard(deck->characterCards.front(), 0);
        seat->lots.push_back(std::make_shared<MarketLot>(MakeCard(CardCategory::RealtySmall, "дача"), seat, 1000, -1));
        game->Append(QueueItem(QueueItemType::CellEvent, SeatOf(seat), nullptr));
        game->Append(QueueItem(QueueItemType::EndOfTurn, SeatOf(seat), nullptr));
        return seat;
    }
    void Answer(bool yes) {
        ASSERT_TRUE(ui->dialogYesNoView->isOn());
        if (yes)
            ui->dialogYesNoView->Yes();
        else
            ui->dialogYesNoView->No();
    }
};

TEST_F(KickTest, TheQuestionNamesThePlayerAndClosesTheQueueWithTheLotsGone) {
    Player* anna = SeatPlaying("Анна", false);
    Debug::Capture capture;
    game->ResumeQueue();
    game->KickPlayer(anna);
    EXPECT_FALSE(game->QueueRuns());
    EXPECT_TRUE(anna->lots.empty());
    EXPECT_TRUE(capture.contains("KickPlayer Анна"));
    EXPECT_TRUE(ui->dialogYesNoView->isOn());
    EXPECT_EQ(ui->dialogYesNoView->text, Localization::StringForKey("gameover_resetCharacterText"));
}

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

TEST_F(KickTest, YesPlaysTheCharacterAgainWithoutItsStepsAndHandsOverToAnotherHuman) {
    Player* anna = SeatPlaying("Анна", false);
    Player* boris = SeatPlaying("Борис", false);
    anna->moneyOp(-4000, false);
    game->KickPlayer(anna);
    Answer(true);
    EXPECT_EQ(anna->money(), 5000);
    EXPECT_TRUE(anna->lots.empty());
    EXPECT_EQ(StepsOf(anna), 0);
    EXPECT_EQ(game->players.size(), 2u);
    EXPECT_EQ(GameManager::CurrentPlayer(), boris);
    EXPECT_TRUE(game->QueueRuns());
}

TEST_F(KickTest, NoRemovesThePlayerItsStepsAndItsLots) {
    Player* anna = SeatPlaying("Анна", false);
    Player* boris = SeatPlaying("Борис", false);
    const int borisSteps = StepsOf(boris);
    game->KickPlayer(anna);
    Answer(false);
    EXPECT_EQ(game->players, std::vector<Player*>{boris});
    EXPECT_EQ(GameManager::CurrentPlayer(), boris);
    EXPECT_EQ(StepsOf(anna), 0);
    // Boris's own steps stay, and his turn begins with its dice wait.
    EXPECT_EQ(StepsOf(boris), borisSteps + 1);
    EXPECT_TRUE(game->QueueRuns());
    for (const auto& lot : boris->lots)
        EXPECT_NE(lot->seller, anna->seat());
    EXPECT_NE(log->text().find(Localization::StringForKey("logGameOver")), std::string::npos);
}

TEST_F(KickTest, KickingTheCurrentPlayerWithoutAnotherHumanDoesNotHandOver) {
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        game->ResetParty();
        Frames(1);
        Player* anna = SeatPlaying("Анна", false);
        Player* bot = SeatPlaying("Бот", true);
        game->KickPlayer(anna);
        Answer(yes);
        EXPECT_EQ(GameManager::CurrentPlayer(), yes ? anna : nullptr);
        EXPECT_EQ(StepsOf(bot), 2);
        EXPECT_EQ(StepsOf(anna), 0);
        EXPECT_EQ(game->players.size(), yes ? 2u : 1u);
        Frames(1);
    }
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

TEST_F(KickTest, AnOpponentStillBrokeAfterTheRescueSeesTheNoticeFirstAndThenTheKick) {
    Player* bot = SeatPlaying("Бот", true);
    game->actionsQueue.clear();
    bot->moneyOp(-10000, false);
    ASSERT_TRUE(bot->isBankrupt());
    game->TryToShowFail();
    ASSERT_EQ(game->actionsQueue.size(), 2u);
    EXPECT_EQ(game->actionsQueue[0]->type, QueueItemType::Notification);
    EXPECT_FALSE(game->actionsQueue[0]->seat);
    EXPECT_EQ(game->actionsQueue[0]->notificationTitle, Localization::StringForKey("notificationBotFailTitle"));
    EXPECT_EQ(game->actionsQueue[1]->type, QueueItemType::Kick);
    EXPECT_TRUE(game->QueueRuns());
}

TEST_F(KickTest, AnOpenKickQuestionKeepsTheBankruptcyStepStopped) {
    Player* anna = SeatPlaying("Анна", false);
    Player* bot = SeatPlaying("Бот", true);
    bot->moneyOp(-10000, false);
    game->SeatAsCurrent(bot);
    game->KickPlayer(anna);
    game->actionsQueue.clear();
    game->TryToShowFail();
    EXPECT_TRUE(game->actionsQueue.empty());
    EXPECT_FALSE(game->QueueRuns());
}

TEST_F(KickTest, BankruptcyQueuesTheBankruptcyStepInFront) {
    Player* anna = SeatPlaying("Анна", false);
    anna->moneyOp(-10000, false);
    game->ResumeQueue();
    game->RunQueue(QueueItem(QueueItemType::CheckWinFail, SeatOf(anna), nullptr));
    ASSERT_FALSE(game->actionsQueue.empty());
    EXPECT_EQ(game->actionsQueue.front()->type, QueueItemType::ShowFail);
    EXPECT_EQ(game->actionsQueue.front()->seat, anna->seat());
    EXPECT_TRUE(game->QueueRuns());
    EXPECT_NE(log->text().find(Localization::StringForKey("logFail")), std::string::npos);
}

}  // namespace
