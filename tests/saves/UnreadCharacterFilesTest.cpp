/*
 * Loads the characters twice from a data folder holding a pipe and a link, asking for the notice
 * after each load. A recording screen keeps what was asked, and the files' types are checked at
 * the end.
 */
#include "SavesFixture.h"

#include "../config/TemporaryResources.h"
#include "cards/CardsDeck.h"
#include "config/Localization.h"
#include "engine/DataFolder.h"
#include "saves/FileNotices.h"

#include "support/RecordingScreen.h"

#include <sys/stat.h>
#include <algorithm>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The custom character files that cannot be read are told to the player once, in one notice over
// the title menu, each with why, however often the characters load; the files stay as they are.
class UnreadCharacterFilesTest : public SavesFixture {};

TEST_F(UnreadCharacterFilesTest, CharacterFilesThatCannotBeReadAreToldOnceOverTheMenuEachWithWhy) {
    TemporaryResources resources;
    // These texts must be in place before LoadLocalization. They fix the expected notice: the
    // heading text, then one line per file with @file and @reason filled in.
    resources.write("Database/newLocalization.csv",
                    "Key,Ru,En\n"
                    "characterFilesNotRead_Title,Не загружены,Not loaded\n"
                    "characterFilesNotRead_Text,Эти файлы не читаются:,These files cannot be read:\n"
                    "characterFilesNotRead_Line,@file — @reason,@file: @reason\n"
                    "fileCause_pipe,это канал,it is a pipe\n"
                    "fileCause_link,это ссылка,it is a link\n");
    Localization::LoadLocalization();
    RecordingScreen* screen = Scene::current().createObject("Screen")->addComponent<RecordingScreen>();
    CardsDeck* deck = Scene::current().createObject("Cards")->addComponent<CardsDeck>();
    const fs::path folder = DataFolder::Path();
    // Opening a pipe for reading normally waits for a writer, and there is none here, so a loader
    // that simply opened the file would hang the test.
    ASSERT_EQ(::mkfifo((folder / "customCharacter_4.json").c_str(), 0600), 0);
    fs::create_symlink(folder / "elsewhere.txt", folder / "customCharacter_5.json");
    deck->LoadCharacters(96);

    FileNotices::TellPlayer();
    // The second round meets the same two files again and must add no second notice.
    deck->LoadCharacters(96);
    FileNotices::TellPlayer();
    const std::string told = "notice over the menu " + Localization::StringForKey("characterFilesNotRead_Title");
    EXPECT_EQ(std::count(screen->asked.begin(), screen->asked.end(), told), 1);
    EXPECT_EQ(screen->noticeText,
              "Эти файлы не читаются:\ncustomCharacter_4.json — это канал\ncustomCharacter_5.json — это ссылка");
    // symlink_status looks at the entry itself; following the link would report on its target
    // instead.
    EXPECT_EQ(fs::symlink_status(folder / "customCharacter_4.json").type(), fs::file_type::fifo);
    EXPECT_EQ(fs::symlink_status(folder / "customCharacter_5.json").type(), fs::file_type::symlink);
}

}  // namespace
