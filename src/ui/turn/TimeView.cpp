#include "ui/turn/TimeView.h"

#include "cards/CardsDeck.h"
#include "config/Localization.h"
#include "player/Player.h"
#include "tutorial/TutorialManager.h"
#include "ui/UIManager.h"
#include "ui/turn/ChoiceView.h"
#include "utils/Helpers.h"
#include "utils/UnicodeText.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool Studied(const std::string& id) {
    const Player* player = BaseView::CurrentPlayer();
    return player && player->haveVarCache(id);
}

}  // namespace

void TimeView::ShowTime(bool editMode, const std::shared_ptr<Card>& preselected) {
    SetUp(editMode, preselected);
    if (Player* player = CurrentPlayer(); player && player->isBot) {
        card = CourseDetails::BotPick(CardCategory::TimeManagement, *player);
        if (card)
            Ok();
        else
            Cancel();
        return;
    }
    BaseView::Show();
    ActivateView();
}

TimeView::CourseState TimeView::StateOf(const BtnTime& course) const {
    if (Studied(course.nameBtn))
        return CourseState::Studied;
    const bool open = std::all_of(course.needs.begin(), course.needs.end(), [](const std::string& need) { return Studied(need); });
    return open ? CourseState::Open : CourseState::Closed;
}

TimeView::BtnTime* TimeView::getBtnTimeByName(const std::string& id) {
    auto found = std::find_if(btnsTime.begin(), btnsTime.end(), [&](const BtnTime& course) { return course.nameBtn == id; });
    return found == btnsTime.end() ? nullptr : &*found;
}

void TimeView::ChangeStateBtn(BtnTime& course) {
    switch (StateOf(course)) {
        case CourseState::Studied: break;  // keeps what an earlier look gave it
        case CourseState::Open:
            course.access = true;
            course.interactable = true;
            break;
        case CourseState::Closed: course.interactable = false; break;
    }
}

void TimeView::SetUp(bool editMode, const std::shared_ptr<Card>& preselected) {
    answered_ = false;
    edit = editMode;
    const UIManager* ui = UIManager::instance();
    previewInteractable = edit && ui && ui->ReturnToEducation();
    bankInteractable = false;
    okInteractable = !edit;
    cancelInteractable = edit;
    for (BtnTime& course : btnsTime)
        ChangeStateBtn(course);
    if (preselected)
        ClickBtn(UnicodeText::ToLower(preselected->id()));
}

void TimeView::ClickBtn(const std::string& id) {
    BtnTime* course = getBtnTimeByName(id);
    const CardsDeck* deck = CardsDeck::instance();
    selected = id;
    card = deck ? deck->GetCardByID(id) : nullptr;
    details.clear();
    title.clear();
    description.clear();
    const Player* player = CurrentPlayer();
    if (!card || !player)
        return;
    const int64_t cost = std::llabs(int64_t{card->price()});
    details = CourseDetails::Of(*card);
    title = card->title();
    description = card->description();
    const bool access = course && course->access;
    okInteractable = player->money() >= cost && (access || !edit);
    bankInteractable = access && edit;
    if (edit) {
        // An owned course, finished or still in progress, can be looked at but not taken again.
        const bool owned = player->FindCard(card->id()) != nullptr;
        bankInteractable = !owned;
        okInteractable = player->money() >= cost && !owned;
    }
    if (TutorialManager::TutorialEnabled) {
        const TutorialManager* tutorial = TutorialManager::instance();
        okInteractable = tutorial && tutorial->returnCardForCurrentStep == card->id();
        bankInteractable = false;
        cancelInteractable = false;
    }
}

void TimeView::Ok() {
    if (answered_)
        return;
    answered_ = true;
    if (TutorialManager::TutorialEnabled)
        if (TutorialManager* tutorial = TutorialManager::instance())
            tutorial->handleButtonClicks(-1);
    const std::shared_ptr<Card> course = card;
    Hide();
    Player* player = CurrentPlayer();
    if (!edit || !course || !player)
        return;
    // A human's press pays, logs and gives the queue back first; the booked take follows.
    CourseDetails::PayAndLog(*player, *course, "TimeView");
    ResumeQueue("TimeView");
    player->TakeCard(*course, true);
}

void TimeView::Cancel() {
    if (answered_)
        return;
    answered_ = true;
    Hide();
    CourseDetails::Decline("TimeView");
}

void TimeView::PreviewMenu() {
    if (answered_)
        return;
    answered_ = true;
    Hide();
    CourseDetails::BackToChoice();
}

void TimeView::Hide() {
    selected.clear();
    details.clear();
    title.clear();
    description.clear();
    BaseView::Hide();
}
