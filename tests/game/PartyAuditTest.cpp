#include "engine/Scene.h"
#include "game/GameManager.h"
#include "game/PartyAudit.h"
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

    player->MoneyOpValue(100);
    const std::vector<std::string> faults = audit.Check();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("Аня: cash is 600"), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find("last left 500"), std::string::npos) << faults[0];
    EXPECT_TRUE(audit.Check().empty());
}

TEST_F(PartyAuditTest, FiguresApartFromTheCardsAreToldUnlessABookingWaits) {
    PartyAudit audit(*game);
    player->income = 12345;
    // A queued booking: the cards' figures have not reached the balance yet.
    game->actionsQueue.push_back(std::nullopt);
    EXPECT_TRUE(audit.Check().empty());
    EXPECT_EQ(player->income, 12345);

    game->actionsQueue.clear();
    const std::vector<std::string> faults = audit.Check();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("Аня: income is 12345 but the cards add up to 0"), std::string::npos) << faults[0];
    EXPECT_TRUE(audit.Check().empty());
}

}  // namespace
