// Writing replaces a state file atomically; every failure leaves the old file as it was, leaves no
// temporary file behind and is reported.
#include "StateTestSamples.h"
#include "support/FileSizeLimit.h"

#include "engine/Debug.h"
#include "support/DeniedFiles.h"
#include "utils/statefile/StateFile.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace {

// The variable has to be set before the tests start: getenv gives null for an unset one, and a
// path cannot be built from null.
fs::path DataFolder() {
    return fs::path(std::getenv("LIFEGAME_DATA_DIR"));
}

// Binary mode keeps the bytes as they are on disk, so that they can be compared with encoded
// bytes. A file that cannot be opened gives an empty string, not an error.
std::string Contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Files in the folder other than the named one: a left-over temporary file would show here.
std::vector<std::string> Others(const fs::path& folder, const fs::path& kept) {
    std::vector<std::string> names;
    // A test may have removed the folder itself, and directory_iterator would throw on a missing
    // one. A missing folder counts as one with nothing left over.
    if (!fs::exists(folder))
        return names;
    // Each entry's path is the given folder joined with a file name, so the kept path must be
    // built from the same folder spelling to match and be skipped.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path() != kept)
            names.push_back(entry.path().filename().string());
    return names;
}

}  // namespace

TEST(StateFileWriteRead, AWriteReplacesTheFileAndReadsBack) {
    fs::path path = DataFolder() / "GameSettings.dat";
    TestProfile profile = MakeTestProfile();
    // A default profile goes first, so that the second write has an existing file to replace.
    ASSERT_TRUE(StateFile::Write(path, TestProfile{}));
    ASSERT_TRUE(StateFile::Write(path, profile));
    // The encoder returns an optional, which equals the string only when it holds a value: a
    // failed encoding fails here too.
    EXPECT_EQ(Contents(path), StateFile::EncodeToBytes(profile));
    EXPECT_TRUE(Others(DataFolder(), path).empty());
    std::optional<TestProfile> read = StateFile::Read<TestProfile>(path);
    // Stops the test before the empty optional would be dereferenced below.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->achievementCharacters, profile.achievementCharacters);
    EXPECT_EQ(read->achievementCount, profile.achievementCount);
}

TEST(StateFileWriteRead, AFailedWriteLeavesTheOldFileAndSaysSo) {
    struct Case {
        const char* name;
        // Runs once the folder exists and before the write, and is given the path that the write
        // will aim at.
        std::function<void(const fs::path& path)> breakIt;
        const char* logged;
    };
    // The two cases fail at different steps, as the expected messages show. With the parent folder
    // removed, nothing can be created at all. With a folder standing at the path, the failure
    // comes at the replacing, when new bytes may already lie in a temporary file that has to be
    // cleared away.
    const Case cases[] = {
        {"the folder is gone", [](const fs::path& path) { fs::remove_all(path.parent_path()); }, "cannot create"},
        {"the file is a folder", [](const fs::path& path) { fs::create_directory(path); }, "cannot replace it"},
    };
    for (const Case& test : cases) {
        // Each case gets a folder of its own, since one of them removes its folder and must not
        // disturb the other.
        fs::path folder = DataFolder() / test.name;
        fs::create_directories(folder);
        fs::path path = folder / "savedGames.dat";
        test.breakIt(path);
        // Taken after the breaking and before the write, so that the comparison below shows only
        // what the write itself left.
        std::vector<std::string> before = Others(folder, path);
        std::string oldBytes = fs::is_regular_file(path) ? Contents(path) : "";
        // Starts after the set-up, so that a message logged there cannot pass for the one expected
        // from the failing write.
        Debug::Capture capture;
        EXPECT_FALSE(StateFile::Write(path, MakeTestProfile())) << test.name;
        EXPECT_TRUE(capture.containsAt(Debug::Level::Error, test.logged)) << test.name;
        EXPECT_EQ(Others(folder, path), before) << test.name;
        if (fs::is_regular_file(path)) {
            EXPECT_EQ(Contents(path), oldBytes) << test.name;
        }
    }
}

TEST(StateFileWriteRead, AWriteCutShortLeavesTheOldFile) {
    fs::path path = DataFolder() / "savedGames.dat";
    std::vector<TestSavedGame> old = MakeTestSavedGames(1, 1, 1, 5);
    // The old file is written while no size limit holds, so it is whole whatever its length.
    ASSERT_TRUE(StateFile::Write(path, old));
    std::string oldBytes = Contents(path);
    Debug::Capture capture;
    {
        // The new graph has to encode to more than 1024 bytes, or the write would succeed and the
        // test would fail. The block ends the limit straight after the write, before anything else
        // in the test runs.
        FileSizeLimit limit(1024);
        EXPECT_FALSE(StateFile::Write(path, MakeTestSavedGames(2, 2, 4)));
    }
    EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "cannot write"));
    EXPECT_EQ(Contents(path), oldBytes);
    EXPECT_TRUE(Others(DataFolder(), path).empty());
    // Equal bytes show that nothing changed; this read shows that the bytes left are still a file
    // that decodes.
    EXPECT_TRUE(StateFile::Read<std::vector<TestSavedGame>>(path));
}

TEST(StateFileWriteRead, AWriteIntoAReadOnlyFolderFailsAndLeavesTheOldFile) {
    fs::path folder = DataFolder() / "locked";
    fs::create_directory(folder);
    fs::path path = folder / "settings.dat";
    // The old file has to be written before the folder is locked, since creating a file in it is
    // what the lock forbids.
    ASSERT_TRUE(StateFile::Write(path, TestProfile{}));
    std::string oldBytes = Contents(path);
    Debug::Capture capture;
    {
        // The block keeps the folder read-only for the one write and makes it writable again
        // before the checks.
        ReadOnlyFolder locked(folder);
        EXPECT_FALSE(StateFile::Write(path, MakeTestProfile()));
    }
    EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "cannot create"));
    EXPECT_EQ(Contents(path), oldBytes);
    EXPECT_TRUE(Others(folder, path).empty());
}

// A read keeps its buffer for the next: a smaller file read after a larger one reads as itself.
TEST(StateFileWriteRead, FilesReadOneAfterAnotherReadWholeWhateverTheirSizes) {
    const fs::path large = DataFolder() / "savedGames.dat";
    const fs::path small = DataFolder() / "GameSettings.dat";
    const std::vector<TestSavedGame> saves = MakeTestSavedGames(2, 2, 10);
    ASSERT_TRUE(StateFile::Write(large, saves));
    ASSERT_TRUE(StateFile::Write(small, MakeTestProfile()));
    // The first round reads the small file after the large one. The second round starts with the
    // large file again, so a buffer that last served a smaller file is covered as well.
    for (int round = 0; round < 2; ++round) {
        std::optional<std::vector<TestSavedGame>> readLarge = StateFile::Read<std::vector<TestSavedGame>>(large);
        ASSERT_TRUE(readLarge);
        // TestSavedGame has no equality operator, so the two graphs are compared through their
        // encoded bytes.
        EXPECT_EQ(StateFile::EncodeToBytes(*readLarge), StateFile::EncodeToBytes(saves));
        std::optional<TestProfile> readSmall = StateFile::Read<TestProfile>(small);
        ASSERT_TRUE(readSmall);
        EXPECT_EQ(readSmall->achievementDreams, MakeTestProfile().achievementDreams);
    }
}

TEST(StateFileWriteRead, AMissingOrOversizedFileIsAReadFailure) {
    fs::path path = DataFolder() / "GameSettings.dat";
    Debug::Capture capture;
    // Needs a data folder without GameSettings.dat: this read runs before the test writes the
    // file, and the missing file is the first failure tested.
    EXPECT_FALSE(StateFile::Read<TestProfile>(path));
    EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "GameSettings.dat unreadable"));
    ASSERT_TRUE(StateFile::Write(path, MakeTestProfile()));
    StateFileLimits limits;
    // Less than the encoded profile takes, so the file just written, which is sound in itself, is
    // refused for its size alone.
    limits.maxFileBytes = 64;
    EXPECT_FALSE(StateFile::Read<TestProfile>(path, limits));
    EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "the file is larger than 64 bytes"));
}

TEST(StateFileWriteRead, TwoProcessesWritingOneFileAtOnceBothSucceedAndLeaveOneWholeFile) {
    const fs::path path = DataFolder() / "settings.dat";
    // Both graphs are encoded before the fork, so that the children do nothing but write. They
    // differ, which lets the last check tell whose bytes were left.
    const std::string first = *StateFile::EncodeToBytes(MakeTestSavedGames(1, 1, 2));
    const std::string second = *StateFile::EncodeToBytes(MakeTestSavedGames(2, 2, 3));
    // Repeating the write makes it likely that the two processes overlap, which a single write
    // each would seldom do.
    constexpr int kWrites = 40;
    std::vector<pid_t> writers;
    for (const std::string* bytes : {&first, &second}) {
        // From here two processes run the same code: fork returns 0 in the child, the child's id
        // in the parent and a negative number on failure.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The write stands to the left of the && below, so it still runs after an earlier one
            // has failed, and a single failure keeps the result false.
            bool all = true;
            for (int i = 0; i < kWrites; ++i)
                all = AtomicFileWriter::Write(path, *bytes) && all;
            // The child must not return into the test framework, where it would go on running
            // tests as a second copy. _exit also skips the exit handlers and the flushing of
            // buffers inherited from the parent.
            _exit(all ? 0 : 1);
        }
        writers.push_back(child);
    }
    // Both children have to be done before the file is read, or the folder could still hold a
    // temporary file of a write in progress.
    for (pid_t writer : writers) {
        int status = -1;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        // A child killed by a signal has no exit code, so WIFEXITED is checked before WEXITSTATUS
        // is used.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed a write";
    }
    const std::string left = Contents(path);
    // Which process replaces the file last is open, so either content is right. A mixture of the
    // two is not.
    EXPECT_TRUE(left == first || left == second);
    EXPECT_TRUE(Others(DataFolder(), path).empty());
}

// The writer reads a graph back within its reader's limits before it replaces the file: a graph
// past any of them is never written, and the file keeps the graph written before.
TEST(StateFileWriteRead, AGraphPastALimitOfItsReaderIsNotWrittenAndTheOldFileStays) {
    struct Case {
        const char* name;
        // A case goes past a limit in one of two ways: grow enlarges the graph beyond a default
        // limit, or limit lowers the limit below what the graph holds. Some cases use both.
        std::function<void(TestAllKinds&)> grow;
        std::function<void(StateFileLimits&)> limit;
        const char* logged;
    };
    const auto defaults = [](StateFileLimits&) {};
    const Case cases[] = {
        {"a dictionary of one pair more than the reader takes",
         [](TestAllKinds& graph) {
             // The <= adds one pair more than the limit: with 2048 allowed, i runs from 0 to 2048
             // and gives 2049 pairs, the number in the expected message. The keys must differ,
             // since insert_or_assign overwrites an equal key.
             for (std::size_t i = 0; i <= StateFileLimits{}.maxDictionaryEntries; ++i)
                 graph.emptyMap.insert_or_assign("v" + std::to_string(i), 1);
         },
         defaults, "a dictionary of 2049 pairs"},
        {"a text a byte longer than the reader takes",
         [](TestAllKinds& graph) { graph.text.assign(StateFileLimits{}.maxStringBytes + 1, 'x'); }, defaults,
         "not written: its reader would refuse it"},
        {"a list longer than the reader takes", [](TestAllKinds& graph) { graph.texts.assign(4, "t"); },
         [](StateFileLimits& limits) { limits.maxArrayLength = 3; }, "not written: its reader would refuse it"},
        {"objects nested deeper than the reader takes", [](TestAllKinds&) {},
         [](StateFileLimits& limits) { limits.maxDepth = 1; }, "nested deeper than 1"},
        {"texts adding up to more than the reader takes", [](TestAllKinds& graph) { graph.text.assign(200, 'x'); },
         [](StateFileLimits& limits) { limits.maxTextBytes = 150; }, "more than 150 bytes"},
        {"more bytes than the reader takes", [](TestAllKinds&) {},
         [](StateFileLimits& limits) { limits.maxFileBytes = 64; }, "more than the 64 its reader takes"},
    };
    const fs::path path = DataFolder() / "savedGames.dat";
    const TestAllKinds old = MakeTestAllKinds();
    for (const Case& test : cases) {
        // Written anew for each case, so that a case that wrongly replaced the file cannot upset
        // the cases after it.
        ASSERT_TRUE(StateFile::Write(path, old)) << test.name;
        const std::string oldBytes = Contents(path);
        // A copy, so that what one case adds does not build up in the next and trip another limit
        // first.
        TestAllKinds grown = old;
        test.grow(grown);
        StateFileLimits limits;
        test.limit(limits);
        Debug::Capture capture;
        // Refused is checked by value, so a write that failed for another reason, such as a disk
        // error, does not pass for a refusal.
        EXPECT_EQ(StateFile::WriteWithin(path, grown, limits), StateFile::Written::Refused) << test.name;
        EXPECT_TRUE(capture.containsAt(Debug::Level::Error, test.logged)) << test.name;
        EXPECT_TRUE(capture.contains("the old file stays")) << test.name;
        EXPECT_EQ(Contents(path), oldBytes) << test.name;
        EXPECT_TRUE(Others(DataFolder(), path).empty()) << test.name;
        // An optional without a value is unequal to any graph, so a failed read fails here as
        // well.
        EXPECT_EQ(StateFile::Read<TestAllKinds>(path), old) << test.name;
    }
}

TEST(StateFileWriteRead, AGraphAtTheLimitsOfItsReaderIsWrittenAndReadsBack) {
    TestAllKinds graph = MakeTestAllKinds();
    // The < stops at exactly the limit, one pair fewer than in the refused case above: with 2048
    // allowed, the keys run from v0 to v2047.
    for (std::size_t i = 0; i < StateFileLimits{}.maxDictionaryEntries; ++i)
        graph.emptyMap.insert_or_assign("v" + std::to_string(i), 1);
    // Exactly the longest text allowed, so that two limits are met at once in one graph.
    graph.text.assign(StateFileLimits{}.maxStringBytes, 'x');
    const fs::path path = DataFolder() / "savedGames.dat";
    ASSERT_TRUE(StateFile::Write(path, graph));
    EXPECT_EQ(StateFile::Read<TestAllKinds>(path), graph);
}
