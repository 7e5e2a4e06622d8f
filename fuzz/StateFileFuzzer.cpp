// libFuzzer target of the state file reader: any input must read as a failure or as a graph that
// writes and reads back to the same bytes; a crash, a hang, a sanitizer report or a trap here is a
// fault. Built and run by tools/fuzz on a copy of the seed corpus in tests/fixtures/statefile/.
#include "../tests/utils/statefile/StateTestRecords.h"
#include "StateFileRoundTrip.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return SilenceTheLog();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadAndRewrite<std::vector<TestSavedGame>>(bytes);
    ReadAndRewrite<TestProfile>(bytes);
    ReadAndRewrite<TestAllKinds>(bytes);
    return 0;
}
