#include "saves/SavedPlayer.h"

#include "player/Player.h"

SavedPlayer::SavedPlayer(const Player& player)
    : kLastActionWork(player.kLastActionWork),
      title(player.title),
      avatar(player.avatarName),
      ageInterval(player.AgeInterval),
      age(player.Age),
      birthdayCell(player.BirthdayCell),
      agePassiveFine(player.AgePassiveFine),
      isBot(player.isBot),
      dreamPassedInThisYear(player.dreamPassedInThisYear),
      cellIndex(player.cellIndex),
      characterCardIndex(player.ChacaterCardIndx),
      turnsPassed(player.turnsPassed),
      cellsPassed(player.cellsPassed()),
      dicesCache(player.dicesCache),
      money(player.money()),
      baseMood(player.BaseMood),
      mood(player.mood()),
      moodCoeff(player.MoodCoeff),
      variables(player.variables),
      dream(player.dream ? player.dream->DeepCopy() : nullptr),
      history(player.history.DeepCopy()),
      workaholic(player.workaholic),
      investedInBusiness(player.investedInBusiness),
      investedInRealEstate(player.investedInRealEstate),
      investedInStocks(player.investedInStocks),
      ownVarsTimes(player.OwnVarsTimes),
      difficulty(static_cast<int32_t>(player.Difficulty)),
      loanCounter(player.LoanCounter),
      worksCounter(player.WorksCounter),
      movesCounter(player.MovesCounter),
      characterUID(player.UID) {
    decks.reserve(player.decks.size());
    for (const CardSet& set : player.decks) {
        std::vector<std::shared_ptr<Card>>& saved = decks.emplace_back();
        saved.reserve(set.size());
        for (const std::shared_ptr<Card>& card : set)
            saved.push_back(card ? card->DeepCopy() : nullptr);
    }
    lots.reserve(player.lots.size());
    for (const std::shared_ptr<MarketLot>& lot : player.lots)
        if (lot)
            lots.emplace_back(*lot);
}
