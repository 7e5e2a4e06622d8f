/*
 * Checks the dialog that asks for up to three names, mostly through its model and not its widgets.
 * A request opens it or joins a queue; typing or a random draw fills the fields, which decides
 * whether Done can be pressed. Done hands the names to the request's callback, and a waiting
 * request opens after the fade-out. The last test follows that path from a player's unnamed cards.
 */
#include "ui/NameForCardsView.h"

#include "config/TemporaryResources.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "game/EngineFixture.h"
#include "ui/OnWindows.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace {

class NameForCardsViewTest : public OnWindows<EngineFixture> {
protected:
    void SetUp() override {
        OnWindows::SetUp();
        // The game screen's first run reads the packaged board; the name lists are the test's own.
        Frames(1);
        resources.emplace();
        dialog = ui->nameForCardsView;
        Names(R"({"namesRu": ["Аня", "Боря"], "namesEn": ["Ann", "Bob"]})");
    }
    // Replaces the name list for later requests, so a test calls it before Open.
    void Names(const std::string& json) { resources->write("Database/randomChildNames.json", json); }
    void Open(int32_t fields) {
        dialog->Request(fields, [this](const std::vector<std::string>& names) { answers.push_back(names); });
    }
    // The dialog's fade-out is over, and the next request has opened.
    static void Closed() { Frames(21); }

    // Optional because it must come into being in SetUp, after the first frame, and not with the
    // fixture.
    std::optional<TemporaryResources> resources;
    NameForCardsView* dialog = nullptr;
    // One entry per callback, in the order in which the requests were answered.
    std::vector<std::vector<std::string>> answers;
};

// With two names for three fields, a search for a third unused name would not finish. The draw has
// to give the names out once and then fill the last field all the same.
TEST_F(NameForCardsViewTest, ADrawFromTwoNamesForThreeFieldsEnds) {
    Open(3);
    for (int press = 0; press < 20; ++press) {
        dialog->Random();
        const std::set<std::string> firstTwo{dialog->names[0], dialog->names[1]};
        EXPECT_EQ(firstTwo, (std::set<std::string>{"Аня", "Боря"})) << "two fields, two names, each once";
        EXPECT_FALSE(dialog->names[2].empty());
        EXPECT_TRUE(dialog->doneInteractable);
    }
}

TEST_F(NameForCardsViewTest, TheLastNameOfTheListIsDrawnToo) {
    // The last entry is the one an upper bound that is one too low would leave out.
    Names(R"({"namesRu": ["Аня", "Боря", "Вера"], "namesEn": []})");
    Open(1);
    std::set<std::string> drawn;
    for (int press = 0; press < 30; ++press) {
        // Remembered because a draw may not return the name already in the field, even though it
        // may come back later.
        const std::string before = dialog->names[0];
        dialog->Random();
        EXPECT_NE(dialog->names[0], before) << "each press gives a new name";
        drawn.insert(dialog->names[0]);
    }
    EXPECT_EQ(drawn.count("Вера"), 1u);
    EXPECT_EQ(drawn.size(), 3u);
}

TEST_F(NameForCardsViewTest, WithoutAListTheDrawIsOffAndSaysSo) {
    Names("not a list");
    Debug::Capture capture;
    Open(2);
    EXPECT_FALSE(dialog->randomInteractable);
    EXPECT_TRUE(capture.contains("the draw button is off"));
    // Called directly, past the disabled button: the draw must leave the field empty.
    dialog->Random();
    EXPECT_EQ(dialog->names[0], "");
}

TEST_F(NameForCardsViewTest, DoneIsPressableExactlyWhileEveryShownFieldHoldsAName) {
    // Blanks and tabs do not count as a name, and hidden fields do not matter. Asking for 5 fields
    // behaves like asking for 3, the most the dialog has.
    const struct {
        int32_t fields;
        std::array<const char*, 3> texts;
        bool done;
    } cases[] = {
        {1, {"", "", ""}, false},        {1, {"Петя", "", ""}, true},        {1, {"   ", "", ""}, false},
        {2, {"Петя", "", ""}, false},    {2, {"Петя", "Аня", ""}, true},     {2, {"Петя", " \t", ""}, false},
        {3, {"Петя", "Аня", ""}, false}, {3, {"Петя", "Аня", "Вера"}, true}, {5, {"Петя", "Аня", "Вера"}, true},
    };
    for (const auto& c : cases) {
        dialog->FillData(c.fields, {});
        // Text is put into hidden fields too, so the cases also set those to a known value.
        for (int32_t field = 0; field < NameForCardsView::kFields; ++field)
            dialog->SetText(field, c.texts[static_cast<std::size_t>(field)]);
        EXPECT_EQ(dialog->doneInteractable, c.done) << c.fields << " fields, " << c.texts[0] << "|" << c.texts[1];
    }
}

TEST_F(NameForCardsViewTest, TheFirstFieldRefusesALeadingBlankOrPunctuation) {
    Open(2);
    // The blank and the full stop are both dropped, since after the first refusal the next
    // character is again the leading one. The inner blank and the closing stop stay. The second
    // field has no such filter and keeps its text as typed.
    dialog->SetText(0, " .Анна Мария.");
    dialog->SetText(1, " .Боря");
    EXPECT_EQ(dialog->names[0], "Анна Мария.");
    EXPECT_EQ(dialog->names[1], " .Боря");
    // The first argument is the position: even a no-break space is refused at 0, while a plain
    // space is fine at 3.
    EXPECT_FALSE(NameForCardsView::AcceptsFirstFieldCharacter(0, U'\u00A0'));
    EXPECT_TRUE(NameForCardsView::AcceptsFirstFieldCharacter(3, U' '));
    // What comes back follows the name rule.
    dialog->Done();
    ASSERT_EQ(answers.size(), 1u);
    // The second name loses its leading blank on the way out but keeps its full stop.
    EXPECT_EQ(answers[0], (std::vector<std::string>{"Анна Мария.", ".Боря"}));
}

TEST_F(NameForCardsViewTest, ARequestWhileTheDialogIsOpenWaitsItsTurn) {
    Open(1);
    Open(2);
    EXPECT_EQ(dialog->pendingRequests(), 1u);
    // The second field is still off, so the waiting request has not changed the dialog on screen.
    EXPECT_FALSE(dialog->fieldOn[1]);
    dialog->SetText(0, "Петя");
    dialog->Done();
    ASSERT_EQ(answers.size(), 1u);
    // The next request does not open at once: the dialog closes first and reopens after its
    // fade-out.
    EXPECT_FALSE(dialog->isOn());
    Closed();
    ASSERT_TRUE(dialog->isOn());
    EXPECT_TRUE(dialog->fieldOn[1]);
    EXPECT_EQ(dialog->names[0], "") << "the second request opens empty";
    dialog->Random();
    dialog->Done();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].size(), 2u);
    Closed();
    EXPECT_FALSE(dialog->isOn());
}

TEST_F(NameForCardsViewTest, FourPendingNamesAreAllNamedAndTheDiceAreFreedAfterwards) {
    // Four cards that need a name are one more than the dialog has fields, so two rounds are
    // needed: three names, then one.
    ASSERT_TRUE(deck->InitCardsData(R"({"Family": {
        "сын": {"title": {"ru": "Сын"}, "isNamedCard": true}, "дочь": {"title": {"ru": "Дочь"}, "isNamedCard": true},
        "кот": {"title": {"ru": "Кот"}, "isNamedCard": true}, "пёс": {"title": {"ru": "Пёс"}, "isNamedCard": true}}})"));
    AddCharacter(1000);
    deck->characterCards.back().cardIDs = {"сын", "дочь", "кот", "пёс"};
    Player* anna = Seat("Анна");
    anna->SetupFromCharacterCard(deck->characterCards.back(), 0);
    ASSERT_TRUE(anna->WaitForEnterNames());
    // The start of the turn is what opens the dialog for the names still missing.
    anna->OnTurnBegin();
    ASSERT_TRUE(dialog->isOn());
    EXPECT_EQ(dialog->fieldOn, (std::array<bool, 3>{true, true, true}));
    dialog->SetText(0, "Петя");
    dialog->SetText(1, "Ваня");
    dialog->SetText(2, "Коля");
    dialog->Done();
    // The player goes on waiting between the rounds, and stops once the fourth name is given.
    EXPECT_TRUE(anna->WaitForEnterNames()) << "one name is still to give";
    Closed();
    ASSERT_TRUE(dialog->isOn()) << "asked again for the rest";
    EXPECT_EQ(dialog->fieldOn, (std::array<bool, 3>{true, false, false}));
    dialog->SetText(0, "Миша");
    dialog->Done();
    EXPECT_FALSE(anna->WaitForEnterNames());
    std::vector<std::string> given;
    for (const auto& card : anna->cards())
        if (card->isNamedCard)
            given.push_back(card->name.value_or(""));
    // Names go to the cards in order, and the second round goes on with the fourth card instead of
    // renaming the first.
    EXPECT_EQ(given, (std::vector<std::string>{"Петя", "Ваня", "Коля", "Миша"}));
}

}  // namespace
