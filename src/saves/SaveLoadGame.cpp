// SaveLoad: rebuilding a saved party and starting it.
#include "saves/SaveLoad.h"

#include "cards/CardsDeck.h"
#include "cards/CharacterUids.h"
#include "config/Localization.h"
#include "engine/Debug.h"
#include "party/ScreenRequests.h"
#include "player/LogManager.h"
#include "player/Player.h"
#include "saves/SavedCharacter.h"
#include "saves/SavedGameCheck.h"
#include "saves/SavedPartyHost.h"
#include "tutorial/TutorialManager.h"
#include "utils/Helpers.h"

#include <utility>
#include <vector>

namespace {

// The exact problem goes to the log only; the player gets a general text.
void Refuse(const std::string& problem) {
    Debug::LogError("LoadGame: the save cannot be loaded: " + problem);
    if (ScreenRequests* ui = ScreenRequests::instance())
        ui->ShowNotification(Wording::Key("loadGameFailed_Title"), Wording::Key("loadGameFailed_Text"));
}

// A seat whose character is no longer in the game, and the character it plays instead.
struct StandIn {
    std::string player;
    uint32_t uid = 0;
    // A copy of the card, so the notice can name the character without the deck.
    CharacterCard character;
};

// One line a seat: which character is missing, its file, and what the seat plays as.
void TellStandIns(std::vector<StandIn> standIns) {
    ScreenRequests* ui = ScreenRequests::instance();
    if (standIns.empty() || !ui)
        return;
    ui->ShowNotification(Wording::Key("characterMissing_Title"), Wording([standIns = std::move(standIns)] {
                             std::string text;
                             for (const StandIn& seat : standIns) {
                                 std::string line = Localization::StringForKey("characterMissing_Line");
                                 line = Helpers::ReplaceAll(std::move(line), "@uid", std::to_string(seat.uid));
                                 line =
                                     Helpers::ReplaceAll(std::move(line), "@file", CharacterUids::FileNameOf(seat.uid));
                                 line = Helpers::ReplaceAll(std::move(line), "@character", seat.character.title());
                                 // Typed by the player: in last, taken as it stands.
                                 line = Helpers::ReplaceAll(std::move(line), "@player", seat.player);
                                 // The line break goes between seats only, so a single seat gives
                                 // one line with no empty line around it.
                                 text += (text.empty() ? "" : "\n") + line;
                             }
                             return text;
                         }));
}

}  // namespace

// Works in two passes. The first checks the save and finds a character for each seat without
// making any player, so a refusal leaves the running party untouched. The second makes the players
// and starts the party.
bool SaveLoad::LoadGame(const SavedGame& savedGame) {
    SavedPartyHost* game = SavedPartyHost::instance();
    if (!game) {
        Debug::LogError("LoadGame: there is no game screen to load into");
        return false;
    }
    // From here on the checks and the rebuilding use this prepared save, not the argument.
    const SavedGame save = savedGame.ForPlay();
    if (std::optional<std::string> problem = SavedGameCheck::Problem(save, game->cellCount())) {
        Refuse(*problem);
        return false;
    }
    std::vector<int32_t> characters;
    std::vector<StandIn> standIns;
    const CardsDeck* deck = CardsDeck::instance();
    for (const SavedPlayer& saved : save.players) {
        const std::optional<int32_t> index =
            deck ? SavedCharacter::IndexIn(*deck, saved.characterUID, saved.characterCardIndex)
                 : std::optional<int32_t>(saved.characterCardIndex);
        if (!index) {
            Refuse(saved.title + " plays the character " + std::to_string(saved.characterCardIndex) +
                   ", which is not in the game");
            return false;
        }
        characters.push_back(*index);
        // Reading the uid in this branch relies on Missing being true only for a seat that has one
        // saved.
        if (deck && SavedCharacter::Missing(*deck, saved.characterUID))
            standIns.push_back(
                {saved.title, *saved.characterUID, deck->characterCards[static_cast<std::size_t>(*index)]});
    }

    std::vector<Player*> party;
    for (std::size_t i = 0; i < save.players.size(); ++i) {
        Player* player = RebuildPlayer(save.players[i]);
        // Set after the rebuild, so that the index found in the present deck is the one that
        // counts. The two lists run in step because the first pass adds exactly one index per seat
        // or gives up.
        player->ChacaterCardIndx = characters[i];
        party.push_back(player);
    }
    if (TutorialManager* tutorial = TutorialManager::instance())
        tutorial->DisableTutorial();
    game->StartLoadedParty(std::move(party), save);
    // Nothing is lost by quitting a party just loaded: it is what its save holds until it changes.
    lastWritten = SavedGame::Snapshot();
    if (LogManager* log = LogManager::instance()) {
        // Cleared first, so the message about the loaded game opens the new log.
        log->Clear();
        log->Message(Localization::StringForKey("logGameLoaded"));
    }
    TellStandIns(std::move(standIns));
    return true;
}

// Uses the host without a check, so it may be called only after LoadGame has found one. The host
// supplies the player, the save fills it in, and the pointer goes back to the host with the party.
Player* SaveLoad::RebuildPlayer(const SavedPlayer& saved) {
    Player* player = SavedPartyHost::instance()->GetInstantiatedPlayer();
    saved.RebuildInto(*player);
    return player;
}
