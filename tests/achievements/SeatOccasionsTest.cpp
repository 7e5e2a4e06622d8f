/*
 * Plays card and job events on a seated player and checks which achievements reach the scripted
 * games service. StartOnSeatRecords loads two flag records and two special ones, the tests then
 * act on the player alone, and Confirm() comes before each look at the reported ids. That list
 * only grows, so a later expectation repeats the earlier ids and also shows that none was reported
 * twice.
 */
#include "AchievementsFixture.h"

#include "cards/Card.h"
#include "party/GameState.h"

#include <memory>
#include <string>
#include <vector>

namespace {

std::shared_ptr<Card> CardGiving(const std::string& id, const std::string& give, CardCategory category) {
    auto card = std::make_shared<Card>(id);
    card->category = category;
    card->setGive(give);
    return card;
}

// The achievements hear what the first player's own rules do, with no call from the rules to them.
class SeatOccasions : public AchievementsFixture {
public:
    // Record 11 needs both flags, so "спорт" alone unlocks record 1 and leaves 11 waiting for
    // "дом".
    void StartOnSeatRecords() {
        Start(List("achievements", Record(1, R"("logicType": "One", "gives": ["спорт"], "count": 0)") + "," +
                                       Record(2, R"("logicType": "One", "gives": ["кот"], "count": 0)")),
              "{}",
              List("specialAchievements", Record(11, R"("type": "ByGives", "gives": ["дом", "спорт"])") + "," +
                                              Record(12, R"("type": "FireFromWork1")")));
        game->state = GameState::Waiting;
    }
};

TEST_F(SeatOccasions, AHumanFirstPlayersCardsFlagsAndQuittingAJobUnlockWhatTheyEarn) {
    StartOnSeatRecords();
    player->TakeCard(*CardGiving("спорт", "спорт", CardCategory::Family), false);
    Confirm();
    EXPECT_EQ(service->reported, (std::vector<std::string>{"svc1"}));

    // The balance gathers both flags once the second card is held.
    player->TakeCard(*CardGiving("дом", "дом", CardCategory::Family), false);
    Confirm();
    EXPECT_EQ(service->reported, (std::vector<std::string>{"svc1", "svc11"}));

    player->variables.insert_or_assign("босс", 1);
    // The job gives no flag, so the new id can only come from quitting it.
    const auto job = CardGiving("работа", "", CardCategory::Work);
    player->TakeCard(*job, false);
    player->FireFromWork(*job, true, false);
    Confirm();
    EXPECT_EQ(service->reported, (std::vector<std::string>{"svc1", "svc11", "svc12"}));
}

TEST_F(SeatOccasions, AComputerOpponentsCardsUnlockNothing) {
    StartOnSeatRecords();
    player->isBot = true;
    player->TakeCard(*CardGiving("кот", "кот", CardCategory::Family), false);
    // The same call unlocks svc2 for a human in the next test, so here the bot flag alone keeps
    // the list empty.
    player->FirstTurn(false, true);
    Confirm();
    EXPECT_TRUE(service->reported.empty());
}

TEST_F(SeatOccasions, AHumansStartingCardsCountAsIncomingAtTheFirstTurnOfANewPartyOnly) {
    StartOnSeatRecords();
    // The card is taken while the seat is a bot, so taking it reports nothing and the later report
    // can only come from FirstTurn.
    player->isBot = true;
    player->TakeCard(*CardGiving("кот", "кот", CardCategory::Family), false);
    player->isBot = false;
    player->FirstTurn(true, true);
    Confirm();
    EXPECT_TRUE(service->reported.empty());
    player->FirstTurn(false, true);
    Confirm();
    EXPECT_EQ(service->reported, (std::vector<std::string>{"svc2"}));
}

}  // namespace
