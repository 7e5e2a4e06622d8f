/*
 * Builds deterministic test data: each value comes from an index, a seat, an argument or a
 * literal, so two calls with the same arguments give equal records. Cards are made first, as a
 * database; players then take copies of those cards, and a saved game gathers its players, the
 * session lists that mirror them and its stocks. The moduli differ from trait to trait, so
 * neighbouring cards combine their features differently. Building a player needs a database that
 * is not empty and at least one card per player, and building saves needs at least one player.
 */
#pragma once

// Deterministic sample graphs of the test records: saved games of any size (the benchmark's ten
// games of four players, the seed corpus's small one), a profile and a record of every member kind.
#include "StateTestRecords.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

inline SharedTestTexts MakeTestTexts(const std::string& ru, const std::string& en) {
    return std::make_shared<const TestTexts>(TestTexts{{"ru", ru}, {"en", en}});
}

// A card of the sample database, which owns its texts; copies share them as the game's card copies do.
inline std::shared_ptr<TestCard> MakeTestBaseCard(int index) {
    auto card = std::make_shared<TestCard>();
    std::string number = std::to_string(index);
    // Cards 0, 5, 10 and so on are stocks. MakeTestSavedGames picks its stocks by stepping through
    // the database in fives, so both numbers must change together.
    bool stock = index % 5 == 0;
    card->setId("card" + number);
    card->category = stock ? TestCategory::Stock : TestCategory::Work;
    card->image = stock ? "Stock" : "Work";
    card->title = MakeTestTexts("Карта " + number, "Card " + number);
    card->description = MakeTestTexts("Описание карты номер " + number, "Description of card number " + number);
    // Card 0 costs -1000 and card 4 costs -5000, so no price is zero.
    card->price = -1000 * (index + 1);
    card->income = 150 * index;
    card->time = -10 * (index % 4);
    card->bonusSalary = 0.05f * static_cast<float>(index % 3);
    card->chance = 0.5f + 0.1f * static_cast<float>(index % 5);
    card->canBeSaled = index % 2 == 0;
    card->reject = index % 3 != 0;
    card->give = "работа,опыт=" + number;
    card->need = "возраст>18";
    card->botRate = 1;
    card->loanSumMax = 5000 * (index % 4);
    // Cards 0, 3, 6 and so on carry the nested lists; the rest leave them empty, so both shapes
    // occur in one save.
    if (index % 3 == 0) {
        TestCardOption option;
        option.title = MakeTestTexts("Вариант " + number, "Option " + number);
        // Card 3 has the price -4000, so its option costs -2000.
        option.price = card->price / 2;
        TestDelayedEvent event;
        event.delay = 3;
        event.chance = 0.25f;
        event.income = card->income * 2;
        event.give = "успех";
        event.notification = MakeTestTexts("Доход вырос", "Income went up");
        option.delayed.push_back(event);
        card->options.push_back(option);
        // The same event goes both into the option's list and into the card's own, so it occurs at
        // two depths.
        card->delayed.push_back(event);
    }
    // Twelve falling prices: card 5 runs from -6000 down to -6110.
    if (stock)
        for (int month = 0; month < 12; ++month)
            card->stockHistory.push_back(card->price - 10 * month);
    // Card 7 gets -7, while card 0 gets 0.
    if (index % 7 == 0)
        card->costInPoints = -index;
    return card;
}

inline std::vector<std::shared_ptr<TestCard>> MakeTestDatabase(int cards) {
    std::vector<std::shared_ptr<TestCard>> database;
    for (int index = 0; index < cards; ++index)
        database.push_back(MakeTestBaseCard(index));
    return database;
}

// The seat decides everything that differs between players. Without at least one card, deck 0
// would have no front card for the first lot.
inline TestPlayer MakeTestPlayer(const std::vector<std::shared_ptr<TestCard>>& database, int seat, int cards) {
    TestPlayer player;
    player.title = "Игрок " + std::to_string(seat + 1);
    if (seat % 2 == 0)
        player.avatar = "avatar" + std::to_string(seat);
    player.isBot = seat > 0;
    player.dicesCache = {3, 5, 6, 1, 2, seat};
    // Five billion does not fit in 32 bits, so a cut to a narrower number changes the value.
    player.money = 5'000'000'000LL + seat;
    for (int k = 0; k < 10; ++k)
        player.variables["переменная" + std::to_string(k)] = k * seat;
    // The remainder lets there be more seats than cards; the new object keeps the dream apart from
    // the database's card.
    player.dream = std::make_shared<TestCard>(*database[static_cast<std::size_t>(seat) % database.size()]);
    // The loop below fills decks 0 to 19 and the basket goes into 21, so decks 20 and 22 to 24
    // stay empty.
    player.decks.resize(25);
    for (int k = 0; k < cards; ++k) {
        // Seat 2 starts at card 14. With more than seven cards each, neighbouring seats hold
        // copies of some of the same database cards.
        const TestCard& base = *database[static_cast<std::size_t>(seat * 7 + k) % database.size()];
        player.decks[static_cast<std::size_t>(k % 20)].push_back(std::make_shared<TestCard>(base));
    }
    auto basket = std::make_shared<TestBasketCard>();
    basket->setId("@basket");
    basket->category = TestCategory::Other;
    basket->bonusBasket = 0.23f;
    player.decks[21].push_back(basket);
    // An asset on sale is the player's own card; an opportunity has a card of its own.
    player.lots.push_back({player.decks[0].front(), -1, 12000, false});
    player.lots.push_back({std::make_shared<TestCard>(*database.back()), 3, 800, seat % 2 == 1});
    for (int month = 0; month < 12; ++month) {
        // Month 0 equals the player's present money, and each further month is 1000 lower.
        player.history.money.push_back(player.money - 1000LL * month);
        player.history.income.push_back(2000 + 10 * month);
    }
    player.history.yearsPassed = 1;
    player.loanCounter = static_cast<std::int16_t>(seat);
    // The repeated id is deliberate data: order and duplicates both count in this list.
    player.worksCounter = {"card1", "card2", "card1"};
    return player;
}

// Saves whose cards are copies of a database of databaseCards; every fifth of those is a market stock.
inline std::vector<TestSavedGame> MakeTestSavedGames(int games, int players, int cardsPerPlayer,
                                                     int databaseCards = 60) {
    // One database serves all the games, so cards of different games are copies of the same
    // originals.
    std::vector<std::shared_ptr<TestCard>> database = MakeTestDatabase(databaseCards);
    std::vector<TestSavedGame> saves;
    for (int game = 0; game < games; ++game) {
        TestSavedGame save;
        save.isAuto = game == 0;
        // The day runs from 1 to 28 and starts again, so it is valid however many games are asked
        // for: game 28 is dated the 1st again.
        save.date = *StateDateTime::FromCivil({2026, 3, 1 + game % 28, 14, 7, 9, 123}, StateDateTime::Kind::Local);
        save.gameId = "game" + std::to_string(game);
        // With four players, game 5 is at player 1.
        save.currentPlayerIndex = game % players;
        for (int seat = 0; seat < players; ++seat) {
            // The player goes in first, because the session's name and bot flag are read back from
            // the last one added.
            save.players.push_back(MakeTestPlayer(database, seat, cardsPerPlayer));
            save.session.characters.push_back(seat * 3);
            save.session.playerNames.push_back(save.players.back().title);
            save.session.isBot.push_back(save.players.back().isBot);
        }
        for (std::size_t k = 0; k < database.size(); k += 5)
            save.stocks.push_back(std::make_shared<TestCard>(*database[k]));
        saves.push_back(std::move(save));
    }
    return saves;
}

inline TestProfile MakeTestProfile() {
    TestProfile profile;
    profile.tutorialEnabled = false;
    profile.achievementCount = {{"millionaire", 3}, {"family:child", 1}};
    profile.achievementDreams = {"яхта", "дом"};
    // The second number is the largest that 32 unsigned bits hold.
    profile.achievementCharacters = {7, 4294967295u};
    profile.rateUsState = 2;
    return profile;
}

// Puts values at the edges of their ranges beside ordinary ones, so that a lost sign, a narrowed
// number or a mixed-up empty value shows.
inline TestAllKinds MakeTestAllKinds() {
    TestAllKinds all;
    all.flag = true;
    all.small = std::numeric_limits<std::int16_t>::min();
    all.medium = -123456789;
    all.large = std::numeric_limits<std::int64_t>::max();
    all.unsignedNumber = std::numeric_limits<std::uint32_t>::max();
    all.real = -0.1f;
    all.category = TestCategory::Stock;
    all.when = *StateDateTime::FromCivil({2025, 12, 31, 23, 59, 58, 999}, StateDateTime::Kind::Utc);
    all.text = "Привет, мир";
    // A null text here and an empty one below must stay different after a round trip.
    all.nullText = std::nullopt;
    all.someText = "";
    all.nullNumber = std::nullopt;
    all.someNumber = -7;
    all.inner = {42, "внутри"};
    all.flags = {true, false, true};
    all.reals = {1.5f, -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::denorm_min()};
    all.texts = {"a", "", "a", "ж"};
    // Runs of nulls of each record size: one, a few, and more than 255.
    all.sparseTexts = {std::nullopt, "x", std::nullopt, std::nullopt, std::nullopt, "y"};
    // Adds 300 nulls after "y", and "z" then ends the run; the list holds 307 entries.
    all.sparseTexts.resize(all.sparseTexts.size() + 300);
    all.sparseTexts.push_back("z");
    all.inners = {{1, "one"}, {2, "two"}};
    // The first inner list is empty, which must not be dropped or joined to the next.
    all.nested = {{}, {1, -1}, {std::numeric_limits<std::int64_t>::min()}};
    all.map = {{"b", "second"}, {"a", "first"}};
    all.innerByNumber = {{5, {5, "five"}}, {-1, {-1, ""}}};
    return all;
}
