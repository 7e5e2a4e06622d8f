#include "FlowCards.h"
#include "PartyFixture.h"

#include "cards/CardsDeck.h"
#include "player/LogManager.h"
#include "player/MarketLot.h"

namespace {

constexpr const char* kCharacters = R"({
    "анна": {"UID": 1, "title": {"ru": "Анна", "en": "Anna"}, "money": 150000, "avatar": "1", "cell": 1, "age": 29,
             "dream": "яхта", "gameDifficulty": "Medium", "cards": ["инженер", "гараж"]},
    "борис": {"UID": 2, "title": {"ru": "Борис", "en": "Boris"}, "money": 120000, "avatar": "2", "cell": 4, "age": 35,
              "dream": "яхта", "gameDifficulty": "Medium", "cards": ["повар"]}
})";

class HumanYearFlowTest : public PartyFixture {};

std::shared_ptr<Card> LoanOf(const Player& player) {
    const CardSet& loans = player.decks[CategoryIndex(CardCategory::Loan)];
    return loans.empty() ? nullptr : *loans.begin();
}

TEST_F(HumanYearFlowTest, TwoHumansPlayAYearThroughTheQueue) {
    WriteResources(FlowCards(), kCharacters);
    answers.takeOffer = [](const Card& card) { return card.id() != "кино"; };
    // The first button of every choice: the degree course, a business, a small one.
    answers.choose = [](ChoiceType) { return 0; };
    StartParty({0, 1});
    Player* anna = Seat(0);
    Player* boris = Seat(1);
    const int32_t annaAge = anna->Age;

    const auto waitingFor = [this](Player* player) {
        return [this, player] { return GameManager::CurrentPlayer() == player && game->state == GameState::Waiting; };
    };
    // Anna borrows for a year and puts her garage up for sale on her first turn.
    ASSERT_TRUE(StepUntil(waitingFor(anna), 400));
    anna->TakeLoan(60000, 1, nullptr);
    const std::string annaLoan = LoanOf(*anna)->id();
    auto lot = std::make_shared<MarketLot>(anna->FindCard("гараж"), anna, 70000, -1);
    anna->AddLotToMarket(lot);
    // Boris borrows too, buys the garage on his first turn and pays his loan back early later.
    ASSERT_TRUE(StepUntil(waitingFor(boris), 4000));
    boris->TakeLoan(30000, 1, nullptr);
    const int64_t annaBeforeSale = anna->money();
    boris->BuyLot(lot);
    EXPECT_TRUE(boris->HasCard("гараж"));
    ASSERT_TRUE(StepUntil(waitingFor(anna), 4000));
    // Settled at the seller's next turn begin.
    EXPECT_FALSE(anna->HasCard("гараж"));
    EXPECT_TRUE(anna->lots.empty());
    EXPECT_EQ(anna->money(), annaBeforeSale + 70000);
    ASSERT_TRUE(StepUntil(waitingFor(boris), 4000));
    ASSERT_TRUE(StepUntil(waitingFor(boris), 4000));
    const std::shared_ptr<Card> borisLoan = LoanOf(*boris);
    ASSERT_NE(borisLoan, nullptr);
    boris->CloseLoan(borisLoan, borisLoan->duration);
    EXPECT_EQ(LoanOf(*boris), nullptr);

    // The rest of the year, until Anna has gone round the board once.
    ASSERT_TRUE(StepUntil([&] { return anna->cellsPassed() >= 96 && game->state == GameState::Waiting; }, 60000))
        << "Anna passed " << anna->cellsPassed() << " cells";

    EXPECT_GT(answered["dice"], 20);
    EXPECT_GT(answered["offerTaken"], 0);
    EXPECT_GT(answered["offerDeclined"], 0);
    EXPECT_GT(answered["booking"], 0);
    EXPECT_EQ(anna->Age, annaAge + 1);
    EXPECT_TRUE(Logged("Пора платить диведенды"));
    // Twelve monthly payments closed Anna's loan on time.
    EXPECT_EQ(anna->FindCard(annaLoan), nullptr);
    // A course ran to its end: its completion is in the game log.
    EXPECT_NE(LogManager::instance()->text().find("educationClosedLog"), std::string::npos);
    const bool upgraded = std::any_of(game->players.begin(), game->players.end(), [](Player* p) {
        const auto kiosk = p->FindCard("ларёк");
        return kiosk && kiosk->upgradeLevel > 0;
    });
    EXPECT_TRUE(upgraded);
}

}  // namespace
