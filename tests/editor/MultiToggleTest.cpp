/*
 * Exercises toggles that share a group limiting how many may be on at once. The fixture puts three
 * toggles in one group and records the group's change events, so a case can check both the final
 * states and which actions raised an event. Cases start from the group's defaults, a limit of one
 * and no switching off of the last toggle, and change them where needed.
 */
#include "editor/MultiToggle.h"
#include "editor/MultiToggleGroup.h"
#include "engine/Debug.h"

#include <gtest/gtest.h>
#include <QTest>

#include <array>
#include <memory>

namespace {

class MultiToggleTest : public testing::Test {
protected:
    void SetUp() override {
        for (std::size_t i = 0; i < toggles.size(); ++i) {
            toggles[i] = std::make_unique<MultiToggle>(QString("t%1").arg(i));
            toggles[i]->setObjectName(QString("t%1").arg(i));
            // Mouse clicks land at the widget's centre, so it is given a definite size.
            toggles[i]->resize(120, 32);
            toggles[i]->SetGroup(&group);
        }
        // Set after the toggles have joined, so the list holds what the test's own actions raise.
        group.onToggleGroupChanged = [this](bool any) { groupEvents.push_back(any); };
    }
    MultiToggle& T(int i) { return *toggles[static_cast<std::size_t>(i)]; }
    void Click(int i) { QTest::mouseClick(&T(i), Qt::LeftButton); }

    // Declared before the toggles, so it is destroyed after them and they do not outlive their
    // group.
    MultiToggleGroup group;
    std::array<std::unique_ptr<MultiToggle>, 3> toggles;
    std::vector<bool> groupEvents;
};

TEST_F(MultiToggleTest, WithALimitOfOneTheGroupIsARadioGroup) {
    Click(0);
    Click(1);
    EXPECT_FALSE(T(0).IsOn());
    EXPECT_TRUE(T(1).IsOn());
    EXPECT_EQ(group.SelectedToggles, std::vector<MultiToggle*>{&T(1)});
    // One event for each click: switching toggle 0 off to make room raises none of its own.
    EXPECT_EQ(groupEvents, (std::vector<bool>{true, true}));
}

TEST_F(MultiToggleTest, TurningAThirdOnWithALimitOfTwoSwitchesTheEarliestOff) {
    group.maxAllowed = 2;
    Click(0);
    Click(1);
    Click(2);
    // The order of turning on decides, so toggle 0 gives way to toggle 2 and toggle 1 stays.
    EXPECT_FALSE(T(0).IsOn());
    EXPECT_TRUE(T(1).IsOn());
    EXPECT_TRUE(T(2).IsOn());
}

TEST_F(MultiToggleTest, TheLastOneOnStaysOnUnlessSwitchingOffIsAllowed) {
    Click(0);
    Click(0);
    EXPECT_TRUE(T(0).IsOn());
    // The refused second click still raises an event, and it says true because the toggle is still
    // on.
    EXPECT_EQ(groupEvents, (std::vector<bool>{true, true}));
    group.SetAllowSwitchOff(true);
    Click(0);
    EXPECT_FALSE(T(0).IsOn());
    // The count stays at two, so turning the last toggle off raised no group event.
    EXPECT_EQ(groupEvents.size(), 2u);
}

TEST_F(MultiToggleTest, AClickSendsNoValueEventAndSetDoesWithTheFinalState) {
    std::vector<bool> values;
    T(1).onValueChanged = [&](bool on) { values.push_back(on); };
    Click(1);
    EXPECT_TRUE(values.empty());
    // Toggle 1 is the one toggle on, so switching off has to be allowed for Set(false) to take
    // effect.
    group.SetAllowSwitchOff(true);
    T(1).Set(false);
    EXPECT_EQ(values, std::vector<bool>{false});
}

TEST_F(MultiToggleTest, AnInactiveOrDisabledMemberKeepsItsStateAndAnInactiveOneDoesNotCountForTheLimit) {
    Click(0);
    T(0).SetActive(false);
    Click(1);
    EXPECT_TRUE(T(0).IsOn());
    // Both are on despite the limit of one, because inactive toggle 0 is left out of the count.
    EXPECT_TRUE(T(1).IsOn());
    T(2).setEnabled(false);
    Click(2);
    EXPECT_FALSE(T(2).IsOn());
}

TEST_F(MultiToggleTest, MovingToAnotherGroupLeavesTheFirstAndEnforcesTheNewLimit) {
    MultiToggleGroup other;
    auto stranger = std::make_unique<MultiToggle>("s");
    stranger->SetGroup(&other);
    Click(0);
    stranger->SetIsOn(true);
    T(0).SetGroup(&other);
    EXPECT_EQ(group.toggles().size(), 2u);
    EXPECT_EQ(other.toggles().size(), 2u);
    // Both were on in their own groups, so one has to give way after the move. The check does not
    // fix which.
    EXPECT_NE(T(0).IsOn(), stranger->IsOn());
    // The toggle belongs to the fixture and outlives the local group, so it must leave before that
    // group is destroyed.
    T(0).SetGroup(&group);
}

TEST_F(MultiToggleTest, SetAllTogglesOffTurnsEveryMemberOffAndRaisesNothing) {
    Click(1);
    groupEvents.clear();
    group.SetAllTogglesOff();
    EXPECT_FALSE(T(1).IsOn());
    EXPECT_TRUE(groupEvents.empty());
    // All toggles went off although switching off is not allowed, and that setting must come
    // through unchanged.
    EXPECT_FALSE(group.AllowSwitchOff());
}

TEST_F(MultiToggleTest, ANonMemberIsLoggedNotThrown) {
    MultiToggle stranger("x");
    stranger.setObjectName("x");
    Debug::Capture log;
    group.NotifyToggleOn(&stranger);
    EXPECT_TRUE(log.containsAt(Debug::Level::Error, "Toggle x is not part of ToggleGroup"));
}

}  // namespace
