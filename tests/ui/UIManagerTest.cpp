#include "ui/UIManager.h"

#include "engine/Scene.h"

#include <gtest/gtest.h>

namespace {

TEST(UIManager, ShowEventOffersACopyOrANewEmptyCard) {
    auto* ui = Scene::current().createObject("UI")->addComponent<UIManager>();
    auto card = std::make_shared<Card>("биплан");
    card->setPrice(-500);
    ui->ShowEvent(card);
    ASSERT_NE(ui->offeredCard, nullptr);
    EXPECT_NE(ui->offeredCard, card);
    EXPECT_EQ(ui->offeredCard->id(), "биплан");
    ui->offeredCard->setPrice(-1);
    EXPECT_EQ(card->price(), -500);

    ui->ShowEvent(nullptr);
    ASSERT_NE(ui->offeredCard, nullptr);
    EXPECT_EQ(ui->offeredCard->category, CardCategory::Other);
    EXPECT_EQ(ui->offeredCard->duration, 0);
}

}  // namespace
