/*
 * Checks what turning the tutorial off must undo and what it must leave alone. Cases put the
 * script at a step, set something going, such as an advance, a pause, a drag demonstration or a
 * loan mark, and then disable the tutorial. After that they step time well past the point where
 * the pending work would have run and look for changes. Others check that forced-off buttons get
 * their own state back, and that a start from nothing sends its events in order.
 */
#include "game/CameraGlide.h"
#include "ui/turn/EventView.h"
#include "ui/tutorial/TutorialDrag.h"
#include "ui/tutorial/TutorialFixture.h"
#include "ui/tutorial/TutorialGuide.h"
#include "ui/tutorial/TutorialPointer.h"
#include "ui/tutorial/TutorialPopup.h"

#include <functional>

namespace {

using C = TutorialControl;

class TutorialDisableTest : public TutorialFixture {
protected:
    // What a pending step could still change: the id, the controls' states, the hints, the events.
    struct Snapshot {
        int32_t id;
        std::vector<bool> controls;
        std::string popup;
        bool pointed;
        std::size_t events;
        // The defaulted comparison covers each field, so a field added here is compared without
        // further work.
        bool operator==(const Snapshot&) const = default;
    };
    // The values in braces follow the order in which the fields are declared. The list of controls
    // starts empty and is filled by the loop below.
    Snapshot Take() const {
        Snapshot snapshot{tutorial->CurrentTutorialStep,
                          {},
                          TutorialGuide::instance()->popup()->text(),
                          TutorialGuide::instance()->highlight()->target() != nullptr,
                          analytics.events.size()};
        for (const C control : {C::diceButton, C::cardEventBank, C::cardEventOkay, C::cardEventCancel, C::statIncome,
                                C::statExpenses, C::logBank})
            snapshot.controls.push_back(Enabled(control));
        return snapshot;
    }
    std::shared_ptr<Card> Offered() const { return CardsDeck::instance()->GetCardByID("купили обновку"); }
};

// Each case sets something pending, disables the tutorial, turns the mode back on and, where
// needed, causes the event that the pending step was waiting for. The state must then stay the
// same for ten seconds.
TEST_F(TutorialDisableTest, NoStepRunsAfterADisableWhateverWasPending) {
    const struct {
        const char* pending;
        std::function<void()> arm;
        std::function<void()> after;
    } cases[] = {
        {"an armed advance",
         [this] {
             At(13);
             tutorial->handleButtonClicks(-1);
         },
         {}},
        {"a step waiting for its window",
         [this] {
             At(13);
             tutorial->MoveToNextStep();
         },
         [this] { ui->ShowEvent(Offered()); }},
        {"a step in its pause",
         [this] {
             At(22);
             tutorial->MoveToNextStep();
             // After 0.2 seconds the step is still in its pause. The next case waits a full second
             // at the same step, which takes it past the pause to the watch for a move.
             StepSeconds(0.2);
         },
         {}},
        {"the move watch",
         [this] {
             At(22);
             tutorial->MoveToNextStep();
             StepSeconds(1);
         },
         [this] { game->MakeTurn(); }},
    };
    StartTutorialParty();
    // The view comes to the player first: the dice wait for it, and would light meanwhile.
    for (int frame = 0; frame < 400 && CameraGlide::super; ++frame)
        StepFrames(1);
    ASSERT_FALSE(CameraGlide::super);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pending);
        TutorialManager::TutorialEnabled = true;
        c.arm();
        tutorial->DisableTutorial();
        // Tutorial mode back on, as a replay would set it: what was pending must still not run.
        TutorialManager::TutorialEnabled = true;
        // Some cases have nothing to do here and leave the function empty. Calling an empty
        // std::function would throw.
        if (c.after)
            c.after();
        // One frame lets the event's own effects show before the state is recorded, so a later
        // difference can only come from a step that should not have run.
        StepFrames(1);
        const Snapshot before = Take();
        StepSeconds(10);
        EXPECT_EQ(tutorial->CurrentTutorialStep, -1);
        EXPECT_TRUE(Take() == before);
        ui->eventView->ForceHide();
    }
}

// The demonstration isn't cut off by the disable itself. It notices at its next check, so the test
// gives it ten seconds and then expects it ended with the hand fully faded.
TEST_F(TutorialDisableTest, ADemonstrationEndsAtItsFirstCheckAfterADisable) {
    At(44);
    QWidget* from = Control(C::logBank)->button();
    QWidget* to = Control(C::statExpenses)->button();
    TutorialGuide::instance()->draggy()->dragFromTo(from, to, 44);
    StepSeconds(1);
    EXPECT_TRUE(TutorialGuide::instance()->draggy()->isDemonstrating());
    tutorial->DisableTutorial();
    StepSeconds(10);
    EXPECT_FALSE(TutorialGuide::instance()->draggy()->isDemonstrating());
    EXPECT_EQ(TutorialGuide::instance()->draggy()->handAlpha(), 0.0f);
}

TEST_F(TutorialDisableTest, GivingTheButtonsBackLeavesAButtonItsWindowTurnedOffOff) {
    // The offered card's window has OK on and, for a card that must be taken, cancel off.
    StartTutorialParty();
    // Shown first outside the script, to prove that the window itself has OK on. OK being off
    // further down is then the tutorial's doing.
    ui->ShowEvent(Offered());
    StepSeconds(0.6);
    ASSERT_TRUE(Enabled(C::cardEventOkay));
    ui->eventView->ForceHide();
    At(14);
    tutorial->MoveToNextStep();
    ui->ShowEvent(Offered());
    StepFrames(1);
    ASSERT_FALSE(Enabled(C::cardEventOkay));
    // Recorded instead of assumed, since the window decides by the card whether cancel is on.
    // Disabling must leave it at this value.
    const bool cancelOfItsOwn = Enabled(C::cardEventCancel);
    // The window turns its bank button off for a reason of its own.
    Control(C::cardEventBank)->button()->setEnabled(false);
    // Three buttons, three outcomes: OK comes back on because only the tutorial held it off,
    // cancel keeps the value recorded, and the bank button stays off because it was turned off
    // directly on the widget.
    tutorial->DisableTutorial();
    EXPECT_TRUE(Enabled(C::cardEventOkay));
    EXPECT_EQ(Enabled(C::cardEventCancel), cancelOfItsOwn);
    EXPECT_FALSE(Enabled(C::cardEventBank));
    EXPECT_FALSE(Control(C::diceButton)->forceDisabled());
}

// Moving on from step 13 forces the dice off, and the loan mark sets a flag. A single disable must
// undo both and bring the popup back to no shift.
TEST_F(TutorialDisableTest, DisablingGivesBackAForcedOffDiceAndClearsTheLoanMarks) {
    At(13);
    tutorial->MoveToNextStep();
    EXPECT_TRUE(Control(C::diceButton)->forceDisabled());
    tutorial->ShowBankLoanOkMark();
    tutorial->DisableTutorial();
    EXPECT_FALSE(Control(C::diceButton)->forceDisabled());
    EXPECT_FALSE(tutorial->_bankOkMarkShowed);
    EXPECT_EQ(TutorialGuide::instance()->popup()->shift(), 0.0f);
}

// Giving buttons back must not mean switching them on: with no party there is no state of their
// own in which they would be usable.
TEST_F(TutorialDisableTest, DecliningBeforeAnyPartyLeavesTheDiceAndServicesOff) {
    // The seats window's tutorial question answered no: there is still nothing to roll or look at.
    ASSERT_FALSE(Control(C::diceButton)->IsInteractable());
    tutorial->DisableTutorial();
    for (const ButtonPressing* button : {ui->turnButton, ui->bankButton, ui->stockButton, ui->marketButton})
        EXPECT_FALSE(button->IsInteractable()) << button->button()->objectName().toStdString();
}

TEST_F(TutorialDisableTest, EachLoanMarkIsShownOnceUntilAnotherIsShown) {
    using Mark = void (*)(TutorialManager&);
    // Lambdas without captures convert to plain function pointers, which lets the table below hold
    // them.
    const Mark sumMark = [](TutorialManager& manager) { manager.ShowBankLoanSumMark(); };
    const Mark yearsMark = [](TutorialManager& manager) { manager.ShowBankLoanYearsMark(); };
    const Mark okMark = [](TutorialManager& manager) { manager.ShowBankLoanOkMark(); };
    // Each row gives a mark to show and the three flags expected after it. The rows build on one
    // another: showing the sum mark twice changes nothing, another mark clears it, and the last
    // row shows it can come back.
    const struct {
        Mark mark;
        bool sum, years, ok;
    } marks[] = {{sumMark, true, false, false},
                 {sumMark, true, false, false},
                 {yearsMark, false, true, false},
                 {okMark, false, false, true},
                 {sumMark, true, false, false}};
    for (const auto& m : marks) {
        m.mark(*tutorial);
        EXPECT_EQ(tutorial->_bankSumMarkShowed, m.sum);
        EXPECT_EQ(tutorial->_bankYearsMarkShowed, m.years);
        EXPECT_EQ(tutorial->_bankOkMarkShowed, m.ok);
    }
    // A new tutorial game starts with no mark shown.
    tutorial->DisableTutorial();
    // The mark is set while the tutorial is off, so the flag is up when the new game begins and
    // the first step has to be what clears it.
    tutorial->ShowBankLoanSumMark();
    TutorialManager::TutorialEnabled = true;
    tutorial->MoveToNextStep();
    EXPECT_EQ(tutorial->CurrentTutorialStep, 11);
    EXPECT_FALSE(tutorial->_bankSumMarkShowed);
}

// The first step moves the script to id 11. Both analytics services write to one list, so the
// comparison also fixes the order: the named event comes before the standard one.
TEST_F(TutorialDisableTest, TheStartSendsItsEventsAndThePackagedDataPassesItsCheck) {
    tutorial->MoveToNextStep();
    EXPECT_EQ(tutorial->CurrentTutorialStep, 11);
    EXPECT_TRUE(tutorial->TutorialInProcess);
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"Tutorial_enter", "begin"}));
    EXPECT_TRUE(tutorial->CanOffer());
}

}  // namespace
