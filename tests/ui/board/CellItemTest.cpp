#include "ui/board/CellItem.h"

#include <gtest/gtest.h>
#include <QFontMetricsF>

namespace {

// The longest words a cell carries, a month's in bold: each fits its tile at a size that still
// reads on a zoomed-out board.
TEST(CellItem, ALongLabelIsSetNarrowerBeforeItIsSetSmaller) {
    const struct {
        const char* label;
        bool isMonth;
    } labels[] = {{"September", true}, {"Сентябрь", true}, {"November", true}, {"Выходные", false},
                  {"Weekend", false},  {"Новости", false}, {"May", true}};
    for (const auto& c : labels) {
        SCOPED_TRACE(c.label);
        CellItem item;
        item.setLabel(QString::fromUtf8(c.label), c.isMonth);
        const QFont& font = item.labelFont();
        EXPECT_GE(font.pointSizeF(), 7.5);
        EXPECT_EQ(font.bold(), c.isMonth);
        EXPECT_LE(QFontMetricsF(font).horizontalAdvance(item.label()), CellItem::LabelRoom());
    }
    // A short word keeps the full size and width.
    CellItem item;
    item.setLabel("May", true);
    EXPECT_EQ(item.labelFont().pointSizeF(), 10);
    EXPECT_EQ(item.labelFont().stretch(), QFont::Unstretched);
}

}  // namespace
