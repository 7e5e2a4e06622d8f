/*
 * Checks what RemoveCardWithID and RemoveCardsThatGivesVars take away besides the named card:
 * dependants, market lots and counters, and which steps they put on the game's queue.
 * RemoveCardWithID is given an id, then whether to book the removal, then whether dependants go
 * too. The tests look at the owned ids and the queue afterwards, where new steps stand in front of
 * those already waiting. Table tests either call FreshParty for each case or clear the field they
 * read, since the cases otherwise share one player.
 */
#include "PlayerFixture.h"
#include "engine/Debug.h"

#include <optional>
#include <string>
#include <vector>

namespace {

class PlayerCardRemovalTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        game->SeatAsCurrent(player);
    }

    // Every case of a table on a new board with a new player and an empty queue.
    void FreshParty() {
        // The scene is dropped first, then SetUp fills player and game anew, so anything set on
        // the player, such as isBot, has to be set after this call.
        Scene::resetCurrent();
        SetUp();
    }

    std::shared_ptr<Card> Loan(const std::string& targets) {
        // The id is stored in lower case, which is why the tests expect @loan#ab12cd34. The
        // targets say which card the loan belongs to.
        const auto loan = Give(CardCategory::Loan, "@loan#AB12CD34", -1200);
        loan->setTargets(targets);
        return loan;
    }
};

using Q = QueueItemType;

TEST_F(PlayerCardRemovalTest, TheFirstOwnedCardWithTheIdLeavesItsSet) {
    const auto first = Give(CardCategory::Habit, "кофе");
    const auto second = Give(CardCategory::Habit, "кофе");
    Give(CardCategory::Work, "инженер");
    // An id nobody holds changes nothing, even with booking and dependants asked for: no card
    // leaves, nothing is queued and the queue is not started.
    player->RemoveCardWithID("чай", true, true);
    EXPECT_EQ(OwnedIds(), (std::vector<std::string>{"кофе", "кофе", "инженер"}));
    EXPECT_TRUE(game->actionsQueue.empty());
    EXPECT_FALSE(game->QueueRuns());

    player->RemoveCardWithID(first->id(), false, false);
    EXPECT_EQ(OwnedIds(), (std::vector<std::string>{"кофе", "инженер"}));
    EXPECT_EQ(player->FindCard("кофе"), second);
}

TEST_F(PlayerCardRemovalTest, OwnTimeCountersAreResetWhenTheCardAsksForIt) {
    // An empty heldBefore or varMonths means that no counter is stored, which is not the same as a
    // counter of 0.
    struct Case {
        bool hasOwnCard;
        bool resetOwnCard;
        std::optional<std::string> hasOwnVar;
        bool resetOwnVar;
        std::optional<int32_t> heldBefore;
        int32_t cardMonths;
        std::optional<int32_t> varMonths;
    };
    // The card's own counter, set to 7, drops to 0 when hasOwnCard and resetOwnCard are both true.
    // The variable's counter needs a non-empty name and resetOwnVar; an empty name stores nothing.
    const Case cases[] = {
        {true, true, std::nullopt, false, std::nullopt, 0, std::nullopt},
        {true, false, std::nullopt, false, std::nullopt, 7, std::nullopt},
        {false, true, std::nullopt, false, std::nullopt, 7, std::nullopt},
        {false, false, "стаж", true, 5, 7, 0},
        // The counter starts at 0 when it was not there.
        {false, false, "стаж", true, std::nullopt, 7, 0},
        {false, false, "стаж", false, 5, 7, 5},
        {false, false, "", true, std::nullopt, 7, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hasOwnCard) + std::to_string(c.resetOwnCard) + c.hasOwnVar.value_or("-") +
                     std::to_string(c.resetOwnVar));
        // The player is shared by all cases, so a counter left by the last one would hide whether
        // this removal created its own.
        player->OwnVarsTimes.clear();
        if (c.heldBefore)
            player->OwnVarsTimes["стаж"] = *c.heldBefore;
        const auto child = Give(CardCategory::Family, "сын");
        child->hasOwnCard = c.hasOwnCard;
        child->resetOwnCard = c.resetOwnCard;
        child->ownCardInMonths = 7;
        child->hasOwnVar = c.hasOwnVar;
        child->resetOwnVar = c.resetOwnVar;
        Debug::Capture log;
        player->RemoveCardWithID("сын", false, false);
        EXPECT_FALSE(player->HasCard("сын"));
        EXPECT_EQ(child->ownCardInMonths, c.cardMonths);
        // find gives a pointer to the value, null without an entry, so absent and 0 stay apart.
        const int32_t* varMonths = player->OwnVarsTimes.find("стаж");
        EXPECT_EQ(varMonths ? std::optional(*varMonths) : std::nullopt, c.varMonths);
        EXPECT_EQ(log.contains("RemoveCardWithID Сбросим OwnVarsTimes стаж"), c.resetOwnVar && c.varMonths.has_value());
    }
}

TEST_F(PlayerCardRemovalTest, CardsTargetingTheRemovedCardOrItsFlagsGoWithItUnbooked) {
    for (const bool removeDepends : {false, true}) {
        SCOPED_TRACE(removeDepends);
        FreshParty();
        const auto cafe = Give(CardCategory::BusinessSmall, "кафе", 5000);
        // A plain name is a flag that others can target; the name in an assignment is not, so the
        // card targeting рейтинг stays.
        cafe->setGive("общепит,рейтинг=2");
        Give(CardCategory::Other, "реклама", 100)->setTargets("кафе");
        // One matching name in the list is enough.
        Give(CardCategory::Other, "поставщик", 100)->setTargets("ресторан, общепит");
        // A dependant's own dependants go too.
        Give(CardCategory::Other, "аудит", 100)->setTargets("реклама");
        // кафешка merely begins with the removed id; targets are compared as whole names.
        Give(CardCategory::Other, "налог", 100)->setTargets("кафешка,рейтинг");
        Give(CardCategory::Other, "вывеска", 100);
        // The loan targets the cafe too but is not dropped as a dependant: it stays owned, and its
        // closing is left to the queued CloseLoan step.
        Loan("кафе");

        player->RemoveCardWithID("кафе", true, removeDepends);
        const std::vector<std::string> kept =
            removeDepends
                ? std::vector<std::string>{"@loan#ab12cd34", "налог", "вывеска"}
                : std::vector<std::string>{"@loan#ab12cd34", "реклама", "поставщик", "аудит", "налог", "вывеска"};
        EXPECT_EQ(OwnedIds(), kept);
        // Only the card itself is booked; its loan is closed after the booking.
        EXPECT_EQ(Queued(), (std::vector<std::optional<Q>>{Q::BookkeeperRemoving, Q::CloseLoan}));
    }
}

TEST_F(PlayerCardRemovalTest, AStockTakesNoCardsAlong) {
    Give(CardCategory::Stock, "газ#AB12CD34", 0, 0, -50)->setGive("сырьё");
    Give(CardCategory::Other, "брокер")->setTargets("газ#ab12cd34,сырьё");
    // The broker targets both the stock's id and its flag, and dependants are asked for, yet it
    // stays because the removed card is a stock. The id was given as AB12CD34 and is found in
    // lower case.
    player->RemoveCardWithID("газ#ab12cd34", false, true);
    EXPECT_EQ(OwnedIds(), (std::vector<std::string>{"брокер"}));
}

TEST_F(PlayerCardRemovalTest, ADegreeLeavingLowersTheDegreeCountWithoutClamping) {
    struct Case {
        CardCategory category;
        std::string give;
        std::optional<int32_t> before;
        bool removeDepends;
        std::optional<int32_t> after;
    };
    // The count drops by one when a HighEducation card that gives вышка, as a flag or as an
    // assignment, leaves with removeDepends set. Another category, another flag or a call without
    // removeDepends leaves it alone, and a missing count is not created.
    const Case cases[] = {
        {CardCategory::HighEducation, "вышка", 2, true, 1},
        {CardCategory::HighEducation, "диплом,вышка=1", 2, true, 1},
        // A count of 0 stays stored.
        {CardCategory::HighEducation, "вышка", 1, true, 0},
        // A count never goes below 0.
        {CardCategory::HighEducation, "вышка", 0, true, 0},
        {CardCategory::HighEducation, "вышка", std::nullopt, true, std::nullopt},
        {CardCategory::HighEducation, "вышка", 2, false, 2},
        {CardCategory::HighEducation, "диплом", 2, true, 2},
        {CardCategory::Workshop, "вышка", 2, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.give + " " + std::to_string(c.removeDepends));
        player->variables.clear();
        if (c.before)
            player->variables["вышка"] = *c.before;
        Give(c.category, "мгу")->setGive(c.give);
        player->RemoveCardWithID("мгу", false, c.removeDepends);
        const int32_t* after = player->variables.find("вышка");
        EXPECT_EQ(after ? std::optional(*after) : std::nullopt, c.after);
    }
}

TEST_F(PlayerCardRemovalTest, ABookedBusinessOrRealtyQueuesTheClosingOfItsLoan) {
    struct Case {
        CardCategory category;
        bool book;
        bool isBot;
        std::string loanTargets;
        std::vector<std::optional<Q>> queued;
    };
    // A CloseLoan step needs a booked removal, a business or realty card and a loan whose one
    // target is that card; a loan for дело,дом gets none. A computer opponent skips the booking
    // but still has the loan closed.
    const Case cases[] = {
        {CardCategory::BusinessSmall, true, false, "дело", {Q::BookkeeperRemoving, Q::CloseLoan, Q::EndOfTurn}},
        {CardCategory::RealtyBig, true, true, "дело", {Q::CloseLoan, Q::EndOfTurn}},
        {CardCategory::BusinessBig, false, false, "дело", {Q::EndOfTurn}},
        {CardCategory::BusinessSmall, true, false, "дело,дом", {Q::BookkeeperRemoving, Q::EndOfTurn}},
        {CardCategory::Habit, true, false, "дело", {Q::BookkeeperRemoving, Q::EndOfTurn}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(CardCategoryName(c.category)) + " " + c.loanTargets);
        FreshParty();
        player->isBot = c.isBot;
        game->actionsQueue.push_back(QueueItem(Q::EndOfTurn, SeatOf(player), nullptr));
        // Paused on purpose, so that a running queue afterwards can be put down to the step the
        // removal added.
        game->PauseQueue();
        Give(c.category, "дело", 100);
        const auto loan = Loan(c.loanTargets);
        player->RemoveCardWithID("дело", c.book, false);
        EXPECT_EQ(Queued(), c.queued);
        EXPECT_EQ(game->QueueRuns(), c.queued.size() > 1) << "a step at the front opens the queue";
        // Entries can be empty, so each is tested before its type is read.
        for (const std::optional<QueueItem>& item : game->actionsQueue)
            if (item && item->type == Q::CloseLoan) {
                EXPECT_EQ(item->seat, player->seat());
                EXPECT_EQ(item->card, loan);
            }
    }
}

TEST_F(PlayerCardRemovalTest, TheLotOfferingThisVeryCardIsTakenOffTheMarket) {
    const auto car = Give(CardCategory::Other, "машина");
    // Lots are matched by card object and not by id: this card has the same id, yet its lot is
    // neither found nor withdrawn.
    const auto sameId = MakeCard(CardCategory::Other, "машина");
    const auto onSale = std::make_shared<MarketLot>(car, player, 500, -1);
    const auto otherObject = std::make_shared<MarketLot>(sameId, player, 500, -1);
    const auto otherCard = std::make_shared<MarketLot>(MakeCard(CardCategory::Other, "дача"), player, 900, -1);
    player->lots = {otherObject, onSale, otherCard};
    EXPECT_EQ(player->LotForCardOnSale(*car), onSale);
    EXPECT_EQ(player->LotForCardOnSale(*MakeCard(CardCategory::Other, "машина")), nullptr);

    player->RemoveCardWithID("машина", false, false);
    EXPECT_EQ(player->lots, (std::vector<std::shared_ptr<MarketLot>>{otherObject, otherCard}));
}

TEST_F(PlayerCardRemovalTest, AHumanBooksTheRemovalAtTheFrontWhenBothTheCallAndTheCardAskForIt) {
    struct Case {
        std::string name;
        bool isBot;
        bool book;
        bool cardBook;
        int32_t income;
        std::vector<std::optional<Q>> queued;
    };
    // Three conditions must hold for a booking: a human player, book in the call and book on the
    // card. Without amounts the entry is empty, but it takes its place in the queue and starts it
    // like a full one.
    const Case cases[] = {
        {"a human books", false, true, true, 900, {Q::BookkeeperRemoving, Q::EndOfTurn}},
        // Nothing to book: the empty entry is queued all the same.
        {"a card without amounts", false, true, true, 0, {std::nullopt, Q::EndOfTurn}},
        {"a computer opponent", true, true, true, 900, {Q::EndOfTurn}},
        {"the call books nothing", false, false, true, 900, {Q::EndOfTurn}},
        {"the card is never booked", false, true, false, 900, {Q::EndOfTurn}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshParty();
        player->isBot = c.isBot;
        game->actionsQueue.push_back(QueueItem(Q::EndOfTurn, SeatOf(player), nullptr));
        const auto job = Give(CardCategory::Work, "инженер", c.income);
        job->book = c.cardBook;
        player->RemoveCardWithID("инженер", c.book, true);
        EXPECT_FALSE(player->HasCard("инженер"));
        EXPECT_EQ(Queued(), c.queued);
        EXPECT_EQ(game->QueueRuns(), c.queued.size() == 2);
        const std::optional<QueueItem>& front = game->actionsQueue.front();
        if (front && front->type == Q::BookkeeperRemoving) {
            EXPECT_EQ(front->card, job);
            // The entry carries the amount as the card has it, +900, although the removal takes it
            // away.
            EXPECT_EQ(front->bookItems, (BalanceEntries{{BalanceState::Income, 900}}));
        }
    }
}

TEST_F(PlayerCardRemovalTest, CardsGivingARemovedFlagAreRemovedOncePerNameTheyGive) {
    // Matches both removed names, yet must be booked once.
    Give(CardCategory::Other, "диплом", 100)->setGive("a,b");
    // Two copies under one id: removal by id takes one per call, so both have to be reached.
    Give(CardCategory::Other, "друг", 50)->setGive("a");
    Give(CardCategory::Other, "друг", 50)->setGive("a");
    // An assignment is no flag.
    Give(CardCategory::Other, "бонус", 10)->setGive("a=5");
    Give(CardCategory::Other, "клуб", 10)->setGive("c");
    // Gives no flag, but targets the id of a removed card and so leaves as its dependant.
    Give(CardCategory::Other, "стажировка", 10)->setTargets("диплом");
    Debug::Capture log;
    player->RemoveCardsThatGivesVars("a,b");
    EXPECT_TRUE(log.contains("RemoveCardWithID a,b"));
    EXPECT_EQ(OwnedIds(), (std::vector<std::string>{"бонус", "клуб"}));
    // The card giving both flags and both copies, each booked once; the dependant unbooked.
    EXPECT_EQ(Queued(), (std::vector<std::optional<Q>>(3, Q::BookkeeperRemoving)));
}

TEST_F(PlayerCardRemovalTest, AnEmptyRemoveListRemovesNothing) {
    Give(CardCategory::Other, "клуб")->setGive("c");
    Debug::Capture log;
    // Nothing is named here, so not even the log line written for a,b may appear.
    player->RemoveCardsThatGivesVars("");
    EXPECT_FALSE(log.contains("RemoveCardWithID"));
    EXPECT_EQ(OwnedIds(), (std::vector<std::string>{"клуб"}));
}

}  // namespace
