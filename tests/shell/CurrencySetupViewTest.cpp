/*
 * Drives the currency window through its widgets and checks how slider, multiplier and shown
 * salaries follow each other, how typed text is accepted or refused, and what remains in the
 * settings and files once the window closes. The tests act by mouse, by keys or by calling a
 * handler directly, then read the result from the captions, the view and the settings singleton
 * they share. SetUp brings that singleton to a known state first. Opening and closing are both
 * followed by 0.6 seconds of stepped frames, so that one fade is over before the next action
 * starts.
 */
#include "support/screens/ScreenFixture.h"

#include "config/GameSettingsManager.h"
#include "config/Localization.h"
#include "config/SavedSettings.h"
#include "engine/DataFolder.h"
#include "engine/Debug.h"
#include "shell/CurrencySetupView.h"
#include "support/screens/Screenshots.h"
#include "ui/InputRecord.h"
#include "ui/RichText.h"
#include "utils/statefile/StateFile.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <filesystem>

namespace {

using GameSettings::GameSettingsManager;

// Between an amount and its symbol: a no-break space.
constexpr char kBlank[] = "\u00A0";

class CurrencySetupViewTest : public ScreenFixture {
protected:
    // The locale is set before the base SetUp so that whatever is built there already groups
    // thousands with a comma, as the expected "10,400" needs. RecreateCulture comes after the
    // three assignments, so it runs on the new values.
    void SetUp() override {
        // Grouping as the English culture does it, whatever the machine's.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ScreenFixture::SetUp();
        settings = SettingsManager::instance();
        settings->currentCurrencyMod = 0.1f;
        settings->currentCurrencySymbol = "$";
        settings->currentCurrencyPosition = CurrencySetupView::kSymbolRight;
        settings->RecreateCulture();
    }
    CurrencySetupView& view() const { return *ui->currencySetupView; }
    // A name without a widget of type W records a failure and still returns null. Callers use the
    // result unchecked, so the names here must match the object names in the view.
    template <class W = QPushButton>
    W* Find(const char* name) const {
        W* widget = view().root()->findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Goes through the input record and not to a widget, so it is the window that reacts, not a
    // focused field. The release keeps the key from staying held.
    static void Key(int key) {
        InputRecord::Current().KeyPressed(key);
        InputRecord::Current().KeyReleased(key);
    }
    void Open(std::function<void()> onClosed = [] {}) {
        ui->ShowCurrencySetup(std::move(onClosed));
        StepSeconds(0.6);
    }
    // Clicks the text, types into the input that opens and presses Return.
    void Type(const char* text, const char* input, const std::string& typed) {
        QTest::mouseClick(Find(text), Qt::LeftButton);
        QLineEdit* field = Find<QLineEdit>(input);
        // This assertion only leaves Type; the calling test goes on with its own checks.
        ASSERT_TRUE(field->isVisible());
        // With everything selected the typed digits replace the old content instead of joining it.
        field->selectAll();
        QTest::keyClicks(field, QString::fromStdString(typed));
        QTest::keyClick(field, Qt::Key_Return);
        StepFrames(1);
    }
    // The caption as drawn: "&&" is one "&", and the word joiner after a "<" of a sign draws as nothing.
    std::string Shown(const char* name) const {
        return Find(name)->text().replace("&&", "&").remove(QChar(0x2060)).toStdString();
    }

    SettingsManager* settings = nullptr;
};

// The slider counts tenths, so 0.1 stands at 1. The amounts rest on 50 an hour at a multiplier of
// 1: 50 * 0.1 = 5, then 5 * 170 = 850 a month and 5 * 2080 = 10,400 a year.
TEST_F(CurrencySetupViewTest, TheSlider01WithTheSignOnTheRightShowsTheThreeSalaries) {
    Open();
    EXPECT_EQ(Find<QSlider>("Modificator")->value(), 1);
    EXPECT_EQ(Shown("PerHour"), std::string("5") + kBlank + "$")
        << "a no-break blank between, as the money texts have it";
    EXPECT_EQ(Shown("PerMonth"), std::string("850") + kBlank + "$");
    EXPECT_EQ(Shown("PerYear"), std::string("10,400") + kBlank + "$");
    QTest::mouseClick(Find("LeftPosition"), Qt::LeftButton);
    EXPECT_EQ(Shown("PerYear"), std::string("$") + kBlank + "10,400");
    // The two position captions are samples with 50 in them, not the 5 of the current salary.
    EXPECT_EQ(Shown("LeftPosition"), "$ 50");
    EXPECT_EQ(Shown("RightPosition"), "50 $");
}

// A salary of any period is brought back to an hourly one, divided by 50 and held between 0.1 and
// 10.0. For 208000 a year: 208000 / 2080 = 100 an hour, 100 / 50 = 2.0, slider 20.
TEST_F(CurrencySetupViewTest, ATypedSalaryMovesTheSliderWithinItsRange) {
    const struct Case {
        const char* text;
        const char* input;
        std::string typed;
        int slider;
        const char* perHour;
    } kCases[] = {
        {"PerMonth", "PerMonthInput", "1000", 1, "5"},  // 1000 / 170 = 5 an hour: 0.1
        {"PerHour", "PerHourInput", "0", 1, "5"},       // raised to 1 an hour, 0.2 rounds to 0, held at 1
        {"PerHour", "PerHourInput", "1", 1, "5"},          {"PerHour", "PerHourInput", "100", 20, "100"},  // 2.0
        {"PerYear", "PerYearInput", "208000", 20, "100"},   // 100 an hour
        {"PerHour", "PerHourInput", "999999", 100, "500"},  // beyond the range: its end, 10.0
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.input) + " " + c.typed);
        Open();
        // The window opens at 1, which some cases also expect; starting from 7 proves that the
        // typed salary moved the slider.
        Find<QSlider>("Modificator")->setValue(7);
        Type(c.text, c.input, c.typed);
        EXPECT_EQ(Find<QSlider>("Modificator")->value(), c.slider);
        EXPECT_FALSE(Find<QLineEdit>(c.input)->isVisible());
        EXPECT_TRUE(Find(c.text)->isVisible());
        EXPECT_EQ(Shown("PerHour"), std::string(c.perHour) + kBlank + "$");
        EXPECT_FLOAT_EQ(view().mod(), static_cast<float>(c.slider) * 0.1f);
        // Cancel leaves the stored multiplier at 0.1, so the next case opens from the same state.
        view().OnCancel();
        StepSeconds(0.6);
    }
}

TEST_F(CurrencySetupViewTest, TextThatIsNoWholeNumberLeavesTheInputOpen) {
    Open();
    QTest::mouseClick(Find("PerMonth"), Qt::LeftButton);
    // Calling the handler directly makes the check independent of what the field itself lets one
    // type.
    view().OnPerMonthChanged("12.5");
    view().OnPerMonthChanged("много");
    EXPECT_TRUE(Find<QLineEdit>("PerMonthInput")->isVisible());
    EXPECT_EQ(Find<QSlider>("Modificator")->value(), 1);
}

// The limit counts code points, not bytes: five euro signs take 15 bytes in UTF-8 and still pass.
// Outer blanks and control characters go first, and a sign left empty by that falls back to the
// old one.
TEST_F(CurrencySetupViewTest, TypedSignsAreCleanedLimitedAndAlwaysLiteral) {
    const struct Case {
        std::string typed;
        std::string kept;  // "" : refused, the input stays open
    } kCases[] = {
        {" € ", "€"},     {"", "$"},                                           // empty keeps the old
        {"\t", "$"},                                                           // only a control character: empty
        {"р\tуб", "руб"}, {"<b>", "<b>"}, {"{0}", "{0}"}, {"€€€€€", "€€€€€"},  // five code points
        {"€€€€€€", ""},                                                        // six: refused
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.typed);
        // OnDone at the end of each round stores the sign, so without this reset the empty case
        // would fall back to the "€" of the case before.
        settings->currentCurrencySymbol = "$";
        Open();
        QTest::mouseClick(Find("CurrencySymbol"), Qt::LeftButton);
        QLineEdit* input = Find<QLineEdit>("CurrencySymbolInput");
        ASSERT_TRUE(input->isVisible());
        // Set as a whole, because a tab sent as a key could move the focus instead of entering the
        // text.
        input->setText(QString::fromStdString(c.typed));
        QTest::keyClick(input, Qt::Key_Return);
        StepFrames(1);
        if (c.kept.empty()) {
            EXPECT_TRUE(input->isVisible());
            EXPECT_TRUE(Find<QLabel>("SymbolRefused")->isVisible());
            EXPECT_EQ(view().symbol(), "$");
            // A valid sign ends the refused edit, so Done is reached with the field closed as in
            // the other cases.
            input->setText("$");
            QTest::keyClick(input, Qt::Key_Return);
        } else {
            EXPECT_FALSE(input->isVisible());
            EXPECT_EQ(view().symbol(), c.kept);
            EXPECT_EQ(Shown("CurrencySymbol"), c.kept);
            EXPECT_EQ(Shown("PerHour"), std::string("5") + kBlank + c.kept);
        }
        EXPECT_TRUE(view().isOn()) << "the Return of the field is not the window's";
        view().OnDone();
        StepSeconds(0.6);
    }
    // The sign "<b>" kept: in a money text of the model it stays text, never a tag.
    Open();
    view().OnCurrencySymbolEntered("<b>");
    view().OnDone();
    // CurrencyFormat takes the sign from the settings, so Done has to come first.
    const QString rich = RichText::FromModel("^G" + Localization::units::CurrencyFormat(50));
    EXPECT_TRUE(rich.contains("&lt;")) << rich.toStdString();
    EXPECT_FALSE(rich.contains("<b>")) << rich.toStdString();
}

TEST_F(CurrencySetupViewTest, DoneKeepsTheChoiceAndWritesBothFilesAtOnceCancelKeepsTheOldCurrency) {
    GameSettingsManager::Settings().CurrencySetuped = false;
    int closed = 0;
    Open([&] { ++closed; });
    Find<QSlider>("Modificator")->setValue(25);
    QTest::mouseClick(Find("LeftPosition"), Qt::LeftButton);
    view().OnCurrencySymbolEntered("€");
    QTest::mouseClick(Find("Done"), Qt::LeftButton);
    // No frame is stepped after the click: the callback and the writes checked below happen within
    // it.
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(settings->currentCurrencyMod, 2.5f);
    EXPECT_EQ(settings->currentCurrencySymbol, "€");
    EXPECT_EQ(settings->currentCurrencyPosition, CurrencySetupView::kSymbolLeft);
    // 100 * 2.5 = 250, with the sign now on the left.
    EXPECT_EQ(Localization::units::CurrencyFormat(100), std::string("€") + kBlank + "250");
    const std::optional<SavedSettings> saved = StateFile::Read<SavedSettings>(DataFolder::Path() / "settings.dat");
    ASSERT_TRUE(saved.has_value());
    EXPECT_FLOAT_EQ(saved->currentCurrencyMod, 2.5f);
    EXPECT_EQ(saved->currencySymbol, "€");
    EXPECT_TRUE(std::filesystem::exists(GameSettingsManager::Path()));
    StepSeconds(0.6);

    // The second round starts from the kept 2.5 and "€"; 60 and "£" must leave no trace after
    // Cancel, though the callback still runs.
    Open([&] { ++closed; });
    Find<QSlider>("Modificator")->setValue(60);
    view().OnCurrencySymbolEntered("£");
    QTest::mouseClick(Find("Cancel"), Qt::LeftButton);
    EXPECT_EQ(closed, 2);
    EXPECT_FLOAT_EQ(settings->currentCurrencyMod, 2.5f);
    EXPECT_EQ(settings->currentCurrencySymbol, "€");
    EXPECT_TRUE(GameSettingsManager::Settings().CurrencySetuped);
}

TEST_F(CurrencySetupViewTest, ARestartFromTheFilesKeepsTheChoiceAndNoLongerAsks) {
    GameSettingsManager::Settings().CurrencySetuped = false;
    Open();
    Find<QSlider>("Modificator")->setValue(30);
    view().OnCurrencySymbolEntered("₽");
    view().OnDone();
    StepSeconds(0.6);
    // A new process: nothing but the files remains.
    Scene::resetCurrent();
    GameSettingsManager::Unload();
    BuildScene();
    // Fetched again, since the pointer taken in SetUp dates from before the scene was rebuilt.
    const SettingsManager* restarted = SettingsManager::instance();
    EXPECT_FLOAT_EQ(restarted->currentCurrencyMod, 3.0f);
    EXPECT_EQ(restarted->currentCurrencySymbol, "₽");
    EXPECT_TRUE(GameSettingsManager::Settings().CurrencySetuped);
}

enum class Answer { Done, Cancel, Return, Escape };

class CurrencySetupAnswers : public CurrencySetupViewTest, public testing::WithParamInterface<Answer> {};

// The callback looks at the window's visibility itself: still visible there means it ran at the
// start of the fade, not after it.
TEST_P(CurrencySetupAnswers, EitherAnswerMarksTheCurrencySetUpAndRunsTheCallbackOnceAtTheHidesStart) {
    const float mod = settings->currentCurrencyMod;
    GameSettingsManager::Settings().CurrencySetuped = false;
    int closed = 0;
    bool onWhenClosed = false;
    ui->ShowCurrencySetup([&] {
        ++closed;
        onWhenClosed = view().root()->isVisible();
    });
    StepSeconds(0.6);
    switch (GetParam()) {
        case Answer::Done:
            QTest::mouseClick(Find("Done"), Qt::LeftButton);
            break;
        case Answer::Cancel:
            QTest::mouseClick(Find("Cancel"), Qt::LeftButton);
            break;
        case Answer::Return:
            Key(Qt::Key_Return);
            break;
        case Answer::Escape:
            Key(Qt::Key_Escape);
            break;
    }
    // A key only reaches the input record, so the window gets a frame to act on it.
    StepFrames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(onWhenClosed);
    EXPECT_TRUE(GameSettingsManager::Settings().CurrencySetuped);
    EXPECT_EQ(settings->currentCurrencyMod, mod);
    // Pressed again while it fades out, then after.
    Key(Qt::Key_Return);
    StepSeconds(0.6);
    // The window is already hidden here; a late answer must not run the callback a second time.
    view().OnDone();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(view().root()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Answers, CurrencySetupAnswers,
                         testing::Values(Answer::Done, Answer::Cancel, Answer::Return, Answer::Escape));

}  // namespace
