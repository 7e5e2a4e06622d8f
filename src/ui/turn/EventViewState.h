#pragma once

#include "cards/CardCategory.h"

#include <cstdint>
#include <string>
#include <vector>

// Everything the offered-card window shows, computed from its card copy and the current player.
// The widgets are drawn from it and nothing else, so what a player sees can be read without them.
struct EventViewState {
    struct Control {
        bool shown = false;
        bool interactable = false;
        // Shown and interactable: a press does something.
        bool usable() const { return shown && interactable; }
    };
    struct OptionButton {
        int32_t index = -1;
        std::string title;
        bool interactable = true;
        // The chosen option's marker.
        bool marked = false;
        bool operator==(const OptionButton&) const = default;
    };
    struct Row {
        // The text key of the row's title, and the title and value texts as shown.
        std::string key;
        std::string title;
        std::string value;
        bool operator==(const Row&) const = default;
    };

    std::string title;
    std::string description;
    // Sprite names: the card's picture among the event pictures and, for a dream, the dream's own.
    std::string picture;
    bool dreamShown = false;
    std::string dreamPicture;
    // Chooses the background and the border colour.
    CardCategory category = CardCategory::Other;

    std::vector<OptionButton> options;
    std::vector<Row> rows;

    // The stock panel: price of one share, total, count text and the share slider.
    bool stockShown = false;
    std::string stockPriceText;
    std::string stockSumText;
    std::string stockCountText;
    int32_t sliderMax = 0;
    int32_t sliderValue = 0;
    Control stockUp;
    Control stockDown;

    Control ok;
    Control cancel;
    Control bank;
    Control market;
    // The resale controls, and the price panel the market button opens.
    bool sellGroupShown = false;
    bool marketPanelShown = false;
    // The mark-up field: bounds, the value set from code, its step.
    int64_t markupMin = 0;
    int64_t markupMax = 0;
    int64_t markupValue = 0;
    int32_t markupStep = 1;
    bool confirmInteractable = false;

    bool redNotice = false;
    std::string redKey;
    std::string redText;
    bool yellowNotice = false;
    bool businessPlanNotice = false;
};
