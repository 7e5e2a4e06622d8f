#include "GoldenFile.h"
#include "PartyFixture.h"

#include "ai/AIDecision.h"
#include "engine/Random.h"
#include "engine/WallClock.h"

#include <QDateTime>

namespace {

// Seeded parties on the packaged data, their game log (and the opponents' decision traces) pinned
// line by line: a change of the rules or of the data shows up as a difference to look at.
class GoldenPartyFlowTest : public PartyFixture {
protected:
    void SetUp() override {
        PartyFixture::SetUp();
        qputenv("LIFEGAME_RESOURCES", LIFEGAME_SOURCE_DATA_DIR);
        WallClock::Set(QDateTime(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC));
        subscription_ = NotificationHub::Global().Subscribe<GameLogWritten>(
            [this](const GameLogWritten& notice) { log_ += notice.line + "\n"; });
    }

    std::string log_;
    Subscription subscription_;
};

TEST_F(GoldenPartyFlowTest, TwoHumansPlayHalfAYearAsPinned) {
    Random::Seed(7);
    StartParty({0, 1});
    Player* first = Seat(0);
    ASSERT_TRUE(StepUntil(
        [&] { return !game->IsInParty(first) || (first->cellsPassed() >= 48 && game->state == GameState::Waiting); },
        40000));
    ExpectGolden("humans.log", log_);
}

TEST_F(GoldenPartyFlowTest, FourOpponentsPlayAYearAsPinned) {
    std::string traces;
    const AIDecision::Listener previous =
        AIDecision::SetListener([&traces](const std::string& trace) { traces += trace + "\n"; });
    Random::Seed(8);
    onModelAlone = true;
    StartParty({0, 1, 2, 0}, {true, true, true, true});
    Player* first = Seat(0);
    ASSERT_TRUE(StepUntil([&] { return !game->IsInParty(first) || first->cellsPassed() >= 96; }, 80000));
    AIDecision::SetListener(previous);
    ExpectGolden("opponents.log", log_);
    ExpectGolden("opponents.trace", traces);
}

}  // namespace
