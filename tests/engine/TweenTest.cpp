/*
 * Checks tweens, which pass interpolated values to a setter frame by frame and may call back on
 * completion. The tests start them through a component, step the scene by hand and look at the
 * values the lambdas stored in local variables. At forty frames a second a half-second leg takes
 * twenty frames, which gives the exact frame for each expected value. The first group covers
 * single runs, the second loops, early completion and easing.
 */
#include "SceneFixture.h"

namespace {

// Adds nothing to Component; the tests need a concrete component to own their tweens. Both unnamed
// namespaces below use it.
class Fader : public Component {};

using TweenTest = SceneFixture;

TEST_F(TweenTest, FadeRunsOnTheClockAndEndsWithItsCallback) {
    auto* fader = scene().createObject("window")->addComponent<Fader>();
    std::vector<float> alphas;
    int64_t completedAt = -1;
    const Tween::Id fade = fader->tween(
        0.0f, 1.0f, 0.5, [&alphas](const float& alpha) { alphas.push_back(alpha); },
        [&] { completedAt = scene().clock().frameCount(); });
    // The setter gets the start value within the call to tween, so alphas[n] is the value after n
    // frames.
    EXPECT_EQ(alphas, std::vector<float>{0.0f});
    stepFrames(19);
    EXPECT_TRUE(fader->isTweening(fade));
    EXPECT_EQ(completedAt, -1);
    EXPECT_FLOAT_EQ(alphas.at(10), 0.5f);
    stepFrames(1);
    EXPECT_EQ(completedAt, 20);
    // One value from the start and twenty from the frames. The count must stay at 21 later, since
    // a finished tween stops calling its setter.
    EXPECT_EQ(alphas.size(), 21u);
    EXPECT_EQ(alphas.back(), 1.0f);
    EXPECT_FALSE(fader->isTweening(fade));
    stepFrames(5);
    EXPECT_EQ(alphas.size(), 21u);
}

TEST_F(TweenTest, MoveAndColourReachTheirTargetsExactly) {
    auto* token = scene().createObject("token")->addComponent<Fader>();
    QPointF position;
    QColor colour;
    token->tween(QPointF(0.1, 3.0), QPointF(7.3, -2.2), 0.3, [&position](const QPointF& p) { position = p; });
    token->tween(QColor(255, 0, 0, 0), QColor(0, 128, 255, 255), 0.2, [&colour](const QColor& c) { colour = c; });
    // Eight frames are 0.2 s: the colour is done while the move, at 8 of its 12 frames, is still
    // on its way.
    stepFrames(8);
    EXPECT_EQ(colour, QColor(0, 128, 255, 255));
    EXPECT_GT(position.x(), 0.1);
    EXPECT_LT(position.x(), 7.3);
    stepFrames(4);
    EXPECT_EQ(position, QPointF(7.3, -2.2));
}

TEST_F(TweenTest, CancelledOrOrphanedTweenNeverCompletes) {
    int completions = 0;
    auto* window = scene().createObject("window")->addComponent<Fader>();
    const Tween::Id fade = window->tween(
        1.0f, 0.0f, 0.5, [](const float&) {}, [&completions] { ++completions; });
    auto* dying = scene().createObject("dying")->addComponent<Fader>();
    dying->tween(
        1.0f, 0.0f, 0.5, [](const float&) {}, [&completions] { ++completions; });
    stepFrames(3);
    window->cancelTween(fade);
    dying->gameObject()->destroy();
    // Forty frames are twice the length of both tweens, so either callback would have fired if its
    // tween had survived.
    stepFrames(40);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(window->isTweening(fade));
}

}  // namespace

namespace {

using TweenLoopTest = SceneFixture;

TEST_F(TweenLoopTest, BackAndForthLegsTurnAtEachEndAndAnEndlessOneRunsOn) {
    auto* pulse = scene().createObject("pulse")->addComponent<Fader>();
    float value = -1;
    // A count of 0 means no last leg, and true makes every second leg run backwards.
    const Tween::Id id =
        pulse->tweenLoop(0.0f, 1.0f, 0.5, TweenLoops{0, true}, [&value](const float& v) { value = v; });
    stepFrames(10);  // a quarter of a second: halfway out
    EXPECT_FLOAT_EQ(value, 0.5f);
    stepFrames(20);  // 0.75 s: halfway back
    EXPECT_FLOAT_EQ(value, 0.5f);
    stepFrames(10);  // 1 s: back at the start
    EXPECT_FLOAT_EQ(value, 0.0f);
    // Forty frames are one trip out and back, so this adds ten more trips, after which the tween
    // must still be alive.
    stepFrames(400);
    EXPECT_TRUE(pulse->isTweening(id));
}

TEST_F(TweenLoopTest, CountedLoopsRestartOrTurnAndCompleteAtTheEndOfTheLastLeg) {
    const struct {
        bool yoyo;
        int32_t count;
        // The count is of single legs, not round trips: turning twice ends at 0, turning three
        // times ends at 1, and restarting ends at 1.
        float end;
    } cases[] = {{false, 2, 1.0f}, {true, 2, 0.0f}, {true, 3, 1.0f}};
    for (const auto& c : cases) {
        auto* pulse = scene().createObject("pulse")->addComponent<Fader>();
        float value = -1;
        bool completed = false;
        pulse->tweenLoop(
            0.0f, 1.0f, 0.5, TweenLoops{c.count, c.yoyo}, [&value](const float& v) { value = v; },
            [&completed] { completed = true; });
        stepFrames(30);  // 0.75 s, in the second leg
        EXPECT_FLOAT_EQ(value, c.yoyo ? 0.5f : 0.5f) << c.count;
        EXPECT_FALSE(completed);
        // Together with the 30 frames above this passes the last leg, which ends at frame 20 *
        // count. The tween has to finish within its own pass of the loop, because its lambdas
        // refer to variables of that pass.
        stepFrames(20 * c.count);
        EXPECT_TRUE(completed) << c.count;
        EXPECT_FLOAT_EQ(value, c.end) << c.yoyo << c.count;
    }
}

TEST_F(TweenLoopTest, CompletingJumpsToTheEndOnceAndLeavesOtherComponentsRunning) {
    auto* own = scene().createObject("demo")->addComponent<Fader>();
    auto* other = scene().createObject("window")->addComponent<Fader>();
    float ownValue = -1;
    float otherValue = -1;
    int completions = 0;
    own->tween(
        0.0f, 1.0f, 2.0, [&ownValue](const float& v) { ownValue = v; }, [&completions] { ++completions; });
    // An endless loop on the same component has no end to jump to, and completeTweens must still
    // return.
    own->tweenLoop(0.0f, 1.0f, 1.0, TweenLoops{0, true}, [](const float&) {});
    const Tween::Id fade = other->tween(0.0f, 1.0f, 0.5, [&otherValue](const float& v) { otherValue = v; });
    stepFrames(4);
    own->completeTweens();
    EXPECT_EQ(ownValue, 1.0f);
    EXPECT_EQ(completions, 1);
    stepFrames(2);
    // The finished tween is gone, so a second call does not repeat its callback.
    own->completeTweens();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(other->isTweening(fade));
    // Six of its twenty frames have passed, so this value is still near 0.3.
    EXPECT_LT(otherValue, 1.0f);
}

TEST_F(TweenLoopTest, OutQuadEaseRunsAheadOfLinearOnTheWayOut) {
    auto* pulse = scene().createObject("pulse")->addComponent<Fader>();
    float value = -1;
    pulse->tweenLoop(0.0f, 1.0f, 1.0, TweenLoops{1, false, TweenEase::OutQuad},
                     [&value](const float& v) { value = v; });
    stepFrames(20);
    // Halfway through the leg the ease gives 1 - (1 - 0.5)^2 = 0.75, where a linear run would give
    // 0.5.
    EXPECT_FLOAT_EQ(value, 0.75f);
}

}  // namespace
