// Every cut and every changed byte of real streams: a cut stream is always a read failure, a changed
// one is a failure or a well-formed graph, and nothing crashes (the sanitizer build checks the rest).
#include "StateTestSamples.h"

#include "engine/Debug.h"
#include "utils/statefile/StateFile.h"

#include <gtest/gtest.h>

namespace {

// A graph read from a changed stream is well-formed when it writes and reads back to itself.
template <typename T>
bool IsWellFormed(const T& read) {
    std::optional<std::string> bytes = StateFile::EncodeToBytes(read);
    if (!bytes)
        return false;
    std::optional<T> again = StateFile::DecodeFromBytes<T>(*bytes);
    return again && StateFile::EncodeToBytes(*again) == bytes;
}

// Quiet, so that thousands of expected failures do not flood the test log; still captured.
class QuietLog {
public:
    QuietLog() { Debug::SetEchoToStderr(false); }
    ~QuietLog() { Debug::SetEchoToStderr(true); }
    Debug::Capture capture;
};

template <typename T>
void ExpectEveryCutFails(const T& graph) {
    std::optional<std::string> bytes = StateFile::EncodeToBytes(graph);
    ASSERT_TRUE(bytes);
    QuietLog log;
    for (std::size_t length = 0; length < bytes->size(); ++length)
        EXPECT_FALSE(StateFile::DecodeFromBytes<T>(std::string_view(*bytes).substr(0, length))) << length;
    EXPECT_EQ(log.capture.count("unreadable"), static_cast<int>(bytes->size()));
}

template <typename T>
void ExpectChangedBytesFailOrStayWellFormed(const T& graph) {
    std::optional<std::string> bytes = StateFile::EncodeToBytes(graph);
    ASSERT_TRUE(bytes);
    QuietLog log;
    int failures = 0;
    // One change a byte, the kinds of change taken in turn: the low bit, the high bit, all bits.
    const unsigned char masks[] = {0x01, 0x80, 0xFF};
    for (std::size_t at = 0; at < bytes->size(); ++at) {
        unsigned char mask = masks[at % 3];
        std::string changed = *bytes;
        changed[at] = static_cast<char>(changed[at] ^ mask);
        std::optional<T> read = StateFile::DecodeFromBytes<T>(changed);
        if (read)
            EXPECT_TRUE(IsWellFormed(*read)) << "byte " << at << " mask " << int{mask};
        else
            ++failures;
    }
    // Most changes break the stream; each failure was logged.
    EXPECT_GT(failures, static_cast<int>(bytes->size() / 2));
    EXPECT_EQ(log.capture.count("unreadable"), failures);
}

}  // namespace

TEST(StateFileDamage, EveryCutOfAValidStreamIsAReadFailure) {
    ExpectEveryCutFails(MakeTestSavedGames(1, 1, 1, 5));
    ExpectEveryCutFails(MakeTestAllKinds());
}

TEST(StateFileDamage, ChangedBytesReadAsAFailureOrAsAWellFormedGraph) {
    ExpectChangedBytesFailOrStayWellFormed(MakeTestSavedGames(1, 1, 1, 5));
    ExpectChangedBytesFailOrStayWellFormed(MakeTestAllKinds());
}
