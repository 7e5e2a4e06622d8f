#pragma once

#include <cstddef>

class QWidget;

// The fixed layers of the game screen under the window layer, from the back: the board's panels
// (the heads-up display, the balance sheet, the game log), the turn banner with the testers'
// overlays, the turn and service windows, the block layer that dims all of these behind the
// menus, the set-up of a party's seats (the character window and the character editor), the
// tutorial's guide that speaks over all of these, the dimming of the guide behind the menu, the
// menu and its windows, the dimming behind a notice or question, the notices and questions, and
// the hover hint. Where a widget is drawn follows from its layer alone:
// bringing a window to the front moves it within its own layer only.
enum class ScreenLayer {
    Panels,
    Banner,
    Windows,
    MenuBlock,
    SetUp,
    Guide,
    GuideBlock,
    Menu,
    NoticeBlock,
    Notices,
    Hints,
};

class ScreenLayers {
public:
    static constexpr std::size_t kCount = static_cast<std::size_t>(ScreenLayer::Hints) + 1;

    ScreenLayers() = delete;

    // Makes the layers under the canvas, in their order and the canvas' size, unless it has them;
    // they follow its size from then on.
    static void MakeUnder(QWidget& canvas);
    // The layer under the canvas; null when it has none.
    static QWidget* Of(const QWidget* canvas, ScreenLayer layer);
};
