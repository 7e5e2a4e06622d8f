/*
 * Drives turn banners through a frame-stepped scene and reads their faders to pin when a fade
 * starts, ends or must not happen. The banners are components on new objects in the shared
 * Scene::current(), so time passes only when Seconds steps it. CameraGlide::super stands for a
 * view on its way to the new player. It is static and outlives a banner, so a test that sets it
 * must clear it again.
 */
#include "ui/TurnMessageView.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/CameraGlide.h"
#include "ui/FadeInOut.h"

#include <gtest/gtest.h>

namespace {

constexpr double FrameSeconds = 1.0 / 40.0;

// The 1e-9 absorbs rounding in the repeated addition: half a second is meant to be 20 frames, and
// a sum a hair short of 0.5 would otherwise run a 21st.
void Seconds(double seconds) {
    for (double done = 0; done < seconds - 1e-9; done += FrameSeconds)
        Scene::current().step(FrameSeconds);
}

TEST(TurnMessageViewTest, EachBannerStaysUpForItsOwnFullTime) {
    const struct {
        const char* name;
        const char* second;
        double fadeOutStartsAfter;
    } cases[] = {
        // The second banner, shown half a second after the first, keeps its own second.
        {"another text", "Борис", 1.5},
        // The same text again: the first one's wait ends it.
        {"the same text", "Анна", 1.0},
    };
    for (const auto& c : cases) {
        TurnMessageView* banner = Scene::current().createObject("TurnMessageView")->addComponent<TurnMessageView>();
        banner->Show("Анна");
        Seconds(0.5);
        banner->Show(c.second);
        EXPECT_EQ(banner->title, c.second) << c.name;
        // Stops one frame before the fade is due. For 1.5 that is 0.5 + 0.975, or 59 frames at
        // 1.475 s; the two frames below then reach 1.525 s, so the start is pinned to a narrow
        // window.
        Seconds(c.fadeOutStartsAfter - 0.5 - FrameSeconds);
        EXPECT_FALSE(banner->fader->isFadingOut()) << c.name;
        Seconds(2 * FrameSeconds);
        EXPECT_TRUE(banner->fader->isFadingOut()) << c.name;
        Seconds(1);
        EXPECT_FALSE(banner->gameObject()->isActive()) << c.name;
        banner->gameObject()->destroy();
        Seconds(FrameSeconds);
    }
}

TEST(TurnMessageViewTest, WhileTheViewGlidesToTheNewPlayerTheBannerWaitsForItsArrivalUnlessThatComesTooLate) {
    const struct {
        const char* name;
        double glide;
        bool shows;
    } cases[] = {
        {"a glide of a second", 1, true},
        // The player's turn is well under way by then.
        {"a glide of three seconds", 3, false},
    };
    for (const auto& c : cases) {
        TurnMessageView* banner = Scene::current().createObject("TurnMessageView")->addComponent<TurnMessageView>();
        CameraGlide::super = true;
        banner->Show("Анна");
        Seconds(c.glide);
        EXPECT_EQ(banner->fader->alpha(), 0) << c.name;
        EXPECT_FALSE(banner->fader->isFadingIn()) << c.name;
        // Ends the glide for this banner and also resets the flag for the next case.
        CameraGlide::super = false;
        Seconds(2 * FrameSeconds);
        EXPECT_EQ(banner->fader->isFadingIn(), c.shows) << c.name;
        if (c.shows) {
            // Its full time counts from then.
            Seconds(1 - 2 * FrameSeconds);
            // 40 frames have run since the glide ended. Counted from Show, the one-second glide
            // alone would have used the time up.
            EXPECT_FALSE(banner->fader->isFadingOut()) << c.name;
            Seconds(2 * FrameSeconds);
            EXPECT_TRUE(banner->fader->isFadingOut()) << c.name;
        } else {
            Seconds(1);
            // A banner that came too late is dropped, not postponed: a further second brings no
            // trace of it.
            EXPECT_EQ(banner->fader->alpha(), 0) << c.name;
        }
        banner->gameObject()->destroy();
        Seconds(FrameSeconds);
    }
}

TEST(TurnMessageViewTest, ABannerUpGoesAtOnceWhenTheTurnPassesAndTheNextWaitsForTheView) {
    TurnMessageView* banner = Scene::current().createObject("TurnMessageView")->addComponent<TurnMessageView>();
    banner->Show("Анна");
    Seconds(0.5);
    ASSERT_GT(banner->fader->alpha(), 0);
    CameraGlide::super = true;
    banner->Show("Борис");
    // No frame shows the one before while the view glides to the new player.
    for (int frame = 0; frame < 20; ++frame) {
        // Read before the step, so frame 0 checks the moment right after Show, when no frame has
        // yet had a chance to hide the old banner.
        EXPECT_EQ(banner->fader->alpha(), 0) << "frame " << frame;
        Seconds(FrameSeconds);
    }
    CameraGlide::super = false;
    Seconds(2 * FrameSeconds);
    EXPECT_TRUE(banner->fader->isFadingIn());
    EXPECT_EQ(banner->title, "Борис");
}

}  // namespace
