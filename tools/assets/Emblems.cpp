/*
 * Paints flat symbols from plain shapes, and every coordinate in the drawing code is in a box 100
 * units wide and high with y growing downwards. DrawEmblem is the way in: it maps that box onto
 * the caller's rectangle, hands over to Draw, then puts the painter back as it was. Draw picks the
 * shapes by enumerator and leans on small helpers for figures that recur, such as stars, houses
 * and window grids. Shapes are laid down back to front, so the order of calls within a symbol
 * decides what covers what. The helpers share one painter and expect it to carry no pen between
 * shapes.
 */
#include "Emblems.h"

#include "ArtCanvas.h"

#include "ui/ArtPalette.h"

#include <QPainterPath>

#include <cmath>

namespace {

using P = ArtPalette;
constexpr qreal kPi = 3.14159265358979323846;

// QColor built from a QRgb ignores the alpha byte, so the result is opaque; shapes that need an
// alpha go through Faded instead.
QColor C(QRgb rgb) {
    return QColor(rgb);
}
// The factor is a percentage by which Qt divides the brightness: 130 leaves 100/130, about 77
// percent. A factor below 100 brightens instead.
QColor Dark(QRgb rgb, int factor = 130) {
    return QColor(rgb).darker(factor);
}
// Multiplies the brightness by factor/100. Where that would pass full brightness, Qt takes the
// excess out of the saturation, so a strong colour turns paler rather than clipping.
QColor Light(QRgb rgb, int factor = 130) {
    return QColor(rgb).lighter(factor);
}

// Walks ten points 36 degrees apart, alternating between the outer and inner radius, which gives
// five tips. The walk starts at minus 90 degrees, so the first tip points up. With centre (50, 54)
// and radii 44 and 19 the first point is (50, 10) and the second about (61.2, 38.6).
void StarShape(ArtCanvas& c, qreal cx, qreal cy, qreal outer, qreal inner, const QColor& colour) {
    QPainterPath path;
    for (int point = 0; point < 10; ++point) {
        const qreal radius = point % 2 ? inner : outer;
        const qreal angle = -kPi / 2 + point * kPi / 5;
        const QPointF at(cx + std::cos(angle) * radius, cy + std::sin(angle) * radius);
        // The first point has to be a move: a new path starts at (0, 0), and a line from there
        // would add a stray corner.
        point == 0 ? path.moveTo(at) : path.lineTo(at);
    }
    path.closeSubpath();
    c.painter().fillPath(path, colour);
}

// Two mirrored curves, from the bottom tip up the left side to the notch and back down the right.
// The tip lies 0.45 of the size below the centre and the notch 0.3 above it. The control points at
// 0.9 are not on the outline; each lobe reaches only about 0.52 of the size sideways. Size 34 at
// (50, 40) gives a tip at y 55.3 and a notch at y 29.8.
void HeartShape(ArtCanvas& c, qreal cx, qreal cy, qreal size, const QColor& colour) {
    QPainterPath path;
    path.moveTo(cx, cy + size * 0.45);
    path.cubicTo(cx - size * 0.9, cy - size * 0.1, cx - size * 0.45, cy - size * 0.75, cx, cy - size * 0.3);
    path.cubicTo(cx + size * 0.45, cy - size * 0.75, cx + size * 0.9, cy - size * 0.1, cx, cy + size * 0.45);
    c.painter().fillPath(path, colour);
}

// The figure is built upwards from the feet line, so people of different heights stand level. The
// body takes 0.62 of the height, and the head floats clear of it by a twentieth of its radius. For
// height 72 and feet at 90 the body starts at y 45.4, the head's centre is at 32.5 and its top
// near 20.3.
void Person(ArtCanvas& c, qreal x, qreal feet, qreal height, QRgb clothes) {
    const qreal head = height * 0.17;
    c.rounded(x - height * 0.2, feet - height * 0.62, height * 0.4, height * 0.62, height * 0.16, C(clothes));
    c.ellipse(x, feet - height * 0.62 - head * 1.05, head, head, C(P::kSkin));
}

// The box given is from roof tip to ground, but the eaves stick out a tenth of the width on each
// side. The roof goes on after the wall and overlaps it by 0.02 of the height, which leaves no gap
// between them. For x 22, y 24, w 56, h 66 the wall runs from y 50.4 to 90 and the eaves from x
// 16.4 to 83.6.
void HouseShape(ArtCanvas& c, qreal x, qreal y, qreal w, qreal h, QRgb wall, QRgb roof) {
    c.rect(x, y + h * 0.4, w, h * 0.6, C(wall));
    c.polygon({{x - w * 0.1, y + h * 0.42}, {x + w / 2, y}, {x + w * 1.1, y + h * 0.42}}, C(roof));
    c.rect(x + w * 0.4, y + h * 0.68, w * 0.2, h * 0.32, Dark(wall, 160));
}

// The step is measured from one left edge to the next, so the gap is step minus side, and a step
// smaller than the side would make the squares overlap. Five columns from x 20 with step 13 and
// side 9 end at 20 + 52 + 9 = 81.
void Windows(ArtCanvas& c, qreal x, qreal y, int columns, int rows, qreal step, qreal side, const QColor& colour) {
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            c.rect(x + column * step, y + row * step, side, side, colour);
}

void Wheel(ArtCanvas& c, qreal cx, qreal cy, qreal r) {
    c.ellipse(cx, cy, r, r, C(P::kInk));
    c.ellipse(cx, cy, r * 0.45, r * 0.45, C(P::kSand));
}

// Expects the painter to be scaled to the 100-unit box already. There is no default case, so a
// compiler that checks switches over enums can point out an enumerator without a drawing; a value
// outside the list paints nothing.
void Draw(ArtCanvas& c, Emblem emblem) {
    switch (emblem) {
        case Emblem::Star:
            StarShape(c, 50, 54, 44, 19, C(P::kCoral));
            StarShape(c, 50, 54, 24, 10, C(P::kGold));
            break;
        case Emblem::Cup:
            c.ellipse(50, 86, 40, 6, Dark(P::kSand, 115));
            c.rounded(20, 34, 48, 48, 14, C(P::kWhite));
            c.ellipse(72, 56, 14, 14, C(P::kWhite));
            // The handle's hole is a sand disc painted over the white one, not a cut-out, so it
            // stays sand on any ground.
            c.ellipse(71, 56, 6, 6, C(P::kSand));
            c.rect(24, 34, 40, 8, C(P::kWood));
            c.rounded(34, 8, 6, 20, 3, Faded(P::kWhite, 160));
            c.rounded(46, 12, 6, 16, 3, Faded(P::kWhite, 160));
            break;
        case Emblem::Briefcase:
            c.rounded(34, 16, 32, 18, 6, Dark(P::kWood, 140));
            c.rounded(40, 22, 20, 12, 3, C(P::kSand));
            c.rounded(10, 30, 80, 58, 8, C(P::kWood));
            c.rect(10, 52, 80, 6, Dark(P::kWood, 120));
            c.rounded(44, 48, 12, 14, 3, C(P::kGold));
            break;
        case Emblem::Calendar:
        case Emblem::CalendarCheck:
            c.rounded(12, 16, 76, 74, 8, C(P::kWhite));
            c.rounded(12, 16, 76, 20, 8, C(P::kCoral));
            // Squares off the lower corners of the rounded header, which ends at y 36, so that it
            // meets the page in a straight edge.
            c.rect(12, 28, 76, 8, C(P::kCoral));
            c.rounded(26, 8, 8, 18, 4, C(P::kSlate));
            c.rounded(66, 8, 8, 18, 4, C(P::kSlate));
            if (emblem == Emblem::Calendar) {
                Windows(c, 20, 44, 5, 3, 13, 9, C(P::kSand));
                // Repaints one cell of the grid just drawn: column 2, row 1, at 20 + 2 * 13 = 46
                // and 44 + 13 = 57. It must move along with the grid's origin and step.
                c.rect(46, 57, 9, 9, C(P::kCoral));
            } else {
                Windows(c, 20, 44, 5, 3, 13, 9, C(P::kSand));
                c.line({32, 64}, {44, 76}, 8, C(P::kLeaf));
                c.line({44, 76}, {70, 48}, 8, C(P::kLeaf));
            }
            break;
        case Emblem::Beach:
            c.ellipse(72, 26, 16, 16, C(P::kGold));
            c.rect(0, 70, 100, 30, C(P::kOrange).lighter(140));
            c.line({40, 30}, {52, 88}, 4, C(P::kSlate));
            c.painter().setBrush(C(P::kCoral));
            // Qt counts these angles in sixteenths of a degree, anticlockwise from three o'clock,
            // so 0 to 180 * 16 is the upper half with its flat edge at y 34. It hides the top of
            // the pole, which starts at y 30. The chord uses the painter's own brush and pen,
            // hence the brush set before each one.
            c.painter().drawChord(QRectF(10, 14, 60, 40), 0, 180 * 16);
            c.painter().setBrush(C(P::kWhite));
            c.painter().drawChord(QRectF(30, 14, 20, 40), 0, 180 * 16);
            break;
        case Emblem::People:
            Person(c, 34, 90, 72, P::kSky);
            Person(c, 66, 90, 78, P::kCoral);
            break;
        case Emblem::Clock:
            c.ellipse(50, 52, 42, 42, C(P::kSlate));
            c.ellipse(50, 52, 35, 35, C(P::kWhite));
            for (int hour = 0; hour < 12; ++hour) {
                // Thirty degrees an hour, clockwise from twelve: sine goes to x and minus cosine
                // to y because y grows downwards. Hour 3 lands at (79, 52).
                const qreal angle = hour * kPi / 6;
                c.ellipse(50 + std::sin(angle) * 29, 52 - std::cos(angle) * 29, 2.2, 2.2, C(P::kSlate));
            }
            // The long hand points to twelve and the shorter one close to four; the coral pin
            // comes last to cover where they meet.
            c.line({50, 52}, {50, 30}, 5, C(P::kInk));
            c.line({50, 52}, {66, 60}, 5, C(P::kInk));
            c.ellipse(50, 52, 4, 4, C(P::kCoral));
            break;
        case Emblem::Newspaper:
            c.rounded(16, 14, 72, 78, 4, Dark(P::kSand, 110));
            c.rounded(10, 10, 72, 78, 4, C(P::kWhite));
            c.rect(18, 18, 56, 10, C(P::kInk));
            c.rect(18, 34, 24, 24, C(P::kSky));
            for (int row = 0; row < 3; ++row)
                c.rect(48, 34 + row * 9, 26, 4, C(P::kStone));
            for (int row = 0; row < 3; ++row)
                c.rect(18, 64 + row * 8, 56, 4, C(P::kStone));
            break;
        case Emblem::Bolt:
            c.polygon({{58, 4}, {20, 56}, {46, 56}, {36, 96}, {80, 38}, {54, 38}, {66, 4}}, C(P::kGold));
            c.polygon({{58, 4}, {40, 34}, {54, 38}, {66, 4}}, Light(P::kGold, 120));
            break;
        case Emblem::Shop:
            c.rect(14, 40, 72, 50, C(P::kWhite));
            // Six stripes of 13.3 run from x 10 to 89.8, overhanging the wall by about 4 on each
            // side. The scallops below have half a stripe as their radius and the same odd and
            // even colours, so each one continues its stripe. A change of stripe width has to be
            // made in both loops.
            for (int stripe = 0; stripe < 6; ++stripe)
                c.rect(10 + stripe * 13.3, 24, 13.3, 20, stripe % 2 ? C(P::kWhite) : C(P::kCoral));
            for (int scallop = 0; scallop < 6; ++scallop)
                c.ellipse(16.6 + scallop * 13.3, 44, 6.65, 5, scallop % 2 ? C(P::kWhite) : C(P::kCoral));
            c.rect(22, 56, 24, 20, C(P::kSky));
            c.rect(56, 56, 20, 34, C(P::kWood));
            break;
        case Emblem::Office:
            c.rect(18, 20, 64, 72, C(P::kSlate));
            c.rect(14, 14, 72, 8, Dark(P::kSlate, 120));
            Windows(c, 26, 28, 4, 5, 13, 8, C(P::kSky).lighter(130));
            // Goes on after the windows because it covers part of their bottom row, which spans y
            // 80 to 88.
            c.rect(42, 78, 16, 14, C(P::kInk));
            break;
        case Emblem::Tower:
            c.rect(8, 50, 30, 42, Dark(P::kSlate, 110));
            Windows(c, 13, 56, 3, 4, 8, 5, C(P::kGold));
            c.rect(40, 8, 30, 84, C(P::kSlate));
            c.polygon({{40, 8}, {55, 0}, {70, 8}}, Dark(P::kSlate, 120));
            Windows(c, 45, 16, 3, 9, 8, 5, C(P::kSky).lighter(130));
            c.rect(72, 36, 22, 56, Light(P::kSlate, 120));
            Windows(c, 76, 42, 2, 6, 8, 5, C(P::kGold));
            break;
        case Emblem::House:
            HouseShape(c, 22, 24, 56, 66, P::kOrange, P::kCoral);
            c.rect(30, 56, 12, 12, C(P::kSky).lighter(130));
            break;
        case Emblem::Cottage:
            HouseShape(c, 14, 12, 72, 80, P::kSand, P::kWood);
            // One row of two windows: a step of 44 puts them at x 22 and 66, each 8 units in from
            // its end of the wall, with the door between them.
            Windows(c, 22, 50, 2, 1, 44, 12, C(P::kSky).lighter(130));
            c.rect(62, 6, 8, 18, Dark(P::kWood, 130));
            break;
        case Emblem::Apartments:
            c.rect(10, 14, 80, 78, C(P::kOrange).darker(110));
            c.rect(6, 10, 88, 8, C(P::kWood));
            Windows(c, 18, 24, 5, 5, 14, 8, C(P::kWhite));
            // Exactly hides the middle window of the bottom row, which lies at x 46 to 54 and y 80
            // to 88.
            c.rect(42, 78, 16, 14, C(P::kInk));
            break;
        case Emblem::Cap:
            c.polygon({{50, 22}, {96, 42}, {50, 62}, {4, 42}}, C(P::kInk));
            // A factor of 80 is below 100, so this is ink made 1.25 times brighter, which sets the
            // lower part off from the ink board above.
            c.polygon({{26, 52}, {74, 52}, {74, 74}, {50, 82}, {26, 74}}, Dark(P::kInk, 80));
            c.line({84, 46}, {84, 74}, 3, C(P::kGold));
            c.ellipse(84, 76, 5, 5, C(P::kGold));
            break;
        case Emblem::Gear: {
            // The case has its own braces because the path is a local with a constructor, and C++
            // does not let a switch jump past one into later cases.
            QPainterPath gear;
            // Sixteen points 22.5 degrees apart, at radius 44 for even and 34 for odd ones, make
            // eight teeth.
            for (int tooth = 0; tooth < 16; ++tooth) {
                const qreal angle = tooth * kPi / 8;
                const qreal radius = tooth % 2 ? 34 : 44;
                const QPointF at(50 + std::cos(angle) * radius, 50 + std::sin(angle) * radius);
                tooth == 0 ? gear.moveTo(at) : gear.lineTo(at);
            }
            gear.closeSubpath();
            c.painter().fillPath(gear, C(P::kSlate));
            c.ellipse(50, 50, 28, 28, C(P::kSlate));
            c.ellipse(50, 50, 13, 13, C(P::kSand));
            break;
        }
        case Emblem::Hourglass:
            c.rounded(22, 6, 56, 9, 4, C(P::kWood));
            c.rounded(22, 85, 56, 9, 4, C(P::kWood));
            // Six corners with a waist from x 46 to 54 at y 50. The glass goes down before the
            // gold, so the sand is not tinted by it.
            c.polygon({{28, 15}, {72, 15}, {54, 50}, {72, 85}, {28, 85}, {46, 50}}, Faded(P::kSky, 110));
            c.polygon({{34, 22}, {66, 22}, {50, 46}}, C(P::kGold));
            c.polygon({{50, 62}, {66, 82}, {34, 82}}, C(P::kGold));
            break;
        case Emblem::Chart:
            c.rect(10, 88, 82, 5, C(P::kSlate));
            c.rect(16, 60, 14, 28, C(P::kSky));
            c.rect(36, 48, 14, 40, C(P::kSky));
            c.rect(56, 56, 14, 32, C(P::kSky));
            c.rect(76, 30, 14, 58, C(P::kSky));
            c.line({14, 50}, {40, 34}, 6, C(P::kLeaf));
            c.line({40, 34}, {60, 42}, 6, C(P::kLeaf));
            c.line({60, 42}, {86, 14}, 6, C(P::kLeaf));
            // The arrowhead encloses the line's end at (86, 14), so it has to follow the line to
            // cover it. The bars above all end at y 88, the top of the base line.
            c.polygon({{92, 6}, {88, 24}, {74, 12}}, C(P::kLeaf));
            break;
        case Emblem::Bank:
            c.polygon({{50, 6}, {94, 30}, {6, 30}}, C(P::kSlate));
            c.rect(10, 30, 80, 6, Dark(P::kSlate, 120));
            for (int column = 0; column < 4; ++column)
                c.rect(16 + column * 20, 40, 10, 38, C(P::kSand));
            c.rect(6, 80, 88, 12, C(P::kSlate));
            c.ellipse(50, 20, 5, 5, C(P::kGold));
            break;
        case Emblem::Piggy:
            c.ellipse(48, 58, 38, 28, C(P::kCoral).lighter(150));
            c.ellipse(84, 58, 9, 8, C(P::kCoral).lighter(130));
            c.polygon({{30, 36}, {38, 22}, {44, 34}}, C(P::kCoral).lighter(130));
            c.rect(24, 78, 9, 14, C(P::kCoral).lighter(130));
            c.rect(58, 78, 9, 14, C(P::kCoral).lighter(130));
            c.ellipse(64, 50, 3, 3, C(P::kInk));
            // The body's top is at 58 - 28 = y 30, so the slot starts right at its upper edge,
            // with the coin hanging above it.
            c.rounded(40, 30, 20, 5, 2, Dark(P::kCoral, 110));
            c.ellipse(50, 14, 10, 10, C(P::kGold));
            break;
        case Emblem::Coin:
            // A darker disc of the same radius, two units lower, shows as a thin rim under the
            // coin's bottom edge.
            c.ellipse(50, 52, 40, 40, Dark(P::kGold, 115));
            c.ellipse(50, 50, 40, 40, C(P::kGold));
            c.ellipse(50, 50, 28, 28, Light(P::kGold, 115));
            c.rounded(44, 30, 12, 40, 5, Dark(P::kGold, 115));
            break;
        case Emblem::Bell:
            c.polygon({{50, 12}, {74, 30}, {80, 74}, {20, 74}, {26, 30}}, C(P::kGold));
            // Rounds off the angular top of the polygon below it; both are the same gold, so they
            // read as one shape.
            c.ellipse(50, 26, 24, 18, C(P::kGold));
            c.rounded(12, 70, 76, 10, 5, Dark(P::kGold, 115));
            c.ellipse(50, 86, 8, 8, C(P::kWood));
            c.ellipse(50, 10, 5, 5, C(P::kWood));
            break;
        case Emblem::Family:
            c.polygon({{50, 6}, {92, 40}, {8, 40}}, Faded(P::kCoral, 90));
            Person(c, 28, 92, 62, P::kSky);
            Person(c, 72, 92, 66, P::kViolet);
            Person(c, 50, 92, 40, P::kLeaf);
            HeartShape(c, 50, 30, 16, C(P::kCoral));
            break;
        case Emblem::ArrowUp:
        case Emblem::ArrowDown: {
            const bool up = emblem == Emblem::ArrowUp;
            const QColor colour = up ? C(P::kLeaf) : C(P::kCoral);
            c.painter().save();
            // Both arrows share one polygon; the down arrow is it turned half round about (50,
            // 50). Qt applies the last transform to the points first: they are moved to the
            // origin, turned, then moved back, so the tip at (50, 4) ends up at (50, 96).
            if (!up) {
                c.painter().translate(50, 50);
                c.painter().rotate(180);
                c.painter().translate(-50, -50);
            }
            c.polygon({{50, 4}, {90, 46}, {66, 46}, {66, 94}, {34, 94}, {34, 46}, {10, 46}}, colour);
            // The turn has to end here, or the briefcase of the down arrow would come out upside
            // down in the opposite corner.
            c.painter().restore();
            c.rounded(8, 62, 34, 26, 5, C(P::kWood));
            c.rounded(18, 56, 14, 8, 3, Dark(P::kWood, 140));
            break;
        }
        case Emblem::Box:
            // The lid and the two sides share the corner (50, 48) and get darker from lid to left
            // to right, which gives the box its depth. Moving that corner means changing all three
            // polygons.
            c.polygon({{10, 36}, {50, 24}, {90, 36}, {50, 48}}, Light(P::kWood, 140));
            c.polygon({{10, 36}, {50, 48}, {50, 94}, {10, 80}}, C(P::kWood).lighter(120));
            c.polygon({{90, 36}, {50, 48}, {50, 94}, {90, 80}}, C(P::kWood));
            c.rounded(30, 8, 10, 26, 4, C(P::kLeaf));
            break;
        case Emblem::Card:
            c.rounded(20, 8, 60, 84, 8, C(P::kWhite));
            c.rounded(26, 14, 48, 40, 5, C(P::kSand));
            c.ellipse(50, 34, 12, 12, C(P::kStone));
            c.rect(28, 62, 44, 5, C(P::kStone));
            c.rect(28, 72, 30, 5, C(P::kStone));
            break;
        case Emblem::Yacht:
            c.rect(0, 78, 100, 22, C(P::kSky));
            c.polygon({{8, 72}, {92, 72}, {78, 88}, {20, 88}}, C(P::kWhite));
            c.line({50, 8}, {50, 72}, 3, C(P::kWood));
            c.polygon({{53, 10}, {88, 66}, {53, 66}}, C(P::kWhite));
            c.polygon({{47, 18}, {47, 66}, {18, 66}}, C(P::kCoral));
            break;
        case Emblem::Globe:
            c.ellipse(50, 52, 40, 40, C(P::kSky));
            c.polygon({{30, 26}, {52, 22}, {56, 40}, {40, 52}, {26, 44}}, C(P::kLeaf));
            c.polygon({{58, 58}, {78, 52}, {80, 72}, {62, 84}}, C(P::kLeaf));
            c.polygon({{62, 12}, {96, 30}, {62, 22}}, C(P::kWhite));
            c.polygon({{62, 12}, {70, 34}, {66, 22}}, C(P::kSand));
            break;
        case Emblem::SeaHouse:
            c.ellipse(76, 22, 12, 12, C(P::kGold));
            c.rect(0, 72, 100, 28, C(P::kSky));
            // Laid over the sea's top edge, it spans y 66 to 76, so the house, whose base is at 26
            // + 46 = 72, stands on it.
            c.rect(0, 66, 60, 10, C(P::kOrange).lighter(140));
            HouseShape(c, 10, 26, 44, 46, P::kWhite, P::kSky);
            break;
        case Emblem::CoffeeShop:
            // Calls Draw and not DrawEmblem, as the painter is already in the 100-unit box. The
            // ellipse added next sits in the shop's window, x 22 to 46 and y 56 to 76, so moving
            // that window means moving the ellipse too.
            Draw(c, Emblem::Shop);
            c.ellipse(33, 70, 7, 5, C(P::kWood));
            break;
        case Emblem::Farm:
            c.rect(0, 74, 100, 26, C(P::kLeaf));
            c.rect(18, 36, 44, 40, C(P::kCoral));
            c.polygon({{12, 38}, {40, 14}, {68, 38}}, Dark(P::kCoral, 130));
            c.rect(32, 54, 16, 22, C(P::kWhite));
            c.rounded(70, 22, 16, 54, 8, C(P::kSand));
            c.ellipse(78, 22, 8, 6, C(P::kStone));
            break;
        case Emblem::SportsCar:
            c.polygon({{6, 70}, {10, 54}, {34, 48}, {48, 34}, {72, 34}, {86, 50}, {96, 56}, {94, 70}}, C(P::kCoral));
            c.polygon({{38, 48}, {50, 38}, {70, 38}, {78, 48}}, C(P::kSky).lighter(130));
            // The wheels follow the body because they overlap it: with centre 72 and radius 11
            // they reach up to y 61, while the body ends at 70.
            Wheel(c, 28, 72, 11);
            Wheel(c, 76, 72, 11);
            break;
        case Emblem::Fund:
            HeartShape(c, 50, 40, 34, C(P::kCoral));
            c.rounded(10, 66, 36, 16, 8, C(P::kSkin));
            c.rounded(54, 66, 36, 16, 8, C(P::kSkin));
            c.rect(8, 80, 84, 10, C(P::kSky));
            break;
        case Emblem::Studio:
            c.rounded(36, 8, 28, 44, 14, C(P::kSlate));
            for (int row = 0; row < 4; ++row)
                c.rect(40, 16 + row * 8, 20, 2.5, Light(P::kSlate, 150));
            c.painter().setPen(QPen(C(P::kInk), 5, Qt::SolidLine, Qt::RoundCap));
            c.painter().setBrush(Qt::NoBrush);
            // Starting at 180 degrees and sweeping another 180 anticlockwise gives the lower half
            // of the ellipse. Its lowest point is at y 68, where the stand begins.
            c.painter().drawArc(QRectF(28, 28, 44, 40), 180 * 16, 180 * 16);
            // Without this the stand and foot would get a five-unit ink outline.
            c.painter().setPen(Qt::NoPen);
            c.rect(47.5, 68, 5, 16, C(P::kInk));
            c.rounded(30, 84, 40, 8, 4, C(P::kInk));
            break;
        case Emblem::Chalet:
            c.polygon({{0, 90}, {30, 30}, {58, 90}}, C(P::kStone));
            // The snow repeats the mountain's peak and ends on its slopes: at y 46 the left slope
            // is at 30 - 30 * 16 / 60 = x 22. Moving a peak means working out its snow again.
            c.polygon({{30, 30}, {22, 46}, {38, 46}}, C(P::kWhite));
            c.polygon({{40, 90}, {72, 20}, {100, 90}}, Light(P::kStone, 115));
            c.polygon({{72, 20}, {62, 42}, {82, 42}}, C(P::kWhite));
            HouseShape(c, 30, 52, 40, 40, P::kWood, P::kCoral);
            break;
        case Emblem::Vineyard:
            // The bound has to match the ten rows of the table. They form lines of three, four and
            // three, 14 apart with radius 8, so neighbours overlap by 2; the single grape after
            // the loop carries the same spacing on from y 72 to 86.
            for (int grape = 0; grape < 10; ++grape) {
                static constexpr qreal kRows[][2] = {{36, 36}, {50, 36}, {64, 36}, {43, 50}, {57, 50},
                                                     {29, 50}, {71, 50}, {36, 64}, {50, 64}, {64, 64}};
                c.ellipse(kRows[grape][0], kRows[grape][1] + 8, 8, 8, C(P::kViolet));
            }
            c.ellipse(50, 86, 8, 8, C(P::kViolet));
            c.line({50, 10}, {50, 30}, 5, C(P::kWood));
            c.polygon({{52, 14}, {84, 6}, {76, 30}}, C(P::kLeaf));
            break;
    }
}

}  // namespace

// The box is in the painter's current coordinates, so this works inside a canvas that has been
// scaled already. A box that is not square stretches the symbol.
void DrawEmblem(ArtCanvas& canvas, Emblem emblem, const QRectF& box) {
    QPainter& painter = canvas.painter();
    painter.save();
    // The move must precede the scale, otherwise the box's corner would be scaled as well. For a
    // box at (22, 24) sized 56 by 52, the symbol's point (50, 50) lands at 22 + 28 = 50 and 24 +
    // 26 = 50.
    painter.translate(box.topLeft());
    painter.scale(box.width() / 100.0, box.height() / 100.0);
    Draw(canvas, emblem);
    // Also undoes the brush and pen changes some symbols leave behind, so callers can go on
    // drawing.
    painter.restore();
}
