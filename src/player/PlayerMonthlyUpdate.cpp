// Player: one month of the player's life, run on every month cell the token steps on.
#include "player/Player.h"

#include "cards/CardVars.h"
#include "config/GameSettingsManager.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "engine/Random.h"
#include "market/StockManager.h"
#include "party/Party.h"
#include "party/ScreenRequests.h"
#include "player/TemplateText.h"
#include "player/WinnerData.h"
#include "utils/CustomExtentions.h"
#include "utils/Helpers.h"
#include "utils/SafeConvert.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Runs one month for a player in a fixed order: the win check, the charge for missing hours, the
// mood drift, the steps of the held cards and at last the cash flow. Within a card the lifetimes
// come first, because a card that has just expired must not go on to upgrade, raise events or run
// down its term. The steps share the counters stored on the card and the player's money and mood,
// and they tell the player about changes through notices and the game log. The callback
// prepareCard, if set, closes the month.
constexpr std::string_view kFrom = "MonthlyUpdate";

// Callers add moods in 64 bits and cut the result here to 0..moodMax, so a large step cannot wrap
// round.
int32_t ClampedMood(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, SettingsManager::moodMax));
}

}  // namespace

// MoveEnd calls this after cellIndex has moved on, and RealtyIncomeRefresh relies on that to know
// which month it is.
void Player::MonthlyUpdate() {
    MonthlyWin();
    MonthlyTimePenalty();
    MonthlyMoodDrift();

    // A snapshot: cards leave the holdings during the walk, and one removed earlier in the month
    // (a dependant, say) is still visited; removing it again does nothing.
    for (const std::shared_ptr<Card>& card : cards()) {
        if (!OwnLifetimesRun(card))
            continue;
        UpgradeStepRun(card);
        DelayedEventsRun(card);
        DurationRun(card);
        RealtyIncomeRefresh(card);
    }

    MonthlyCashFlow();
    if (prepareCard)
        prepareCard();
}

// A human winner gets the win screen, a winning bot is taken out through a queued kick. Without a
// win nothing happens. MonthlyUpdate does not look at the outcome, so the rest of the month runs
// in either case.
void Player::MonthlyWin() {
    if (!isWinner())
        return;
    NotificationHub::Global().Raise(SoundCued{SoundCue::Message});
    Party* party = Party::instance();
    if (party)
        party->PauseQueue();
    GameLog(Localization::StringForKey("logWin"), {}, kFrom);

    if (!isBot) {
        if (ScreenRequests* ui = ScreenRequests::instance())
            ui->ShowGameOver(true);
        else
            Debug::LogError("MonthlyUpdate: no UIManager in the scene, the win screen does not open");
        // Another human player who wins sees the screen, but the profile records the first
        // player's win alone.
        if (isFirst())
            RecordWin();
        return;
    }
    // The notice goes in front of the kick, so the others read it before the opponent leaves.
    Player* seated = Party::CurrentPlayer();
    // When nobody is at the turn, this player stands in, so the kick still has a seat to name.
    Player* current = seated ? seated : this;
    // Queued before the notice is sent, because the later entry goes ahead of the earlier one;
    // swapping the two calls would reverse what the others see.
    Interrupt(QueueItem(QueueItemType::Kick, SeatOf(current), nullptr), kFrom);
    if (party)
        party->NotificateGlobal(Wording::Key("notificationBotWinTitle"),
                                Helpers::WordingWithVars(Wording::Key("notificationBotWinText")));
}

// Gathers the facts of the win, raises HumanWon with them and marks the difficulty as done in the
// profile. The character's figures come from the player at the turn, or from this one if there is
// none, while the dream is read from this player.
void Player::RecordWin() const {
    const Party* party = Party::instance();
    const Player* seated = Party::CurrentPlayer();
    const Player& current = seated ? *seated : *this;
    WinnerData winner;
    winner.CharacterAge = current.Age;
    if (party)
        winner.RealPlayersCount = static_cast<int32_t>(std::count_if(
            party->players.begin(), party->players.end(), [](const Player* seat) { return seat && seat->isBot; }));
    winner.DreamId = dream ? dream->id() : std::string();
    winner.Difficulty = current.Difficulty;
    winner.CharacterUid = current.UID;
    winner.Employee = current.GetWork() != nullptr;
    winner.Workaholic = current.workaholic;
    winner.InvestedInBusiness = current.investedInBusiness;
    winner.InvestedInRealEstate = current.investedInRealEstate;
    winner.InvestedInStocks = current.investedInStocks;
    winner.GameDuration = current.yearsPassed();
    NotificationHub::Global().Raise(HumanWon{winner});

    // Written to the profile file at quit.
    GameSettings::GameSettings& profile = GameSettings::GameSettingsManager::Settings();
    // High, Special and HardCore share one flag, and the tutorial sets none. Flags are set here
    // but not cleared, so a later win at another difficulty takes nothing away.
    switch (winner.Difficulty) {
        case GameDifficulty::High:
        case GameDifficulty::Special:
        case GameDifficulty::HardCore:
            profile.IsHighDone = true;
            break;
        case GameDifficulty::Medium:
            profile.IsMediumDone = true;
            break;
        case GameDifficulty::Easy:
            profile.IsEasyDone = true;
            break;
        case GameDifficulty::Tutorial:
            break;
    }
}

// Charges for negative time. With an income of 1000, timeMin of -10, a basket share of 0.25 and
// time of -3, an hour comes to -75; times -3 that is a penalty of 225, the two minus signs
// cancelling out.
void Player::MonthlyTimePenalty() {
    if (time >= 0)
        return;
    const int32_t timeMin = SettingsManager::timeMin;
    // The penalty is a share of income per missing hour down to timeMin; without a negative bound
    // there is no such share, and dividing by it would charge nonsense.
    if (timeMin >= 0) {
        Debug::LogWarning("MonthlyUpdate: timeMin " + std::to_string(timeMin) +
                          " is not below 0, no penalty for the missing hours");
        return;
    }
    // Hours beyond timeMin cost nothing more: at a bound of -10, a time of -15 is charged as -10.
    // The check above also keeps the clamp's lower bound below its upper one, which std::clamp
    // requires.
    const int32_t missing = std::clamp(time, timeMin, 0);
    const float basketShare = ConsumerBasket ? ConsumerBasket->bonusBasket : 0.0f;
    // Single precision, in this order, truncated toward zero.
    const float perHour = (1.0f - basketShare) * static_cast<float>(income) / static_cast<float>(timeMin);
    const int64_t penalty = SafeConvert::ToInt64(perHour * static_cast<float>(missing));
    moneyOp(-penalty, true);
    GameLog(Localization::StringForKey("logMonthlyPenalty"),
            {{"penalty", Localization::units::CurrencyFormat(penalty)}}, kFrom);
}

// Moves the mood towards BaseMood, falling by a step scaled with MoodCoeff percent and rising by
// the full step. Within one step of the base it lands on it exactly. With a base of 50 and a step
// of 5, a mood of 42 rises to 47 and one of 53 drops to 50.
void Player::MonthlyMoodDrift() {
    if (moodChanged) {
        // The mood was set by a card this month; it does not drift on top of that.
        moodChanged = false;
        return;
    }
    // This return also passes over the zero mood marker at the end, as the one above does.
    if (variables.contains(kDepression)) {
        Debug::Log("У персонажа депрессия, игнорирование mood");
        return;
    }
    const int32_t step = SettingsManager::moodMonthlyStep;
    const int64_t current = mood_;
    int64_t drifted = current;
    if (current > BaseMood) {
        // Halves round to even.
        const float loss = std::nearbyint(static_cast<float>(MoodCoeff) / 100.0f * static_cast<float>(step));
        drifted = current - BaseMood >= step ? current - SafeConvert::ToInt64(loss) : BaseMood;
    } else if (current < BaseMood) {
        drifted = int64_t{BaseMood} - current >= step ? current + step : BaseMood;
    }
    setMood(ClampedMood(drifted));
    ApplyZeroMoodMarker();
}

// Counts a month against the card's own limit and against that of the variable it names. False
// means the card has been removed and the caller must skip its other steps. A limit of 0 means
// none, though the count still goes on. With a limit of 3, a count starting at 0 removes the card
// in the third month.
bool Player::OwnLifetimesRun(const std::shared_ptr<Card>& card) {
    if (card->hasOwnCard) {
        ++card->ownCardInMonths;
        if (card->maxOwnCardInMonths != 0 && card->ownCardInMonths >= card->maxOwnCardInMonths) {
            Debug::Log("Время владения картой истекло, удалим карту " + card->id());
            RemoveCardWithID(card->id(), true, true);
            return false;
        }
    }
    if (card->hasOwnVar && !card->hasOwnVar->empty()) {
        // Several cards naming one variable each count it once a month.
        int32_t& months = OwnVarsTimes[*card->hasOwnVar];
        ++months;
        if (card->maxOwnVarInMonths != 0 && months >= card->maxOwnVarInMonths) {
            Debug::Log("Время владения переменной " + *card->hasOwnVar + " истекло, удалим карту " + card->id());
            RemoveCardWithID(card->id(), true, true);
            return false;
        }
    }
    return true;
}

// Brings the card's next upgrade a month nearer and applies it when its delay reaches 0.
// upgradeLevel is the index of that next step; a negative one, or one past the last, means there
// is nothing to do.
void Player::UpgradeStepRun(const std::shared_ptr<Card>& card) {
    if (card->upgradeLevel < 0 || static_cast<std::size_t>(card->upgradeLevel) >= card->upgrades.size() ||
        card->isBusinessInProcess())
        return;
    BusinessUpgrade& pending = card->upgrades[static_cast<std::size_t>(card->upgradeLevel)];
    // A step whose need does not hold waits with its delay as it is.
    if (!pending.need().empty() && !ConditionStringToBool(pending.need(), true))
        return;
    // A delay of 2 becomes 1 this month and the step is applied in the next; a delay of 0 applies
    // at once. A negative delay is neither counted nor equal to 0, so such a step keeps waiting.
    if (pending.delay > 0)
        --pending.delay;
    if (pending.delay != 0)
        return;

    const BusinessUpgrade step = pending;
    // The differences feed the notice and must be taken before the card is changed below. The step
    // holds new totals, not increments: going from 300 to 500 shows as 200.
    const int64_t incomeChange = int64_t{step.income} - card->income();
    const int64_t timeChange = int64_t{step.time} - card->time;
    int64_t priceChange = 0;
    if (card->isRealty()) {
        // Realty is compared by base price, so the market factor and the realty rounding are
        // applied to get the change the player sees.
        const int64_t baseChange = int64_t{card->basePrice} - step.GetPrice(card->basePrice);
        priceChange = Helpers::MoneyCeil(StockManager::realtyFactor() * static_cast<float>(baseChange),
                                         SettingsManager::realtyRoundFactor);
    } else {
        // The old price comes first because prices are held as negative sums: going from -1000 to
        // -1500 reads as a gain of 500.
        priceChange = int64_t{card->price()} - step.GetPrice(card->price());
    }

    ++card->upgradeLevel;
    card->setIncome(step.income);
    card->time = step.time;
    // Realty gets a new base price, which the market factor scales separately; writing a scaled
    // price here would count the factor twice.
    if (card->isRealty())
        card->basePrice = step.GetPrice(card->basePrice);
    else
        card->setPrice(step.GetPrice(card->price()));
    // They count down from this very month.
    card->delayed.insert(card->delayed.end(), step.delayed.begin(), step.delayed.end());

    const auto vars = Helpers::VarsDictWithCard(*card);
    std::vector<Wording> parts{Helpers::WordingWithVars(Wording::Key("notificationBusinessUpgradeText"), vars)};
    if (incomeChange != 0)
        parts.push_back(Helpers::WordingWithVars(Wording::Key("notificationBusinessUpgradeTextIncome"),
                                                 {{"incomeDelta", Localization::units::CurrencyFormat(incomeChange)}}));
    if (timeChange != 0)
        parts.push_back(Helpers::WordingWithVars(
            Wording::Key("notificationBusinessUpgradeTextTime"),
            {{"timeDelta", std::to_string(timeChange) + "\u00a0" + Localization::units::time()}}));
    if (priceChange != 0)
        parts.push_back(Helpers::WordingWithVars(Wording::Key("notificationBusinessUpgradeTextPrice"),
                                                 {{"priceDelta", Localization::units::CurrencyFormat(priceChange)}}));
    // The lambda owns the parts, so the text can still be put together after this method has
    // returned.
    Notificate(Wording::Key("notificationBusinessUpgradeTitle"), Wording([parts = std::move(parts)] {
                   std::string text;
                   for (const Wording& part : parts)
                       text += part.Text();
                   return text;
               }));
    GameLog(Localization::StringForKey("logBusinessUpgrade"), vars, kFrom);
    // A grown business cheers even a depressed player.
    setMood(ClampedMood(int64_t{mood_} + SettingsManager::moodBusinessUpgrade));
}

// Counts the card's events down and raises the due ones. Targeted market trends come first,
// without a draw; of the rest either all happen, when the chances add up to nearly 0, or at most
// one is drawn.
void Player::DelayedEventsRun(const std::shared_ptr<Card>& card) {
    std::vector<DelayedEvent> due;
    std::vector<DelayedEvent> waiting;
    for (DelayedEvent event : card->delayed) {
        // An event with a delay of 1 falls due now, one with 2 in the next month.
        --event.delay;
        (event.delay < 1 ? due : waiting).push_back(std::move(event));
    }
    // Due events leave the card whether or not they are raised: a missed one is gone for good.
    card->delayed = std::move(waiting);
    // The waiting events are already back on the card, so anything the raising below adds to its
    // list is not overwritten.
    if (due.empty())
        return;

    // A due event is dropped if its need does not hold or its shield does; an empty condition has
    // no say. This comes before the odds are added up, so dropped events carry no weight.
    std::erase_if(due, [this](const DelayedEvent& event) {
        return (!event.need().empty() && !ConditionStringToBool(event.need(), true)) ||
               (!event.shield().empty() && ConditionStringToBool(event.shield(), false));
    });

    // Market trends are raised whatever the draw.
    std::vector<bool> raised(due.size(), false);
    for (std::size_t i = 0; i < due.size(); ++i) {
        if (!due[i].targets().empty() && due[i].trend != StockTrend::Free) {
            RaiseDelayedEvent(due[i], card);
            // Remembered so that the branch without odds does not raise the trend a second time.
            raised[i] = true;
        }
    }

    float total = 0;
    for (const DelayedEvent& event : due)
        total += event.chance;
    if (std::fabs(total) < 0.01f) {
        // Events without odds all happen.
        for (std::size_t i = 0; i < due.size(); ++i)
            if (!raised[i])
                RaiseDelayedEvent(due[i], card);
        return;
    }
    // One event of the untargeted ones by its odds; the targeted ones weigh in the total but are
    // never drawn.
    const float draw = Random::Range(0.0f, total);
    float sum = 0;
    for (const DelayedEvent& event : due) {
        if (!event.targets().empty())
            continue;
        sum += event.chance;
        // Strictly greater, so an event with a chance of 0 is not picked by a draw of exactly 0.
        if (sum > draw) {
            RaiseDelayedEvent(event, card);
            break;
        }
    }
}

// Runs down the card's term and settles it in the month it reaches 0; a duration of 0 or less at
// the start means no term. The card is removed before it is settled, and the caller's snapshot
// keeps it alive meanwhile. The kinds are tried in order, and a card of none of them leaves
// without a notice.
void Player::DurationRun(const std::shared_ptr<Card>& card) {
    if (card->duration <= 0)
        return;
    if (--card->duration != 0)
        return;
    RemoveCardWithID(card->id(), true, true);

    const auto vars = [&card] { return Helpers::VarsDictWithCard(*card); };
    if (card->shortPosition) {
        // The position gains what the price fell and pays what it rose; in 64 bits, since a large
        // position's product leaves the 32-bit range.
        const int64_t perShare = int64_t{card->price()} - card->priceOriginal();
        // Prices are negative sums here: opened at -100 and now at -80, a share yields 20, so 50
        // shares bring in 1000.
        moneyOp(perShare * card->stockCount, true);
        Notificate(Wording([card] { return Localization::StringForKey("Stock") + " «" + card->title() + "»"; }),
                   Helpers::WordingWithVars(Wording::Key("notificationStockSaledShort"), vars()));
        GameLog(Localization::StringForKey("logStockSaledShort"), vars(), kFrom);
    } else if (card->isLoan()) {
        // No money moves at this point, since the monthly payments have carried the principal all
        // along.
        Notificate(Helpers::CardTitle(card), Helpers::WordingWithVars(Wording::Key("notificationLoanClosed"), vars()));
        GameLog(Localization::StringForKey("logLoanClosedTotalInTime"), vars(), kFrom);
    } else if (card->isDeposit()) {
        // The principal back, then the interest at the scaled rate.
        moneyOp(-int64_t{card->price()}, true);
        // Paid once for the whole term, not by the month. A price of -1000 at a rate of 0.25 gives
        // 250, the two minus signs cancelling out.
        moneyOp(SafeConvert::ToInt64(-card->realLoanPercent() * static_cast<float>(card->price())), true);
        Notificate(Helpers::CardTitle(card),
                   Helpers::WordingWithVars(Wording::Key("notificationDepositLongClosed"), vars()));
        GameLog(Localization::StringForKey("logDepositLongClosed"), vars(), kFrom);
    } else if (card->isEducational()) {
        Notificate(Helpers::CardTitle(card), Wording::Key("educationClosed"));
        GameLog(Localization::StringForKey("educationClosedLog"), {}, kFrom);
    }
}

// Brings a property's bonus up to the market's present one and tells the player if the income
// changed. Property earning less than 1 is left alone.
void Player::RealtyIncomeRefresh(const std::shared_ptr<Card>& card) {
    if (!card->isRealty() || card->income() < 1)
        return;
    const Party* party = Party::instance();
    if (!party)
        return;
    // Once a year, in the month the card was taken.
    const std::optional<int32_t> month = party->MonthForCellIndex(cellIndex);
    // If the cell where the card was taken has no month, the comparison fails and the bonus stays
    // as it is.
    if (!month || month != party->MonthForCellIndex(card->takedCellIndex))
        return;
    // Read before the bonus is replaced; the same call afterwards gives the new figure to compare.
    const int32_t oldIncome = card->incomeWithBonus();
    card->bonusRealty = StockManager::realtyBonus();
    const int32_t newIncome = card->incomeWithBonus();
    if (newIncome == oldIncome)
        return;
    const int64_t delta = int64_t{newIncome} - oldIncome;
    OrderedMap<std::string, std::string> change;
    change.insert_or_assign("oldIncome", Localization::units::CurrencyFormat(oldIncome));
    change.insert_or_assign("deltaIncome", (delta > 0 ? "+" : "") + Localization::units::CurrencyFormat(delta));
    Notificate(Helpers::CardTitle(card),
               Helpers::WordingWithVars(Wording::Key("notificationRealtyReload"),
                                        CustomExtentions::MergeLeft(Helpers::VarsDictWithCard(*card), change)));
}

// Expense is added, so it has to carry its own minus sign: an income of 3000 and an expense of
// -1800 pay out 1200. The history snapshot is made after the payment. A cashflow of exactly 0 is
// not logged.
void Player::MonthlyCashFlow() {
    moneyOp(int64_t{income} + expense, true);
    MakeSnapForHistory();
    // After the payment's recomputation of the balance.
    const int32_t flow = cashflow();
    if (flow >= 1)
        GameLog(Localization::StringForKey("logMonthlyIncome"), {}, kFrom);
    else if (flow < 0)
        GameLog(Localization::StringForKey("logMonthlyExpense"), {}, kFrom);
}
