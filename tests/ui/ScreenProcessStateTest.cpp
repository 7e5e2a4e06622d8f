#include "ui/ScreenProcessState.h"

#include "tutorial/TutorialManager.h"
#include "ui/UIManager.h"

#include <QWidget>
#include <gtest/gtest.h>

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
