// The main of every test binary: a Qt application under the offscreen platform, the packaged
// resources of the source tree, and a fresh, empty data folder for every test case.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

class FreshDataFolder : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        folder_ = std::make_unique<QTemporaryDir>();
        qputenv("LIFEGAME_DATA_DIR", folder_->path().toUtf8());
    }
    void OnTestEnd(const testing::TestInfo&) override {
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
    testing::UnitTest::GetInstance()->listeners().Append(new FreshDataFolder);
    return RUN_ALL_TESTS();
}
