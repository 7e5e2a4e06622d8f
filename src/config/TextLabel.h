#pragma once

#include <string>

// A text element of a screen that a Localization component relabels. A screen's text component
// implements it; the Localization component finds it on its object.
class TextLabel {
public:
    virtual ~TextLabel() = default;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
};
