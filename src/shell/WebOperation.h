#pragma once

#include <string>

// One HTTP GET under way: done once the platform has ended it, with the page's text or an error.
struct WebOperation {
    bool done = false;
    std::string text;
    std::string error;
};
