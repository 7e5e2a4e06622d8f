#pragma once

#include "cards/CardCategory.h"

#include <QColor>
#include <QRgb>
#include <QString>

// The one palette of the game's art and windows: the generator draws every picture from it, and
// every colour a window draws itself (its style rules in WindowStyle, what its widgets paint) is
// named here by its role, so what is drawn in code and what was drawn into files belong together.
class ArtPalette {
public:
    ArtPalette() = delete;

    // The neutrals: text and outlines, window paper, the sand of tabs and rows, shadows.
    static constexpr QRgb kInk = 0x22313F;
    static constexpr QRgb kSlate = 0x4E5D6C;
    static constexpr QRgb kPaper = 0xF6F2E8;
    static constexpr QRgb kSand = 0xE4DDCB;
    static constexpr QRgb kStone = 0x9C9483;
    static constexpr QRgb kWhite = 0xFFFFFF;
    // The accents.
    static constexpr QRgb kGold = 0xE8C547;
    static constexpr QRgb kCoral = 0xE15554;
    static constexpr QRgb kSky = 0x4D9DE0;
    static constexpr QRgb kLeaf = 0x5FAD56;
    static constexpr QRgb kOrange = 0xF4A259;
    static constexpr QRgb kViolet = 0x8E7DBE;
    static constexpr QRgb kTeal = 0x2F9C8F;
    static constexpr QRgb kSkin = 0xF5D0B5;
    static constexpr QRgb kWood = 0xA86A2C;
    // The styling the windows draw themselves: list rows and their lines, a row being dragged,
    // the bookkeeper's strike line and grip, the tabs, the notices' grounds, the chosen option's tick.
    static constexpr QRgb kRow = 0xFBF8F1;
    static constexpr QRgb kRowLine = 0xE2DCCB;
    static constexpr QRgb kLifted = 0xFFF3C4;
    static constexpr QRgb kLiftedLine = 0xB08D2E;
    static constexpr QRgb kStrike = 0xB03A2E;
    static constexpr QRgb kGrip = 0x8A7F66;
    static constexpr QRgb kTab = 0xD9D2C0;
    static constexpr QRgb kEdge = 0xC9C0AA;
    static constexpr QRgb kDisabled = 0xE4E0D8;
    static constexpr QRgb kNoticeRed = 0xF4D3D0;
    static constexpr QRgb kNoticeYellow = 0xF7EDC4;
    static constexpr QRgb kNoticeBlue = 0xDCE8F5;
    static constexpr QRgb kNoticeGreen = 0xDCEFD9;
    static constexpr QRgb kTick = 0x2E7D32;
    // The two board looks' grounds.
    static constexpr QRgb kFelt = 0x2E5E4E;
    static constexpr QRgb kNight = 0x1E2A3A;

    // The windows with a ground of their own. The marketplace: its border and column heads, the
    // lines of its rows, a row under the pointer.
    static constexpr QRgb kMarketEdge = 0x6C5B3E;
    static constexpr QRgb kMarketRowLine = 0xD8CFBE;
    static constexpr QRgb kMarketRowHover = 0xFFF7E0;
    // The bank: its ground, its border (also the chosen tab), the tabs and their lines, the panels' lines.
    static constexpr QRgb kBankGround = 0xF3F6F2;
    static constexpr QRgb kBankEdge = 0x3E6B57;
    static constexpr QRgb kBankTab = 0xE2EAE4;
    static constexpr QRgb kBankTabLine = 0x7C9A8A;
    static constexpr QRgb kBankPanelLine = 0xC9D4CC;
    // The time-management tree: the window, its texts, the tree's ground, the courses by their
    // state, the chosen course's border and the lit line between courses.
    static constexpr QRgb kTimeGround = 0x2F4858;
    static constexpr QRgb kTimeEdge = 0x7FB5A5;
    static constexpr QRgb kTimeText = 0xF2F5F4;
    static constexpr QRgb kTimeTree = 0x3B5A6B;
    static constexpr QRgb kCourseLine = 0x9FC7BA;
    static constexpr QRgb kCourseText = 0x1E2E36;
    static constexpr QRgb kCourseStudied = 0xB0D4C5;
    static constexpr QRgb kCourseClosed = 0x5F7886;
    static constexpr QRgb kCourseChosen = 0xF6C945;
    static constexpr QRgb kPathLine = 0x76A694;
    // The education catalogue: its ground, its border (also the highlighted row), the rows' lines,
    // the category heads.
    static constexpr QRgb kEducationGround = 0xF3F6EC;
    static constexpr QRgb kEducationEdge = 0x5B7F3A;
    static constexpr QRgb kEducationRowLine = 0xC9D3B8;
    static constexpr QRgb kEducationCategory = 0x3E5A25;

    // What lies over the board see-through (the style rules give the opacity): the turn message
    // and the game log, the layer that blocks the board under a window, the testers' panels.
    static constexpr QRgb kOverlay = 0x141820;
    static constexpr QRgb kBlockShade = 0x141C24;
    static constexpr QRgb kBlack = 0x000000;
    static constexpr QRgb kLogText = 0xE8E8E8;
    static constexpr QRgb kDebugText = 0xF0F0F0;
    // The warm light over a balance tab that takes a dragged amount.
    static constexpr QRgb kDropGlow = 0xFFBE28;

    // Small notes and bubbles: the hint bubble, the child-name dialog, the board look's preview,
    // a refused entry, a seat's name not touched yet, the loader's line.
    static constexpr QRgb kHintGround = 0xFFFBE8;
    static constexpr QRgb kHintEdge = 0x9A8F6A;
    static constexpr QRgb kNamesGround = 0xF4F1EA;
    static constexpr QRgb kNamesEdge = 0x8A8070;
    static constexpr QRgb kPreviewGround = 0xDCD6C8;
    static constexpr QRgb kRefused = 0xB03A2E;
    static constexpr QRgb kNameUntouched = 0xD4D4D4;
    static constexpr QRgb kLoaderLine = 0xF2C14E;

    // The tutorial: its pop-up, the tile of a booked amount and the hand that drags it.
    static constexpr QRgb kTutorialGround = 0xFFF7D6;
    static constexpr QRgb kTutorialText = 0x2F2A1F;
    static constexpr QRgb kTutorialEdge = 0xE0A500;
    static constexpr QRgb kDragTile = 0xF6C945;
    static constexpr QRgb kDragTileEdge = 0x8A6A00;
    static constexpr QRgb kHand = 0xFFECD2;
    static constexpr QRgb kHandEdge = 0x7A5230;
    // The pointer's frame pulses between these two, kept at the precision they were tuned at.
    static inline const QColor kPointerIdle = QColor::fromRgbF(1.0f, 0.8065f, 0.0f, 0.86275f);
    static inline const QColor kPointerPulse = QColor::fromRgbF(1.0f, 0.52773f, 0.0f, 0.86275f);

    // The character editor: the cash flow by its sign, the grounds of the points and hours left,
    // the chosen child count, a picked card or toggle, card frames, a toggle switched off, the
    // display-mode icons.
    static constexpr QRgb kCashFlowMinus = 0xDF5933;
    static constexpr QRgb kCashFlowPlus = 0x00BD78;
    static constexpr QRgb kCashFlowZero = 0x424242;
    static constexpr QRgb kScoreBackMinus = 0xE05933;
    static constexpr QRgb kScoreBackPlus = 0x00BD78;
    static constexpr QRgb kTimeBackMinus = 0xE05933;
    static constexpr QRgb kTimeBackPlus = 0x424242;
    static constexpr QRgb kChildChosen = 0x00BD78;
    static constexpr QRgb kPicked = 0x00A078;
    static constexpr QRgb kCardLine = 0xD2D6DC;
    static constexpr QRgb kCardHover = 0xEEF3FA;
    static constexpr QRgb kToggleOffLine = 0xAAAAAA;
    static constexpr QRgb kToggleOffText = 0x969696;
    static constexpr QRgb kIconInk = 0x424242;
    static constexpr QRgb kIconPoints = 0xFAC83C;
    static constexpr QRgb kIconHours = 0xEBF0FA;

    // The rating dialog's hearts: their outline and a chosen heart.
    static constexpr QRgb kHeartLine = 0x8A8A8A;
    static constexpr QRgb kHeartChosen = 0xE03E52;

    static QColor Colour(QRgb rgb) { return QColor(rgb); }
    // The colour laid over the board at that opacity (0 to 255): token and panel grounds.
    static QColor Colour(QRgb rgb, int alpha) {
        QColor colour(rgb);
        colour.setAlpha(alpha);
        return colour;
    }
    // A style sheet whose "@name" words (the names above without their k, in lower case:
    // "@paper", "@slate", "@noticered") are the palette's colours.
    static QString Style(const QString& sheet);
    // The colour at that opacity (0 to 255) in a style sheet's words.
    static QString SeeThrough(QRgb rgb, int alpha);
    // The category's colour: the offered card's border and the ground of its picture. Kinds that
    // belong together share a hue and grow darker with their size.
    static QColor Category(CardCategory category);
    // The category's hue, faint enough for dark text over it.
    static QColor CategoryBackground(CardCategory category);
};
