#pragma once

#include <string>

// A piece of sound by its resource path ("Music/theme") and its length in seconds.
struct AudioClip {
    std::string resourcePath;
    double lengthSeconds = 0;

    bool operator==(const AudioClip&) const = default;
};
