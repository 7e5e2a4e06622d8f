// The main of every test binary: a Qt application under the offscreen platform, the packaged
// resources of the source tree, and for every test case a fresh, empty data folder and the whole
// process state reset (an empty scene, seeded generators, the settings and texts of a fresh
// process), so no case depends on the ones run before it.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

#include "engine/Scene.h"
#include "ui/ScreenProcessState.h"

#include <cstdlib>
#include <memory>

namespace {

class FreshTestState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        folder_ = std::make_unique<QTemporaryDir>();
        qputenv("LIFEGAME_DATA_DIR", folder_->path().toUtf8());
        ScreenProcessState::ResetAll(1);
    }
    void OnTestEnd(const testing::TestInfo&) override {
        // Components that own widgets must not outlive the test, nor the application.
        Scene::resetCurrent();
        qunsetenv("LIFEGAME_DATA_DIR");
        folder_.reset();
    }
    std::unique_ptr<QTemporaryDir> folder_;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("LIFEGAME_RESOURCES"))
        qputenv("LIFEGAME_RESOURCES", LIFEGAME_SOURCE_DATA_DIR);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshTestState);
    return RUN_ALL_TESTS();
}
