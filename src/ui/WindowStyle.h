#pragma once

#include "cards/CardCategory.h"

#include <QColor>
#include <QRgb>
#include <QString>

// What a style sheet dresses: a window's face, or a part of one that is styled on its own. The
// sheets select their parts by object name and dynamic property, as the widgets are made.
enum class StyleRole {
    // The window layer and what lies on it over the board.
    ScrollBars,
    BlockLayer,
    Hud,
    Log,
    LogScroll,
    TurnMessage,
    HintBubble,
    Debug,
    StockDebug,
    // The dialogs and the sheet.
    Dialog,
    NameForCards,
    Balance,
    BalanceHeader,
    BalanceCategory,
    BalanceRow,
    Bookkeeper,
    BookkeeperHeader,
    BookkeeperRow,
    BookkeeperGrip,
    // The windows of a turn.
    Choice,
    ChoiceTitle,
    CardTitle,
    CardScroll,
    MarkedOption,
    OptionTick,
    Amount,
    Market,
    Bank,
    Stock,
    Fail,
    GameOver,
    Time,
    TimeTreeScroll,
    Education,
    CourseScroll,
    // The menus around a party.
    Loader,
    ShellPanel,
    Character,
    NameUntouched,
    NameTouched,
    SavedGameRow,
    BoardPreview,
    BoardName,
    Refused,
    // The tutorial.
    TutorialPopup,
    DragTile,
    // The character editor.
    CardsSelector,
    CreateCharacter,
    EducationSelect,
    ChildChosen,
};
// Every role, for those that walk them all: the last role above and one.
constexpr int kStyleRoleCount = static_cast<int>(StyleRole::ChildChosen) + 1;

// The one set of style rules of the windows, written in the palette's colours: every style sheet a
// window sets comes from here, so a colour or a border changes in one place for every window.
class WindowStyle {
public:
    WindowStyle() = delete;

    static QString Sheet(StyleRole role);

    // The rules that carry what is known only when drawn.
    // A card window framed in its category's colour on its faint hue ("#CardView", "#EventView").
    static QString CategoryFrame(const char* objectName, CardCategory category);
    // A notice on the card, on its ground.
    static QString Notice(QRgb ground);
    // The light over a balance tab, at the flash's opacity (0 to 255).
    static QString DropGlow(int alpha);
    // The layer over the character editor while a picker is open, at its opacity (0 to 255).
    static QString EditorShade(int alpha);
    // The tutorial's pointer frame in its pulsing colour.
    static QString PointerMark(const QColor& colour);
    // The tutorial's hand, a disc of that radius.
    static QString DragHand(int radius);
    // A plain ground, a bold text and a text in a colour that tells a sign.
    static QString Ground(const QColor& colour);
    static QString StrongText(const QColor& colour);
    static QString Text(const QColor& colour);
};
