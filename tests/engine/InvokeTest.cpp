/*
 * Checks named timers on a component: when they fire, and how arming again, cancelling and
 * destroying affect them. Each token writes its calls with the frame number, so both the frame and
 * the order within it can be compared. In these scenes a delay of 0.1 seconds falls due in the
 * fourth frame after arming.
 */
#include "SceneFixture.h"

#include <algorithm>

namespace {

// Notes the frame of every timer call and of every update, so the order within a frame shows.
class Token : public Component {
public:
    std::vector<std::string> calls;

    void arm(const std::string& name, double seconds) {
        invoke(name, seconds, [this, name] { calls.push_back(name + "@" + frameText()); });
    }

protected:
    void OnUpdate() override {
        // Updates are noted once a timer call has been, so an empty list still means that no timer
        // has fired.
        if (!calls.empty() && calls.back().find('@') != std::string::npos)
            calls.push_back("update@" + frameText());
    }

private:
    std::string frameText() const { return std::to_string(scene().clock().frameCount()); }
};

using InvokeTest = SceneFixture;

TEST_F(InvokeTest, TimerFiresWhenDueBeforeTheFramesUpdates) {
    auto* token = scene().createObject("token")->addComponent<Token>();
    token->arm("EnableCheckQueue", 0.1);
    EXPECT_TRUE(token->isInvoking("EnableCheckQueue"));
    stepFrames(3);
    EXPECT_TRUE(token->calls.empty());
    stepFrames(1);
    EXPECT_EQ(token->calls, (std::vector<std::string>{"EnableCheckQueue@4", "update@4"}));
    EXPECT_FALSE(token->isInvoking("EnableCheckQueue"));
}

TEST_F(InvokeTest, ArmingAgainAddsASecondCall) {
    auto* token = scene().createObject("token")->addComponent<Token>();
    token->arm("EnableCheckQueue", 0.1);
    stepFrames(2);
    token->arm("EnableCheckQueue", 0.1);
    stepFrames(4);
    const auto& calls = token->calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "EnableCheckQueue@4"), 1);
    // The second call was armed after frame 2 and so comes at frame 6. It neither replaces nor
    // delays the first, which keeps frame 4.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "EnableCheckQueue@6"), 1);
}

TEST_F(InvokeTest, CancelledTimerNeverFires) {
    // Cancelled before it is due, with two calls of the name pending, and by a call due in the same frame.
    auto* token = scene().createObject("token")->addComponent<Token>();
    token->arm("EnableCheckQueue", 0.1);
    token->arm("EnableCheckQueue", 0.2);
    stepFrames(2);
    // One cancel removes both pending calls of that name.
    token->cancelInvoke("EnableCheckQueue");
    EXPECT_FALSE(token->isInvoking("EnableCheckQueue"));

    // Armed before Open with the same delay, so it runs first and cancels a call already due. It
    // uses invoke directly and leaves no note, which keeps the list empty.
    token->invoke("Close", 0.05, [token] { token->cancelInvoke("Open"); });
    token->arm("Open", 0.05);
    stepFrames(40);
    EXPECT_TRUE(token->calls.empty());
}

TEST_F(InvokeTest, TimersDieWithTheirComponent) {
    // Kept outside the component, so it can be read after the component is gone.
    int fired = 0;
    auto* token = scene().createObject("token")->addComponent<Token>();
    token->invoke("EnableCheckQueue", 0.1, [&fired] { ++fired; });
    token->gameObject()->destroy();
    stepFrames(10);
    EXPECT_EQ(fired, 0);
}

}  // namespace
