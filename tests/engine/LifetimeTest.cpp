/*
 * Checks what still runs when components are destroyed, added or deactivated in the middle of a
 * frame. Actors write their life events, tasks and timers into one shared journal, and comparing
 * it whole shows both the order and anything that should not have run. Within a frame, first runs
 * come before tasks and tasks before updates; destroy() takes effect at the frame's end,
 * destroyNow() at once.
 */
#include "SceneFixture.h"

#include "engine/GameObject.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

using Journal = std::vector<std::string>;

// A journal component whose tasks, timers and tweens note when they run, and whose update can run
// an action given by the case.
class Actor : public JournalComponent {
public:
    using JournalComponent::JournalComponent;
    // Runs after the actor's own update note, so the effects of the action follow "update" in the
    // journal.
    std::function<void(Actor&)> onUpdate;

    // Has no end of its own; it stops when its component is destroyed and is held while the object
    // is inactive.
    Task everyFrame() {
        for (;;) {
            co_await nextFrame();
            note("task");
        }
    }
    // Destroys its own component (or object) after one frame, then waits again.
    Task destroySelf(bool objectNow, bool* resumedAfter) {
        // The flag is a pointer to the test's own variable, since the component is gone by the
        // time it is checked.
        co_await nextFrame();
        note("task");
        if (objectNow)
            gameObject()->destroyNow();
        else
            destroy();
        // This still calls a member of the component just destroyed, so its memory must last until
        // the task has suspended again. Nothing may resume it after that.
        co_await nextFrame();
        *resumedAfter = true;
    }
    Task deactivateObject() {
        co_await nextFrame();
        gameObject()->setActive(false);
    }
    void armEveryFrame(const std::string& name) {
        // A delay of zero means the next chance to fire, and the call arms its successor while
        // running. That successor must wait for the following frame, or the frame would never end.
        invoke(name, 0.0, [this, name] {
            note(name);
            armEveryFrame(name);
        });
    }

protected:
    void OnUpdate() override {
        JournalComponent::OnUpdate();
        if (onUpdate)
            onUpdate(*this);
    }
};

using LifetimeTest = SceneFixture;

TEST_F(LifetimeTest, AComponentDestroyedNowByAnEarlierOneGetsNothingMoreThatFrame) {
    auto* killer = scene().createObject("killer")->addComponent<Actor>(journal, "killer");
    auto* victim = scene().createObject("victim")->addComponent<Actor>(journal, "victim");
    victim->startTask(victim->everyFrame());
    victim->tween(0.0f, 1.0f, 1.0, [this](const float&) { journal.push_back("victim.tween"); });
    // Gets the first runs out of the way, so the journal compared below starts with an ordinary
    // frame.
    stepFrames(1);
    killer->onUpdate = [victim = victim->gameObject()](Actor&) mutable {
        // The action runs on each killer update, so the pointer is cleared as it is used and the
        // victim is destroyed once. The lambda is mutable for this.
        if (victim)
            std::exchange(victim, nullptr)->destroyNow();
    };
    journal.clear();
    stepFrames(1);
    // The victim's task had its turn before the killer's update. After that come just its disable
    // and destroy, with no update and no tween.
    EXPECT_EQ(journal, (Journal{"victim.task", "killer.update", "victim.disable", "victim.destroy"}));
    journal.clear();
    stepFrames(2);
    EXPECT_EQ(journal, (Journal{"killer.update", "killer.update"}));
    EXPECT_EQ(scene().findAll<Actor>(), (std::vector<Actor*>{killer}));
}

TEST_F(LifetimeTest, AComponentAddedDuringTheUpdatesFirstRunsInTheNextFrame) {
    // Added to the updating object itself and to an object later in the walk.
    auto* first = scene().createObject("first")->addComponent<Actor>(journal, "first");
    GameObject* second = scene().createObject("second");
    second->addComponent<Actor>(journal, "second");
    stepFrames(1);
    bool added = false;
    first->onUpdate = [this, second, &added](Actor& self) {
        // Lets the first update through and turns later ones away, so the components are added
        // once.
        if (std::exchange(added, true))
            return;
        self.gameObject()->addComponent<Actor>(journal, "firstAdded");
        second->addComponent<Actor>(journal, "secondAdded");
    };
    journal.clear();
    stepFrames(2);
    // Both additions get create and enable at once but no update in that frame, although "second"
    // is still to be walked. In the next frame their first runs come ahead of the updates, and
    // then they update in their objects' places.
    EXPECT_EQ(journal, (Journal{"first.update", "firstAdded.create", "firstAdded.enable", "secondAdded.create",
                                "secondAdded.enable", "second.update", "firstAdded.firstRun", "secondAdded.firstRun",
                                "first.update", "firstAdded.update", "second.update", "secondAdded.update"}));
}

TEST_F(LifetimeTest, AComponentAddedToAnObjectDestroyedNowIsDestroyedWithIt) {
    // Its OnDestroy pairs its OnCreate, so what it set up there is undone.
    GameObject* token = scene().createObject("token");
    token->addComponent<Actor>(journal, "token");
    stepFrames(1);
    token->destroyNow();
    journal.clear();
    auto* late = token->addComponent<Actor>(journal, "late");
    // The component is still handed back, already destroyed, so a caller does not get null. It was
    // not enabled, hence no disable in the journal.
    EXPECT_TRUE(late->isDestroyed());
    EXPECT_EQ(journal, (Journal{"late.create", "late.destroy"}));
    stepFrames(1);
    EXPECT_EQ(scene().find<Actor>(), nullptr);
}

TEST_F(LifetimeTest, ATaskThatDestroysItsOwnComponentIsNeverResumed) {
    for (bool objectNow : {false, true}) {
        SCOPED_TRACE(objectNow);
        // Each round needs a fresh scene and journal, because the comparison skips the first two
        // entries, create and enable.
        restart();
        bool resumedAfter = false;
        auto* actor = scene().createObject("actor")->addComponent<Actor>(journal, "actor");
        actor->startTask(actor->destroySelf(objectNow, &resumedAfter));
        // Started second, so it is waiting behind the task that does the destroying and shows
        // whether the rest of the frame still runs.
        actor->startTask(actor->everyFrame());
        stepFrames(3);
        EXPECT_FALSE(resumedAfter);
        // Destroyed at once, its other task stops at once; destroyed at the frame's end, the frame finishes.
        const Journal expected = objectNow ? Journal{"actor.firstRun", "actor.task", "actor.disable", "actor.destroy"}
                                           : Journal{"actor.firstRun", "actor.task",    "actor.task",
                                                     "actor.update",   "actor.disable", "actor.destroy"};
        EXPECT_EQ(Journal(journal.begin() + 2, journal.end()), expected);
        EXPECT_EQ(scene().find<Actor>(), nullptr);
    }
}

TEST_F(LifetimeTest, ATaskThatDeactivatesItsObjectStopsItsSiblingTasks) {
    auto* actor = scene().createObject("actor")->addComponent<Actor>(journal, "actor");
    actor->startTask(actor->deactivateObject());
    actor->startTask(actor->everyFrame());
    stepFrames(3);
    // The deactivating task was started first and writes no note, so a count of zero means its
    // sibling did not get a turn in three frames.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "actor.task"), 0);
    actor->gameObject()->setActive(true);
    stepFrames(1);
    // The sibling was held and not dropped: it goes on with its loop in the first frame after
    // reactivation.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "actor.task"), 1);
}

TEST_F(LifetimeTest, ATimerThatReArmsItselfFiresOncePerFrameAndCancellingStopsIt) {
    auto* actor = scene().createObject("actor")->addComponent<Actor>(journal, "actor");
    actor->armEveryFrame("Tick");
    actor->armEveryFrame("Tock");
    stepFrames(1);
    journal.clear();
    stepFrames(2);
    EXPECT_EQ(journal,
              (Journal{"actor.Tick", "actor.Tock", "actor.update", "actor.Tick", "actor.Tock", "actor.update"}));
    // A call cancels one that is due after it in the same frame.
    actor->cancelInvoke("Tick");
    actor->cancelInvoke("Tock");
    // Armed ahead of Tick with the same zero delay, so it fires first and takes Tick out of the
    // frame in which both are due.
    actor->invoke("Stop", 0.0, [actor] { actor->cancelInvoke("Tick"); });
    actor->armEveryFrame("Tick");
    journal.clear();
    stepFrames(3);
    // Three updates and no Tick: cancelling before the call also prevents it from arming itself
    // again.
    EXPECT_EQ(journal, (Journal{"actor.update", "actor.update", "actor.update"}));
    EXPECT_FALSE(actor->isInvoking("Tick"));
    EXPECT_FALSE(actor->isInvoking("Stop"));
}

TEST_F(LifetimeTest, ATimerThatDestroysItsObjectStopsTheCallsDueAfterIt) {
    auto* actor = scene().createObject("actor")->addComponent<Actor>(journal, "actor");
    // Both calls fall due in the same frame and Close was armed first, so it destroys the object
    // while Open is waiting its turn.
    actor->invoke("Close", 0.05, [actor] { actor->gameObject()->destroyNow(); });
    actor->invoke("Open", 0.05, [this] { journal.push_back("open"); });
    stepFrames(4);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "open"), 0);
    EXPECT_EQ(journal.back(), "actor.destroy");
}

TEST_F(LifetimeTest, ATweenCompletionThatStartsATweenChainsOnTheClock) {
    auto* fader = scene().createObject("window")->addComponent<Actor>(journal, "window");
    std::vector<float> fadeOut;
    // A value no frame can have, meaning the second tween has not finished.
    int64_t fadeOutDone = -1;
    fader->tween(
        0.0f, 1.0f, 0.1, [](const float&) {},
        [&] {
            fader->tween(
                1.0f, 0.0f, 0.1, [&fadeOut](const float& alpha) { fadeOut.push_back(alpha); },
                [&] { fadeOutDone = scene().clock().frameCount(); });
        });
    stepFrames(4);
    // The first tween completes in frame 4, and the second applies its starting value of 1 in that
    // same frame.
    EXPECT_EQ(fadeOut, std::vector<float>{1.0f});
    stepFrames(3);
    EXPECT_EQ(fadeOutDone, -1);
    stepFrames(1);
    EXPECT_EQ(fadeOutDone, 8);
    // One value in each of frames 4 to 8 makes five: the start, three between, and the end, which
    // must be exactly 0.
    EXPECT_EQ(fadeOut.size(), 5u);
    EXPECT_EQ(fadeOut.back(), 0.0f);
}

}  // namespace
