// The language switched in the settings window while the balance sheet, the character editor and
// its card picker are open: every text taken from the text table by key reads in the new language
// at once, in every window open and on every page of the editor. Kept as pictures beside the tour's.
#include "support/screens/GameScreenSetup.h"
#include "support/screens/LanguageChecks.h"
#include "support/screens/Screenshots.h"
#include "support/screens/ShownText.h"

#include "cards/CardsDeck.h"
#include "config/Localization.h"
#include "editor/CardsSelectorView.h"
#include "editor/CharacterEditorSettings.h"
#include "editor/CreateCharacterView.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "game/GameManager.h"
#include "player/Player.h"
#include "shell/MenuView.h"
#include "shell/SettingsView.h"
#include "ui/BalanceView.h"
#include "ui/HudPanel.h"
#include "ui/KeyedText.h"
#include "ui/RichText.h"
#include "ui/UIManager.h"
#include "ui/board/GameScreen.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>

namespace {

// Scene time per step: 25 milliseconds, or 40 steps to a second.
constexpr double kFrame = 1.0 / 40.0;

// One run of the tour: the canvas size in pixels, the language it starts in and the one it
// switches to.
struct SwitchCase {
    int width;
    int height;
    const char* from;
    const char* to;
};

// Gives for example "1024x600_ru_to_en". It serves both as the test's name and as part of the
// picture's file name, so it keeps to letters, digits and underscores.
std::string CaseName(const SwitchCase& c) {
    return std::to_string(c.width) + "x" + std::to_string(c.height) + "_" + c.from + "_to_" + c.to;
}

// Adding 0.5 rounds to the nearest count of steps, since the division may land just under a whole
// number: 0.6 seconds is 24 steps, not 23.
void StepSeconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i)
        Scene::current().step(kFrame);
}

// A failed assertion here leaves this helper, not the calling test. The wait after the click gives
// a window or page time to finish its change.
void Click(QAbstractButton* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
    StepSeconds(0.6);
}

// Every keyed label and button under the widget reads its key's text of the language now shown.
std::vector<std::string> KeyedTextFaults(QWidget& root) {
    std::vector<std::string> faults;
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        const std::string key = KeyedText::KeyOf(widget);
        // Widgets without a key hold text of their own and are passed over.
        if (key.empty())
            continue;
        const std::string text = Localization::StringForKey(key);
        if (const auto* label = qobject_cast<QLabel*>(widget)) {
            // The expected text goes through the same conversion as the shown one: labels hold
            // rich text, buttons a plain caption. Comparing with the raw table text would report
            // false faults.
            if (label->text() != RichText::FromModel(text))
                faults.push_back("label " + key + " reads \"" + ShownText(*label).toStdString() + "\"");
        } else if (const auto* button = qobject_cast<QAbstractButton*>(widget);
                   button && button->text() != RichText::Caption(text)) {
            faults.push_back("button " + key + " reads \"" + button->text().toStdString() + "\"");
        }
    }
    return faults;
}

class LanguageSwitchTourTest : public testing::TestWithParam<SwitchCase> {
protected:
    void SetUp() override {
        // Set before the screen is built, so that anything reading it at start-up finds 0.
        Prefs::SetInt("NeedGameUpdate", 0);
        const SwitchCase& c = GetParam();
        screen = MakeGameScreen(c.width, c.height, c.from);
        // One frame runs before the windows are used, so that first-frame work is done.
        Scene::current().step(kFrame);
        ui = UIManager::instance();
        StartParty();
    }
    void TearDown() override {
        // The scene is reset while the screen still exists; in the other order scene objects would
        // outlive the widgets they work with.
        Scene::resetCurrent();
        screen.reset();
    }

    // A human holding a job and a business, so the sheet lists rows under category headers.
    void StartParty() {
        // A fixed seed makes the party's random draws, and so the pictures, repeatable.
        Random::Seed(20261219);
        GameManager* game = GameManager::instance();
        const CardsDeck* deck = CardsDeck::instance();
        Player* player = game->GetInstantiatedPlayer();
        player->SetupFromCharacterCard(deck->characterCards.at(0), 0);
        game->SetupParty({player}, nullptr);
        StepSeconds(1.0);
        // A category without cards is skipped, because front() on an empty deck is undefined.
        for (CardCategory category : {CardCategory::Work, CardCategory::BusinessSmall})
            if (!deck->GetDeck(category).empty())
                player->TakeCard(*deck->GetDeck(category).front(), false);
        player->UpdateBalance();
        StepSeconds(0.6);
    }

    // The sheet, the editor on a built-in character, its picker over it, and the settings window
    // from the pause menu in front of them all.
    void OpenWindows() {
        // The waits between the steps let one window settle before the next is laid over it. The
        // order matters: the settings window is reached through the menu, and it has to end up in
        // front to take the keys.
        ui->ShowCreateCharacter(&CardsDeck::instance()->characterCards.at(0));
        StepSeconds(0.6);
        const std::optional<CharacterEditorSettings> rules = CharacterEditorSettings::Load();
        ASSERT_TRUE(rules.has_value());
        ui->ShowCardsSelector(CardsDeck::instance()->badHabbitCards, rules->defaultCards, nullptr, 2,
                              CharacterEditorViewMode::Points);
        StepSeconds(0.6);
        ui->ShowMenu();
        StepSeconds(0.6);
        Click(ui->menuView->button(MenuView::Button::Settings));
        StepSeconds(0.6);
        ASSERT_TRUE(ui->settingsView->isOn());
    }

    // Picks the language by arrow keys, as a player would, so the dropdown's own change handling
    // runs. The dropdown's order has to match Localizations, and the target language has to be in
    // that list.
    void SwitchLanguage() {
        QComboBox* languages = ui->settingsView->languageDropdown();
        const int target = static_cast<int>(
            std::find(Localization::Localizations.begin(), Localization::Localizations.end(), GetParam().to) -
            Localization::Localizations.begin());
        languages->setFocus();
        // At most one of the two loops does anything: the first moves down to the target, the
        // second up to it.
        while (languages->currentIndex() < target)
            QTest::keyClick(languages, Qt::Key_Down);
        while (languages->currentIndex() > target)
            QTest::keyClick(languages, Qt::Key_Up);
        // Lets Qt deliver what the switch has queued before the texts are read.
        QCoreApplication::processEvents();
        StepSeconds(0.1);
    }

    // Saves the picture first, so that it exists even when the text checks fail. The two checks
    // complement each other: one looks for leftovers of the old language, the other compares keyed
    // widgets with the table.
    void CheckRead(const std::string& name, QWidget& window, const TextsOfLanguage& old) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(SaveScreenshot(*screen, "tour/LanguageSwitch" + name + "_" + CaseName(GetParam())));
        // Faults are added one by one instead of stopping, so a single run lists what is wrong in
        // the whole window.
        for (const std::string& fault : OldLanguageTexts(window, old))
            ADD_FAILURE() << fault;
        for (const std::string& fault : KeyedTextFaults(window))
            ADD_FAILURE() << fault;
    }

    std::unique_ptr<GameScreen> screen;
    UIManager* ui = nullptr;
};

TEST_P(LanguageSwitchTourTest, EveryKeyedTextOfTheOpenWindowsTakesTheNewLanguageAtOnce) {
    OpenWindows();
    // An empty set would make the search for leftovers pass without testing anything, hence the
    // assertions.
    const TextsOfLanguage old = TextsOnlyIn(GetParam().from);
    ASSERT_FALSE(old.empty());
    ASSERT_TRUE(old.valid());
    SwitchLanguage();
    ASSERT_EQ(Localization::currentLanguage(), GetParam().to);

    CheckRead("Settings", *ui->settingsView->root(), old);
    CheckRead("Sheet", *ui->balanceView->root(), old);
    CheckRead("Hud", *ui->hud(), old);
    CheckRead("Picker", *ui->cardsSelectorView->root(), old);
    // The picker closed, each page of the editor in turn.
    ui->cardsSelectorView->Close();
    ui->settingsView->ForceHide();
    StepSeconds(0.6);
    QWidget& editor = *ui->createCharacterView->root();
    CheckRead("EditorPage1", editor, old);
    for (const char* page : {"EditorPage2", "EditorPage3"}) {
        // The editor opens on its first page, so two presses reach pages two and three. A button
        // that is not found fails inside Click.
        Click(editor.findChild<QPushButton*>("NextButton"));
        CheckRead(page, editor, old);
    }
}

// Both directions of the switch are covered, at three canvas sizes.
INSTANTIATE_TEST_SUITE_P(SizesAndLanguages, LanguageSwitchTourTest,
                         testing::Values(SwitchCase{1024, 600, "ru", "en"}, SwitchCase{1920, 1080, "en", "ru"},
                                         SwitchCase{1280, 720, "ru", "en"}),
                         [](const testing::TestParamInfo<SwitchCase>& info) { return CaseName(info.param); });

}  // namespace
