/*
 * Drives the modal windows with simulated clicks and key presses and checks what they answer,
 * when, and in which language. A test opens a window through `ui`, steps time past its fade-in,
 * gives input, steps again and compares what the callbacks recorded in local variables. A click is
 * handled inside the call, while a key goes into the shared input record and takes effect in the
 * next stepped frame. The tests of queue notices also watch GameManager's queue: they pause it
 * first, so that a running queue afterwards can only mean that closing a window restarted it.
 */
#include "support/screens/ScreenFixture.h"

#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "config/Wording.h"
#include "game/GameManager.h"
#include "player/Player.h"
#include "player/TemplateText.h"
#include "shell/MenuView.h"
#include "ui/DialogCustom.h"
#include "ui/DialogFace.h"
#include "ui/DialogYesNo.h"
#include "ui/InputRecord.h"
#include "ui/NotificationView.h"
#include "ui/turn/EventView.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

class DialogsTest : public ScreenFixture {
protected:
    // Records the press and the release with no frame between them. Nothing reacts until time is
    // stepped, so a caller has to follow this with StepFrames or StepSeconds before it looks at
    // the result.
    static void Key(int key) {
        InputRecord::Current().KeyPressed(key);
        InputRecord::Current().KeyReleased(key);
    }
    // ASSERT macros return from this helper only: a null or hidden button fails the test and skips
    // the click, but the calling test runs on. They also require the helper to return void.
    static void Click(QPushButton* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    GameManager* game() const { return GameManager::instance(); }
};

enum class Input { ClickYes, ClickNo, Return, Enter, Escape };

struct YesNoCase {
    // Becomes the suffix of the generated test's name, so it has to be unique in the table and
    // made of characters GoogleTest accepts in names.
    const char* name;
    Input input;
    bool answer;
};

class YesNoAnswers : public DialogsTest, public testing::WithParamInterface<YesNoCase> {
protected:
    // Clicks have taken effect when this returns, keys have not. An enumerator added to Input
    // needs its own case here, or Give does nothing for it and the test fails on a missing answer.
    void Give(Input input) {
        switch (input) {
            case Input::ClickYes:
                Click(ui->dialogYesNoView->yesButton());
                break;
            case Input::ClickNo:
                Click(ui->dialogYesNoView->noButton());
                break;
            case Input::Return:
                Key(Qt::Key_Return);
                break;
            case Input::Enter:
                Key(Qt::Key_Enter);
                break;
            case Input::Escape:
                Key(Qt::Key_Escape);
                break;
        }
    }
};

// Runs once for each row of the table below. The answer has to arrive while the window is still
// visible, and input given during the fade-out must add no second one.
TEST_P(YesNoAnswers, AnswersOnceAtOnceAndNothingDuringTheFadeOut) {
    std::vector<bool> answers;
    bool onScreenWhenAnswered = false;
    ui->ShowDialogYesNo(Wording("Вопрос"), Wording("Текст"), [&](bool yes) {
        answers.push_back(yes);
        // Visibility is sampled inside the callback because that is the only moment that tells an
        // answer given at once from one given after the fade.
        onScreenWhenAnswered = ui->dialogYesNoView->root()->isVisible();
    });
    // Long enough for a whole fade in either direction. The custom window further down shows the
    // scale: its answer, due after the fade-out, is absent at 0.45 s and present by 0.55 s.
    StepSeconds(0.6);
    Give(GetParam().input);
    // Needed by the key rows, whose input is read in this frame; the click rows have already
    // answered.
    StepFrames(1);
    ASSERT_EQ(answers, std::vector<bool>{GetParam().answer});
    EXPECT_TRUE(onScreenWhenAnswered);
    // The same answer again while it fades out.
    Give(GetParam().input);
    StepSeconds(0.2);
    // For the rows that answered "no", Return is the opposite answer, so a closing window that
    // still listened would add a `true` here.
    Give(Input::Return);
    StepSeconds(0.4);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_FALSE(ui->dialogYesNoView->root()->isVisible());
}

// Return and Enter are separate rows because Qt gives the main key and the keypad key different
// codes, and a window that handled just one of them would pass with the other missing.
INSTANTIATE_TEST_SUITE_P(Inputs, YesNoAnswers,
                         testing::Values(YesNoCase{"ClickYes", Input::ClickYes, true},
                                         YesNoCase{"ClickNo", Input::ClickNo, false},
                                         YesNoCase{"Return", Input::Return, true},
                                         YesNoCase{"KeypadEnter", Input::Enter, true},
                                         YesNoCase{"Escape", Input::Escape, false}),
                         [](const testing::TestParamInfo<YesNoCase>& info) { return info.param.name; });

// Two traps at once: two contrary keys wait in the same frame, and the first answer opens another
// question in the same view. A leftover key must answer neither the first question again nor the
// second one.
TEST_F(DialogsTest, EscapeAndReturnInOneFrameAnswerOnceEvenWhenTheAnswerAsksAgain) {
    std::vector<std::string> answers;
    ui->ShowDialogYesNo(Wording("Первый"), Wording("?"), [&](bool yes) {
        answers.push_back(std::string("first ") + (yes ? "yes" : "no"));
        // Asked from inside the first question's callback, so the view has to accept a new
        // question while it is still busy answering the old one.
        ui->ShowDialogYesNo(Wording("Второй"), Wording("?"),
                            [&](bool again) { answers.push_back(std::string("second ") + (again ? "yes" : "no")); });
    });
    StepSeconds(0.6);
    // Both keys are in the record before the frame runs. The expected single "first no" means
    // Escape was used and Return was dropped; a Return that got through would show up as "second
    // yes".
    Key(Qt::Key_Escape);
    Key(Qt::Key_Return);
    StepFrames(1);
    EXPECT_EQ(answers, std::vector<std::string>{"first no"});
    // The second question is on at once, unanswered by the other key of that frame.
    EXPECT_TRUE(ui->dialogYesNoView->isOn());
    StepSeconds(0.6);
    ASSERT_TRUE(ui->dialogYesNoView->isOn());
    EXPECT_EQ(ui->dialogYesNoView->title, "Второй");
    EXPECT_EQ(answers.size(), 1u);
    // A fresh press in a later frame does answer, which proves the second question was listening
    // and had merely not received the earlier key.
    Key(Qt::Key_Return);
    StepFrames(1);
    EXPECT_EQ(answers, (std::vector<std::string>{"first no", "second yes"}));
}

// Hiding is not answering: the question taken away by HideMenu must drop its callback, yet still
// make room for the one waiting behind it.
TEST_F(DialogsTest, AQuestionHiddenByTheMenusGroupHideLetsTheWaitingOneShow) {
    std::vector<std::string> answers;
    // Records "menu" for either answer, so any call of this callback spoils the final comparison.
    ui->ShowDialogYesNo(Wording("Выйти в меню?"), Wording(), [&](bool) { answers.push_back("menu"); });
    ui->ShowDialogYesNo(Wording("Исключить игрока?"), Wording(),
                        [&](bool yes) { answers.push_back(yes ? "kick yes" : "kick no"); });
    StepSeconds(0.6);
    ui->HideMenu();
    StepSeconds(0.6);
    ASSERT_TRUE(ui->dialogYesNoView->isOn());
    EXPECT_EQ(ui->dialogYesNoView->title, "Исключить игрока?");
    Click(ui->dialogYesNoView->noButton());
    // The exact match covers both questions: the second answered once and the first not at all.
    EXPECT_EQ(answers, std::vector<std::string>{"kick no"});
}

TEST_F(DialogsTest, AQuestionAskedWhileAnotherIsOnWaitsForItInOrder) {
    std::vector<std::string> answers;
    ui->ShowDialogYesNo(Wording("Выйти?"), Wording(),
                        [&](bool yes) { answers.push_back(yes ? "quit yes" : "quit no"); });
    ui->ShowDialogYesNo(Wording("Исключить игрока?"), Wording(),
                        [&](bool yes) { answers.push_back(yes ? "kick yes" : "kick no"); });
    StepSeconds(0.6);
    EXPECT_EQ(ui->dialogYesNoView->title, "Выйти?");
    // Counts the questions behind the one on show, not that one itself: two asked, one waiting.
    EXPECT_EQ(ui->dialogYesNoView->waiting(), 1u);
    Click(ui->dialogYesNoView->noButton());
    StepSeconds(0.6);
    ASSERT_TRUE(ui->dialogYesNoView->isOn());
    EXPECT_EQ(ui->dialogYesNoView->title, "Исключить игрока?");
    // The view's `title` and the label on the face are checked separately, since the label is what
    // the player reads and could still hold the previous question's text.
    EXPECT_EQ(ui->dialogYesNoView->face()->header()->text().toStdString(), "Исключить игрока?");
    Click(ui->dialogYesNoView->yesButton());
    EXPECT_EQ(answers, (std::vector<std::string>{"quit no", "kick yes"}));
}

// A question that names a player: at a change of language its key's text follows, the name as
// the player typed it stays; a question waiting behind it shows in the language of its showing.
TEST_F(DialogsTest, AnOpenQuestionReadsInTheNewLanguageWithTheTypedNameKeptAndAWaitingOneShowsInIt) {
    // Set explicitly, so that the question opens in Russian whatever language was active before.
    SettingsManager::instance()->SetLanguage("ru");
    const OrderedMap<std::string, std::string> name = {{"player", "Вася Z"}};
    // A function instead of a finished text: each call looks the key up in the language of that
    // moment and then puts the name in. That lets the open window rebuild its title after a
    // switch. The map is captured by copy, so the function stays valid wherever the Wording keeps
    // it.
    const auto kickTitle = [name] {
        return Helpers::StringWithVars(Localization::StringForKey("gameover_resetCharacterTitle"), name);
    };
    ui->ShowDialogYesNo(Wording(kickTitle), Wording::Key("gameover_resetCharacterText"), [](bool) {});
    ui->ShowDialogYesNo(Wording::Key("question_quitTitle"), Wording::Key("question_quitText"), [](bool) {});
    StepSeconds(0.6);
    const std::string russianTitle = kickTitle();
    ASSERT_NE(russianTitle.find("Вася Z"), std::string::npos);
    EXPECT_EQ(ui->dialogYesNoView->face()->header()->text().toStdString(), russianTitle);

    SettingsManager::instance()->SetLanguage("en");
    StepFrames(1);
    const std::string englishTitle = kickTitle();
    // Stops the test if both languages give the same title, because the comparisons below could
    // then not tell a refreshed window from a stale one.
    ASSERT_NE(englishTitle, russianTitle);
    EXPECT_NE(englishTitle.find("Вася Z"), std::string::npos);
    EXPECT_EQ(ui->dialogYesNoView->title, englishTitle);
    EXPECT_EQ(ui->dialogYesNoView->face()->header()->text().toStdString(), englishTitle);
    EXPECT_EQ(ui->dialogYesNoView->text, Localization::StringForKey("gameover_resetCharacterText"));

    Click(ui->dialogYesNoView->noButton());
    StepSeconds(0.6);
    ASSERT_TRUE(ui->dialogYesNoView->isOn());
    // This question was asked while Russian was active. English text here shows that its keys were
    // looked up at showing, not at asking.
    EXPECT_EQ(ui->dialogYesNoView->title, Localization::StringForKey("question_quitTitle"));
    EXPECT_EQ(ui->dialogYesNoView->text, Localization::StringForKey("question_quitText"));
}

// The notice and the custom question take the new language while open, their captions too.
TEST_F(DialogsTest, AnOpenNoticeAndCustomQuestionReadInTheNewLanguage) {
    SettingsManager::instance()->SetLanguage("ru");
    ui->ShowNotification(Wording::Key("fileUnreadable_Title"), Wording::Key("fileUnreadable_Text"));
    ui->ShowCustomDialog(Wording::Key("question_CreateCharacter"), Wording::Key("question_chLeftBtnTxt"),
                         Wording::Key("question_chRightBtnTxt"), [](bool) {});
    StepSeconds(0.6);
    // Kept as a copy from before the switch, to show afterwards that the button itself was
    // relabelled.
    const std::string russianCaption = ui->dialogCustom->noTextButton()->text().toStdString();
    SettingsManager::instance()->SetLanguage("en");
    StepFrames(1);
    EXPECT_EQ(ui->notificationView->face()->header()->text().toStdString(),
              Localization::StringForKey("fileUnreadable_Title"));
    EXPECT_EQ(ui->notificationView->text, Localization::StringForKey("fileUnreadable_Text"));
    EXPECT_EQ(ui->dialogCustom->_msgText, Localization::StringForKey("question_CreateCharacter"));
    const std::string englishCaption = ui->dialogCustom->noTextButton()->text().toStdString();
    // The label is compared with its earlier self, and the raw wording through `_leftBtnText`, as
    // a caption on a button can differ from its wording: an ampersand is doubled there.
    EXPECT_NE(englishCaption, russianCaption);
    EXPECT_EQ(ui->dialogCustom->_leftBtnText, Localization::StringForKey("question_chLeftBtnTxt"));
}

// Here the notice is raised through the player, not through `ui`, so its wording has to stay
// translatable on the way through the game's queue as well.
TEST_F(DialogsTest, ANoticeTheQueueOpensReadsInTheNewLanguageWithItsVariablesKept) {
    SettingsManager::instance()->SetLanguage("ru");
    Player* anna = game()->GetInstantiatedPlayer();
    anna->title = "Анна";
    // Anna is put among the players, seated as current and the state set to Event before she is
    // notified. After that, stepping time alone has to open the notice.
    game()->players.push_back(anna);
    game()->SeatAsCurrent(anna);
    game()->state = GameState::Event;
    // The same map fills the text in both languages: the lot's name stays Russian inside the
    // English sentence, and the price stays 100.
    const OrderedMap<std::string, std::string> lot{{"lot", "Кофейня"}, {"price", "100"}};
    anna->Notificate(Wording::Key("notificationLotSaledTitle"),
                     Helpers::WordingWithVars(Wording::Key("notificationLotSaledText"), lot));
    StepSeconds(0.6);
    ASSERT_TRUE(ui->notificationView->isOn());
    // A copy, not a reference: the view rewrites this field when the language changes, and a
    // reference would then compare the text with itself.
    const std::string russian = ui->notificationView->text;
    SettingsManager::instance()->SetLanguage("en");
    StepFrames(1);
    EXPECT_EQ(ui->notificationView->face()->header()->text().toStdString(),
              Localization::StringForKey("notificationLotSaledTitle"));
    EXPECT_NE(ui->notificationView->text, russian);
    EXPECT_EQ(ui->notificationView->text,
              Helpers::StringWithVars(Localization::StringForKey("notificationLotSaledText"), lot));
}

struct ChooseCase {
    const char* name;
    int button;  // 0 left icon, 1 centre, 2 right icon
    // The index handed to the callback; in the rows below it equals the button's place from left
    // to right.
    int answer;
};

class CustomChooseAnswers : public DialogsTest, public testing::WithParamInterface<ChooseCase> {};

// Unlike the yes/no question, this window answers only when its fade-out is over and its object is
// inactive.
TEST_P(CustomChooseAnswers, TheAnswerArrivesAfterTheFadeOutWithTheWindowOff) {
    std::vector<int> answers;
    bool offWhenAnswered = false;
    ui->ShowCustomChooseDialog(Wording("Выбор"), Wording("Середина"), [&](int32_t index) {
        answers.push_back(index);
        offWhenAnswered = !ui->dialogCustom->gameObject()->isActive();
    });
    StepSeconds(0.6);
    DialogCustom* dialog = ui->dialogCustom;
    // The choose layout uses the two icon buttons and the centre caption; the text button of the
    // other layout must stay hidden, since both layouts share one window.
    EXPECT_TRUE(dialog->noIconButton()->isVisible());
    EXPECT_TRUE(dialog->yesIconButton()->isVisible());
    EXPECT_TRUE(dialog->centerTextButton()->isVisible());
    EXPECT_FALSE(dialog->noTextButton()->isVisible());
    EXPECT_EQ(dialog->centerTextButton()->text().toStdString(), "Середина");
    QPushButton* buttons[] = {dialog->noIconButton(), dialog->centerTextButton(), dialog->yesIconButton()};
    Click(buttons[GetParam().button]);
    // A second click while the window fades. The buttons are still visible then, so the click does
    // arrive, and the window must not turn it into a second answer.
    Click(buttons[GetParam().button]);
    // The two steps bracket the delay: no answer at 0.45 s, exactly one at 0.55 s.
    StepSeconds(0.45);
    EXPECT_TRUE(answers.empty());
    StepSeconds(0.1);
    EXPECT_EQ(answers, std::vector<int>{GetParam().answer});
    EXPECT_TRUE(offWhenAnswered);
}

INSTANTIATE_TEST_SUITE_P(Buttons, CustomChooseAnswers,
                         testing::Values(ChooseCase{"Left", 0, 0}, ChooseCase{"Centre", 1, 1},
                                         ChooseCase{"Right", 2, 2}),
                         [](const testing::TestParamInfo<ChooseCase>& info) { return info.param.name; });

TEST_F(DialogsTest, TheTextLayoutShowsItsCaptionsAndAnswersWithTheBoolCallback) {
    std::optional<bool> answer;
    ui->ShowCustomDialog(Wording("Сохранить?"), Wording("Нет & выйти"), Wording("Да"),
                         [&](bool right) { answer = right; });
    StepSeconds(0.6);
    EXPECT_FALSE(ui->dialogCustom->noIconButton()->isVisible());
    // Qt takes a single ampersand in a button's text as a shortcut mark and hides it, so it is
    // doubled to be shown once.
    EXPECT_EQ(ui->dialogCustom->noTextButton()->text().toStdString(), "Нет && выйти");
    Click(ui->dialogCustom->noTextButton());
    StepSeconds(0.6);
    // The optional is empty until the callback runs, so this fails on a missing call as well as on
    // `true`.
    EXPECT_EQ(answer, false);
}

TEST_F(DialogsTest, ANotificationWithoutAHeaderHidesItsLineAndEscapesItsText) {
    // The label shows rich text, so a bare "<" or "&" has to become an entity, while the colour
    // tag is turned into a span that Qt understands. Escaping the whole string blindly would print
    // the tag.
    ui->ShowNotification(Wording(), Wording("5 < 6 & <color=#FF0000>красный</color>"));
    StepSeconds(0.6);
    NotificationView* view = ui->notificationView;
    EXPECT_FALSE(view->face()->header()->isVisible());
    EXPECT_EQ(view->face()->message()->text().toStdString(),
              "5 &lt; 6 &amp; <span style=\"color:#FF0000\">красный</span>");
}

// The third argument marks the notice as a step of the queue. Closing it ends the window at once,
// but the queue may go on only after the fade.
TEST_F(DialogsTest, AQueueNotificationClosedByReturnRunsItsCloseAtOnceAndHandsBackAfterTheFade) {
    game()->PauseQueue();
    ui->ShowNotification(Wording("Заголовок"), Wording("Текст"), true);
    StepSeconds(0.6);
    Key(Qt::Key_Return);
    StepFrames(1);
    EXPECT_FALSE(ui->notificationView->isOn());
    EXPECT_FALSE(game()->QueueRuns());
    StepSeconds(0.2);
    // A second Return in the middle of the fade, which must not hand back twice.
    Key(Qt::Key_Return);
    StepSeconds(0.35);
    EXPECT_TRUE(game()->QueueRuns());
    // Paused again after the one expected restart: a second hand-back, had the extra Return caused
    // one, would set the queue running during the next 0.6 s.
    game()->PauseQueue();
    StepSeconds(0.6);
    EXPECT_FALSE(game()->QueueRuns());
}

// Each of the three kinds of notice is opened without being a queue step, so closing it must leave
// the pause alone.
TEST_F(DialogsTest, ANoticeClosedWhileAnOfferedCardWaitsLeavesTheQueueStopped) {
    game()->PauseQueue();
    ui->ShowNotification(Wording("Не шаг очереди"), Wording("Текст"));
    StepSeconds(0.6);
    Click(ui->notificationView->doneButton());
    StepSeconds(0.6);
    EXPECT_FALSE(game()->QueueRuns());
    ui->ShowNewNotification(Wording("Меню"), Wording("Текст"), [] {});
    StepSeconds(0.6);
    Click(ui->newNotificationView->doneButton());
    StepSeconds(0.6);
    EXPECT_FALSE(game()->QueueRuns());
    ui->ShowDividendsNotification(Wording("Дивиденды"), Wording("Текст"));
    StepSeconds(0.6);
    Click(ui->dividendsNotificationView->doneButton());
    // Checked right after the click and again after the fade, since a hand-back could come at
    // either moment.
    EXPECT_FALSE(game()->QueueRuns());
    StepSeconds(0.6);
    EXPECT_FALSE(game()->QueueRuns());
}

// Notice 2 is asked while 1 shows, and 3 comes 0.2 s later and takes the place of 2. Only the last
// one is kept, not a line of them, and the callbacks of 1 and 2 never run.
TEST_F(DialogsTest, OfNewNoticesAskedWhileOneShowsTheNewestShowsWithItsOwnCallback) {
    std::vector<std::string> closed;
    ui->ShowNewNotification(Wording("1"), Wording("один"), [&] { closed.push_back("1"); });
    StepSeconds(0.6);
    ui->ShowNewNotification(Wording("2"), Wording("два"), [&] { closed.push_back("2"); });
    StepSeconds(0.2);
    ui->ShowNewNotification(Wording("3"), Wording("три"), [&] { closed.push_back("3"); });
    StepSeconds(0.4);
    ASSERT_TRUE(ui->newNotificationView->isOn());
    EXPECT_EQ(ui->newNotificationView->header, "3");
    Click(ui->newNotificationView->doneButton());
    EXPECT_EQ(closed, std::vector<std::string>{"3"});
}

TEST_F(DialogsTest, AQueueNotificationOverThePauseMenuBringsTheMenuBackWhenClosed) {
    ui->ShowMenu();
    StepSeconds(0.6);
    ui->ShowNotification(Wording("Шаг"), Wording("Текст"), true);
    StepSeconds(0.6);
    EXPECT_FALSE(ui->menuView->isOn());
    Click(ui->notificationView->doneButton());
    // No time is stepped after the click, so the menu has to return in the same call that closes
    // the notice.
    EXPECT_TRUE(ui->menuView->isOn());
}

// Only the first notice is a step. The queue therefore runs after the first closes, even though
// the second is already on show, and the second must not restart it.
TEST_F(DialogsTest, TheQueuesNotificationsWaitInOrderAndEachHandsBackOnlyIfItWasAStep) {
    game()->PauseQueue();
    ui->ShowNotification(Wording("Первое"), Wording(), true);
    ui->ShowNotification(Wording("Второе"), Wording());
    StepSeconds(0.6);
    Click(ui->notificationView->doneButton());
    StepSeconds(0.6);
    EXPECT_TRUE(game()->QueueRuns());
    ASSERT_TRUE(ui->notificationView->isOn());
    EXPECT_EQ(ui->notificationView->header, "Второе");
    // Without this pause the queue would still be running from the first notice and the last check
    // would say nothing about the second.
    game()->PauseQueue();
    Click(ui->notificationView->doneButton());
    StepSeconds(0.6);
    EXPECT_FALSE(game()->QueueRuns());
}

TEST_F(DialogsTest, AResizedLayerCentresTheWindowsAgain) {
    ui->ShowDialogYesNo(Wording("Вопрос"), Wording("Текст"), [](bool) {});
    StepSeconds(0.6);
    QWidget* face = ui->dialogYesNoView->root();
    face->move(0, 0);  // as a drag would leave it
    // No frame is stepped afterwards: the resize itself has to centre the open window.
    canvas().setFixedSize(1024, 600);
    EXPECT_EQ(face->geometry().center().x(), canvas().rect().center().x());
    // One pixel of slack for the rounding when heights are halved in whole pixels.
    EXPECT_NEAR(face->geometry().center().y(), canvas().rect().center().y(), 1);
}

}  // namespace
