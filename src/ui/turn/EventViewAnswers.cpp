// The answers of the offered-card window: accept, decline, the stock purchase, the resale as an
// opportunity, and a computer opponent's decision.
#include "ui/turn/EventView.h"

#include "ai/AIManager.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "game/GameManager.h"
#include "player/MarketLot.h"
#include "player/Marketplace.h"
#include "player/Player.h"
#include "tutorial/TutorialManager.h"
#include "ui/UIManager.h"
#include "ui/turn/BankView.h"
#include "utils/CustomExtentions.h"
#include "utils/Helpers.h"

#include <algorithm>
#include <vector>

bool EventView::TakesAnswers() const {
    if (isOn())
        return true;
    const Player* player = CurrentPlayer();
    return player && player->isBot;
}

void EventView::ReportTutorialClick() {
    if (!TutorialManager::TutorialEnabled)
        return;
    EnableDrag();
    if (TutorialManager* tutorial = TutorialManager::instance())
        tutorial->handleButtonClicks(-1);
}

void EventView::Ok() {
    if (!isOn())
        return;
    ReportTutorialClick();
    // An open bank stays open: a loan taken there may still be needed.
    Hide([this] { OnOkBnt(); });
}

void EventView::Cancel() {
    if (!isOn())
        return;
    ReportTutorialClick();
    Hide([this] { OnCancelBtn(); });
    if (UIManager* ui = UIManager::instance())
        ui->bankView->Hide();
}

void EventView::OnOkBnt() {
    Player* player = CurrentPlayer();
    if (!player || !card) {
        Debug::LogError("EventView.OnOkBnt: no current player or no card");
        return;
    }
    if (card->id() == "@fired") {
        // The dismissal card only takes the named job away, through the dismissal path.
        if (const auto work = player->FindCard(card->remove()))
            player->FireFromWork(*work, false, true);
        else
            Debug::LogWarning("EventView.OnOkBnt: the dismissal names no job " + player->title + " holds: " + card->remove());
        // The queue goes on even when the named job is not held.
        ResumeQueue("EventView");
        return;
    }
    if (card->forAllPlayers)
        if (const GameManager* game = GameManager::instance())
            for (Player* other : game->players)
                if (other && other != player) {
                    other->moneyOp(card->price(), true);
                    other->TakeCard(*card, false);
                }
    if (player->money() + int64_t{card->price()} < 0 && card->hasLoan()) {
        // The smallest step that covers the shortfall, capped by what the cash flow carries.
        const int32_t sum = std::min(player->MinAllowedLoanForCard(card.get(), 0), player->MaxAllowedLoanForCard(card.get(), 0));
        const int32_t years = card->loanYearsMax > 0 ? card->loanYearsMax : SettingsManager::loanYearsMax;
        player->TakeLoan(sum, years, card.get());
    }
    player->moneyOp(card->price(), true);
    player->TakeCard(*card, true);

    std::string log = card->logTaked();
    if (log.empty()) {
        if (card->isDream())
            log = Localization::StringForKey("logTakedDream");
        else if (card->isPeople())
            log = Localization::StringForKey("logTakedPeople");
        else if (card->isWork())
            log = Localization::StringForKey("logTakedWork");
    }
    if (!log.empty())
        GameLog(log, Helpers::VarsDictWithCard(*card), "EventView");
    ResumeQueue("EventView");
}

void EventView::OnCancelBtn() {
    Player* player = CurrentPlayer();
    if (!player || !card) {
        Debug::LogError("EventView.OnCancelBtn: no current player or no card");
        return;
    }
    player->RejectCard(*card);
    ResumeQueue("EventView");
}

void EventView::BuyStock(bool shortPosition) {
    if (!TakesAnswers())
        return;
    Player* player = CurrentPlayer();
    if (!player || !card || !card->isStock()) {
        Debug::LogError("EventView.BuyStock: no current player or no stock");
        return;
    }
    // Without a market price or a share there is nothing to buy, and nothing may be paid out.
    if (stockPrice >= 0 || stockCount <= 0) {
        Debug::LogError("EventView.BuyStock: no share price or no shares chosen for " + card->id());
        return;
    }
    card->buyedStockPrice = stockPrice;
    card->setPrice(stockPrice);
    card->stockCount = stockCount;
    card->shortPosition = shortPosition;
    card->setId(card->id() + "#" + Helpers::RandomString(8));
    if (shortPosition)
        card->duration = SettingsManager::shortPositionDuration;
    else
        player->moneyOp(stockSum(), true);
    Debug::Log("BuyStock for " + player->title);
    player->TakeCard(*card, true);
    GameLog(Localization::StringForKey(shortPosition ? "logTakedStockShort" : "logTakedStock"),
            Helpers::VarsDictWithCard(*card), "EventView");
    ResumeQueue("EventView");
    Hide();
}

void EventView::SellSumChanged(int64_t value) {
    state_.markupValue = value;
    state_.confirmInteractable = value > 0;
    Redraw(false);
}

void EventView::ConfirmSell() {
    if (!isOn() || !state_.confirmInteractable || !state_.sellGroupShown)
        return;
    Player* player = CurrentPlayer();
    if (!player || !card) {
        Debug::LogError("EventView.ConfirmSell: no current player or no card");
        return;
    }
    const int32_t markup = Helpers::MoneyFloor(static_cast<float>(state_.markupValue), 1.0f);
    auto lot = std::make_shared<MarketLot>(card, player, markup, Marketplace::LifetimeForOpportunity(*card));
    player->lots.push_back(lot);
    GameLog(Localization::StringForKey("logLotSaleOnOpportunity"), Helpers::VarsDictWithLot(*lot), "EventView");
    Hide([] { ResumeQueue("EventView"); });
    if (UIManager* ui = UIManager::instance())
        ui->bankView->Hide();
}

void EventView::MakeBotDesicion() {
    Player* player = CurrentPlayer();
    AIManager* ai = AIManager::instance();
    if (!player || !card || !ai) {
        Debug::LogError("EventView.MakeBotDesicion: no current player, card or opponent rules");
        ResumeQueue("EventView");
        return;
    }
    if (card->isStock()) {
        if (stockPrice == 0) {
            OnCancelBtn();
            return;
        }
        const int64_t count = std::clamp<int64_t>(ai->StockCountForTaking(*card, *player), 0, AffordableShares(*player));
        if (count > 0) {
            stockCount = static_cast<int32_t>(count);
            BuyStock(false);
        } else {
            OnCancelBtn();
        }
        return;
    }
    std::vector<CardOption> allowed;
    for (const CardOption& option : card->options)
        if (player->canGetACardOption(option))
            allowed.push_back(option);
    if (allowed.empty()) {
        if (ai->TakeOrRejectCard(*card, *player))
            OnOkBnt();
        else
            OnCancelBtn();
        return;
    }
    CustomExtentions::Shuffle(allowed);
    for (const CardOption& option : allowed) {
        card->UpdateForOption(option);
        if (ai->TakeOrRejectCard(*card, *player)) {
            OnOkBnt();
            return;
        }
    }
    OnCancelBtn();
}
