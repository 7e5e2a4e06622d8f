#include "support/TestRun.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <QtGlobal>

#include "engine/Debug.h"
#include "engine/Scene.h"

#include <memory>

namespace {

class FreshTestState : public testing::EmptyTestEventListener {
public:
    explicit FreshTestState(ProcessReset resetAll) : resetAll_(resetAll) {}

private:
    void OnTestStart(const testing::TestInfo&) override {
        folder_ = std::make_unique<QTemporaryDir>();
        qputenv("LIFEGAME_DATA_DIR", folder_->path().toUtf8());
        resetAll_(1);
    }
    void OnTestEnd(const testing::TestInfo&) override {
        // Components that own widgets must not outlive the test, nor the application.
        Scene::resetCurrent();
        // A log that a case's start opened in its data folder goes with the folder.
        Debug::SetLogFile("");
        qunsetenv("LIFEGAME_DATA_DIR");
        folder_.reset();
    }

    ProcessReset resetAll_;
    std::unique_ptr<QTemporaryDir> folder_;
};

}  // namespace

void PrepareTestEnvironment() {
    // The offscreen screen is a desktop's, larger than every window size the cases switch to, so
    // the game window keeps the sizes they choose (its own default screen is 800 by 800).
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" LIFEGAME_TEST_FIXTURES_DIR "/offscreen-screen.json");
    if (qEnvironmentVariableIsEmpty("LIFEGAME_RESOURCES"))
        qputenv("LIFEGAME_RESOURCES", LIFEGAME_SOURCE_DATA_DIR);
}

int RunTestsInFreshState(int argc, char** argv, ProcessReset resetAll) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshTestState(resetAll));
    return RUN_ALL_TESTS();
}
