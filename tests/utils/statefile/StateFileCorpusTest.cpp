// The seed corpus of the reader's fuzz target on the test records is the codec's golden output.
#include "StateTestSamples.h"
#include "support/StateFileSeeds.h"

TEST(StateFileCorpus, EachSeedIsTheWritersOutputAndReadsBack) {
    ExpectStateFileSeeds(std::filesystem::path(LIFEGAME_TEST_FIXTURES_DIR) / "statefile",
                         {
                             MakeStateFileSeed<std::vector<TestSavedGame>>(
                                 "saved-games.dat", [] { return MakeTestSavedGames(1, 2, 2, 5); }),
                             MakeStateFileSeed<TestProfile>("profile.dat", MakeTestProfile),
                             MakeStateFileSeed<TestAllKinds>("all-kinds.dat", MakeTestAllKinds),
                         });
}
