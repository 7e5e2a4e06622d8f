// A month cell raises two cards for a job holder: the month's card, then the work event's card.
// On the real game screen a human sees and answers both, one after the other, and neither replaces
// the other in the offered-card window; a computer opponent meets them in the same order.
#include "FlowCards.h"
#include "PartyFixture.h"

#include "engine/Random.h"
#include "engine/Subscription.h"
#include "support/screens/Screenshots.h"
#include "support/screens/WindowCoverChecks.h"

#include <QPushButton>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Two cooks, each with a job whose work event comes at every month cell.
constexpr const char* kCooks = R"({
    "соседка": {"UID": 3, "title": {"ru": "Соседка", "en": "Neighbour"}, "money": 100000, "avatar": "3", "cell": 20,
                "age": 30, "dream": "яхта", "gameDifficulty": "Medium", "cards": ["повар"]},
    "сосед": {"UID": 5, "title": {"ru": "Сосед", "en": "Neighbour's husband"}, "money": 100000, "avatar": "5",
              "cell": 36, "age": 30, "dream": "яхта", "gameDifficulty": "Medium", "cards": ["повар"]}
})";

std::string CardsWithMonthlyWorkEvents() {
    std::string cards = FlowCards();
    const std::string cook = R"("actionInterval": 6, "give": "повар")";
    cards.replace(cards.find(cook), cook.size(), R"("actionInterval": 1, "give": "повар")");
    return cards;
}

bool IsMonthCard(const Card& card) {
    return std::find(Helpers::months.begin(), Helpers::months.end(), card.id()) != Helpers::months.end();
}

class MonthCardThenWorkEventFlowTest : public PartyFixture {
protected:
    void SetUp() override {
        PartyFixture::SetUp();
        WriteResources(CardsWithMonthlyWorkEvents(), kCooks);
        screenSize = QSize(1280, 720);
        script.waitForFadeIn = true;
        Random::Seed(12);
        offers_ = NotificationHub::Global().Subscribe<CardOffered>(
            [this](const CardOffered& offer) { offered[&offer.player].push_back(offer.card ? offer.card->id() : ""); });
    }

    // Every work event of a job holder fires the player.
    void StartPartyOfCooks(const std::vector<bool>& bots) {
        BuildScreen();
        SettingsManager::chanceWork = 100;
        SettingsManager::chanceUp = 0;
        SettingsManager::chanceDown = 0;
        SettingsManager::chanceFired = 100;
        SeatParty({0, 1}, bots);
    }

    const Card* Shown() const { return ui->eventView->isOn() ? ui->eventView->card.get() : nullptr; }
    bool MonthCardShown() const { return Shown() && IsMonthCard(*Shown()); }
    bool DismissalShown() const { return Shown() && Shown()->id() == "@fired"; }

    // A frame in which the scripted humans answer everything but the month card and the dismissal,
    // which the test answers.
    void StepHoldingTheMonthsCards() {
        script.answerOffers = !MonthCardShown() && !DismissalShown();
        Step();
    }
    bool StepHoldingUntil(const std::function<bool()>& condition, int32_t maxFrames) {
        for (int32_t frame = 0; frame < maxFrames && !condition(); ++frame)
            StepHoldingTheMonthsCards();
        return condition();
    }

    void PressOk() {
        QPushButton* ok = ui->eventView->root()->findChild<QPushButton*>("okButton");
        ASSERT_NE(ok, nullptr);
        ASSERT_TRUE(ok->isVisible() && ok->isEnabled());
        ClickThroughWindow(*ok);
    }

    // The ids offered to each player, in the order offered.
    std::map<const Player*, std::vector<std::string>> offered;

private:
    Subscription offers_;
};

TEST_F(MonthCardThenWorkEventFlowTest, AHumanAnswersTheMonthCardAndThenTheDismissalEachInItsOwnWindow) {
    StartPartyOfCooks({false, true});
    Player* cook = Seat(0);
    const auto openedFully = [&] { return ui->eventView->alpha() >= 1; };
    ASSERT_TRUE(StepHoldingUntil([&] { return (MonthCardShown() || DismissalShown()) && openedFully(); }, 8000));
    ASSERT_EQ(GameManager::CurrentPlayer(), cook);
    ASSERT_TRUE(MonthCardShown()) << "the month's card was replaced by " << Shown()->id();
    const std::string month = Shown()->id();
    SaveScreenshot(*screen, "month_then_work/month_card");

    // While the month's card is open the work event waits: nothing replaces the card.
    for (int i = 0; i < 200; ++i) {
        StepHoldingTheMonthsCards();
        ASSERT_TRUE(MonthCardShown()) << "the month's card gave way to " << (Shown() ? Shown()->id() : "nothing");
        ASSERT_EQ(Shown()->id(), month);
    }
    EXPECT_EQ(offered[cook].back(), month) << "something was offered under the month's card";
    EXPECT_TRUE(cook->GetWork());

    PressOk();
    ASSERT_TRUE(StepHoldingUntil([&] { return DismissalShown() && openedFully(); }, 400));
    ASSERT_EQ(GameManager::CurrentPlayer(), cook);
    ASSERT_GE(offered[cook].size(), 2U);
    EXPECT_EQ(offered[cook][offered[cook].size() - 2], month);
    EXPECT_EQ(offered[cook].back(), "@fired");
    EXPECT_TRUE(cook->GetWork()) << "the job goes when the dismissal is read";
    for (const std::string& fault : WindowCoverFaults(*ui->eventView->root()))
        ADD_FAILURE() << fault;
    SaveScreenshot(*screen, "month_then_work/dismissal");

    PressOk();
    ASSERT_TRUE(StepHoldingUntil([&] { return !cook->GetWork(); }, 400));
    EXPECT_FALSE(MonthCardShown()) << "the month's card came back";
}

TEST_F(MonthCardThenWorkEventFlowTest, AComputerOpponentMeetsTheMonthCardBeforeTheDismissal) {
    StartPartyOfCooks({true, true});
    Player* cook = Seat(0);
    ASSERT_TRUE(StepUntil(
        [&] {
            const std::vector<std::string>& ids = offered[cook];
            return std::find(ids.begin(), ids.end(), "@fired") != ids.end();
        },
        8000));
    const std::vector<std::string>& ids = offered[cook];
    const auto dismissal = std::find(ids.begin(), ids.end(), "@fired");
    ASSERT_NE(dismissal, ids.begin());
    EXPECT_TRUE(std::find(Helpers::months.begin(), Helpers::months.end(), *(dismissal - 1)) != Helpers::months.end())
        << "the dismissal came after " << *(dismissal - 1);
}

}  // namespace
