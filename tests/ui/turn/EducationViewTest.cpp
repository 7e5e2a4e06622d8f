/*
 * Opens the education catalogue on a real widget and checks its list, buttons, notices and
 * purchase against a small database of courses. A test sets the player's money and hours and opens
 * the category, then clicks a row; that choice fills the details and decides whether OK is
 * enabled. The fixture reads both the view's own rows and the widgets drawn for them, which run in
 * parallel by index. The canvas has to exist before the windows are built and outlive them.
 */
#include "cards/CardsDeck.h"
#include "config/GameSettingsManager.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "game/EngineFixture.h"
#include "game/GameManager.h"
#include "player/Player.h"
#include "support/screens/Screenshots.h"
#include "tutorial/TutorialManager.h"
#include "ui/OnWindows.h"
#include "ui/RichText.h"
#include "ui/UIManager.h"
#include "ui/turn/EducationView.h"
#include "ui/turn/OfferCards.h"
#include "ui/tutorial/TutorialGuide.h"
#include "ui/tutorial/TutorialPointer.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

namespace {

// Courses of one category: two groups, one course without a group, titles that put "Ё" to the test.
const char* kCourses = R"({
    "HighEducation": {
        "экономика": {"title": {"ru": "Экономика"}, "subcategory": {"ru": "Гуманитарные"}, "price": -100000, "time": -10},
        "юриспруденция": {"title": {"ru": "Юриспруденция"}, "subcategory": {"ru": "Гуманитарные"}, "price": -50000, "time": -40},
        "ёлочное": {"title": {"ru": "Ёлочное дело"}, "subcategory": {"ru": "Ремёсла"}, "price": -20000, "time": -5},
        "ель": {"title": {"ru": "Ель и сосна"}, "subcategory": {"ru": "Ремёсла"}, "price": -20000, "time": -5},
        "английский": {"title": {"ru": "Английский"}, "price": 0, "time": -5},
        "подготовка руководителя туториал": {"title": {"ru": "Подготовка руководителя"}, "subcategory": {"ru": "Работа"},
                                             "price": -10000}
    }
})";

// The catalogue's face on a window layer, over a database of the test's courses only.
class EducationViewTest : public OnWindows<EngineFixture> {
protected:
    // Replaces the card database for this fixture, so row counts and order depend on the courses
    // above alone.
    std::string database() const override { return kCourses; }

    // The canvas is created, sized and handed over before the base SetUp, which builds the windows
    // on it. Settings come after, since they need the managers, and the view is fetched last.
    void SetUp() override {
        canvas_ = std::make_unique<QWidget>();
        SetScreenSize(1280, 720);
        UIManager::SetCanvas(canvas_.get());
        OnWindows::SetUp();
        // The courses' texts are Russian: the game is played in Russian here.
        managers->addComponent<SettingsManager>()->currentLanguage = "ru";
        // Must follow the language change above it, which by itself only sets a field.
        Localization::ApplyCurrentLanguage();
        // Switched off so that the tutorial does not lock buttons; the tutorial test turns its own
        // flag on.
        GameSettings::GameSettingsManager::Settings().TutorialEnabled = false;
        anna = Seat("Анна");
        game->state = GameState::Event;
        view = ui->educationView;
        Frames(1);
    }
    // The scene goes first, while the canvas its windows stand on still exists. Then the interface
    // forgets the canvas, and only then is the widget deleted.
    void TearDown() override {
        Scene::resetCurrent();
        UIManager::SetCanvas(nullptr);
        canvas_.reset();
    }
    // Also called from SetUp before there is an interface, hence the check. Later calls lay the
    // windows out again for the new size.
    void SetScreenSize(int width, int height) {
        canvas_->setFixedSize(width, height);
        canvas_->show();
        if (ui)
            ui->ResetPositions();
    }
    // Forty frames make a second, and the added half rounds to the nearest frame: 0.6 seconds give
    // 24 frames, 0.1 give 4.
    static void StepSeconds(double seconds) { Frames(static_cast<int>(seconds * 40 + 0.5)); }
    QWidget& canvas() const { return *canvas_; }
    // Money and hours are set before the window opens, so its first drawing already uses them. The
    // 0.6 seconds let the opening finish.
    void Open(int64_t money, int32_t hours) {
        PrepareSeat(*anna, money, hours);
        view->ShowWithCategory(CardCategory::HighEducation);
        StepSeconds(0.6);
    }
    QPushButton* Button(const char* name) const { return view->root()->findChild<QPushButton*>(name); }
    QLabel* Label(const char* name) const { return view->root()->findChild<QLabel*>(name); }
    // The list as the player reads it: headers in brackets, courses as their titles.
    std::vector<std::string> ListText() const {
        std::vector<std::string> lines;
        for (const EducationView::Row& row : view->rows)
            lines.push_back(row.card ? row.text : "[" + row.text + "]");
        return lines;
    }
    // Finds the first row with this text and returns the button at the same index. The result is
    // null for an unknown title; a header has no button either, so a title equal to a header's
    // would not give a course.
    QPushButton* Row(const std::string& title) const {
        for (std::size_t i = 0; i < view->rows.size(); ++i)
            if (view->rows[i].text == title)
                return view->rowButtons.at(i);
        return nullptr;
    }
    // A failed assertion leaves only this helper, not the calling test, which goes on with its
    // remaining checks.
    void Click(QPushButton* button) {
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    std::unique_ptr<QWidget> canvas_;
    // Both are borrowed pointers: the player belongs to the game and the view to the interface.
    Player* anna = nullptr;
    EducationView* view = nullptr;
};

// The course without a group comes first under the common header. In the last group Ё counts as Е,
// so the third letters decide: о in "Ёлочное" stands before ь in "Ель". Six course buttons and
// four headers are drawn, and OK waits for a click.
TEST_F(EducationViewTest, TheListGroupsCoursesInTheGameLanguagesOrderWithYoBesideYe) {
    Open(1000000, 100);
    EXPECT_EQ(ListText(),
              (std::vector<std::string>{"[" + Localization::StringForKey("card_educationCommon") + "]", "Английский",
                                        "[Гуманитарные]", "Экономика", "Юриспруденция", "[Работа]",
                                        "Подготовка руководителя", "[Ремёсла]", "Ёлочное дело", "Ель и сосна"}));
    EXPECT_EQ(view->root()->findChildren<QPushButton*>("rowPrefab").size(), 6);
    EXPECT_EQ(view->root()->findChildren<QLabel*>("categoryView").size(), 4);
    EXPECT_FALSE(Button("okButton")->isEnabled());
    EXPECT_TRUE(Button("cancelButton")->isEnabled());
}

// Each case sits on an edge. 50,000 and 40 hours exactly cover the law course, while 4 hours miss
// the 5 needed by one. The bank button and the price row depend on the course having a price, not
// on whether the cash covers it.
TEST_F(EducationViewTest, TheCasesOfCashAndHoursSetOkTheBankAndTheNotices) {
    const struct {
        const char* name;
        int64_t money;
        int32_t hours;
        const char* course;
        bool ok;
        const char* red;
        bool bankShown;
        bool priceRow;
    } cases[] = {
        {"cash exactly the price", 50000, 40, "Юриспруденция", true, nullptr, true, true},
        {"a course that costs nothing", 0, 5, "Английский", true, nullptr, false, false},
        {"only the hours short", 1000000, 4, "Ель и сосна", false, "card_noTime", true, true},
        {"cash and hours short", 1000, 0, "Экономика", false, "card_noMoneyNoTime", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.money, c.hours);
        Click(Row(c.course));
        EXPECT_EQ(Button("okButton")->isEnabled(), c.ok);
        EXPECT_EQ(Label("redNotifObject")->isVisible(), c.red != nullptr);
        if (c.red) {
            EXPECT_EQ(view->redNotice, Localization::StringForKey(c.red));
        }
        EXPECT_EQ(Button("bankButton")->isVisible(), c.bankShown);
        // Each entry of the view's details must have become one widget.
        EXPECT_EQ(view->root()->findChildren<QWidget*>("propertyView").size(), static_cast<int>(view->details.size()));
        const QString price = RichText::FromModel(Localization::StringForKey("card_priceEducation"));
        bool priced = false;
        for (const QLabel* caption : view->root()->findChildren<QLabel*>("caption"))
            priced = priced || caption->text() == price;
        EXPECT_EQ(priced, c.priceRow);
        // Closed before the next case, so that each one starts from a newly opened window with no
        // course chosen.
        view->ForceHide();
    }
}

TEST_F(EducationViewTest, OkTakesTheClickedCoursePaysAndGivesTheQueueBack) {
    Open(300000, 100);
    Click(Row("Экономика"));
    // Paused after the row click, so the queue can be running again only because of OK. The price
    // of 100,000 leaves 200,000 of the 300,000.
    game->PauseQueue();
    Click(Button("okButton"));
    EXPECT_EQ(anna->money(), 200000);
    EXPECT_TRUE(anna->HasCard("экономика"));
    EXPECT_TRUE(game->QueueRuns());
    EXPECT_FALSE(view->isOn());
}

TEST_F(EducationViewTest, ARebuildHighlightsTheRowClickedInIt) {
    Open(300000, 100);
    Click(Row("Экономика"));
    // Builds the list a second time over an open window with a course already chosen. The next
    // click has to mark the new row and leave no mark from the first choice.
    view->SetupDialog(CardCategory::HighEducation);
    Click(Row("Ель и сосна"));
    for (std::size_t i = 0; i < view->rows.size(); ++i) {
        const bool clicked = view->rows[i].text == "Ель и сосна";
        EXPECT_EQ(view->rows[i].highlighted, clicked) << view->rows[i].text;
        // Headers hold null in the button list. For courses the mark is kept twice, in the row and
        // as a widget property, and both must agree.
        if (view->rowButtons[i]) {
            EXPECT_EQ(view->rowButtons[i]->property("highlighted").toBool(), clicked);
        }
    }
    EXPECT_EQ(view->card->id(), "ель");
}

TEST_F(EducationViewTest, DuringTheTutorialOnlyTheStepsCoursePassesOkAndGetsThePointer) {
    TutorialManager* tutorial = managers->addComponent<TutorialManager>();
    managers->addComponent<TutorialGuide>();
    Frames(1);
    // A static flag that outlives this test, which is why the last line clears it.
    TutorialManager::TutorialEnabled = true;
    // The catalogue step of the script forces the course it expects; this one is not in the list.
    tutorial->CurrentTutorialStep = 33;
    Open(300000, 100);
    Click(Row("Экономика"));
    EXPECT_FALSE(Button("okButton")->isEnabled());
    EXPECT_FALSE(Button("cancelButton")->isEnabled());
    EXPECT_FALSE(Button("bankButton")->isEnabled());
    // A course the step does not want leaves the pointer without a target; choosing the right one
    // moves it to OK.
    EXPECT_EQ(TutorialGuide::instance()->highlight()->target(), nullptr);
    Click(Row("Подготовка руководителя"));
    EXPECT_TRUE(Button("okButton")->isEnabled());
    EXPECT_FALSE(Button("cancelButton")->isEnabled());
    EXPECT_FALSE(Button("bankButton")->isEnabled());
    EXPECT_EQ(TutorialGuide::instance()->highlight()->target(), Button("okButton"));
    Click(Button("okButton"));
    EXPECT_EQ(tutorial->CurrentTutorialStep, 41);
    TutorialManager::TutorialEnabled = false;
}

// 10,000 does not cover the 50,000 of the course. After 100,000 more, UpdateBalance must reach the
// open window by itself: the row is not clicked again.
TEST_F(EducationViewTest, ABalanceRefreshWhileShownRedrawsTheButtons) {
    Open(10000, 100);
    Click(Row("Юриспруденция"));
    EXPECT_FALSE(Button("okButton")->isEnabled());
    anna->moneyOp(100000, false);
    anna->UpdateBalance();
    EXPECT_TRUE(Button("okButton")->isEnabled());
}

TEST_F(EducationViewTest, TheCatalogueWithItsNoticesFitsEveryScreenSize) {
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1024, 600}, {1280, 720}, {1920, 1080}}) {
        SetScreenSize(width, height);
        // Short of cash (the red notice), then affordable (the yellow one where no loan is given).
        for (const auto& [money, name] :
             std::vector<std::pair<int64_t, std::string>>{{1000, "red"}, {1000000, "yellow"}}) {
            Open(money, 100);
            Click(Row("Экономика"));
            StepSeconds(0.1);
            EXPECT_TRUE(canvas().rect().contains(view->root()->geometry()));
            // Lets pending layout and paint events run before the canvas is saved as a picture.
            QApplication::processEvents();
            SaveScreenshot(canvas(), "education_" + name + "_" + std::to_string(width) + "x" + std::to_string(height));
            view->ForceHide();
        }
    }
}

}  // namespace
