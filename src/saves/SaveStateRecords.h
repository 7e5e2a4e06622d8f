#pragma once

#include "cards/CardStateRecords.h"
#include "player/PlayerStateRecords.h"
#include "saves/SavedGame.h"
#include "saves/SavedGameSession.h"
#include "saves/SavedMarketLot.h"
#include "saves/SavedPlayer.h"
#include "utils/statefile/StateFile.h"

#include <tuple>

// How savedGames.dat writes its records: their class names and their members in declaration order
// under their field names. The file holds the whole list of saves. Members are read by name, so a
// member added later goes at the end of its record and older saves read it as its default.
template <>
struct StateRecordTraits<SavedMarketLot> {
    static constexpr const char* name = "SavedMarketLot";
    static constexpr auto members = std::make_tuple(
        StateMember("card", &SavedMarketLot::card), StateMember("lifetime", &SavedMarketLot::lifetime),
        StateMember("price", &SavedMarketLot::price), StateMember("onTransit", &SavedMarketLot::onTransit));
};

template <>
struct StateRecordTraits<SavedPlayer> {
    static constexpr const char* name = "SavedPlayer";
    static constexpr auto members = std::make_tuple(
        StateMember("SaveVersion", &SavedPlayer::SaveVersion),
        StateMember("kLastActionWork", &SavedPlayer::kLastActionWork), StateMember("title", &SavedPlayer::title),
        StateMember("avatar", &SavedPlayer::avatar), StateMember("ageInterval", &SavedPlayer::ageInterval),
        StateMember("age", &SavedPlayer::age), StateMember("birthdayCell", &SavedPlayer::birthdayCell),
        StateMember("agePassiveFine", &SavedPlayer::agePassiveFine), StateMember("isBot", &SavedPlayer::isBot),
        StateMember("dreamPassedInThisYear", &SavedPlayer::dreamPassedInThisYear),
        StateMember("cellIndex", &SavedPlayer::cellIndex),
        StateMember("characterCardIndex", &SavedPlayer::characterCardIndex),
        StateMember("turnsPassed", &SavedPlayer::turnsPassed), StateMember("cellsPassed", &SavedPlayer::cellsPassed),
        StateMember("dicesCache", &SavedPlayer::dicesCache), StateMember("money", &SavedPlayer::money),
        StateMember("baseMood", &SavedPlayer::baseMood), StateMember("mood", &SavedPlayer::mood),
        StateMember("moodCoeff", &SavedPlayer::moodCoeff), StateMember("variables", &SavedPlayer::variables),
        StateMember("dream", &SavedPlayer::dream), StateMember("decks", &SavedPlayer::decks),
        StateMember("lots", &SavedPlayer::lots), StateMember("history", &SavedPlayer::history),
        StateMember("workaholic", &SavedPlayer::workaholic),
        StateMember("investedInBusiness", &SavedPlayer::investedInBusiness),
        StateMember("investedInRealEstate", &SavedPlayer::investedInRealEstate),
        StateMember("investedInStocks", &SavedPlayer::investedInStocks),
        StateMember("ownVarsTimes", &SavedPlayer::ownVarsTimes), StateMember("difficulty", &SavedPlayer::difficulty),
        StateMember("loanCounter", &SavedPlayer::loanCounter), StateMember("worksCounter", &SavedPlayer::worksCounter),
        StateMember("movesCounter", &SavedPlayer::movesCounter),
        StateMember("characterUID", &SavedPlayer::characterUID));
};

template <>
struct StateRecordTraits<SavedGameSession> {
    static constexpr const char* name = "SavedGameSession";
    static constexpr auto members = std::make_tuple(
        StateMember("Characters", &SavedGameSession::Characters),
        StateMember("PlayerNames", &SavedGameSession::PlayerNames),
        StateMember("PlayerDreams", &SavedGameSession::PlayerDreams), StateMember("IsBot", &SavedGameSession::IsBot),
        StateMember("CharacterUIDs", &SavedGameSession::CharacterUIDs));
};

template <>
struct StateRecordTraits<SavedGame> {
    static constexpr const char* name = "SavedGame";
    static constexpr auto members = std::make_tuple(
        StateMember("auto", &SavedGame::isAuto), StateMember("date", &SavedGame::date),
        StateMember("gameId", &SavedGame::gameId), StateMember("currentPlayerIndex", &SavedGame::currentPlayerIndex),
        StateMember("players", &SavedGame::players), StateMember("stocks", &SavedGame::stocks),
        StateMember("gameSession", &SavedGame::gameSession));
};
