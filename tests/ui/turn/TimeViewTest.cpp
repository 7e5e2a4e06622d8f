/*
 * Tests the course tree in two parts: loading it and checking it against the card deck, and using
 * it in the time window. The window cases mark courses as finished on a seat, open the window for
 * the current player and click course buttons, then look at which buttons are enabled, which lines
 * are lit, and what money and cards the seat holds. The window opens either to study a course or
 * only to look. Time is stepped after each opening so that clicks meet a window that is fully
 * shown.
 */
#include "cards/CardsDeck.h"
#include "engine/Debug.h"
#include "game/GameManager.h"
#include "player/Player.h"
#include "support/screens/ScreenFixture.h"
#include "support/screens/Screenshots.h"
#include "ui/turn/TimeView.h"
#include "ui/turn/TimeViewCanvas.h"
#include "ui/turn/TimeViewTree.h"
#include "utils/UnicodeText.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <set>
#include <string>
#include <vector>

namespace {

using Lines = std::set<TimeView::LineKey>;

// The packaged time-management courses in the packaged tree.
class TimeViewTest : public ScreenFixture {
protected:
    // Two players are seated so that a case can hand the turn over. Seating alone does not make
    // anyone current here, so the first one is made current explicitly.
    void SetUp() override {
        ScreenFixture::SetUp();
        game = GameManager::instance();
        anna = Seat("Анна");
        bob = Seat("Борис");
        game->SeatAsCurrent(anna);
        view = ui->timeView;
    }
    Player* Seat(const std::string& name) {
        Player* seat = game->GetInstantiatedPlayer();
        seat->title = name;
        game->players.push_back(seat);
        return seat;
    }
    // The course held as finished: its flag is given.
    static void Studied(Player& seat, const std::string& id) {
        auto done = CardsDeck::instance()->GetCardByID(id)->DeepCopy();
        // With its delayed events cleared, the copy has nothing left to wait for and counts as
        // finished. The deck's own card keeps its events.
        done->delayed.clear();
        seat.decks[CategoryIndex(done->category)].Add(done);
        seat.UpdateBalance();
    }
    // Course buttons share one object name and are told apart by the card id in their "course"
    // property. The result is null when the tree shows no such course.
    QPushButton* Course(const std::string& id) const {
        for (QPushButton* button : view->root()->findChildren<QPushButton*>("course"))
            if (button->property("course").toString().toStdString() == id)
                return button;
        return nullptr;
    }
    QPushButton* Button(const char* name) const { return view->root()->findChild<QPushButton*>(name); }
    void Click(QPushButton* button) {
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Opens the window for studying when edit is true and for viewing otherwise, then waits until
    // it is fully shown.
    void Open(bool edit, const std::shared_ptr<Card>& card = nullptr) {
        view->ShowTime(edit, card);
        StepSeconds(0.6);
    }

    GameManager* game = nullptr;
    Player* anna = nullptr;
    Player* bob = nullptr;
    TimeView* view = nullptr;
};

// Splits the card's need text at commas, trims spaces at both ends of a term and keeps those
// inside it. Empty terms are dropped and repeats merge in the set: "a, b c,," gives "a" and "b c".
std::set<std::string> NeedsOf(const Card& card) {
    std::set<std::string> needs;
    std::string term;
    // A term is stored only when a comma is met, so the one added at the end is what stores the
    // last term.
    for (const char c : card.need() + ",") {
        if (c != ',') {
            term += c;
            continue;
        }
        const auto first = term.find_first_not_of(' ');
        if (first != std::string::npos)
            needs.insert(term.substr(first, term.find_last_not_of(' ') - first + 1));
        term.clear();
    }
    return needs;
}

// Checks the packaged tree against the deck in both directions: the lines of a course must match
// the needs on its card, and the two sets of course ids must be equal, so neither a missing nor an
// extra course gets by.
TEST_F(TimeViewTest, ThePackagedTreeHoldsEveryCourseWithItsCardsNeedsAsItsLines) {
    const auto tree = TimeViewTree::Load(*CardsDeck::instance());
    ASSERT_TRUE(tree);
    std::set<std::string> inTree;
    for (const TimeViewTree::Course& course : tree->courses) {
        inTree.insert(course.id);
        std::set<std::string> lines;
        for (const TimeViewTree::Line& line : course.lines)
            lines.insert(line.need);
        EXPECT_EQ(lines, NeedsOf(*CardsDeck::instance()->GetCardByID(course.id))) << course.id;
    }
    std::set<std::string> courses;
    for (const auto& card : CardsDeck::instance()->GetDeck(CardCategory::TimeManagement))
        courses.insert(card->id());
    EXPECT_EQ(inTree, courses);
}

TEST_F(TimeViewTest, AnUnsoundTreeIsRefusedAndLogged) {
    const struct {
        const char* name;
        const char* text;
        const char* logged;
    } cases[] = {
        {"a cycle",
         R"({"courses": [{"id": "целеполагание", "place": [0, 0], "needs": [{"need": "планирование"}]},
                         {"id": "планирование", "place": [1, 0], "needs": [{"need": "целеполагание"}]}]})",
         "cycle"},
        {"an unknown need", R"({"courses": [{"id": "планирование", "place": [1, 0], "needs": [{"need": "йога"}]}]})",
         "no course of the tree"},
        {"no time-management card", R"({"courses": [{"id": "курьер", "place": [0, 0]}]})", "no time-management card"},
        {"no list", R"({"courses": 3})", "no \"courses\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so that an error logged by an earlier case can't satisfy
        // this one.
        Debug::Capture capture;
        EXPECT_FALSE(TimeViewTree::Parse(c.text, *CardsDeck::instance()));
        EXPECT_TRUE(capture.containsAt(Debug::Level::Error, c.logged));
    }
}

// The refused tree is handed to the window as it is. The window must still open, empty, and cancel
// must still let the queue go on, or the game would be stuck.
TEST_F(TimeViewTest, WithARefusedTreeNoCourseIsOfferedAndCancelDeclines) {
    view->SetTree(TimeViewTree::Parse(R"({"courses": 3})", *CardsDeck::instance()));
    Open(true);
    EXPECT_TRUE(view->root()->findChildren<QPushButton*>("course").isEmpty());
    game->PauseQueue();
    Click(Button("cancelButton"));
    EXPECT_TRUE(game->QueueRuns());
    EXPECT_FALSE(view->isOn());
}

// Anna has finished the first course, which opens the second. Bob has finished nothing, so after
// the turn passes the second must be closed again: what the window learned about one player must
// not stay for the next.
TEST_F(TimeViewTest, EachOpenLooksAtTheCurrentPlayersCourses) {
    Studied(*anna, "целеполагание");
    Open(true);
    EXPECT_TRUE(Course("планирование")->isEnabled());
    view->Cancel();
    StepSeconds(0.6);
    game->SeatAsCurrent(bob);
    // Gives Bob enough cash, so that OK depends on the course he picks and not on his money.
    bob->moneyOp(100000, false);
    Open(true);
    EXPECT_FALSE(Course("планирование")->isEnabled());
    EXPECT_TRUE(Course("целеполагание")->isEnabled());
    Click(Course("целеполагание"));
    EXPECT_TRUE(Button("okButton")->isEnabled());
}

TEST_F(TimeViewTest, SelectingAnOpenCourseLightsTheStudiedChainBehindItAndAClosedOneNothing) {
    Studied(*anna, "целеполагание");
    Studied(*anna, "планирование");
    Open(true);
    Click(Course("делегирование"));
    // A line is keyed by the course and then its need. From the selected course the path runs back
    // through both finished ones, which makes two lines.
    EXPECT_EQ(view->litLines, (Lines{{"делегирование", "планирование"}, {"планирование", "целеполагание"}}));
    const TimeViewCanvas* tree = view->root()->findChild<TimeViewCanvas*>("tree");
    int lit = 0;
    int dashed = 0;
    // The flags are booleans added up as 0 or 1, so the sums count the lit and the dashed
    // segments.
    for (const auto& segment : tree->segments()) {
        lit += segment.lit;
        dashed += segment.dashed;
    }
    EXPECT_EQ(lit, 2);
    EXPECT_GT(dashed, 0);
    SetScreenSize(1280, 720);
    QApplication::processEvents();
    SaveScreenshot(canvas(), "time_tree_lit_path_1280x720");
    // Called directly because a closed course has a disabled button, which a mouse click would not
    // reach. Selecting it must also clear the path lit before.
    view->ClickBtn("автоматизация");
    EXPECT_TRUE(view->litLines.empty());
    EXPECT_FALSE(Button("okButton")->isEnabled());
}

TEST_F(TimeViewTest, EditModeStudiesAnOpenCourseOnceAndOnlyWithTheCash) {
    // Brings the cash to exactly 5000, the price of the course, so that studying it leaves 0.
    anna->moneyOp(5000 - anna->money(), false);
    Open(true);
    Click(Course("целеполагание"));
    EXPECT_TRUE(Button("okButton")->isEnabled());
    game->PauseQueue();
    Click(Button("okButton"));
    EXPECT_EQ(anna->money(), 0);
    EXPECT_NE(anna->FindCard("целеполагание"), nullptr);
    EXPECT_TRUE(game->QueueRuns());
    StepSeconds(0.6);
    // On the second opening the course is already held and the cash is gone, so OK stays off.
    Open(true);
    Click(Course("целеполагание"));
    EXPECT_FALSE(Button("okButton")->isEnabled());
}

// Opened for viewing with no cash at all: OK is on because it only closes the window, and neither
// money nor cards change.
TEST_F(TimeViewTest, ViewOnlyOkClosesWithTooLittleCashAndTakesNothing) {
    anna->moneyOp(-anna->money(), false);
    Open(false, CardsDeck::instance()->GetCardByID("личнаяэффективность"));
    EXPECT_TRUE(Button("okButton")->isEnabled());
    EXPECT_FALSE(Button("cancelButton")->isEnabled());
    Click(Button("okButton"));
    EXPECT_FALSE(view->isOn());
    EXPECT_EQ(anna->money(), 0);
    EXPECT_EQ(anna->FindCard("личнаяэффективность"), nullptr);
}

TEST_F(TimeViewTest, TheTreeWithALitPathFitsEveryScreenSize) {
    // Both courses are finished beforehand so that the one clicked below is open and has a studied
    // chain to light.
    Studied(*anna, "целеполагание");
    Studied(*anna, "приоритеты");
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1024, 600}, {1280, 720}, {1920, 1080}}) {
        SetScreenSize(width, height);
        Open(true);
        Click(Course("быстроечтение"));
        EXPECT_FALSE(view->litLines.empty());
        EXPECT_TRUE(canvas().rect().contains(view->root()->geometry()));
        // Lets pending layout and paint events run before the picture is taken at the new size.
        QApplication::processEvents();
        SaveScreenshot(canvas(), "time_tree_" + std::to_string(width) + "x" + std::to_string(height));
        view->Cancel();
        StepSeconds(0.6);
    }
}

}  // namespace
