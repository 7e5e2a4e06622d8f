/*
 * Holds the state and decisions of the course catalogue, while the drawing is left to Draw.
 * SetupDialog collects the allowed courses, sorts and groups them into rows and starts with
 * nothing selected. Picking a row goes through ListItemSelected and UpdateForEducation to
 * UpdateUI, which works out the buttons and notices from the player's money, time and loans. Ok,
 * Cancel and PreviewMenu each close the window, and the shared answered_ flag lets just one of
 * them act per showing.
 */
#include "ui/turn/EducationView.h"

#include "cards/CardVars.h"
#include "cards/CardsDeck.h"
#include "commands/ChooseCourse.h"
#include "commands/DeclineChoice.h"
#include "config/Localization.h"
#include "engine/Debug.h"
#include "game/GameManager.h"
#include "player/Player.h"
#include "player/TemplateText.h"
#include "tutorial/TutorialManager.h"
#include "ui/UIManager.h"
#include "ui/turn/ChoiceView.h"
#include "ui/tutorial/TutorialGuide.h"
#include "utils/UnicodeText.h"

#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "player/CardDraws.h"
#include "ui/ButtonPressing.h"

#include <QCollator>
#include <QLocale>
#include <QPushButton>
#include <QString>

#include <algorithm>

namespace {

// Titles and group names in the order of the game's language ("ё" beside "е" in Russian).
QCollator GameCollator() {
    // The collator follows the game's language and not the system's, and ignores case.
    QCollator collator{QLocale(UnicodeText::ToQString(Localization::currentLanguage()))};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

}  // namespace

void EducationView::OnCreate() {
    BaseView::OnCreate();
    // A loan taken for the course recomputes the balance: the buttons and notices follow it.
    balanceChanged_ = NotificationHub::Global().Subscribe<BalanceChanged>([this](const BalanceChanged& notice) {
        if (isOn() && &notice.player == GameManager::CurrentPlayer())
            UpdateUI();
    });
}

void EducationView::OpenBank() {
    if (UIManager* ui = UIManager::instance())
        ui->ShowBank(nullptr);
}

void EducationView::ShowWithCategory(CardCategory educationCategory) {
    // The rows and flags are prepared before the window is shown, so it never appears with the
    // previous catalogue.
    SetupDialog(educationCategory);
    BaseView::Show();
    ActivateView();
}

void EducationView::SetupDialog(CardCategory educationCategory) {
    // Lets the window take an answer again; it stays closed to answers from the first one until
    // the next setup.
    answered_ = false;
    category = educationCategory;
    card.reset();
    rows.clear();
    details.clear();

    std::vector<std::shared_ptr<Card>> courses;
    // Without a deck the list stays empty and the window can still be declined.
    if (const CardsDeck* deck = CardsDeck::instance()) {
        const CardSet allowed = CardDraws(*deck).GetAllowedDeck(educationCategory, GameManager::CurrentPlayer());
        courses.assign(allowed.begin(), allowed.end());
    }
    const QCollator collator = GameCollator();
    const auto TitleLess = [&collator](const std::string& a, const std::string& b) {
        return collator.compare(UnicodeText::ToQString(a), UnicodeText::ToQString(b)) < 0;
    };
    // Sorting the whole list once is enough: the grouping below appends in this order, so the
    // members of each group stay sorted by title.
    std::stable_sort(courses.begin(), courses.end(),
                     [&TitleLess](const auto& a, const auto& b) { return TitleLess(a->title(), b->title()); });

    CategoryTexts();

    // Courses without a subcategory come first, under the common header; then the groups by name.
    std::vector<std::shared_ptr<Card>> common;
    std::vector<std::pair<std::string, std::vector<std::shared_ptr<Card>>>> groups;
    for (const auto& course : courses) {
        if (!course->hasSubcategory()) {
            common.push_back(course);
            continue;
        }
        const std::string name = course->subcategory();
        // A linear search by name keeps the groups in a plain vector, which can then be sorted
        // with the same title order.
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& entry) { return entry.first == name; });
        if (group == groups.end())
            groups.emplace_back(name, std::vector{course});
        else
            group->second.push_back(course);
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [&TitleLess](const auto& a, const auto& b) { return TitleLess(a.first, b.first); });
    const auto addGroup = [this](const std::optional<std::string>& name,
                                 const std::vector<std::shared_ptr<Card>>& members) {
        OutputSubCategoryRow(name);
        // Rows hold copies, so work on a selected course does not touch the deck's card.
        for (const auto& course : members)
            rows.push_back(Row{course->title(), course->DeepCopy()});
    };
    if (!common.empty())
        addGroup(std::nullopt, common);
    for (const auto& [name, members] : groups)
        addGroup(name, members);

    ListItemSelected(-1);
    // The flags are set by hand because UpdateUI returns early while no course is selected. Taking
    // a course and opening the bank wait for a selection; declining does not.
    previewInteractable = false;
    okInteractable = false;
    bankInteractable = false;
    cancelInteractable = true;
    rowsInteractable = true;
    redNoticeShown = false;
    yellowNoticeShown = false;
    // The full draw comes last, when rows and flags are final, and builds new buttons for the new
    // rows.
    Draw(true);
}

void EducationView::CategoryTexts() {
    title = Localization::StringForKey(std::string(CardCategoryName(category)));
    description = Localization::StringForKey("card_educationTitle");
}

void EducationView::OutputSubCategoryRow(const std::optional<std::string>& name) {
    rows.push_back(Row{name ? *name : GroupName(nullptr), nullptr});
}

std::string EducationView::GroupName(const Card* first) {
    return first && first->hasSubcategory() ? first->subcategory() : Localization::StringForKey("card_educationCommon");
}

void EducationView::Relabel() {
    BaseView::Relabel();
    if (!isOn())
        return;
    // A header has no card, so its name is read from the row after it, which is the group's first
    // course. In the rows header, A, B, header, C, the second header takes its name from C. This
    // relies on a header being directly followed by its own courses. The rows are not sorted again
    // for the new language.
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].text =
            rows[i].card ? rows[i].card->title() : GroupName(i + 1 < rows.size() ? rows[i + 1].card.get() : nullptr);
    if (card)
        UpdateForEducation(card);
    else
        CategoryTexts();
    // UpdateForEducation has redrawn without touching the list, so the row captions still need
    // this rebuild.
    Draw(true);
}

// An index without a course, such as -1, moves the highlight but leaves the selected card and its
// texts as they are. SetupDialog therefore clears the card itself.
void EducationView::ListItemSelected(int32_t index) {
    if (index >= 0 && index < static_cast<int32_t>(rows.size()) && rows[index].card)
        UpdateForEducation(rows[index].card);
    for (int32_t i = 0; i < static_cast<int32_t>(rows.size()); ++i)
        rows[i].highlighted = i == index;
    Draw(false);
}

void EducationView::UpdateForEducation(const std::shared_ptr<Card>& course) {
    card = course;
    if (!card)
        return;
    title = card->title();
    description = Helpers::StringWithVars(card->description(), Helpers::VarsDictWithCard(*card));
    details = CourseDetails::Of(*card);
    UpdateUI();
}

bool EducationView::loanTaked() const {
    const Player* player = GameManager::CurrentPlayer();
    return card && player && player->HasLoanForCard(card.get());
}

void EducationView::UpdateUI() {
    const Player* player = GameManager::CurrentPlayer();
    if (!card || !player)
        return;
    // Free time counts from 0 to 999 hours here, whatever the player's raw value is.
    const int32_t freeHours = std::clamp(player->time, 0, 999);
    // Costs are negative on the card: a price of -500 and a time of -40 ask for 500 in money and
    // 40 free hours. A price or time of 0 or more is met by a balance or free time of 0.
    const bool moneyOk = player->money() >= -int64_t{card->price()};
    const bool timeOk = freeHours >= -int64_t{card->time};
    const bool affordable = moneyOk && timeOk;
    const bool loanPossible = card->loanSumMax() > 0 && card->loanYearsMax > 0;
    // A loan is possible only if the largest sum the player may borrow reaches the smallest one
    // the course accepts.
    const bool loanAllowed =
        loanPossible && player->MaxAllowedLoanForCard(card.get(), 0) >= player->MinAllowedLoanForCard(card.get(), 0);
    const bool loan = loanTaked();

    bankShown = loanPossible && card->price() < 0;
    // The order matters: a lack of both money and time is named first, and a lack of money is
    // split by whether a loan could cover it. When nothing is lacking the old text stays, but
    // redNoticeShown hides it.
    if (!moneyOk && !timeOk)
        redNotice = Localization::StringForKey("card_noMoneyNoTime");
    else if (!moneyOk && loanAllowed)
        redNotice = Localization::StringForKey("card_noMoney");
    else if (!moneyOk)
        redNotice = Localization::StringForKey("card_noMoneyNoLoan");
    else if (!timeOk)
        redNotice = Localization::StringForKey("card_noTime");
    // A held loan commits the player to this course: it can be taken, but declining, going back
    // and borrowing again are all off.
    okInteractable = affordable || loan;
    // Borrowing cannot make up for missing hours, so the bank needs enough time.
    bankInteractable = timeOk && !loan;
    cancelInteractable = !loan;
    // Once a loan is taken for this course, no other course can be picked.
    if (loan)
        rowsInteractable = false;
    redNoticeShown = !affordable && !loan;
    // Warns that the course can be paid for now but that no loan is to be had for it.
    yellowNoticeShown = affordable && card->price() < 0 && !loanAllowed;
    const UIManager* ui = UIManager::instance();
    previewInteractable = cancelInteractable && ui && ui->ReturnToEducation();

    // In the tutorial the step's own course can be taken whatever the money and time checks said,
    // and the other buttons are off. The button is drawn in its new state before the guide points
    // at it.
    if (TutorialManager::TutorialEnabled) {
        const TutorialManager* tutorial = TutorialManager::instance();
        const bool stepCourse = tutorial && tutorial->returnCardForCurrentStep() == card->id();
        okInteractable = stepCourse;
        bankInteractable = false;
        cancelInteractable = false;
        Draw(false);
        TutorialGuide::PointAtStepButton(okButton_, stepCourse);
        return;
    }
    Draw(false);
}

void EducationView::Ok() {
    Player* player = GameManager::CurrentPlayer();
    if (answered_ || !card || !player)
        return;
    // Set before anything else runs, so a press that arrives while the window is closing finds the
    // answer given.
    answered_ = true;
    if (TutorialManager::TutorialEnabled && isOn())
        if (TutorialManager* tutorial = TutorialManager::instance())
            tutorial->handleButtonClicks(-1);
    Hide();
    ChooseCourse(player, card).run();
}

void EducationView::Cancel() {
    if (answered_)
        return;
    answered_ = true;
    Hide();
    DeclineChoice(GameManager::CurrentPlayer(), ChoiceType::Education).run();
}

// Goes back without taking or declining a course, so no command is run, but it still uses up the
// answer of this showing.
void EducationView::PreviewMenu() {
    if (answered_)
        return;
    answered_ = true;
    Hide();
    CourseDetails::BackToChoice();
}
