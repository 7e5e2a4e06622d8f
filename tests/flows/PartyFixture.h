#pragma once

#include "ScriptedAnswers.h"
#include "config/FakeDisplay.h"
#include "config/SettingsManager.h"
#include "config/TemporaryResources.h"
#include "engine/Debug.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/Subscription.h"
#include "game/GameManager.h"
#include "game/PartyAudit.h"
#include "game/PartyScene.h"
#include "player/Player.h"
#include "ui/BookkeeperView.h"
#include "ui/DialogYesNo.h"
#include "ui/GameScene.h"
#include "ui/NameForCardsView.h"
#include "ui/NotificationView.h"
#include "ui/UIManager.h"
#include "ui/board/GameScreen.h"
#include "ui/turn/ChoiceView.h"
#include "ui/turn/EducationView.h"
#include "ui/turn/EventView.h"
#include "ui/turn/FailView.h"
#include "ui/turn/GameOverView.h"
#include "ui/turn/TimeView.h"

#include <gtest/gtest.h>

#include <QSize>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A whole game screen on a resources folder of the test's own, and humans whose answers a test
// scripts (ScriptedAnswers). Every frame the fixture answers whatever window is open, throws the
// dice when the button may be pressed, and checks that cash changed only through the money operation and that
// the current player's balance is what its cards add up to.
class PartyFixture : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 40.0;

    using Answers = ScriptedAnswers::Answers;

    void SetUp() override;
    void TearDown() override {
        Scene::resetCurrent();
        screen.reset();
    }

    // The resources every party of these tests reads; a test may write more before StartParty.
    void WriteResources(const std::string& cards, const std::string& characters);
    // A new party of the characters at those indexes of the character list; humans unless said.
    // With a screen size set before, the party plays on the real game screen at that size.
    void StartParty(const std::vector<int32_t>& characters, const std::vector<bool>& bots = {});
    // The two halves of StartParty: the game screen (or the model alone) up to its first frame,
    // then the party seated on it.
    void BuildScreen();
    void SeatParty(const std::vector<int32_t>& characters, const std::vector<bool>& bots = {});

    // One frame: the answers, the dice, the frame itself and the checks.
    void Step();
    // Steps until the condition holds or the frames run out; false when they ran out.
    bool StepUntil(const std::function<bool()>& condition, int32_t maxFrames);

    Player* Seat(std::size_t index) const { return game->players.at(index); }
    const std::vector<std::string>& Diagnostics() const { return journal_; }
    bool Logged(const std::string& fragment) const;

    TemporaryResources resources;
    // The game screen's size; none: the game scene alone, its windows without a face.
    std::optional<QSize> screenSize;
    // The language the game screen is built in; empty: the device's.
    std::string language;
    // No screen at all: the party's scene of the model alone (for parties of computer opponents).
    bool onModelAlone = false;
    // The settings switch sizes on the game window itself, as the app's do.
    bool onWindowDisplay = false;
    std::unique_ptr<GameScreen> screen;
    GameManager* game = nullptr;
    UIManager* ui = nullptr;
    ScriptedAnswers script;
    Answers& answers = script.answers;
    // Windows the humans answered, by kind.
    std::map<std::string, int32_t>& answered = script.answered;

private:
    void CheckInvariants();

    std::unique_ptr<PartyAudit> audit_;
    std::vector<std::string> journal_;
    std::unique_ptr<Debug::Capture> capture_;
};
