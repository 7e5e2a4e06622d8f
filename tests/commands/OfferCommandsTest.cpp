/*
 * Checks how a seat answers an offered card: taking it, declining it, listing it for other
 * players, or selling a card already held. Each command is asked for its refusal through check()
 * or executed through run(), and the tests then compare money, held cards, market lots, the log
 * and the queue. The queue starts paused, so tests that expect it to run are checking that the
 * command resumed it.
 */
#include "commands/CommandsFixture.h"

#include "commands/DeclineOffer.h"
#include "commands/ListOpportunity.h"
#include "commands/SellOwnedCard.h"
#include "commands/TakeOffer.h"
#include "config/Localization.h"
#include "player/Marketplace.h"

#include <gtest/gtest.h>

namespace {

using OfferCommandsTest = CommandsFixture;

TEST_F(OfferCommandsTest, AnOfferWithoutASeatOrACardCannotBeAnsweredAndChangesNothing) {
    const auto card = Offered("ремонт");
    struct Case {
        const char* name;
        Player* seat;
        std::shared_ptr<Card> card;
        std::optional<CommandRefusal> refusal;
    };
    for (const Case& c :
         {Case{"no seat", nullptr, card, CommandRefusal::NoSeat},
          Case{"no card", anna, nullptr, CommandRefusal::NoCard}, Case{"both", anna, card, std::nullopt}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Reason(TakeOffer(c.seat, c.card).check()), Reason(c.refusal));
        EXPECT_EQ(Reason(DeclineOffer(c.seat, c.card).check()), Reason(c.refusal));
        // The price of 1000 is valid, so only a missing seat or card can cause a refusal here.
        EXPECT_EQ(Reason(ListOpportunity(c.seat, c.card, 1000).check()), Reason(c.refusal));
    }
    GiveMoney(*anna, 90000);
    EXPECT_FALSE(TakeOffer(anna, nullptr).run());
    EXPECT_FALSE(TakeOffer(nullptr, card).run());
    EXPECT_EQ(anna->money(), 90000);
    // A refused command must also leave the queue paused, as the fixture set it.
    EXPECT_FALSE(game->QueueRuns());
}

TEST_F(OfferCommandsTest, TakingPaysAndHoldsTheOfferDecliningLeavesBothAndEitherGivesTheQueueBack) {
    for (const bool take : {true, false}) {
        SCOPED_TRACE(take ? "take" : "decline");
        // Money is set to an absolute amount in each pass, so the payment of the first pass does
        // not carry over. Taking costs 200000, which leaves 50000 of the 250000.
        GiveMoney(*anna, 250000);
        game->PauseQueue();
        const auto offer = Offered("стартап");
        ASSERT_TRUE(take ? TakeOffer(anna, offer).run() : DeclineOffer(anna, offer).run());
        EXPECT_EQ(anna->money(), take ? 50000 : 250000);
        EXPECT_EQ(anna->HasCard("стартап"), take);
        EXPECT_TRUE(game->QueueRuns());
        // The card taken in the first pass has to go, or the declining pass would find it still
        // held.
        anna->RemoveCardWithID("стартап", false, false);
    }
}

TEST_F(OfferCommandsTest, ACardForAllPlayersIsPaidAndTakenByEveryoneAndLoggedOnce) {
    Player* boris = Seat("Борис");
    for (Player* seat : {anna, boris})
        GiveMoney(*seat, 5000);
    // Only anna runs the command, yet the card is marked forAll, so both seats pay 1000 and go
    // from 5000 to 4000.
    ASSERT_TRUE(TakeOffer(anna, Offered("подписка")).run());
    for (Player* seat : {anna, boris}) {
        SCOPED_TRACE(seat->title);
        EXPECT_EQ(seat->money(), 4000);
        EXPECT_TRUE(seat->HasCard("подписка"));
    }
    // Comparing the whole log, not just its last line, proves that the second seat's copy adds no
    // line.
    EXPECT_EQ(logLines, std::vector<std::string>{"подписка взята"});
}

TEST_F(OfferCommandsTest, WhatTheCashDoesNotCoverIsBorrowedBeforeThePayment) {
    anna->TakeCard(*Offered("сторож"), false);
    GiveMoney(*anna, 10000);
    const auto card = Offered("ремонт");
    // The card costs 50000 and the seat has 10000, so 40000 is missing and must come from a loan
    // before the payment.
    ASSERT_TRUE(TakeOffer(anna, card).run());
    EXPECT_TRUE(anna->HasLoanForCard(card.get()));
    // The balance is checked as a range, not as an exact sum: it may not go negative, and it must
    // end below the starting 10000.
    EXPECT_GE(anna->money(), 0);
    EXPECT_LT(anna->money(), 10000);
}

TEST_F(OfferCommandsTest, TheDismissalTakesTheNamedJobOnlyAndTheQueueGoesOnWithoutIt) {
    auto fired = std::make_shared<Card>("@fired");
    fired->category = CardCategory::Work;
    // The card names the job to remove by id, so its effect depends on whether the seat holds that
    // job.
    fired->setRemove("инженер");
    fired->setPrice(-5000);
    GiveMoney(*anna, 10000);
    ASSERT_TRUE(TakeOffer(anna, fired).run());
    EXPECT_TRUE(game->QueueRuns());
    // No such job is held yet, so the 5000 price is not charged either.
    EXPECT_EQ(anna->money(), 10000);

    anna->TakeCard(*Offered("инженер"), false);
    game->PauseQueue();
    ASSERT_TRUE(TakeOffer(anna, fired).run());
    EXPECT_FALSE(anna->HasCard("инженер"));
    // The dismissal card is used up by its effect and does not stay with the seat.
    EXPECT_FALSE(anna->HasCard("@fired"));
    EXPECT_TRUE(game->QueueRuns());
}

TEST_F(OfferCommandsTest, AnOpportunityIsListedForTheWholeMarkupAndTheQueueWaitsForTheAnswerer) {
    EXPECT_EQ(Reason(ListOpportunity(anna, Offered("стартап"), 0).check()), Reason(CommandRefusal::NoPrice));
    const auto card = Offered("стартап");
    // The command is kept in a variable because the lot it creates is read from it after run().
    ListOpportunity listing(anna, card, 25000);
    ASSERT_TRUE(listing.run());
    ASSERT_EQ(anna->lots.size(), 1u);
    EXPECT_EQ(anna->lots.front(), listing.lot());
    // This compares pointers: the lot refers to the very card that was offered, not to a copy.
    EXPECT_EQ(listing.lot()->card, card);
    EXPECT_EQ(listing.lot()->seller, anna->seat());
    EXPECT_EQ(listing.lot()->price, 25000);
    EXPECT_EQ(listing.lot()->lifetime, Marketplace::LifetimeForOpportunity(*card));
    EXPECT_TRUE(listing.lot()->isOpportunity());
    ExpectOneLineFrom("logLotSaleOnOpportunity");
    // Unlike taking or declining, listing leaves the queue paused.
    EXPECT_FALSE(game->QueueRuns());
    EXPECT_FALSE(anna->HasCard("стартап"));
}

TEST_F(OfferCommandsTest, AnOwnedBusinessWaitsOnTheMarketWhileAJobOrABankruptSeatsCardSellsAtOnce) {
    EXPECT_EQ(Reason(SellOwnedCard(anna, Offered("стартап"), 0).check()), Reason(CommandRefusal::NoPrice));
    struct Case {
        const char* name;
        const char* id;
        int64_t money;
        bool listed;
    };
    // The first and third cases share a card and differ only in the sign of the money, which
    // isolates the effect of a negative balance.
    for (const Case& c : {Case{"business", "стартап", 1000, true}, Case{"job", "сторож", 1000, false},
                          Case{"bankrupt seat's business", "стартап", -1000, false}}) {
        SCOPED_TRACE(c.name);
        // The business case leaves a lot behind, which would spoil the count of the next case.
        anna->lots.clear();
        GiveMoney(*anna, c.money);
        anna->TakeCard(*Offered(c.id), false);
        const auto held = anna->FindCard(c.id);
        ASSERT_TRUE(held);
        EXPECT_EQ(SellOwnedCard::GoesOnMarket(*anna, *held), c.listed);
        SellOwnedCard sale(anna, held, 30000);
        ASSERT_TRUE(sale.run());
        EXPECT_EQ(anna->lots.size(), c.listed ? 1u : 0u);
        // A listed card brings nothing yet. The job ends at 1000 + 30000 = 31000 and the bankrupt
        // seat at -1000 + 30000 = 29000.
        EXPECT_EQ(anna->money(), c.listed ? c.money : c.money + 30000);
        EXPECT_EQ(anna->HasCard(c.id), c.listed);
        // A listed card is still held by its seller, so it is removed here before the next case.
        anna->RemoveCardWithID(c.id, false, false);
    }
    EXPECT_FALSE(game->QueueRuns());
}

}  // namespace
