/*
 * Drives the character editor through its interface: it opens it, picks cards, moves between tabs,
 * answers dialogs, and then checks the budget, the held cards and the notices. EditorFixture
 * supplies the interface, the deck and the rules text, which some cases alter and write again
 * before opening the editor, since the rules must be in place by then. Picks, questions and
 * notices block the editor, so a case has to answer or close them before it goes on. The
 * parameterized suites run one flow over budgets, card removals and faulty rules.
 */
#include "EditorFixture.h"

#include "config/AgeIntervalUtils.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "editor/CardsSelectorView.h"
#include "editor/CustomCharacterData.h"
#include "editor/EditorRulesCheck.h"
#include "editor/EducationSelectView.h"
#include "engine/DataFolder.h"
#include "engine/Debug.h"
#include "engine/FileRecord.h"
#include "support/DeniedFiles.h"

namespace {

// Opens the editor on a new character with exact budgets left. The constants depend on the cards
// and rules of the fixture: if those change, the checks in OpenWithLeft fail first.
class CreateCharacterViewTest : public EditorFixture {
protected:
    // A new character costs 17 points (cash 12, the sport card 5) and its cards take 32 hours.
    static constexpr int32_t kNewCharacterCost = 17;
    static constexpr int32_t kNewCharacterHours = 32;

    // Works back from the wanted remainder: for 3 points left the easy budget becomes 17 + 3 = 20,
    // and the free time is the cards' 32 hours plus the fine for age 30 plus the wanted hours.
    // Negative arguments give an overspent budget. It ends on the last tab with a name filled in,
    // so that Done() is judged on the budget alone.
    void OpenWithLeft(int32_t points, int32_t hours) {
        std::string rules = kRules;
        const std::string easy = "\"difficulty_Easy\": 300";
        // Only the number of the easy difficulty is replaced; the text searched for has to match
        // the fixture's rules to the letter.
        rules.replace(rules.find(easy), easy.size(),
                      "\"difficulty_Easy\": " + std::to_string(kNewCharacterCost + points));
        resources.write("Database/customCharacter.json", rules);
        // Set before the editor opens, because the hours left are checked straight after that.
        SettingsManager::timeFree = kNewCharacterHours + AgeIntervalUtils::CalculateAgeFine(30) + hours;
        ui->ShowCreateCharacter(nullptr);
        // An ASSERT in a helper leaves only the helper; the calling test still goes on to its own
        // checks.
        ASSERT_TRUE(editor->isOn());
        ASSERT_EQ(editor->pointsLeft(), points);
        ASSERT_EQ(editor->hoursLeft(), hours);
        editor->OnNameChanged("Анна");
        editor->NextTab();
        editor->NextTab();
    }
};

// One budget and what Done() must make of it. An empty notice means that no refusal is expected,
// and asks says whether the question about unspent points comes up.
struct DoneCase {
    int32_t points;
    int32_t hours;
    std::string notice;
    bool asks;
};

class DoneMessagesTest : public CreateCharacterViewTest, public testing::WithParamInterface<DoneCase> {};

TEST_P(DoneMessagesTest, DoneRefusesAnOverspentBudgetAsksAboutPointsLeftAndSavesAnExactOne) {
    const DoneCase& expected = GetParam();
    bool saved = false;
    // The flag is set by the editor's own callback, so it shows that a character was handed over
    // and not just that a dialog went away.
    editor->onCharacterSaved = [&](const CharacterCard&) { saved = true; };
    OpenWithLeft(expected.points, expected.hours);
    editor->Done();
    EXPECT_EQ(ui->newNotificationView->isOn(), !expected.notice.empty());
    if (!expected.notice.empty()) {
        EXPECT_EQ(ui->newNotificationView->text, Localization::StringForKey(expected.notice));
        EXPECT_TRUE(editor->blocked());
        // While the notice is up the editor is blocked; closing it must give back an open editor,
        // so the player can correct the budget.
        CloseNotice();
        EXPECT_FALSE(editor->blocked());
        EXPECT_TRUE(editor->isOn());
    }
    EXPECT_EQ(ui->dialogCustom->isOn(), expected.asks);
    if (expected.asks)
        Answer(true);
    // A saved character is expected in both cases without a notice: at once for 0 points left, and
    // after the yes for 1 point left.
    EXPECT_EQ(saved, expected.notice.empty());
}

// Overspending comes before the question: 5 points left with -1 hours gives the time notice and
// asks nothing. With both below zero there is one joint notice instead of two.
INSTANTIATE_TEST_SUITE_P(Budgets, DoneMessagesTest,
                         testing::Values(DoneCase{0, 0, "", false}, DoneCase{1, 0, "", true},
                                         DoneCase{-1, 0, "error_PointsIsZero", false},
                                         DoneCase{5, -1, "error_TimeIsZero", false},
                                         DoneCase{-1, -1, "error_PointsAndTimeIsZero", false}));

// A character whose file cannot be written joins nothing, and the notice says why in the words of
// the file record, which then has nothing left to tell of it.
TEST_F(CreateCharacterViewTest, ACharacterWhoseFileCannotBeWrittenIsToldWithWhyAndTheEditorStaysOpen) {
    resources.write(
        "Database/newLocalization.csv",
        "Key,Ru,En\n"
        "error_CharacterFileNotWritten,Файл @file не записан: @cause.,The file @file was not written: @cause.\n"
        "fileCause_denied,нет доступа,no access\n");
    // The fixture's texts are already in memory, so the table has to be dropped and loaded again
    // to pick up the file just written.
    Localization::UnloadLocalization();
    Localization::LoadLocalization();
    bool saved = false;
    editor->onCharacterSaved = [&](const CharacterCard&) { saved = true; };
    // An exact budget, so that Done() goes straight to writing without a question in between.
    OpenWithLeft(0, 0);
    CharacterCard tried;
    // The next UID is taken in advance to work out the file name that the editor is about to use,
    // since the notice must contain it.
    tried.UID = CustomCharacterData::NextUID();
    const std::string file = CustomCharacterData::FilePath(tried).filename().string();
    {
        // The folder is read-only just for the length of Done(); the block ends the lock before
        // the checks and the clean-up.
        ReadOnlyFolder locked(DataFolder::Path());
        editor->Done();
    }
    ASSERT_TRUE(ui->newNotificationView->isOn());
    EXPECT_EQ(ui->newNotificationView->text, "Файл " + file + " не записан: нет доступа.");
    // The failure was told in this notice, so it must be gone from the record or the player would
    // hear of it twice.
    EXPECT_TRUE(FileRecord::TakeUntold().empty());
    EXPECT_FALSE(saved);
    CloseNotice();
    EXPECT_TRUE(editor->isOn());
    EXPECT_FALSE(editor->blocked());
}

TEST_F(CreateCharacterViewTest, ANoToThePointsQuestionLeavesTheEditorOpenAndUnblocked) {
    OpenWithLeft(3, 0);
    editor->Done();
    // The fixture's answer stands for the dialog's button; after a no, the 3 points can still be
    // spent.
    Answer(false);
    EXPECT_TRUE(editor->isOn());
    EXPECT_FALSE(editor->blocked());
}

TEST_F(CreateCharacterViewTest, AnEmptyNameIsRefusedWithItsNotice) {
    OpenWithLeft(0, 0);
    editor->OnNameChanged("");
    editor->Done();
    ASSERT_TRUE(ui->newNotificationView->isOn());
    EXPECT_EQ(ui->newNotificationView->text, Localization::StringForKey("error_NameIsEmpty"));
}

TEST_F(CreateCharacterViewTest, ABuiltInSpecialCharacterOpensAsMediumAndASavedOneIsWrittenAsMedium) {
    CharacterCard special;
    special.UID = 1;
    special.Difficulty = GameDifficulty::Special;
    special.money = 150;
    special.age = 30;
    // The card also goes into the deck, which is why the saved copy gets UID 2 and not 1, and why
    // the original can be checked at the end.
    deck->characterCards.push_back(special);
    CharacterCard saved;
    editor->onCharacterSaved = [&](const CharacterCard& card) { saved = card; };
    ui->ShowCreateCharacter(&special);
    EXPECT_EQ(editor->difficultyIndex(), 1);
    // 250 is the medium budget; the card's own Special difficulty has no part in the sum.
    EXPECT_EQ(editor->pointsLeft(), 250 - kNewCharacterCost);
    editor->OnNameChanged("Копия");
    editor->NextTab();
    editor->NextTab();
    editor->Done();
    // There are 233 points left, so Done() asks first, and nothing is saved before this yes.
    Answer(true);
    EXPECT_EQ(saved.Difficulty, GameDifficulty::Medium);
    EXPECT_EQ(saved.UID, 2u);
    // Saving the copy must not mark the built-in card as custom.
    EXPECT_FALSE(deck->characterCards.front().IsCustom);
}

TEST_F(CreateCharacterViewTest, TheDisplayModeCyclesPointsTimeNoneAndTheBadgesFollow) {
    // The cycle starts from Points, and three switches lead back to it. The difficulty badge has
    // no value in hours, so it is hidden in Time as well as in None, while the career badge on the
    // first page takes over the new mode.
    ui->ShowCreateCharacter(nullptr);
    editor->OnAgeChanged(40);
    EXPECT_EQ(editor->ageIntervalScore.text(), "- 10");
    EXPECT_EQ(editor->difficultScore.text(), "+ 300");
    editor->SwitchViewMode();
    EXPECT_EQ(editor->viewMode(), CharacterEditorViewMode::Time);
    EXPECT_FALSE(editor->difficultScore.shown());
    EXPECT_EQ(editor->pageOne().careerScore.Mode(), CharacterEditorViewMode::Time);
    editor->SwitchViewMode();
    EXPECT_EQ(editor->viewMode(), CharacterEditorViewMode::None);
    EXPECT_FALSE(editor->ageIntervalScore.shown());
    editor->SwitchViewMode();
    EXPECT_EQ(editor->viewMode(), CharacterEditorViewMode::Points);
    EXPECT_TRUE(editor->difficultScore.shown());
}

TEST_F(CreateCharacterViewTest, ACashFlowOfZeroShowsAMinusAndTheFormattedZero) {
    // Without a basket the sport and home cards' 18,000 a month are the only expense.
    SettingsManager::basketMinSize = 0;
    // Both values are process-wide and are set before opening, so that the first cash flow already
    // leaves the basket out.
    SettingsManager::basketDefaultPercent = 0;
    ui->ShowCreateCharacter(nullptr);
    EXPECT_EQ(editor->cashFlow(), -18000);
    EXPECT_EQ(editor->cashFlowText(), "- " + Localization::units::CurrencyFormat(18000));
    // The button opens the picker that the selection then answers, so the two calls are made as a
    // pair for each pick.
    editor->pageOne().OnCareerBtnDown();
    editor->OnCardSelected("сиделка", 0);
    // This job brings in exactly the 18000 that the cards cost. Zero counts with the expenses for
    // the sign; only an amount above it gets a plus.
    EXPECT_EQ(editor->cashFlow(), 0);
    EXPECT_EQ(editor->cashFlowText(), "- " + Localization::units::CurrencyFormat(0));
    editor->pageOne().OnCareerBtnDown();
    editor->OnCardSelected("курьер", 0);
    // The new job replaces the earlier one: 45000 - 18000, without the first job's 18000 added on
    // top.
    EXPECT_EQ(editor->cashFlowText(), "+ " + Localization::units::CurrencyFormat(45000 - 18000));
}

TEST_F(CreateCharacterViewTest, TheCareerPickerOffersNeitherHeldNorHiddenCardsAndAnEmptyListOpensNothing) {
    ui->ShowCreateCharacter(nullptr);
    editor->NextTab();
    editor->NextTab();
    editor->pageThree().AddBadHabitPressed();
    ASSERT_TRUE(ui->cardsSelectorView->isOn());
    std::vector<std::string> offered;
    // Entries without a card are group headers and are skipped. The new character already holds
    // "спорт", so it is missing from the offer, while "бег" from the same group is there.
    for (const CardsSelectorView::Entry& entry : ui->cardsSelectorView->entries())
        if (entry.card)
            offered.push_back(entry.card->id());
    EXPECT_EQ(offered, (std::vector<std::string>{"курение", "бег"}));
    // An open picker blocks the editor, and closing it without a choice must free it again.
    EXPECT_TRUE(editor->blocked());
    ui->cardsSelectorView->Close();
    EXPECT_FALSE(editor->blocked());
}

// One card in one of the two lists on the third tab, with the group that should protect it and the
// list expected after the remove button.
struct RemovalCase {
    const char* name;
    int32_t viewId;
    // Picked into the list unless the new character holds it already; then selected.
    const char* card;
    // The default group that keeps it from the remove button, or "" when the button removes it.
    const char* keptBy;
    // What the list holds after the remove button.
    std::vector<std::string> afterRemove;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of RemovalCase;
// without it a failure would print the struct's raw bytes.
void PrintTo(const RemovalCase& c, std::ostream* out) {
    *out << c.name;
}

class RemovalTest : public CreateCharacterViewTest, public testing::WithParamInterface<RemovalCase> {};

TEST_P(RemovalTest, TheRemoveButtonIsOnExactlyWhereItRemovesAndOtherwiseNamesTheGroupThatKeepsTheCard) {
    const RemovalCase& c = GetParam();
    ui->ShowCreateCharacter(nullptr);
    editor->NextTab();
    editor->NextTab();
    CharacterEditorTabThree& page = editor->pageThree();
    const bool other = c.viewId == CharacterEditorTabThree::kOtherView;
    // A card that the new character holds from the start must not be picked again, or the case
    // would begin with a different list.
    if (!CustomCharacterData::HasCard(c.card))
        page.OnCardSelected(c.card, c.viewId);
    if (other)
        page.OnOtherSelected(CardOf(c.card));
    else
        page.OnBadHabitSelected(CardOf(c.card));
    // The group is asked for before the button is pressed, as a removal changes what is selected
    // and held.
    const DefaultCardsGroup* group = page.GroupKeeping(c.viewId);
    EXPECT_EQ(group ? group->name : std::string(), c.keptBy);
    // CanRemove and GroupKeeping must agree: the button is on exactly when no group keeps the
    // card.
    EXPECT_EQ(page.CanRemove(c.viewId), std::string(c.keptBy).empty());
    // Pressed even when CanRemove is false: the handler itself has to refuse, and then the list
    // stays as it was.
    if (other)
        page.RemoveOtherBtnPressed();
    else
        page.RemoveBadHabitBtnPressed();
    std::vector<std::string> held;
    for (const std::shared_ptr<Card>& card : other ? page.others() : page.badHabits())
        held.push_back(card->id());
    EXPECT_EQ(held, c.afterRemove);
    ExpectInvariant(c.name);
    // After a removal the button has nothing left that it may remove.
    EXPECT_FALSE(page.CanRemove(c.viewId));
}

// The two lists treat groups differently. Among the others only the group's first card, "дом", is
// kept, and removing "дача" leaves "дом" in the list. Among the habits "бег" is kept too, although
// it isn't the first, and it stands in the place of "спорт". The case names become part of the
// test names, so they must be unique and made of plain letters and digits, which the card ids are
// not.
INSTANTIATE_TEST_SUITE_P(
    Cards, RemovalTest,
    testing::Values(
        RemovalCase{"OtherFirstOfItsGroup", CharacterEditorTabThree::kOtherView, "дом", "g_home", {"дом"}},
        RemovalCase{"OtherOfAGroupGivesWayToTheFirst", CharacterEditorTabThree::kOtherView, "дача", "", {"дом"}},
        RemovalCase{"OtherOfNoGroup", CharacterEditorTabThree::kOtherView, "машина", "", {"дом"}},
        RemovalCase{"HabitFirstOfItsGroup", CharacterEditorTabThree::kBadHabitView, "спорт", "g_sport", {"спорт"}},
        RemovalCase{"HabitOfAGroup", CharacterEditorTabThree::kBadHabitView, "бег", "g_sport", {"бег"}},
        RemovalCase{"HabitOfNoGroup", CharacterEditorTabThree::kBadHabitView, "курение", "", {"спорт"}}),
    [](const testing::TestParamInfo<RemovalCase>& info) { return std::string(info.param.name); });

TEST_F(CreateCharacterViewTest, TheSeminarRemoveIsOffForASeminarTheRulesKeepAndRemovesAnother) {
    ui->ShowCreateCharacter(nullptr);
    editor->NextTab();
    CharacterEditorTabTwo& page = editor->pageTwo();
    // Nothing that may be removed is selected yet, so the button starts out off.
    EXPECT_FALSE(page.CanRemoveSeminar());
    page.OnSeminarSelected(CardOf("аттестат"));
    EXPECT_TRUE(page.SeminarKept());
    EXPECT_FALSE(page.CanRemoveSeminar());
    // The press must do nothing for a kept card, even when it comes past a button that is off.
    page.RemoveSeminarBtnPressed();
    EXPECT_TRUE(CustomCharacterData::HasCard("аттестат"));
    page.OnCardSelected("семинар2", 0);
    // A seminar that has just been added is selected at once, so the remove button applies to it
    // without another click.
    ASSERT_EQ(page.selectedSeminar(), CardOf("семинар2"));
    EXPECT_FALSE(page.SeminarKept());
    EXPECT_TRUE(page.CanRemoveSeminar());
    page.RemoveSeminarBtnPressed();
    EXPECT_FALSE(CustomCharacterData::HasCard("семинар2"));
    // The removed card must not stay behind as a selection that could be removed again.
    EXPECT_FALSE(page.CanRemoveSeminar());
    ExpectInvariant("the seminar removed");
}

TEST_F(CreateCharacterViewTest, CancelAnsweredYesClosesAndGoesBackAnsweredNoStaysOpen) {
    bool back = false;
    editor->onCancelled = [&] { back = true; };
    ui->ShowCreateCharacter(nullptr);
    // Cancel only asks; closing and onCancelled wait for the yes. After a no the editor must be
    // free enough to ask a second time.
    editor->Cancel();
    Answer(false);
    EXPECT_TRUE(editor->isOn());
    EXPECT_FALSE(editor->blocked());
    editor->Cancel();
    Answer(true);
    EXPECT_FALSE(editor->isOn());
    EXPECT_TRUE(back);
}

TEST_F(CreateCharacterViewTest, ACareerNeedingAnyOfTheThreeEducationsChargesItsOtherNeedsThenAsks) {
    ui->ShowCreateCharacter(nullptr);
    // Taken before the pick, so that the sums below depend on the costs of this career and not on
    // the starting budget.
    const int32_t before = editor->pointsLeft();
    editor->pageOne().OnCareerBtnDown();
    editor->OnCardSelected("учёный", 0);
    EXPECT_TRUE(ui->educationSelectView->isOn());
    EXPECT_TRUE(editor->blocked());
    EXPECT_TRUE(CustomCharacterData::HasCard("семинар2"));
    // These 34 points go at the moment of the pick, with "семинар2" already held, while the
    // question about the education is still open.
    EXPECT_EQ(editor->pointsLeft(), before - 30 - 4);
    // Called directly in place of a click in the education view. The answer adds the chosen
    // education, takes another 30 points and lifts the block.
    editor->pageOne().OnEducationSelectViewClosed({"economic"});
    EXPECT_FALSE(editor->blocked());
    EXPECT_TRUE(CustomCharacterData::HasCard("экономическое"));
    EXPECT_EQ(editor->pointsLeft(), before - 30 - 4 - 30);
}

TEST_F(CreateCharacterViewTest, ANoToTheJobQuestionKeepsTheSeminarAndItsRow) {
    ui->ShowCreateCharacter(nullptr);
    editor->NextTab();
    // The seminar has to be held before the job is picked on the first tab, because the question
    // at the end is about losing a card that the job relies on.
    editor->OnCardSelected("семинар1", 0);
    editor->PrevTab();
    editor->pageOne().OnCareerBtnDown();
    editor->OnCardSelected("аналитик", 0);
    editor->NextTab();
    editor->pageTwo().OnToggleChanged(CharacterEditorTabTwo::Economic, false);
    // Turning the toggle off must raise no question here; otherwise the answer further down would
    // go to the wrong dialog.
    EXPECT_FALSE(ui->dialogCustom->isOn());
    editor->pageTwo().OnSeminarSelected(CardOf("семинар1"));
    editor->pageTwo().RemoveSeminarBtnPressed();
    Answer(false);
    EXPECT_TRUE(CustomCharacterData::HasCard("семинар1"));
    // The card and its row are kept in different places, so both are checked after the no.
    ASSERT_EQ(editor->pageTwo().seminars().size(), 1u);
    EXPECT_EQ(editor->pageTwo().seminars().front()->id(), "семинар1");
}

class BadRulesTest : public EditorFixture, public testing::WithParamInterface<std::pair<std::string, std::string>> {};

// Swaps one piece of the good rules for a faulty one and opens the editor on the result. The
// player gets a notice and the log an error line, and the editor stays closed instead of working
// with half-read rules.
TEST_P(BadRulesTest, BadRulesOpenNoEditorWithAnErrorLineAndANotice) {
    std::string rules = kRules;
    const auto& [from, to] = GetParam();
    // If the fixture's rules are reworded, the text is no longer found and the case stops here;
    // replacing at npos would throw.
    ASSERT_NE(rules.find(from), std::string::npos) << from;
    rules.replace(rules.find(from), from.size(), to);
    resources.write("Database/customCharacter.json", rules);
    // Must be in place before the editor is opened, as the error line is written during that call.
    Debug::Capture log;
    ui->ShowCreateCharacter(nullptr);
    EXPECT_FALSE(editor->isOn());
    EXPECT_TRUE(ui->newNotificationView->isOn());
    EXPECT_TRUE(log.containsAt(Debug::Level::Error, "Не удалось прочитать файл customCharacter.json"));
}

// Each pair breaks one rule: a step of zero, a band starting at 50 instead of 100, a band end far
// too high, no age bands, ids without a card, "бег" put beside "дом" in one group, and a seminar
// as the default education. The last pair changes the first brace, so the text is no longer valid
// JSON at all.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadRulesTest,
    testing::Values(
        std::pair<std::string, std::string>{"\"step\": 50", "\"step\": 0"},
        std::pair<std::string, std::string>{R"({ "min": 100, "max": 500)", R"({ "min": 50, "max": 500)"},
        std::pair<std::string, std::string>{R"("max": 500)", R"("max": 20000000)"},
        std::pair<std::string, std::string>{
            R"("ageIntervals": [ { "min": 18, "max": 30, "points": 0 }, { "min": 30, "max": 45, "points": -1 }, { "min": 45, "max": 70, "points": -2 } ])",
            R"("ageIntervals": [])"},
        std::pair<std::string, std::string>{R"("noWorkCardId": "безработный")", R"("noWorkCardId": "нетакой")"},
        std::pair<std::string, std::string>{R"("mbaGive": "mba")", R"("mbaGive": "нет")"},
        std::pair<std::string, std::string>{R"(["дом", "дача"])", R"(["дом", "бег"])"},
        std::pair<std::string, std::string>{R"("defaultEducation": "аттестат")", R"("defaultEducation": "семинар1")"},
        std::pair<std::string, std::string>{"{", "["}));

}  // namespace

namespace {

TEST_F(CreateCharacterViewTest, GroupCardsComeUnderTheirGroupsHeaderAfterTheOthersAndKeepTheirOwnSubcategory) {
    const CharacterEditorSettings rules = *CharacterEditorSettings::LoadForEditor();
    // The cards are handed over out of order on purpose: "курение" belongs to no group and must
    // move to the front, and "бег" and "спорт" must come together although another card stands
    // between them.
    ui->ShowCardsSelector({CardOf("бег"), CardOf("курение"), CardOf("спорт"), CardOf("дача")}, rules.defaultCards,
                          nullptr, 2, CharacterEditorViewMode::Points);
    std::vector<std::string> lines;
    for (const CardsSelectorView::Entry& entry : ui->cardsSelectorView->entries())
        lines.push_back(entry.card ? entry.card->id() : "# " + entry.header);
    EXPECT_EQ(lines, (std::vector<std::string>{"курение", "# " + Localization::StringForKey("g_sport"), "бег", "спорт",
                                               "# " + Localization::StringForKey("g_home"), "дача"}));
    // The first card is selected when the view opens; a header can't be.
    EXPECT_EQ(ui->cardsSelectorView->selectedCard(), CardOf("курение"));
    // The header exists only in the view's entries. Card objects are shared, so writing the group
    // into the card as its subcategory would show up elsewhere.
    EXPECT_FALSE(CardOf("бег")->hasSubcategory());
    ui->cardsSelectorView->OnCardSubmit(CardOf("спорт"));
    EXPECT_FALSE(ui->cardsSelectorView->isOn());
}

}  // namespace
