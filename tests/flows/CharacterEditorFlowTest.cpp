/*
 * Runs the character editor inside a started party. The first test builds a character page by
 * page, saves it, plays it, reloads it from disk, edits it and deletes it; the second checks, in
 * two languages, which cards may be removed and what the note says. Both write the editor's cards
 * and rules before the party starts and click controls found by object name. Saving reports
 * through onCharacterSaved, where the fixture puts the card into the deck and remembers its index
 * for the later steps.
 */
#include "FlowCards.h"
#include "PartyFixture.h"

#include "cards/CardsDeck.h"
#include "config/Localization.h"
#include "editor/CardSelectView.h"
#include "editor/CardsSelectorView.h"
#include "editor/CreateCharacterView.h"
#include "editor/CustomCharacterData.h"
#include "support/screens/Screenshots.h"
#include "ui/DialogCustom.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <fstream>
#include <sstream>

namespace {

// A single character is enough, since the party is just the setting in which the editor opens.
constexpr const char* kCharacters = R"({
    "анна": {"UID": 1, "title": {"ru": "Анна", "en": "Anna"}, "money": 150000, "avatar": "1", "cell": 1, "age": 29,
             "dream": "яхта", "gameDifficulty": "Medium", "cards": ["инженер"]}
})";

// The editor's own cards beside the party's; a negative point value costs once loaded.
constexpr const char* kEditorCards = R"json({
    "Work": {
        "безработный": {"title": {"ru": "Без работы"}, "chance": 0, "costInPoints": 0},
        "пекарь": {"title": {"ru": "Пекарь"}, "income": 50000, "time": -150, "costInPoints": -10, "give": "работа"}
    },
    "HighEducation": {
        "эк": {"title": {"ru": "Экономическое"}, "give": "экономическое, высшее", "costInPoints": -30},
        "тех": {"title": {"ru": "Техническое"}, "give": "техническое, высшее", "costInPoints": -28},
        "гум": {"title": {"ru": "Гуманитарное"}, "give": "гуманитарное, высшее", "costInPoints": -25},
        "упр": {"title": {"ru": "Управленческое"}, "give": "управленческое", "costInPoints": -15},
        "мар": {"title": {"ru": "Маркетинговое"}, "give": "маркетинговое", "costInPoints": -14},
        "мба": {"title": {"ru": "MBA"}, "give": "mba", "costInPoints": -40}
    },
    "Workshop": {"аттестат": {"title": {"ru": "Аттестат", "en": "School"}, "give": "школа", "costInPoints": 0}},
    "Habit": {
        "зарядка": {"title": {"ru": "Зарядка", "en": "Warm-up"}, "time": -10, "costInPoints": -5},
        "курение": {"title": {"ru": "Курение"}, "time": -10, "income": -6000, "costInPoints": 8}
    },
    "Family": {
        "супруг": {"title": {"ru": "Супруг"}, "time": -20, "income": -8000},
        "родители": {"title": {"ru": "Родители"}, "time": -10, "income": -10000},
        "ребёнок1": {"title": {"ru": "Первый"}, "time": -30, "income": -5000},
        "ребёнок2": {"title": {"ru": "Второй"}, "time": -30, "income": -5000},
        "ребёнок3": {"title": {"ru": "Третий"}, "time": -30, "income": -5000}
    }
})json";

// The card ids here must exist in kEditorCards, and the give words must occur in the give of its
// education cards: "экономическое" is part of what "эк" gives. The second cash range starts at
// 100000 with a step of 50000, so one step up from defaultCash makes 150000, the sum the first
// test looks for in the file.
constexpr const char* kRules = R"({
    "defaultCash": 100000,
    "cashSettings": [ { "min": 0, "max": 100000, "step": 10000, "points": -1 }, { "min": 100000, "max": 500000, "step": 50000, "points": -2 } ],
    "difficulty_Easy": 100, "difficulty_Medium": 70, "difficulty_High": 40, "difficulty_Special": 0, "difficulty_HardCore": 0,
    "familyCardId": "супруг", "familyPoints": -5, "guardianshipCardId": "родители", "guardianshipPoints": 4,
    "childrenOneCardId": "ребёнок1", "childrenOnePoints": 3, "childrenOneTime": -20,
    "childrenTwoCardId": "ребёнок2", "childrenTwoPoints": 7, "childrenTwoTime": -45,
    "childrenThreeCardId": "ребёнок3", "childrenThreePoints": 12, "childrenThreeTime": -70,
    "defaultAge": 30, "ageIntervals": [ { "min": 18, "max": 30, "points": 0 }, { "min": 30, "max": 60, "points": -1 } ],
    "noWorkCardId": "безработный", "defaultEducation": "аттестат",
    "economicGive": "экономическое", "technicalGive": "техническое", "humanitarianGive": "гуманитарное",
    "managerialGive": "управленческое", "marketingGive": "маркетинговое", "mbaGive": "mba",
    "hiddenCards": [], "defaultCards": [ { "name": "g_morning", "cards": ["зарядка", "курение"] } ], "defaultWorkshopCards": ["аттестат"]
})";

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, so a search in it finds nothing.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class CharacterEditorFlowTest : public PartyFixture {
protected:
    // The canvas is a plain member here, shown and handed over before any test body starts a
    // party.
    void SetUp() override {
        PartyFixture::SetUp();
        canvas_.setFixedSize(1280, 720);
        canvas_.show();
        UIManager::SetCanvas(&canvas_);
    }
    // The base teardown runs while the canvas is still set, and UIManager drops its pointer before
    // the member widget is destroyed with the fixture.
    void TearDown() override {
        PartyFixture::TearDown();
        UIManager::SetCanvas(nullptr);
    }
    // Searches below the editor's root by object name and widget type, push buttons by default. A
    // missing control is reported with its name and returned as null, which Click then refuses.
    template <class W = QPushButton>
    W* Control(const char* name) {
        W* widget = editor().root()->findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void Click(QWidget* widget) {
        ASSERT_NE(widget, nullptr);
        // A check box reacts on its indicator and label, not over its full width, so the centre of
        // a wide one could miss. The click goes 8 pixels from the left edge, at half height.
        const QPoint at = qobject_cast<QCheckBox*>(widget) ? QPoint(8, widget->height() / 2) : widget->rect().center();
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        Frames(2);
    }
    // Steps the scene directly by a fixed frame time. Tests use 25 frames after a window opens or
    // closes and 2 after a click.
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Scene::current().step(kFrame);
    }
    // Requires the dialog to be open, so a confirmation that failed to appear stops here instead
    // of being skipped.
    void AnswerYes() {
        ASSERT_TRUE(ui->dialogCustom->isOn());
        Click(ui->dialogCustom->yesIconButton());
        Frames(25);
    }
    CreateCharacterView& editor() { return *ui->createCharacterView; }

    // What the character choice does with a saved character: it replaces its list entry and seats it.
    void SeatSaved(const CharacterCard& card) {
        // Erasing by UID before appending keeps one entry per character when an edited one is
        // saved again. The new entry is last, so its index is the size minus one: with Anna alone
        // in the list, the first save is seated at 1.
        CardsDeck& deck = *CardsDeck::instance();
        std::erase_if(deck.characterCards, [&](const CharacterCard& held) { return held.UID == card.UID; });
        deck.characterCards.push_back(card);
        seated = static_cast<int32_t>(deck.characterCards.size()) - 1;
    }

    QWidget canvas_;
    // Stays -1 until a save is reported, which is how the first test sees that the callback ran.
    int32_t seated = -1;
};

// Follows one character through its whole life. The UID ties the stages together: the reloaded and
// the edited card must carry the one given at the first save, and the file path taken then is
// checked until the deletion.
TEST_F(CharacterEditorFlowTest, ACharacterBuiltThroughThePagesIsSavedPlaysAndIsEditedAndDeleted) {
    WriteResources(FlowCards(), kCharacters);
    resources.write("Database/Cards/editor.json", kEditorCards);
    resources.write("Database/customCharacter.json", kRules);
    StartParty({0});
    // Must be set before the save; without it nothing in this test would put the character into
    // the deck list.
    editor().onCharacterSaved = [this](const CharacterCard& card) { SeatSaved(card); };

    // Null opens the editor for a new character; a pointer to a card, as further down, opens it
    // for editing.
    ui->ShowCreateCharacter(nullptr);
    Frames(25);
    ASSERT_TRUE(editor().isOn());
    auto* name = Control<QLineEdit>("Name");
    name->setFocus();
    // Typed a character at a time: QTest's key clicks know Latin letters only.
    for (const QChar letter : QString("Вера \"Пекарь\"")) {
        // The letter travels as the event's text, with no key code of its own. The quotation marks
        // in the name also test that it survives being written to the file and read back.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(name, &press);
    }
    QTest::keyClick(name, Qt::Key_Return);
    Click(Control<QCheckBox>("Family"));
    Click(Control("Child1"));
    Click(Control("CareerButton"));
    Frames(25);
    ASSERT_TRUE(ui->cardsSelectorView->isOn());
    // Looked up by id, so the test does not depend on the order of the rows.
    CardSelectView* baker = nullptr;
    for (CardSelectView* row : ui->cardsSelectorView->rows())
        if (row->card()->id() == "пекарь")
            baker = row;
    ASSERT_NE(baker, nullptr);
    QTest::mouseDClick(baker, Qt::LeftButton);
    Frames(25);
    Click(Control("NextButton"));
    Click(Control<QCheckBox>("Economic"));
    Click(Control("NextButton"));
    // The editor keeps running totals as choices change; they must equal the totals worked out
    // afresh from the current choices.
    EXPECT_EQ(editor().pointsLeft(), editor().RecomputedPoints());
    EXPECT_EQ(editor().hoursLeft(), editor().RecomputedHours());
    // Kept for the reopened editor, which has to reach the same totals from the saved data.
    const int32_t points = editor().pointsLeft();
    const int32_t hours = editor().hoursLeft();
    Click(Control("DoneButton"));
    AnswerYes();
    Frames(25);
    ASSERT_FALSE(editor().isOn());
    ASSERT_GE(seated, 0);
    // A copy, because the deck's list is reloaded and rearranged below and a reference into it
    // would not last.
    const CharacterCard saved = CardsDeck::instance()->characterCards.at(static_cast<std::size_t>(seated));
    EXPECT_EQ(saved.title(), "Вера \"Пекарь\"");
    // The order counts too: the habit group's first card, spouse, child, job, degree. "курение",
    // the other card of the group, must not be there.
    EXPECT_EQ(saved.cardIDs, (std::vector<std::string>{"зарядка", "супруг", "ребёнок1", "пекарь", "эк"}));
    const std::filesystem::path file = CustomCharacterData::FilePath(saved);
    ASSERT_TRUE(std::filesystem::exists(file));

    // The seat plays it: a party of the new character through the real queue.
    Player* player = game->GetInstantiatedPlayer();
    player->SetupFromCharacterCard(saved, seated);
    game->SetupParty({player}, nullptr);
    EXPECT_TRUE(player->HasCard("пекарь"));
    // The cash was not touched in the editor, so it is the defaultCash of the rules.
    EXPECT_EQ(player->money(), 100000);
    // Three finished turns show that the queue can carry the new character, beyond merely seating
    // it.
    ASSERT_TRUE(StepUntil([&] { return player->turnsPassed >= 3; }, 20000));

    // At the next start the file lists it unchanged.
    CardsDeck& deck = *CardsDeck::instance();
    deck.LoadCharacters(game->cellCount());
    const auto reloaded = std::find_if(deck.characterCards.begin(), deck.characterCards.end(),
                                       [&](const CharacterCard& card) { return card.UID == saved.UID; });
    ASSERT_NE(reloaded, deck.characterCards.end());
    EXPECT_EQ(reloaded->title(), saved.title());
    EXPECT_EQ(reloaded->cardIDs, saved.cardIDs);
    EXPECT_EQ(reloaded->money, saved.money);

    // Edited and saved again: the same file, the same totals as at saving.
    const CharacterCard reopened = *reloaded;
    ui->ShowCreateCharacter(&reopened);
    Frames(25);
    EXPECT_EQ(editor().pointsLeft(), points);
    EXPECT_EQ(editor().hoursLeft(), hours);
    // One step up from 100000 lies in the second cash range, so the cash becomes 150000.
    Click(Control("CashNext"));
    Click(Control("NextButton"));
    Click(Control("NextButton"));
    Click(Control("DoneButton"));
    // The confirmation is optional on this save, whereas the first save insists on it.
    if (ui->dialogCustom->isOn())
        AnswerYes();
    Frames(25);
    ASSERT_FALSE(editor().isOn());
    EXPECT_EQ(deck.characterCards.at(static_cast<std::size_t>(seated)).UID, saved.UID);
    EXPECT_NE(ReadAll(file).find("\"money\": 150000"), std::string::npos);
    // Exactly one entry may carry the UID, so the edited card has replaced the old one and not
    // joined it.
    EXPECT_EQ(std::count_if(deck.characterCards.begin(), deck.characterCards.end(),
                            [&](const CharacterCard& card) { return card.UID == saved.UID; }),
              1);

    // Deleted: the file goes and the character choice hears of it.
    bool deleted = false;
    editor().onCharacterDeleted = [&](const CharacterCard& card) { deleted = card.UID == saved.UID; };
    // Again a copy, so the card handed to the editor does not depend on the deck's list while the
    // character is being deleted.
    const CharacterCard edited = deck.characterCards.at(static_cast<std::size_t>(seated));
    ui->ShowCreateCharacter(&edited);
    Frames(25);
    Click(Control("DeleteButton"));
    AnswerYes();
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(editor().isOn());
}

// Cards can be kept for two reasons: the rules list them as default workshops, or they are the
// choice held for a habit group. Each has its own note, and a habit outside the groups shows that
// Remove still works.
TEST_F(CharacterEditorFlowTest, RemoveIsOffForACardARuleKeepsAndTheNoteSaysWhyInBothLanguages) {
    std::string cards = kEditorCards;
    const std::string habits = "\"Habit\": {";
    // Adds a habit that no group in kRules mentions. It is placed before the existing habits,
    // hence the comma at its end.
    cards.replace(
        cards.find(habits), habits.size(),
        habits + R"("прогулка": {"title": {"ru": "Прогулка", "en": "A walk"}, "time": -5, "costInPoints": -2},)");
    WriteResources(FlowCards(), kCharacters);
    resources.write("Database/Cards/editor.json", cards);
    resources.write("Database/customCharacter.json", kRules);
    // In CSV a field that contains quotes is wrapped in quotes and its inner ones are doubled, so
    // the English text reads "@card" is kept by "@group". The placeholders are filled with
    // translated titles: Warm-up and Morning.
    resources.write("Database/newLocalization.csv",
                    "Key,Ru,En\n"
                    "editor_keptByGroup,«@card» держит группа «@group»,\"\"\"@card\"\" is kept by \"\"@group\"\"\"\n"
                    "editor_keptSeminar,«@card» закреплён,\"\"\"@card\"\" is fixed\"\n"
                    "g_morning,Утро,Morning\n");
    StartParty({0});
    const struct {
        const char* language;
        const char* note;
        const char* seminarNote;
    } languages[] = {{"ru", "«Зарядка» держит группа «Утро»", "«Аттестат» закреплён"},
                     {"en", "\"Warm-up\" is kept by \"Morning\"", "\"School\" is fixed"}};
    for (const auto& [language, expectedNote, expectedSeminarNote] : languages) {
        // The language is applied before the editor opens, and each pass opens it anew.
        SettingsManager::instance()->currentLanguage = language;
        Localization::ApplyCurrentLanguage();
        ui->ShowCreateCharacter(nullptr);
        Frames(25);
        ASSERT_TRUE(editor().isOn());
        Click(Control("NextButton"));
        // The school certificate is a seminar the rules keep: its Remove is off and says so.
        editor().pageTwo().OnSeminarSelected(CardsDeck::instance()->GetCardByID("аттестат"));
        Frames(2);
        EXPECT_FALSE(Control("RemoveSeminar")->isEnabled()) << language;
        ASSERT_TRUE(Control<QLabel>("SeminarKept")->isVisible()) << language;
        EXPECT_EQ(Control<QLabel>("SeminarKept")->text().toStdString(), expectedSeminarNote);
        Click(Control("NextButton"));
        // The new character holds its group's first habit, selected: its group keeps it.
        QPushButton* remove = Control("RemoveBadHabit");
        auto* note = Control<QLabel>("HabitKept");
        EXPECT_FALSE(remove->isEnabled()) << language;
        ASSERT_TRUE(note->isVisible()) << language;
        EXPECT_EQ(note->text().toStdString(), expectedNote);
        // The language is part of the name, so the second pass does not overwrite the first
        // picture.
        EXPECT_TRUE(SaveScreenshot(*editor().root(), std::string("CharacterEditor_habitKept_") + language));

        // A habit of no group is removed by the button, and the note goes.
        editor().pageThree().OnCardSelected("прогулка", CharacterEditorTabThree::kBadHabitView);
        Frames(2);
        EXPECT_TRUE(remove->isEnabled()) << language;
        EXPECT_FALSE(note->isVisible()) << language;
        Click(remove);
        EXPECT_FALSE(CustomCharacterData::HasCard("прогулка")) << language;
        // Just the selected habit may go; the group's card stays, and Remove is off again after
        // the click.
        EXPECT_TRUE(CustomCharacterData::HasCard("зарядка")) << language;
        EXPECT_FALSE(remove->isEnabled()) << language;
        // Two steps back from the third page to the first, where the editor is cancelled. It must
        // be closed before the next language opens it again.
        Click(Control("PrevButton"));
        Click(Control("PrevButton"));
        Click(Control("CancelButton"));
        AnswerYes();
        ASSERT_FALSE(editor().isOn());
    }
}

}  // namespace
