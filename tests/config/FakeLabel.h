#pragma once

#include "config/TextLabel.h"
#include "engine/Component.h"

// A screen text as the Localization component sees it.
class FakeLabel : public Component, public TextLabel {
public:
    explicit FakeLabel(std::string text) : text_(std::move(text)) {}
    std::string text() const override { return text_; }
    void setText(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};
