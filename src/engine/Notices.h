#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

class Card;
class Player;
struct WinnerData;

// The notices of the notification hub, one type per kind of change a window may have to show.
// The engine only names the model's types; the model raises them and the windows read them.

// A player's figures were recomputed (after every change of cash or holdings). Windows that show
// the current player's figures check whether this is the one.
struct BalanceChanged {
    Player& player;
};

// A player's cash changed by game logic (the player's money operation), to the given amount.
struct CashChanged {
    Player& player;
    int64_t money = 0;
};

// A line went into the game log (the whole line, its time included), however long the log's panel
// keeps it.
struct GameLogWritten {
    std::string line;
};

// The game log was emptied.
struct GameLogCleared {};

// A card went into a player's holdings.
struct CardTaken {
    Player& player;
    std::shared_ptr<Card> card;
};

// A card is offered to the player whose turn it is: the card as drawn, or none for a new empty card.
struct CardOffered {
    Player& player;
    std::shared_ptr<const Card> card;
};

// A card left a player's holdings.
struct CardRemoved {
    Player& player;
    std::shared_ptr<Card> card;
};

// The display language changed; the text table is already reloaded in it.
struct LanguageChanged {
    std::string language;
};

// The user's music volume, from 0 to 1, changed or was applied from the settings.
struct MusicVolumeChanged {
    float volume = 0;
};

// The user's ambience volume, from 0 to 1, changed or was applied from the settings.
struct EnvironmentVolumeChanged {
    float volume = 0;
};

// The game window switched to another resolution, in pixels.
struct ResolutionChanged {
    int32_t width = 0;
    int32_t height = 0;
};

// The resolution was set, to another size or the same one: the windows go back to their places.
struct ResolutionApplied {
    int32_t width = 0;
    int32_t height = 0;
};

// The sound effects the rules give: a refused action, a message, money changing hands, and a
// token's step (the steps alternate between two sounds by the step's number).
enum class SoundCue : int32_t {
    Beep,
    Message,
    Money,
    Step,
};

// A rule asks for a sound effect; the sound service plays it (a scene without one stays silent).
struct SoundCued {
    SoundCue cue = SoundCue::Beep;
    int32_t stepNumber = 0;
};

// The occasions of the achievements. A seat's rules raise them for the party's first player when a
// human plays it; the achievements decide what unlocks.

// An occasion of the special achievements of that type ("Loan10", "RealtySell1"...).
struct SpecialAchievementOccasion {
    const Player& player;
    std::string_view type;
};

// The flags the player's cards give were gathered again.
struct HumanGivesGathered {
    const Player& player;
    const std::set<std::string>& gives;
};

// A card the player holds as a new party begins.
struct HumanStartingCard {
    const Card& card;
};

// The player took a card: the card itself, the player's variables and its stock holdings may
// unlock one.
struct HumanTookCard {
    const Player& player;
    const Card& card;
};

// The player won the party.
struct HumanWon {
    const WinnerData& winner;
};
