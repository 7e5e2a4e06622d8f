#pragma once

#include <string>
#include <vector>

// Cards of the editor that exclude each other, under the title of localization key `name`.
struct DefaultCardsGroup {
    std::string name;
    std::vector<std::string> cards;
};
