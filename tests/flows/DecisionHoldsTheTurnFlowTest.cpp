// A human's decision window holds the turn until it is answered, on the real game screen of a
// human and a computer opponent: a dismissal that comes of an answer (a card whose taking fires
// the player) is still the human's turn, and the opponent's banner comes only after it is read.
#include "EndingCharacters.h"
#include "FlowCards.h"
#include "PartyFixture.h"

#include "shell/LoadGameView.h"
#include "shell/MenuView.h"
#include "support/screens/Screenshots.h"
#include "support/screens/WindowCoverChecks.h"
#include "ui/TurnMessageView.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <string>

namespace {

// The flow cards with every routine, news and happening cell offering redundancies: taking the
// card fires the player from the job, which the dismissal card then tells.
std::string CardsWithRedundancies() {
    const std::string redundancies =
        R"({"сокращение": {"title": {"ru": "Сокращение штата", "en": "Redundancies"},
            "description": {"ru": "Отдел попал под сокращение.", "en": "Your department is being downsized."},
            "action": "уволить", "duration": 0}})";
    std::string cards = FlowCards();
    for (const std::string category : {"Routine", "News", "Happening"}) {
        const std::string key = "\"" + category + "\": ";
        const std::size_t at = cards.find(key) + key.size();
        // The category's object ends where its braces close.
        std::size_t end = at;
        for (int depth = 0; end == at || depth > 0; ++end)
            depth += cards[end] == '{' ? 1 : cards[end] == '}' ? -1 : 0;
        cards.replace(at, end - at, redundancies);
    }
    return cards;
}

class DecisionHoldsTheTurnFlowTest : public PartyFixture {
protected:
    void SetUp() override {
        PartyFixture::SetUp();
        WriteResources(CardsWithRedundancies(), kEndingCharacters);
        screenSize = QSize(1280, 720);
        script.waitForFadeIn = true;
    }

    bool DismissalShown() const {
        return ui->eventView->isOn() && ui->eventView->card && ui->eventView->card->id() == "@fired";
    }
    bool BannerShown() const { return ui->turnMessageView->label()->isVisible(); }

    // A frame in which the scripted human answers everything but the dismissal, which the test
    // answers; a banner never comes up while it is open.
    void StepHoldingTheDismissal() {
        script.answerOffers = !DismissalShown();
        Step();
        if (BannerShown() && DismissalShown())
            ADD_FAILURE() << "the banner \"" << ui->turnMessageView->title << "\" came up over the dismissal";
    }
};

TEST_F(DecisionHoldsTheTurnFlowTest, AHumansDismissalHoldsTheTurnAndTheOpponentsBannerComesOnlyAfterIt) {
    // The cook is the human; the debtor plays against her.
    StartParty({kNeighbour, kDebtor}, {false, true});
    Player* cook = Seat(0);
    Player* opponent = Seat(1);
    int32_t frame = 0;
    for (; frame < 8000 && !(DismissalShown() && ui->eventView->alpha() >= 1); ++frame)
        StepHoldingTheDismissal();
    ASSERT_TRUE(DismissalShown()) << "no dismissal in " << frame << " frames";
    ASSERT_EQ(GameManager::CurrentPlayer(), cook);
    EXPECT_TRUE(cook->GetWork()) << "the job goes when the dismissal is read";
    SaveScreenshot(*screen, "decision_holds/dismissal");

    // The player reads it at leisure: the cell's delay runs out, and still nothing of the turn goes on.
    const std::size_t waiting = game->actionsQueue.size();
    for (int i = 0; i < 400; ++i) {
        StepHoldingTheDismissal();
        ASSERT_TRUE(DismissalShown()) << "the dismissal closed by itself";
        ASSERT_EQ(GameManager::CurrentPlayer(), cook) << "the turn passed on under the dismissal";
    }
    EXPECT_EQ(game->actionsQueue.size(), waiting);
    EXPECT_FALSE(BannerShown());
    for (const std::string& fault : WindowCoverFaults(*ui->eventView->root()))
        ADD_FAILURE() << fault;

    QPushButton* ok = ui->eventView->root()->findChild<QPushButton*>("okButton");
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(ok->isVisible() && ok->isEnabled());
    ClickThroughWindow(*ok);
    ASSERT_TRUE(StepUntil([&] { return GameManager::CurrentPlayer() == opponent; }, 2000));
    EXPECT_FALSE(DismissalShown());
    EXPECT_FALSE(cook->GetWork());
    ASSERT_TRUE(StepUntil([&] { return BannerShown(); }, 40));
    SaveScreenshot(*screen, "decision_holds/opponents_banner");
}

TEST_F(DecisionHoldsTheTurnFlowTest, AnOfferLeftOpenThroughTheSavedGamesListStillHoldsTheTurnAndItsAnswerGoesOn) {
    StartParty({kNeighbour, kDebtor}, {false, true});
    Player* cook = Seat(0);
    script.answerOffers = false;
    ASSERT_TRUE(StepUntil([&] { return ui->eventView->isOn() && ui->eventView->alpha() >= 1; }, 8000));
    ASSERT_EQ(GameManager::CurrentPlayer(), cook);
    const std::size_t waiting = game->actionsQueue.size();

    // The pause menu, its saved-games list and back without loading anything.
    QTest::keyClick(screen.get(), Qt::Key_Escape);
    ASSERT_TRUE(StepUntil([&] { return ui->menuView->isOn(); }, 40));
    ClickThroughWindow(*ui->menuView->button(MenuView::Button::LoadGame));
    ASSERT_TRUE(StepUntil([&] { return ui->loadGameView->isOn(); }, 40));
    ClickThroughWindow(*ui->loadGameView->cancelButton());
    ASSERT_TRUE(StepUntil([&] { return ui->menuView->isOn() && !ui->loadGameView->isOn(); }, 40));
    QTest::keyClick(screen.get(), Qt::Key_Escape);
    ASSERT_TRUE(StepUntil([&] { return !ui->menuView->isOn(); }, 40));

    for (int i = 0; i < 80; ++i)
        Step();
    ASSERT_TRUE(ui->eventView->isOn()) << "the offer went with the list";
    ASSERT_EQ(GameManager::CurrentPlayer(), cook);
    EXPECT_EQ(game->actionsQueue.size(), waiting);
    script.answerOffers = true;
    ASSERT_TRUE(StepUntil([&] { return GameManager::CurrentPlayer() != cook; }, 4000))
        << "the turn stalled after the offer's answer";
}

}  // namespace
