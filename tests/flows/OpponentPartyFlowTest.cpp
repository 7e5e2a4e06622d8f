#include "FlowCards.h"
#include "PartyFixture.h"

#include "engine/Random.h"
#include "ui/CameraMovement.h"

#include <numeric>

namespace {

// Four characters close to retirement, so that a party of opponents ends within a few years.
constexpr const char* kCharacters = R"({
    "a": {"UID": 1, "title": {"ru": "Аня", "en": "Anya"}, "money": 150000, "avatar": "1", "cell": 0, "age": 57,
          "dream": "яхта", "gameDifficulty": "Medium", "cards": ["инженер"]},
    "b": {"UID": 2, "title": {"ru": "Боря", "en": "Borya"}, "money": 90000, "avatar": "2", "cell": 10, "age": 58,
          "dream": "яхта", "gameDifficulty": "Easy", "cards": ["повар"]},
    "c": {"UID": 3, "title": {"ru": "Вера", "en": "Vera"}, "money": 40000, "avatar": "3", "cell": 30, "age": 58,
          "dream": "яхта", "gameDifficulty": "High", "cards": []},
    "d": {"UID": 4, "title": {"ru": "Гоша", "en": "Gosha"}, "money": 300000, "avatar": "4", "cell": 60, "age": 56,
          "dream": "яхта", "gameDifficulty": "Medium", "cards": ["инженер", "гараж"]}
})";

class OpponentPartyFlowTest : public PartyFixture {
protected:
    // Cells walked by the seats still playing, and how many play: it changes while the party moves.
    int64_t Progress() const {
        int64_t cells = 0;
        for (const Player* player : game->players)
            cells += player->cellsPassed();
        return cells * 10 + static_cast<int64_t>(game->players.size());
    }
};

TEST_F(OpponentPartyFlowTest, PartiesOfOpponentsPlayUntilEverySeatHasLeft) {
    struct Case {
        int32_t opponents;
        uint32_t seed;
    };
    onModelAlone = true;
    for (const Case& c : {Case{2, 11}, Case{3, 22}, Case{4, 33}}) {
        SCOPED_TRACE(std::to_string(c.opponents) + " opponents");
        Scene::resetCurrent();
        Random::Seed(c.seed);
        std::vector<int32_t> seats(static_cast<std::size_t>(c.opponents));
        std::iota(seats.begin(), seats.end(), 0);
        WriteResources(FlowCards(), kCharacters);
        StartParty(seats, std::vector<bool>(seats.size(), true));

        // The watchdog: a party that stops moving for a long stretch of game time has stalled.
        constexpr int32_t kStallFrames = 40 * 120;
        int64_t lastProgress = Progress();
        int32_t stillFrames = 0;
        int32_t frames = 0;
        while (!game->players.empty() && frames < 40 * 60 * 60) {
            Step();
            ++frames;
            const int64_t progress = Progress();
            stillFrames = progress == lastProgress ? stillFrames + 1 : 0;
            lastProgress = progress;
            ASSERT_LT(stillFrames, kStallFrames) << "the party made no progress for two minutes of game time";
        }
        EXPECT_TRUE(game->players.empty()) << game->players.size() << " seats still play after " << frames << " frames";
        EXPECT_EQ(game->state, GameState::NoGame);
        EXPECT_TRUE(Logged("KickPlayer"));
    }
}

// The frames at which a seeded party's first turns end, and the frames the glide to a new player
// held its queue.
class TurnFramesFlowTest : public OpponentPartyFlowTest {
protected:
    struct Turns {
        std::vector<int32_t> ends;
        int32_t heldFrames = 0;
    };

    Turns Play(std::size_t turns) {
        Random::Seed(44);
        WriteResources(FlowCards(), kCharacters);
        StartParty({0, 1, 2, 3}, {true, true, true, true});
        Turns played;
        int32_t passed = 0;
        for (int32_t frame = 1; frame <= 40 * 60 * 10 && played.ends.size() < turns; ++frame) {
            Step();
            played.heldFrames += CameraMovement::super ? 1 : 0;
            int32_t now = 0;
            for (const Player* player : game->players)
                now += player->turnsPassed;
            for (; passed < now; ++passed)
                played.ends.push_back(frame);
            // A seat that leaves takes its turns along.
            passed = now;
        }
        return played;
    }
};

TEST_F(TurnFramesFlowTest, OpponentsOnTheGameScreenEndTheirTurnsInTheFramesTheyTakeWithoutIt) {
    onModelAlone = true;
    const Turns headless = Play(24);
    ASSERT_EQ(headless.ends.size(), 24u);
    EXPECT_GT(headless.heldFrames, 24);
    Scene::resetCurrent();
    onModelAlone = false;
    screenSize = QSize(1280, 720);
    const Turns onScreen = Play(24);
    EXPECT_EQ(onScreen.ends, headless.ends);
    EXPECT_EQ(onScreen.heldFrames, headless.heldFrames);
}

}  // namespace
