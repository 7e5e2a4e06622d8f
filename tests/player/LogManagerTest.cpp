#include "player/LogManager.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/WallClock.h"

#include <gtest/gtest.h>
#include <QDateTime>

namespace {

const std::string nbsp = "\u00A0";

class LogManagerTest : public testing::Test {
protected:
    void SetUp() override {
        WallClock::Set(QDateTime(QDate(2024, 5, 1), QTime(9, 5)));
        log = Scene::current().createObject("Log")->addComponent<LogManager>();
    }
    void TearDown() override { WallClock::UseSystemClock(); }

    LogManager* log = nullptr;
};

TEST_F(LogManagerTest, WritesTimedLinesWithTheirVariables) {
    log->Message("@player took @card", {{"player", "Анна"}, {"card", "Кафе"}});
    WallClock::Set(QDateTime(QDate(2024, 5, 1), QTime(21, 30)));
    log->Message(std::nullopt);
    log->Message("no variables @here");
    EXPECT_EQ(log->text(), "09:05" + nbsp + "Анна took Кафе\n21:30" + nbsp + "#message is null#\n21:30" + nbsp +
                               "no variables @here");

    log->Clear();
    log->Message("first");
    EXPECT_EQ(log->text(), "21:30" + nbsp + "first");
}

TEST_F(LogManagerTest, KeepsTheLastCharactersAndDropsTheCutLineWhole) {
    const std::string prefix = "09:05" + nbsp;  // six UTF-16 units
    const struct {
        const char* name;
        std::vector<std::string> messages;
        std::string expected;
    } cases[] = {
        // 4000 units exactly: nothing goes.
        {"at the cap", {std::string(3987, 'a'), ""}, prefix + std::string(3987, 'a') + "\n" + prefix},
        // One unit over: the oldest line goes whole.
        {"one over", {std::string(3987, 'a'), "b"}, prefix + "b"},
        // A line feed inside a message counts as a line of its own.
        {"inner line feed",
         {std::string(3000, 'a') + "\n" + std::string(990, 'c'), "d"},
         std::string(990, 'c') + "\n" + prefix + "d"},
        // A single long message keeps what follows the first line feed of its last 4000 units.
        {"one long message", {std::string(5000, 'a') + "\n" + std::string(100, 'z')}, std::string(100, 'z')},
        // No line feed left after the cut: the last 4000 units stay.
        {"no line feed", {std::string(5000, 'a')}, std::string(4000, 'a')},
    };
    for (const auto& c : cases) {
        log->Clear();
        for (const std::string& message : c.messages)
            log->Message(message);
        EXPECT_EQ(log->text(), c.expected) << c.name;
        EXPECT_LE(QString::fromStdString(log->text()).size(), LogManager::maxLength) << c.name;
    }
}

TEST_F(LogManagerTest, CountsUtf16UnitsAndNeverSplitsACharacter) {
    // Cyrillic letters are one unit each, though two bytes in UTF-8: 3994 of them fill the log exactly.
    std::string cyrillic;
    for (int i = 0; i < 3994; ++i)
        cyrillic += "ж";
    log->Message(cyrillic);
    EXPECT_EQ(log->text(), "09:05" + nbsp + cyrillic);

    // An emoji is two units; here the cut falls inside one, and its lone half goes too.
    log->Clear();
    std::string emojis;
    for (int i = 0; i < 2500; ++i)
        emojis += "😀";
    log->Message(emojis + "y");
    const QString text = QString::fromStdString(log->text());
    EXPECT_EQ(text.size(), 3999);
    EXPECT_TRUE(text.front().isHighSurrogate());
    EXPECT_TRUE(text.endsWith(u'y'));
}

}  // namespace
