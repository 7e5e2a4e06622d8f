#pragma once

#include "achievements/AchievementRecords.h"
#include "achievements/IGamesService.h"
#include "cards/Card.h"
#include "engine/SceneSingleton.h"
#include "engine/Subscription.h"
#include "player/WinnerData.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class Player;

// The achievements: the game reports here whenever something worth one happens, and the manager
// decides what unlocks, writes its game-log line and reports it to the games service. It survives
// screen changes. None of the checks fails or returns anything.
class AchievementsManager : public SceneSingleton<AchievementsManager> {
public:
    using ServiceFactory = std::function<std::unique_ptr<IGamesService>()>;

    // The service made at the first run; by default the app's local one, offline when its store
    // cannot be opened. Tests put their own.
    static void SetGamesServiceFactory(ServiceFactory factory);
    // A new process: the singleton's registration and quit flag, and the default service.
    static void ResetProcessState();

    // Every item of b is in a (an empty b always is).
    template <class ListA, class ListB>
    static bool ContainsAllItems(const ListA& a, const ListB& b) {
        return std::all_of(std::begin(b), std::end(b), [&a](const auto& item) {
            return std::find(std::begin(a), std::end(a), item) != std::end(a);
        });
    }
    static const std::string& GetAchievementId(const Achievements::AchievementID& id) { return id.serviceId; }

    void LoadAchievements();
    void SetupGamesService();
    void SignIn();
    void UpdateAchievements();
    void UpdateAchievement(const std::string& serviceId, bool completed);
    // The service's own achievements screen, when signed in; the title menu's achievements button.
    void ShowAchievementsUI();
    // That the achievements cannot be reached and why, in a notice that leaves the title menu on
    // under it: the failed sign-in, the achievements button while no one is signed in.
    static void TellNotSignedIn();
    // One line of an achievements screen: the name's text key, whether the service confirmed it,
    // and the steps made toward it of the steps it takes (cards counted, gives seen; one step for
    // an achievement of a single occasion).
    struct Entry {
        std::string nameKey;
        bool received = false;
        int32_t done = 0;
        int32_t needed = 1;
    };
    // Every achievement the games service knows (those with a service id): the card and condition
    // ones, then the wins, then the special ones, each in its list's order.
    std::vector<Entry> Entries();
    // The first record with that internal id among the card, win and special lists, or null.
    Achievements::BaseAchievementData* GetAchievement(int32_t internalId);
    void UnlockAchievement(Achievements::BaseAchievementData* record);

    // Empties the achievement progress kept in the profile, forgets the service's completed list
    // and writes the profile.
    void ResetData();
    // The special achievements of that type, such as "Loan10" or "WorksCounter5".
    void CheckSpecialAchievement(const Player& player, std::string_view type);
    // The special achievements earned by holding every one of their flags.
    void CheckSpecialGivesAchievement(const Player& player, const std::set<std::string>& gives);
    // The achievements whose condition holds for the player's variables.
    void CheckPlayerVars(const Player& player);
    // A card the first human player has just received.
    void CheckIncomingCard(const Card& card);
    // Large holdings of particular stocks.
    void CheckSpecialAchievementForCard(const Card& card);
    void CheckWin(const WinnerData& winner);

    const std::vector<Achievements::AchievementData>& achievements() const { return _achievements; }
    const std::vector<Achievements::WinAchievementData>& winAchievements() const { return _winAchievements; }
    const std::vector<Achievements::SpecialAchievementData>& specialAchievements() const {
        return _specialAchievements;
    }
    bool signedIn() const { return service_ && service_->IsSignedIn(); }

protected:
    // Hears the occasions the seats' rules raise from the moment the manager is the one.
    void OnAwake() override;
    void OnFirstRun() override;
    void OnUpdate() override;
    void OnQuit() override;

private:
    bool UnlocksByCard(Achievements::AchievementData& record, const Card& card);
    // The first special record of the type, unreceived; quiet when all of them are received.
    void UnlockFirstSpecial(std::string_view type);
    void ReportPending();
    void Report(int32_t internalId, const std::string& serviceId);
    void WriteUnlockLog(const Achievements::BaseAchievementData& record);
    template <class Visit>
    void ForEachRecord(Visit visit);

    std::vector<Achievements::AchievementData> _achievements;
    std::vector<Achievements::AchievementData*> _cardsAchievements;
    std::vector<Achievements::AchievementData*> _needVarsAchievements;
    std::vector<Achievements::WinAchievementData> _winAchievements;
    std::vector<Achievements::SpecialAchievementData> _specialAchievements;

    std::vector<Subscription> occasions_;
    std::unique_ptr<IGamesService> service_;
    // Records unlocked while signed out whose log line was written this run.
    std::set<int32_t> loggedWhileSignedOut_;
};
