#include "ui/turn/ChoiceView.h"

#include "ai/AIManager.h"
#include "cards/CardsDeck.h"
#include "config/Localization.h"
#include "engine/Debug.h"
#include "player/Player.h"
#include "tutorial/TutorialManager.h"
#include "ui/UIManager.h"
#include "ui/turn/ChoiceWindow.h"
#include "ui/turn/CourseDetails.h"

namespace {

constexpr std::array<CardCategory, 3> kEducation = {CardCategory::HighEducation, CardCategory::Workshop,
                                                    CardCategory::TimeManagement};

struct Mode {
    const char* title;
    std::array<CardCategory, 3> pictures;
    std::array<const char*, 3> captions;
};

Mode ModeOf(ChoiceType type) {
    switch (type) {
        case ChoiceType::Education:
            return {"choice_education", kEducation, {"choice_highEducation", "choice_workshop", "choice_timeManagement"}};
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
    return ModeOf(ChoiceType::Education);
}

}  // namespace

void ChoiceView::Show(ChoiceType type) {
    Player* player = CurrentPlayer();
    AIManager* ai = AIManager::instance();
    if (player && player->isBot && ai) {
        switch (type) {
            case ChoiceType::Education:
                if (std::all_of(kEducation.begin(), kEducation.end(), [&](CardCategory kind) { return player->isStudying(kind); }))
                    CourseDetails::Decline("ChoiceView");
                else
                    BotChoose(type, static_cast<int32_t>(ai->ChooseEducationType(*player)) - static_cast<int32_t>(kEducation.front()));
                return;
            case ChoiceType::Income: BotChoose(type, static_cast<int32_t>(ai->ChooseIncomeType(*player))); return;
            case ChoiceType::Business: BotChoose(type, static_cast<int32_t>(ai->ChooseBusinessScale(*player))); return;
            case ChoiceType::Realty: BotChoose(type, static_cast<int32_t>(ai->ChooseRealtyScale(*player))); return;
        }
    }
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
    if (type == ChoiceType::Education) {
        const Player* player = CurrentPlayer();
        const CardsDeck* deck = CardsDeck::instance();
        for (std::size_t i = 0; i < kEducation.size(); ++i) {
            const bool studying = player && player->isStudying(kEducation[i]);
            const bool allowed = deck && !deck->GetAllowedDeck(kEducation[i], player).empty();
            options[i].interactable = allowed && !studying;
            options[i].locked = studying;
        }
    }
    dialogType = type;
    if (window_)
        window_->Draw();
}

QWidget* ChoiceView::MakeWidget(QWidget* canvas) {
    window_ = new ChoiceWindow(canvas, *this);
    return window_;
}

CardCategory ChoiceView::SizedCategory(ChoiceType type, int32_t scale) {
    const CardCategory base = type == ChoiceType::Business ? CardCategory::BusinessSmall : CardCategory::RealtySmall;
    return static_cast<CardCategory>(static_cast<int32_t>(base) + scale);
}

void ChoiceView::Choose(int32_t buttonIndex) {
    if (!isOn() || buttonIndex < 0 || buttonIndex >= static_cast<int32_t>(options.size()) ||
        !options[buttonIndex].interactable)
        return;
    if (TutorialManager::TutorialEnabled)
        if (TutorialManager* tutorial = TutorialManager::instance())
            tutorial->handleButtonClicks(buttonIndex);
    UIManager* ui = UIManager::instance();
    switch (dialogType) {
        case ChoiceType::Education:
            Hide([ui, buttonIndex] {
                if (buttonIndex == 2)
                    ui->ShowTime(true, nullptr);
                else
                    ui->ShowEducationDialog(kEducation[buttonIndex]);
            });
            return;
        case ChoiceType::Income:
            if (buttonIndex < 2) {
                ui->ShowChoice(buttonIndex == 0 ? ChoiceType::Business : ChoiceType::Realty);
                return;
            }
            OfferCardOf(CardCategory::Stock, false);
            return;
        case ChoiceType::Business:
        case ChoiceType::Realty:
            OfferCardOf(SizedCategory(dialogType, buttonIndex), true);
            return;
    }
}

void ChoiceView::BotChoose(ChoiceType type, int32_t index) {
    UIManager* ui = UIManager::instance();
    index = std::clamp(index, 0, 2);
    switch (type) {
        case ChoiceType::Education:
            if (kEducation[static_cast<std::size_t>(index)] == CardCategory::TimeManagement)
                ui->ShowTime(true, nullptr);
            else
                ui->ShowEducationDialog(kEducation[static_cast<std::size_t>(index)]);
            return;
        case ChoiceType::Income:
            if (index < 2)
                ui->ShowChoice(index == 0 ? ChoiceType::Business : ChoiceType::Realty);
            else
                OfferDrawnCard(CardCategory::Stock, false);
            return;
        case ChoiceType::Business:
        case ChoiceType::Realty: OfferDrawnCard(SizedCategory(type, index), true); return;
    }
}

void ChoiceView::OfferCardOf(CardCategory category, bool tutorialCard) {
    Hide([category, tutorialCard] { OfferDrawnCard(category, tutorialCard); });
}

void ChoiceView::OfferDrawnCard(CardCategory category, bool tutorialCard) {
    const CardsDeck* deck = CardsDeck::instance();
    UIManager* ui = UIManager::instance();
    if (!deck || !ui) {
        Debug::LogError("ChoiceView: no card database or window manager, nothing is offered");
        return;
    }
    std::shared_ptr<Card> offered;
    const TutorialManager* tutorial = TutorialManager::instance();
    if (tutorialCard && TutorialManager::TutorialEnabled && tutorial && !tutorial->returnCardForCurrentStep().empty())
        offered = deck->GetCardByID(tutorial->returnCardForCurrentStep());
    else
        offered = deck->GetRandomCardInCategory(category, CurrentPlayer());
    ui->ShowEvent(offered);
}

void ChoiceView::Cancel() {
    if (!isOn())
        return;
    if (dialogType == ChoiceType::Business || dialogType == ChoiceType::Realty) {
        SetupDialog(ChoiceType::Income);
        return;
    }
    const char* key = dialogType == ChoiceType::Education ? "logRejectedEducation" : "logRejectedOnChoice";
    Hide([key] {
        GameLog(Localization::StringForKey(key), {}, "ChoiceView");
        ResumeQueue("ChoiceView");
    });
}
