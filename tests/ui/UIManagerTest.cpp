#include "ui/UIManager.h"

#include "engine/Scene.h"
#include "ui/turn/EventView.h"

#include <gtest/gtest.h>

namespace {

TEST(UIManager, ShowEventOffersACopyOrANewEmptyCard) {
    auto* ui = Scene::current().createObject("UI")->addComponent<UIManager>();
    auto card = std::make_shared<Card>("биплан");
    card->setPrice(-500);
    ui->ShowEvent(card);
    EXPECT_TRUE(ui->eventView->isOn());
    ASSERT_NE(ui->eventView->card, nullptr);
    EXPECT_NE(ui->eventView->card, card);
    EXPECT_EQ(ui->eventView->card->id(), "биплан");
    ui->eventView->card->setPrice(-1);
    EXPECT_EQ(card->price(), -500);

    ui->ShowEvent(nullptr);
    ASSERT_NE(ui->eventView->card, nullptr);
    EXPECT_EQ(ui->eventView->card->category, CardCategory::Other);
    EXPECT_EQ(ui->eventView->card->duration, 0);
}

}  // namespace
