/*
 * Asks the store for its version in a task that runs over frames, and leaves the verdict in a
 * preference for others to read. Start makes the object, its first run starts CheckGameVersion,
 * and that waits for the request, hands both texts to Judge and destroys the object.
 */
#include "shell/GameVersionCheck.h"

#include "config/Localization.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "shell/GameVersion.h"
#include "shell/VersionRequestGoogle.h"

#include <memory>

GameVersionCheck* GameVersionCheck::Start(const std::string& appId, const std::string& locale) {
    Prefs::SetInt("NeedGameUpdate", -1);
    GameObject* object = Scene::current().createObject("GameVersionCheck");
    object->setSurvivesScreenChange(true);
    auto* check = object->addComponent<GameVersionCheck>();
    check->appId = appId;
    check->locale = locale;
    return check;
}

// Own 1.9 against store 1.10 gives 1; equal versions or an older store give 0. The request's "0.0"
// for nothing found reads as a version and ranks below an own 1.2, so it gives 0 too.
int32_t GameVersionCheck::Judge(const std::string& ownText, const std::string& storeText) {
    const std::optional<GameVersion> own = GameVersion::Parse(ownText);
    const std::optional<GameVersion> store = GameVersion::Parse(storeText);
    Debug::Log("Версия игры: " + ownText + " Версия в сторе " + storeText);
    if (!own || !store) {
        Debug::LogWarning(std::string("The ") + (own ? "store's" : "game's own") + " version \"" +
                          (own ? storeText : ownText) + "\" is no version number; no update is offered");
        return 0;
    }
    return *store > *own ? 1 : 0;
}

void GameVersionCheck::OnFirstRun() {
    startTask(CheckGameVersion());
}

Task GameVersionCheck::CheckGameVersion() {
    Prefs::SetInt("NeedGameUpdate", -1);
    auto request = std::make_shared<VersionRequestGoogle>(appId, locale);
    const std::shared_ptr<const WebOperation> operation = request->SendWebRequest();
    const int64_t deadline = scene().clock().timeMicros() + FrameClock::ToMicros(kTimeoutSeconds);
    // A plain loop: a capturing condition inside the co_await expression is a temporary g++ 12 mishandles.
    while (!operation->done && scene().clock().timeMicros() < deadline)
        co_await nextFrame();
    // Asks the operation, not the clock: an answer that came in the deadline's own frame still
    // counts.
    if (!operation->done) {
        Debug::LogWarning("The store did not answer within " + std::to_string(static_cast<int>(kTimeoutSeconds)) +
                          " s; no update is offered");
        Prefs::SetInt("NeedGameUpdate", 0);
    } else
        Prefs::SetInt("NeedGameUpdate", Judge(Localization::StringForKey("gameVersion"), request->GetVersionString()));
    // Last, because the task belongs to a component of this object.
    gameObject()->destroy();
}
