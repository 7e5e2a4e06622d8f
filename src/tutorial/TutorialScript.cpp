/*
 * Holds the tutorial as one table of steps and finds a step by its own id or by the id it follows.
 * Small helpers build the actions and leave rules that fill the rows. The table is built on first
 * use and not changed afterwards, so pointers and spans into it stay valid while the manager's
 * tasks are suspended. The `from` links decide what follows what; neither the row order nor the
 * size of the ids does.
 */
#include "tutorial/TutorialStep.h"

#include <algorithm>

namespace {

using C = TutorialControl;
using K = TutorialAction::Kind;
using W = TutorialWait;
using A = std::vector<TutorialAction>;

// Slots an action does not need keep their fillers: a Popup carries diceButton as its control.
// Readers must therefore test the kind first, as the manager does when it looks for Pointer and
// diceButton together. The name is a view that owns no text, so what is passed must live as long
// as the table, as a string literal does.
TutorialAction Act(K kind, C control = C::diceButton, int32_t number = 0, std::string_view name = {}) {
    return {kind, control, number, name};
}
TutorialAction On(C c) {
    return Act(K::On, c);
}
TutorialAction Off(C c) {
    return Act(K::Off, c);
}
// In the script this answers ForceOff for the dice: step 14 forces them off and step 23 forces
// them on again.
TutorialAction ForceOn(C c) {
    return Act(K::ForceOn, c);
}
TutorialAction ForceOff(C c) {
    return Act(K::ForceOff, c);
}
// The key selects the text "tutorial" plus the number, so Popup(12) needs "tutorial12". The data
// check demands it in both "ru" and "en".
TutorialAction Popup(int32_t key) {
    return Act(K::Popup, C::diceButton, key);
}
TutorialAction Pointer(C c) {
    return Act(K::Pointer, c);
}
// The row travels in the number slot and the tab in the control slot: Demo(1, C::statTime) becomes
// control statTime with number 1.
TutorialAction Demo(int32_t row, C tab) {
    return Act(K::Demo, tab, row);
}
TutorialAction RowDragOn(int32_t row) {
    return Act(K::RowDragOn, C::diceButton, row);
}
// Each use in the script is undone by RowDragOn for the same row in the following step, for
// example row 0 at 43 and 44, or row 1 at 55 and 56. Removing one of a pair leaves the other
// without its counterpart.
TutorialAction RowDragOff(int32_t row) {
    return Act(K::RowDragOff, C::diceButton, row);
}
TutorialAction Named(std::string_view name) {
    return Act(K::Named, C::diceButton, 0, name);
}
// The number is sent as the "Step" value of the "Tutorial" event; it is not a script id. Steps 44
// and 54 send 1 and 2.
TutorialAction StepEvent(int32_t step) {
    return Act(K::StepEvent, C::diceButton, step);
}
TutorialAction Do(K kind) {
    return Act(kind);
}

// The defaults suit kinds that read neither value: seconds matter to Delay alone, and the index to
// Index alone.
TutorialLeave Leave(TutorialLeave::Kind kind, double seconds = 0, int32_t index = -1) {
    return {kind, seconds, index};
}
TutorialLeave AtOnce() {
    return Leave(TutorialLeave::Kind::AtOnce);
}
// The pressed step stays current for these seconds, so a roll for that press has to stand on the
// step itself. The hints disappear at once all the same.
TutorialLeave After(double seconds) {
    return Leave(TutorialLeave::Kind::Delay, seconds);
}
// Used where the choice dialog reports which option was taken. Step 32 waits for index 1 and
// leaves only the centre option on; step 52 waits for 0 and leaves only the left one.
TutorialLeave OnIndex(int32_t index) {
    return Leave(TutorialLeave::Kind::Index, 0, index);
}
// Click reports do nothing on such a step. Steps 22 and 43 move on by a tab press instead, while
// 11 and 12 need a direct call of MoveToNextStep.
TutorialLeave Ignored() {
    return Leave(TutorialLeave::Kind::Ignored);
}
// Belongs to 135, the last step: its click disables the tutorial and logs the completion, with no
// further step looked up.
TutorialLeave End() {
    return Leave(TutorialLeave::Kind::End);
}

// The three dice-step stagings: the dice on, its popup and the pointer on it.
A DiceStaging(int32_t popup) {
    // The Pointer is more than a hint: the manager recognises a dice step by it and then fixes the
    // landing card. Steps 13 and 23 need further actions and spell out their staging, so they must
    // keep that Pointer as well.
    return {On(C::diceButton), Popup(popup), Pointer(C::diceButton)};
}

// A row gives the id, the id it follows, the actions done at once, the wait, the actions after it,
// the pause in seconds, the staging, the leave rule, the forced roll and the forced card; the last
// two may be left out. Ids are labels with gaps: 119 leads through 1110, 1111 and 1112 to 121. An
// inserted row needs an unused id and takes over the `from` of the row it precedes, which must
// then name the new id.
const std::vector<TutorialStep>& Script() {
    // A roll must stand on the step that is current when it is read, just after the press. Step 13
    // leaves after 1.5 seconds and carries its own 4; step 71 leaves at once, so its 4 stands on
    // 72. Changing such a leave rule means moving the roll. A changed roll also shifts all later
    // landings, which the data check compares with its own list. Buttons are restored by later
    // rows: the four that 11 switches off come back on in 12.
    static const std::vector<TutorialStep> script = {
        {11,
         -1,
         {Do(K::Begin)},
         W::CharacterShown,
         {Off(C::characterSelectLeftButton), Off(C::characterSelectRightButton), Off(C::characterSelectBackButton),
          Off(C::characterCreateButton)},
         0.5,
         {On(C::characterConfirmButton), Pointer(C::characterConfirmButton)},
         Ignored()},
        {12,
         11,
         {On(C::characterSelectLeftButton), On(C::characterSelectRightButton), On(C::characterSelectBackButton),
          On(C::characterCreateButton), Off(C::dreamBackButton)},
         W::None,
         {},
         0.5,
         {On(C::dreamConfirmButton), On(C::dreamSelectLeft), On(C::dreamSelectRight), Popup(12),
          Pointer(C::dreamConfirmButton)},
         Ignored()},
        {13,
         12,
         {On(C::dreamBackButton), Off(C::statIncome), Off(C::statExpenses), Off(C::statActive), Off(C::statPassive),
          Off(C::statTime), Off(C::statCharacter)},
         W::DiceReady,
         {},
         0,
         {Do(K::DisableLogButtons), On(C::diceButton), Popup(13), Pointer(C::diceButton)},
         After(1.5),
         4},
        {14,
         13,
         {ForceOff(C::diceButton)},
         W::OfferShown,
         {Off(C::cardEventBank)},
         0.3,
         {Popup(14), Pointer(C::cardEventOkay)},
         AtOnce(),
         -1,
         "купили обновку"},
        {22,
         14,
         {Do(K::GlideEventPopup)},
         W::OfferShown,
         {Off(C::cardEventOkay)},
         0.4,
         {ForceOn(C::statIncome), Popup(22), Pointer(C::statIncome)},
         Ignored()},
        {23,
         22,
         {},
         W::None,
         {},
         0.5,
         {Popup(23), ForceOn(C::diceButton), Pointer(C::diceButton), Do(K::WatchMove)},
         AtOnce()},
        {31, 23, {}, W::None, {}, 0.5, {}, After(0.5), 6},
        {32,
         31,
         {},
         W::ChoiceShown,
         {Off(C::threeChoiseLeft), Off(C::threeChoiseRight), Off(C::threeChoiseCancel)},
         0.3,
         {Popup(32), Pointer(C::threeChoiseCenter)},
         OnIndex(1)},
        {33,
         32,
         {On(C::threeChoiseLeft), On(C::threeChoiseRight), On(C::threeChoiseCancel)},
         W::EducationShown,
         {Off(C::educationCancel)},
         0.4,
         {Popup(33)},
         AtOnce(),
         -1,
         "подготовка руководителя туториал"},
        {41, 33, {}, W::None, {}, 0.5, DiceStaging(41), After(1.5), 4, "антивирус туториал"},
        {42, 41, {}, W::OfferShown, {Off(C::cardEventCancel)}, 0.4, {Pointer(C::cardEventOkay)}, AtOnce()},
        {43,
         42,
         {Off(C::diceButton)},
         W::BookkeeperShown,
         {},
         0.5,
         {RowDragOff(0), On(C::statExpenses), Popup(43), Pointer(C::statExpenses)},
         Ignored()},
        {44,
         43,
         {},
         W::BookkeeperShown,
         {RowDragOn(0)},
         0.5,
         {Popup(44), Demo(0, C::statExpenses), Named("Tutorial_step1"), StepEvent(1)},
         AtOnce()},
        {45, 44, {}, W::None, {}, 0.5, {Pointer(C::BookKeeperOk)}, AtOnce()},
        {51, 45, {}, W::None, {}, 0.5, DiceStaging(51), After(1), 4},
        {52,
         51,
         {},
         W::ChoiceShown,
         {Off(C::threeChoiseCenter), Off(C::threeChoiseRight), Off(C::threeChoiseCancel)},
         0.5,
         {Popup(52), Pointer(C::threeChoiseLeft)},
         OnIndex(0)},
        {53,
         52,
         {},
         W::ChoiceBusiness,
         {On(C::threeChoiseLeft), Off(C::threeChoiseCenter), Off(C::threeChoiseRight), Off(C::threeChoiseCancel)},
         0.3,
         {Popup(53), Pointer(C::threeChoiseLeft)},
         OnIndex(0)},
        {54,
         53,
         {},
         W::OfferShown,
         {Off(C::cardEventCancel), Off(C::cardEventBank)},
         0.4,
         {Popup(54), Pointer(C::cardEventOkay), Named("Tutorial_step2"), StepEvent(2)},
         AtOnce(),
         -1,
         "репетиторство"},
        {55,
         54,
         {},
         W::BookkeeperShown,
         {},
         0.5,
         {RowDragOff(1), On(C::statActive), Popup(55), Demo(0, C::statActive)},
         AtOnce()},
        {56,
         55,
         {},
         W::BookkeeperShown,
         {},
         0.5,
         {RowDragOn(1), On(C::statTime), Popup(56), Demo(1, C::statTime)},
         AtOnce()},
        {57, 56, {}, W::None, {}, 0.5, {Pointer(C::BookKeeperOk)}, AtOnce()},
        {61, 57, {}, W::None, {}, 0.5, DiceStaging(61), After(2), 6},
        {62, 61, {}, W::None, {}, 0.5, {Popup(62), Pointer(C::notificationOk)}, AtOnce()},
        {63, 62, {}, W::OfferShown, {Off(C::cardEventCancel)}, 0.4, {Popup(63), Pointer(C::cardEventOkay)}, AtOnce()},
        // The Active tab is switched on while the demonstration shows the Income tab.
        {64,
         63,
         {},
         W::BookkeeperShown,
         {},
         0.5,
         {RowDragOff(1), On(C::statActive), Popup(64), Demo(0, C::statIncome)},
         AtOnce()},
        {65,
         64,
         {},
         W::BookkeeperShown,
         {},
         0.5,
         {RowDragOn(1), On(C::statTime), Popup(65), Demo(1, C::statTime)},
         AtOnce()},
        {66, 65, {}, W::None, {}, 0.5, {Pointer(C::BookKeeperOk)}, AtOnce()},
        {71, 66, {}, W::None, {}, 0.5, DiceStaging(71), AtOnce()},
        {72,
         71,
         {Off(C::diceButton)},
         W::None,
         {},
         0.5,
         {Popup(72), Pointer(C::cardEventOkay)},
         AtOnce(),
         4,
         "сверхурочная работа 2"},
        {81, 72, {}, W::None, {}, 0.5, DiceStaging(81), After(0.5), 3},
        {82,
         81,
         {},
         W::ChoiceShown,
         {Off(C::threeChoiseCenter), Off(C::threeChoiseRight), Off(C::threeChoiseCancel)},
         0.5,
         {Pointer(C::threeChoiseLeft)},
         OnIndex(0),
         3},
        {83,
         82,
         {},
         W::ChoiceBusiness,
         {Off(C::threeChoiseCenter), Off(C::threeChoiseRight), Off(C::threeChoiseCancel)},
         0.5,
         {Pointer(C::threeChoiseLeft)},
         OnIndex(0)},
        {84, 83, {}, W::None, {}, 0.5, {Popup(84), Pointer(C::cardEventCancel)}, AtOnce(), -1, "нейл-сервис"},
        {91, 84, {}, W::None, {}, 0.5, DiceStaging(91), After(0.5), 3},
        {92,
         91,
         {},
         W::ChoiceShown,
         {Off(C::threeChoiseLeft), Off(C::threeChoiseCenter)},
         0.5,
         {Pointer(C::threeChoiseRight)},
         AtOnce(),
         3},
        {93, 92, {}, W::None, {}, 0.5, {Off(C::timeCancel), Popup(93)}, AtOnce(), -1, "целеполагание"},
        {101, 93, {}, W::None, {}, 0.5, DiceStaging(101), AtOnce(), 6},
        {102, 101, {}, W::None, {}, 0.5, {Pointer(C::notificationOk)}, AtOnce(), 6},
        {103, 102, {}, W::BookkeeperShown, {}, 0.5, {Demo(0, C::statIncome)}, AtOnce()},
        {104, 103, {}, W::None, {}, 0.5, {Pointer(C::BookKeeperOk)}, AtOnce()},
        {105, 104, {}, W::OfferShown, {Off(C::cardEventCancel)}, 0.4, {Pointer(C::cardEventOkay)}, AtOnce()},
        {111, 105, {}, W::None, {}, 0.5, DiceStaging(111), After(1.5), 7},
        {112,
         111,
         {},
         W::ChoiceShown,
         {Off(C::threeChoiseLeft), Off(C::threeChoiseRight), Off(C::threeChoiseCancel)},
         0.5,
         {Pointer(C::threeChoiseCenter)},
         OnIndex(1),
         7},
        {113,
         112,
         {},
         W::ChoiceRealty,
         {Off(C::threeChoiseCenter), Off(C::threeChoiseRight), Off(C::threeChoiseCancel)},
         0.4,
         {Pointer(C::threeChoiseLeft)},
         OnIndex(0)},
        {114,
         113,
         {},
         W::OfferShown,
         {},
         0,
         {On(C::cardEventBank), Off(C::cardEventOkay), Off(C::cardEventCancel), Popup(114), Pointer(C::cardEventBank)},
         AtOnce(),
         -1,
         "деревенский дом"},
        {115, 114, {}, W::BankShown, {}, 0, {Off(C::bankDeposit), Off(C::bankClose), Popup(115)}, AtOnce()},
        {116, 115, {}, W::BookkeeperShown, {}, 0.5, {RowDragOff(1), Popup(116), Demo(0, C::statExpenses)}, AtOnce()},
        {117,
         116,
         {},
         W::BookkeeperShown,
         {},
         0.5,
         {RowDragOn(1), On(C::statPassive), Popup(117), Demo(1, C::statPassive)},
         AtOnce()},
        {118, 117, {}, W::None, {}, 0.5, {Pointer(C::BookKeeperOk)}, AtOnce()},
        {119, 118, {}, W::None, {}, 0.5, {Popup(119), Pointer(C::cardEventOkay)}, AtOnce()},
        {1110, 119, {}, W::BookkeeperShown, {}, 0.5, {RowDragOff(1), Demo(0, C::statActive)}, AtOnce()},
        {1111, 1110, {}, W::BookkeeperShown, {}, 0.5, {RowDragOn(1), Demo(1, C::statTime)}, AtOnce()},
        {1112, 1111, {}, W::None, {}, 0.5, {Pointer(C::BookKeeperOk)}, AtOnce()},
        {121, 1112, {}, W::None, {}, 0.5, DiceStaging(121), AtOnce(), 4},
        {122, 121, {}, W::None, {}, 0.5, {Popup(122)}, AtOnce(), 4, "quest[3]"},
        {123, 122, {}, W::None, {}, 0, {Pointer(C::cardEventOkay)}, AtOnce()},
        {131, 123, {}, W::None, {}, 0.5, DiceStaging(131), AtOnce(), 5},
        {132, 131, {}, W::None, {}, 0.5, {Pointer(C::notificationOk)}, AtOnce(), 5},
        {133, 132, {}, W::BookkeeperShown, {}, 0.5, {Demo(0, C::statTime)}, AtOnce()},
        {134, 133, {}, W::None, {}, 0.5, {Pointer(C::BookKeeperOk)}, AtOnce()},
        {135, 134, {Do(K::Achievement)}, W::None, {}, 0.5, {Popup(135), Pointer(C::cardEventOkay)}, End()},
    };
    return script;
}

}  // namespace

std::span<const TutorialStep> TutorialScript() {
    return Script();
}

// The value -1, used before the start, matches no id and gives null, which the manager turns into
// no forced roll and no forced card.
const TutorialStep* TutorialStepOf(int32_t id) {
    const auto& script = Script();
    const auto at =
        std::find_if(script.begin(), script.end(), [id](const TutorialStep& step) { return step.id == id; });
    return at == script.end() ? nullptr : &*at;
}

// Passing -1 finds step 11, the one row that follows it. Passing 135 gives null, since no row
// names it in `from`, and so does an unknown id.
const TutorialStep* TutorialStepAfter(int32_t id) {
    const auto& script = Script();
    // Takes the first match, so two rows with the same `from` would leave the second one
    // unreachable.
    const auto at =
        std::find_if(script.begin(), script.end(), [id](const TutorialStep& step) { return step.from == id; });
    return at == script.end() ? nullptr : &*at;
}
