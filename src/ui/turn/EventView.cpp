#include "ui/turn/EventView.h"

#include "ai/AIManager.h"
#include "cards/CardsDeck.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "game/GameManager.h"
#include "market/StockManager.h"
#include "player/Player.h"
#include "tutorial/TutorialManager.h"
#include "ui/UIManager.h"
#include "ui/turn/BankView.h"
#include "utils/CustomExtentions.h"
#include "utils/Helpers.h"

#include <algorithm>

void EventView::ShowWithCard(const std::shared_ptr<const Card>& offered) {
    // The window works on a copy, so an option chosen here never reaches the database's card.
    card = offered ? offered->DeepCopy() : CardsDeck::GetEmptyCard();
    stockPrice = 0;
    stockCount = 0;
    if (card->isStock())
        if (const StockManager* market = StockManager::instance())
            stockPrice = market->StockPriceForID(card->id());
    UpdateUI();
    if (const Player* player = CurrentPlayer(); player && player->isBot) {
        MakeBotDesicion();
        return;
    }
    BaseView::Show();
    BringToFront();
}

void EventView::ReportTutorialClick() {
    if (!TutorialManager::TutorialEnabled)
        return;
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
        // The queue goes on even when the named job is not held.
        ResumeQueue("EventView");
        return;
    }
    if (card->forAllPlayers)
        if (const GameManager* game = GameManager::instance())
            for (Player* other : game->players)
                if (other != player) {
                    other->moneyOp(card->price(), true);
                    other->TakeCard(*card, false);
                }
    if (player->money() + int64_t{card->price()} < 0 && card->hasLoan()) {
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
    Player* player = CurrentPlayer();
    if (!player || !card || !card->isStock()) {
        Debug::LogError("EventView.BuyStock: no current player or no stock");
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
    GameLog(shortPosition ? Localization::StringForKey("logTakedStockShort") : Localization::StringForKey("logTakedStock"),
            Helpers::VarsDictWithCard(*card), "EventView");
    ResumeQueue("EventView");
    Hide();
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
        const int64_t affordable = player->money() / -int64_t{stockPrice};
        const int64_t count = std::clamp<int64_t>(ai->StockCountForTaking(*card, *player), 0, std::max<int64_t>(affordable, 0));
        if (count > 0) {
            stockCount = static_cast<int32_t>(std::min<int64_t>(count, INT32_MAX));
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
