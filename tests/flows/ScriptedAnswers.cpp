/*
 * Stands in for the human players: one call looks at the windows in a fixed order, answers those
 * that are showing and counts each answer by kind. Decisions come from the replaceable functions
 * in answers, and switches let a test leave some kinds of window open for itself. The checks are
 * independent, so one call may answer several windows, and the dice come last, after the windows
 * have had their turn.
 */
#include "ScriptedAnswers.h"

#include "game/GameManager.h"
#include "player/Player.h"
#include "ui/BaseView.h"
#include "ui/BookkeeperView.h"
#include "ui/ButtonPressing.h"
#include "ui/DialogYesNo.h"
#include "ui/NameForCardsView.h"
#include "ui/NotificationView.h"
#include "ui/UIManager.h"
#include "ui/turn/ChoiceView.h"
#include "ui/turn/EducationView.h"
#include "ui/turn/EventView.h"
#include "ui/turn/FailView.h"
#include "ui/turn/GameOverView.h"
#include "ui/turn/TimeView.h"

bool ScriptedAnswers::Shown(const BaseView& view) const {
    // With waitForFadeIn set, a window still fading in is left for a later frame.
    return view.isOn() && (!waitForFadeIn || view.alpha() >= 1);
}

void ScriptedAnswers::Answer(GameManager& game, UIManager& ui) {
    const auto note = [this](const char* kind) { ++answered[kind]; };
    if (Shown(*ui.nameForCardsView)) {
        for (int32_t field = 0; field < 3; ++field)
            ui.nameForCardsView->SetText(field, "Имя " + std::to_string(field + 1));
        ui.nameForCardsView->Done();
        note("names");
    }
    for (NotificationView* notice : {ui.notificationView, ui.newNotificationView, ui.dividendsNotificationView})
        if (closeNotices && Shown(*notice)) {
            notice->Done();
            note("notification");
        }
    if (Shown(*ui.bookKeeper)) {
        // Every row is booked before Done, whatever it holds.
        for (std::size_t row = 0; row < ui.bookKeeper->_rowsData.size(); ++row)
            ui.bookKeeper->BookRow(static_cast<int32_t>(row));
        ui.bookKeeper->Done();
        note("booking");
    }
    if (answerQuestions && Shown(*ui.dialogYesNoView)) {
        if (answers.yes(ui.dialogYesNoView->title))
            ui.dialogYesNoView->Yes();
        else
            ui.dialogYesNoView->No();
        note("question");
    }
    if (answerEndings && Shown(*ui.failView)) {
        // The party goes on whenever the window allows it; a bankruptcy ends the game only when
        // continuing is barred.
        if (ui.failView->continueInteractable)
            ui.failView->ContinueGame();
        else
            ui.failView->GameOver();
        note("bankruptcy");
    }
    if (answerEndings && Shown(*ui.gameOverView)) {
        ui.gameOverView->GoToMenu();
        note("gameOver");
    }
    if (Shown(*ui.choiceView)) {
        ChoiceView& choice = *ui.choiceView;
        // The answer when its button may be pressed, else the first that may, else the decline.
        int32_t pick = answers.choose(choice.DialogChoiceType());
        const auto pressable = [&choice](int32_t index) {
            // The index is not range-checked, so answers.choose must return a valid position, and
            // the search below needs at least three options.
            const auto& option = choice.options[static_cast<std::size_t>(index)];
            return option.interactable && !option.locked;
        };
        // If the answer is 2 but options 2 and 0 are blocked, pick moves to 0, then to 1, and
        // stops there. With all three blocked it ends on 2, which fails the next test and leads to
        // Cancel.
        for (int32_t index = 0; index < 3 && !pressable(pick); ++index)
            pick = index;
        if (pressable(pick))
            choice.Choose(pick);
        else
            choice.Cancel();
        note("choice");
    }
    if (answerCatalogue && Shown(*ui.educationView)) {
        // Rows are tried in order until one sets the view's card; a card already selected is kept.
        for (std::size_t row = 0; !ui.educationView->card && row < ui.educationView->rows.size(); ++row)
            ui.educationView->ListItemSelected(static_cast<int32_t>(row));
        if (ui.educationView->okInteractable)
            ui.educationView->Ok();
        else
            ui.educationView->Cancel();
        note("education");
    }
    if (Shown(*ui.timeView)) {
        ui.timeView->Cancel();
        note("time");
    }
    if (answerOffers && Shown(*ui.eventView) && ui.eventView->card) {
        const Card& offered = *ui.eventView->card;
        Player& player = *GameManager::CurrentPlayer();
        // A careful player buys only what its cash or a loan for the card covers.
        const bool affordable = player.money() + offered.price() >= 0 || player.canTakeLoanForCard(offered);
        // A card that cannot be rejected is accepted without asking takeOffer or looking at the
        // cash.
        const bool take = !offered.reject || (affordable && answers.takeOffer(offered));
        if (take)
            ui.eventView->Ok();
        else
            ui.eventView->Cancel();
        note(take ? "offerTaken" : "offerDeclined");
    }
    // Computer opponents are excluded, so the script never throws for them.
    if (throwDice && ui.turnButton->IsInteractable() && game.state == GameState::Waiting &&
        GameManager::CurrentPlayer() && !GameManager::CurrentPlayer()->isBot) {
        game.MakeTurn();
        note("dice");
    }
}
