// Player: one cell forward, the landing, and the start of the player's turn.
#include "player/Player.h"

#include "cards/CardsDeck.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "config/TutorialMode.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "market/StockManager.h"
#include "party/Party.h"
#include "party/ScreenRequests.h"
#include "player/DividendDay.h"
#include "player/Marketplace.h"
#include "player/OpponentDecisions.h"
#include "player/PlayerVars.h"
#include "player/TemplateText.h"
#include "player/TokenAnimation.h"
#include "utils/Helpers.h"

#include <algorithm>

namespace {

// Moves the player's token one cell at a time, handles what the new cell brings and prepares the
// player's turn. Move starts the glide and leaves cellIndex alone; MoveEnd advances it, runs the
// month and the birthday, and pauses the queue until a delay or a dividend notice sets it going
// again. TurnBeginUpdate does the work shared by the party on the first player's turn, settles the
// player's own lots and lets a bot buy and repay. The remaining methods ask for card names, set up
// the first turn and keep a debug preference.
const std::string kDividendDebug = "DivDebug";

}  // namespace

// Has to run before IsMoving, Move and MoveEnd, which use animation_ without checking it.
void Player::OnCreate() {
    animation_ = gameObject()->addComponent<TokenAnimation>(*this);
}

bool Player::IsMoving() const {
    return animation_->moving;
}

Transform* Player::token() const {
    Transform* transform = gameObject()->getComponent<Transform>();
    return transform ? transform : gameObject()->addComponent<Transform>();
}

// The token glides while cellIndex still names the old cell. MoveEnd works out the next cell with
// the same call, so the two must stay alike or the token and the index would part.
void Player::Move() {
    Party* party = Party::instance();
    if (!party || cellIndex < 0 || cellIndex >= party->cellCount()) {
        Debug::LogError("Move: " + title + " stands on no board cell");
        return;
    }
    party->TurnCellLight(cellIndex, false);
    const QVector3D next = party->CellPosition(party->NextCellIndex(cellIndex, 1));
    NotificationHub::Global().Raise(SoundCued{SoundCue::Step, cellIndex});
    animation_->GlideTo(next);
}

void Player::MoveEnd() {
    Party* party = Party::instance();
    if (!party)
        return;
    setCellsPassed(cellsPassed() + 1);
    // Advanced before the checks below, which ask about the cell just reached.
    cellIndex = party->NextCellIndex(cellIndex, 1);
    const auto& autosave = SettingsManager::autosaveCells;
    if (isFirst() && !TutorialMode::TutorialEnabled &&
        std::find(autosave.begin(), autosave.end(), cellIndex) != autosave.end())
        party->needForAutosave = true;
    // On a cell that is both a month and the birthday, the month runs first, so its penalty for
    // missing hours does not yet feel the new age.
    if (party->MonthOfMonthCell(cellIndex))
        MonthlyUpdate();
    if (cellIndex == BirthdayCell) {
        // At the maximum the age stands still, but the fine, the log entry and the notice still
        // follow.
        Age = std::min(Age + 1, SettingsManager::maxCharacterAge);
        CalculateAgeFine();
        // The age's time fine changes the free hours.
        UpdateBalance();
        GameLog(Localization::StringForKey("logHappyBirthday"), Helpers::VarsDictWithPlayer(*this), "MoveEnd");
        Notificate(Helpers::WordingWithVars(Wording::Key("notificationHappyBirthdayTitle")),
                   Helpers::WordingWithVars(Wording::Key("notificationHappyBirthdayText")));
    }
    animation_->moving = false;
    // From here on, the way out must get the queue going again, through the dividend notice or the
    // delayed EnableCheckQueue.
    party->PauseQueue();
    // The first player's landing pays for the whole party, so dividends are not paid again when
    // the others reach the cell. An empty report falls through to the usual pause.
    if (isFirst() && party->IsDividendsDayCell(cellIndex)) {
        Debug::Log("Пора платить диведенды");
        const std::string report = DividendDay::UpdateDividends(party->players);
        if (!report.empty()) {
            // The notice reopens the queue and runs next, without the pause.
            party->NotificateGlobal(Wording::Key("dividendHeader"), report);
            return;
        }
    }
    invoke("EnableCheckQueue", SettingsManager::cellDelay, [this] { EnableCheckQueue(); });
}

// Runs after a delay, so the party is looked up afresh and may be gone by then.
void Player::EnableCheckQueue() {
    if (Party* party = Party::instance())
        party->ResumeQueue();
}

void Player::TurnBeginUpdate() {
    const Party* party = Party::instance();
    // Tied to the first player so that the market moves once a round and not at each player's
    // turn. The balances are recomputed after it, to take in the new market.
    if (isFirst()) {
        if (StockManager* market = StockManager::instance())
            market->MonthlyUpdate();
        if (party)
            for (Player* player : party->players)
                player->UpdateBalance();
    }
    // Settled before a bot buys or repays, so its decisions come after this turn's sales.
    SettleOwnLots();
    OpponentDecisions* ai = OpponentDecisions::instance();
    if (!isBot || !ai)
        return;
    if (const Marketplace* market = Marketplace::instance())
        if (const std::shared_ptr<MarketLot> lot = ai->ChooseMarketLotForBuying(market->lots(), *this))
            BuyLot(lot);
    // Passing the whole remaining duration takes the full repayment path of CloseLoan.
    if (const std::shared_ptr<Card> loan = ai->ChooseLoanForClosing(*this))
        CloseLoan(loan, loan->duration);
}

// Goes through the lots from last to first. A lot in transit is sold outright, an asset on sale
// depends on a roll, and an opportunity not in transit loses one turn of its lifetime.
void Player::SettleOwnLots() {
    // A snapshot: a sale or an expiry takes its lot out of the list.
    const std::vector<std::shared_ptr<MarketLot>> snapshot = lots;
    std::vector<std::shared_ptr<MarketLot>> expired;
    for (auto lot = snapshot.rbegin(); lot != snapshot.rend(); ++lot) {
        const std::shared_ptr<MarketLot>& own = *lot;
        // An earlier pass of this loop may have taken the lot out already, and it must not be
        // settled then.
        if (std::find(lots.begin(), lots.end(), own) == lots.end())
            continue;
        // A broken lot (none, or no card) is passed over; the others are still settled.
        if (!own || !own->card) {
            Debug::LogWarning("lot null");
            continue;
        }
        const float chance = Marketplace::ChanceForPrice(own->price, *own->card);
        const int32_t roll = Helpers::GetRandomNumber();
        // A chance of 0.25 becomes 25 and sells on a roll of 25 or less.
        const bool soldByChance = !own->isOpportunity() && static_cast<int32_t>(chance * 100) >= roll;
        // Taken before the sale, so the texts describe the lot as it was offered.
        const auto vars = Helpers::VarsDictWithLot(*own);
        if (soldByChance || own->onTransit) {
            SellLot(own);
            Notificate(Wording::Key("notificationLotSaledTitle"),
                       Helpers::WordingWithVars(Wording::Key("notificationLotSaledText"), vars));
            if (soldByChance)
                GameLog(Localization::StringForKey("logLotSaled"), vars, "TurnBeginUpdate");
        } else if (own->isOpportunity()) {
            // A lifetime of 1 runs out on this turn, one of 2 lasts until the next.
            --own->lifetime;
            // Expired: it never turns into an asset on sale.
            if (own->lifetime <= 0) {
                expired.push_back(own);
                WithDrawLot(*own->card);
                if (ScreenRequests* ui = ScreenRequests::instance())
                    ui->UpdateMarket();
                Notificate(Helpers::WordingWithVars(Wording::Key("notificationLotSaleOffTitle"), vars),
                           Helpers::WordingWithVars(Wording::Key("notificationLotSaleOffText"), vars));
            }
        }
    }
    // WithDrawLot removes the first lot found for the card; this sweep removes the expired lot
    // itself and does nothing if it has already gone.
    for (const auto& lot : expired)
        lots.erase(std::remove(lots.begin(), lots.end(), lot), lots.end());
}

// Asks for names while cards wait for them. A bot at the turn answers at once; a human gets a
// screen whose answer arrives later.
void Player::OnTurnBegin() {
    if (namesForCards_ <= 0)
        return;
    Debug::Log("Нужно задать картам имена");
    const Player* current = Party::CurrentPlayer();
    if (current && current->isBot) {
        if (OpponentDecisions* ai = OpponentDecisions::instance())
            OnNameForCardsViewClosed(ai->GetChildNames(namesForCards_));
        return;
    }
    // The callback holds this player's address, so the player must still exist when the screen
    // closes.
    if (ScreenRequests* ui = ScreenRequests::instance())
        ui->ShowNameForCards(namesForCards_,
                             [this](const std::vector<std::string>& names) { OnNameForCardsViewClosed(names); });
}

// Takes the UID from the chosen character card, or from the index itself if there is no deck or
// the index is out of range; -1 then becomes 4294967295. This happens for a loaded game too, but
// the starting cards are announced for a new game alone.
void Player::FirstTurn(bool fromSave, bool isFirstPlayer) {
    const CardsDeck* deck = CardsDeck::instance();
    if (deck && ChacaterCardIndx >= 0 && ChacaterCardIndx < static_cast<int32_t>(deck->characterCards.size()))
        UID = deck->characterCards[static_cast<std::size_t>(ChacaterCardIndx)].UID;
    else
        UID = static_cast<uint32_t>(ChacaterCardIndx);
    Debug::Log("FirstTurn UID = " + std::to_string(UID));
    if (fromSave)
        return;
    if (isFirstPlayer && !isBot)
        for (const auto& card : cards())
            NotificationHub::Global().Raise(HumanStartingCard{*card});
}

void Player::DebugMethodOne() {
    Prefs::SetInt(kDividendDebug, 1);
    if (ScreenRequests* ui = ScreenRequests::instance())
        ui->ShowDivDebug();
}

void Player::DebugMethodTwo() {
    Debug::Log("DebugMethodTwo");
}

// Removes the preference set by DebugMethodOne, so it does not linger in the stored preferences
// after the player is disabled.
void Player::OnDisable() {
    Prefs::DeleteKey(kDividendDebug);
}
