// The seed corpus of the fuzz target on the game's own records (the saves list, the profile, the
// user's settings, a list of cards) is the writer's golden output for those records.
#include "SavedGameSamples.h"
#include "support/StateFileSeeds.h"

namespace {

// Names longer than a typed name may be, which the game cuts as it reads the save.
std::vector<SavedGame> MakeSavedGamesWithLongNames() {
    std::vector<SavedGame> saves = MakeSavedGames(1, 2, 2, 12);
    std::string name;
    for (int i = 0; i < 300; ++i)
        name += "Ж";
    for (SavedPlayer& player : saves[0].players)
        player.title = name;
    for (std::string& player : saves[0].gameSession->PlayerNames)
        player = name;
    return saves;
}

}  // namespace

TEST(SavesCorpus, EachSeedIsTheWritersOutputAndReadsBack) {
    ExpectStateFileSeeds(
        std::filesystem::path(LIFEGAME_TEST_FIXTURES_DIR) / "saves",
        {
            MakeStateFileSeed<std::vector<SavedGame>>("savedGames.dat", [] { return MakeSavedGames(2, 2, 6, 12); }),
            MakeStateFileSeed<std::vector<SavedGame>>("savedGames-longNames.dat", MakeSavedGamesWithLongNames),
            MakeStateFileSeed<GameSettings::GameSettings>("GameSettings.dat", MakeSampleProfile),
            MakeStateFileSeed<SavedSettings>("settings.dat", MakeSampleSettings),
            MakeStateFileSeed<std::vector<std::shared_ptr<Card>>>("cards.dat", MakeSampleCards),
        });
}
