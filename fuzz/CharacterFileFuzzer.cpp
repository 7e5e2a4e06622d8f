// libFuzzer target of the character file loader, as a custom character file from the data folder
// is read (as written) and as the built-in one is (without comments): any input must give the
// characters it can and log the rest, never crash, hang or throw, and no character's start lists
// may hold more than a save takes. Built and run by tools/fuzz on a
// seed corpus of the packaged characters and the character fixtures.
#include "cards/CardsDeck.h"
#include "cards/CharacterFileParser.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "utils/SourceText.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int32_t kBoardCells = 96;
    Scene::resetCurrent();
    CardsDeck* deck = Scene::current().createObject("Cards")->addComponent<CardsDeck>();
    deck->setEnabled(false);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const CharacterCard& character :
         deck->LoadCharactersData(SourceText::AsWritten("fuzz.json", bytes), kBoardCells)) {
        if (character.cellNumber < 0 || character.cellNumber > kBoardCells)
            __builtin_trap();
        if (character.cardIDs.size() > CharacterFileParser::kMaxStartEntries ||
            character.variables.size() > CharacterFileParser::kMaxStartEntries)
            __builtin_trap();
    }
    deck->LoadCharactersData(SourceText::WithoutComments("fuzz.json", bytes), kBoardCells);
    Scene::resetCurrent();
    return 0;
}
