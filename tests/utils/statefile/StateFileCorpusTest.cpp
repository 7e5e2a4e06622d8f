// The seed corpus of the reader's fuzz target on the test records is the codec's golden output.
#include "StateTestSamples.h"
#include "support/StateFileSeeds.h"

namespace {

// A dictionary of as many pairs as the reader takes: one more is refused, by the reader and the writer.
TestProfile MakeProfileAtTheDictionaryLimit() {
    TestProfile profile = MakeTestProfile();
    for (std::size_t i = profile.achievementCount.size(); i < StateFileLimits{}.maxDictionaryEntries; ++i)
        profile.achievementCount.append("a" + std::to_string(i), static_cast<std::int32_t>(i));
    return profile;
}

}  // namespace

TEST(StateFileCorpus, EachSeedIsTheWritersOutputAndReadsBack) {
    ExpectStateFileSeeds(
        std::filesystem::path(LIFEGAME_TEST_FIXTURES_DIR) / "statefile",
        {
            MakeStateFileSeed<std::vector<TestSavedGame>>("saved-games.dat",
                                                          [] { return MakeTestSavedGames(1, 2, 2, 5); }),
            MakeStateFileSeed<TestProfile>("profile.dat", MakeTestProfile),
            MakeStateFileSeed<TestAllKinds>("all-kinds.dat", MakeTestAllKinds),
            MakeStateFileSeed<TestProfile>("profile-dictionary-at-limit.dat", MakeProfileAtTheDictionaryLimit),
        });
}
