// libFuzzer target of the state file reader on the game's own records: the saves list
// (savedGames.dat, with its cards, lots and history), the profile (GameSettings.dat), the user's
// settings (settings.dat) and a list of cards on its own. Any input must read as a failure or as a graph
// that writes and reads back to the same bytes; a crash, a hang, a sanitizer report or a trap here
// is a fault. Built and run by tools/fuzz on a copy of the seed corpus in tests/fixtures/saves/.
#include "StateFileRoundTrip.h"
#include "cards/CardStateRecords.h"
#include "config/GameSettings.h"
#include "config/SavedSettings.h"
#include "saves/SaveStateRecords.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return SilenceTheLog();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadAndRewrite<std::vector<SavedGame>>(bytes);
    ReadAndRewrite<GameSettings::GameSettings>(bytes);
    ReadAndRewrite<SavedSettings>(bytes);
    ReadAndRewrite<std::vector<std::shared_ptr<Card>>>(bytes);
    return 0;
}
