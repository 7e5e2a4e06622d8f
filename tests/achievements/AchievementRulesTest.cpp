/*
 * Drives an AchievementsManager with cards, player variables, special occasions and wins, and
 * compares the service ids it reports with those the rules should give. A test writes its lists
 * through Start, calls the manager's Check methods and reads service->reported, which fills as
 * soon as a report is made. Confirm then delivers the service's answers, and a reported record
 * becomes received only at that point. Progress such as counters and dreams sits in the
 * GameSettingsManager settings, so some tests unload these to read them back from the file.
 * Expected ids are compared in order, so the order of calls and records matters.
 */
#include "AchievementsFixture.h"

#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "engine/Prefs.h"

#include <algorithm>
#include <memory>

namespace {

using GameSettings::GameSettingsManager;

std::shared_ptr<Card> CardGiving(const std::string& give, CardCategory category = CardCategory::Family) {
    auto card = std::make_shared<Card>("карта");
    card->category = category;
    card->setGive(give);
    return card;
}

// The id decides whether the card counts as gold, and count times price gives the holding's value
// for Stock1m. A negative count is a short position.
std::shared_ptr<Card> Stock(const std::string& id, int32_t count, int32_t price) {
    auto card = std::make_shared<Card>(id);
    card->category = CardCategory::Stock;
    card->stockCount = count;
    card->setPrice(price);
    return card;
}

class AchievementRules : public AchievementsFixture {};

TEST_F(AchievementRules, AOneRecordUnlocksAfterItsCountOfMatchingCards) {
    // Counts of 0 and 1 both unlock at the first matching card, while 3 needs a fourth. The
    // capital letter in record 1 checks that case is ignored, and the card's give holds a second
    // item after the comma that must not spoil the match.
    Start(List("achievements", Record(1, R"("logicType": "One", "gives": ["Спорт"], "count": 0)") + "," +
                                   Record(2, R"("logicType": "One", "gives": ["спорт"], "count": 1)") + "," +
                                   Record(3, R"("logicType": "One", "gives": ["спорт"], "count": 3)")));
    const auto card = CardGiving("спорт, mood=5");
    manager->CheckIncomingCard(*card);
    Confirm();
    EXPECT_EQ(service->reported, (std::vector<std::string>{"svc1", "svc2"}));
    for (int taken = 2; taken <= 4; ++taken) {
        manager->CheckIncomingCard(*card);
        Confirm();
    }
    // Three cards raised the counter to 3; the fourth unlocked; received records never again.
    EXPECT_EQ(service->reported, (std::vector<std::string>{"svc1", "svc2", "svc3"}));
    EXPECT_EQ(LogLines("log1"), 1);
    // The counter is keyed by the internal id as text and stays at 3, since the unlocking card
    // doesn't raise it.
    EXPECT_EQ(*GameSettingsManager::Settings().AchievementCount.find("3"), 3);
}

TEST_F(AchievementRules, TheScreensLinesShowTheStepsMadeAndTheReceivedMarks) {
    // Record 7 is spelled out by hand because Record() turns an empty service id into "svc" plus
    // the number, and this record needs a truly empty one.
    Start(List("achievements",
               Record(3, R"("logicType": "One", "gives": ["спорт"], "count": 3)") + "," +
                   Record(4, R"("logicType": "All", "gives": ["дом", "машина"])") + "," +
                   Record(6, R"("logicType": "One", "gives": ["дом"], "count": 0)") + "," +
                   R"({"achievementId": {"internalId": 7, "serviceId": ""}, "name": "ach7", "log": "log7"})"),
          List("winAchievements", Record(8, R"("players": 2)")),
          List("specialAchievements", Record(9, R"("type": "Loan10")")));
    for (int taken = 0; taken < 2; ++taken)
        manager->CheckIncomingCard(*CardGiving("спорт"));
    // This one card makes the first step of record 4 and unlocks record 6, whose count is 0. The
    // Confirm below turns that report into the received mark.
    manager->CheckIncomingCard(*CardGiving("дом"));
    Confirm();
    const std::vector<AchievementsManager::Entry> entries = manager->Entries();
    struct Expected {
        std::string name;
        bool received;
        int32_t done;
        int32_t needed;
    };
    // Two of the four cards record 3 takes; one of the two gives; a single occasion, received; a
    // record without a service id is no line; a win and a special occasion not met yet.
    const std::vector<Expected> expected = {{"ach3", false, 2, 4},
                                            {"ach4", false, 1, 2},
                                            {"ach6", true, 1, 1},
                                            {"ach8", false, 0, 1},
                                            {"ach9", false, 0, 1}};
    // Fatal on a mismatch, since the loop below indexes entries by the size of expected.
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(entries[i].nameKey, expected[i].name);
        EXPECT_EQ(entries[i].received, expected[i].received);
        EXPECT_EQ(entries[i].done, expected[i].done);
        EXPECT_EQ(entries[i].needed, expected[i].needed);
    }
}

TEST_F(AchievementRules, AnAllRecordCollectsItsGivesAcrossGamesThroughTheProfileFile) {
    Start(List("achievements", Record(4, R"("logicType": "All", "gives": ["дом", "машина"])")));
    // The gives may come from different cards: this one leaves the record at one of two, and the
    // second completes it although the settings were dropped in between.
    manager->CheckIncomingCard(*CardGiving("дом"));
    Confirm();
    EXPECT_TRUE(service->reported.empty());
    GameSettingsManager::Unload();  // the next game reads the profile from its file
    manager->CheckIncomingCard(*CardGiving("машина"));
    Confirm();
    EXPECT_EQ(service->reported, (std::vector<std::string>{"svc4"}));
}

TEST_F(AchievementRules, ConditionRecordsAndDepositsPastTheirMarks) {
    Start(List("achievements", Record(5, R"("logicType": "NeedVarsCondition", "need": "опыт>2")")), "{}",
          List("specialAchievements", Record(6, R"("type": "Deposit200m")")));
    // Exactly 2 doesn't meet опыт>2; the 3 set later does.
    player->variables.insert_or_assign("опыт", 2);
    auto deposit = [this](int32_t price) {
        auto card = std::make_shared<Card>("вклад");
        card->category = CardCategory::Deposit;
        card->setPrice(price);
        player->decks[CategoryIndex(CardCategory::Deposit)].Add(card);
    };
    // Deposit prices are negative and counted by size. This one is a single unit short of the
    // mark, and the -1 added below brings the sum to exactly 200,000,000, which is enough.
    deposit(-199'999'999);
    manager->CheckPlayerVars(*player);
    Confirm();
    EXPECT_TRUE(service->reported.empty());

    player->variables.insert_or_assign("опыт", 3);
    deposit(-1);
    manager->CheckPlayerVars(*player);
    Confirm();
    EXPECT_EQ(service->reported, (std::vector<std::string>{"svc5", "svc6"}));
}

TEST_F(AchievementRules, DepositsAddBeyondThe32BitRange) {
    Start("{}", "{}", List("specialAchievements", Record(6, R"("type": "Deposit200m")")));
    // Each price fits in int32_t, whose lowest value is -2,147,483,648, but the three add up to
    // -6,000,000,000, so the sum has to be kept in a wider type.
    for (int i = 0; i < 3; ++i) {
        auto card = std::make_shared<Card>("вклад");
        card->category = CardCategory::Deposit;
        card->setPrice(-2'000'000'000);
        player->decks[CategoryIndex(CardCategory::Deposit)].Add(card);
    }
    manager->CheckPlayerVars(*player);
    EXPECT_EQ(service->reported, (std::vector<std::string>{"svc6"}));
}

TEST_F(AchievementRules, StockHoldingsUnlockAtTheirMarksAndShortPositionsCountByMagnitude) {
    Start("{}", "{}",
          List("specialAchievements", Record(7, R"("type": "Gold1000")") + "," + Record(8, R"("type": "Stock1m")")));
    // One share short of Gold1000; the next card is worth 1999 x 500 = 999,500, just under the
    // million.
    manager->CheckSpecialAchievementForCard(*Stock("золото", 999, 10));
    manager->CheckSpecialAchievementForCard(*Stock("росэнерго", 1999, 500));
    EXPECT_TRUE(service->reported.empty());
    // The part of the id from # on doesn't keep the card from counting as gold.
    manager->CheckSpecialAchievementForCard(*Stock("золото#ab12", 1000, 10));
    // -2000 x 500 is -1,000,000, which reaches the mark by its size. The id differs from the one
    // used above because Stock1m isn't bound to one stock.
    manager->CheckSpecialAchievementForCard(*Stock("госбанк", -2000, 500));
    Confirm();
    EXPECT_EQ(service->reported, (std::vector<std::string>{"svc7", "svc8"}));

    // Received: quiet. Listed nowhere: the warning.
    Debug::Capture capture;
    // The Confirm above has marked record 7 received, so a larger gold holding makes neither a
    // report nor a warning. Its value of 50,000 keeps Stock1m out of the check.
    manager->CheckSpecialAchievementForCard(*Stock("золото", 5000, 10));
    EXPECT_FALSE(capture.contains("UnlockAchievement not found"));
    EXPECT_EQ(service->reported.size(), 2u);
}

TEST_F(AchievementRules, TheMillionMarksCountInTheMoneyThePlayerSees) {
    SettingsManager* settings = Scene::current().createObject("Settings")->addComponent<SettingsManager>();
    Start(List("achievements", Record(9, R"("logicType": "NeedVarsCondition", "need": "money>999999")")), "{}",
          List("specialAchievements", Record(8, R"("type": "Stock1m")")));
    // Shares of 500 each; the shown amount rounds halves away from zero, as its money text does.
    const struct {
        float currencyMod;
        int64_t money;
        int32_t shares;
        bool unlocks;
    } cases[] = {{1.0f, 999'999, 1'999, false},    {1.0f, 1'000'000, 2'000, true},  {0.1f, 1'000'000, 2'000, false},
                 {0.1f, 9'999'994, 19'999, false}, {0.1f, 9'999'995, 20'000, true}, {10.0f, 99'999, 199, false},
                 {10.0f, 100'000, 200, true}};
    // With a modifier of 0.1, money of 9,999,994 shows as 999,999 and fails money>999999, while
    // 9,999,995 gives 999,999.5, rounds to 1,000,000 and passes. For shares, 19,999 x 500 x 0.1 is
    // 999,950, and 20,000 shares give the full million.
    for (const auto& c : cases) {
        settings->currentCurrencyMod = c.currencyMod;
        // MoneyOpValue takes a change, not a total, so the difference brings the player to exactly
        // the money of the case.
        player->MoneyOpValue(c.money - player->money());
        service->reported.clear();
        // Not confirmed, so each case unlocks afresh.
        manager->CheckPlayerVars(*player);
        manager->CheckSpecialAchievementForCard(*Stock("росэнерго", c.shares, 500));
        const std::vector<std::string> expected =
            c.unlocks ? std::vector<std::string>{"svc9", "svc8"} : std::vector<std::string>{};
        EXPECT_EQ(service->reported, expected) << c.currencyMod << " x " << c.money;
    }
}

TEST_F(AchievementRules, AStockRecordMissingFromTheListIsWarnedOf) {
    Start("{}", "{}", "{}");
    Debug::Capture capture;
    // 1000 shares meet the gold rule, but the empty list has no Gold1000 record to unlock, so the
    // check ends in a warning.
    manager->CheckSpecialAchievementForCard(*Stock("золото", 1000, 10));
    EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, "UnlockAchievement not found"));
}

TEST_F(AchievementRules, SpecialTypesUnlockAsTheirRulesSay) {
    Start(
        "{}", "{}",
        List("specialAchievements", Record(9, R"("type": "FireFromWork1")") + "," + Record(10, R"("type": "Fail10m")") +
                                        "," + Record(11, R"("type": "Unknown")") + "," +
                                        Record(12, R"("type": "ByGives", "gives": ["дом", "семья"])")));
    // FireFromWork1 needs the variable босс, which isn't set yet. Record 11 shows that being
    // listed isn't enough for a type without a rule, and one give of two doesn't satisfy ByGives.
    manager->CheckSpecialAchievement(*player, "FireFromWork1");
    manager->CheckSpecialAchievement(*player, "Unknown");
    manager->CheckSpecialGivesAchievement(*player, {"дом"});
    EXPECT_TRUE(service->reported.empty());
    player->variables.insert_or_assign("босс", 1);
    manager->CheckSpecialAchievement(*player, "FireFromWork1");
    manager->CheckSpecialAchievement(*player, "Fail10m");
    // Order and extra gives don't matter: дом and семья are both there, and кот is ignored.
    manager->CheckSpecialGivesAchievement(*player, {"семья", "дом", "кот"});
    EXPECT_EQ(service->reported, (std::vector<std::string>{"svc9", "svc10", "svc12"}));
}

WinnerData Winner() {
    // A baseline the win records below are built around, so that a test changes just the fields
    // its rules look at. RealPlayersCount and Employee keep the defaults of WinnerData.
    WinnerData winner;
    winner.CharacterAge = 35;
    winner.GameDuration = 9;
    winner.Difficulty = GameDifficulty::Easy;
    winner.DreamId = "Яхта";
    winner.CharacterUid = 1001;
    return winner;
}

TEST_F(AchievementRules, WinRecordsByAgeOpponentsAndCharacter) {
    Start("{}", List("winAchievements",
                     Record(20, R"("characterAgeMin": 30, "characterAgeMax": 40, "gameDuration": 10)") + "," +
                         Record(21, R"("players": 2)") + "," + Record(22, "\"\xD1\x81haracterUid\": 1001")));
    WinnerData winner = Winner();
    // Each change breaks one record: a duration of 10 isn't below the limit of 10, two real
    // players leave one opponent where record 21 wants two, and 7 isn't the character of record
    // 22. The age of 35 fits in both wins.
    winner.GameDuration = 10;
    winner.RealPlayersCount = 2;
    winner.CharacterUid = 7;
    manager->CheckWin(winner);
    EXPECT_TRUE(service->reported.empty());
    winner = Winner();
    winner.RealPlayersCount = 3;
    manager->CheckWin(winner);
    EXPECT_EQ(service->reported, (std::vector<std::string>{"svc20", "svc21", "svc22"}));
    // The earlier win by character 7 left no entry here; no record names that character.
    EXPECT_EQ(GameSettingsManager::Settings().AchievementCharacters, (std::vector<uint32_t>{1001}));
}

// The win, on Easy, Medium, Easy in turn, at which the record was reported; 0 for none.
int WinUntilReported(AchievementsFixture& test, const std::string& serviceId) {
    const GameDifficulty wins[] = {GameDifficulty::Easy, GameDifficulty::Medium, GameDifficulty::Easy};
    for (int i = 0; i < 3; ++i) {
        WinnerData winner = Winner();
        winner.Difficulty = wins[i];
        test.manager->CheckWin(winner);
        // Answering between wins means that a record unlocked by one win is already received at
        // the next.
        test.Confirm();
        if (std::find(test.service->reported.begin(), test.service->reported.end(), serviceId) !=
            test.service->reported.end())
            return i + 1;
    }
    return 0;
}

const std::string kEasyRecord = Record(30, R"("gameDifficulty": "Easy")");
const std::string kMediumRecord = Record(31, R"("gameDifficulty": "Medium")");
const std::string kAllDifficultiesRecord = Record(32, R"("allGameDifficulty": true)");

TEST_F(AchievementRules, AnAllDifficultiesRecordListedAfterTheOthersUnlocksAtTheSecondDifficulty) {
    // Records are checked in list order. At the second win the Medium record is handled first and
    // its difficulty noted at once, so record 32, coming after it, finds both Easy and Medium.
    Start("{}", List("winAchievements", kEasyRecord + "," + kMediumRecord + "," + kAllDifficultiesRecord));
    EXPECT_EQ(WinUntilReported(*this, "svc32"), 2);
}

TEST_F(AchievementRules, AnAllDifficultiesRecordListedBeforeTheOthersUnlocksOnlyAtALaterWin) {
    // Here record 32 is checked before Medium is noted at the second win, so only the third win
    // finds both difficulties. Reordering a list can therefore shift an unlock by a win.
    Start("{}", List("winAchievements", kAllDifficultiesRecord + "," + kEasyRecord + "," + kMediumRecord));
    EXPECT_EQ(WinUntilReported(*this, "svc32"), 3);
}

TEST_F(AchievementRules, AWinRecordUnlocksOnceHoweverManyOfItsRulesHold) {
    Start("{}",
          List("winAchievements", Record(40, R"("dreamId": "яхта", "gameDifficulty": "Easy", "isAnEmployee": true)")));
    // The baseline meets the dream and the difficulty, and Employee adds the third rule, so all
    // three hold in one check.
    WinnerData winner = Winner();
    winner.Employee = true;
    manager->CheckWin(winner);
    EXPECT_EQ(service->reported, (std::vector<std::string>{"svc40"}));
    EXPECT_EQ(LogLines("log40"), 1);
}

TEST_F(AchievementRules, AReceivedDreamRecordStillCountsAndDreamsAreKeptOnceInLowerCase) {
    Start("{}", List("winAchievements", Record(50, R"("dreamId": "яхта")") + "," + Record(51, R"("dreamId": "дом")") +
                                            "," + Record(52, R"("allDreams": true)")));
    Prefs::SetString("50_Recieved", "True");  // restored at sign-in
    WinnerData winner = Winner();
    manager->CheckWin(winner);
    winner.DreamId = "яхта";
    manager->CheckWin(winner);
    // Яхта and яхта fold into one entry. It is stored even though record 50 was already received,
    // which is what lets record 52 unlock once дом joins it.
    EXPECT_EQ(GameSettingsManager::Settings().AchievementDreams, (std::vector<std::string>{"яхта"}));
    EXPECT_TRUE(service->reported.empty());
    // Record 51 notes дом before record 52 is reached in the same pass, so both unlock at this
    // win.
    winner.DreamId = "Дом";
    manager->CheckWin(winner);
    EXPECT_EQ(service->reported, (std::vector<std::string>{"svc51", "svc52"}));
}

TEST_F(AchievementRules, ResetDataEmptiesTheProgressAndTheServiceListAndWritesTheProfile) {
    Start(List("achievements", Record(3, R"("logicType": "One", "gives": ["спорт"], "count": 3)")));
    manager->CheckIncomingCard(*CardGiving("спорт"));
    GameSettingsManager::Settings().AchievementDreams = {"яхта"};
    // Not achievement progress, so it has to come through the reset and the file as it was set
    // here.
    GameSettingsManager::Settings().TutorialEnabled = false;
    manager->ResetData();
    // Dropping the settings forces the next access to read the file, so the checks see what
    // ResetData wrote and not what was left in memory.
    GameSettingsManager::Unload();
    const auto& reread = GameSettingsManager::Settings();
    EXPECT_EQ(reread.AchievementCount.size(), 0u);
    EXPECT_TRUE(reread.AchievementDreams.empty());
    EXPECT_FALSE(reread.TutorialEnabled);
    EXPECT_TRUE(service->resetCalled);
}

}  // namespace
