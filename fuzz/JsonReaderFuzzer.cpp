// libFuzzer target of the JSON reader with the comment removal in front of it, as every data file
// is read: any input must parse or fail with a position inside the text, never crash or hang.
// Built and run by tools/fuzz on a seed corpus of the packaged JSON files and the test fixtures.
#include "engine/Debug.h"
#include "utils/JsonReader.h"
#include "utils/SourceText.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const bool keepOutOfRange : {false, true}) {
        const SourceText source = SourceText::WithoutComments("fuzz.json", bytes);
        const JsonParseResult parsed = JsonReader::Parse(source, {.keepOutOfRangeNumbers = keepOutOfRange});
        if (!parsed.ok() && parsed.errorPosition > source.text().size())
            __builtin_trap();
        // Every position names a line of the file.
        if (!parsed.ok() && source.PositionOf(parsed.errorPosition).line > bytes.size() + 1)
            __builtin_trap();
    }
    return 0;
}
