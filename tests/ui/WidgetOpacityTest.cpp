/*
 * Checks that a widget carries an opacity effect only while it is see-through: Set below 1
 * installs one, Set to 1 removes it, and a later lower value brings one back.
 */
#include "ui/WidgetOpacity.h"

#include <gtest/gtest.h>

#include <QGraphicsOpacityEffect>
#include <QWidget>

namespace {

// Null means either no effect or one of another kind.
QGraphicsOpacityEffect* EffectOf(const QWidget& widget) {
    return qobject_cast<QGraphicsOpacityEffect*>(widget.graphicsEffect());
}

TEST(WidgetOpacity, OnlyASeeThroughWidgetIsDrawnThroughAnEffect) {
    QWidget widget;
    WidgetOpacity opacity;
    opacity.Attach(&widget);
    opacity.Set(0);
    ASSERT_NE(EffectOf(widget), nullptr);
    EXPECT_DOUBLE_EQ(EffectOf(widget)->opacity(), 0.0);
    opacity.Set(0.5f);
    EXPECT_DOUBLE_EQ(EffectOf(widget)->opacity(), 0.5);
    opacity.Set(1);
    EXPECT_EQ(widget.graphicsEffect(), nullptr) << "an opaque widget paints by itself";
    opacity.Set(0.25f);
    ASSERT_NE(EffectOf(widget), nullptr) << "fading out again brings an effect back";
    EXPECT_DOUBLE_EQ(EffectOf(widget)->opacity(), 0.25);
}

TEST(WidgetOpacity, AnotherWidgetTakesTheEffectAlong) {
    QWidget first;
    QWidget second;
    WidgetOpacity opacity;
    opacity.Attach(&first);
    opacity.Set(0.5f);
    // The old widget must lose its effect at once, or it would stay half transparent with nobody
    // left to update it.
    opacity.Attach(&second);
    EXPECT_EQ(first.graphicsEffect(), nullptr);
    opacity.Set(0.5f);
    EXPECT_NE(EffectOf(second), nullptr);
}

}  // namespace
