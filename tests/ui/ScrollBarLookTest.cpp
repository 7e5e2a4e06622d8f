#include "support/screens/ScreenFixture.h"

#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

namespace {

class ScrollBarLookTest : public ScreenFixture {};

// A list in any window of the game screen: its scroll bar's handle is the dark part and the track
// around it is plain, so the part a player sees moving goes the way the list goes.
TEST_F(ScrollBarLookTest, TheHandleIsTheDarkPartAndMovesWithTheList) {
    auto* list = new QScrollArea(&canvas());
    list->setFixedSize(220, 160);
    auto* rows = new QLabel(QStringLiteral("rows"));
    rows->setFixedSize(200, 1200);
    list->setWidget(rows);
    list->show();
    QScrollBar* bar = list->verticalScrollBar();
    const auto lightness = [bar](int y) { return bar->grab().toImage().pixelColor(bar->width() / 2, y).lightness(); };
    const int top = 8;
    const int bottom = bar->height() - 8;

    bar->setValue(bar->minimum());
    const int handleAtTop = lightness(top);
    const int trackBelow = lightness(bottom);
    EXPECT_LT(handleAtTop, trackBelow) << "at the top of the list the dark handle stands at the top";

    bar->setValue(bar->maximum());
    EXPECT_LT(lightness(bottom), lightness(top)) << "at the end of the list the dark handle stands at the bottom";
    EXPECT_EQ(lightness(top), trackBelow) << "the track is one plain colour on either side of the handle";
    delete list;
}

}  // namespace
