// libFuzzer target of the card file loader: any input read as a card file must load what it can
// and log the rest, never crash, hang or throw. Built and run by tools/fuzz on a seed corpus of the
// packaged card files and the card fixtures.
#include "cards/CardsDeck.h"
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
    // A fresh database for every input, so that nothing piles up between inputs.
    Scene::resetCurrent();
    CardsDeck* deck = Scene::current().createObject("Cards")->addComponent<CardsDeck>();
    deck->setEnabled(false);
    const SourceText source =
        SourceText::WithoutComments("fuzz.json", std::string(reinterpret_cast<const char*>(data), size));
    deck->InitCardsData(source);
    Scene::resetCurrent();
    return 0;
}
