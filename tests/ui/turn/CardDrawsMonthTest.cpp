// The offer window works on a copy of the month's card, never on the database's own.
#include "player/CareerFixture.h"

#include "ui/OnWindows.h"
#include "ui/turn/EventView.h"

#include <gtest/gtest.h>

namespace {

class CardDrawsMonthTest : public OnWindows<CareerFixture> {};

TEST_F(CardDrawsMonthTest, ShowMonthCardOffersACopyOfTheMonthsCard) {
    draws().ShowMonthCard(2);
    ASSERT_NE(ui->eventView->card, nullptr);
    EXPECT_EQ(ui->eventView->card->title(), "Февраль");
    EXPECT_NE(ui->eventView->card, deck->GetCardByID("февраль"));
}

}  // namespace
