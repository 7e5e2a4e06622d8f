#pragma once

#include "cards/BasketCard.h"
#include "cards/Card.h"
#include "cards/CardSet.h"
#include "cards/CharacterCard.h"
#include "engine/Component.h"
#include "party/QueueItem.h"
#include "party/SeatId.h"
#include "player/BalanceFigures.h"
#include "player/BalanceHistory.h"
#include "player/MarketLot.h"
#include "utils/GameDifficulty.h"
#include "utils/MemberList.h"
#include "utils/OrderedMap.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The whole state of one seat, human or computer opponent: cash, owned cards, variables, mood,
// age, board position, dice cache, marketplace lots and the monthly history. It sits on the
// seat's board token. Windows, the opponents, the markets and the save code read and change it
// directly. The fields marked saved are the ones a saved game carries; the rest are rebuilt or
// start empty when a game is loaded.
class TokenAnimation;
class Transform;

class Player : public Component {
public:
    // Prepares the destination cell's cards.
    using PrepareCard = std::function<void()>;

    bool isBot = false;  // saved
    // Board cell of the token, 0 to the cell count - 1.
    int32_t cellIndex = 0;  // saved
    // Pre-rolled die values.
    std::vector<int32_t> dicesCache;  // saved
    int32_t turnsPassed = 0;          // saved

private:
    int32_t cellsPassed_ = 0;  // saved

public:
    std::string avatarName;  // saved
    uint32_t UID = 0;
    bool IsCustom = false;
    // The character's name and description in the language current at setup.
    std::string title;  // saved
    std::string description;

private:
    int64_t money_ = 0;  // saved

public:
    // Achievement flags; once set they stay set.
    bool workaholic = false;            // saved
    bool investedInBusiness = false;    // saved
    bool investedInRealEstate = false;  // saved
    bool investedInStocks = false;      // saved
    // Loans taken by the first human player, 0 to 10.
    int16_t LoanCounter = 0;  // saved
    // Ids of the distinct jobs ever taken.
    std::vector<std::string> WorksCounter;  // saved
    // Owned cards, one set per category.
    CardDecks decks{};  // saved
    // Per category, the card last drawn for this player.
    OrderedMap<int32_t, std::shared_ptr<Card>> lastDropCards;
    // The flags of the owned cards ("!" in front while a card is in process) and the difficulty
    // flag; rebuilt by UpdateBalance.
    std::set<std::string> giveCache;
    // The player's own marketplace lots.
    std::vector<std::shared_ptr<MarketLot>> lots;  // saved
    // Lower-case names.
    OrderedMap<std::string, int32_t> variables;  // saved
    // The card database's own dream card, not a copy.
    std::shared_ptr<Card> dream;  // saved
    // The living-cost card "@basket", also held in the Other set.
    std::shared_ptr<BasketCard> ConsumerBasket;

    // Held cards whose booking window is open: they count nowhere in UpdateBalance until the
    // booking ends (the sheet previews them instead). Never saved.
    std::set<const Card*> cardsUnderBooking;
    bool IsUnderBooking(const Card& card) const { return cardsUnderBooking.count(&card) > 0; }

    // Derived from the cards by UpdateBalance, never saved.
    int32_t time = 0;
    int32_t income = 0;
    // A sum of negative amounts.
    int32_t expense = 0;
    int32_t active = 0;
    int32_t passive = 0;

    BalanceHistory history;  // saved
    // The resting mood the monthly drift returns to.
    int32_t BaseMood = 0;  // saved
    // Percent scale of mood losses.
    int32_t MoodCoeff = 0;  // saved

private:
    int32_t mood_ = 0;  // saved

public:
    // Mood was changed through the variable path since the last month cell.
    bool moodChanged = false;
    bool dreamPassedInThisYear = false;  // saved
    // Months counter of the career events.
    int32_t kLastActionWork = 0;  // saved
    // The cards prepared for the destination cell's event; none while they are being prepared.
    std::optional<CardSet> cardPerTurn;
    PrepareCard prepareCard;
    int32_t Age = 0;  // saved
    // Index of the age band reached.
    int32_t AgeInterval = 0;  // saved
    // Where the age grows: the start cell.
    int32_t BirthdayCell = 0;  // saved
    // Hours per month lost by age.
    int32_t AgePassiveFine = 0;                            // saved
    GameDifficulty Difficulty = GameDifficulty::Tutorial;  // saved
    // Months each own variable has been held.
    OrderedMap<std::string, int32_t> OwnVarsTimes;  // saved
    // Pips moved since a roll last stopped on a red cell.
    int32_t MovesCounter = 0;  // saved
    // Index of the character in the card database's character list.
    int32_t ChacaterCardIndx = 0;  // saved

private:
    // Owned named cards still waiting for a name.
    int32_t namesForCards_ = 0;
    const SeatId seat_ = SeatId::Next();
    TokenAnimation* animation_ = nullptr;

public:
    // The player's seat, which steps, lots and windows hold instead of a pointer to it.
    SeatId seat() const { return seat_; }

    // The members a debug dump of the player shows (Helpers::ToString).
    static const MemberList<Player>& Members();

    // Read-only figures derived on every read; nothing is cached.
    int32_t cellsPassed() const { return cellsPassed_; }
    // Each completed lap (cellsInMonth x 12 cells) starts a new game year for the dream offer.
    void setCellsPassed(int32_t value);
    // Whole game years since the party began; 0 on a board without months.
    int32_t yearsPassed() const;
    // This player is the first in turn order.
    bool isFirst() const;
    int64_t money() const { return money_; }
    int32_t cashflow() const { return income + expense; }
    bool isBankrupt() const { return money_ < 0; }
    // The number of success thresholds reached: cash flow first, then money at the higher levels.
    int32_t success() const;
    // Cash plus the deposits (not the other assets).
    int64_t allMoney() const;
    // The dream owned with enough money, free time and cash flow, or else the win by money.
    bool isWinner() const;
    // Money and assets reach the outright win; deposits do not count here.
    bool isWinnerMoney() const;
    bool FailByAge() const;
    bool IsMoving() const;
    bool WaitForEnterNames() const { return namesForCards_ > 0; }
    // Income per hour of the cards that both earn and use time; 0 without such cards.
    int32_t hourPrice() const;
    // The jobs' incomes with their bonuses.
    int32_t salary() const;
    // The elapsed game time as text: years and the months into the current year, a month for
    // each month cell entered.
    std::string yearsPassedToString() const;
    // The month cells entered since the given number of whole years were played.
    int32_t MonthsIntoYear(int32_t years) const;

    // The one way game logic changes cash: the amount, the coin feedback for a human when sound
    // is asked for, and the recomputation of the balance.
    void moneyOp(int64_t value, bool sound);
    // Adds a nonzero value to cash, saturating at the 64-bit bounds; no sound, pop-up or
    // recomputation.
    void MoneyOpValue(int64_t value);
    // Queues the money pop-up of a change for a human player.
    void MoneyEffect(int64_t value, bool sound);
    // Recomputes income, expense, assets, liabilities, free time and the flag cache from the owned
    // cards, with the bonuses written onto jobs and businesses, held stocks re-priced from the
    // market and the consumer basket grown with income.
    void UpdateBalance();
    // The figures the owned cards add up to as they stand, with the bonuses and share prices
    // written on them and the basket at its default share of the income. Changes nothing and tells
    // nobody, so it may be asked at any time.
    BalanceFigures BalanceFromCards() const;
    // The bonus UpdateBalance writes onto an owned job or business with an income: 0 for a business
    // still being set up, BonusForCard otherwise. None for any other card and for a card under
    // booking, which keep what they have.
    std::optional<float> EarnedBonus(const Card& card) const;
    // The market stock a share held under an instance id follows: the id before its "#". None for
    // a share held under the bare id, which keeps its price.
    static std::optional<std::string_view> MarketIdOfShare(const Card& share);
    // The salary bonus of a job or the business bonus of a business from the player's other
    // cards, at least -1; 0 for any other card.
    float BonusForCard(const Card& card) const;
    // The owned cards that contribute to that bonus.
    CardSet BonusCardsForCard(const Card& card) const;
    // The bonus hours the mood earns: the largest threshold of moodTimeBonuses not above it.
    int32_t TimeBonusByMood() const;

    // Makes this player the character at index indx of the character list: stats, start cards
    // with their outcomes applied, the consumer basket, description, dream, the age fine, the
    // balance and the start ages of children. May run several times before the party starts.
    void SetupFromCharacterCard(const CharacterCard& characterCopy, int32_t indx);
    // After a change of language: a name and a description left as the character's take the
    // character's texts in the new language; a name the player typed stays.
    void FollowLanguage();

    // Mood, 0 to moodMax; the setter is the one writer and clamps.
    int32_t mood() const { return mood_; }
    void setMood(int32_t value);
    // Mood plus the mood bonuses of every owned card, clamped to 0..moodMax.
    int32_t moodWithBonus() const;
    // The variable path of a mood change: losses are scaled by MoodCoeff, a first fall to 0 is
    // forgiven once, and a human whose mood then reaches 0 becomes depressed, after which the
    // path changes nothing.
    void ChangeMoodVariable(int32_t addValue);

    // Recomputes AgePassiveFine and AgeInterval from Age.
    void CalculateAgeFine();
    // Appends one snapshot to the history (time below 0 recorded as 0, cash as it is).
    void MakeSnapForHistory();

    // The month of the token's cell from 0, at the fixed cellsCountInMonth cells a month.
    int32_t GetCurrentMonth() const;

    // What the money values of a condition (money, income, expense, cashflow, hourPrice) are
    // counted in: game money, as the cards' conditions are written, or the money the player sees
    // (game money times the display multiplier), as an achievement's name promises it.
    enum class ConditionMoney { Game, Shown };
    // The condition language on this player. checkForReadiness asks whether a thing is really
    // there: a flag whose card is still in process counts only when it is false (needs are
    // evaluated with true, shields with false).
    bool ConditionStringToBool(std::string_view text, bool checkForReadiness,
                               ConditionMoney money = ConditionMoney::Game) const;
    // One term: the current month's name, a comparison of a player value or a variable with a
    // number, or a flag.
    bool hasVar(const std::string& term, bool checkForReadiness, ConditionMoney money = ConditionMoney::Game) const;
    // A card-value term "id.owntime>n": the months a card (or an own variable) has been held.
    bool hasCardValue(const std::string& value, const std::string& id) const;

    // Variables. Names are lower-cased for lookup, set and add; values stay within
    // variableValueMin..variableValueMax and a value of 0 removes the variable. The names of
    // MoodCoeff, BaseMood and the mood act on those instead.
    int32_t VariableValueForKey(std::string_view name) const;
    void SetValueToVariableForKey(int32_t value, std::string_view name);
    void AddValueToVariableForKey(int32_t value, std::string_view name);
    // Adds the value of every assignment of a give list to its variable; flags are ignored.
    void ReadCustomVariables(const std::string& give);
    // The value of the first assignment to exactly that name in a give list.
    static std::optional<int32_t> GetCardVarsValue(const std::string& give, std::string_view name);
    // Removes every named variable, or else the named own-variable month count.
    void RemoveVars(const std::string& remove);
    // Removes, with booking and dependants, the owned cards that give one of the named flags: one
    // removal by id for each name a card gives, so two owned cards with one id both go.
    void RemoveCardsThatGivesVars(const std::string& remove);
    // Whether an owned, finished card gives the flag (the "!" form does not count).
    bool haveVarCache(const std::string& text) const { return giveCache.count(text) > 0; }

    // Every owned card, the sets in category order and each set in its own order. A copy, so the
    // holdings may change while it is walked.
    CardSet cards() const;
    // Visits the owned cards in the order of cards(), without its copy: for walks that leave the
    // holdings as they are.
    template <class Visit>
    void ForEachOwnedCard(Visit visit) const {
        for (const CardSet& set : decks)
            for (const auto& card : set)
                visit(*card);
    }
    // The first owned card with exactly that id, or null.
    std::shared_ptr<Card> FindCard(std::string_view id) const;
    bool HasCard(std::string_view id) const { return FindCard(id) != nullptr; }
    // The job: the first card of the Work set, or null.
    std::shared_ptr<Card> GetWork() const;
    // The cards of the three realty sets, small to big.
    CardSet GetRealty() const;
    // Whether the variable of quitting a job by hand is set.
    bool HasLeftWorkManually() const;
    // The first business of that size that already earns; null for another category.
    std::shared_ptr<Card> GetStartedBusiness(CardCategory category) const;
    // Whether an owned course of exactly that category is still running.
    bool isStudying(CardCategory category) const;
    // Whether a finished owned card gives the business-plan flag.
    bool hasBusinessPlan() const;
    // Whether the card may be drawn for this player: reuse, need, shield and options.
    bool canGetACard(const Card& card) const;
    // Whether the option's need holds and its shield, when it has one, does not.
    bool canGetACardOption(const CardOption& option) const;
    // Sets the achievement flags a taken card earns; once set they stay set.
    void CheckCardForAchievements(const Card& card);
    // The player declines an offered card: its reject variables act and the game log says so.
    void RejectCard(const Card& card);
    // Takes the first owned card with that id out of its set, resets its own-time counters and
    // takes its marketplace lot off the market. removeDepends also removes, unbooked, the cards
    // that target it or its flags, and a degree lowers the degree count. book queues the closing
    // of a loan tied to a business or realty and, for a human, the bookkeeping of the removal.
    void RemoveCardWithID(std::string_view id, bool book, bool removeDepends);
    // Adds a copy of the card to the holdings (unless one with its id is owned or it is instant)
    // and applies its effects: stock trends, bonuses, job counters, mood, variables, its action,
    // the balance, a human's bookkeeping, the achievements and a name for a named card. Never
    // charges the price: the caller pays it.
    void TakeCard(const Card& card, bool book);
    // Applies a due deferred effect to the owned card it belongs to, at once; a human books the
    // change afterwards.
    void RaiseDelayedEvent(const DelayedEvent& delayedEvent, const std::shared_ptr<Card>& card);
    // The player gives the card up, with booking and dependants.
    void DropCard(const Card& card);
    void LeaveEducation(const Card& card);
    // The job ends: quit by hand (manually) or fired by the employer (fired).
    void FireFromWork(const Card& work, bool manually, bool fired);
    // Whether a loan tied to the card is owned.
    bool HasLoanForCard(const Card* card) const;
    // Queues a notification in front of the turn for a human; nothing for a computer opponent.
    void Notificate(Wording title, Wording text);
    // The name dialog's answer: the named cards still without a name take the names in order.
    void OnNameForCardsViewClosed(const std::vector<std::string>& names);
    void ResetNamesForCard() { namesForCards_ = 0; }

    // Movement and turn begin. One cell forward: the glide starts.
    void Move();
    // The token has arrived: the cell is counted, month, birthday and dividend day, then the pause.
    void MoveEnd();
    // The pause after a cell is over: the queue goes on.
    void EnableCheckQueue();
    // The player's turn begins: the market month (first player), the own lots settled.
    void TurnBeginUpdate();
    // The player becomes current: named start cards still without names ask for them.
    void OnTurnBegin();
    // Once per player at party setup.
    void FirstTurn(bool fromSave, bool isFirstPlayer);
    // Debug: every dividend stock pays 10 % from now on, and the stock panel shows.
    void DebugMethodOne();
    void DebugMethodTwo();
    // The token on the board.
    Transform* token() const;
    // The token's glide and its floating money texts, which the token keeps beside the player.
    TokenAnimation& animation() const { return *animation_; }

    // Loans. The bank offers the loan steps between the card's loan limits (the bank's own without
    // a card). The largest sum whose first payment, at the scaled rate over the given years (0: the
    // longest term), the cash flow covers; 0 when none is.
    int32_t MaxAllowedLoanForCard(const Card* card, int32_t years) const;
    // The least sum that covers the card's cost, or without a card the smallest step.
    int32_t MinAllowedLoanForCard(const Card* card, int32_t years) const;
    bool canTakeLoanForCard(const Card& card) const;
    // Pays out the sum and takes the loan card (tied to the card when there is one); returns the
    // loan card built, or null when the sum or term is not above 0.
    std::shared_ptr<Card> TakeLoan(int32_t sum, int32_t years, const Card* card);
    std::shared_ptr<Card> TakeLoanMonths(int64_t sum, int32_t months, const Card* card);
    // Repays that many months, 1 to the months left: all of them close the loan, fewer spread the
    // rest anew over the unchanged term.
    void CloseLoan(const std::shared_ptr<Card>& loan, int32_t months);

    // A deposit of twelve months, paid out with interest by the monthly update.
    void OpenLongDeposit(int32_t sum);
    // Before maturity: the principal back, without interest.
    void CloseLongDeposit(const Card& deposit);
    // Pays into (sum above 0) or takes out of (below 0) the short deposit; false, with a log line,
    // for a sum of 0, a withdrawal above the balance or without a deposit, and a payment the
    // balance cannot hold.
    bool ShortDepositOperation(int32_t sum);

    // Sells that many of the owned shares; false, with a log line, for a count of 0 or less or
    // above the shares held.
    bool SellStock(Card& stock, int32_t count);
    // The seller's side of a completed sale of its own lot.
    void SellLot(const std::shared_ptr<MarketLot>& lot);
    // Buys another player's lot: paid now, settled by the seller at its next turn begin.
    void BuyLot(const std::shared_ptr<MarketLot>& lot);
    void AddLotToMarket(const std::shared_ptr<MarketLot>& lot);
    void RemoveLotFromMarket(const std::shared_ptr<MarketLot>& lot);

    // The own lot that offers this very card object (not another card with its id), or null.
    std::shared_ptr<MarketLot> LotForCardOnSale(const Card& card) const;
    // Takes that lot off the market, when there is one.
    void WithDrawLot(const Card& card);

private:
    // The two marker variables of the mood path.
    static inline const std::string kDepression = "депрессия";
    static inline const std::string kFirstZeroMood = "первое mood";

    // Puts a step in front of the turn; `from` names the caller in the log when there is no game.
    static void Interrupt(std::optional<QueueItem> step, std::string_view from);
    // A line of the game log; `from` names the caller in the log when there is no game log.
    static void GameLog(const std::string& text, const OrderedMap<std::string, std::string>& vars,
                        std::string_view from);
    // A mood rise or fall through the setter, unless the player is depressed.
    void ChangeMoodUnlessDepressed(int32_t value);
    static int32_t ClampVariable(int64_t value);
    // The token's animation is made with the player.
    void OnCreate() override;
    void OnDisable() override;
    void SettleOwnLots();
    // The steps of SetupFromCharacterCard.
    void SetupStats(CharacterCard& character);
    void SetupDescription(const CharacterCard& character);
    void SetupOwnSetterForCards();
    void SetupOwnSetterForCardVars();
    void CheckNamedCards();
    std::shared_ptr<Card> StartCard(const std::string& id);
    void SetChildStartAges(const std::vector<std::shared_ptr<Card>>& children,
                           const std::function<void(Card&, int32_t)>& setMonths);
    std::optional<std::string_view> CurrentMonthName() const;
    void RepriceHeldStocks();
    void WriteEarnedBonuses();
    void RebuildGiveCache();
    OrderedMap<std::string, std::string> BasketDescription() const;
    // The bonus an owned card adds to that job (or business, when toBusiness); 0 when it adds none.
    static float ContributedBonus(const Card& owned, const Card& card, bool toBusiness);
    CardSet& deck(CardCategory category) { return decks[CategoryIndex(category)]; }
    const CardSet& deck(CardCategory category) const { return decks[CategoryIndex(category)]; }

public:
    // One month of the player's life (PlayerMonthlyUpdate.cpp), run on every month cell the token
    // steps on: the win test, the penalty for missing hours, the mood drift, the monthly clock of
    // every owned card, the month's cash flow, the history snapshot and the destination cell's
    // cards prepared anew.
    void MonthlyUpdate();
    // The zero-mood marker: a first fall to 0 is forgiven once (mood 1, and a human keeps the mark
    // of it); at 0 again the mark goes and the mood stays 0; above 0 the mark goes.
    void ApplyZeroMoodMarker();

private:
    // Its steps, in their order.
    void MonthlyWin();
    void RecordWin() const;
    void MonthlyTimePenalty();
    void MonthlyMoodDrift();
    // False when the card has left the holdings by its own lifetime and is done for the month.
    bool OwnLifetimesRun(const std::shared_ptr<Card>& card);
    void UpgradeStepRun(const std::shared_ptr<Card>& card);
    void DelayedEventsRun(const std::shared_ptr<Card>& card);
    void DurationRun(const std::shared_ptr<Card>& card);
    void RealtyIncomeRefresh(const std::shared_ptr<Card>& card);
    void MonthlyCashFlow();
};

// The seat of a player, or none for no player.
inline SeatId SeatOf(const Player* player) {
    return player ? player->seat() : SeatId();
}
