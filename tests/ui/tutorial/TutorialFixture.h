#pragma once

#include "cards/CardsDeck.h"
#include "config/GameSettingsManager.h"
#include "engine/Debug.h"
#include "game/GameManager.h"
#include "player/Player.h"
#include "support/screens/ScreenFixture.h"
#include "tutorial/TutorialManager.h"
#include "ui/ButtonPressing.h"
#include "ui/tutorial/TutorialControls.h"
#include "utils/AppAnalytics.h"
#include "utils/EventAnalytics.h"

#include <QAbstractButton>

#include <memory>
#include <string>
#include <vector>

// The analytics events the tutorial sent, both services in one list: a named event as its name, an
// app standard event as "begin" or "complete", an app event as its name and its "Step".
class RecordedAnalytics {
public:
    RecordedAnalytics() {
        EventAnalytics::SetService(std::make_unique<Named>(events));
        AppAnalytics::SetService(std::make_unique<App>(events));
    }
    ~RecordedAnalytics() {
        EventAnalytics::SetService(nullptr);
        AppAnalytics::SetService(nullptr);
    }
    std::vector<std::string> events;

private:
    class Named : public EventAnalytics::Service {
    public:
        explicit Named(std::vector<std::string>& events) : events_(events) {}
        void LogEvent(const std::string& name, const EventAnalytics::Parameters&) override { events_.push_back(name); }
        std::vector<std::string>& events_;
    };
    class App : public AppAnalytics::Service {
    public:
        explicit App(std::vector<std::string>& events) : events_(events) {}
        void LogStandard(AppAnalytics::Standard event) override {
            events_.push_back(event == AppAnalytics::Standard::TutorialBegin ? "begin" : "complete");
        }
        void LogEvent(const std::string& name, const EventAnalytics::Parameters& parameters) override {
            std::string line = "app " + name;
            for (const auto& [key, value] : parameters)
                line += " " + key + "=" + std::to_string(std::get<int64_t>(value));
            events_.push_back(line);
        }
        std::vector<std::string>& events_;
    };
};

// The game screen on the packaged data with tutorial mode on, and the tutorial character's party
// set up as the players-count window sets it up for the tutorial.
class TutorialFixture : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        tutorial = TutorialManager::instance();
        GameSettings::GameSettingsManager::Settings().TutorialEnabled = true;
        tutorial->ApplyProfileFlag();
    }

    void StartTutorialParty() {
        game = GameManager::instance();
        const CardsDeck* deck = CardsDeck::instance();
        ASSERT_TRUE(deck->tutorialCharacterCard);
        Player* player = game->GetInstantiatedPlayer();
        player->SetupFromCharacterCard(*deck->tutorialCharacterCard, 0);
        // Only a party its script has begun plays in tutorial mode; the tests then set the step
        // they are about.
        const int32_t step = tutorial->CurrentTutorialStep;
        if (step == -1)
            At(TutorialManager::NextStepId(-1));
        game->SetupParty({player}, nullptr);
        At(step);
        StepFrames(2);
    }

    // Sets the script at a step, as if it had been played to it.
    void At(int32_t step) { tutorial->CurrentTutorialStep = step; }

    static ButtonPressing* Control(TutorialControl control) { return TutorialControls::Find(control); }
    static bool Enabled(TutorialControl control) {
        const ButtonPressing* pressing = Control(control);
        return pressing && pressing->button()->isEnabled();
    }

    TutorialManager* tutorial = nullptr;
    GameManager* game = nullptr;
    RecordedAnalytics analytics;
};
