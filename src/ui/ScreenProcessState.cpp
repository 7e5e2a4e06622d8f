/*
 * Resets the model's state with the given seed first, then the screen-side state that outlives a
 * single screen.
 */
#include "ui/ScreenProcessState.h"

#include "editor/CustomCharacterData.h"
#include "game/ProcessState.h"
#include "ui/HintBubble.h"
#include "ui/InputRecord.h"
#include "ui/UIManager.h"

void ScreenProcessState::ResetAll(uint32_t seed) {
    ProcessState::ResetAll(seed);
    InputRecord::Current().Reset();
    CustomCharacterData::Reset();
    UIManager::SetCanvas(nullptr);
    HintBubble::Reset();
}
