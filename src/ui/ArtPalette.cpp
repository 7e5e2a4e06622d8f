#include "ui/ArtPalette.h"

#include <array>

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

}  // namespace

QColor ArtPalette::Category(CardCategory category) {
    const std::size_t index = CategoryIndex(category);
    return QColor(index < kCategories.size() ? kCategories[index] : kCategories[CategoryIndex(CardCategory::Other)]);
}

QColor ArtPalette::CategoryBackground(CardCategory category) {
    const QColor colour = Category(category);
    return QColor::fromHsv(colour.hsvHue() < 0 ? 0 : colour.hsvHue(), colour.hsvSaturation() / 6, 246);
}
