#pragma once

#include "editor/CharacterEditorViewMode.h"

#include <cstdint>
#include <functional>
#include <string>

// The cost badge of a choice: its points or its hours, signed and coloured by whether it costs or
// gives, with the icon of the display mode. Points are kept as stored (positive costs), hours
// with the sign turned (positive costs hours).
class ScoreInfoView {
public:
    struct Colour {
        float r, g, b, a;
        bool operator==(const Colour&) const = default;
    };
    static constexpr Colour kGives{0, 0.74f, 0.47f, 1};
    static constexpr Colour kCosts{0.876f, 0.349f, 0.2f, 1};

    virtual ~ScoreInfoView() = default;

    void FillData(int32_t points, int32_t time);
    void SetMode(CharacterEditorViewMode mode);
    bool HasPoints() const { return points_ != 0; }
    CharacterEditorViewMode Mode() const { return mode_; }

    // What the badge shows after the last fill or mode change.
    bool shown() const { return shown_; }
    const std::string& text() const { return text_; }
    Colour colour() const { return colour_; }
    // The face redraws on every change.
    std::function<void()> Changed;

protected:
    void UpdateTexts();
    virtual void OnTextUpdated(bool shown) { (void)shown; }

private:
    int32_t points_ = 0;
    int32_t time_ = 0;
    CharacterEditorViewMode mode_ = CharacterEditorViewMode::Points;
    bool shown_ = false;
    std::string text_;
    Colour colour_ = kCosts;
};
