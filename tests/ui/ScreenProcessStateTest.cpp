/*
 * Moves static state of two classes away from its reset values, then checks that a single ResetAll
 * call clears both, the canvas pointer included.
 */
#include "ui/ScreenProcessState.h"

#include "tutorial/TutorialManager.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>
#include <QWidget>

namespace {

TEST(ScreenProcessState, ResetAllForgetsTheWindowLayerAndResetsTheModelToo) {
    QWidget layer;
    UIManager::SetCanvas(&layer);
    TutorialManager::TutorialEnabled = true;

    ScreenProcessState::ResetAll(3);

    EXPECT_EQ(UIManager::canvas(), nullptr);
    EXPECT_FALSE(TutorialManager::TutorialEnabled);
}

}  // namespace
