// Player: cards entering the holdings, deferred effects of owned cards, and giving cards up.
#include "player/Player.h"

#include "cards/ActionCard.h"
#include "cards/CardVars.h"
#include "config/AmountText.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "market/StockManager.h"
#include "party/Party.h"
#include "party/ScreenRequests.h"
#include "player/Bookkeeper.h"
#include "player/CardDraws.h"
#include "player/LogManager.h"
#include "player/OpponentDecisions.h"
#include "player/TemplateText.h"
#include "utils/CustomExtentions.h"

#include <algorithm>

namespace {

// Brings cards into the holdings, applies their later events and handles giving them up, including
// leaving a job. A taken card is copied, filed in its deck, and only then do its effects on mood,
// variables and other cards follow. Steps that need the player's attention go through Interrupt
// into the party's queue, while texts go to the game log or to Notificate. Bookings and
// notifications are skipped for computer opponents. Changes to cards or mood have to be followed
// by UpdateBalance, since the figures and the give cache are derived from them.
const std::string kDepression = "депрессия";
// The own-time setter of a card that counts from a child's birth.
const std::string kChildSetter = "child";

}  // namespace

// Without a party there is no queue to hold the step, so it is logged and lost; callers get no
// sign of that. The from text serves only this message.
void Player::Interrupt(std::optional<QueueItem> step, std::string_view from) {
    if (Party* party = Party::instance())
        party->Interrupt(std::move(step));
    else
        Debug::LogError(std::string(from) + ": no GameManager in the scene, the step is dropped");
}

void Player::GameLog(const std::string& text, const OrderedMap<std::string, std::string>& vars, std::string_view from) {
    LogManager::Write(text, vars, from);
}

// Depression blocks changes in both directions, and the mere presence of the variable is enough,
// whatever its value. Otherwise the sum is formed in 64 bits and kept between 0 and moodMax: with
// a maximum of 100, 95 plus 10 gives 100, and 5 minus 10 gives 0.
void Player::ChangeMoodUnlessDepressed(int32_t value) {
    if (variables.contains(kDepression)) {
        Debug::Log("У персонажа депрессия, игнорирование mood");
        return;
    }
    setMood(static_cast<int32_t>(std::clamp<int64_t>(int64_t{mood_} + value, 0, SettingsManager::moodMax)));
}

// Works on a deep copy, so the price, cell and bonus written here do not touch the card passed in.
// The deck shares that copy, which is why later changes to it in this method reach the held card.
void Player::TakeCard(const Card& card, bool book) {
    const std::shared_ptr<Card> copy = card.DeepCopy();
    if (copy->holy)
        copy->setPrice(0);
    // A card with a duration of 0, or one whose id is already held, is not filed and raises no
    // CardTaken, yet its effects below still apply.
    if (!HasCard(copy->id()) && copy->duration != 0) {
        copy->takedCellIndex = cellIndex;
        deck(copy->category).Add(copy);
        NotificationHub::Global().Raise(CardTaken{*this, copy});
    }

    if (!copy->targets().empty() && copy->stockTrend != StockTrend::Free) {
        if (StockManager* market = StockManager::instance())
            market->AdventureTime(copy->targets(), copy->stockTrend, copy->stockTrendFactor);
        else
            Debug::LogError("TakeCard: no stock market in the scene, the trend of " + copy->id() + " does not start");
    }

    // The additions reach the jobs and businesses held now. UpdateBalance further down writes the
    // sum from BonusForCard over them wherever EarnedBonus gives a value.
    if (copy->bonusSalary != 0)
        for (const auto& work : deck(CardCategory::Work))
            work->bonusSalary += copy->bonusSalary;
    if (copy->bonusBusiness != 0)
        for (CardCategory size : {CardCategory::BusinessSmall, CardCategory::BusinessMedium, CardCategory::BusinessBig})
            for (const auto& business : deck(size))
                business->bonusBusiness += copy->bonusBusiness;

    // A new job ends the time after the last one: HasLeftWorkManually answers false again once
    // kByeWork is 0.
    if (copy->isWork()) {
        SetValueToVariableForKey(0, SettingsManager::kAfterFired);
        SetValueToVariableForKey(0, SettingsManager::kByeWork);
        // Counts different jobs: returning to a job already listed adds nothing.
        if (std::find(WorksCounter.begin(), WorksCounter.end(), copy->id()) == WorksCounter.end())
            WorksCounter.push_back(copy->id());
        Debug::Log("Work counter: " + std::to_string(WorksCounter.size()));
        if (isFirst() && !isBot) {
            // Tested for equality, so a sixth job raises no occasion and the next one comes at
            // ten.
            if (WorksCounter.size() == 5)
                NotificationHub::Global().Raise(SpecialAchievementOccasion{*this, "WorksCounter5"});
            else if (WorksCounter.size() == 10)
                NotificationHub::Global().Raise(SpecialAchievementOccasion{*this, "WorksCounter10"});
        }
    }

    // One branch at most runs, so a card moves the mood once here.
    if (copy->isRealty()) {
        // The stored price becomes today's value, which priceOriginal keeps as the purchase price.
        copy->setPrice(copy->price());
        // The bonus is fixed at the value in force at the moment of taking.
        copy->bonusRealty = StockManager::realtyBonus();
        ChangeMoodUnlessDepressed(SettingsManager::moodRealty);
    } else if (copy->isBusiness()) {
        ChangeMoodUnlessDepressed(SettingsManager::moodBusiness);
    } else if (copy->isEducational()) {
        ChangeMoodUnlessDepressed(SettingsManager::moodEducational);
    }

    // Removal comes before the gives, so a variable named in both remove and give ends up as the
    // card gives it.
    RemoveVars(copy->remove());
    RemoveCardsThatGivesVars(copy->remove());
    ReadCustomVariables(copy->give());
    CheckCardForAchievements(*copy);

    // Runs ahead of UpdateBalance, so what the action has changed by then is part of the new
    // figures.
    if (copy->action)
        CardDraws::RunAction(*copy->action, *this);

    UpdateBalance();

    // Queued after the recomputation, so the booking is prepared from a card whose bonuses are up
    // to date.
    if (book && copy->book && !isBot)
        Interrupt(Bookkeeper::BookTaking(copy), "TakeCard");

    if (isFirst() && !isBot)
        NotificationHub::Global().Raise(HumanTookCard{*this, *copy});

    if (copy->hasOwnCard && copy->ownCardSetter == kChildSetter) {
        copy->ownCardInMonths = 0;
        Debug::Log("Зададим время владения картой " + copy->id() + " = 0 (Ребенок родился)");
    }
    if (copy->hasOwnVar && !copy->hasOwnVar->empty() && copy->ownVarSetter == kChildSetter) {
        OwnVarsTimes[*copy->hasOwnVar] = 0;
        Debug::Log("Зададим время владения переменно " + *copy->hasOwnVar + " = 0 (Ребенок родился)");
    }

    // An empty name counts as no name. The answer is handed to OnNameForCardsViewClosed, which
    // names the first nameless cards in deck order, so it is not tied to this particular copy.
    if (copy->isNamedCard && (!copy->name || copy->name->empty())) {
        // With nobody at the table to type a name, the opponents' name list gives one.
        const Party* party = Party::instance();
        if (party && !party->players.empty() && !party->HasHuman()) {
            if (OpponentDecisions* ai = OpponentDecisions::instance())
                OnNameForCardsViewClosed(ai->GetChildNames(1));
        } else if (ScreenRequests* ui = ScreenRequests::instance())
            ui->ShowNameForCards(1, [this](const std::vector<std::string>& names) { OnNameForCardsViewClosed(names); });
        else
            Debug::LogError("TakeCard: no UIManager in the scene, " + copy->id() + " stays without a name");
    }
}

// The card must not be null. The order carries the result: variables and cash first, then the old
// figures, then the change to the card, and last the texts that compare the two states.
void Player::RaiseDelayedEvent(const DelayedEvent& delayedEvent, const std::shared_ptr<Card>& card) {
    RemoveVars(delayedEvent.remove());
    RemoveCardsThatGivesVars(delayedEvent.remove());
    ReadCustomVariables(delayedEvent.give());
    moneyOp(delayedEvent.price, true);

    // Read after moneyOp, whose UpdateBalance has already refreshed the bonuses, and before
    // UpdateForDelayed. The difference shown is therefore the card's own change and not that of
    // other cards the event removed.
    const int32_t oldIncome = card->incomeWithBonus();
    const int32_t oldTime = card->time;
    if (!isBot) {
        // The booking shows the card as it was; the steps point at the held card itself, which
        // changes now, so a second event of the same month builds on the first.
        std::vector<QueueItem> steps = Bookkeeper::BookDelayed(card->DeepCopy(), delayedEvent);
        for (QueueItem& step : steps) {
            step.card = card;
            Interrupt(std::move(step), "RaiseDelayedEvent");
        }
    }
    card->UpdateForDelayed(delayedEvent);
    // The bonus is worked out afresh because incomeWithBonus is read just below for the
    // difference.
    if (card->isBusiness())
        card->bonusBusiness = BonusForCard(*card);

    const auto hours = [](int64_t value) {
        return Helpers::GroupedNumber(value) + "\u00a0" + Localization::units::time();
    };
    OrderedMap<std::string, std::string> change;
    change.insert_or_assign("oldIncome", Localization::units::CurrencyFormat(oldIncome));
    change.insert_or_assign("oldTime", hours(oldTime));
    // The new value minus the old one, widened first so it cannot overflow: from 1200 to 1500
    // gives 300.
    change.insert_or_assign("deltaIncome",
                            Localization::units::CurrencyFormat(int64_t{card->incomeWithBonus()} - oldIncome));
    change.insert_or_assign("deltaTime", hours(int64_t{card->time} - oldTime));
    const auto vars = CustomExtentions::MergeLeft(Helpers::VarsDictWithCard(*card), change);

    const std::string log = delayedEvent.log();
    if (!log.empty())
        GameLog(log, vars, "RaiseDelayedEvent");
    // The wording captures the event by value, so its text can still be produced after the
    // caller's event is gone.
    if (!delayedEvent.notification().empty())
        Notificate(Helpers::CardTitle(card),
                   Helpers::WordingWithVars(Wording([delayedEvent] { return delayedEvent.notification(); }), vars));

    if (!delayedEvent.targets().empty() && delayedEvent.trend != StockTrend::Free) {
        if (StockManager* market = StockManager::instance())
            market->AdventureTime(delayedEvent.targets(), delayedEvent.trend, delayedEvent.trendFactor);
        else
            Debug::LogError("RaiseDelayedEvent: no stock market in the scene, the trend does not start");
    }
}

// The card is read again for the log after it has left the decks, so the caller must keep it alive
// itself and not rely on the deck's pointer.
void Player::DropCard(const Card& card) {
    RemoveCardWithID(card.id(), true, true);
    GameLog(Localization::StringForKey("cardDropped"), Helpers::VarsDictWithCard(card), "DropCard");
}

// As in DropCard, the reference must outlive the removal, since the log text is filled afterwards.
void Player::LeaveEducation(const Card& card) {
    RemoveCardWithID(card.id(), true, true);
    GameLog(Localization::StringForKey("educationAbandoned"), Helpers::VarsDictWithCard(card), "LeaveEducation");
}

// The work reference is used to the very end, long after the job has left its deck. The manually
// flag picks the mood change and the closing log text, while fired only picks the payment.
void Player::FireFromWork(const Card& work, bool manually, bool fired) {
    if (manually && !isBot && isFirst())
        NotificationHub::Global().Raise(SpecialAchievementOccasion{*this, "FireFromWork1"});
    RemoveCardWithID(work.id(), true, true);
    // Sets the count that TakeCard puts back to 0 when the next job is taken.
    AddValueToVariableForKey(SettingsManager::attempsBackToWork, SettingsManager::kAfterFired);

    if (!isBot) {
        // The texts' keys.
        struct Leaving {
            int32_t payment;
            const char* title;
            const char* text;
            const char* log;
        };
        // Stays empty when no fitting payment is set; then there is no notification, no payment
        // and no payment log. For a fired player with priceFiredWork 0 and priceQuitWork 500 the
        // quitting texts and 500 are used.
        std::optional<Leaving> leaving;
        // A fired player whose job pays nothing on firing still gets what quitting pays.
        if (fired && work.priceFiredWork != 0)
            leaving =
                Leaving{work.priceFiredWork, "notificationFireWorkTitle", "notificationFireWorkText", "fireWorkLog"};
        else if (work.priceQuitWork != 0)
            leaving =
                Leaving{work.priceQuitWork, "notificationQuitWorkTitle", "notificationQuitWorkText", "quitWorkLog"};
        if (leaving) {
            if (SettingsManager* settings = SettingsManager::instance())
                settings->notifEventIgnore = true;
            const auto vars = Helpers::VarsDictWithCard(work);
            Notificate(Wording::Key(leaving->title), Helpers::WordingWithVars(Wording::Key(leaving->text), vars));
            // The variables are already filled into the text, hence the empty set.
            GameLog(Helpers::StringWithVars(Localization::StringForKey(leaving->log), vars), {}, "FireFromWork");
            moneyOp(leaving->payment, true);
        }
    }

    // Only a resignation sets kByeWork, which HasLeftWorkManually reads; being fired leaves it as
    // it was.
    if (manually) {
        ChangeMoodUnlessDepressed(SettingsManager::moodResign);
        SetValueToVariableForKey(1, SettingsManager::kByeWork);
    } else {
        ChangeMoodUnlessDepressed(SettingsManager::moodFired);
    }
    // The free time follows the mood's band, and the mood has just moved.
    UpdateBalance();
    GameLog(manually ? Localization::StringForKey("firedManually") : Localization::StringForKey("firedByEmployer"),
            Helpers::VarsDictWithCard(work), "FireFromWork");
}

// A loan names its card through targets, the same link RemoveCardWithID follows to find the loan
// to close. Loans without a target are passed over, so a card with an empty id matches none.
bool Player::HasLoanForCard(const Card* card) const {
    if (!card)
        return false;
    const CardSet& loans = deck(CardCategory::Loan);
    return std::any_of(loans.begin(), loans.end(),
                       [&](const auto& loan) { return !loan->targets().empty() && loan->targets() == card->id(); });
}

void Player::Notificate(Wording title, Wording text) {
    if (isBot)
        return;
    QueueItem step(QueueItemType::Notification, seat(), nullptr);
    step.notificationTitle = std::move(title);
    step.notificationText = std::move(text);
    Interrupt(std::move(step), "Notificate");
}

// Names go out in deck order to cards still without one. With 3 pending, 2 names received and 1
// card left over, the count becomes min(3 - 2, 1) = 1 and the dialog opens again; with no card
// left over it becomes 0.
void Player::OnNameForCardsViewClosed(const std::vector<std::string>& names) {
    auto name = names.begin();
    int32_t given = 0;
    int32_t nameless = 0;
    for (const auto& card : cards()) {
        if (!card->isNamedCard || (card->name && !card->name->empty()))
            continue;
        // When the names run out the loop goes on, because the remaining nameless cards limit the
        // pending count.
        if (name == names.end()) {
            ++nameless;
            continue;
        }
        card->name = *name;
        Debug::Log("Выбрано имя: " + *name);
        ++name;
        ++given;
    }
    // The balance sheet shows the named cards by their names.
    NotificationHub::Global().Raise(BalanceChanged{*this});
    // The dialog asks for three names at most: what is still pending is asked for again, so no card
    // stays nameless and the dice (which wait while names are pending) are never held.
    namesForCards_ = std::min(std::max(namesForCards_ - given, 0), nameless);
    if (namesForCards_ <= 0 || isBot)
        return;
    // The callback keeps a pointer to this player, who must still exist when the dialog closes.
    if (ScreenRequests* ui = ScreenRequests::instance())
        ui->ShowNameForCards(namesForCards_,
                             [this](const std::vector<std::string>& more) { OnNameForCardsViewClosed(more); });
}
