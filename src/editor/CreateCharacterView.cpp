/*
 * Runs an editing session for one character and keeps a running budget of points and hours beside
 * it. Opening loads and checks the rules, copies the character into the shared CustomCharacterData
 * record, totals its costs and shows the first page. After that the shown page, the age and the
 * difficulty report changes as an old and a new value, which go to the calculator, while card
 * choices travel from the page to the picker and back. Finishing checks the budget, then the name,
 * then writes the file. Hiding drops the window's own session state.
 */
#include "editor/CreateCharacterView.h"

#include "cards/CardsDeck.h"
#include "config/AgeIntervalUtils.h"
#include "config/FileProblemText.h"
#include "config/Localization.h"
#include "config/PluralsUtils.h"
#include "editor/CardsSelectorView.h"
#include "editor/CustomCharacterData.h"
#include "editor/EditorCashList.h"
#include "editor/EditorRulesCheck.h"
#include "editor/EducationSelectView.h"
#include "engine/Debug.h"
#include "engine/FileRecord.h"
#include "engine/Random.h"
#include "game/GameManager.h"
#include "ui/UIManager.h"
#include "utils/Helpers.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The editor offers Easy, Medium and High: Special counts as Medium, HardCore as High, anything
// below Easy as Easy.
int32_t EditorDifficulty(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::Medium:
        case GameDifficulty::Special:
            return static_cast<int32_t>(GameDifficulty::Medium);
        case GameDifficulty::High:
        case GameDifficulty::HardCore:
            return static_cast<int32_t>(GameDifficulty::High);
        default:
            return static_cast<int32_t>(GameDifficulty::Easy);
    }
}

// Why the character's file was not written, as the file record has it: told here at once and
// once, so the file notices do not tell it again later.
Wording NotSavedText(const std::filesystem::path& file) {
    std::vector<FileRecord::Notice> troubles = FileRecord::TakeUntold(file);
    if (troubles.empty())
        return Wording::Key("error_CharacterNotSaved");
    // The last notice is told. It is moved into the function because the text is looked up when
    // the function runs, after this call has returned.
    return Wording([notice = std::move(troubles.back())] {
        const std::string text = Helpers::ReplaceAll(Localization::StringForKey("error_CharacterFileNotWritten"),
                                                     "@cause", FileProblemText::Cause(notice));
        // The name goes in last: a name is taken as it stands, whatever it holds.
        return Helpers::ReplaceAll(text, "@file", notice.file.filename().string());
    });
}

}  // namespace

CreateCharacterView::CreateCharacterView() = default;
CreateCharacterView::~CreateCharacterView() = default;

void CreateCharacterView::OnFirstRun() {
    BaseView::OnFirstRun();
    SubscribePicker();
    blocked_ = false;
    Refresh();
}

// The manager has one slot for each of these events, so a repeated call merely sets the same
// handlers again. That lets both FillData and OnFirstRun call it, whichever comes first.
void CreateCharacterView::SubscribePicker() {
    if (UIManager* windows = UIManager::instance()) {
        windows->onCardSelected = [this](const std::string& cardId, int32_t viewId) { OnCardSelected(cardId, viewId); };
        windows->onCardSelectorClosed = [this] { OnCardSelectorClosed(); };
    }
}

// Indexes other than 1 and 2 give the first page, so the result is a valid page for any number.
BaseCharacterEditorTab& CreateCharacterView::page(int32_t index) {
    if (index == 1)
        return pageTwo_;
    if (index == 2)
        return pageThree_;
    return pageOne_;
}

// Reads the default age and cash from settings_, so the rules must be loaded before it is called.
CharacterCard CreateCharacterView::CreateDefault() const {
    CharacterCard character;
    character.age = settings_->defaultAge;
    character.money = settings_->defaultCash;
    // A start cell on the board, past the start cell itself.
    const GameManager* game = GameManager::instance();
    const int32_t cells = game ? game->cellCount() : 0;
    // Without a game, or with a board of at most one cell, there is nothing past the start and
    // cell 0 is taken.
    character.cellNumber = cells > 1 ? Random::Range(1, cells) : 0;
    character.Difficulty = GameDifficulty::Easy;
    character.avatarName = "2";
    character.cardIDs.reserve(30);
    return character;
}

// Opens the session in a fixed order: rules, calculator, record, starting totals, then the first
// page. Each step reads what the earlier ones set up. On false nothing of the session has been
// started and open_ is left as it was.
bool CreateCharacterView::FillData(const CharacterCard* characterCard) {
    settings_ = CharacterEditorSettings::LoadForEditor();
    if (settings_) {
        const std::vector<std::string> problems = EditorRulesCheck::Problems(*settings_);
        for (const std::string& problem : problems)
            Debug::LogError("The character editor's rules " + std::string(CharacterEditorSettings::kResourcePath) +
                            ": " + problem);
        // Rules that were read but fail the check are dropped, so they take the same way out as
        // rules that could not be read. All problems are logged before that.
        if (!problems.empty())
            settings_.reset();
    }
    if (!settings_) {
        Debug::LogError("Не удалось прочитать файл customCharacter.json");
        if (UIManager* windows = UIManager::instance())
            windows->ShowNewNotification(Wording(), Wording::Key("error_EditorRules"), nullptr);
        return false;
    }
    // The picker answers the editor from its first opening on, before the window's first frame.
    SubscribePicker();
    calculator_.LoadData(&*settings_);
    CustomCharacterData::Create(settings_->noWorkCardId);
    // The session works on its own copy, so the caller's character stays as it is until a save
    // hands the result over.
    customCharacter_ = characterCard ? *characterCard : CreateDefault();
    CharacterCard& character = *customCharacter_;
    open_ = true;

    // An empty name, an age of 0 and a difficulty of -1 mean "not set yet" in the record; values
    // already there are kept. A character that is not custom gives no name, so the player has to
    // enter one before OnClosedDialog will save.
    if (CustomCharacterData::Name.empty())
        CustomCharacterData::Name = character.IsCustom ? character.title() : std::string();
    if (CustomCharacterData::Age == 0)
        CustomCharacterData::Age = character.age;
    if (CustomCharacterData::Difficult == -1)
        CustomCharacterData::Difficult = EditorDifficulty(character.Difficulty);
    // Ids the deck does not know are passed over, so they do not reach the record.
    for (const std::string& id : character.cardIDs)
        if (const CardsDeck* deck = CardsDeck::instance())
            if (std::shared_ptr<Card> card = deck->GetCardByID(id))
                CustomCharacterData::AddCard(card);
    std::vector<std::string> namesSeen;
    for (const DefaultCardsGroup& group : settings_->defaultCards) {
        // The first group with cards decides for its name, and later groups of that name are
        // ignored. An empty group is skipped before its name is noted, so a filled group of the
        // same name further on still counts.
        if (std::find(namesSeen.begin(), namesSeen.end(), group.name) != namesSeen.end() || group.cards.empty())
            continue;
        namesSeen.push_back(group.name);
        // The fallback only fills a group the character has no member of.
        const bool memberHeld = std::any_of(group.cards.begin(), group.cards.end(),
                                            [](const std::string& id) { return CustomCharacterData::HasCard(id); });
        if (!memberHeld)
            CustomCharacterData::AddCard(BaseCharacterEditorTab::GetCard(group.cards.front()));
    }
    // A starting money off the cash list takes the nearest entry, the one page one shows.
    const std::vector<int64_t> cashList = EditorCashList::Build(*settings_);
    CustomCharacterData::Money =
        cashList.empty() ? character.money : cashList[EditorCashList::NearestIndex(cashList, character.money)];

    if (!characterCard)
        Debug::Log("Подсчет стартовых очков для нового персонажа");
    currentDifficultSelected_ = CustomCharacterData::Difficult;
    const int32_t children = HeldChildren();
    // Family, guardianship and children have their prices in the settings. Their ids therefore go
    // to GetPoints as a list, and their rule points are taken off separately below.
    // RecomputedPoints must be kept in line with this sum.
    std::vector<std::string> ruleCards = {settings_->familyCardId, settings_->guardianshipCardId,
                                          settings_->childrenOneCardId, settings_->childrenTwoCardId,
                                          settings_->childrenThreeCardId};
    int32_t start =
        CustomCharacterData::GetPoints(ruleCards) - calculator_.CalculateCashPoints(CustomCharacterData::Money);
    if (CustomCharacterData::HasCard(settings_->familyCardId))
        start -= settings_->familyPoints;
    if (CustomCharacterData::HasCard(settings_->guardianshipCardId))
        start -= settings_->guardianshipPoints;
    start -= settings_->ChildrenPoints(children);
    // The base total has to be set before the difficulty is added as a change from 0, since the
    // change builds on it. The age points follow later, through OnAgeChanged.
    calculator_.SetUsedPoints(start);
    OnPointsUpdated(0, calculator_.GetDifficultyPoints(currentDifficultSelected_));

    PrepareShared();
    currentPageIndx_ = 0;
    SwitchPages();
    OnCashFlowUpdated(CustomCharacterData::GetCashFlow());
    // Takes the list from its third entry on, which leaves the three children cards. Changing the
    // order of ruleCards would break this.
    std::vector<std::string> childCards(ruleCards.begin() + 2, ruleCards.end());
    OnTimeUpdated(0, CustomCharacterData::GetTime(childCards));
    if (children > 0)
        OnTimeUpdated(0, settings_->ChildrenTime(children));
    // -1 marks that no age has been counted yet: OnAgeChanged then moves no hours, as there is no
    // earlier fine to replace.
    oldAge_ = -1;
    OnAgeChanged(CustomCharacterData::Age);
    SetViewMode();
    blocked_ = false;
    Refresh();
    return true;
}

// Asks for the largest count first, so if the record held several children cards the highest would
// win. No children card, or no rules, gives 0.
int32_t CreateCharacterView::HeldChildren() const {
    if (!settings_)
        return 0;
    if (CustomCharacterData::HasCard(settings_->childrenThreeCardId))
        return 3;
    if (CustomCharacterData::HasCard(settings_->childrenTwoCardId))
        return 2;
    return CustomCharacterData::HasCard(settings_->childrenOneCardId) ? 1 : 0;
}

// Builds the total from the record with a calculator of its own, leaving the running one
// untouched. For example, difficulty points of -20, cash points of 5, age points of 3, card points
// of -4 and no family, guardianship or children costs give 20 - 5 - 3 - 4 = 8. The sum is kept in
// 64 bits and narrowed only at the end.
int32_t CreateCharacterView::RecomputedPoints() const {
    if (!settings_)
        return 0;
    PointsCalculator rules;
    rules.LoadData(&*settings_);
    const std::vector<std::string> ruleCards = {settings_->familyCardId, settings_->guardianshipCardId,
                                                settings_->childrenOneCardId, settings_->childrenTwoCardId,
                                                settings_->childrenThreeCardId};
    int64_t points = -int64_t{rules.GetDifficultyPoints(currentDifficultSelected_)} -
                     rules.CalculateCashPoints(CustomCharacterData::Money) -
                     rules.GetAgeIntervalPoints(CustomCharacterData::Age) + CustomCharacterData::GetPoints(ruleCards);
    if (CustomCharacterData::HasCard(settings_->familyCardId))
        points -= settings_->familyPoints;
    if (CustomCharacterData::HasCard(settings_->guardianshipCardId))
        points -= settings_->guardianshipPoints;
    points -= settings_->ChildrenPoints(HeldChildren());
    return static_cast<int32_t>(points);
}

// Only the children's hours come from the rules here; the family and guardianship ids are not in
// the list, unlike in the points.
int32_t CreateCharacterView::RecomputedHours() const {
    if (!settings_)
        return 0;
    return CustomCharacterData::GetTime(
               {settings_->childrenOneCardId, settings_->childrenTwoCardId, settings_->childrenThreeCardId}) +
           settings_->ChildrenTime(HeldChildren());
}

void CreateCharacterView::PrepareShared() {
    difficultScore.SetMode(editorViewMode_);
    difficultScore.FillData(calculator_.GetDifficultyPoints(currentDifficultSelected_), 0);
}

// Turns the stored difficulty 1 to 3 into a list entry 0 to 2, so 3 gives 2. The clamp keeps the
// entry valid for any other stored value.
int32_t CreateCharacterView::difficultyIndex() const {
    return std::clamp(currentDifficultSelected_ - 1, 0, 2);
}

// The handlers capture this window and replace whatever the page had. Clearing them silences the
// page: its changes no longer reach the totals, the picker or the block.
void CreateCharacterView::SubscribePage(BaseCharacterEditorTab& tab, bool subscribe) {
    if (!subscribe) {
        tab.ShowCardSelector = nullptr;
        tab.PointsUpdated = nullptr;
        tab.CashFlowUpdated = nullptr;
        tab.TimeUpdated = nullptr;
        tab.BlockView = nullptr;
        tab.UnblockView = nullptr;
        return;
    }
    tab.ShowCardSelector = [this](const BaseCharacterEditorTab::CardList& cards, const std::shared_ptr<Card>& selected,
                                  int32_t viewId) { OnShowCardSelector(cards, selected, viewId); };
    tab.PointsUpdated = [this](int32_t oldPoints, int32_t newPoints, const std::string&) {
        OnPointsUpdated(oldPoints, newPoints);
    };
    tab.CashFlowUpdated = [this](int32_t cashflow) { OnCashFlowUpdated(cashflow); };
    tab.TimeUpdated = [this](int32_t oldTime, int32_t newTime, const std::string&) { OnTimeUpdated(oldTime, newTime); };
    tab.BlockView = [this] { Blocked(); };
    tab.UnblockView = [this] { Unblocked(); };
}

// Needs customCharacter_ and settings_ to be set, as both are dereferenced. All pages are silenced
// first, so that at most the shown one can report changes and none is counted twice.
void CreateCharacterView::SwitchPages() {
    for (int32_t i = 0; i < kPageCount; ++i)
        SubscribePage(page(i), false);
    // These two hooks are outside SubscribePage, so they are in place while the page is being
    // filled.
    pageOne_.ShowEducationSelect = [this] { ShowEducationSelect(); };
    pageTwo_.AskYesNo = [](Wording text, std::function<void(bool)> answer) {
        if (UIManager* windows = UIManager::instance())
            windows->ShowCustomYesNoDialog(std::move(text), std::move(answer));
    };
    BaseCharacterEditorTab& shown = page(currentPageIndx_);
    shown.ChangeViewMode(editorViewMode_);
    shown.FillData(*customCharacter_, *settings_, calculator_);
    // What the page raised while filling is already in the totals.
    SubscribePage(shown, true);
    Refresh();
}

void CreateCharacterView::NextTab() {
    if (!open_ || currentPageIndx_ + 1 >= kPageCount)
        return;
    ++currentPageIndx_;
    SwitchPages();
}

// On the first page the index stays 0 and that page is simply filled again.
void CreateCharacterView::PrevTab() {
    if (!open_)
        return;
    currentPageIndx_ = std::max(0, currentPageIndx_ - 1);
    SwitchPages();
}

void CreateCharacterView::OnPointsUpdated(int32_t oldScore, int32_t newScore) {
    calculator_.CalculatePoints(oldScore, newScore);
    Refresh();
}

void CreateCharacterView::OnTimeUpdated(int32_t oldTime, int32_t newTime) {
    calculator_.CalculateTime(oldTime, newTime);
    Refresh();
}

void CreateCharacterView::OnCashFlowUpdated(int32_t cashflow) {
    cashFlow_ = cashflow;
    Refresh();
}

// The sign is written apart from the amount, so a negative flow is turned positive first: -1500
// becomes "- " and the formatted 1500. Widening to 64 bits before negating avoids overflow at the
// lowest 32-bit value.
std::string CreateCharacterView::cashFlowText() const {
    return cashFlow_ > 0 ? "+ " + Localization::units::CurrencyFormat(cashFlow_)
                         : "- " + Localization::units::CurrencyFormat(-int64_t{cashFlow_});
}

void CreateCharacterView::OnNameChanged(const std::string& value) {
    CustomCharacterData::Name = value;
}

void CreateCharacterView::OnAgeChanged(int64_t age64) {
    if (!settings_)
        return;
    // Clamped while still 64 bits wide: an entry of 5000000000 becomes 200, where narrowing first
    // would have produced an unrelated number.
    const int32_t age = static_cast<int32_t>(std::clamp<int64_t>(age64, 0, 200));
    page(currentPageIndx_).ChangeAgeInterval(AgeIntervalUtils::CalculateAgeInterval(age));
    CustomCharacterData::Age = age;
    ageIntervalScore.SetMode(editorViewMode_);
    ageIntervalScore.FillData(calculator_.GetAgeIntervalPoints(age), -AgeIntervalUtils::CalculateAgeFine(age));
    // The calculator is given the points of the previous age and of the new one. Going from 30 to
    // 45 passes the points for 30 as old and those for 45 as new, so oldAge_ may only be
    // overwritten after both calculations.
    calculator_.CalculatePoints(calculator_.GetAgeIntervalPoints(oldAge_), calculator_.GetAgeIntervalPoints(age));
    if (oldAge_ != -1)
        calculator_.CalculateTime(-AgeIntervalUtils::CalculateAgeFine(oldAge_),
                                  -AgeIntervalUtils::CalculateAgeFine(age));
    oldAge_ = age;
    Refresh();
}

// Entries 0 to 2 become difficulties 1 to 3 and others are ignored. currentDifficultSelected_ is
// changed last because the calculator still needs the points of the old choice.
void CreateCharacterView::OnDifficultSelected(int32_t index) {
    if (!settings_ || index < 0 || index > 2)
        return;
    const int32_t difficulty = index + 1;
    CustomCharacterData::Difficult = difficulty;
    difficultScore.SetMode(editorViewMode_);
    difficultScore.FillData(calculator_.GetDifficultyPoints(difficulty), 0);
    calculator_.CalculatePoints(calculator_.GetDifficultyPoints(currentDifficultSelected_),
                                calculator_.GetDifficultyPoints(difficulty));
    currentDifficultSelected_ = difficulty;
    Refresh();
}

// Steps through the modes by their numeric values: None (0), Points (1), Time (2), then None
// again. A mode added to the enum after Time would need this wrap changed.
void CreateCharacterView::SwitchViewMode() {
    editorViewMode_ = editorViewMode_ == CharacterEditorViewMode::Time
                          ? CharacterEditorViewMode::None
                          : static_cast<CharacterEditorViewMode>(static_cast<int32_t>(editorViewMode_) + 1);
    SetViewMode();
}

// Sets the mode on all pages, hidden ones too, and on a card picker that is open at this moment.
void CreateCharacterView::SetViewMode() {
    for (int32_t i = 0; i < kPageCount; ++i)
        page(i).ChangeViewMode(editorViewMode_);
    ageIntervalScore.SetMode(editorViewMode_);
    difficultScore.SetMode(editorViewMode_);
    UIManager* windows = UIManager::instance();
    if (windows && windows->cardsSelectorView && windows->cardsSelectorView->isOn())
        windows->cardsSelectorView->SetMode(editorViewMode_);
    Refresh();
}

void CreateCharacterView::OnShowCardSelector(const BaseCharacterEditorTab::CardList& cards,
                                             const std::shared_ptr<Card>& selected, int32_t viewId) {
    BaseCharacterEditorTab::CardList offered;
    for (const std::shared_ptr<Card>& card : cards) {
        const bool hidden = std::find(settings_->hiddenCards.begin(), settings_->hiddenCards.end(), card->id()) !=
                            settings_->hiddenCards.end();
        // The card now selected is offered although the record holds it, so the player can keep
        // it. With A selected, B held, C hidden by the rules and D free, the offer is A and D.
        if (card == selected || (!CustomCharacterData::HasCard(card->id()) && !hidden))
            offered.push_back(card);
    }
    // Leaves before blocking: with no picker opened, no closing event would come to lift the
    // block.
    if (offered.empty())
        return;
    Blocked();
    if (UIManager* windows = UIManager::instance())
        windows->ShowCardsSelector(offered, settings_->defaultCards, selected, viewId, editorViewMode_);
}

void CreateCharacterView::OnCardSelected(const std::string& cardId, int32_t viewId) {
    if (!open_)
        return;
    // The page decides whether the choice is finished. On false the window stays blocked until
    // something else releases it.
    if (page(currentPageIndx_).OnCardSelected(cardId, viewId))
        Unblocked();
    Refresh();
}

void CreateCharacterView::OnCardSelectorClosed() {
    Unblocked();
}

void CreateCharacterView::ShowEducationSelect() {
    UIManager* windows = UIManager::instance();
    EducationSelectView* picker = windows ? windows->educationSelectView : nullptr;
    // Without a picker no answer will arrive, so any block set for it is lifted here.
    if (!picker) {
        Debug::LogError("CreateCharacterView: no education kind picker to ask");
        Unblocked();
        return;
    }
    picker->Closed = [this](const std::vector<std::string>& kinds) {
        if (EducationSelectView* view = UIManager::instance() ? UIManager::instance()->educationSelectView : nullptr)
            view->Closed = nullptr;
        pageOne_.OnEducationSelectViewClosed(kinds);
        Refresh();
    };
    picker->MoveToOrigin();
    picker->Show();
    picker->BringToFront();
}

// The block is a plain flag, not a count: one Unblocked ends it, however often Blocked was called
// before.
void CreateCharacterView::Blocked() {
    blocked_ = true;
    Refresh();
}

void CreateCharacterView::Unblocked() {
    blocked_ = false;
    Refresh();
}

void CreateCharacterView::Done() {
    if (!open_)
        return;
    // A change from 0 to 0 alters nothing and is used to read the current totals.
    const int32_t points = calculator_.CalculatePoints(0, 0);
    const int32_t hours = calculator_.CalculateTime(0, 0);
    std::string error;
    // Only negative totals are refused; exactly 0 passes despite the wording of the keys. With 5
    // points and -2 hours, the error is the one for time.
    if (points < 0 && hours < 0)
        error = "error_PointsAndTimeIsZero";
    else if (hours < 0)
        error = "error_TimeIsZero";
    else if (points < 0)
        error = "error_PointsIsZero";
    UIManager* windows = UIManager::instance();
    if (!error.empty()) {
        Blocked();
        if (windows)
            windows->ShowNewNotification(Wording(), Wording::Key(error), [this] { Unblocked(); });
        return;
    }
    // Unspent points may be given up, but only after the player agrees. Unspent hours raise no
    // question. The number is captured by value because the text is made after Done has moved on.
    if (points > 0) {
        Blocked();
        const Wording question([points] {
            const std::string amount = std::to_string(points) + " " + PluralsUtils::WordForCount("point_", points);
            return Helpers::ReplaceAll(Localization::StringForKey("question_ManyPoints"), "@points", amount);
        });
        if (windows)
            windows->ShowCustomYesNoDialog(question, [this](bool done) { OnClosedDialog(done); });
        return;
    }
    OnClosedDialog(true);
}

// Reached with the player's answer or straight from Done when no points are left. The answer may
// come after the window was hidden, so open_ is checked again.
void CreateCharacterView::OnClosedDialog(bool done) {
    UIManager* windows = UIManager::instance();
    if (!done || !open_) {
        Unblocked();
        return;
    }
    if (CustomCharacterData::Name.empty()) {
        Blocked();
        if (windows)
            windows->ShowNewNotification(Wording(), Wording::Key("error_NameIsEmpty"), [this] { Unblocked(); });
        return;
    }
    // The changes go into a local copy. customCharacter_ is replaced only after the file is
    // written, so a failed save leaves the session as it was and the player can try again.
    CharacterCard character = *customCharacter_;
    character.Difficulty = static_cast<GameDifficulty>(currentDifficultSelected_);
    CustomCharacterData::CreateCustomCharacterCard(character);
    // The file first: a character that cannot be written joins neither the list nor the seat.
    if (!CustomCharacterData::Save(character)) {
        Wording why = NotSavedText(CustomCharacterData::FilePath(character));
        Blocked();
        if (windows)
            windows->ShowNewNotification(Wording(), std::move(why), [this] { Unblocked(); });
        return;
    }
    // Only the name of the file is kept, without its folder.
    character.fileName = CustomCharacterData::FilePath(character).filename().string();
    customCharacter_ = character;
    if (onCharacterSaved)
        onCharacterSaved(character);
    else
        Debug::LogError("CreateCharacterView: no character choice takes character " + std::to_string(character.UID));
    // Hiding comes last because it resets customCharacter_ and the rules.
    Hide();
}

void CreateCharacterView::Cancel() {
    if (!open_)
        return;
    // Blocked while the question is open; either answer lifts the block first. On yes the editor
    // is already cleared when onCancelled runs.
    Blocked();
    UIManager* windows = UIManager::instance();
    if (!windows)
        return;
    windows->ShowCustomYesNoDialog(Wording::Key("question_ExitFromCharacterEditor"), [this](bool result) {
        Unblocked();
        if (!result)
            return;
        Hide();
        if (onCancelled)
            onCancelled();
    });
}

// Works only for a custom character. A "no" changes nothing.
void CreateCharacterView::Delete() {
    if (!open_ || !isCustom())
        return;
    UIManager* windows = UIManager::instance();
    if (!windows)
        return;
    windows->ShowCustomYesNoDialog(Wording::Key("error_CharacterDelete"), [this](bool result) {
        // The character is checked again, since the session may have ended while the question was
        // open.
        if (!result || !customCharacter_)
            return;
        // A copy is needed because Hide resets customCharacter_. The choice hears of the deletion
        // before the editor closes.
        const CharacterCard deleted = *customCharacter_;
        CustomCharacterData::Delete(deleted);
        if (onCharacterDeleted)
            onCharacterDeleted(deleted);
        Hide();
    });
}

// Ends the session and returns the window to its opening state. The shown page is silenced first,
// so that clearing it cannot send changes to the totals.
void CreateCharacterView::Hide() {
    SubscribePage(page(currentPageIndx_), false);
    editorViewMode_ = CharacterEditorViewMode::Points;
    SetViewMode();
    // The pages were filled from customCharacter_, settings_ and calculator_, so they are cleared
    // and detached before those are reset below.
    for (int32_t i = 0; i < kPageCount; ++i) {
        page(i).Clear();
        page(i).Detach();
    }
    currentPageIndx_ = 0;
    customCharacter_.reset();
    settings_.reset();
    oldAge_ = -1;
    // A fresh calculator replaces the one that was given a pointer to the rules just dropped.
    calculator_ = PointsCalculator();
    ageIntervalScore.FillData(0, 0);
    difficultScore.FillData(0, 0);
    blocked_ = false;
    open_ = false;
    Refresh();
    BaseView::Hide();
}
