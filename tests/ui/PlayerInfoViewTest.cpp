/*
 * Checks the texts a player's panel shows, how a tap opens and shuts it, and when a click reaches
 * the balance sheet. The texts come from a static function of the Player and need no frame, while
 * the fades of the name label need the scene to be stepped. The view is wired by hand to a Player
 * on the same object.
 */
#include "ui/PlayerInfoView.h"

#include "config/BuildInfo.h"
#include "config/Localization.h"
#include "config/SettingsTest.h"
#include "game/GameManager.h"
#include "player/Player.h"
#include "ui/BalanceView.h"
#include "ui/FadeInOut.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

namespace {

class PlayerInfoViewTest : public SettingsTest {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        settings = CreateSettings();
        settings->currentCurrencyMod = 1;
        settings->currentCurrencySymbol = "$";
        settings->currentCurrencyPosition = 1;
        settings->RecreateCulture();
        GameObject* token = Scene::current().createObject("Player");
        player = token->addComponent<Player>();
        view = token->addComponent<PlayerInfoView>();
        view->player = player;
    }
    SettingsManager* settings = nullptr;
    Player* player = nullptr;
    PlayerInfoView* view = nullptr;
};

TEST_F(PlayerInfoViewTest, ThePanelShowsMoneyWithItsSignAndHoursWithANoBreakSpace) {
    player->title = "Анна";
    player->income = 1200;
    player->expense = -2500;
    player->active = 30000;
    player->passive = -4000;
    player->time = 12;
    const PlayerInfoView::Texts texts = PlayerInfoView::TextsFor(*player);
    // Cash flow is income plus the negative expense: 1,200 - 2,500 = -1,300. With position 1 the
    // symbol follows a positive amount but stands between the sign and the digits of a negative
    // one.
    EXPECT_EQ(texts.title, "Анна");
    EXPECT_EQ(texts.cashflow, "-$1,300");
    EXPECT_EQ(texts.income, "1,200$");
    EXPECT_EQ(texts.expense, "-$2,500");
    EXPECT_EQ(texts.active, "30,000$");
    EXPECT_EQ(texts.time, "12\u00a0" + Localization::units::time());
}

TEST_F(PlayerInfoViewTest, ATapOpensAndShutsThePanelAndTheNameLabelTakesTurns) {
    // Forty-one frames of 0.025 s, about one second, let the label finish appearing before the
    // first tap.
    Scene::current().step(0.025);
    for (int frame = 0; frame < 40; ++frame)
        Scene::current().step(0.025);
    EXPECT_TRUE(view->faderTitle->gameObject()->isActive());
    EXPECT_FALSE(view->panelOn());
    view->OnTap();
    EXPECT_TRUE(view->panelOn());
    EXPECT_TRUE(view->faderTitle->isFadingOut());
    for (int frame = 0; frame < 40; ++frame)
        Scene::current().step(0.025);
    view->OnTap();
    EXPECT_FALSE(view->panelOn());
    EXPECT_TRUE(view->faderTitle->isFadingIn());
}

TEST_F(PlayerInfoViewTest, OnlyADebugBuildsClickShowsThePlayerOnTheBalanceSheet) {
    GameObject* managers = Scene::current().createObject("Managers");
    UIManager* ui = managers->addComponent<UIManager>();
    // The sheet shows only a player of the party.
    managers->addComponent<GameManager>()->players.push_back(player);
    for (bool debug : {false, true}) {
        BuildInfo info = BuildInfo::Desktop();
        info.debugBuild = debug;
        BuildInfo::Set(info);
        // Cleared on each pass, so a seat left from the pass before cannot count as the result of
        // this click.
        ui->balanceView->seat = SeatId();
        view->OnClick();
        EXPECT_EQ(ui->balanceView->seat, debug ? player->seat() : SeatId()) << debug;
    }
}

}  // namespace
