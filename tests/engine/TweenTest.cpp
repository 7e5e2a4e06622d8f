#include "SceneFixture.h"

namespace {

class Fader : public Component {};

using TweenTest = SceneFixture;

TEST_F(TweenTest, FadeRunsOnTheClockAndEndsWithItsCallback) {
    auto* fader = scene().createObject("window")->addComponent<Fader>();
    std::vector<float> alphas;
    int64_t completedAt = -1;
    const Tween::Id fade = fader->tween(
        0.0f, 1.0f, 0.5, [&alphas](const float& alpha) { alphas.push_back(alpha); },
        [&] { completedAt = scene().clock().frameCount(); });
    EXPECT_EQ(alphas, std::vector<float>{0.0f});
    stepFrames(19);
    EXPECT_TRUE(fader->isTweening(fade));
    EXPECT_EQ(completedAt, -1);
    EXPECT_FLOAT_EQ(alphas.at(10), 0.5f);
    stepFrames(1);
    EXPECT_EQ(completedAt, 20);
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
    const Tween::Id fade = window->tween(1.0f, 0.0f, 0.5, [](const float&) {}, [&completions] { ++completions; });
    auto* dying = scene().createObject("dying")->addComponent<Fader>();
    dying->tween(1.0f, 0.0f, 0.5, [](const float&) {}, [&completions] { ++completions; });
    stepFrames(3);
    window->cancelTween(fade);
    dying->gameObject()->destroy();
    stepFrames(40);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(window->isTweening(fade));
}

}  // namespace
