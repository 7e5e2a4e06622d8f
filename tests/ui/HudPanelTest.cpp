/*
 * Drives the real heads-up buttons with synthesized mouse clicks and reads the outcome from the
 * windows behind them. The fixture supplies the canvas and the user interface; a click travels
 * from the button to the window, whose on/off state is then checked. Caption texts and the
 * stacking of the block layer are read from the widgets themselves.
 */
#include "support/screens/ScreenFixture.h"

#include "config/SettingsManager.h"
#include "shell/MenuView.h"
#include "ui/ButtonPressing.h"
#include "ui/FadeInOut.h"
#include "ui/HudPanel.h"
#include "ui/turn/BankView.h"
#include "ui/turn/MarketView.h"
#include "ui/turn/StockView.h"

#include <gtest/gtest.h>
#include <QPushButton>
#include <QTest>

namespace {

class HudPanelTest : public ScreenFixture {
protected:
    static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
};

TEST_F(HudPanelTest, TheServiceButtonsToggleTheirWindowsAndTheMenuButtonOpensTheMenu) {
    // A service button that is off swallows its click, so these three are switched on first.
    for (ButtonPressing* service : {ui->bankButton, ui->stockButton, ui->marketButton})
        service->toggleInteractable(true);
    Click(ui->hud()->bankButton());
    EXPECT_TRUE(ui->bankView->isOn());
    Click(ui->hud()->stockButton());
    // Opening the stock window has closed the bank window.
    EXPECT_FALSE(ui->bankView->isOn());
    EXPECT_TRUE(ui->stockView->isOn());
    Click(ui->hud()->marketButton());
    EXPECT_TRUE(ui->marketView->isOn());
    Click(ui->hud()->marketButton());
    EXPECT_FALSE(ui->marketView->isOn());
    Click(ui->hud()->menuButton());
    EXPECT_TRUE(ui->menuView->isOn());
    EXPECT_EQ(ui->state, UIState::Menu);
    EXPECT_TRUE(ui->blockLayerFader->isFadingIn());
}

TEST_F(HudPanelTest, ButtonsThatAreOffTakeNoClick) {
    ASSERT_FALSE(ui->bankButton->IsInteractable());
    Click(ui->hud()->bankButton());
    EXPECT_FALSE(ui->bankView->isOn());
}

TEST_F(HudPanelTest, TheCaptionsFollowTheLanguage) {
    SettingsManager::instance()->SetLanguage("ru");
    EXPECT_EQ(ui->hud()->turnButton()->text().toStdString(), "Бросить кубик");
    SettingsManager::instance()->SetLanguage("en");
    EXPECT_EQ(ui->hud()->turnButton()->text().toStdString(), "Roll the dice");
}

TEST_F(HudPanelTest, TheBlockLayerCoversTheHudWhileAMenuIsOpen) {
    ui->ShowMenu();
    StepSeconds(1);
    QWidget* layer = canvas().findChild<QWidget*>("BlockLayer");
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_EQ(layer->geometry(), canvas().rect());
    // The button's centre is mapped to canvas coordinates because childAt takes those. It returns
    // the topmost child there, so getting the layer proves that it lies over the button.
    const QPoint onTheDice = ui->hud()->turnButton()->mapTo(&canvas(), ui->hud()->turnButton()->rect().center());
    EXPECT_EQ(canvas().childAt(onTheDice), layer);
}

}  // namespace
