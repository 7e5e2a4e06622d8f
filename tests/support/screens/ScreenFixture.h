#pragma once

#include "config/FakeDisplay.h"
#include "config/GameSettingsManager.h"
#include "config/SettingsManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "ui/GameScene.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>
#include <QWidget>

#include <memory>

// The game screen's window layer for window tests: a canvas widget of the screen's size, set as
// the window manager's canvas before the game scene (on the packaged data) is built, so every
// window makes its face under it; and the frame clock stepped by hand.
class ScreenFixture : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 40.0;

    void SetUp() override {
        SetScreenSize(1280, 720);
        BuildScene();
    }

    void TearDown() override {
        Scene::resetCurrent();
        UIManager::SetCanvas(nullptr);
        canvas_.reset();
    }

    // The layer takes the size; windows already made are centred in it again.
    void SetScreenSize(int width, int height) {
        if (!canvas_) {
            canvas_ = std::make_unique<QWidget>();
            canvas_->setObjectName("WindowLayer");
            UIManager::SetCanvas(canvas_.get());
        }
        canvas_->setFixedSize(width, height);
        canvas_->show();
        if (UIManager* windows = UIManager::instance())
            windows->ResetPositions();
    }

    // The settings (on a display of the layer's size) and the game screen's managers, then the
    // first frame: the card database loads and every window is off.
    void BuildScene() {
        // A profile that has been through the tutorial: the screen's tutorial stays off.
        GameSettings::GameSettingsManager::Settings().TutorialEnabled = false;
        GameObject* settings = Scene::current().createObject("SettingsManager");
        settings->setSurvivesScreenChange(true);
        const ScreenResolution size{canvas_->width(), canvas_->height()};
        settings->addComponent<SettingsManager>(
            std::make_unique<FakeDisplay>(std::vector<ScreenResolution>{size}, size));
        GameScene::Build();
        ui = UIManager::instance();
        StepFrames(1);
    }

    static void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i)
            Scene::current().step(kFrame);
    }
    // Whole frames at 40 a second, rounded to the nearest.
    static void StepSeconds(double seconds) { StepFrames(static_cast<int>(seconds / kFrame + 0.5)); }

    QWidget& canvas() const { return *canvas_; }

    UIManager* ui = nullptr;

private:
    std::unique_ptr<QWidget> canvas_;
};
