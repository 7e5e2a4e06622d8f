// libFuzzer target of the state file reader on the game's own records: the saves list
// (savedGames.dat, with its cards, lots and history), the profile (GameSettings.dat), the user's
// settings (settings.dat) and a list of cards on its own. Any input must read as a failure or as a graph
// that writes and reads back to the same bytes; a crash, a hang, a sanitizer report or a trap here
// is a fault; so is a player's name longer than a typed name once the saves list is read as the
// game reads it. Built and run by tools/fuzz on a copy of the seed corpus in tests/fixtures/saves/.
#include "StateFileRoundTrip.h"
#include "cards/CardStateRecords.h"
#include "config/GameSettings.h"
#include "config/SavedSettings.h"
#include "saves/SaveStateRecords.h"
#include "utils/PlayerNameText.h"
#include "utils/UnicodeText.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

bool Typed(const std::string& name) {
    return UnicodeText::Length(name) <= PlayerNameText::kMaxLength;
}

// The names of a saves list as the game reads it are no longer than a typed name, and the list
// still writes.
void CapNames(std::string_view bytes) {
    std::optional<std::vector<SavedGame>> read = StateFile::DecodeFromBytes<std::vector<SavedGame>>(bytes);
    if (!read)
        return;
    for (SavedGame& save : *read) {
        save.CapNames();
        for (const SavedPlayer& player : save.players)
            if (!Typed(player.title))
                __builtin_trap();
        if (save.gameSession)
            for (const std::string& name : save.gameSession->PlayerNames)
                if (!Typed(name))
                    __builtin_trap();
    }
    if (!StateFile::EncodeToBytes(*read))
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return SilenceTheLog();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadAndRewrite<std::vector<SavedGame>>(bytes);
    CapNames(bytes);
    ReadAndRewrite<GameSettings::GameSettings>(bytes);
    ReadAndRewrite<SavedSettings>(bytes);
    ReadAndRewrite<std::vector<std::shared_ptr<Card>>>(bytes);
    return 0;
}
