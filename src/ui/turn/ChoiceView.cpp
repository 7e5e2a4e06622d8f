/*
 * Fills a three-way choice and turns its buttons into commands. SetupDialog writes the title, the
 * options, the decline picture and the mode into public fields, then has the window draw itself
 * from them. Presses come back by index through Choose, which runs a ChooseOption, or through
 * Cancel, which returns to the income choice or runs a DeclineChoice. One index links a picture,
 * its caption, its button and the command's argument, so their order must stay the same.
 */
#include "ui/turn/ChoiceView.h"

#include "cards/CardsDeck.h"
#include "commands/ChooseOption.h"
#include "commands/DeclineChoice.h"
#include "config/Localization.h"
#include "game/GameManager.h"
#include "player/CardDraws.h"
#include "player/Player.h"
#include "tutorial/TutorialManager.h"
#include "ui/turn/ChoiceWindow.h"

namespace {

// Refers to the command's own array, so the order of the pictures cannot drift from the order
// ChooseOption keeps.
constexpr const std::array<CardCategory, 3>& kEducation = ChooseOption::kEducationKinds;

// The title and captions are localization keys, looked up in SetupDialog, not texts to show.
struct Mode {
    const char* title;
    std::array<CardCategory, 3> pictures;
    std::array<const char*, 3> captions;
};

Mode ModeOf(ChoiceType type) {
    switch (type) {
        case ChoiceType::Education:
            return {
                "choice_education", kEducation, {"choice_highEducation", "choice_workshop", "choice_timeManagement"}};
        case ChoiceType::Income:
            return {"choice_opportunity",
                    {CardCategory::BusinessBig, CardCategory::RealtyBig, CardCategory::Stock},
                    {"choice_business", "choice_realty", "choice_stock"}};
        case ChoiceType::Business:
            return {"choice_business",
                    {CardCategory::BusinessSmall, CardCategory::BusinessMedium, CardCategory::BusinessBig},
                    {"choice_businessS", "choice_businessM", "choice_businessL"}};
        case ChoiceType::Realty:
            return {"choice_realty",
                    {CardCategory::RealtySmall, CardCategory::RealtyMedium, CardCategory::RealtyBig},
                    {"choice_realtyS", "choice_realtyM", "choice_realtyL"}};
    }
    // Reached only by a value none of the cases handles; the recursion ends at once because
    // Education has its own case.
    return ModeOf(ChoiceType::Education);
}

}  // namespace

void ChoiceView::Show(ChoiceType type) {
    // Filling comes before the isOn check, so a dialog already open changes its content without
    // being opened a second time.
    SetupDialog(type);
    if (isOn())
        return;
    BaseView::Show();
    ActivateView();
}

void ChoiceView::SetupDialog(ChoiceType type) {
    backPicture = type == ChoiceType::Business || type == ChoiceType::Realty;
    const Mode mode = ModeOf(type);
    title = Localization::StringForKey(mode.title);
    for (std::size_t i = 0; i < options.size(); ++i)
        options[i] = Option{mode.pictures[i], Localization::StringForKey(mode.captions[i]), true, false};
    // Only education narrows the options set above. A kind being studied is disabled and locked; a
    // kind with no allowed cards is disabled without the lock. With no deck all three are
    // disabled, and with no player none counts as being studied.
    if (type == ChoiceType::Education) {
        const Player* player = GameManager::CurrentPlayer();
        const CardsDeck* deck = CardsDeck::instance();
        for (std::size_t i = 0; i < kEducation.size(); ++i) {
            const bool studying = player && player->isStudying(kEducation[i]);
            const bool allowed = deck && !CardDraws(*deck).GetAllowedDeck(kEducation[i], player).empty();
            options[i].interactable = allowed && !studying;
            options[i].locked = studying;
        }
    }
    dialogType = type;
    // Null until MakeWidget has run, and again once Qt has destroyed the widget.
    if (window_)
        window_->Draw();
}

void ChoiceView::Relabel() {
    BaseView::Relabel();
    if (isOn())
        SetupDialog(dialogType);
}

QWidget* ChoiceView::MakeWidget(QWidget* canvas) {
    window_ = new ChoiceWindow(canvas, *this);
    return window_;
}

void ChoiceView::Choose(int32_t buttonIndex) {
    // The range is tested before the option is read, so a bad index never reaches the array.
    if (!isOn() || buttonIndex < 0 || buttonIndex >= static_cast<int32_t>(options.size()) ||
        !options[buttonIndex].interactable)
        return;
    if (TutorialManager::TutorialEnabled)
        if (TutorialManager* tutorial = TutorialManager::instance())
            tutorial->handleButtonClicks(buttonIndex);
    // Built at the press, so the current player is read now and not when the fade ends.
    ChooseOption choice(GameManager::CurrentPlayer(), dialogType, buttonIndex);
    // The income choice's business and realty open the size choice in this very dialog; every other
    // pick follows once the dialog has faded out.
    if (dialogType == ChoiceType::Income && buttonIndex < 2) {
        choice.run();
        return;
    }
    Hide([choice]() mutable { choice.run(); });
}

void ChoiceView::Cancel() {
    if (!isOn())
        return;
    // A size choice steps back within the open dialog; only Education and Income go on to hide it
    // and decline.
    if (dialogType == ChoiceType::Business || dialogType == ChoiceType::Realty) {
        SetupDialog(ChoiceType::Income);
        return;
    }
    Hide([decline = DeclineChoice(GameManager::CurrentPlayer(), dialogType)]() mutable { decline.run(); });
}
