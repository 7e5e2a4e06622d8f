#pragma once

#include "cards/CardCategory.h"

#include <QColor>
#include <QRgb>
#include <QString>

// The one palette of the game's art: the generator draws every picture from it, and the styling
// the windows draw themselves (borders, tabs, the category colours) takes its colours from it, so
// what is drawn in code and what was drawn into files belong together.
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
    // The scroll bars of every window: a plain light track and a dark handle, so that the part
    // that moves with the list is the one that looks like it does.
    static QString ScrollBarStyle();
    // The category's colour: the offered card's border and the ground of its picture. Kinds that
    // belong together share a hue and grow darker with their size.
    static QColor Category(CardCategory category);
    // The category's hue, faint enough for dark text over it.
    static QColor CategoryBackground(CardCategory category);
};
