/*
 * Builds records for the save tests from plain indices, with no clock or random number in the code
 * here, so equal arguments give equal contents. MakeSavedGames first makes one database of cards,
 * then has SampleSeat deep-copy cards from it for each player, and last fills the session from the
 * finished players. The card list reuses the same database cards, while the profile and the
 * settings are set member by member. A changed constant changes the bytes written, and so the
 * seeds compared with them.
 */
#pragma once

// Deterministic saved games of the game's own records, of any size: the benchmark's ten games of
// four players holding a hundred cards each, the seed corpus's small one. The cards are copies of a
// database of distinct cards and share their texts with it, as in play.
#include "cards/ConsumerBasketCard.h"
#include "config/GameSettings.h"
#include "config/SavedSettings.h"
#include "saves/SaveStateRecords.h"

#include <memory>
#include <string>
#include <vector>

inline SharedLanguageTexts SampleTexts(const std::string& ru, const std::string& en) {
    return NewLanguageTexts({{"ru", ru}, {"en", en}});
}

// The index decides which parts a card has: a multiple of 30 makes a stock, a multiple of 3 adds
// an option and delayed events, a multiple of 4 adds an upgrade. These overlap, so card 0 has all
// of them, card 30 is a stock with an option but no upgrade, and card 1 is plain.
inline std::shared_ptr<Card> SampleDatabaseCard(int index) {
    const std::string number = std::to_string(index);
    const bool stock = index % 30 == 0;
    auto card = std::make_shared<Card>((stock ? "акция" : "карта") + number);
    // Cards other than stocks cycle through the enum values 1 to 17: index 16 gives 17 and index
    // 17 gives 1 again.
    card->category = stock ? CardCategory::Stock : static_cast<CardCategory>(1 + index % 17);
    card->image = stock ? "Stock" : "Work";
    card->SetTitleDict(SampleTexts("Карта номер " + number, "Card number " + number));
    card->SetDescriptionDict(SampleTexts("Описание карты номер " + number + ", довольно длинное, как в игре",
                                         "Description of card number " + number + ", fairly long, as in the game"));
    // The added 1 keeps the price of card 0 from being zero.
    card->setPrice(-1000 * (index + 1));
    card->setIncome(150 * index);
    card->time = -10 * (index % 4);
    card->bonusSalary = 0.05f * static_cast<float>(index % 3);
    card->chance = 0.5f + 0.1f * static_cast<float>(index % 5);
    card->setGive("работа,опыт=" + number);
    card->setNeed("возраст>18");
    if (index % 3 == 0) {
        CardOption option;
        option.SetTitleDict(SampleTexts("Вариант " + number, "Option " + number));
        option.price = -500 * index;
        DelayedEvent event;
        event.delay = 3;
        event.chance = 0.25f;
        event.income = 300 * index;
        event.setGive("успех");
        event.SetNotificationDict(SampleTexts("Доход вырос", "Income went up"));
        // The option takes its event before it is itself pushed, because push_back stores a copy.
        // The card then gets the same event at its own level, so both places are covered.
        option.delayed.push_back(event);
        card->options.push_back(option);
        card->delayed.push_back(event);
    }
    if (index % 4 == 0) {
        BusinessUpgrade upgrade;
        upgrade.income = 200 * index;
        upgrade.delay = 2;
        card->upgrades.push_back(upgrade);
    }
    // A stock's price is set 24 more times, 10 lower each month: card 30 starts again at -31000
    // and ends at -31230.
    if (stock)
        for (int month = 0; month < 24; ++month)
            card->setPrice(-1000 * (index + 1) - 10 * month);
    return card;
}

// The seat must be below the database size, since the dream is taken at that index without
// wrapping. The player's cards do wrap: they are a run starting at seat * 37, so in a database of
// 12 cards seat 1 starts at 37 % 12 = 1.
inline SavedPlayer SampleSeat(const std::vector<std::shared_ptr<Card>>& database, int seat, int cards) {
    SavedPlayer player;
    player.title = "Игрок " + std::to_string(seat + 1);
    player.avatar = std::to_string(seat + 1);
    player.isBot = seat > 0;
    player.dicesCache = {3, 5, 6};
    player.money = 5'000'000 + seat;
    for (int k = 0; k < 10; ++k)
        player.variables.insert_or_assign("переменная" + std::to_string(k), k * seat);
    player.dream = database[static_cast<std::size_t>(seat)]->DeepCopy();
    // The decks need their full size before the loop below indexes them by category.
    player.decks.resize(kCardCategoryCount);
    for (int k = 0; k < cards; ++k) {
        std::shared_ptr<Card> card = database[static_cast<std::size_t>(seat * 37 + k) % database.size()]->DeepCopy();
        player.decks[CategoryIndex(card->category)].push_back(card);
    }
    for (int month = 0; month < 120; ++month) {
        player.history.money.push_back(100000 + month);
        player.history.income.push_back(month);
        player.history.expense.push_back(-month);
        player.history.active.push_back(month * 2);
        player.history.passive.push_back(0);
        player.history.time.push_back(40);
    }
    player.worksCounter = {"карта1", "карта2"};
    player.characterUID = static_cast<uint32_t>(seat + 1);
    return player;
}

// Each game shifts its seats by its own number, so seat 1 of game 0 and seat 0 of game 1 are made
// alike, and only the first seat of the first game is not a bot. The highest shifted seat, games +
// seats - 2, must stay below databaseCards: ten games of four players reach 12.
inline std::vector<SavedGame> MakeSavedGames(int games, int seats, int cards, int databaseCards = 400) {
    std::vector<std::shared_ptr<Card>> database;
    for (int index = 0; index < databaseCards; ++index)
        database.push_back(SampleDatabaseCard(index));
    std::vector<SavedGame> made;
    for (int game = 0; game < games; ++game) {
        SavedGame save;
        save.isAuto = game == 0;
        save.gameId = "GAME000" + std::to_string(game);
        for (int seat = 0; seat < seats; ++seat)
            save.players.push_back(SampleSeat(database, seat + game, cards));
        for (const auto& card : database)
            if (card->isStock())
                save.stocks.push_back(card->DeepCopy());
        auto session = std::make_shared<SavedGameSession>();
        // The session's lists run parallel to save.players, one entry per player in the same
        // order. Both the dream and the UID are dereferenced here, which holds because SampleSeat
        // sets them for each player.
        for (const SavedPlayer& player : save.players) {
            session->Characters.push_back(0);
            session->PlayerNames.push_back(player.title);
            session->PlayerDreams.push_back(player.dream->id());
            session->IsBot.push_back(player.isBot);
            session->CharacterUIDs.push_back(*player.characterUID);
        }
        save.gameSession = session;
        made.push_back(std::move(save));
    }
    return made;
}

// Cards of every kind the saves hold: plain ones, one with options, upgrades and delayed events, a
// stock with its history, and a consumer basket.
inline std::vector<std::shared_ptr<Card>> MakeSampleCards() {
    std::vector<std::shared_ptr<Card>> cards;
    // In order: a plain card, one with an option and delayed events, one with an upgrade, and a
    // stock that also has an option.
    for (int index : {1, 3, 4, 30})
        cards.push_back(SampleDatabaseCard(index));
    cards.push_back(ConsumerBasketCard::New());
    return cards;
}

// A profile with every member away from its new-profile value.
inline GameSettings::GameSettings MakeSampleProfile() {
    GameSettings::GameSettings profile;
    profile.TutorialEnabled = false;
    profile.AchievementCount.insert_or_assign("millionaire", 2);
    profile.AchievementCount.insert_or_assign("дети_1", 1);
    profile.AchievementDreams = {"dream_yacht"};
    profile.AchievementDifficulty = {"Easy", "HardCore"};
    // The second UID lies above the signed 32-bit range but fits an unsigned one, so a signed type
    // on the way would show.
    profile.AchievementCharacters = {7, 4000000000u};
    profile.IsEasyDone = true;
    profile.IsMediumDone = true;
    profile.IsHighDone = true;
    profile.IsWasWin = true;
    profile.TryCreateCharacter = true;
    profile.RateUsState = 1;
    profile.RateUsHintCounter = 2;
    profile.LogViewState = 3;
    profile.CurrencySetuped = true;
    return profile;
}

inline SavedSettings MakeSampleSettings() {
    SavedSettings settings;
    settings.soundVolume = 0.5f;
    settings.autoBalance = false;
    settings.currentLanguage = "ru";
    settings.boardField = "Default";
    settings.currentCurrencyMod = 1;
    settings.currencySymbol = "₽";
    settings.currencySymbolPosition = 1;
    return settings;
}
