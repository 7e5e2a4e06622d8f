/*
 * Turns the stored value of the current mode into the badge's text, colour and visibility, then
 * calls the subclass hook before Changed.
 */
#include "editor/ScoreInfoView.h"

#include <cstdlib>

void ScoreInfoView::FillData(int32_t points, int32_t time) {
    points_ = points;
    // Negating INT32_MIN would overflow, so it becomes INT32_MAX.
    time_ = -int64_t{time} > INT32_MAX ? INT32_MAX : -time;
    UpdateTexts();
}

void ScoreInfoView::SetMode(CharacterEditorViewMode mode) {
    mode_ = mode;
    UpdateTexts();
}

void ScoreInfoView::UpdateTexts() {
    const int32_t value = mode_ == CharacterEditorViewMode::Points ? points_ : time_;
    if (value == 0) {
        shown_ = false;
        text_.clear();
    } else {
        shown_ = mode_ != CharacterEditorViewMode::None;
        const int64_t magnitude = std::llabs(int64_t{value});
        // A stored -5 reads "+ 5".
        text_ = (value < 0 ? "+ " : "- ") + std::to_string(magnitude);
        colour_ = value < 0 ? kGives : kCosts;
    }
    OnTextUpdated(shown_);
    if (Changed)
        Changed();
}
