#include "game/EngineFixture.h"

#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "ui/NotificationView.h"
#include "ui/turn/BankView.h"
#include "ui/turn/EducationView.h"
#include "ui/turn/EventView.h"
#include "ui/turn/FailView.h"
#include "ui/turn/GameOverView.h"
#include "ui/turn/MarketView.h"
#include "ui/turn/StockView.h"

#include <gtest/gtest.h>

namespace {

using Steps = std::vector<std::optional<QueueItemType>>;

class QueueStepsTest : public EngineFixture {
protected:
    std::string database() const override {
        return R"({"Work": {"повар": {"title": {"ru": "Повар"}, "description": {"ru": "Кухня."}, "income": 1500}}})";
    }
    void SetUp() override {
        EngineFixture::SetUp();
        anna = Seat("Анна");
        game->ResumeQueue();
    }
    Player* anna = nullptr;
};

TEST_F(QueueStepsTest, BeforeTheBookingTheOpenServiceWindowsAreQueuedToReopenAsMarketStockBank) {
    const auto loan = MakeCard(CardCategory::Loan, "кредит");
    ui->bankView->Show();
    ui->stockView->Show();
    ui->marketView->Show();
    game->SaveAndCloseViews(loan);
    EXPECT_EQ(Queued(), (Steps{QueueItemType::ShowMarket, QueueItemType::ShowStock, QueueItemType::ShowBank}));
    // The stock window reopens on no card: the loan is not a stock.
    EXPECT_EQ(game->actionsQueue[1]->card, nullptr);
    EXPECT_EQ(game->actionsQueue[2]->card, loan);
    EXPECT_FALSE(ui->bankView->isOn());
    EXPECT_FALSE(ui->stockView->isOn());
    EXPECT_FALSE(ui->marketView->isOn());
    EXPECT_FALSE(game->QueueRuns());
}

TEST_F(QueueStepsTest, ATurnWindowOpenBesideAServiceWindowIsTheOnlyOneToReopen) {
    ui->bankView->Show();
    ui->failView->Show();
    game->SaveAndCloseViews(nullptr);
    EXPECT_EQ(Queued(), (Steps{QueueItemType::ShowFail}));
    game->actionsQueue.clear();

    const auto offered = MakeCard(CardCategory::Habit, "кофе");
    ui->bankView->Show();
    ui->ShowEvent(offered);
    game->SaveAndCloseViews(nullptr);
    ASSERT_EQ(Queued(), (Steps{QueueItemType::CellEvent}));
    EXPECT_EQ(game->actionsQueue.front()->card->id(), "кофе");
    EXPECT_EQ(game->actionsQueue.front()->seat, anna->seat());
    EXPECT_FALSE(ui->eventView->isOn());
    EXPECT_FALSE(ui->bankView->isOn());
}

TEST_F(QueueStepsTest, ABookingDuringBankruptcyReopensTheBankruptcyWindowAfterwards) {
    anna->moneyOp(-1000, false);
    ui->failView->Show();
    game->Interrupt(
        QueueItem(QueueItemType::BookkeeperRemoving, SeatOf(anna), MakeCard(CardCategory::RealtySmall, "дача")));
    game->Append(QueueItem(QueueItemType::EndOfTurn, SeatOf(anna), nullptr));
    Frames(1);
    EXPECT_FALSE(ui->failView->isOn());
    EXPECT_EQ(Queued(), (Steps{QueueItemType::ShowFail, QueueItemType::EndOfTurn}));
    // Nothing to book: the booking ends at once and the bankruptcy window comes back.
    for (int frame = 0; frame < 10 && !ui->failView->isOn(); ++frame)
        Frames(1);
    EXPECT_TRUE(ui->failView->isOn());
    EXPECT_EQ(game->state, GameState::Event);
    Frames(3);
    EXPECT_EQ(Queued(), (Steps{QueueItemType::EndOfTurn}));
    EXPECT_EQ(anna->turnsPassed, 0);
}

TEST_F(QueueStepsTest, ANoticeStepShowsItsTextsAndSetsTheEventStateUnlessAskedNotTo) {
    SettingsManager* settings = managers->addComponent<SettingsManager>();
    for (bool ignore : {false, true}) {
        game->state = GameState::Waiting;
        settings->notifEventIgnore = ignore;
        QueueItem notice(QueueItemType::Notification, SeatOf(anna), nullptr);
        notice.notificationTitle = "Заголовок";
        notice.notificationText = "Текст";
        game->RunQueue(notice);
        EXPECT_EQ(game->state, ignore ? GameState::Waiting : GameState::Event) << ignore;
        EXPECT_FALSE(game->QueueRuns());
        EXPECT_TRUE(ui->notificationView->isOn());
        EXPECT_EQ(ui->notificationView->header, "Заголовок");
        // The queue's own step: closing it gives the queue back.
        EXPECT_TRUE(ui->notificationView->handsBackQueue());
        EXPECT_FALSE(settings->notifEventIgnore);
        ui->notificationView->ForceHide();
    }
}

TEST_F(QueueStepsTest, ACellEventWithACardOffersItAndAHumansStepClosesTheQueue) {
    game->RunQueue(QueueItem(QueueItemType::CellEvent, SeatOf(anna), MakeCard(CardCategory::Habit, "кофе")));
    EXPECT_EQ(game->state, GameState::Event);
    EXPECT_FALSE(game->QueueRuns());
    ASSERT_TRUE(ui->eventView->isOn());
    EXPECT_EQ(ui->eventView->card->id(), "кофе");
}

TEST_F(QueueStepsTest, AnEducationalCardOpensTheCatalogueOnIt) {
    const auto course = MakeCard(CardCategory::Workshop, "курс");
    game->RunQueue(QueueItem(QueueItemType::CellEvent, SeatOf(anna), course));
    EXPECT_TRUE(ui->educationView->isOn());
    EXPECT_FALSE(ui->eventView->isOn());
}

TEST_F(QueueStepsTest, AnOpponentsCellEventLeavesTheQueueRunning) {
    Player* bot = Seat("Бот", true);
    game->SeatAsCurrent(bot);
    bot->cellIndex = 1;
    bot->cardPerTurn = CardSet();
    game->RunQueue(QueueItem(QueueItemType::CellEvent, SeatOf(bot), nullptr));
    EXPECT_EQ(game->state, GameState::Event);
    EXPECT_TRUE(game->QueueRuns());
}

TEST_F(QueueStepsTest, AHumanTooOldSeesTheGameOverScreen) {
    anna->Age = SettingsManager::ageForRetirement;
    game->RunQueue(QueueItem(QueueItemType::CheckWinFail, SeatOf(anna), nullptr));
    EXPECT_TRUE(ui->gameOverView->isOn());
    EXPECT_FALSE(game->QueueRuns());
    EXPECT_EQ(game->state, GameState::Event);
    EXPECT_NE(log->text().find(Localization::StringForKey("logFailByAge")), std::string::npos);
}

TEST_F(QueueStepsTest, AnOpponentTooOldIsAskedAboutAtOnce) {
    Player* bot = Seat("Бот", true);
    game->SeatAsCurrent(bot);
    bot->Age = SettingsManager::ageForRetirement;
    game->RunQueue(QueueItem(QueueItemType::CheckWinFail, SeatOf(bot), nullptr));
    EXPECT_TRUE(ui->dialogYesNoView->isOn());
    EXPECT_FALSE(ui->gameOverView->isOn());
}

TEST_F(QueueStepsTest, NeitherOldNorBrokeChangesNothing) {
    game->RunQueue(QueueItem(QueueItemType::CheckWinFail, SeatOf(anna), nullptr));
    EXPECT_TRUE(game->actionsQueue.empty());
    EXPECT_TRUE(game->QueueRuns());
    EXPECT_FALSE(ui->OpenWindow());
}

TEST_F(QueueStepsTest, LeavingAMonthCellJoblessAfterBeingFiredBringsAJobInvitation) {
    struct Case {
        int32_t cell;
        bool employed;
        int32_t invitations;
        int32_t counterAfter;
        bool invited;
    };
    const Case cases[] = {
        {8, false, 2, 0, true},
        {8, false, 0, 0, false},
        {8, true, 2, 4, false},
        // Only a month cell moves the counter.
        {9, false, 2, 3, false},
    };
    for (const Case& c : cases) {
        game->actionsQueue.clear();
        anna->decks[CategoryIndex(CardCategory::Work)] = CardSet();
        if (c.employed)
            anna->decks[CategoryIndex(CardCategory::Work)].Add(MakeCard(CardCategory::Work, "токарь"));
        anna->SetValueToVariableForKey(c.invitations, SettingsManager::kAfterFired);
        anna->kLastActionWork = 3;
        anna->cellIndex = c.cell;
        game->CheckLastActionWork();
        EXPECT_EQ(anna->kLastActionWork, c.counterAfter) << c.cell << c.employed << c.invitations;
        ASSERT_EQ(game->actionsQueue.size(), c.invited ? 1u : 0u) << c.cell << c.employed << c.invitations;
        if (c.invited) {
            EXPECT_EQ(game->actionsQueue.front()->type, QueueItemType::CellEvent);
            EXPECT_EQ(game->actionsQueue.front()->card->id(), "повар");
            EXPECT_EQ(anna->VariableValueForKey(SettingsManager::kAfterFired), c.invitations - 1);
        }
    }
}

}  // namespace
