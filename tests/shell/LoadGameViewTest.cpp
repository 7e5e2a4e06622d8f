/*
 * Checks the list of saved games: which rows it shows, what a click on a row or its delete button
 * does, and how the yes/no question in between is answered. Most tests fill the static
 * SaveLoad::savedGames by starting and saving parties, open the list, click, answer the dialog and
 * compare the saves that remain. A long list makes only its first rows at the opening and the
 * others in later frames, so tests of that stage call Show() without stepping. Each row stands for
 * a save as it was at the opening, even if the saves shift underneath.
 */
#include "shell/ShellFixture.h"

#include "config/Localization.h"
#include "engine/WallClock.h"
#include "saves/SaveLoad.h"
#include "saves/SavedGameSamples.h"
#include "shell/LoadGameView.h"
#include "shell/MenuView.h"
#include "support/screens/Screenshots.h"
#include "ui/DialogYesNo.h"
#include "utils/PlayerNameText.h"

#include <QFontMetrics>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>

#include <string>
#include <utility>
#include <vector>

namespace {

class LoadGameViewTest : public ShellFixture {
protected:
    LoadGameView& list() const { return *ui->loadGameView; }
    // Saves of two parties: the autosave of the second, then each party's manual save.
    void MakeThreeSaves() {
        // A party started and saved leaves an autosave and a manual save. The second party's
        // autosave takes the place of the first one's, so the result is three and not four:
        // autosave at 0, first party's manual save at 1, second party's at 2.
        StartParty(1);
        ASSERT_TRUE(SaveLoad::SaveGame());
        StartParty(2);
        ASSERT_TRUE(SaveLoad::SaveGame());
        ASSERT_EQ(SaveLoad::savedGames.size(), 3u);
        ui->HideMenu();
        StepSeconds(0.6);
    }
    // A hundred saves in the saves file: ninety-seven sample parties, then the three of
    // MakeThreeSaves, which load: the rows made last are rows that load and delete.
    void MakeAHundredSaves() {
        MakeThreeSaves();
        // 98 samples less the first make 97, put in front of the three real saves. The autosave
        // therefore stands at 97, the first party's manual save at 98 and the second party's at
        // 99; later tests rely on these places.
        std::vector<SavedGame> samples = MakeSavedGames(98, 2, 1);
        samples.erase(samples.begin());
        SaveLoad::savedGames.insert(SaveLoad::savedGames.begin(), samples.begin(), samples.end());
        ASSERT_EQ(SaveLoad::savedGames.size(), 100u);
        // The list was changed in memory only; writing it brings the file to the same hundred.
        ASSERT_TRUE(StateFile::Write(SaveLoad::savesPath(), SaveLoad::savedGames));
    }
    // The stepped frames also make the rows a long list leaves for later, so this opens it
    // complete.
    void OpenList() {
        list().Show();
        StepSeconds(0.6);
    }
    QScrollArea* Scroll() const { return list().cancelButton()->parentWidget()->findChild<QScrollArea*>("Content"); }
    // Tests step the frame clock without an event loop: the layouts asked for, as the loop would.
    static void LayOut() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); }
    // Where the widget stands in the list's view, as the layout has it now.
    QRect InView(QWidget* widget) const {
        // Without the pending layout the widget would still have its old position. The result is
        // in viewport coordinates, so a row scrolled out of sight lies outside the viewport's
        // rectangle.
        LayOut();
        return {widget->mapTo(Scroll()->viewport(), QPoint(0, 0)), widget->size()};
    }
    // Holds only the rows made so far: right after Show() of a long list it is shorter than the
    // saves.
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (QPushButton* row : list().rowButtons())
            titles.push_back(row->text().toStdString());
        return titles;
    }
    static std::vector<std::string> SaveTitles() {
        std::vector<std::string> titles;
        for (const SavedGame& save : SaveLoad::savedGames)
            titles.push_back(save.title());
        return titles;
    }
    // The autosave and the manual save of one party share a gameId; the suffix tells them apart.
    static std::vector<std::string> SaveIds() {
        std::vector<std::string> ids;
        for (const SavedGame& save : SaveLoad::savedGames)
            ids.push_back(save.gameId + (save.isAuto ? "/auto" : ""));
        return ids;
    }
};

TEST_F(LoadGameViewTest, NoSavesShowAnEmptyListAndCancelReturnsToTheMenu) {
    SaveLoad::savedGames.clear();
    OpenList();
    EXPECT_TRUE(list().rowButtons().empty());
    EXPECT_TRUE(SaveScreenshot(canvas(), "LoadGameView_empty"));
    Click(list().cancelButton());
    StepSeconds(0.6);
    EXPECT_FALSE(list().isOn());
    EXPECT_TRUE(ui->menuView->isOn());
}

TEST_F(LoadGameViewTest, EachSaveHasARowWithItsTitleTheAutosaveFirst) {
    MakeThreeSaves();
    OpenList();
    ASSERT_EQ(list().rowButtons().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Titles()[i], SaveLoad::savedGames[i].title());
    EXPECT_NE(Titles()[0].find(Localization::StringForKey("autosave")), std::string::npos);
    EXPECT_TRUE(SaveScreenshot(canvas(), "LoadGameView_rows"));
}

TEST_F(LoadGameViewTest, DeletingTheFirstOfThreeRowsLeavesTwoAndNoKeepsTheRow) {
    MakeThreeSaves();
    const std::vector<std::string> before = SaveIds();
    OpenList();
    Click(list().deleteButtons()[0]);
    StepFrames(1);
    ASSERT_TRUE(ui->dialogYesNoView->isOn());
    EXPECT_EQ(ui->dialogYesNoView->title, Localization::StringForKey("question_deleteLoadTitle"));
    ui->dialogYesNoView->No();
    StepSeconds(0.6);
    EXPECT_EQ(SaveIds(), before);
    EXPECT_EQ(list().rowButtons().size(), 3u);
    // An answer rebuilds the rows, so the button is fetched anew rather than kept from before the
    // question.
    Click(list().deleteButtons()[0]);
    StepFrames(1);
    ui->dialogYesNoView->Yes();
    StepSeconds(0.6);
    // Only the first save is gone and the others keep their order.
    EXPECT_EQ(SaveIds(), std::vector<std::string>(before.begin() + 1, before.end()));
    ASSERT_EQ(list().rowButtons().size(), 2u);
    EXPECT_TRUE(list().isOn());
}

// Counts the rows made in the list's content while it is watched.
class RowsMade : public QObject {
public:
    // Qt drops the filter when this object is destroyed, so the watching ends with the scope.
    explicit RowsMade(QWidget* content) { content->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        // A row is the only widget made in the content; it is named only after it is added.
        if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent*>(event)->child()->isWidgetType())
            ++count;
        // Returning false passes the event on, so counting does not change what the content does.
        return false;
    }
};

// Checking the number of rows alone would miss a list built twice in a row, where the old rows are
// replaced; the count of rows made would then be 6 instead of 3.
TEST_F(LoadGameViewTest, AnAnswerToTheListsQuestionsMakesEachRowOnce) {
    MakeThreeSaves();
    struct Case {
        const char* what;
        bool deleteRow;
        bool yes;
        std::size_t rowsAfter;
    };
    // The delete comes last because it takes a save away; the two refusals before it leave all
    // three.
    const Case cases[] = {
        {"no to loading", false, false, 3},
        {"no to deleting", true, false, 3},
        {"yes to deleting", true, true, 2},
    };
    for (const Case& c : cases) {
        OpenList();
        ASSERT_EQ(list().rowButtons().size(), SaveLoad::savedGames.size()) << c.what;
        Click(c.deleteRow ? list().deleteButtons()[0] : list().rowButtons()[0]);
        StepFrames(1);
        ASSERT_TRUE(ui->dialogYesNoView->isOn()) << c.what;
        // The rows made again, from the answer to the frames after it.
        RowsMade made(list().rowButtons()[0]->parentWidget()->parentWidget());
        if (c.yes)
            ui->dialogYesNoView->Yes();
        else
            ui->dialogYesNoView->No();
        StepSeconds(0.6);
        EXPECT_EQ(list().rowButtons().size(), c.rowsAfter) << c.what;
        EXPECT_EQ(made.count, static_cast<int>(c.rowsAfter)) << c.what;
    }
}

// The question is asked about row 0, and by the time of the answer the autosave stands at 0 with
// the same gameId. Neither the place nor the id alone finds the right save; whether it is an
// autosave has to count too.
TEST_F(LoadGameViewTest, ADeleteAnsweredAfterAnAutosaveShiftedTheListRemovesTheSaveAsked) {
    StartParty(1);
    ASSERT_TRUE(SaveLoad::SaveGame());
    // The first party's manual save without an autosave before it: row 0.
    SaveLoad::savedGames.erase(SaveLoad::savedGames.begin());
    const std::string asked = SaveLoad::savedGames[0].gameId;
    ui->HideMenu();
    StepSeconds(0.6);
    OpenList();
    Click(list().deleteButtons()[0]);
    StepFrames(1);
    // Meanwhile an autosave goes in front of it.
    ASSERT_TRUE(SaveLoad::Autosave());
    ASSERT_EQ(SaveLoad::savedGames.size(), 2u);
    ui->dialogYesNoView->Yes();
    StepSeconds(0.6);
    ASSERT_EQ(SaveLoad::savedGames.size(), 1u);
    // The manual save asked about went; the autosave written meanwhile stays.
    EXPECT_TRUE(SaveLoad::savedGames[0].isAuto);
    EXPECT_EQ(SaveLoad::savedGames[0].gameId, asked);
}

// Once the save at 1 is gone, the second party's manual save moves up to 1. A delete by place
// would take that one, so the answer must leave both remaining saves alone.
TEST_F(LoadGameViewTest, ASaveGoneBeforeTheAnswerOnlyRebuildsTheList) {
    MakeThreeSaves();
    OpenList();
    Click(list().deleteButtons()[1]);
    StepFrames(1);
    SaveLoad::savedGames.erase(SaveLoad::savedGames.begin() + 1);
    const std::vector<std::string> left = SaveIds();
    ui->dialogYesNoView->Yes();
    StepSeconds(0.6);
    EXPECT_EQ(SaveIds(), left);
    EXPECT_EQ(list().rowButtons().size(), 2u);
}

TEST_F(LoadGameViewTest, ARowOnTheTitleMenuLoadsAtOnceAndDuringAPartyAsksFirst) {
    MakeThreeSaves();
    // During the party: the question, and no reopens the list.
    OpenList();
    Click(list().rowButtons()[1]);
    StepFrames(1);
    ASSERT_TRUE(ui->dialogYesNoView->isOn());
    EXPECT_EQ(ui->dialogYesNoView->title, Localization::StringForKey("question_loadTitle"));
    ui->dialogYesNoView->No();
    StepSeconds(0.6);
    EXPECT_TRUE(list().isOn());
    // On the title menu: at once.
    list().ForceHide();
    // With no party running there is nothing to lose, which is why the same click now loads
    // without a question.
    game()->ResetParty();
    StepFrames(1);
    // Copied before the click, so the comparison does not depend on what loading does to the list.
    const std::string wanted = SaveLoad::savedGames[1].gameId;
    OpenList();
    Click(list().rowButtons()[1]);
    StepSeconds(0.6);
    EXPECT_FALSE(ui->dialogYesNoView->isOn());
    EXPECT_EQ(game()->state, GameState::Waiting);
    EXPECT_EQ(game()->gameId, wanted);
}

TEST_F(LoadGameViewTest, AHundredSavesOpenWithTheViewFilledAndScrollAsTheWholeList) {
    MakeAHundredSaves();
    const std::vector<std::string> titles = SaveTitles();
    list().Show();
    ASSERT_FALSE(list().rowButtons().empty());
    QWidget* view = Scroll()->viewport();
    // The last row made at the opening reaches the lower edge of the view or beyond, so no empty
    // space shows before the other rows come.
    EXPECT_GE(InView(list().rowButtons().back()).bottom(), view->height());
    // The scroll bar stands as for the whole list from the opening.
    const QScrollBar* bar = Scroll()->verticalScrollBar();
    // Read after InView has done the layout and before most rows exist. The same maximum once all
    // hundred are made means the bar does not jump while the list fills.
    const int range = bar->maximum();
    EXPECT_GT(range, 0);
    StepSeconds(0.6);
    EXPECT_EQ(Titles(), titles);
    EXPECT_EQ(list().deleteButtons().size(), titles.size());
    LayOut();
    EXPECT_EQ(bar->maximum(), range);
}

TEST_F(LoadGameViewTest, RowsScrolledToAtOnceAndRowsMadeLaterDeleteAndLoadTheirSave) {
    MakeAHundredSaves();
    std::vector<std::string> ids = SaveIds();
    list().Show();
    LayOut();
    QScrollBar* bar = Scroll()->verticalScrollBar();
    // Scrolling to the end has to make all the missing rows at once, since no frame is stepped
    // before they are counted.
    bar->setValue(bar->maximum());
    // The end of the list in view before another frame.
    ASSERT_EQ(list().deleteButtons().size(), ids.size());
    QPushButton* last = list().deleteButtons().back();
    EXPECT_TRUE(Scroll()->viewport()->rect().contains(InView(last)));
    EXPECT_EQ(list().rowButtons().back()->text().toStdString(), SaveLoad::savedGames.back().title());
    Click(last);
    StepFrames(1);
    ui->dialogYesNoView->Yes();
    StepSeconds(0.6);
    ids.pop_back();
    EXPECT_EQ(SaveIds(), ids);

    // On the title menu, the first party's save, a row made frames after the opening.
    list().ForceHide();
    game()->ResetParty();
    StepFrames(1);
    // 99 saves are left after the delete, and 98 is now the last: the first party's manual save.
    const std::string wanted = SaveLoad::savedGames[98].gameId;
    list().Show();
    // Guards the test's premise: if row 98 existed already at the opening, the click below would
    // prove nothing about rows made later.
    ASSERT_LT(list().rowButtons().size(), 99u) << "the row is made after the opening";
    StepSeconds(0.6);
    ASSERT_EQ(list().rowButtons().size(), 99u);
    Click(list().rowButtons()[98]);
    StepSeconds(0.6);
    EXPECT_EQ(game()->state, GameState::Waiting);
    EXPECT_EQ(game()->gameId, wanted);
}

// Row 50 is made when its save has already moved to 51. Looking the save up by row number at that
// point would show and delete the one that stood at 49 at the opening.
TEST_F(LoadGameViewTest, RowsMadeAfterAnAutosaveShiftedTheListShowAndDeleteTheSavesOfTheOpening) {
    MakeAHundredSaves();
    const std::vector<std::string> titles = SaveTitles();
    std::vector<std::string> ids = SaveIds();
    list().Show();
    ASSERT_LT(list().rowButtons().size(), 50u) << "row 50 is made after the autosave";
    // The party running autosaves: a new first save, every other one a place further down.
    ASSERT_TRUE(SaveLoad::Autosave());
    ASSERT_EQ(SaveLoad::savedGames.size(), 101u);
    StepSeconds(0.6);
    EXPECT_EQ(Titles(), titles);
    Click(list().deleteButtons()[50]);
    StepFrames(1);
    ui->dialogYesNoView->Yes();
    StepSeconds(0.6);
    // The expected list is built from the places at the opening: first without its number 50, then
    // with the new autosave in front.
    ids.erase(ids.begin() + 50);
    ids.insert(ids.begin(), SaveLoad::savedGames.front().gameId + "/auto");
    EXPECT_EQ(SaveIds(), ids);
}

// The manual saves end up dated 2024, 2027 and 2020, neither rising nor falling, so sorting by
// date in either direction would fail here.
TEST_F(LoadGameViewTest, RowsStandInTheOrderTheSavesWereWrittenWhateverTheirDates) {
    const auto at = [](int year) { WallClock::Set(QDateTime(QDate(year, 5, 1), QTime(20, 0))); };
    at(2031);
    StartParty({{0, "Анна"}});
    ASSERT_TRUE(SaveLoad::SaveGame());
    // A copy, because the saves that follow change the vector it comes from.
    const SavedGame anna = SaveLoad::savedGames.back();
    // The clock set back, then forward again for Anna's party saved once more, then back further.
    at(2024);
    StartParty({{1, "Борис"}});
    ASSERT_TRUE(SaveLoad::SaveGame());
    // Going on with Anna's party makes her next save replace the one of 2031 and move behind
    // Boris's, so four rows remain and none shows 2031.
    ASSERT_TRUE(SaveLoad::LoadGame(anna));
    StepSeconds(0.6);
    at(2027);
    ASSERT_TRUE(SaveLoad::SaveGame());
    at(2020);
    StartParty({{2, "Вера"}});
    ASSERT_TRUE(SaveLoad::SaveGame());
    ui->HideMenu();
    StepSeconds(0.6);

    // As the next start reads them.
    SaveLoad::savedGames.clear();
    SaveLoad::InitFromBinary();
    OpenList();
    // The autosave (of Vera's party) first, then the manual saves as written.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {Localization::StringForKey("autosave"), "01.05.2020"},
        {"Борис", "01.05.2024"},
        {"Анна", "01.05.2027"},
        {"Вера", "01.05.2020"}};
    const std::vector<std::string> titles = Titles();
    ASSERT_EQ(titles.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_NE(titles[i].find(rows[i].first), std::string::npos) << i << ": " << titles[i];
        EXPECT_NE(titles[i].find(rows[i].second), std::string::npos) << i << ": " << titles[i];
    }
}

TEST_F(LoadGameViewTest, ALongNameIsCutInItsRowAndItsDeleteButtonStaysInView) {
    // Alternates two Cyrillic letters of two bytes each in UTF-8, so 500,000 letters make a
    // megabyte.
    const auto name = [](std::size_t letters) {
        std::string made;
        for (std::size_t i = 0; i < letters; ++i)
            made += i % 2 ? "н" : "Я";
        return made;
    };
    const std::string typed = name(PlayerNameText::kMaxLength);
    const struct {
        const char* what;
        std::vector<std::string> names;
    } cases[] = {
        {"four names of a typed name's length", {typed, typed, typed, typed}},
        {"a name of a megabyte", {name(500'000)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SavedGame save;
        save.gameId = "LONGNAME";
        for (const std::string& each : c.names) {
            save.players.emplace_back();
            save.players.back().title = each;
        }
        SaveLoad::savedGames.assign(1, save);
        OpenList();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        ASSERT_EQ(list().rowButtons().size(), 1u);
        QPushButton* row = list().rowButtons()[0];
        QPushButton* remove = list().deleteButtons()[0];
        QScrollArea* scroll = nullptr;
        // Climbs from the row to the nearest scroll area; the cast gives null for every other
        // parent, and the loop also ends at the top.
        for (QWidget* up = row->parentWidget(); up && !scroll; up = up->parentWidget())
            scroll = qobject_cast<QScrollArea*>(up);
        ASSERT_NE(scroll, nullptr);
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
        const QRect removeInView(remove->mapTo(scroll->viewport(), QPoint(0, 0)), remove->size());
        // The whole button must lie within the viewport, not just a part of it.
        EXPECT_TRUE(scroll->viewport()->rect().contains(removeInView));

        const QStringList lines = row->text().split(u'\n');
        ASSERT_EQ(lines.size(), 2);
        // The row has two lines, and only the first, with the names, is cut and ends in an
        // ellipsis. The second must equal the rest of the save's title after its first line break.
        EXPECT_TRUE(lines[0].endsWith(QChar(0x2026))) << lines[0].toStdString();
        EXPECT_LT(QFontMetrics(row->font()).horizontalAdvance(lines[0]), row->width());
        const std::string title = save.title();
        EXPECT_EQ(lines[1].toStdString(), title.substr(title.find('\n') + 1));
        // Closes the list so that the next case opens it on its own save.
        list().ForceHide();
    }
}

}  // namespace
