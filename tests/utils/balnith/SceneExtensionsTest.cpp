/*
 * Checks scene-tree helpers, component lookups and delayed calls on a live scene, with a new
 * fixture object for each test. The pivot tests build small transform trees and compare world
 * positions after a parent has moved. The delay tests hang calls on a host component and let time
 * pass through stepFrames alone. They rest on one rule: FireAction runs the first step of the
 * countdown itself, and the step that finds nothing left makes the call.
 */
#include "engine/SceneFixture.h"

#include "engine/Debug.h"
#include "engine/Transform.h"
#include "support/FakeAudioSource.h"
#include "utils/balnith/BalnithEngineExtensions.h"

namespace {

using BalnithEngine::Extensions::BalnithEngineExtensions;

class SceneExtensionsTest : public SceneFixture {
protected:
    // The parent is set before the position, so the node ends at the position given whatever
    // setParent does to it. Positions are world ones, not offsets from the parent.
    Transform* node(const std::string& name, Transform* parent = nullptr, QVector3D position = {}) {
        Transform* made = scene().createObject(name)->addComponent<Transform>();
        made->setParent(parent);
        made->setPosition(position);
        return made;
    }
};

TEST_F(SceneExtensionsTest, SearchFindsTheFirstMatchDepthFirst) {
    Transform* root = node("root");
    Transform* a = node("a", root);
    Transform* deep = node("target", a);
    // A second match directly under the root: a search level by level would return this node
    // instead of the deeper one.
    node("target", root);

    EXPECT_EQ(BalnithEngineExtensions::Search(*root, "root"), root);
    EXPECT_EQ(BalnithEngineExtensions::Search(*root, "target"), deep);
    EXPECT_EQ(BalnithEngineExtensions::Search(*a, "a"), a);
    EXPECT_EQ(BalnithEngineExtensions::Search(*root, "missing"), nullptr);
}

TEST_F(SceneExtensionsTest, CenterPivotMovesTheNodeToItsChildrenWhoStayInPlace) {
    Transform* lonely = node("lonely", nullptr, {3, 3, 3});
    BalnithEngineExtensions::CenterPivot(*lonely, true, true);
    EXPECT_EQ(lonely->position(), QVector3D(3, 3, 3));

    Transform* root = node("root", nullptr, {5, 0, 7});
    Transform* left = node("left", root, {0, 0, 1});
    Transform* right = node("right", root, {2, 4, 3});
    // The children's centre is (1, 2, 2). The last argument, true, keeps the root's own z, hence
    // 7; the later call with false takes the 2.
    BalnithEngineExtensions::CenterPivot(*root, false, true);
    EXPECT_EQ(root->position(), QVector3D(1, 2, 7));
    EXPECT_EQ(left->position(), QVector3D(0, 0, 1));
    EXPECT_EQ(right->position(), QVector3D(2, 4, 3));

    BalnithEngineExtensions::CenterPivot(*root, false, false);
    EXPECT_EQ(root->position(), QVector3D(1, 2, 2));
    EXPECT_EQ(left->position(), QVector3D(0, 0, 1));
}

TEST_F(SceneExtensionsTest, RecursiveCenterPivotCentresTheChildrenFirst) {
    Transform* root = node("root");
    Transform* group = node("group", root, {0, 0, 0});
    Transform* leaf1 = node("leaf1", group, {4, 0, 0});
    node("leaf2", group, {8, 0, 0});
    // Has no children, so the recursion leaves it at 2. Were the root centred before the group, it
    // would land at (0 + 2) / 2 = 1, not 4.
    Transform* single = node("single", root, {2, 0, 0});

    BalnithEngineExtensions::CenterPivot(*root, true, true);

    // The group moves to 6 first, so the root's centre is (6 + 2) / 2.
    EXPECT_EQ(group->position(), QVector3D(6, 0, 0));
    EXPECT_EQ(root->position(), QVector3D(4, 0, 0));
    EXPECT_EQ(leaf1->position(), QVector3D(4, 0, 0));
    EXPECT_EQ(single->position(), QVector3D(2, 0, 0));
}

// Not a Component itself, so a lookup by this type has to reach it through a component that also
// derives from it, as Button does.
class Clickable {
public:
    virtual ~Clickable() = default;
};
class Button : public Component, public Clickable {};
class Label : public Component {};

TEST_F(SceneExtensionsTest, ComponentLookupsByTypeAndByInterface) {
    GameObject* withButton = scene().createObject("withButton");
    withButton->addComponent<Label>();
    Button* button = withButton->addComponent<Button>();
    GameObject* plain = scene().createObject("plain");
    plain->addComponent<Label>();

    Debug::Capture capture;
    EXPECT_EQ(BalnithEngineExtensions::GetSafeComponent<Button>(*withButton), button);
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_EQ(BalnithEngineExtensions::GetSafeComponent<Button>(*plain), nullptr);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, Debug::Level::Error);
    EXPECT_EQ(capture.lines()[0].text,
              "Expected to find component of type " + TypeName(typeid(Button)) + " but found none");

    EXPECT_EQ(BalnithEngineExtensions::GetInterfaceComponent<Clickable>(*withButton), button);
    EXPECT_EQ(BalnithEngineExtensions::GetInterfaceComponent<Clickable>(*plain), nullptr);
    // Once per component of an object with a clickable one: the label and the button itself.
    EXPECT_EQ(BalnithEngineExtensions::FindObjectsOfInterface<Clickable>(*plain),
              (std::vector<Clickable*>{button, button}));
}

class Host : public Component {};

class DelayedCallTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        host = scene().createObject("host")->addComponent<Host>();
    }
    std::function<void()> counter() {
        return [this] { ++calls; };
    }
    Host* host = nullptr;
    int calls = 0;
};

TEST_F(DelayedCallTest, AZeroDelayCallsBeforeFireActionReturns) {
    // The literal's type picks the unit: 0.0 and -1.5 are seconds, 0 is frames. A negative delay
    // counts as already over.
    BalnithEngineExtensions::FireAction(*host, 0.0, counter());
    EXPECT_EQ(calls, 1);
    BalnithEngineExtensions::FireAction(*host, 0, counter());
    EXPECT_EQ(calls, 2);
    BalnithEngineExtensions::FireAction(*host, -1.5, counter());
    EXPECT_EQ(calls, 3);
}

TEST_F(DelayedCallTest, ThreeFramesCallOnTheFourthStep) {
    BalnithEngineExtensions::FireAction(*host, 3, counter());
    // FireAction's own step takes 3 to 2, and these two frames bring it to 0 without a call; the
    // next frame finds the 0 and calls.
    stepFrames(2);
    EXPECT_EQ(calls, 0);
    stepFrames(1);
    EXPECT_EQ(calls, 1);
    stepFrames(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallTest, SecondsCountTheFramesDurations) {
    // Gives the current frame a known length before FireAction uses it. Quarters are exact in
    // binary, so the remainder reaches exactly 0.
    stepFrames(1, 0.25);
    // The first step already takes off the current frame's quarter second, three frames the rest,
    // and the fourth finds the delay over.
    BalnithEngineExtensions::FireAction(*host, 1.0, counter());
    stepFrames(3, 0.25);
    EXPECT_EQ(calls, 0);
    stepFrames(1, 0.25);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallTest, PauseHoldsTheCountdownAndContinueResumesIt) {
    auto call = BalnithEngineExtensions::FireAction(*host, 2, counter());
    EXPECT_EQ(call->host, host);
    // One of the two frames is already used up, so 1 is left. The ten paused frames must not touch
    // it; after Continue one frame brings it to 0 and the next calls.
    call->Pause();
    stepFrames(10);
    EXPECT_EQ(calls, 0);
    call->Continue();
    stepFrames(1);
    EXPECT_EQ(calls, 0);
    stepFrames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallTest, KillStopsTheCallEvenOnceTheDelayHasRunOut) {
    auto early = BalnithEngineExtensions::FireAction(*host, 5, counter());
    stepFrames(1);
    // Three frames are left here, so the ten steps below would reach the call if Kill had not
    // ended it.
    early->Kill();
    // This one's countdown is already 0 after its first step: its next step would call.
    auto late = BalnithEngineExtensions::FireAction(*host, 1, counter());
    late->Kill();
    stepFrames(10);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(late->killed);
}

TEST_F(DelayedCallTest, AOneShotPlaysOnceTheDelayHasRunOut) {
    FakeAudioSource source;
    const AudioClip clip{"Sounds/click", 0.2};
    BalnithEngineExtensions::PlayOneShotDelayed(*host, source, clip, 0.5f);
    stepFrames(1, 0.25);
    EXPECT_EQ(source.starts, 0);
    stepFrames(1, 0.25);
    EXPECT_EQ(source.starts, 1);
    EXPECT_EQ(source.clip(), clip);

    FakeAudioSource now;
    // No frame is stepped after this, so a zero delay has to start the source inside the call.
    BalnithEngineExtensions::PlayOneShotDelayed(*host, now, clip, 0);
    EXPECT_EQ(now.starts, 1);
    EXPECT_TRUE(now.isPlaying());
}

}  // namespace
