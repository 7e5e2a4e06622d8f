/*
 * Runs the choice of a time-management course: it takes the tree once, works out each course's
 * state from what the current player has studied, and turns a click or a hover into texts, button
 * flags and lit lines that Draw puts on the face. ShowTime prepares one opening, and Ok, Cancel or
 * PreviewMenu ends it. Those three share answered_, so the first to run wins and the others do
 * nothing until the next ShowTime.
 */
#include "ui/turn/TimeView.h"

#include "cards/CardsDeck.h"
#include "commands/ChooseCourse.h"
#include "commands/DeclineChoice.h"
#include "config/Localization.h"
#include "game/GameManager.h"
#include "player/Player.h"
#include "tutorial/TutorialManager.h"
#include "ui/ButtonPressing.h"
#include "ui/UIManager.h"
#include "ui/turn/ChoiceView.h"
#include "ui/tutorial/TutorialGuide.h"
#include "utils/Helpers.h"
#include "utils/UnicodeText.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool Studied(const std::string& id) {
    const Player* player = GameManager::CurrentPlayer();
    return player && player->haveVarCache(id);
}

}  // namespace

void TimeView::SetTree(const std::optional<TimeViewTree>& tree) {
    // Set even when the tree is empty, so a refused file is not read again at the next open.
    treeLoaded_ = true;
    btnsTime.clear();
    if (tree)
        for (const TimeViewTree::Course& course : tree->courses)
            btnsTime.push_back(BtnTime{course.id, course.place, course.lines});
    BuildTreeButtons();
}

void TimeView::ShowTime(bool editMode, const std::shared_ptr<Card>& preselected) {
    if (!treeLoaded_) {
        const CardsDeck* deck = CardsDeck::instance();
        SetTree(deck ? TimeViewTree::Load(*deck) : std::nullopt);
    }
    SetUp(editMode, preselected);
    BaseView::Show();
    ActivateView();
}

TimeView::CourseState TimeView::StateOf(const BtnTime& course) const {
    if (Studied(course.nameBtn))
        return CourseState::Studied;
    // A course that needs nothing passes all_of on an empty list, so the roots of the tree are
    // open from the start.
    const bool open = std::all_of(course.connects.begin(), course.connects.end(),
                                  [](const TimeViewTree::Line& line) { return Studied(line.need); });
    return open ? CourseState::Open : CourseState::Closed;
}

const TimeView::BtnTime* TimeView::getBtnTimeByName(const std::string& id) const {
    auto found =
        std::find_if(btnsTime.begin(), btnsTime.end(), [&](const BtnTime& course) { return course.nameBtn == id; });
    // The pointer leads into btnsTime, so it must not be kept across a SetTree.
    return found == btnsTime.end() ? nullptr : &*found;
}

void TimeView::ChangeStateBtn(BtnTime& course) {
    // Every open looks afresh for the current player: nothing is kept from another seat.
    const CourseState state = StateOf(course);
    course.access = state != CourseState::Closed;
    // A studied course can still be looked at.
    course.interactable = state != CourseState::Closed;
}

void TimeView::SetUp(bool editMode, const std::shared_ptr<Card>& preselected) {
    answered_ = false;
    edit = editMode;
    card.reset();
    ClearSelection();
    const UIManager* ui = UIManager::instance();
    previewInteractable = edit && ui && ui->ReturnToEducation();
    bankInteractable = false;
    // View-only: OK is the way out, whatever the cash.
    okInteractable = !edit;
    cancelInteractable = edit;
    for (BtnTime& course : btnsTime)
        ChangeStateBtn(course);
    // A parsed tree holds its ids in lower case, so the card's id is lowered to match.
    if (preselected)
        ClickBtn(UnicodeText::ToLower(preselected->id()));
    else
        Draw();
}

void TimeView::ClickBtn(const std::string& id) {
    const BtnTime* course = getBtnTimeByName(id);
    const CardsDeck* deck = CardsDeck::instance();
    selected = id;
    card = deck ? deck->GetCardByID(id) : nullptr;
    details.clear();
    title.clear();
    description.clear();
    litLines.clear();
    const Player* player = GameManager::CurrentPlayer();
    if (!card || !player) {
        Draw();
        return;
    }
    // The price counts by its size, whatever its sign, and is widened before the sign is dropped:
    // a price of -300 asks for at least 300 in cash.
    const int64_t cost = std::llabs(int64_t{card->price()});
    details = CourseDetails::Of(*card);
    title = card->title();
    description = card->description();
    ChangeColorLine(id);
    if (edit) {
        // Only an open course can be studied; an owned one, finished or in progress, only looked at.
        const bool owned = player->FindCard(card->id()) != nullptr;
        const bool open = course && StateOf(*course) == CourseState::Open;
        okInteractable = player->money() >= cost && open && !owned;
        bankInteractable = false;
    } else {
        okInteractable = true;
    }
    // The tutorial overrules the checks above: OK works just for the course of the current step,
    // and declining is switched off.
    if (TutorialManager::TutorialEnabled) {
        const TutorialManager* tutorial = TutorialManager::instance();
        const bool stepCourse = tutorial && tutorial->returnCardForCurrentStep() == card->id();
        okInteractable = stepCourse;
        bankInteractable = false;
        cancelInteractable = false;
        Draw();
        TutorialGuide::PointAtStepButton(okButton_, stepCourse);
        return;
    }
    Draw();
}

// Follows needs that are studied and recurses once for each newly lit line. The insert reports
// false for a line already lit, so shared ground is not walked again: when two courses on the path
// need the same third one, the second visit to it finds its lines lit and stops.
void TimeView::ChangeColorLine(const std::string& id) {
    const BtnTime* course = getBtnTimeByName(id);
    if (!course || StateOf(*course) == CourseState::Closed)
        return;
    // The tree has no cycle (checked at load): the walk ends at the roots.
    for (const TimeViewTree::Line& line : course->connects)
        if (Studied(line.need) && litLines.insert({id, line.need}).second)
            ChangeColorLine(line.need);
}

void TimeView::PointerEnterBtn(const std::string& id) {
    hovered = id;
    // Starting from an empty set drops the path of the course hovered before. With nothing
    // selected, the second call finds no course and adds nothing.
    litLines.clear();
    ChangeColorLine(id);
    ChangeColorLine(selected);
    Draw();
}

void TimeView::Ok() {
    if (answered_)
        return;
    answered_ = true;
    // The tutorial is told before Hide, while isOn() still speaks for the open window.
    if (TutorialManager::TutorialEnabled && isOn())
        if (TutorialManager* tutorial = TutorialManager::instance())
            tutorial->handleButtonClicks(-1);
    // Held apart from the member, so the command below gets the course chosen at this click.
    const std::shared_ptr<Card> course = card;
    Hide();
    Player* player = GameManager::CurrentPlayer();
    if (!edit || !course || !player)
        return;
    // One sequence for every seat: the booked take, the payment and its log line, the queue back.
    ChooseCourse(player, course).run();
}

void TimeView::Cancel() {
    if (answered_)
        return;
    answered_ = true;
    Hide();
    DeclineChoice(GameManager::CurrentPlayer(), ChoiceType::Education).run();
}

void TimeView::PreviewMenu() {
    if (answered_)
        return;
    answered_ = true;
    Hide();
    CourseDetails::BackToChoice();
}

void TimeView::ClearSelection() {
    selected.clear();
    hovered.clear();
    litLines.clear();
    details.clear();
    title.clear();
    description.clear();
}

void TimeView::Relabel() {
    BaseView::Relabel();
    // The new buttons have neither look nor enabled state yet, so the Draw at the end has to
    // follow.
    BuildTreeButtons();
    if (card) {
        title = card->title();
        description = card->description();
        details = CourseDetails::Of(*card);
    }
    Draw();
}

void TimeView::Hide() {
    ClearSelection();
    // Drawn after the clearing, so the old course's texts are gone from the face before it closes.
    Draw();
    BaseView::Hide();
}
