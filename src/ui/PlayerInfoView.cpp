/*
 * Swaps a token's name label and its balance panel by fading one in as the other fades out.
 * OnCreate makes both faders switched off, and OnFirstRun brings in the label. Show copies the
 * player's figures into the texts before the panel appears, so they are a snapshot that stays
 * unchanged until the next Show. OnClick sends the same player to the balance sheet in a debug
 * build.
 */
#include "ui/PlayerInfoView.h"

#include "config/BuildInfo.h"
#include "config/Localization.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "party/BalanceState.h"
#include "player/Player.h"
#include "ui/BalanceView.h"
#include "ui/FadeInOut.h"
#include "ui/UIManager.h"

namespace {

FadeInOut* MakeFader(Scene& scene, const std::string& name) {
    GameObject* object = scene.createObject(name);
    return object->addComponent<FadeInOut>();
}

}  // namespace

void PlayerInfoView::OnCreate() {
    // The name label and the balance panel fade on objects of their own; the panel starts off.
    faderInfo = MakeFader(scene(), "PlayerInfoPanel");
    faderInfo->gameObject()->setActive(false);
    faderTitle = MakeFader(scene(), "PlayerTitle");
    faderTitle->gameObject()->setActive(false);
}

void PlayerInfoView::OnFirstRun() {
    faderTitle->FadeIn();
}

PlayerInfoView::Texts PlayerInfoView::TextsFor(const Player& player) {
    const auto CurrencyFormat = [](int64_t value) { return Localization::units::CurrencyFormat(value); };
    Texts texts;
    texts.title = player.title;
    texts.money = CurrencyFormat(player.money());
    // Cash flow is a plain sum, so an income of 3000 with an expense of -1200 gives 1800. The
    // addition is done in 64 bits.
    texts.cashflow = CurrencyFormat(int64_t{player.income} + player.expense);
    texts.income = CurrencyFormat(player.income);
    texts.expense = CurrencyFormat(player.expense);
    texts.active = CurrencyFormat(player.active);
    texts.passive = CurrencyFormat(player.passive);
    // The no-break space keeps the number and its unit on one line.
    texts.time = std::to_string(player.time) + "\u00a0" + Localization::units::time();
    return texts;
}

void PlayerInfoView::Show() {
    // Without a player the previous texts stay, and the panel still opens.
    if (player)
        shown = TextsFor(*player);
    faderInfo->FadeIn();
    faderTitle->FadeOut();
}

void PlayerInfoView::Hide() {
    faderInfo->FadeOut();
    faderTitle->FadeIn();
}

bool PlayerInfoView::panelOn() const {
    // The object can still be active during its fade-out, so a closing panel is counted as off.
    return faderInfo->gameObject()->isActive() && !faderInfo->isFadingOut();
}

void PlayerInfoView::OnTap() {
    if (faderInfo->gameObject()->isActive())
        Hide();
    else
        Show();
}

void PlayerInfoView::OnClick() {
    if (!BuildInfo::Current().debugBuild)
        return;
    UIManager* ui = UIManager::instance();
    if (!ui || !ui->balanceView)
        return;
    // The player is set first, so that the update that follows works with this one.
    ui->SetBalancePlayer(player);
    ui->balanceView->UpdateUI(BalanceState::Undefined);
}
