// libFuzzer target of the state file reader: any input must read as a failure or as a graph that
// writes and reads back to the same bytes; a crash, a hang, a sanitizer report or a trap here is a
// fault. Built and run by tools/fuzz on a copy of the seed corpus in tests/fixtures/statefile/.
#include "../tests/utils/statefile/StateTestRecords.h"

#include "engine/Debug.h"
#include "utils/statefile/StateFile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

template <typename T>
void ReadAndRewrite(std::string_view bytes) {
    std::optional<T> read = StateFile::DecodeFromBytes<T>(bytes);
    if (!read)
        return;
    std::optional<std::string> written = StateFile::EncodeToBytes(*read);
    if (!written)
        __builtin_trap();
    std::optional<T> again = StateFile::DecodeFromBytes<T>(*written);
    if (!again || StateFile::EncodeToBytes(*again) != written)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadAndRewrite<std::vector<TestSavedGame>>(bytes);
    ReadAndRewrite<TestProfile>(bytes);
    ReadAndRewrite<TestAllKinds>(bytes);
    return 0;
}
