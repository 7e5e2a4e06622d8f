// The seed corpus of the reader's fuzz target is also the codec's golden output: each file is what
// the writer makes of a sample graph today, and reads back to a graph that writes the same bytes.
// On a difference the new bytes are written beside the file as <name>.actual.
#include "StateTestSamples.h"

#include "utils/statefile/StateFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

struct Seed {
    const char* file;
    std::function<std::optional<std::string>()> write;
    std::function<std::optional<std::string>(const std::string&)> rewrite;
};

template <typename T>
Seed MakeSeed(const char* file, std::function<T()> sample) {
    return {file, [sample] { return StateFile::EncodeToBytes(sample()); },
            [](const std::string& bytes) -> std::optional<std::string> {
                std::optional<T> read = StateFile::DecodeFromBytes<T>(bytes);
                return read ? StateFile::EncodeToBytes(*read) : std::nullopt;
            }};
}

}  // namespace

TEST(StateFileCorpus, EachSeedIsTheWritersOutputAndReadsBack) {
    const Seed seeds[] = {
        MakeSeed<std::vector<TestSavedGame>>("saved-games.dat", [] { return MakeTestSavedGames(1, 2, 2, 5); }),
        MakeSeed<TestProfile>("profile.dat", MakeTestProfile),
        MakeSeed<TestAllKinds>("all-kinds.dat", MakeTestAllKinds),
    };
    const std::filesystem::path folder = std::filesystem::path(LIFEGAME_TEST_FIXTURES_DIR) / "statefile";
    for (const Seed& seed : seeds) {
        std::filesystem::path path = folder / seed.file;
        std::ifstream file(path, std::ios::binary);
        std::string stored{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        std::optional<std::string> written = seed.write();
        ASSERT_TRUE(written) << seed.file;
        if (stored != *written) {
            std::ofstream(std::filesystem::path(path) += ".actual", std::ios::binary) << *written;
            ADD_FAILURE() << seed.file << " differs from what the writer makes now";
        }
        EXPECT_EQ(seed.rewrite(stored), stored) << seed.file;
    }
}
