/*
 * Plays the character choice of a new party and checks what each seat ends up with: its label,
 * card rows, name, dream, warnings, and custom characters that come from the editor or are
 * deleted. Tests go through the players-count window with SeatParty, which leaves the character
 * page on seat 0, then click its buttons and read the players, the rows and the deck. ConfirmDream
 * finishes a seat and moves to the next, or starts the party on the last one. Deck, profile
 * settings and data folder are shared state that some tests change directly. The two rule tests
 * call static functions and need no scene.
 */
#include "shell/ShellFixture.h"

#include "config/Localization.h"
#include "editor/CreateCharacterView.h"
#include "editor/CustomCharacterData.h"
#include "engine/DataFolder.h"
#include "shell/CharacterView.h"
#include "shell/PlayersCountView.h"
#include "support/screens/Screenshots.h"
#include "support/screens/Typing.h"
#include "ui/DialogCustom.h"
#include "ui/DialogYesNo.h"

#include <QLineEdit>
#include <QTest>

#include <cstdlib>
#include <fstream>

namespace {

class CharacterViewTest : public ShellFixture {
protected:
    PlayersCountView& seats() const { return *ui->playersCountView; }
    CharacterView& view() const { return *ui->characterView; }
    // Seats from the players-count window, as a player sets them: seat 0 human, then the others.
    void SeatParty(const std::vector<PlayersCountView::PlayerButtonChoice>& others) {
        seats().Show();
        StepSeconds(0.6);
        // others[0] goes to seat 1, others[1] to seat 2, and so on, so an empty list gives a party
        // of one human. The types are written after Show and before Next, which takes them over.
        for (std::size_t i = 0; i < others.size(); ++i)
            seats().playerTypes[i + 1] = others[i];
        Click(seats().nextButton());
        StepSeconds(0.6);
        ASSERT_TRUE(view().isOn());
    }
    // A custom character as the editor hands it over.
    static CharacterCard Custom(uint32_t uid, const std::string& name) {
        // Easy raises no difficulty warning by the rules tested below, so a seat with this card
        // goes straight to its dream. The name is stored for both languages, so the title reads
        // the same in either.
        CharacterCard card;
        card.UID = uid;
        card.IsCustom = true;
        card.money = 4000;
        card.age = 30;
        card.avatarName = "3";
        card.Difficulty = GameDifficulty::Easy;
        LanguageTexts title;
        title.insert_or_assign("ru", name);
        title.insert_or_assign("en", name);
        card.SetTitleDict(NewLanguageTexts(std::move(title)));
        return card;
    }
    static void WriteFile(uint32_t uid) {
        std::filesystem::create_directories(DataFolder::Path());
        // The delete test asks only whether the file exists, so an empty object is enough. The
        // name has to follow the pattern the page deletes by, such as customCharacter_51.json. The
        // temporary stream closes at the end of the statement, so the file is complete on return.
        std::ofstream(DataFolder::Path() / ("customCharacter_" + std::to_string(uid) + ".json")) << "{}";
    }
    static bool FileExists(uint32_t uid) {
        return std::filesystem::exists(DataFolder::Path() / ("customCharacter_" + std::to_string(uid) + ".json"));
    }
    // Takes the seat on view from its character to a confirmed dream. The page must be open with
    // no dialog over it; afterwards it is on the next seat, or the party has started.
    void ConfirmDream() {
        Click(view().button("ConfirmButton"));
        StepFrames(1);
        // The drawn character and the profile's wins decide whether a difficulty warning comes
        // first, so the helper has to cope with both cases. Yes leads on to the dream panel.
        if (ui->dialogCustom->isOn()) {
            // The custom dialog answers after its fade-out.
            Click(ui->dialogCustom->yesIconButton());
            StepSeconds(0.6);
        }
        ASSERT_TRUE(view().dreamOpen());
        Click(view().button("DreamConfirmButton"));
        StepFrames(1);
    }
};

// Repeats whole strings because std::string(n, c) takes a single char, while a Cyrillic letter is
// two bytes in UTF-8: 24 of them make 48 bytes.
std::string Repeat(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// The flags stand for games won at easy, medium and high. Medium warns with A until an easy game
// is won. High warns with B when nothing is won and with C when only easy is; a medium win clears
// it even without an easy one. Special still gets C after easy and medium wins. Easy and Tutorial
// give an empty key, meaning no warning, even with nothing won.
TEST(CharacterRulesTest, TheDifficultyWarningFollowsTheGamesWonBefore) {
    const struct {
        GameDifficulty difficulty;
        bool easy, medium, high;
        const char* key;
    } cases[] = {
        {GameDifficulty::Medium, false, false, false, "question_GameDifficultyA"},
        {GameDifficulty::Medium, true, false, false, ""},
        {GameDifficulty::High, false, false, false, "question_GameDifficultyB"},
        {GameDifficulty::HardCore, false, false, false, "question_GameDifficultyB"},
        {GameDifficulty::High, true, false, false, "question_GameDifficultyC"},
        {GameDifficulty::Special, true, true, false, "question_GameDifficultyC"},
        {GameDifficulty::High, true, true, true, ""},
        {GameDifficulty::High, false, true, false, ""},
        {GameDifficulty::Easy, false, false, false, ""},
        {GameDifficulty::Tutorial, false, false, false, ""},
    };
    // The difficulty number and the three flags are printed on failure, which identifies the row.
    for (const auto& c : cases)
        EXPECT_EQ(CharacterView::DifficultyWarningKey(static_cast<int32_t>(c.difficulty), c.easy, c.medium, c.high),
                  c.key)
            << static_cast<int>(c.difficulty) << c.easy << c.medium << c.high;
}

// Blanks at the ends go, and a name with nothing left becomes "Player" and the seat index plus
// one, so index 2 gives Player 3. Tabs and line breaks are dropped without a space in their place.
// The characters @, <, > and ^ are removed while the slash stays, so typed markup is shown as
// plain letters. The cut at 24 counts letters, not bytes: 30 two-byte letters keep 24, which is 48
// bytes.
TEST(CharacterRulesTest, ATypedNameIsTrimmedCleanedCutAndLiteralAndEmptyGivesPlayerN) {
    const struct {
        std::string typed;
        std::size_t seat;
        std::string kept;
    } cases[] = {
        {"  Анна  ", 0, "Анна"},
        {"", 2, "Player 3"},
        {"   ", 0, "Player 1"},
        {"A\tB\nC", 0, "ABC"},
        {"@player <b>x</b> ^R", 1, "player bx/b R"},
        {std::string(30, 'x'), 0, std::string(24, 'x')},
        {Repeat("Ж", 30), 0, Repeat("Ж", 24)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CharacterView::NameForSeat(c.typed, c.seat), c.kept) << c.typed;
}

TEST_F(CharacterViewTest, SeatLabelsNameTheSeatAndMarkAComputerOpponent) {
    // Seats are human, computer, human. Each ConfirmDream moves the page on by one, so the labels
    // are read in seat order and only the middle one carries the computer mark.
    SeatParty({PlayersCountView::PlayerButtonChoice::Bot, PlayersCountView::PlayerButtonChoice::Human});
    EXPECT_EQ(view().seatText(), Localization::StringForKey("firstPlayer"));
    EXPECT_TRUE(SaveScreenshot(canvas(), "CharacterView_seat1"));
    ConfirmDream();
    EXPECT_EQ(view().seatText(),
              Localization::StringForKey("secondPlayer") + Localization::StringForKey("isBotCharacter"));
    ConfirmDream();
    EXPECT_EQ(view().seatText(), Localization::StringForKey("thirdPlayer"));
}

TEST_F(CharacterViewTest, TheCardListShowsTheCommonRowsThenEachHeldCategoryWithoutHiddenCards) {
    SeatParty({});
    const Player* player = view().playersObjects[0];
    const auto& rows = view().listRows();
    // Five rows come before the cards: the common header, then money, cash flow, time and age. The
    // indexes used below rely on that order.
    ASSERT_GE(rows.size(), 5u);
    EXPECT_TRUE(rows[0].header);
    EXPECT_EQ(rows[0].title, Localization::StringForKey("balance_common"));
    EXPECT_EQ(rows[1].value, Localization::units::CurrencyFormat(player->money()));
    EXPECT_EQ(rows[2].value, Localization::units::CurrencyFormat(player->cashflow()));
    // The two bytes are a no-break space in UTF-8, which keeps number and unit on one line. They
    // are written as escapes because the character looks like an ordinary space.
    EXPECT_EQ(rows[3].value, std::to_string(player->time) + "\xC2\xA0" + Localization::units::time());
    // Only the number and the space are looked for, which leaves the unit's wording open.
    EXPECT_NE(rows[4].value.find(std::to_string(player->Age) + "\xC2\xA0"), std::string::npos);
    std::size_t cards = 0;
    // Counts the cards that walking each deck yields. Category headers are left out of the row
    // count below, so the totals agree when the page lists the same cards.
    for (std::size_t category = 0; category < kCardCategoryCount; ++category)
        cards +=
            static_cast<std::size_t>(std::distance(player->decks[category].begin(), player->decks[category].end()));
    std::size_t cardRows = 0;
    for (std::size_t i = 5; i < rows.size(); ++i)
        cardRows += rows[i].header ? 0 : 1;
    EXPECT_EQ(cardRows, cards);
}

TEST_F(CharacterViewTest, BrowsingStepsFromTheCharacterShownOnEverySeatAndWrapsAtBothEndsAndATypedNameSticks) {
    SeatParty({PlayersCountView::PlayerButtonChoice::Human});
    const auto count = static_cast<int32_t>(deck()->characterCards.size());
    // With only two characters, stepping forward and stepping back would land on the same one, and
    // the directions could not be told apart.
    ASSERT_GE(count, 3);
    // Gives the deck position of the character on the current seat, or -1 if the deck lacks it.
    // The player is looked up anew on each call, so the result follows browsing and the change of
    // seat.
    const auto shown = [this]() -> int32_t {
        const uint32_t uid = view().playersObjects[view().playerIndex]->UID;
        const auto& cards = deck()->characterCards;
        const auto at = std::find_if(cards.begin(), cards.end(), [uid](const auto& card) { return card.UID == uid; });
        return at == cards.end() ? -1 : static_cast<int32_t>(at - cards.begin());
    };
    // Each seat opens on a drawn character; the arrows step from it, not from the list's start.
    for (int seat = 0; seat < 2; ++seat) {
        const int32_t drawn = shown();
        ASSERT_GE(drawn, 0);
        Click(view().button("NextCharacterButton"));
        EXPECT_EQ(shown(), (drawn + 1) % count) << "seat " << seat;
        Click(view().button("PrevCharacterButton"));
        Click(view().button("PrevCharacterButton"));
        // The first step back undoes the step forward and the second goes one before the drawn
        // character. Adding count keeps the value from going negative: with 3 characters and
        // position 0 it gives 2, where -1 % 3 would give -1.
        EXPECT_EQ(shown(), (drawn + count - 1) % count) << "seat " << seat;
        // Seat 1 is the last, so confirming it would start the party and take the page away from
        // the checks that follow.
        if (seat == 0)
            ConfirmDream();
    }
    Click(view().button("RandomCharacterButton"));
    const int32_t randomized = shown();
    Click(view().button("NextCharacterButton"));
    EXPECT_EQ(shown(), (randomized + 1) % count);
    // Next visits the positions in turn, so the walk reaches the end from wherever the random pick
    // landed.
    while (shown() != count - 1)
        Click(view().button("NextCharacterButton"));
    Click(view().button("NextCharacterButton"));
    EXPECT_EQ(shown(), 0);
    Click(view().button("PrevCharacterButton"));
    EXPECT_EQ(shown(), count - 1);
    EXPECT_EQ(view().playersObjects[1]->UID, deck()->characterCards.back().UID);
    QLineEdit* name = view().nameField();
    name->clear();
    TypeText(name, "  <i>Вера</i>  ");
    // The name is taken over as it is typed, with no confirming step. Outer blanks and angle
    // brackets go, while the letters and the slash of the tags stay.
    EXPECT_EQ(view().playersObjects[1]->title, "iВера/i");
    name->clear();
    TypeText(name, " ");
    // A lone space counts as no name, and index 1 gives number 2.
    EXPECT_EQ(view().playersObjects[1]->title, "Player 2");
}

TEST_F(CharacterViewTest, AOneSeatPartyStartsWhenItsDreamIsConfirmedAndNothingIsKept) {
    SeatParty({});
    // Fetched before confirming because the page empties its list when the party starts. Comparing
    // pointers afterwards shows that the game received this very player and not a copy.
    Player* player = view().playersObjects[0];
    ConfirmDream();
    StepSeconds(0.6);
    EXPECT_FALSE(view().isOn());
    EXPECT_TRUE(view().playersObjects.empty());
    ASSERT_EQ(game()->players.size(), 1u);
    EXPECT_EQ(game()->players[0], player);
    EXPECT_TRUE(player->dream != nullptr);
    EXPECT_EQ(game()->state, GameState::Waiting);
}

TEST_F(CharacterViewTest, EscapeClosesTheDreamPanelAndThenGoesBackASeat) {
    SeatParty({PlayersCountView::PlayerButtonChoice::Human});
    ConfirmDream();
    ASSERT_EQ(view().playerIndex, 1u);
    // ConfirmDream would confirm the dream too; here the panel has to stay open for Escape.
    Click(view().button("ConfirmButton"));
    StepFrames(1);
    if (ui->dialogCustom->isOn()) {
        Click(ui->dialogCustom->yesIconButton());
        StepFrames(1);
    }
    ASSERT_TRUE(view().dreamOpen());
    EXPECT_TRUE(SaveScreenshot(canvas(), "CharacterView_dream"));
    // The open panel takes the first Escape, so the seat stays at 1. The second finds no panel and
    // goes back to seat 0.
    Key(Qt::Key_Escape);
    StepFrames(1);
    EXPECT_FALSE(view().dreamOpen());
    EXPECT_EQ(view().playerIndex, 1u);
    Key(Qt::Key_Escape);
    StepFrames(1);
    EXPECT_EQ(view().playerIndex, 0u);
    // Back on the first seat: the party's players go and the seats come back.
    Click(view().button("BackButton"));
    StepSeconds(0.6);
    EXPECT_FALSE(view().isOn());
    EXPECT_TRUE(seats().isOn());
    // The players are objects in the scene, so emptying the page's list is not enough: any left
    // behind would still be found beside the next party's.
    EXPECT_TRUE(Scene::current().findAll<Player>().empty());
}

TEST_F(CharacterViewTest, AMediumCharacterOnAFreshProfileIsWarnedAboutBeforeItsDream) {
    // Default settings hold no wins, which is the state in which a Medium character raises its
    // warning.
    GameSettings::GameSettingsManager::Settings() = {};
    SeatParty({});
    const auto medium =
        std::find_if(deck()->characterCards.begin(), deck()->characterCards.end(),
                     [](const CharacterCard& card) { return card.Difficulty == GameDifficulty::Medium; });
    // Without such a card in the deck the loop below would go round forever, since Next wraps at
    // the end.
    ASSERT_NE(medium, deck()->characterCards.end());
    while (view().playersObjects[0]->UID != medium->UID)
        Click(view().button("NextCharacterButton"));
    Click(view().button("ConfirmButton"));
    StepFrames(1);
    ASSERT_TRUE(ui->dialogCustom->isOn());
    // Declining has to leave the player on the character page. The wait covers the dialog's
    // fade-out, after which its answer is acted on.
    Click(ui->dialogCustom->noIconButton());
    StepSeconds(0.6);
    EXPECT_FALSE(view().dreamOpen());
}

TEST_F(CharacterViewTest, AComputerOpponentsSeatGoesToItsDreamWithoutADifficultyWarning) {
    // On these settings both difficulties would warn a human player, so a silent confirm can come
    // only from the seat being a computer's.
    GameSettings::GameSettingsManager::Settings() = {};
    SeatParty({PlayersCountView::PlayerButtonChoice::Bot});
    ConfirmDream();
    ASSERT_EQ(view().playerIndex, 1u);
    for (const GameDifficulty difficulty : {GameDifficulty::Medium, GameDifficulty::High}) {
        const auto harder =
            std::find_if(deck()->characterCards.begin(), deck()->characterCards.end(),
                         [difficulty](const CharacterCard& card) { return card.Difficulty == difficulty; });
        ASSERT_NE(harder, deck()->characterCards.end()) << GameDifficultyName(difficulty);
        while (view().playersObjects[1]->UID != harder->UID)
            Click(view().button("NextCharacterButton"));
        Click(view().button("ConfirmButton"));
        StepFrames(1);
        EXPECT_FALSE(ui->dialogCustom->isOn()) << GameDifficultyName(difficulty);
        EXPECT_TRUE(view().dreamOpen()) << GameDifficultyName(difficulty);
        // Closing the panel leaves the same seat on view, so the next difficulty can be tried on
        // it.
        Key(Qt::Key_Escape);
        StepFrames(1);
        ASSERT_FALSE(view().dreamOpen());
    }
}

TEST_F(CharacterViewTest, ASavedCustomCharacterTakesTheSeatKeepsTheBotMarkAndTheOtherSeatsTheirCharacters) {
    SeatParty({PlayersCountView::PlayerButtonChoice::Bot, PlayersCountView::PlayerButtonChoice::Human});
    ConfirmDream();
    ASSERT_EQ(view().playerIndex, 1u);
    // Noted before the change, to show that giving seat 1 a new character leaves seat 2 alone.
    const uint32_t third = view().playersObjects[2]->UID;
    view().SetupCustomCharacter(Custom(77, "Свой"));
    // Read from the list again after the change instead of relying on a pointer from before it.
    const Player* seat = view().playersObjects[1];
    EXPECT_EQ(seat->UID, 77u);
    EXPECT_TRUE(seat->isBot);
    EXPECT_EQ(deck()->characterCards.back().UID, 77u);
    EXPECT_EQ(view().playersObjects[2]->UID, third);
    // ChacaterCardIndx is a position in the deck, so a card added or removed can leave it pointing
    // at someone else's card. For each seat it has to lead to the card with that seat's own UID.
    for (const Player* player : view().playersObjects)
        EXPECT_EQ(deck()->characterCards[static_cast<std::size_t>(player->ChacaterCardIndx)].UID, player->UID);
    EXPECT_TRUE(view().button("DeleteCustomCharacterButton")->isVisible());
}

TEST_F(CharacterViewTest, DeletingTheCustomCharacterOfSeatTwoOfThreeAfterTheListShiftedRemovesOnlyItsFile) {
    // Two custom characters at the front of the list, as the data folder's files load them.
    deck()->characterCards.insert(deck()->characterCards.begin(), Custom(51, "Первый"));
    // Each insert goes to the very front, so adding 51 and then 50 leaves them in the order 50,
    // 51, followed by the built-in cards.
    deck()->characterCards.insert(deck()->characterCards.begin(), Custom(50, "Нулевой"));
    WriteFile(50);
    WriteFile(51);
    SeatParty({PlayersCountView::PlayerButtonChoice::Bot, PlayersCountView::PlayerButtonChoice::Human});
    ConfirmDream();
    // Seat 2 on the second custom character; seat 3 on a built-in one after it.
    view().SetupCustomCharacter(deck()->characterCards[1]);
    ASSERT_EQ(view().playersObjects[1]->UID, 51u);
    // The list shifts: the first custom character leaves it (deleted elsewhere).
    deck()->characterCards.erase(deck()->characterCards.begin());
    // After the erase, card 51 is at position 0, while the seat was given it at position 1.
    // Deleting by the old position would hit the built-in card that moved there, so the right card
    // has to be found by UID.
    const uint32_t third = view().playersObjects[2]->UID;
    Click(view().button("DeleteCustomCharacterButton"));
    StepFrames(1);
    ASSERT_TRUE(ui->dialogCustom->isOn());
    Click(ui->dialogCustom->yesIconButton());
    StepSeconds(0.6);
    // The file named by the seat's own UID goes. The one for 50 stays, because that card was only
    // taken out of the list in memory.
    EXPECT_FALSE(FileExists(51));
    EXPECT_TRUE(FileExists(50));
    const Player* seat = view().playersObjects[1];
    // The seat is not left empty: it gets another character and stays a computer's.
    EXPECT_NE(seat->UID, 51u);
    EXPECT_TRUE(seat->isBot);
    EXPECT_EQ(view().playersObjects[2]->UID, third);
    // The deck has shrunk twice by now, so the stored positions must have been brought up to date
    // for all seats, not just the one that lost its character.
    for (const Player* player : view().playersObjects)
        EXPECT_EQ(deck()->characterCards[static_cast<std::size_t>(player->ChacaterCardIndx)].UID, player->UID);
    EXPECT_TRUE(std::none_of(deck()->characterCards.begin(), deck()->characterCards.end(),
                             [](const CharacterCard& card) { return card.UID == 51u; }));
}

}  // namespace

namespace {

TEST_F(CharacterViewTest, TheFirstCreateWarnsThenOffersANewCharacterOrOneStartedFromTheSeats) {
    SeatParty({});
    // A reference to the live profile, so the flags set here are the ones the page reads, and the
    // answer it stores can be read back.
    GameSettings::GameSettings& profile = GameSettings::GameSettingsManager::Settings();
    profile.IsWasWin = false;
    profile.TryCreateCharacter = false;
    // Kept to tell the two ways of starting apart: a new character has a different UID, while one
    // started from the seat still has this one when the editor opens.
    const uint32_t seatCharacter = view().playersObjects[0]->UID;
    // A player who has neither won nor tried is warned; no leaves the page as it was.
    Click(view().button("CreateCharacterButton"));
    ASSERT_TRUE(ui->dialogCustom->isOn());
    EXPECT_EQ(ui->dialogCustom->layout(), DialogCustom::Layout::YesNo);
    EXPECT_EQ(ui->dialogCustom->_msgText, Localization::StringForKey("question_CreateCharacterWarningText"));
    Click(ui->dialogCustom->noIconButton());
    StepSeconds(0.6);
    EXPECT_FALSE(ui->dialogCustom->isOn());
    EXPECT_FALSE(ui->createCharacterView->isOn());
    // Only a yes is remembered, so after a no the warning comes up again on the next click.
    EXPECT_FALSE(profile.TryCreateCharacter);

    // Yes is remembered, and the way to start is asked: the right answer is a new character.
    Click(view().button("CreateCharacterButton"));
    Click(ui->dialogCustom->yesIconButton());
    StepSeconds(0.6);
    EXPECT_TRUE(profile.TryCreateCharacter);
    ASSERT_TRUE(ui->dialogCustom->isOn());
    EXPECT_EQ(ui->dialogCustom->layout(), DialogCustom::Layout::Text);
    EXPECT_EQ(ui->dialogCustom->_msgText, Localization::StringForKey("question_CreateCharacter"));
    EXPECT_EQ(ui->dialogCustom->_leftBtnText, Localization::StringForKey("question_chLeftBtnTxt"));
    EXPECT_EQ(ui->dialogCustom->_rigthBtnText, Localization::StringForKey("question_chRightBtnTxt"));
    Click(ui->dialogCustom->yesTextButton());
    // Twice the usual wait, as the dialog has to leave before the editor has finished opening.
    StepSeconds(1.2);
    ASSERT_TRUE(ui->createCharacterView->isOn());
    ASSERT_TRUE(ui->createCharacterView->customCharacter().has_value());
    EXPECT_NE(ui->createCharacterView->customCharacter()->UID, seatCharacter);
    // Closes the editor without going through Cancel and its question; the test then brings the
    // page back itself.
    ui->createCharacterView->ForceHide();
    view().Show();
    StepSeconds(0.6);

    // Once tried, or once won, nothing is asked before the way to start; the left answer starts
    // from the seat's character.
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won);
        profile.IsWasWin = won;
        // Exactly one of the two flags is set on each pass, so either of them alone has to be
        // enough to skip the warning.
        profile.TryCreateCharacter = !won;
        Click(view().button("CreateCharacterButton"));
        ASSERT_TRUE(ui->dialogCustom->isOn());
        EXPECT_EQ(ui->dialogCustom->layout(), DialogCustom::Layout::Text);
        Click(ui->dialogCustom->noTextButton());
        StepSeconds(1.2);
        ASSERT_TRUE(ui->createCharacterView->isOn());
        EXPECT_EQ(ui->createCharacterView->customCharacter()->UID, seatCharacter);
        ui->createCharacterView->ForceHide();
        view().Show();
        StepSeconds(0.6);
    }
}

TEST_F(CharacterViewTest, TheEditorShowsTheCashFlowThePageShowsForTheCharacterItHandsOver) {
    SeatParty({});
    GameSettings::GameSettingsManager::Settings().TryCreateCharacter = true;
    // A copy, because each character handed over below changes the deck, and a loop over the deck
    // itself could be left with dangling iterators.
    const std::vector<CharacterCard> builtIn = deck()->characterCards;
    // Finds the row by its title, so added rows do not matter. The text for a missing row can
    // never equal an amount, so the comparison fails with a readable message.
    const auto shownCashflow = [this] {
        for (const CharacterView::ListRow& row : view().listRows())
            if (row.title == Localization::StringForKey("balance_cashflow"))
                return row.value;
        return std::string("no row");
    };
    for (const CharacterCard& character : builtIn) {
        SCOPED_TRACE(character.title());
        // An earlier pass leaves the seat on a custom character, which offers no create button.
        // Browsing to the built-in one brings the button back.
        while (view().playersObjects[0]->UID != character.UID)
            Click(view().button("NextCharacterButton"));
        // Started from the seat's character, with the cards the editor adds to it.
        Click(view().button("CreateCharacterButton"));
        ASSERT_TRUE(ui->dialogCustom->isOn());
        Click(ui->dialogCustom->noTextButton());
        StepSeconds(1.2);
        CreateCharacterView& editor = *ui->createCharacterView;
        ASSERT_TRUE(editor.isOn());
        const int32_t cashflow = editor.cashFlow();
        // Widened to 64 bits first, since the magnitude of the lowest 32-bit number does not fit
        // in 32 bits. The sign is put in front by hand: 250 reads "+ " and the amount, -250 reads
        // "- " and the same amount, and zero also takes the minus.
        const std::string magnitude = Localization::units::CurrencyFormat(std::abs(int64_t{cashflow}));
        EXPECT_EQ(editor.cashFlowText(), (cashflow > 0 ? "+ " : "- ") + magnitude);
        // As the editor's Done hands it over.
        CharacterCard made = *editor.customCharacter();
        // Works on the copy, so the editor's own character is not altered. It has to come before
        // the hand-over, so that the seat receives the finished card.
        CustomCharacterData::CreateCustomCharacterCard(made);
        editor.Hide();
        editor.onCharacterSaved(made);
        StepSeconds(0.6);
        ASSERT_TRUE(view().isOn());
        ASSERT_EQ(view().playersObjects[0]->UID, made.UID);
        // Three figures have to agree: the editor's, the player's own sum, and the text on the
        // page. A card counted in one place and not in another would show here.
        EXPECT_EQ(view().playersObjects[0]->cashflow(), cashflow);
        EXPECT_EQ(shownCashflow(), Localization::units::CurrencyFormat(cashflow));
    }
}

TEST_F(CharacterViewTest, TheCreateButtonOpensTheEditorAndItsAnswersComeBackToTheSeat) {
    SeatParty({});
    GameSettings::GameSettingsManager::Settings().TryCreateCharacter = true;
    // Noted before the editor opens, to show that a cancelled character leaves nothing in the
    // deck.
    const std::size_t before = deck()->characterCards.size();
    // A built-in character offers no edit; a new one may always be made.
    EXPECT_FALSE(view().button("EditCharacterButton")->isVisible());
    Click(view().button("CreateCharacterButton"));
    Click(ui->dialogCustom->yesTextButton());
    StepSeconds(1.2);
    ASSERT_TRUE(ui->createCharacterView->isOn());
    EXPECT_FALSE(view().isOn());
    // Cancel, and yes to leaving: the choice comes back with the seat as it was.
    ui->createCharacterView->Cancel();
    StepSeconds(0.6);
    // Cancel does not close the editor by itself; it asks first, and leaving waits for the yes.
    ASSERT_TRUE(ui->dialogCustom->isOn());
    Click(ui->dialogCustom->yesIconButton());
    StepSeconds(1.2);
    ASSERT_TRUE(view().isOn());
    EXPECT_EQ(deck()->characterCards.size(), before);

    // A character the editor saves takes the seat, and then can be edited from the choice.
    Click(view().button("CreateCharacterButton"));
    Click(ui->dialogCustom->yesTextButton());
    StepSeconds(1.2);
    ASSERT_TRUE(ui->createCharacterView->isOn());
    // As the editor's Done hands it over.
    ui->createCharacterView->Hide();
    // The callback is called directly with a ready card, so this test depends on the hand-over
    // alone and not on filling in the editor.
    ui->createCharacterView->onCharacterSaved(Custom(91, "Своя"));
    StepSeconds(0.6);
    ASSERT_TRUE(view().isOn());
    EXPECT_EQ(view().playersObjects[0]->UID, 91u);
    // The two buttons change places with the kind of character on the seat: edit for a custom one,
    // create for a built-in one.
    EXPECT_TRUE(view().button("EditCharacterButton")->isVisible());
    EXPECT_FALSE(view().button("CreateCharacterButton")->isVisible()) << "a custom character is edited, not created";
    Click(view().button("EditCharacterButton"));
    StepSeconds(0.6);
    EXPECT_TRUE(ui->createCharacterView->isOn());
}

}  // namespace
