// Loading a saved party through SaveLoad::LoadGame on the turn engine's own board, and the
// manual save, the delete and the reset of the list of saves.
#include "../config/TemporaryResources.h"
#include "DataFolderFiles.h"
#include "game/EngineFixture.h"
#include "support/FileNoticeTexts.h"
#include "support/FileSizeLimit.h"

#include "cards/ConsumerBasketCard.h"
#include "config/GameSettingsManager.h"
#include "config/Localization.h"
#include "engine/DataFolder.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "engine/Prefs.h"
#include "engine/Subscription.h"
#include "engine/WallClock.h"
#include "market/StockManager.h"
#include "player/DividendDay.h"
#include "player/MarketLot.h"
#include "saves/FileNotices.h"
#include "saves/SaveLoad.h"
#include "saves/SaveStateRecords.h"
#include "tutorial/TutorialManager.h"
#include "utils/PlayerNameText.h"

#include <QDateTime>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs SaveLoad against a live party. A typical test seats players, takes a SavedGame::Snapshot(),
// changes the copy or the list of saves, and then loads or saves through SaveLoad. Results are
// read from the game, from the file, from the lines gathered in gameLog and from the notices the
// screen recorded.
class SaveLoadGameTest : public EngineFixture {
protected:
    // The whole set of cards known to the game in these tests. A saved card whose id is not here
    // counts as one that left the game. Prices are negative here while a MarketLot takes a
    // positive one: the flat of -90000 is offered at 90000 in FullSeat.
    std::string database() const override {
        return R"({
            "Dream": {"dream_yacht": {"title": {"ru": "Яхта", "en": "Yacht"}, "price": -3000000}},
            "Work": {"engineer": {"title": {"ru": "Инженер", "en": "Engineer"}, "income": 60000}},
            "RealtySmall": {"flat": {"title": {"ru": "Квартира", "en": "Flat"}, "price": -90000, "income": 1000}},
            "BusinessSmall": {"kiosk": {"title": {"ru": "Ларёк", "en": "Kiosk"}, "price": -500}},
            "Stock": {"stock1": {"title": {"ru": "Газ", "en": "Gas"}, "price": -100}}
        })";
    }

    void SetUp() override {
        EngineFixture::SetUp();
        // The list is static, so saves of an earlier test would still be in it.
        SaveLoad::savedGames.clear();
        WallClock::Set(QDateTime(QDate(2024, 3, 5), QTime(18, 30, 15)));
        // UID 5 lands at index 0 and UID 8 at index 1. No UID equals an index, so code that mixed
        // up the two would be caught.
        for (uint32_t uid : {5u, 8u}) {
            AddCharacter(1000);
            deck->characterCards.back().UID = uid;
        }
        managers->addComponent<TutorialManager>();
        subscription_ = NotificationHub::Global().Subscribe<GameLogWritten>(
            [this](const GameLogWritten& notice) { gameLog.push_back(notice.line); });
    }
    void TearDown() override {
        SaveLoad::savedGames.clear();
        WallClock::UseSystemClock();
    }

    // Deals the player a copy of the deck's card, filed under the card's own category. The copy
    // keeps a test's changes to the player's card, such as a bad image name, out of the deck. The
    // id must be in database(), since the result of the lookup is used unchecked.
    std::shared_ptr<Card> Own(Player& player, const std::string& id) {
        std::shared_ptr<Card> card = deck->GetCardByID(id)->DeepCopy();
        player.decks[CategoryIndex(card->category)].Add(card);
        return card;
    }

    // A seat with something in every part a save holds.
    Player* FullSeat(const std::string& name) {
        Player* seat = Seat(name);
        seat->avatarName = "3";
        seat->Age = 33;
        seat->cellIndex = 41;
        seat->BirthdayCell = 5;
        // Index 1 and UID 8 name the same character, the second one added by SetUp. Tests that
        // need them to disagree change the save afterwards.
        seat->ChacaterCardIndx = 1;
        seat->UID = 8;
        seat->turnsPassed = 12;
        seat->setCellsPassed(41);
        seat->dicesCache = {3, 6, 1};
        seat->MoneyOpValue(250000);
        seat->setMood(45);
        seat->variables.insert_or_assign("дети", 2);
        seat->dream = deck->GetCardByID("dream_yacht");
        std::shared_ptr<Card> flat = Own(*seat, "flat");
        Own(*seat, "engineer");
        // The first lot offers the very card the player holds, the second a copy that is in none
        // of the player's sets. Loading has to tell the two apart: the first must point at the
        // player's loaded flat, the second must bring its own card.
        seat->lots.push_back(std::make_shared<MarketLot>(flat, seat, 90000, -1));
        seat->lots.push_back(std::make_shared<MarketLot>(deck->GetCardByID("kiosk")->DeepCopy(), seat, 500, 2));
        seat->WorksCounter = {"engineer"};
        return seat;
    }

    // Keeps the order of the set, so the comparisons check the order of the cards as well as which
    // ones are there.
    static std::vector<std::string> IdsOf(const CardSet& set) {
        std::vector<std::string> ids;
        for (const auto& card : set)
            ids.push_back(card->id());
        return ids;
    }

    // The subscription's callback appends here. Members are destroyed in reverse order, so
    // declaring the log first keeps it alive while subscription_ is destroyed.
    std::vector<std::string> gameLog;
    Subscription subscription_;
};

TEST_F(SaveLoadGameTest, ALoadedPartyHasEverySavedPartOfItsPlayers) {
    FullSeat("Анна");
    Seat("Bot", true);
    game->state = GameState::Waiting;
    const SavedGame save = SavedGame::Snapshot();
    // Switched on so that the check below can see the load switch it off.
    TutorialManager::TutorialEnabled = true;

    ASSERT_TRUE(SaveLoad::LoadGame(save));

    ASSERT_EQ(game->players.size(), 2u);
    // Looked up again after the load, because the pointer FullSeat returned belongs to the party
    // that was running before.
    const Player& anna = *game->players[0];
    EXPECT_EQ(anna.title, "Анна");
    EXPECT_EQ(anna.money(), 250000);
    EXPECT_EQ(anna.mood(), 45);
    EXPECT_EQ(anna.cellIndex, 41);
    EXPECT_EQ(anna.cellsPassed(), 41);
    EXPECT_EQ(anna.dicesCache, (std::vector<int32_t>{3, 6, 1}));
    EXPECT_EQ(anna.variables, (OrderedMap<std::string, int32_t>{{"дети", 2}}));
    EXPECT_EQ(anna.ChacaterCardIndx, 1);
    EXPECT_EQ(anna.UID, 8u);
    ASSERT_TRUE(anna.dream);
    EXPECT_EQ(anna.dream->id(), "dream_yacht");
    EXPECT_EQ(IdsOf(anna.decks[CategoryIndex(CardCategory::RealtySmall)]), (std::vector<std::string>{"flat"}));
    // A save without the basket loads with a new one in the Other set.
    ASSERT_TRUE(anna.ConsumerBasket);
    EXPECT_EQ(IdsOf(anna.decks[CategoryIndex(CardCategory::Other)]), (std::vector<std::string>{"@basket"}));
    ASSERT_EQ(anna.lots.size(), 2u);
    // An asset lot sells the player's own card, an opportunity a card of its own.
    EXPECT_EQ(anna.lots[0]->card, anna.FindCard("flat"));
    EXPECT_EQ(anna.lots[1]->card->id(), "kiosk");
    EXPECT_EQ(anna.lots[1]->lifetime, 2);
    EXPECT_TRUE(game->players[1]->isBot);
    EXPECT_FALSE(TutorialManager::TutorialEnabled);
    EXPECT_EQ(game->gameId, save.gameId);
    // back() on an empty vector is undefined, so the test has to stop here if nothing was logged.
    ASSERT_FALSE(gameLog.empty());
    EXPECT_NE(gameLog.back().find(Localization::StringForKey("logGameLoaded")), std::string::npos);
}

TEST_F(SaveLoadGameTest, LoadingDropsWhatLeftTheGameAndKeepsTheHiddenDividendLifts) {
    Player* seat = FullSeat("Анна");
    // The part before the # decides: stock_gone is not in the database, so this card is dropped,
    // while stock1#abcdefgh below is kept with its full id.
    auto gone = std::make_shared<Card>("stock_gone#abcdefgh");
    gone->category = CardCategory::Stock;
    seat->decks[CategoryIndex(CardCategory::Stock)].Add(gone);
    auto share = std::make_shared<Card>("stock1#abcdefgh");
    share->category = CardCategory::Stock;
    seat->decks[CategoryIndex(CardCategory::Stock)].Add(share);
    // This id is not in the database either, yet the card must survive. A filter that dropped
    // every unknown id would lose the player's dividend lifts.
    auto lifts = std::make_shared<Card>(std::string(DividendDay::kDividendLiftCardId));
    lifts->category = CardCategory::Stock;
    seat->decks[CategoryIndex(CardCategory::Stock)].Add(lifts);
    auto basket = ConsumerBasketCard::New();
    // Told apart from a new basket by a member the balance does not recompute.
    basket->takedCellIndex = 7;
    seat->decks[CategoryIndex(CardCategory::Other)].Add(basket);
    // An asset lot whose card the player no longer holds.
    seat->lots.push_back(std::make_shared<MarketLot>(std::make_shared<Card>("sold"), seat, 10, -1));
    const SavedGame save = SavedGame::Snapshot();

    ASSERT_TRUE(SaveLoad::LoadGame(save));

    const Player& anna = *game->players[0];
    EXPECT_EQ(IdsOf(anna.decks[CategoryIndex(CardCategory::Stock)]),
              (std::vector<std::string>{"stock1#abcdefgh", std::string(DividendDay::kDividendLiftCardId)}));
    ASSERT_TRUE(anna.ConsumerBasket);
    EXPECT_EQ(anna.ConsumerBasket->takedCellIndex, 7);
    EXPECT_EQ(IdsOf(anna.decks[CategoryIndex(CardCategory::Other)]), (std::vector<std::string>{"@basket"}));
    // Three lots were saved: the flat, the kiosk and the one for "sold". The last is dropped
    // because the player holds no card of that id, which leaves two.
    EXPECT_EQ(anna.lots.size(), 2u);
}

// A seat whose character is gone (its custom file deleted) plays the character at its saved
// index, and the player is told on load which one is missing and what the seat plays as.
TEST_F(SaveLoadGameTest, ACharacterIsFoundByItsUidAndByItsIndexInOlderSavesAndAMissingOneIsTold) {
    // uid and index are written into the save, loaded is the index the seat must end up with, and
    // told says whether the player gets the notice.
    struct Case {
        const char* name;
        std::optional<uint32_t> uid;
        int32_t index;
        int32_t loaded;
        bool told;
    };
    // UID 8 wins over the saved index 0 and gives index 1. Without a UID the index 1 is used as it
    // is. UID 99 matches no character, so the seat falls back to index 0, and only this case is
    // told.
    const Case cases[] = {
        {"the UID where the index moved", 8u, 0, 1, false},
        {"an older save without a UID", std::nullopt, 1, 1, false},
        {"a UID no longer in the game", 99u, 0, 0, true},
    };
    TemporaryResources resources;
    // The table must be written before LoadLocalization reads it, and the expected notice title is
    // built only after that, so both sides use these texts.
    resources.write("Database/newLocalization.csv",
                    "Key,Ru,En\n"
                    "characterMissing_Title,Персонажа нет,A character is missing\n"
                    "characterMissing_Line,@player: @uid @file → @character,@player: @uid @file → @character\n");
    Localization::LoadLocalization();
    // Index 0 is the character the missing one is replaced by, so its title is what the notice has
    // to show.
    deck->characterCards[0].SetTitleDict(NewLanguageTexts({{"ru", "Борис"}, {"en", "Boris"}}));
    FullSeat("Вера");
    const SavedGame base = SavedGame::Snapshot();
    const std::string missing = "notification " + Localization::StringForKey("characterMissing_Title");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SavedGame save = base;
        save.players[0].characterUID = c.uid;
        save.players[0].characterCardIndex = c.index;
        // The screen keeps gathering over all the cases, so a notice from one would be counted
        // again in the next.
        screen->asked.clear();
        ASSERT_TRUE(SaveLoad::LoadGame(save));
        EXPECT_EQ(game->players[0]->ChacaterCardIndx, c.loaded);
        EXPECT_EQ(game->players[0]->UID, deck->characterCards[static_cast<std::size_t>(c.loaded)].UID);
        EXPECT_EQ(std::count(screen->asked.begin(), screen->asked.end(), missing), c.told ? 1 : 0);
        if (!c.told)
            continue;
        // The line template filled in: the seat's name, the UID 99, the file name made from that
        // UID, and the title of the character at index 0.
        EXPECT_EQ(screen->noticeText, "Вера: 99 customCharacter_99.json → Борис");
    }
}

TEST_F(SaveLoadGameTest, TheMarketOfALoadedGamePlaysOnCopiesSoTheSaveLoadsTheSameMarketAgain) {
    StockManager* market = managers->addComponent<StockManager>();
    FullSeat("Анна");
    auto stock = deck->GetCardByID("stock1")->DeepCopy();
    stock->stockHistory = {-100, -100, -120};
    SavedGame save = SavedGame::Snapshot();
    // The save holds the same card object as this test. A market that played on it directly would
    // change the history checked at the end.
    save.stocks = {stock};

    ASSERT_TRUE(SaveLoad::LoadGame(save));
    ASSERT_EQ(market->stockCards.size(), 1u);
    EXPECT_NE(market->stockCards[0], stock);
    // Plays a month on the loaded market, so that a card still shared with the save would show it
    // in its history.
    market->MonthlyUpdate();

    EXPECT_EQ(stock->stockHistory, (std::vector<int32_t>{-100, -100, -120}));
}

TEST_F(SaveLoadGameTest, ARestartFindsEachCharacterByItsUid) {
    FullSeat("Анна");
    SavedGame save = SavedGame::Snapshot();
    // The character list changed since: the saved index now names another character.
    save.gameSession->Characters = {0};
    // Characters says index 0, which is UID 5, while this says UID 8, which is at index 1. The
    // restart has to follow the UID and end at index 1.
    save.gameSession->CharacterUIDs = {8};
    // RestartGame takes no save as an argument, so the changed one is handed over through the
    // list.
    SaveLoad::savedGames = {save};

    game->RestartGame();

    ASSERT_EQ(game->players.size(), 1u);
    EXPECT_EQ(game->players[0]->UID, 8u);
    EXPECT_EQ(game->players[0]->ChacaterCardIndx, 1);
}

TEST_F(SaveLoadGameTest, NamesFromASaveThatAreNoPictureNamesNeverReachAPath) {
    Player* seat = FullSeat("Анна");
    // The engineer is the only Work card FullSeat deals, so it is the first in the set.
    seat->decks[CategoryIndex(CardCategory::Work)].cards()[0]->image = "../../outside";
    SavedGame save = SavedGame::Snapshot();
    save.players[0].avatar = "../Avatars/3";

    ASSERT_TRUE(SaveLoad::LoadGame(save));

    // The bad avatar ends in the seat's real one, 3, but it is not trimmed down to that: the whole
    // name is turned down and the avatar becomes "1". A card's bad image is simply left out.
    EXPECT_EQ(game->players[0]->avatarName, "1");
    EXPECT_FALSE(game->players[0]->FindCard("engineer")->image.has_value());
}

TEST_F(SaveLoadGameTest, ABadSaveIsRefusedWithAMessageAndTheRunningPartyAndTheListStay) {
    managers->addComponent<StockManager>();
    FullSeat("Анна");
    // Kept to compare addresses: after a refused load the seat must be the same object, not an
    // equal one built anew.
    Player* running = game->players[0];
    const SavedGame good = SavedGame::Snapshot();
    // damage breaks one thing in a copy of the good save, and logged is a piece of the reason that
    // must then appear in the log.
    struct Case {
        const char* name;
        std::function<void(SavedGame&)> damage;
        const char* logged;
    };
    const Case cases[] = {
        {"a cell off the board", [](SavedGame& s) { s.players[0].cellIndex = 500; }, "stands on cell 500"},
        {"a birthday off the board", [](SavedGame& s) { s.players[0].birthdayCell = -2; }, "birthday cell -2"},
        {"a die of a thousand", [](SavedGame& s) { s.players[0].dicesCache = {1000}; }, "a die value of 1000"},
        {"a die of none", [](SavedGame& s) { s.players[0].dicesCache = {0}; }, "a die value of 0"},
        {"more card sets than categories", [](SavedGame& s) { s.players[0].decks.resize(40); }, "40 card sets"},
        {"an empty place among the cards", [](SavedGame& s) { s.players[0].decks[2].push_back(nullptr); },
         "empty place"},
        {"a negative count", [](SavedGame& s) { s.players[0].turnsPassed = -1; }, "a negative count"},
        {"an unknown difficulty", [](SavedGame& s) { s.players[0].difficulty = 17; }, "the difficulty 17"},
        {"a current player not in it", [](SavedGame& s) { s.currentPlayerIndex = 3; }, "the current player 3"},
        {"no players", [](SavedGame& s) { s.players.clear(); }, "0 players"},
        {"an unknown character",
         [](SavedGame& s) {
             // The UID has to go first. With UID 8 still in the save the character would be found
             // by it, and the index 7 would not matter.
             s.players[0].characterUID.reset();
             s.players[0].characterCardIndex = 7;
         },
         "plays the character 7"},
        {"a smooth trend of endless months",
         [](SavedGame& s) {
             auto stock = std::make_shared<Card>("stock1");
             stock->category = CardCategory::Stock;
             stock->stockTrend = StockTrend::UpSmooth;
             // 1 << 30 is 1073741824, the number of months the message has to quote.
             stock->duration = 1 << 30;
             s.stocks = {stock};
         },
         "1073741824 months of its trend left"},
    };
    for (const Case& c : cases) {
        screen->asked.clear();
        // A copied save can share its cards with the good one. A case may therefore add or replace
        // cards, but changing one in place would spoil the cases after it.
        SavedGame bad = good;
        c.damage(bad);
        SaveLoad::savedGames = {good, bad};
        Debug::Capture capture;
        EXPECT_FALSE(SaveLoad::LoadGame(SaveLoad::savedGames[1])) << c.name;
        EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "LoadGame: the save cannot be loaded")) << c.name;
        EXPECT_TRUE(capture.contains(c.logged)) << c.name;
        EXPECT_EQ(SaveLoad::savedGames.size(), 2u) << c.name;
        ASSERT_EQ(game->players.size(), 1u) << c.name;
        EXPECT_EQ(game->players[0], running) << c.name;
        // Compares the whole list, so a refused load must give exactly one notice.
        EXPECT_EQ(screen->asked,
                  std::vector<std::string>{"notification " + Localization::StringForKey("loadGameFailed_Title")})
            << c.name;
    }
}

TEST_F(SaveLoadGameTest, AManualSaveIsMadeOnlyWhileTheGameWaitsAndReplacesOnlyThisPartysSave) {
    FullSeat("Анна");
    game->gameId = "GAME0001";
    SavedGame other;
    other.gameId = "OTHER";
    SavedGame autosave;
    // The same party as the running one. Only the isAuto flag keeps the manual save from replacing
    // this entry.
    autosave.gameId = "GAME0001";
    autosave.isAuto = true;
    SaveLoad::savedGames = {autosave, other};
    ASSERT_TRUE(SaveLoad::SaveToBinary());

    game->state = GameState::Moving;
    EXPECT_FALSE(SaveLoad::SaveGame());
    // A save refused because of the game's state leaves no line in the log, not even one about a
    // failure.
    EXPECT_TRUE(gameLog.empty());

    game->state = GameState::Waiting;
    ASSERT_TRUE(SaveLoad::SaveGame());
    // Marks the second save, so that the file shows which of the two was kept.
    game->players[0]->turnsPassed = 30;
    ASSERT_TRUE(SaveLoad::SaveGame());

    SaveLoad::savedGames.clear();
    SaveLoad::InitFromBinary();
    // The list began with two saves. The first manual save made it three, and the second took the
    // place of the first, so it stays at three.
    ASSERT_EQ(SaveLoad::savedGames.size(), 3u);
    EXPECT_TRUE(SaveLoad::savedGames[0].isAuto);
    EXPECT_EQ(SaveLoad::savedGames[1].gameId, "OTHER");
    EXPECT_EQ(SaveLoad::savedGames[2].gameId, "GAME0001");
    EXPECT_FALSE(SaveLoad::savedGames[2].isAuto);
    EXPECT_EQ(SaveLoad::savedGames[2].players[0].turnsPassed, 30);
    // One line for each of the two saves made, and none for the attempt while moving.
    ASSERT_EQ(gameLog.size(), 2u);
    EXPECT_NE(gameLog.back().find(Localization::StringForKey("logGameSaved")), std::string::npos);
}

TEST_F(SaveLoadGameTest, AFailedSaveSaysSoAndTheFileKeepsTheOldList) {
    FullSeat("Анна");
    game->state = GameState::Waiting;
    SavedGame other;
    other.gameId = "OTHER";
    SaveLoad::savedGames = {other};
    ASSERT_TRUE(SaveLoad::SaveToBinary());
    // The bytes of the last good list, taken before the failure, to show that the file was not
    // touched.
    const std::string before = DataFolderFiles::Contents(SaveLoad::savesPath());
    Debug::Capture capture;
    {
        // A full disk: the new list does not fit.
        FileSizeLimit limit(before.size() + 16);
        EXPECT_FALSE(SaveLoad::SaveGame());
    }
    // The Russian text means "save error".
    EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, "Ошибка сохранения"));
    EXPECT_EQ(DataFolderFiles::Contents(SaveLoad::savesPath()), before);
    ASSERT_EQ(gameLog.size(), 1u);
    EXPECT_NE(gameLog[0].find(Localization::StringForKey("logGameSaveFailed")), std::string::npos);
    // The log has a single line, and it must not also claim success.
    EXPECT_EQ(gameLog[0].find(Localization::StringForKey("logGameSaved")), std::string::npos);
}

TEST_F(SaveLoadGameTest, ASavePastTheFileLimitIsRefusedWithANoticeAndEveryEarlierSaveStaysReadable) {
    const FileNoticeTexts texts;
    FullSeat("Анна");
    Seat("Bot", true);
    game->state = GameState::Waiting;
    game->gameId = "PARTY000";
    ASSERT_TRUE(SaveLoad::SaveGame());
    // The limit the reader and the writer share, a few saves past this one.
    SaveLoad::maxFileBytes = fs::file_size(SaveLoad::savesPath()) * 4;

    // Collects the ids of the saves that were accepted, in order, to compare with the list and the
    // file.
    std::vector<std::string> saved = {"PARTY000"};
    for (int party = 1; party < 50; ++party) {
        // A new id each time makes the save an added one instead of a replacement. Counting from
        // 101 keeps every id at eight characters, like PARTY000, so the saves stay much the same
        // size.
        game->gameId = "PARTY" + std::to_string(100 + party);
        if (!SaveLoad::SaveGame())
            break;
        saved.push_back(game->gameId);
    }
    ASSERT_GE(saved.size(), 3u);
    // Had no save been refused, the loop would have ended with 50 ids. Fewer than 49 shows that
    // the limit stopped it.
    ASSERT_LT(saved.size(), 49u);
    // The refusal was only recorded by the save. This call turns what was recorded into notices on
    // the screen.
    FileNotices::TellPlayer();
    EXPECT_EQ(screen->asked,
              std::vector<std::string>{"notification " + Localization::StringForKey("fileNotWritten_Title")});
    EXPECT_EQ(screen->noticeText, "savedGames.dat (saves) refused: too many bytes. Delete old saves.");
    // An autosave that would pass the limit too.
    EXPECT_FALSE(SaveLoad::Autosave());

    // Autosaves are marked, so a refused autosave left behind in the list would show up in the
    // comparison.
    auto ids = [] {
        std::vector<std::string> list;
        for (const SavedGame& save : SaveLoad::savedGames)
            list.push_back(save.gameId + (save.isAuto ? "/auto" : ""));
        return list;
    };
    // The refused saves must be gone from memory too, or the next write would carry them along and
    // be refused again.
    EXPECT_EQ(ids(), saved);
    EXPECT_LE(fs::file_size(SaveLoad::savesPath()), SaveLoad::maxFileBytes);
    SaveLoad::savedGames.clear();
    SaveLoad::InitFromBinary();
    EXPECT_EQ(ids(), saved);
    for (const SavedGame& save : SaveLoad::savedGames)
        EXPECT_EQ(save.players.size(), 2u);

    // Deleting an old save makes room again.
    ASSERT_TRUE(SaveLoad::ResetSelectedSaves(0));
    // The game still has the id of the party that was refused, so this is the save that did not
    // fit before.
    EXPECT_TRUE(SaveLoad::SaveGame());
}

// A save whose file would be small, but which its reader would refuse: it is refused as a save past
// the bytes is, the player is told it is past a limit other than the bytes, and the file and the
// list keep every earlier save.
TEST_F(SaveLoadGameTest, ASavePastAnyOtherLimitOfTheReaderIsRefusedAndToldAsSuchAndEarlierSavesLoad) {
    const FileNoticeTexts texts;
    struct Case {
        const char* name;
        // Enlarges the live seat, so the oversized value goes through the ordinary path of a save.
        std::function<void(Player&)> grow;
    };
    // Both values keep the file small. The name is 1048577 bytes long, one more than 1 MiB.
    const Case cases[] = {
        {"a seat of 2,100 variables",
         [](Player& seat) {
             for (int32_t i = 0; i < 2100; ++i)
                 seat.variables.insert_or_assign("v" + std::to_string(i), i);
         }},
        {"a name over 1 MiB", [](Player& seat) { seat.title.assign((std::size_t{1} << 20) + 1, 'x'); }},
    };
    Player* anna = FullSeat("Анна");
    Seat("Bot", true);
    game->state = GameState::Waiting;
    game->gameId = "PARTY000";
    ASSERT_TRUE(SaveLoad::SaveGame());
    ASSERT_TRUE(SaveLoad::Autosave());
    const std::string before = DataFolderFiles::Contents(SaveLoad::savesPath());
    auto ids = [] {
        std::vector<std::string> list;
        for (const SavedGame& save : SaveLoad::savedGames)
            list.push_back(save.gameId + (save.isAuto ? "/auto" : ""));
        return list;
    };
    // The autosave was made second but stands first in the list.
    const std::vector<std::string> earlier = {"PARTY000/auto", "PARTY000"};
    ASSERT_EQ(ids(), earlier);
    const std::string notice = "notification " + Localization::StringForKey("fileNotWritten_Title");
    const std::string refusal = "savedGames.dat (saves) refused: past a limit. Delete old saves.";
    for (const Case& c : cases) {
        // The cases share one seat, so each has to put back what it enlarged. Otherwise the second
        // would be refused for the first one's reason.
        const std::string title = anna->title;
        const OrderedMap<std::string, int32_t> variables = anna->variables;
        c.grow(*anna);
        screen->asked.clear();
        Debug::Capture capture;
        EXPECT_FALSE(SaveLoad::Autosave()) << c.name;
        EXPECT_FALSE(SaveLoad::SaveGame()) << c.name;
        FileNotices::TellPlayer();
        // Two notices, for the autosave and for the manual save: unlike a failing write, a refusal
        // is told each time.
        EXPECT_EQ(screen->asked, (std::vector<std::string>{notice, notice})) << c.name;
        EXPECT_EQ(screen->noticeText, refusal) << c.name;
        EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "its reader would refuse it")) << c.name;
        EXPECT_EQ(DataFolderFiles::Contents(SaveLoad::savesPath()), before) << c.name;
        EXPECT_EQ(ids(), earlier) << c.name;
        anna->title = title;
        anna->variables = variables;
    }
    SaveLoad::savedGames.clear();
    SaveLoad::InitFromBinary();
    ASSERT_EQ(ids(), earlier);
    // A copy, so the loop does not depend on what LoadGame does to the list.
    const std::vector<SavedGame> saves = SaveLoad::savedGames;
    for (const SavedGame& save : saves) {
        ASSERT_TRUE(SaveLoad::LoadGame(save)) << save.gameId;
        EXPECT_EQ(game->players.at(0)->title, "Анна");
    }
}

TEST_F(SaveLoadGameTest, APlayersNameReadFromASaveIsCutToTheLengthATypedNameMayHave) {
    Seat("Анна");
    Seat("Борис");
    SavedGame save = SavedGame::Snapshot();
    std::string longName;
    for (int i = 0; i < 30000; ++i)
        longName += "Ж";
    save.players[0].title = longName;
    // The name is stored twice, in the player's record and in the session used for a restart, and
    // both have to be cut.
    save.gameSession->PlayerNames[0] = longName;
    SaveLoad::savedGames = {save};
    ASSERT_TRUE(SaveLoad::SaveToBinary());

    SaveLoad::savedGames.clear();
    Debug::Capture capture;
    SaveLoad::InitFromBinary();
    ASSERT_EQ(SaveLoad::savedGames.size(), 1u);
    const SavedGame& read = SaveLoad::savedGames[0];
    std::string cut;
    // Counts characters, not bytes: Ж takes two bytes in UTF-8, so the long name has 30000
    // characters in 60000 bytes, and a cut by bytes would keep half as many letters.
    for (std::size_t i = 0; i < PlayerNameText::kMaxLength; ++i)
        cut += "Ж";
    EXPECT_EQ(read.players[0].title, cut);
    EXPECT_EQ(read.gameSession->PlayerNames[0], cut);
    EXPECT_EQ(read.players[1].title, "Борис");
    EXPECT_EQ(read.gameSession->PlayerNames[1], "Борис");
    EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, "a player's name of 30000 characters"));
    // The title starts with the names joined by ", ". The length compared is the cut name, 2 bytes
    // for the separator and 10 for Борис, five letters of two bytes each.
    EXPECT_EQ(read.title().substr(0, cut.size() + 2 + 10), cut + ", Борис");
}

// A custom character given a UID at start is saved by it; at a later start, with another file of no
// UID that sorts before its own, the saved seat still loads as that character.
TEST_F(SaveLoadGameTest, ASavedSeatLoadsAsItsCustomCharacterWhenAnotherFileWithoutAUidSortsFirst) {
    // Writes a custom character with UID 0, which stands for no UID, so LoadCharacters has to give
    // it one.
    auto writeCharacter = [](const std::string& file, const std::string& name) {
        std::ofstream(DataFolder::Path() / file)
            << R"({"CustomChar": {"UID": 0, "title": {"ru": ")" << name << R"(", "en": ")" << name
            << R"("}, "money": 1000, "age": 30, "customCharacter": true}})";
    };
    writeCharacter("customCharacter_7.json", "Семь");
    // Drops the two characters added by SetUp, so that the custom one is at index 0.
    deck->characterCards.clear();
    deck->LoadCharacters(static_cast<int32_t>(game->boardCells.size()));
    ASSERT_EQ(deck->characterCards.front().title(), "Семь");
    // Copied as a value, because the card it comes from is destroyed when the list is cleared for
    // the next start.
    const uint32_t uid = deck->characterCards.front().UID;
    Player* seat = Seat("Анна");
    seat->SetupFromCharacterCard(deck->characterCards.front(), 0);
    game->state = GameState::Waiting;
    ASSERT_TRUE(SaveLoad::SaveGame());

    // The next start.
    writeCharacter("customCharacter_3.json", "Три");
    // customCharacter_3 sorts before customCharacter_7, so Три takes index 0, the index saved for
    // the seat. Only the UID can still lead to Семь.
    deck->characterCards.clear();
    deck->LoadCharacters(static_cast<int32_t>(game->boardCells.size()));
    ASSERT_EQ(deck->characterCards.at(0).title(), "Три");
    // The new character must not be given the UID that the save already uses for Семь, or the seat
    // would load as Три.
    EXPECT_NE(deck->characterCards.at(0).UID, uid);
    SaveLoad::savedGames.clear();
    SaveLoad::InitFromBinary();
    ASSERT_EQ(SaveLoad::savedGames.size(), 1u);
    ASSERT_TRUE(SaveLoad::LoadGame(SaveLoad::savedGames[0]));
    const Player& loaded = *game->players.at(0);
    EXPECT_EQ(loaded.UID, uid);
    EXPECT_EQ(deck->characterCards.at(static_cast<std::size_t>(loaded.ChacaterCardIndx)).title(), "Семь");
}

TEST_F(SaveLoadGameTest, TheTitleOfASaveNamesItsPlayersDateAndTurn) {
    Seat("A");
    Player* b = Seat("B");
    // The title shows the current player's turnsPassed plus one, so 3 is shown as turn 4.
    b->turnsPassed = 3;
    game->SeatAsCurrent(b);
    SavedGame save = SavedGame::Snapshot();
    // The date comes from the clock set in SetUp, 18:30:15, and is shown without the seconds.
    const std::string when = "\n" + Localization::StringForKey("date") + ": 05.03.2024 18:30    " +
                             Localization::StringForKey("turn") + ": 4";
    EXPECT_EQ(save.title(), "A, B" + when);
    save.isAuto = true;
    // The title is worked out on each call, so setting isAuto is enough to replace the players'
    // names with the word for an autosave.
    EXPECT_EQ(save.title(), Localization::StringForKey("autosave") + when);
}

TEST_F(SaveLoadGameTest, DeletingASaveWritesTheListWithoutIt) {
    SavedGame a, b;
    a.gameId = "A";
    b.gameId = "B";
    SaveLoad::savedGames = {a, b};
    // The list has indices 0 and 1. The first index past the end must be refused.
    EXPECT_FALSE(SaveLoad::ResetSelectedSaves(2));
    ASSERT_TRUE(SaveLoad::ResetSelectedSaves(0));
    SaveLoad::savedGames.clear();
    SaveLoad::InitFromBinary();
    ASSERT_EQ(SaveLoad::savedGames.size(), 1u);
    EXPECT_EQ(SaveLoad::savedGames[0].gameId, "B");
}

TEST_F(SaveLoadGameTest, TheFullResetForgetsPreferencesProgressAndEverySave) {
    SaveLoad::savedGames = {SavedGame{}};
    ASSERT_TRUE(SaveLoad::SaveToBinary());
    Prefs::SetInt("somethingRecieved", 1);
    GameSettings::GameSettingsManager::Settings().AchievementDreams = {"dream_yacht"};
    Debug::Capture capture;

    SaveLoad::ResetSaves();

    EXPECT_FALSE(Prefs::HasKey("somethingRecieved"));
    // The file itself has to be gone, not rewritten with an empty list.
    EXPECT_FALSE(fs::exists(SaveLoad::savesPath()));
    EXPECT_TRUE(SaveLoad::savedGames.empty());
    EXPECT_TRUE(capture.contains("Saves reseted"));
    // Drops the profile in memory, so that the last check reads what the reset left on disk.
    GameSettings::GameSettingsManager::Unload();
    EXPECT_TRUE(GameSettings::GameSettingsManager::Settings().AchievementDreams.empty());
}

TEST_F(SaveLoadGameTest, ThePlayerIsToldOnceThatTheOldSavesWereDamagedAndWhereTheyAreKept) {
    const FileNoticeTexts texts;
    DataFolderFiles::WriteBytes(SaveLoad::savesPath(), "broken");
    SaveLoad::InitFromBinary();
    FileNotices::TellPlayer();
    EXPECT_EQ(screen->asked,
              std::vector<std::string>{"notification " + Localization::StringForKey("fileSetAside_Title")});
    // The name given to the damaged file is not known beforehand, so it is taken from the folder
    // and then looked for in the notice.
    const std::vector<fs::path> kept = DataFolderFiles::OthersThan(SaveLoad::savesPath());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(screen->noticeText, "savedGames.dat (saves) kept as " + kept.front().filename().string());
    screen->asked.clear();
    // The damaged file was moved away by the first read, so this one finds nothing damaged and has
    // nothing to tell.
    SaveLoad::InitFromBinary();
    FileNotices::TellPlayer();
    EXPECT_TRUE(screen->asked.empty());
}

TEST_F(SaveLoadGameTest, AProfileChangedDuringPlayIsWrittenInTheFrameAndSurvivesARestart) {
    const fs::path path = GameSettings::GameSettingsManager::Path();
    // Loads the profile before the frames run, so the check below covers a profile that is in
    // memory but unchanged.
    GameSettings::GameSettingsManager::Settings();
    Frames(2);
    // Reading the profile writes nothing.
    EXPECT_FALSE(fs::exists(path));

    // Changed through the reference alone, with no call to Save(). The next frame has to notice
    // the difference and write the file by itself.
    GameSettings::GameSettingsManager::Settings().IsEasyDone = true;
    GameSettings::GameSettingsManager::Settings().AchievementDreams.push_back("dream_yacht");
    GameSettings::GameSettingsManager::Settings().TutorialEnabled = false;
    Frames(1);

    // A killed app: nothing is written at quit; the next run reads the file.
    GameSettings::GameSettingsManager::Unload();
    const GameSettings::GameSettings& read = GameSettings::GameSettingsManager::Settings();
    EXPECT_TRUE(read.IsEasyDone);
    EXPECT_FALSE(read.TutorialEnabled);
    EXPECT_EQ(read.AchievementDreams, (std::vector<std::string>{"dream_yacht"}));
}

}  // namespace
