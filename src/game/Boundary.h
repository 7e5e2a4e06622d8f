#pragma once

// The pan limits of the board: the allowed range of its x and y position. An axis on which the
// view is not smaller than the board keeps 0 and 0, so the board stays centred on it.
struct Boundary {
    float xMin = 0;
    float xMax = 0;
    float yMin = 0;
    float yMax = 0;

    bool operator==(const Boundary&) const = default;
};
