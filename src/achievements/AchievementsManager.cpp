/*
 * Listens for game occasions, decides which achievements they earn and passes the unlocks to a
 * games service. OnAwake subscribes to the occasions, OnFirstRun loads the lists, makes the
 * service and signs in, and OnUpdate lets the service deliver its answers. The checks end in
 * UnlockAchievement, which reports at once when signed in and otherwise marks the record as
 * pending until a later sign-in. The received flag is set from the service's answers, while
 * progress counters and the lists of past wins live in the saved profile.
 */
#include "achievements/AchievementsManager.h"

#include "achievements/AchievementLists.h"
#include "achievements/LocalGamesService.h"
#include "achievements/OfflineGamesService.h"
#include "config/FileProblemText.h"
#include "config/GameSettingsManager.h"
#include "config/Localization.h"
#include "engine/DataFolder.h"
#include "engine/Debug.h"
#include "engine/FileRecord.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "party/Party.h"
#include "party/ScreenRequests.h"
#include "player/LogManager.h"
#include "player/Player.h"
#include "player/PlayerVars.h"
#include "utils/GameDifficulty.h"
#include "utils/Helpers.h"
#include "utils/UnicodeText.h"

#include <cstdlib>
#include <type_traits>

using namespace Achievements;

namespace {

// Must be exceeded, so a total of 200,000,000 is the smallest that unlocks.
constexpr int64_t kDepositSumForAchievement = 199'999'999;
// Compared with "at least", so 1000 shares are enough, unlike the two sums around it, which must
// be exceeded.
constexpr int32_t kGoldSharesForAchievement = 1000;
// In the money the player sees, as the name "a million in shares" promises it.
constexpr int64_t kStockSumForAchievement = 999'999;
// Compared as exact text with the base id that CheckSpecialAchievementForCard derives from the
// card's id.
const char* const kStocksForMillion[] = {"росэнерго", "госбанк", "нанотех"};

// The types CheckSpecialAchievement unlocks without a further test.
const char* const kPlainSpecialTypes[] = {"FailByAge",      "Fail10m",      "Deposit200m",
                                          "Loan10",         "RealtySell1",  "WorksCounter5",
                                          "WorksCounter10", "TutorialDone", "NineSmallBiz"};

// Gives a service in both cases: if the achievements file cannot be opened, the offline one takes
// over and carries the reason as the text for the player.
std::unique_ptr<IGamesService> MakeDefaultService() {
    const std::filesystem::path file = DataFolder::Path() / DataFolder::kAchievements;
    LocalGamesService::Opened opened = LocalGamesService::Open(file);
    if (opened.service)
        return std::move(opened.service);
    // The player hears what is wrong with which file, not that a sign-in failed.
    return std::make_unique<OfflineGamesService>(
        FileProblemText::Told(FileRecord::UnreadableNotice(file, opened.unreadable)));
}

// The static inside the function is made at the first call, so the factory can be replaced before
// a manager exists.
AchievementsManager::ServiceFactory& Factory() {
    static AchievementsManager::ServiceFactory factory = MakeDefaultService;
    return factory;
}

// Keeps the profile's lists free of duplicates. CheckWin compares their sizes with numbers of
// records, so a dream won twice must count once.
template <class List>
void AddOnce(List& list, const typename List::value_type& item) {
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

}  // namespace

// Takes effect at the next SetupGamesService; a service that has been made already stays in use.
void AchievementsManager::SetGamesServiceFactory(ServiceFactory factory) {
    Factory() = std::move(factory);
}

// The default factory is put back as well, so one that was set earlier does not carry over past
// the reset.
void AchievementsManager::ResetProcessState() {
    SceneSingleton<AchievementsManager>::ResetProcessState();
    Factory() = MakeDefaultService;
}

// Visits the card and condition records, then the win records, then the special ones. Lookups keep
// the first match, so this order decides between records that share an id. The visitor receives
// the concrete record type, which Entries relies on.
template <class Visit>
void AchievementsManager::ForEachRecord(Visit visit) {
    for (auto& record : _achievements)
        visit(record);
    for (auto& record : _winAchievements)
        visit(record);
    for (auto& record : _specialAchievements)
        visit(record);
}

void AchievementsManager::OnAwake() {
    // Registered again after a process reset: the old handles go, so each occasion is heard once.
    occasions_.clear();
    NotificationHub& hub = NotificationHub::Global();
    occasions_.push_back(hub.Subscribe<SpecialAchievementOccasion>([this](const SpecialAchievementOccasion& occasion) {
        CheckSpecialAchievement(occasion.player, occasion.type);
    }));
    occasions_.push_back(hub.Subscribe<HumanGivesGathered>(
        [this](const HumanGivesGathered& occasion) { CheckSpecialGivesAchievement(occasion.player, occasion.gives); }));
    occasions_.push_back(hub.Subscribe<HumanStartingCard>(
        [this](const HumanStartingCard& occasion) { CheckIncomingCard(occasion.card); }));
    // A taken card can earn in three ways, tested in turn: by what it gives, by the player's state
    // after it, and by the size of a stock holding. A starting card gets the first test alone.
    occasions_.push_back(hub.Subscribe<HumanTookCard>([this](const HumanTookCard& occasion) {
        CheckIncomingCard(occasion.card);
        CheckPlayerVars(occasion.player);
        CheckSpecialAchievementForCard(occasion.card);
    }));
    occasions_.push_back(hub.Subscribe<HumanWon>([this](const HumanWon& occasion) { CheckWin(occasion.winner); }));
}

// The service is made within this call, which is why OnUpdate and OnQuit test service_ for null
// first.
void AchievementsManager::OnFirstRun() {
    LoadAchievements();
}

void AchievementsManager::OnUpdate() {
    if (service_)
        service_->DeliverAnswers();
}

void AchievementsManager::OnQuit() {
    if (service_)
        service_->SignOut();
    SceneSingleton<AchievementsManager>::OnQuit();
}

void AchievementsManager::LoadAchievements() {
    AchievementLists lists = AchievementLists::Load();
    _achievements = std::move(lists.achievements.achievements);
    _winAchievements = std::move(lists.winAchievements.winAchievements);
    _specialAchievements = std::move(lists.specialAchievements.specialAchievements);
    // Both index lists hold pointers into _achievements. They must be rebuilt whenever that vector
    // is assigned, and the vector must not grow or shrink afterwards, or the pointers would
    // dangle.
    _cardsAchievements.clear();
    _needVarsAchievements.clear();
    for (AchievementData& record : _achievements) {
        // The two tests are independent, so a record with gives and the logic type
        // "NeedVarsCondition" lands in both lists.
        if (!record.gives.empty())
            _cardsAchievements.push_back(&record);
        if (record.logicType == "NeedVarsCondition")
            _needVarsAchievements.push_back(&record);
    }
    Debug::Log(
        "[AchievementsManager] Load data done.\nCards Achievements: " + std::to_string(_cardsAchievements.size()) +
        "\nNeedVarsCondition Achievements: " + std::to_string(_needVarsAchievements.size()) +
        "\nWin Achievements: " + std::to_string(_winAchievements.size()) +
        "\nSpecial Achievements: " + std::to_string(_specialAchievements.size()));
    // The records have to be in place before the sign-in, because its answer leads to
    // UpdateAchievements, which looks them up by service id.
    SetupGamesService();
    SignIn();
}

// A factory may return null. The offline service then takes the place, so SignIn and the code
// behind it can use service_ without a test.
void AchievementsManager::SetupGamesService() {
    service_ = Factory()();
    if (!service_)
        service_ = std::make_unique<OfflineGamesService>();
    service_->Configure();
}

// An empty optional means that the sign-in failed. The failure is logged each time, but the player
// is told just when the service says there is something to tell.
void AchievementsManager::SignIn() {
    service_->SignIn([this](std::optional<std::string> userName) {
        if (userName) {
            Debug::Log("Authenticate: " + *userName);
            UpdateAchievements();
            return;
        }
        Debug::Log("Authenticate fail");
        if (service_->SignInFailureToTell())
            TellNotSignedIn();
    });
}

// Without a ScreenRequests instance the notice is dropped. The general failure text is used when
// there is no manager or service to give a more exact one.
void AchievementsManager::TellNotSignedIn() {
    ScreenRequests* ui = ScreenRequests::instance();
    if (!ui)
        return;
    const AchievementsManager* manager = instance();
    ui->ShowNoticeOverMenu(Wording::Key("userNotSignedIn_Title"), manager && manager->service_
                                                                      ? manager->service_->NotSignedInText()
                                                                      : IGamesService::SignInFailedText());
}

void AchievementsManager::UpdateAchievements() {
    service_->ListAchievements([this](std::vector<IGamesService::Entry> entries) {
        if (entries.empty())
            Debug::Log("No achievements returned");
        for (const IGamesService::Entry& entry : entries)
            UpdateAchievement(entry.id, entry.completed);
        // Comes after the loop on purpose: entries that the service lists as completed have lost
        // their pending mark by now, so what is reported is what the service does not have yet. An
        // empty listing reaches this step too.
        ReportPending();
    });
}

// The service's word replaces the stored flag in both directions, so an entry that is not
// completed turns a received flag off again. The pending mark goes just on completion; otherwise
// an unlock earned while signed out would be lost before ReportPending sends it.
void AchievementsManager::UpdateAchievement(const std::string& serviceId, bool completed) {
    BaseAchievementData* found = nullptr;
    ForEachRecord([&](BaseAchievementData& record) {
        if (!found && record.achievementId.serviceId == serviceId)
            found = &record;
    });
    if (!found) {
        Debug::LogWarning("[AchievementsManager] UpdateAchievement, Not found achievement by id : " + serviceId);
        return;
    }
    found->SetRecieved(completed);
    if (completed)
        found->SetPending(false);
}

// Writes no game-log line, since UnlockAchievement deals with that at the moment the unlock is
// earned.
void AchievementsManager::ReportPending() {
    ForEachRecord([this](BaseAchievementData& record) {
        if (record.Pending() && !record.Recieved() && !record.achievementId.serviceId.empty())
            Report(record.achievementId.internalId, record.achievementId.serviceId);
    });
}

void AchievementsManager::ShowAchievementsUI() {
    if (signedIn())
        service_->ShowAchievements();
}

// Builds a progress view from the stored flags and counters without changing the profile. Records
// without a service id are left out, as UnlockAchievement refuses them.
std::vector<AchievementsManager::Entry> AchievementsManager::Entries() {
    const GameSettings::GameSettings& profile = GameSettings::GameSettingsManager::Settings();
    const auto counter = [&profile](const std::string& key) {
        const int32_t* value = profile.AchievementCount.find(key);
        return value ? *value : 0;
    };
    std::vector<Entry> entries;
    ForEachRecord([&](auto& record) {
        if (record.achievementId.serviceId.empty())
            return;
        Entry entry{record.name, record.Recieved()};
        // Decided at compile time for each record type, since logicType, count and gives are read
        // here from AchievementData; win and special records keep the default figures of Entry.
        if constexpr (std::is_same_v<std::decay_t<decltype(record)>, AchievementData>) {
            const std::string id = std::to_string(record.achievementId.internalId);
            if (record.logicType == "One" && record.count > 1) {
                // The counted cards, then the one that unlocks.
                entry.needed = record.count + 1;
                // With a count of 3 the fourth matching card unlocks, so needed is 4 and a stored
                // counter of 3 shows as 3 of 4. The clamp keeps a stored number outside 0 to
                // count, for instance after the list's count was lowered, from showing as more.
                entry.done = std::clamp(counter(id), 0, record.count);
            } else if (record.logicType == "All" && !record.gives.empty()) {
                entry.needed = static_cast<int32_t>(record.gives.size());
                // Each give has its own counter: for achievement 12 and a give "x" the key is
                // "12_x", and anything above 0 counts as done.
                entry.done = static_cast<int32_t>(
                    std::count_if(record.gives.begin(), record.gives.end(),
                                  [&](const std::string& give) { return counter(id + "_" + give) > 0; }));
            }
        }
        // A received record shows as complete whatever its counters say, as when the service
        // restored it at sign-in to a profile that has none.
        if (entry.received)
            entry.done = entry.needed;
        entries.push_back(std::move(entry));
    });
    return entries;
}

// Returns null when no record has the number. The pointer leads into the record vectors and holds
// until LoadAchievements replaces them.
BaseAchievementData* AchievementsManager::GetAchievement(int32_t internalId) {
    BaseAchievementData* found = nullptr;
    ForEachRecord([&](BaseAchievementData& record) {
        if (!found && record.achievementId.internalId == internalId)
            found = &record;
    });
    return found;
}

void AchievementsManager::WriteUnlockLog(const BaseAchievementData& record) {
    LogManager* log = LogManager::instance();
    if (!log)
        return;
    std::string text = Localization::StringForKey(record.log);
    const std::string name = Localization::StringForKey(record.name);
    // The search goes on behind the inserted name, so a name that itself contains "@name" cannot
    // keep the loop running forever.
    for (size_t at = text.find("@name"); at != std::string::npos; at = text.find("@name", at + name.size()))
        text.replace(at, 5, name);
    // With no current player the line is still passed on, with an empty dictionary in place of the
    // player's values.
    const Player* player = Party::CurrentPlayer();
    log->Message(text, player ? Helpers::VarsDictWithPlayer(*player) : OrderedMap<std::string, std::string>{});
}

// The common end of the checks. Null arrives from UnlockFirstSpecial when the list has no record
// of the wanted type. A record that was received before leaves early, so a repeated occasion
// writes no second line and sends no second report for it.
void AchievementsManager::UnlockAchievement(BaseAchievementData* record) {
    if (!record) {
        Debug::LogWarning("UnlockAchievement not found");
        return;
    }
    if (record->Recieved())
        return;
    if (record->achievementId.serviceId.empty()) {
        Debug::LogWarning("UnlockAchievement not found " + record->IdentifiersText());
        return;
    }
    // Flags are kept by internal id, so the pending mark is set through the first record with that
    // number, while the log texts come from the record passed in.
    BaseAchievementData* target = GetAchievement(record->achievementId.internalId);
    if (!target) {
        Debug::LogWarning("UnlockAchievement GetAchievement is null for " + record->IdentifiersText());
        return;
    }
    if (!signedIn()) {
        // Kept for the next successful sign-in, and told once a run rather than at each occasion.
        target->SetPending(true);
        if (loggedWhileSignedOut_.insert(target->achievementId.internalId).second)
            WriteUnlockLog(*record);
        return;
    }
    WriteUnlockLog(*record);
    // The received flag is not set here but in Report's answer, so a failed report leaves the
    // record open for a later occasion.
    Report(target->achievementId.internalId, record->achievementId.serviceId);
}

// The callback keeps the id instead of a record pointer and looks the record up when the answer
// arrives, since the lists may have been reloaded in between. On failure both flags stay as they
// were, so a pending record is tried again after the next sign-in.
void AchievementsManager::Report(int32_t internalId, const std::string& serviceId) {
    service_->ReportProgress(serviceId, 100, [this, internalId, serviceId](bool succeeded) {
        if (!succeeded) {
            Debug::LogError("[AchievementsManager] fail ReportProgress for " + serviceId);
            return;
        }
        if (BaseAchievementData* target = GetAchievement(internalId)) {
            target->SetRecieved(true);
            target->SetPending(false);
        }
        Debug::Log("[AchievementsManager] Unlocked " + std::to_string(internalId));
    });
}

void AchievementsManager::ResetData() {
    GameSettings::GameSettings& profile = GameSettings::GameSettingsManager::Settings();
    profile.AchievementDreams = {};
    profile.AchievementDifficulty = {};
    profile.AchievementCharacters = {};
    profile.AchievementCount = {};
    if (service_)
        service_->ResetProgress();
    // Emptied so that an unlock earned again while signed out gets its game-log line once more.
    loggedWhileSignedOut_.clear();
    GameSettings::GameSettingsManager::Save();
}

// Not a plain test: it moves the counters in the profile forward, so it must run once for each
// incoming card, and saving is left to the caller. A logic type other than "One" and "All" answers
// false.
bool AchievementsManager::UnlocksByCard(AchievementData& record, const Card& card) {
    GameSettings::GameSettings& profile = GameSettings::GameSettingsManager::Settings();
    const std::string id = std::to_string(record.achievementId.internalId);
    if (record.logicType == "One") {
        // A count of 0, which is the default, or of 1 needs no counter: the first matching card
        // unlocks.
        if (record.count <= 1)
            return true;
        const int32_t* counted = profile.AchievementCount.find(id);
        const int32_t count = counted ? *counted : 0;
        // With a count of 2, the first two cards store 1 and 2 and answer false, and the third
        // finds 2 and unlocks. The counter then stays at 2, so if the unlock does not go through,
        // the next matching card asks for it again.
        if (count < record.count) {
            profile.AchievementCount.insert_or_assign(id, count + 1);
            return false;
        }
        return true;
    }
    if (record.logicType == "All") {
        size_t counted = 0;
        // One card can tick off several gives, and those ticked off earlier stay so, because the
        // counters live in the profile. With three gives, a card bringing two of them leaves the
        // record at 2 of 3, and a later card with the third completes it.
        for (const std::string& give : record.gives) {
            const std::string key = id + "_" + give;
            const int32_t* seen = profile.AchievementCount.find(key);
            if (seen && *seen > 0) {
                ++counted;
            } else if (card.IsCardGiveVarForAchievement(give)) {
                profile.AchievementCount.insert_or_assign(key, 1);
                ++counted;
            }
        }
        return counted >= record.gives.size();
    }
    return false;
}

void AchievementsManager::CheckIncomingCard(const Card& card) {
    // Candidates are gathered first, so a card that concerns no open record changes no counter and
    // causes no save.
    std::vector<AchievementData*> candidates;
    for (AchievementData* record : _cardsAchievements)
        if (!record->Recieved() && card.IsCardGivesVarForAchievement(record->gives))
            candidates.push_back(record);
    if (candidates.empty())
        return;
    // Collected now and unlocked after the save, so the counters are stored before any log line is
    // written or report sent.
    std::vector<AchievementData*> unlocks;
    for (AchievementData* record : candidates)
        if (UnlocksByCard(*record, card))
            unlocks.push_back(record);
    // The counters are progress worth keeping even if the app is killed next.
    GameSettings::GameSettingsManager::Save();
    for (AchievementData* record : unlocks)
        UnlockAchievement(record);
}

void AchievementsManager::CheckPlayerVars(const Player& player) {
    // A need's money figures are what its name promises: money as the player sees it.
    for (AchievementData* record : _needVarsAchievements)
        if (!record->Recieved() && player.ConditionStringToBool(record->need, true, Player::ConditionMoney::Shown))
            UnlockAchievement(record);
    int64_t deposits = 0;
    // Prices are widened to 64 bits before the sign is dropped and the sum is formed, so a total
    // over many deposits is not held to the range of a narrower type.
    for (const auto& card : player.decks[CategoryIndex(CardCategory::Deposit)])
        deposits += std::llabs(static_cast<int64_t>(card->price()));
    if (deposits > kDepositSumForAchievement)
        CheckSpecialAchievement(player, "Deposit200m");
}

// Types outside the two groups, such as "ByGives", "Gold1000" or "Stock1m", are ignored here
// because they depend on conditions that other methods test.
void AchievementsManager::CheckSpecialAchievement(const Player& player, std::string_view type) {
    const bool plain =
        std::find(std::begin(kPlainSpecialTypes), std::end(kPlainSpecialTypes), type) != std::end(kPlainSpecialTypes);
    const bool byBoss = type == "FireFromWork1" || type == "FireFromWork2";
    if (!plain && !byBoss)
        return;
    // The two dismissal types count just for a player who has the "босс" variable.
    if (byBoss && !player.variables.contains("босс"))
        return;
    // Goes through each open record of the type, where UnlockFirstSpecial stops after one.
    for (SpecialAchievementData& record : _specialAchievements)
        if (record.type == type && !record.Recieved())
            UnlockAchievement(&record);
}

// These records are matched by what was gathered in the occasion; the player is not consulted.
void AchievementsManager::CheckSpecialGivesAchievement(const Player&, const std::set<std::string>& gives) {
    for (SpecialAchievementData& record : _specialAchievements)
        if (record.type == "ByGives" && !record.Recieved() && ContainsAllItems(gives, record.gives))
            UnlockAchievement(&record);
}

// Tries one record per call, the first open one in file order, so a second record of the same type
// waits until the first is received. If those listed are all received nothing happens; if none is
// listed, the null makes UnlockAchievement log a warning.
void AchievementsManager::UnlockFirstSpecial(std::string_view type) {
    bool listed = false;
    for (SpecialAchievementData& record : _specialAchievements) {
        if (record.type != type)
            continue;
        listed = true;
        if (!record.Recieved()) {
            UnlockAchievement(&record);
            return;
        }
    }
    if (!listed)
        UnlockAchievement(nullptr);
}

void AchievementsManager::CheckSpecialAchievementForCard(const Card& card) {
    if (!card.isStock())
        return;
    // When no base id can be taken from the card's id, the id itself is compared.
    const std::string base = Helpers::idFromRandomString(card.id()).value_or(card.id());
    if (base == "золото" && card.stockCount >= kGoldSharesForAchievement)
        UnlockFirstSpecial("Gold1000");
    const bool millionStock =
        std::find(std::begin(kStocksForMillion), std::end(kStocksForMillion), base) != std::end(kStocksForMillion);
    // The sum is taken by magnitude and turned into shown money before the test, so 1,000,000 as
    // the player sees it is the first whole amount that passes.
    if (millionStock &&
        Localization::units::ShownMoney(std::llabs(static_cast<int64_t>(card.stockSum()))) > kStockSumForAchievement)
        UnlockFirstSpecial("Stock1m");
}

void AchievementsManager::CheckWin(const WinnerData& winner) {
    // Totals for the "all" rules. If five records name a dream, an allDreams record holds once
    // five different dreams are stored, which relies on each of those records naming a different
    // one.
    size_t dreamRecords = 0, difficultyRecords = 0, characterRecords = 0;
    for (const WinAchievementData& record : _winAchievements) {
        dreamRecords += !record.dreamId.empty();
        difficultyRecords += !record.gameDifficulty.empty();
        characterRecords += record.characterUid != 0;
    }
    GameSettings::GameSettings& profile = GameSettings::GameSettingsManager::Settings();
    // References into the profile, so what is added below is what the save at the end stores.
    std::vector<std::string>& dreams = profile.AchievementDreams;
    std::vector<std::string>& difficulties = profile.AchievementDifficulty;
    std::vector<uint32_t>& characters = profile.AchievementCharacters;
    const std::string winnerDifficulty(GameDifficultyName(winner.Difficulty));
    // In the order business, real estate, stocks, each entry is true when neither of the other two
    // kinds was invested in. The indexes used in the rules below depend on this order.
    const bool noOtherInvestment[] = {
        !winner.InvestedInRealEstate && !winner.InvestedInStocks,
        !winner.InvestedInBusiness && !winner.InvestedInStocks,
        !winner.InvestedInBusiness && !winner.InvestedInRealEstate,
    };

    // File order matters: the lists grow during this same pass. An "all" record placed after the
    // single ones can unlock with the win that completes its set, while one placed before them
    // sees the addition at the next win.
    for (WinAchievementData& record : _winAchievements) {
        // The lists grow whether or not this record was received: a record restored at sign-in
        // must still count toward its "all" record.
        const bool dream = !record.dreamId.empty() && UnicodeText::EqualsIgnoreCase(record.dreamId, winner.DreamId);
        // Stored in lower case because the match ignores case; two spellings of one dream would
        // otherwise count as two.
        if (dream)
            AddOnce(dreams, UnicodeText::ToLower(winner.DreamId));
        const std::optional<GameDifficulty> named =
            record.gameDifficulty.empty() ? std::nullopt : GameDifficultyFromText(record.gameDifficulty);
        const bool difficulty = named && *named == winner.Difficulty;
        if (difficulty)
            AddOnce(difficulties, winnerDifficulty);
        const bool character = record.characterUid != 0 && record.characterUid == winner.CharacterUid;
        if (character)
            AddOnce(characters, winner.CharacterUid);
        if (record.Recieved())
            continue;

        // Both age limits must be set, with -1 marking an absent one, and the game must be shorter
        // than gameDuration. For ages 20 to 30 and a duration of 60, a winner aged 30 passes at 59
        // but not at 60.
        const bool age = record.characterAgeMin != -1 && record.characterAgeMax != -1 &&
                         record.characterAgeMin <= winner.CharacterAge &&
                         winner.CharacterAge <= record.characterAgeMax && winner.GameDuration < record.gameDuration;
        // Strictly more than the stated number: players of 2 needs at least 3 real players.
        const bool opponents = record.players != -1 && winner.RealPlayersCount > record.players;
        const bool holds = age || opponents || dream || (record.allDreams && dreams.size() >= dreamRecords) ||
                           difficulty || (record.allGameDifficulty && difficulties.size() >= difficultyRecords) ||
                           character || (record.allCharacters && characters.size() >= characterRecords) ||
                           (record.isAnEmployee && winner.Employee) || (record.isWorkaholic && winner.Workaholic) ||
                           (record.isNotInvested && winner.Employee && !winner.InvestedInBusiness &&
                            !winner.InvestedInRealEstate && !winner.InvestedInStocks) ||
                           (record.isInvestedInBusiness && winner.InvestedInBusiness && noOtherInvestment[0]) ||
                           (record.isInvestedInRealEstate && winner.InvestedInRealEstate && noOtherInvestment[1]) ||
                           (record.isInvestedInStocks && winner.InvestedInStocks && noOtherInvestment[2]);
        // One unlock however many of its rules hold.
        if (holds)
            UnlockAchievement(&record);
    }
    // Saved even when nothing unlocks, since the lists of past wins may have grown.
    GameSettings::GameSettingsManager::Save();
}
