// The seed corpus of the fuzz target on the game's own records (the saves list, the profile, the
// user's settings, a list of cards) is the writer's golden output for those records.
#include "SavedGameSamples.h"
#include "support/StateFileSeeds.h"

TEST(SavesCorpus, EachSeedIsTheWritersOutputAndReadsBack) {
    ExpectStateFileSeeds(
        std::filesystem::path(LIFEGAME_TEST_FIXTURES_DIR) / "saves",
        {
            MakeStateFileSeed<std::vector<SavedGame>>("savedGames.dat", [] { return MakeSavedGames(2, 2, 6, 12); }),
            MakeStateFileSeed<GameSettings::GameSettings>("GameSettings.dat", MakeSampleProfile),
            MakeStateFileSeed<SavedSettings>("settings.dat", MakeSampleSettings),
            MakeStateFileSeed<std::vector<std::shared_ptr<Card>>>("cards.dat", MakeSampleCards),
        });
}
