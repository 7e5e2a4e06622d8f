/*
 * Turns card categories and "@name" words in style sheets into colours. One table is indexed by
 * category value and the other pairs each word with a constant of the header, so a style rule and
 * painting code that use the same role get the same colour. Nothing is kept between calls: each
 * one reads the constant tables and returns a new value.
 */
#include "ui/ArtPalette.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

namespace {

// By category value.
constexpr std::array<QRgb, kCardCategoryCount> kCategories = {
    0xD4A017,  // Dream
    0x8E6C8A,  // Habit
    0x3C6E9F,  // Work
    0x6B8E23,  // Month
    0x4FA3A5,  // Weekend
    0xC0607A,  // People
    0x7A7F87,  // Routine
    0x5B6C8F,  // News
    0xB5553C,  // Happening
    0x5FA35B,  // BusinessSmall
    0x3E8A3A,  // BusinessMedium
    0x25662A,  // BusinessBig
    0xC98B4A,  // RealtySmall
    0xA86A2C,  // RealtyMedium
    0x7F4C1A,  // RealtyBig
    0x4B5FC1,  // HighEducation
    0x6F7FD6,  // Workshop
    0x2F9C8F,  // TimeManagement
    0x2B7BB9,  // Stock
    0x9C3B3B,  // Loan
    0x3B8C6E,  // Deposit
    0x808080,  // Other
    0x6A5ACD,  // Notification
    0x6B8E23,  // MonthAction
    0xD0708F,  // Family
};

// One "@name" word and the colour that Style puts in its place. A new word for the sheets needs a
// row in the table below; a word that matches no row stays in the sheet as written.
struct Named {
    const char* word;
    QRgb rgb;
};

// Longest names first, so "@rowline" is never read as "@row" and "line".
constexpr Named kNames[] = {
    {"@ink", ArtPalette::kInk},
    {"@slate", ArtPalette::kSlate},
    {"@paper", ArtPalette::kPaper},
    {"@sand", ArtPalette::kSand},
    {"@stone", ArtPalette::kStone},
    {"@white", ArtPalette::kWhite},
    {"@gold", ArtPalette::kGold},
    {"@coral", ArtPalette::kCoral},
    {"@sky", ArtPalette::kSky},
    {"@leaf", ArtPalette::kLeaf},
    {"@orange", ArtPalette::kOrange},
    {"@violet", ArtPalette::kViolet},
    {"@teal", ArtPalette::kTeal},
    {"@skin", ArtPalette::kSkin},
    {"@wood", ArtPalette::kWood},
    {"@row", ArtPalette::kRow},
    {"@rowline", ArtPalette::kRowLine},
    {"@lifted", ArtPalette::kLifted},
    {"@liftedline", ArtPalette::kLiftedLine},
    {"@strike", ArtPalette::kStrike},
    {"@grip", ArtPalette::kGrip},
    {"@tab", ArtPalette::kTab},
    {"@edge", ArtPalette::kEdge},
    {"@disabled", ArtPalette::kDisabled},
    {"@noticered", ArtPalette::kNoticeRed},
    {"@noticeyellow", ArtPalette::kNoticeYellow},
    {"@noticeblue", ArtPalette::kNoticeBlue},
    {"@noticegreen", ArtPalette::kNoticeGreen},
    {"@tick", ArtPalette::kTick},
    {"@felt", ArtPalette::kFelt},
    {"@night", ArtPalette::kNight},
    {"@marketedge", ArtPalette::kMarketEdge},
    {"@marketrowline", ArtPalette::kMarketRowLine},
    {"@marketrowhover", ArtPalette::kMarketRowHover},
    {"@bankground", ArtPalette::kBankGround},
    {"@bankedge", ArtPalette::kBankEdge},
    {"@banktab", ArtPalette::kBankTab},
    {"@banktabline", ArtPalette::kBankTabLine},
    {"@bankpanelline", ArtPalette::kBankPanelLine},
    {"@timeground", ArtPalette::kTimeGround},
    {"@timeedge", ArtPalette::kTimeEdge},
    {"@timetext", ArtPalette::kTimeText},
    {"@timetree", ArtPalette::kTimeTree},
    {"@courseline", ArtPalette::kCourseLine},
    {"@coursetext", ArtPalette::kCourseText},
    {"@coursestudied", ArtPalette::kCourseStudied},
    {"@courseclosed", ArtPalette::kCourseClosed},
    {"@coursechosen", ArtPalette::kCourseChosen},
    {"@educationground", ArtPalette::kEducationGround},
    {"@educationedge", ArtPalette::kEducationEdge},
    {"@educationrowline", ArtPalette::kEducationRowLine},
    {"@educationcategory", ArtPalette::kEducationCategory},
    {"@logtext", ArtPalette::kLogText},
    {"@debugtext", ArtPalette::kDebugText},
    {"@hintground", ArtPalette::kHintGround},
    {"@hintedge", ArtPalette::kHintEdge},
    {"@namesground", ArtPalette::kNamesGround},
    {"@namesedge", ArtPalette::kNamesEdge},
    {"@previewground", ArtPalette::kPreviewGround},
    {"@refused", ArtPalette::kRefused},
    {"@nameuntouched", ArtPalette::kNameUntouched},
    {"@loaderline", ArtPalette::kLoaderLine},
    {"@tutorialground", ArtPalette::kTutorialGround},
    {"@tutorialtext", ArtPalette::kTutorialText},
    {"@tutorialedge", ArtPalette::kTutorialEdge},
    {"@dragtile", ArtPalette::kDragTile},
    {"@dragtileedge", ArtPalette::kDragTileEdge},
    {"@childchosen", ArtPalette::kChildChosen},
};

}  // namespace

// The table's position is the category's value, so a new category needs its colour at the same
// place as in the enum. The array's size comes from the category count: a list that is too short
// still compiles and leaves zeros at the end, which show as black.
QColor ArtPalette::Category(CardCategory category) {
    const std::size_t index = CategoryIndex(category);
    // An index past the table falls back to the grey of Other instead of reading beyond the array.
    // QColor ignores the alpha bits of a QRgb, so these entries without alpha come out opaque.
    return QColor(index < kCategories.size() ? kCategories[index] : kCategories[CategoryIndex(CardCategory::Other)]);
}

// Keeps the hue, cuts the saturation to a sixth and sets the brightness to 246 of 255. For Stock,
// 0x2B7BB9, a saturation of 196 becomes 32.
QColor ArtPalette::CategoryBackground(CardCategory category) {
    const QColor colour = Category(category);
    // A grey has no hue and hsvHue gives -1, as for Other (0x808080). It is entered as 0, which
    // adds no tint because the saturation is 0 too.
    return QColor::fromHsv(colour.hsvHue() < 0 ? 0 : colour.hsvHue(), colour.hsvSaturation() / 6, 246);
}

QString ArtPalette::SeeThrough(QRgb rgb, int alpha) {
    // Red, green and blue come from the colour and the opacity only from the argument: 0x141C24 at
    // 128 gives "rgba(20, 28, 36, 128)".
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(qRed(rgb)).arg(qGreen(rgb)).arg(qBlue(rgb)).arg(alpha);
}

QString ArtPalette::Style(const QString& sheet) {
    QString styled = sheet;
    std::array<Named, std::size(kNames)> names{};
    std::copy(std::begin(kNames), std::end(kNames), names.begin());
    // The table is grouped by role, so this sort is what puts long words first. Without it
    // "@rowline" would turn into "#FBF8F1line". Words of equal length may land in any order, since
    // neither can be the start of the other.
    std::sort(names.begin(), names.end(),
              [](const Named& a, const Named& b) { return std::strlen(a.word) > std::strlen(b.word); });
    // Each pass replaces every occurrence of one word, matching case. The inserted text, such as
    // "#F6F2E8", holds no "@", so a later pass cannot match inside it.
    for (const Named& name : names)
        styled.replace(QLatin1String(name.word), QColor(name.rgb).name(QColor::HexRgb).toUpper());
    return styled;
}
