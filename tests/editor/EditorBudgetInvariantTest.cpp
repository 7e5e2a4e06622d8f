/*
 * Plays scripted editing sequences against the character editor and checks after each step that
 * its running points and hours match totals worked out afresh. Each sequence is run from three
 * starts: a new character, a built-in one, and a custom one already saved and reopened. The test
 * body turns to the page of a step, runs it and checks; at the end it saves, reloads from disk,
 * reopens and expects the same totals. A sequence therefore has to finish with neither total below
 * zero.
 */
#include "EditorFixture.h"

#include "config/SettingsManager.h"

#include <functional>
#include <vector>

namespace {

// Where an editing sequence starts.
enum class Start { New, BuiltInOffTheCashList, ReopenedCustom };

// One editing step. The page is counted from 0 and the test turns to it before run is called, so
// run needn't navigate. The fixture is passed along for steps that must answer a dialog.
struct Action {
    int32_t page;
    std::string name;
    std::function<void(CreateCharacterView&, EditorFixture&)> run;
};

// The name becomes part of the test's name, so two sequences may not share one, even after NameOf
// has replaced their punctuation and spaces.
struct Sequence {
    std::string name;
    std::vector<Action> actions;
};

class EditorBudgetInvariantTest : public EditorFixture,
                                  public testing::WithParamInterface<std::tuple<Sequence, Start>> {
protected:
    // The base goes first because it creates the editor that the callback is set on.
    void SetUp() override {
        EditorFixture::SetUp();
        SettingsManager::timeFree = 600;
        editor->onCharacterSaved = [this](const CharacterCard& card) {
            // A character saved again replaces its older entry instead of standing beside it. The
            // new entry goes to the end, which is why the callers of ReloadAndOpen find the
            // character just saved at back().
            std::erase_if(deck->characterCards, [&](const CharacterCard& held) { return held.UID == card.UID; });
            deck->characterCards.push_back(card);
        };
    }

    void GoTo(int32_t page) {
        // Pages are turned one at a time with the editor's own buttons. The loops end only when
        // the wanted page is reached, so the target must be one that the tabs lead to.
        while (editor->currentPage() < page)
            editor->NextTab();
        while (editor->currentPage() > page)
            editor->PrevTab();
    }

    // Done through the question of the points left; the editor closes with the character saved.
    void Save() {
        GoTo(2);
        editor->OnNameChanged("Проба");
        editor->Done();
        // The question comes up only while points are left. Answer insists on an open dialog, so
        // calling it with a balance of zero would fail the test.
        if (editor->pointsLeft() > 0)
            Answer(true);
        ASSERT_FALSE(editor->isOn());
    }

    // Reads the custom characters back as at the next start and opens the one of that UID.
    void ReloadAndOpen(uint32_t uid) {
        // Emptying the list makes sure the character found was read from its file. The UID is
        // taken by value because callers read it from the back of this same list, and a reference
        // would dangle here.
        deck->characterCards.clear();
        deck->LoadCharacters(game->cellCount());
        const auto found = std::find_if(deck->characterCards.begin(), deck->characterCards.end(),
                                        [&](const CharacterCard& card) { return card.UID == uid; });
        ASSERT_NE(found, deck->characterCards.end());
        const CharacterCard character = *found;
        ui->ShowCreateCharacter(&character);
        ASSERT_TRUE(editor->isOn());
    }

    // Brings the editor to the chosen start and checks the totals once before the first step, so
    // that a mismatch caused by opening isn't blamed on the sequence.
    void Open(Start start) {
        switch (start) {
            case Start::New:
                ui->ShowCreateCharacter(nullptr);
                break;
            case Start::BuiltInOffTheCashList: {
                CharacterCard builtIn;
                builtIn.UID = 3;
                builtIn.SetTitleDict(NewLanguageTexts({{"ru", "Пётр"}}));
                // Falls between entries of the cash list: the fixture's rules go from 100 to 500
                // in steps of 50, so the neighbours are 300 and 350.
                builtIn.money = 333;
                builtIn.age = 50;
                builtIn.avatarName = "5";
                builtIn.Difficulty = GameDifficulty::Special;
                // Holding the first and the second child's cards together stands for two children.
                builtIn.cardIDs = {"курьер", "курение", "ребёнок1", "ребёнок2"};
                deck->characterCards.push_back(builtIn);
                ui->ShowCreateCharacter(&builtIn);
                break;
            }
            case Start::ReopenedCustom: {
                // Family, three children and guardianship each carry points in the rules (-5, 12
                // and 4), so the saved file has to bring back all of them for the totals to agree.
                ui->ShowCreateCharacter(nullptr);
                editor->pageOne().OnFamilyToggleChanged(true);
                editor->pageOne().OnChildBtnPressed(3);
                editor->pageOne().OnGuardianshipToggleChanged(true);
                editor->OnDifficultSelected(1);
                Save();
                ReloadAndOpen(deck->characterCards.back().UID);
                break;
            }
        }
        ASSERT_TRUE(editor->isOn());
        ExpectInvariant("opening");
    }
};

TEST_P(EditorBudgetInvariantTest, RunningTotalsEqualTheRecomputedBudgetAfterEveryStepAndAfterSavingAndReopening) {
    const auto& [sequence, start] = GetParam();
    Open(start);
    for (const Action& action : sequence.actions) {
        GoTo(action.page);
        action.run(*editor, *this);
        ExpectInvariant(action.name);
    }
    // Kept by value, since saving closes this session and reopening builds the totals again.
    const int32_t points = editor->pointsLeft();
    const int32_t hours = editor->hoursLeft();
    ASSERT_GE(points, 0);
    ASSERT_GE(hours, 0);
    Save();
    ReloadAndOpen(deck->characterCards.back().UID);
    EXPECT_EQ(editor->pointsLeft(), points);
    EXPECT_EQ(editor->hoursLeft(), hours);
    ExpectInvariant("reopening");
}

// Picks a job the way a player does, career button first. Seminar steps on page 1 also call
// OnCardSelected with 0, so the steps that use CareerTo are all set on page 0.
void CareerTo(CreateCharacterView& editor, const std::string& id) {
    editor.pageOne().OnCareerBtnDown();
    editor.OnCardSelected(id, 0);
}

// Steps build on one another: each begins with whatever the previous ones left chosen, so
// reordering them changes what is tested. Several repeat or undo a choice, because a running total
// drifts most easily when something is added twice or taken back.
const std::vector<Sequence> kSequences = {
    {"cash",
     {{0, "next 3", [](auto& e, auto&) { e.pageOne().CashDropDownNext(3); }},
      {0, "prev 1", [](auto& e, auto&) { e.pageOne().CashDropDownPrev(1); }},
      {0, "last entry",
       [](auto& e, auto&) { e.pageOne().OnMoneyChanged(static_cast<int32_t>(e.pageOne().cashValues().size()) - 1); }},
      {0, "first entry", [](auto& e, auto&) { e.pageOne().OnMoneyChanged(0); }}}},
    {"age",
     {{0, "40", [](auto& e, auto&) { e.OnAgeChanged(40); }},
      {1, "30", [](auto& e, auto&) { e.OnAgeChanged(30); }},
      {2, "55", [](auto& e, auto&) { e.OnAgeChanged(55); }}}},
    {"difficulty",
     {{0, "High", [](auto& e, auto&) { e.OnDifficultSelected(2); }},
      {0, "Easy", [](auto& e, auto&) { e.OnDifficultSelected(0); }},
      {0, "Medium", [](auto& e, auto&) { e.OnDifficultSelected(1); }}}},
    {"children",
     {{0, "two", [](auto& e, auto&) { e.pageOne().OnChildBtnPressed(2); }},
      {0, "two again", [](auto& e, auto&) { e.pageOne().OnChildBtnPressed(2); }},
      {0, "three", [](auto& e, auto&) { e.pageOne().OnChildBtnPressed(3); }},
      {0, "one", [](auto& e, auto&) { e.pageOne().OnChildBtnPressed(1); }},
      {0, "toggle off", [](auto& e, auto&) { e.pageOne().OnChildrenToggleChanged(false); }},
      {0, "toggle on", [](auto& e, auto&) { e.pageOne().OnChildrenToggleChanged(true); }}}},
    {"family",
     {{0, "family on", [](auto& e, auto&) { e.pageOne().OnFamilyToggleChanged(true); }},
      {0, "guardianship on", [](auto& e, auto&) { e.pageOne().OnGuardianshipToggleChanged(true); }},
      {0, "family off", [](auto& e, auto&) { e.pageOne().OnFamilyToggleChanged(false); }}}},
    {"career with needs held",
     {{1, "economic", [](auto& e, auto&) { e.pageTwo().OnToggleChanged(CharacterEditorTabTwo::Economic, true); }},
      {1, "seminar", [](auto& e, auto&) { e.OnCardSelected("семинар1", 0); }},
      {0, "analyst", [](auto& e, auto&) { CareerTo(e, "аналитик"); }},
      {0, "courier", [](auto& e, auto&) { CareerTo(e, "курьер"); }}}},
    {"career with one alternative",
     {{1, "economic and managerial",
       [](auto& e, auto&) {
           // Neither of these two meets the need of the engineer, technical or humanitarian, so
           // the career step that follows has to deal with an unmet need.
           e.pageTwo().OnToggleChanged(CharacterEditorTabTwo::Economic, true);
           e.pageTwo().OnToggleChanged(CharacterEditorTabTwo::Managerial, true);
       }},
      {0, "engineer", [](auto& e, auto&) { CareerTo(e, "инженер"); }},
      {0, "watchman without points", [](auto& e, auto&) { CareerTo(e, "сторож"); }}}},
    {"career with three alternatives",
     {{0, "scientist", [](auto& e, auto&) { CareerTo(e, "учёный"); }},
      {0, "technical chosen", [](auto& e, auto&) { e.pageOne().OnEducationSelectViewClosed({"technical"}); }},
      {0, "engineer", [](auto& e, auto&) { CareerTo(e, "инженер"); }}}},
    {"third toggle lock",
     {{1, "economic", [](auto& e, auto&) { e.pageTwo().OnToggleChanged(CharacterEditorTabTwo::Economic, true); }},
      {1, "technical", [](auto& e, auto&) { e.pageTwo().OnToggleChanged(CharacterEditorTabTwo::Technical, true); }},
      {1, "humanitarian refused",
       [](auto& e, auto&) { e.pageTwo().OnToggleChanged(CharacterEditorTabTwo::Humanitarian, true); }},
      {1, "economic off", [](auto& e, auto&) { e.pageTwo().OnToggleChanged(CharacterEditorTabTwo::Economic, false); }},
      {1, "humanitarian",
       [](auto& e, auto&) { e.pageTwo().OnToggleChanged(CharacterEditorTabTwo::Humanitarian, true); }}}},
    {"job question",
     {{0, "bookkeeper", [](auto& e, auto&) { CareerTo(e, "бухгалтер"); }},
      {1, "economic off, no",
       [](auto& e, auto& f) {
           // The bookkeeper needs the economic education, so switching it off while holding the
           // job raises a question.
           e.pageTwo().OnToggleChanged(CharacterEditorTabTwo::Economic, false);
           f.Answer(false);
       }},
      {1, "economic off, yes",
       [](auto& e, auto& f) {
           // Asking again works only if the refusal left both job and education in place;
           // otherwise no dialog would open and Answer would fail.
           e.pageTwo().OnToggleChanged(CharacterEditorTabTwo::Economic, false);
           f.Answer(true);
       }},
      {1, "technical on",
       [](auto& e, auto&) { e.pageTwo().OnToggleChanged(CharacterEditorTabTwo::Technical, true); }}}},
    {"seminars",
     {{1, "seminar one", [](auto& e, auto&) { e.OnCardSelected("семинар1", 0); }},
      {1, "seminar two", [](auto& e, auto&) { e.OnCardSelected("семинар2", 0); }},
      {1, "remove seminar two", [](auto& e, auto&) { e.pageTwo().RemoveSeminarBtnPressed(); }},
      {1, "remove seminar one",
       [](auto& e, auto&) {
           // Removal takes no argument and acts on the selected seminar, so the remaining one is
           // selected first. back() needs a non-empty list, which holds here because two seminars
           // were added and one removed.
           e.pageTwo().OnSeminarSelected(e.pageTwo().seminars().back());
           e.pageTwo().RemoveSeminarBtnPressed();
       }}}},
    {"page three",
     {{2, "run for sport", [](auto& e, auto&) { e.OnCardSelected("бег", CharacterEditorTabThree::kBadHabitView); }},
      {2, "smoking", [](auto& e, auto&) { e.OnCardSelected("курение", CharacterEditorTabThree::kBadHabitView); }},
      {2, "remove smoking", [](auto& e, auto&) { e.pageThree().RemoveBadHabitBtnPressed(); }},
      {2, "country house", [](auto& e, auto&) { e.OnCardSelected("дача", CharacterEditorTabThree::kOtherView); }},
      {2, "remove country house", [](auto& e, auto&) { e.pageThree().RemoveOtherBtnPressed(); }},
      {2, "car", [](auto& e, auto&) { e.OnCardSelected("машина", CharacterEditorTabThree::kOtherView); }},
      {2, "remove car", [](auto& e, auto&) { e.pageThree().RemoveOtherBtnPressed(); }}}},
};

// Joins sequence and start into one test name: "third toggle lock" from a reopened character
// becomes third_toggle_lock_reopened.
std::string NameOf(const testing::TestParamInfo<std::tuple<Sequence, Start>>& info) {
    std::string name = std::get<0>(info.param).name + "_" +
                       (std::get<1>(info.param) == Start::New                     ? "new"
                        : std::get<1>(info.param) == Start::BuiltInOffTheCashList ? "builtIn"
                                                                                  : "reopened");
    // GoogleTest accepts only letters, digits and underscores in these names. The cast matters
    // because isalnum is undefined for negative char values.
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

// Combines 12 sequences with 3 starts into 36 tests. The order of the generators must match the
// tuple of Sequence and Start that the fixture takes as its parameter.
INSTANTIATE_TEST_SUITE_P(Sequences, EditorBudgetInvariantTest,
                         testing::Combine(testing::ValuesIn(kSequences),
                                          testing::Values(Start::New, Start::BuiltInOffTheCashList,
                                                          Start::ReopenedCustom)),
                         NameOf);

}  // namespace
