#pragma once

#include "cards/CardStateRecords.h"
#include "player/PlayerStateRecords.h"
#include "saves/LoadedCard.h"
#include "saves/SavedGame.h"
#include "saves/SavedGameSession.h"
#include "saves/SavedMarketLot.h"
#include "saves/SavedPlayer.h"
#include "utils/GameDifficulty.h"
#include "utils/statefile/SavedRecordMember.h"
#include "utils/statefile/StateFile.h"

#include <cstdint>
#include <optional>
#include <tuple>

// How savedGames.dat writes its records: their class names and their members in declaration order
// under their field names. The file holds the whole list of saves. Members are read by name, so a
// member added later goes at the end of its record and older saves read it as its default.
// A lot's members mirror the MarketLot it was taken from.
template <>
struct StateRecordTraits<SavedMarketLot> {
    static constexpr const char* name = "SavedMarketLot";
    static constexpr auto members = std::make_tuple(
        // Given back with the seller, whose own card an asset lot offers.
        TakenOnly("card", &SavedMarketLot::card,
                  [](const auto& lot) { return lot.card ? lot.card->DeepCopy() : nullptr; }),
        Mirrored(
            "lifetime", &SavedMarketLot::lifetime, [](auto& lot) -> auto& { return lot.lifetime; }),
        Mirrored(
            "price", &SavedMarketLot::price, [](auto& lot) -> auto& { return lot.price; }),
        Mirrored(
            "onTransit", &SavedMarketLot::onTransit, [](auto& lot) -> auto& { return lot.onTransit; }));
};

// A player's members mirror the Player they were taken from; the rebuild gives them to a new
// player in this order.
template <>
struct StateRecordTraits<SavedPlayer> {
    static constexpr const char* name = "SavedPlayer";
    static constexpr auto members = std::make_tuple(
        // Written as 1; a load takes the other members as they are, whatever it holds.
        TakenOnly("SaveVersion", &SavedPlayer::SaveVersion, [](const auto&) { return SavedPlayer::kSaveVersion; }),
        Mirrored(
            "kLastActionWork", &SavedPlayer::kLastActionWork, [](auto& p) -> auto& { return p.kLastActionWork; }),
        Mirrored(
            "title", &SavedPlayer::title, [](auto& p) -> auto& { return p.title; }),
        Converted(
            "avatar", &SavedPlayer::avatar, [](const auto& p) { return p.avatarName; }, &SavedPlayer::GiveAvatar),
        Mirrored(
            "ageInterval", &SavedPlayer::ageInterval, [](auto& p) -> auto& { return p.AgeInterval; }),
        Mirrored(
            "age", &SavedPlayer::age, [](auto& p) -> auto& { return p.Age; }),
        Mirrored(
            "birthdayCell", &SavedPlayer::birthdayCell, [](auto& p) -> auto& { return p.BirthdayCell; }),
        Mirrored(
            "agePassiveFine", &SavedPlayer::agePassiveFine, [](auto& p) -> auto& { return p.AgePassiveFine; }),
        Mirrored(
            "isBot", &SavedPlayer::isBot, [](auto& p) -> auto& { return p.isBot; }),
        // Given with cellsPassed, since a lap's end there clears it.
        TakenOnly("dreamPassedInThisYear", &SavedPlayer::dreamPassedInThisYear,
                  [](const auto& p) { return p.dreamPassedInThisYear; }),
        Mirrored(
            "cellIndex", &SavedPlayer::cellIndex, [](auto& p) -> auto& { return p.cellIndex; }),
        Mirrored(
            "characterCardIndex", &SavedPlayer::characterCardIndex,
            [](auto& p) -> auto& { return p.ChacaterCardIndx; }),
        Mirrored(
            "turnsPassed", &SavedPlayer::turnsPassed, [](auto& p) -> auto& { return p.turnsPassed; }),
        Converted(
            "cellsPassed", &SavedPlayer::cellsPassed, [](const auto& p) { return p.cellsPassed(); },
            [](auto& p, const SavedPlayer& saved) {
                p.setCellsPassed(saved.cellsPassed);
                p.dreamPassedInThisYear = saved.dreamPassedInThisYear;
            }),
        Mirrored(
            "dicesCache", &SavedPlayer::dicesCache, [](auto& p) -> auto& { return p.dicesCache; }),
        Converted(
            "money", &SavedPlayer::money, [](const auto& p) { return p.money(); },
            [](auto& p, const SavedPlayer& saved) { p.moneyOp(saved.money, false); }),
        Mirrored(
            "baseMood", &SavedPlayer::baseMood, [](auto& p) -> auto& { return p.BaseMood; }),
        Converted(
            "mood", &SavedPlayer::mood, [](const auto& p) { return p.mood(); },
            [](auto& p, const SavedPlayer& saved) { p.setMood(saved.mood); }),
        Mirrored(
            "moodCoeff", &SavedPlayer::moodCoeff, [](auto& p) -> auto& { return p.MoodCoeff; }),
        Mirrored(
            "variables", &SavedPlayer::variables, [](auto& p) -> auto& { return p.variables; }),
        Converted(
            "dream", &SavedPlayer::dream, [](const auto& p) { return p.dream ? p.dream->DeepCopy() : nullptr; },
            [](auto& p, const SavedPlayer& saved) {
                p.dream = saved.dream ? LoadedCard::CopyOf(*saved.dream) : nullptr;
            }),
        Converted("decks", &SavedPlayer::decks, &SavedPlayer::DecksOf, &SavedPlayer::GiveDecks),
        Converted("lots", &SavedPlayer::lots, &SavedPlayer::LotsOf, &SavedPlayer::GiveLots),
        Converted(
            "history", &SavedPlayer::history, [](const auto& p) { return p.history.DeepCopy(); },
            [](auto& p, const SavedPlayer& saved) { p.history = saved.history.DeepCopy(); }),
        Mirrored(
            "workaholic", &SavedPlayer::workaholic, [](auto& p) -> auto& { return p.workaholic; }),
        Mirrored(
            "investedInBusiness", &SavedPlayer::investedInBusiness,
            [](auto& p) -> auto& { return p.investedInBusiness; }),
        Mirrored(
            "investedInRealEstate", &SavedPlayer::investedInRealEstate,
            [](auto& p) -> auto& { return p.investedInRealEstate; }),
        Mirrored(
            "investedInStocks", &SavedPlayer::investedInStocks, [](auto& p) -> auto& { return p.investedInStocks; }),
        Mirrored(
            "ownVarsTimes", &SavedPlayer::ownVarsTimes, [](auto& p) -> auto& { return p.OwnVarsTimes; }),
        Converted(
            "difficulty", &SavedPlayer::difficulty, [](const auto& p) { return static_cast<int32_t>(p.Difficulty); },
            [](auto& p, const SavedPlayer& saved) { p.Difficulty = static_cast<GameDifficulty>(saved.difficulty); }),
        Mirrored(
            "loanCounter", &SavedPlayer::loanCounter, [](auto& p) -> auto& { return p.LoanCounter; }),
        Mirrored(
            "worksCounter", &SavedPlayer::worksCounter, [](auto& p) -> auto& { return p.WorksCounter; }),
        Mirrored(
            "movesCounter", &SavedPlayer::movesCounter, [](auto& p) -> auto& { return p.MovesCounter; }),
        // The load finds the character by it.
        TakenOnly("characterUID", &SavedPlayer::characterUID,
                  [](const auto& p) { return std::optional<uint32_t>(p.UID); }));
};

// A session member holds one value of each player, in turn order. A restart reads the session
// from the save.
template <typename Value, typename Of>
constexpr auto OfEachPlayer(const char* name, std::vector<Value> SavedGameSession::*field, Of of) {
    return TakenOnly(name, field, [of](const auto& players) {
        std::vector<Value> values;
        values.reserve(players.size());
        for (const auto* player : players)
            values.push_back(of(*player));
        return values;
    });
}

// A session is taken from the players of the party in play.
template <>
struct StateRecordTraits<SavedGameSession> {
    static constexpr const char* name = "SavedGameSession";
    static constexpr auto members = std::make_tuple(
        OfEachPlayer("Characters", &SavedGameSession::Characters, [](const auto& p) { return p.ChacaterCardIndx; }),
        OfEachPlayer("PlayerNames", &SavedGameSession::PlayerNames, [](const auto& p) { return p.title; }),
        OfEachPlayer("PlayerDreams", &SavedGameSession::PlayerDreams,
                     [](const auto& p) { return p.dream ? p.dream->id() : std::string(); }),
        OfEachPlayer("IsBot", &SavedGameSession::IsBot, [](const auto& p) { return p.isBot; }),
        OfEachPlayer("CharacterUIDs", &SavedGameSession::CharacterUIDs, [](const auto& p) { return p.UID; }));
};

// A snapshot takes a game's members from the party in play. A load plays from a copy in which
// only the market's cards are made anew: the load rebuilds the players from it after its checks,
// and the party setup reads the other members there.
template <>
struct StateRecordTraits<SavedGame> {
    static constexpr const char* name = "SavedGame";
    static constexpr auto members = std::make_tuple(
        // The caller marks an autosave.
        Kept("auto", &SavedGame::isAuto, [](const auto&) { return false; }),
        Kept("date", &SavedGame::date, [](const auto& party) { return party.now; }),
        Kept("gameId", &SavedGame::gameId,
             [](const auto& party) { return party.game ? party.game->gameId : std::string(); }),
        Kept("currentPlayerIndex", &SavedGame::currentPlayerIndex, &SavedGame::CurrentPlayerIndexOf),
        Kept("players", &SavedGame::players, &SavedGame::PlayersOf),
        Converted("stocks", &SavedGame::stocks, &SavedGame::StocksOf, &SavedGame::GiveStocks),
        Kept("gameSession", &SavedGame::gameSession, &SavedGame::SessionOf));
};
