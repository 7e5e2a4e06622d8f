#pragma once

namespace BalnithEngine::Extensions {

// How `BalnithEngineExtensions::ResizeToScreen` scales a sprite.
enum class ScreenStretch {
    None = 0,
    Width = 1,
    Height = 2,
    Both = 3,
    FitToWidth = 4,
    FitToHeight = 5,
};

}  // namespace BalnithEngine::Extensions
