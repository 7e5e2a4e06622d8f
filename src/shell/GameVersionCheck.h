#pragma once

#include "engine/Component.h"
#include "engine/Task.h"

#include <string>

// The store version check. It writes "NeedGameUpdate": -1 while it runs, then 1 when the store has
// a newer version than the game's own, else 0 (no answer within kTimeoutSeconds of frame time, an
// answer or an own version that does not read as a version). It lives on an object of its own that
// survives the screen change and goes once it has written.
class GameVersionCheck : public Component {
public:
    static constexpr double kTimeoutSeconds = 10.0;

    // Writes -1 at once and starts the check on a new surviving object.
    static GameVersionCheck* Start(const std::string& appId, const std::string& locale);
    // The value the check writes for the two version texts.
    static int32_t Judge(const std::string& ownText, const std::string& storeText);

    std::string appId;
    std::string locale;

protected:
    void OnFirstRun() override;

private:
    Task CheckGameVersion();
};
