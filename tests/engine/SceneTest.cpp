/*
 * Checks the frame loop of the scene through a shared journal to which components write their
 * callbacks, so that a whole frame is compared as one ordered list. Frames are stepped by hand
 * with chosen lengths, and the journal is often cleared after a warm-up frame to leave only the
 * part under test. Helper components do work inside a chosen callback: they create, destroy,
 * switch or throw while the scene is visiting its components. The expected lists fix the order of
 * phases, the order within a phase and the moment at which changes take effect.
 */
#include "SceneFixture.h"

#include "engine/Debug.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace {

using Journal = std::vector<std::string>;

// Finds its partner at first run, whichever of the two was created first.
class Partner : public JournalComponent {
public:
    using JournalComponent::JournalComponent;
    bool sawOther = false;

protected:
    // The search runs at first run because a search at creation would miss a partner created
    // later. The component finds itself too, so only a different one counts.
    void OnFirstRun() override {
        JournalComponent::OnFirstRun();
        for (Partner* other : Scene::current().findAll<Partner>())
            sawOther |= other != this;
    }
};

// Runs an action from the callback named by `phase` once, in the frame `frame`.
class Trigger : public Component {
public:
    enum class Phase { FixedStep, FirstRun, Update };
    Trigger(Phase phase, std::function<void()> action) : phase_(phase), action_(std::move(action)) {}

protected:
    void OnFixedStep() override { fire(Phase::FixedStep); }
    void OnFirstRun() override { fire(Phase::FirstRun); }
    void OnUpdate() override { fire(Phase::Update); }

private:
    void fire(Phase phase) {
        // The stored action is emptied before it is called, so later callbacks of the same phase
        // find nothing to run, even if the action itself leads back here.
        if (phase == phase_ && action_)
            std::exchange(action_, nullptr)();
    }
    Phase phase_;
    std::function<void()> action_;
};

class FixedCounter : public Component {
public:
    int fixedSteps = 0;

protected:
    void OnFixedStep() override { ++fixedSteps; }
};

class Thrower : public JournalComponent {
public:
    using JournalComponent::JournalComponent;

protected:
    // The entry is written before the throw, so the journal shows that the update was reached.
    void OnUpdate() override {
        JournalComponent::OnUpdate();
        throw std::runtime_error("broken rule");
    }
};

// Sets up, at its first run, one piece of work for each phase of the next frame.
class PhaseProbe : public JournalComponent {
public:
    using JournalComponent::JournalComponent;

    Task waitOneFrame() {
        // The task is suspended here in the frame that starts it, so its note belongs to the next
        // frame.
        co_await nextFrame();
        note("task");
    }

protected:
    // The delays and the tween length are zero, so nothing depends on the frame length: the timer
    // and the tween's end both fall in the next frame. The object created here has its first run
    // in that frame too.
    void OnFirstRun() override {
        startTask(waitOneFrame());
        invoke("Due", 0.0, [this] { note("timer"); });
        tween(
            0.0f, 1.0f, 0.0, [](const float&) {}, [this] { note("tween"); });
        Scene::current().createObject("late")->addComponent<JournalComponent>(journal_, "late");
    }
    void OnFixedStep() override { note("fixedStep"); }
    void OnUpdate() override {
        // The first frame only prepares the work. Destroying the probe already then would tear it
        // down before the task, timer and tween had run.
        if (scene().clock().frameCount() == 1)
            return;
        note("update");
        // Queued before destroy() is called, yet the order does not rest on that: deferred work
        // comes before teardown within the frame.
        Scene::current().runAtFrameEnd([this] { note("deferred"); });
        gameObject()->destroy();
    }
};

using SceneTest = SceneFixture;

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
    scene().createObject("probe")->addComponent<PhaseProbe>(journal, "probe");
    // A frame of zero length gives the first run without adding game time, so the next frame of
    // 0.02 seconds holds exactly one fixed step.
    stepFrames(1, 0.0);
    journal.clear();
    stepFrames(1, 0.02);
    EXPECT_EQ(journal, (Journal{"probe.fixedStep", "late.firstRun", "probe.task", "probe.timer", "probe.update",
                                "late.update", "probe.tween", "probe.deferred", "probe.disable", "probe.destroy"}));
}

TEST_F(SceneTest, AllAreCreatedBeforeAnyFirstRunsThenUpdateInCreationOrder) {
    auto* first = scene().createObject("A")->addComponent<Partner>(journal, "a");
    auto* second = scene().createObject("B")->addComponent<Partner>(journal, "b");
    EXPECT_EQ(journal, (Journal{"a.create", "a.enable", "b.create", "b.enable"}));
    // In the first frame both first runs come before either update; the second frame has updates
    // alone.
    stepFrames(2);
    EXPECT_EQ(journal, (Journal{"a.create", "a.enable", "b.create", "b.enable", "a.firstRun", "b.firstRun", "a.update",
                                "b.update", "a.update", "b.update"}));
    EXPECT_TRUE(first->sawOther);
    EXPECT_TRUE(second->sawOther);
}

TEST_F(SceneTest, ObjectCreatedDuringAFrameFirstRunsInTheNextFrame) {
    // The restart in the loop also empties the journal. Entries left from the previous phase would
    // end the stepping loop before the new spawner had acted.
    for (Trigger::Phase phase : {Trigger::Phase::FixedStep, Trigger::Phase::FirstRun, Trigger::Phase::Update}) {
        SCOPED_TRACE(static_cast<int>(phase));
        restart();
        scene().createObject("spawner")->addComponent<Trigger>(
            phase, [this] { Scene::current().createObject("late")->addComponent<JournalComponent>(journal, "late"); });
        // Step until the spawn has happened; the new object has then only been created.
        for (int frame = 0; frame < 3 && journal.empty(); ++frame)
            stepFrames(1, 0.02);
        // Creation and enabling happen inside the call that adds the component, but first run and
        // update wait, even when the spawn came in an early phase of the frame.
        EXPECT_EQ(journal, (Journal{"late.create", "late.enable"}));
        stepFrames(1, 0.02);
        EXPECT_EQ(journal, (Journal{"late.create", "late.enable", "late.firstRun", "late.update"}));
    }
}

TEST_F(SceneTest, FixedStepsFollowTheAccumulatedGameTime) {
    struct Case {
        double frameSeconds;
        std::vector<int> stepsPerFrame;
    };
    // A fixed step takes 0.02 seconds and the remainder is carried over. With frames of 0.025 the
    // remainders are 0.005, 0.010 and 0.015, so the fourth frame reaches 0.040 and makes two
    // steps. Frames of 0.05 leave 0.01 over and so alternate between two steps and three.
    const Case cases[] = {
        {0.02, {1, 1, 1}}, {0.025, {1, 1, 1, 2, 1}}, {0.01, {0, 1, 0, 1}}, {0.05, {2, 3, 2, 3}}, {0.0, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameSeconds);
        restart();
        auto* counter = scene().createObject("glider")->addComponent<FixedCounter>();
        scene().step(0.0);  // the first run
        for (int expected : c.stepsPerFrame) {
            // The counter runs on through the case, so the difference gives the steps of this
            // frame alone.
            const int before = counter->fixedSteps;
            scene().step(c.frameSeconds);
            EXPECT_EQ(counter->fixedSteps - before, expected);
        }
    }
}

TEST_F(SceneTest, DestructionComesLastInTheFrame) {
    // Captured by reference and filled in after the killer is created. The killer thus updates
    // first, and the victim is already marked when its own turn comes.
    GameObject* victim = nullptr;
    scene().createObject("killer")->addComponent<Trigger>(Trigger::Phase::Update, [&] {
        victim->destroy();
        Scene::current().runAtFrameEnd([this] { journal.push_back("deferred"); });
    });
    victim = scene().createObject("victim");
    victim->addComponent<JournalComponent>(journal, "victim");
    stepFrames(1);
    // The marked victim still gets its update in this frame; the deferred work follows, and only
    // then is the victim torn down.
    EXPECT_EQ(journal, (Journal{"victim.create", "victim.enable", "victim.firstRun", "victim.update", "deferred",
                                "victim.disable", "victim.destroy"}));
    journal.clear();
    stepFrames(1);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(scene().find<JournalComponent>(), nullptr);
}

TEST_F(SceneTest, DestroyNowTearsDownAtOnce) {
    GameObject* player = scene().createObject("player");
    player->addComponent<JournalComponent>(journal, "player");
    stepFrames(1);
    journal.clear();
    player->destroyNow();
    EXPECT_EQ(journal, (Journal{"player.disable", "player.destroy"}));
    EXPECT_EQ(scene().find<JournalComponent>(), nullptr);
    stepFrames(1);
    // The count stays at the two teardown entries, so the next frame neither updates the object
    // nor destroys it a second time.
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(SceneTest, EnableAndActiveDriveCallbacksAndUpdates) {
    GameObject* object = scene().createObject("token");
    auto* component = object->addComponent<JournalComponent>(journal, "token");
    // Disabling before the first frame puts the first run off rather than cancelling it: it comes
    // in the first frame in which the component is enabled.
    component->setEnabled(false);
    stepFrames(1);  // no first run while disabled
    component->setEnabled(true);
    stepFrames(1);
    object->setActive(false);
    stepFrames(1);  // no update while inactive
    object->setActive(true);
    // Switching the object back on gives another enable but no second first run. Nothing follows
    // it, because no frame is stepped afterwards.
    EXPECT_EQ(journal, (Journal{"token.create", "token.enable", "token.disable", "token.enable", "token.firstRun",
                                "token.update", "token.disable", "token.enable"}));
}

TEST_F(SceneTest, AComponentSwitchedOnDuringTheUpdatesUpdatesThatFrameOnlyWhenItComesLater) {
    GameObject* first = scene().createObject("first");
    auto* before = first->addComponent<JournalComponent>(journal, "before");
    GameObject* switcher = scene().createObject("switcher");
    auto* after = scene().createObject("after")->addComponent<JournalComponent>(journal, "after");
    auto* late = scene().createObject("late")->addComponent<JournalComponent>(journal, "late");
    // Given to the first object last: its place is still its object's.
    auto* early = first->addComponent<JournalComponent>(journal, "early");
    // Lets the four components have their first run now, so that the journal compared later holds
    // only enables and updates.
    stepFrames(1);
    for (JournalComponent* component : {before, after, late, early})
        component->setEnabled(false);
    // Added after the warm-up frame, so the trigger fires in the next one. It enables in a mixed
    // order to show that updates do not follow the order of switching on.
    switcher->addComponent<Trigger>(Trigger::Phase::Update, [&] {
        for (JournalComponent* component : {late, after, early, before})
            component->setEnabled(true);
    });
    journal.clear();
    stepFrames(2);
    // Enables appear in the order of the calls. The updates of that frame reach only after and
    // late, whose objects come behind the switcher; before and early have had their place passed
    // and start in the following frame, ahead of the others.
    EXPECT_EQ(journal, (Journal{"late.enable", "after.enable", "early.enable", "before.enable", "after.update",
                                "late.update", "before.update", "early.update", "after.update", "late.update"}));
}

TEST_F(SceneTest, ComponentsSwitchedOffDuringTheUpdatesLeaveTheRestInOrder) {
    // Switches another off at its second update and itself off at its third.
    struct Stopper : JournalComponent {
        using JournalComponent::JournalComponent;
        Stopper* other = nullptr;
        int updates = 0;
        void OnUpdate() override {
            JournalComponent::OnUpdate();
            // The count is raised before the test, so the warm-up frame is update 1 and the other
            // component is switched off in the first frame that is journalled.
            if (++updates == 2 && other)
                other->setEnabled(false);
            if (updates == 3)
                setEnabled(false);
        }
    };
    auto* a = scene().createObject("a")->addComponent<Stopper>(journal, "a");
    auto* b = scene().createObject("b")->addComponent<Stopper>(journal, "b");
    auto* c = scene().createObject("c")->addComponent<Stopper>(journal, "c");
    scene().createObject("d")->addComponent<Stopper>(journal, "d");
    // One still to come in the visit, and one already visited.
    a->other = b;
    c->other = a;
    stepFrames(1);
    journal.clear();
    // In the first of these frames a stops b before its turn, and c stops a after it has updated.
    // In the second c and d reach their third update and stop themselves. The last frame adds
    // nothing, as no component is left enabled.
    stepFrames(3);
    EXPECT_EQ(journal, (Journal{"a.update", "b.disable", "c.update", "a.disable", "d.update", "c.update", "c.disable",
                                "d.update", "d.disable"}));
}

TEST_F(SceneTest, ScreenChangeKeepsOnlySurvivorsAndTearsTheOldScreenDownBeforeTheNewOneRuns) {
    GameObject* settings = scene().createObject("settings");
    // The mark sits on the object, not the component, and must be set before the screen is
    // changed.
    settings->setSurvivesScreenChange(true);
    settings->addComponent<JournalComponent>(journal, "settings");
    scene().createObject("board")->addComponent<JournalComponent>(journal, "board");
    stepFrames(1);
    scene().changeScreen();
    // Created after changeScreen, so it belongs to the new screen and is kept, although the old
    // screen has not been torn down yet.
    scene().createObject("menu")->addComponent<JournalComponent>(journal, "menu");
    journal.clear();
    stepFrames(1);
    // When the change was asked for between frames, teardown opens the next frame, so the first
    // run of the menu cannot meet the old board.
    EXPECT_EQ(journal, (Journal{"board.disable", "board.destroy", "menu.firstRun", "settings.update", "menu.update"}));
    std::vector<std::string> names;
    for (JournalComponent* survivor : scene().findAll<JournalComponent>())
        names.push_back(survivor->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"settings", "menu"}));
}

TEST_F(SceneTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
    scene().createObject("broken")->addComponent<Thrower>(journal, "broken");
    scene().createObject("sound")->addComponent<JournalComponent>(journal, "sound");
    Debug::Capture capture;
    stepFrames(2);
    // Two frames give two messages: a component that threw is still updated in the next frame, and
    // the one after it does not lose its turn.
    EXPECT_EQ(capture.count("broken rule"), 2);
    // The message names the class, the callback and the object, which is enough to find the
    // failing component.
    EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "Thrower::OnUpdate on 'broken'"));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "sound.update"), 2);
}

TEST_F(SceneTest, NoLookUpFindsAnObjectOfTheScreenBeingLeft) {
    GameObject* survivor = scene().createObject("settings");
    survivor->setSurvivesScreenChange(true);
    survivor->addComponent<JournalComponent>(journal, "settings");
    scene().createObject("board")->addComponent<JournalComponent>(journal, "board");
    stepFrames(1);
    // Confirms that both are found before the change, so the single result below is due to
    // changeScreen.
    ASSERT_EQ(scene().findAll<JournalComponent>().size(), 2u);
    scene().changeScreen();
    // Still there until the frame's end, but no longer found.
    const std::vector<JournalComponent*> found = scene().findAll<JournalComponent>();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->gameObject(), survivor);
    EXPECT_EQ(scene().find<JournalComponent>()->gameObject(), survivor);
}

// Leaves the screen in its first update, as a loader does once it has drawn.
class ScreenChanger : public JournalComponent {
public:
    using JournalComponent::JournalComponent;

protected:
    // Runs in the middle of the updates. The new object is made after changeScreen, so it is not
    // swept away with the screen that this component itself belongs to.
    void OnUpdate() override {
        note("update");
        if (changed_)
            return;
        changed_ = true;
        scene().changeScreen();
        scene().createObject("next")->addComponent<JournalComponent>(journal_, "next");
    }

private:
    bool changed_ = false;
};

TEST_F(SceneTest, AScreenChangeInAFrameTearsTheOldScreenDownAtItsEnd) {
    scene().createObject("board")->addComponent<JournalComponent>(journal, "board");
    scene().createObject("loader")->addComponent<ScreenChanger>(journal, "loader");
    stepFrames(1);
    // The change waits for the end of the frame: the loader finishes its update, the next object
    // is created and enabled, and then the old screen goes in creation order. The new object gets
    // no first run in this frame.
    EXPECT_EQ(journal, (Journal{"board.create", "board.enable", "loader.create", "loader.enable", "board.firstRun",
                                "loader.firstRun", "board.update", "loader.update", "next.create", "next.enable",
                                "board.disable", "board.destroy", "loader.disable", "loader.destroy"}));
    journal.clear();
    stepFrames(1);
    // Nothing of the old screen remains, and the new object runs as in an ordinary first frame.
    EXPECT_EQ(journal, (Journal{"next.firstRun", "next.update"}));
}

}  // namespace
