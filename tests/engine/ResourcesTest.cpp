/*
 * Checks how resource paths without an extension are resolved to files below the resource root.
 * The fixture makes a temporary root, points the environment variable at it and restores the old
 * value afterwards; the cases write their files there before asking for them. Text loading,
 * listing and the existence check are covered, including paths that must be refused.
 */
#include "engine/Debug.h"
#include "engine/Resources.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include <fstream>

namespace {

// Points the resources at a folder of the case's own files.
class ResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        previousRoot_ = qgetenv("LIFEGAME_RESOURCES");
        // The root is a subfolder called "data", so that a path such as "../data/secret" leaves
        // the root and comes back to a file that does exist.
        root_ = std::filesystem::path(folder_.path().toStdString()) / "data";
        qputenv("LIFEGAME_RESOURCES", QByteArray::fromStdString(root_.string()));
    }
    void TearDown() override { qputenv("LIFEGAME_RESOURCES", previousRoot_); }

    // Creates the parent folders first, since opening an output stream does not make them. Binary
    // mode keeps the bytes as given.
    void write(const std::string& relativePath, const std::string& bytes) {
        const std::filesystem::path file = root_ / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    QTemporaryDir folder_;
    std::filesystem::path root_;
    QByteArray previousRoot_;
};

TEST_F(ResourcesTest, LoadTextFindsTheAssetByItsPathWithoutExtension) {
    // The byte order mark and the mixed line ends must come back unchanged: loading neither strips
    // nor converts them.
    const std::string table = "\xEF\xBB\xBFKey,Ru,En\nlogGameBegined,\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0,Game\r\n";
    write("Database/newLocalization.csv", table);
    write("Database/settings.json", "{ \"a\": 1 }");
    write("Database/randomChildNames.txt", "names");
    EXPECT_EQ(Resources::Root(), root_);
    EXPECT_EQ(Resources::LoadText("Database/newLocalization"), table);
    EXPECT_EQ(Resources::LoadText("Database/settings"), "{ \"a\": 1 }");
    EXPECT_EQ(Resources::LoadText("Database/randomChildNames"), "names");
}

TEST_F(ResourcesTest, MissingOrOutsideAssetsGiveAWarningAndNothing) {
    write("Sprites/Avatars/3.png", "png");
    write("secret.json", "{}");
    // Two of these name files that are present: the avatar is a picture and no text asset, and
    // "../data/secret" reaches secret.json only by stepping out of the root.
    for (const char* path : {"Database/settings", "Sprites/Avatars/3", "../data/secret", "/etc/passwd", ""}) {
        SCOPED_TRACE(path);
        Debug::Capture capture;
        EXPECT_EQ(Resources::LoadText(path), std::nullopt);
        EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, "Resources: "));
    }
    // The steps up cancel out to secret.json inside the root, so it is the ".." itself that is
    // refused, not a missing file.
    EXPECT_FALSE(Resources::Exists("Sprites/Avatars/../../secret"));
}

TEST_F(ResourcesTest, TextPathsInListsTheFoldersTextAssetsInFileNameOrder) {
    write("Database/Cards/work.json", "{}");
    write("Database/Cards/business.json", "{}");
    write("Database/Cards/10_stocks.json", "{}");
    write("Database/Cards/notes.txt", "");
    write("Database/Cards/notes.json", "");
    write("Database/Cards/cover.png", "");
    write("Database/Cards/old/ignored.json", "{}");
    // The two files called notes share one path and are listed once, the picture is left out, and
    // the subfolder is not entered. Digits sort before letters, so 10_stocks comes first.
    EXPECT_EQ(Resources::TextPathsIn("Database/Cards"),
              (std::vector<std::string>{"Database/Cards/10_stocks", "Database/Cards/business", "Database/Cards/notes",
                                        "Database/Cards/work"}));
    Debug::Capture capture;
    EXPECT_TRUE(Resources::TextPathsIn("Database/Nothing").empty());
    EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, "Database/Nothing"));
}

TEST_F(ResourcesTest, ExistsKnowsSpritesAndAudio) {
    write("Sprites/Avatars/3.png", "png");
    write("Music/theme.ogg", "ogg");
    write("Sounds/step1.wav", "wav");
    EXPECT_TRUE(Resources::Exists("Sprites/Avatars/3"));
    EXPECT_TRUE(Resources::Exists("Music/theme"));
    // Find gives the full path with the extension it matched.
    EXPECT_EQ(Resources::Find("Sounds/step1"), root_ / "Sounds/step1.wav");
    EXPECT_FALSE(Resources::Exists("Sprites/Avatars/17"));
}

}  // namespace
