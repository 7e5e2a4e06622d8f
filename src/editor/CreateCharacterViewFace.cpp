/*
 * Builds the character editor window once and redraws all of it from the record whenever something
 * changes. MakeWidget lays out shared fields, three stacked pages and the bottom buttons, then
 * connects each control to this view or to the page object behind it. Those handlers change the
 * data, and a page's Changed callback leads back to Refresh, which copies CustomCharacterData, the
 * calculator's totals and the pages' state into the widgets. While Refresh writes, the updating
 * flag stops the dropdowns and checkboxes from reporting the written values as user input. The
 * widget handles live in a Face that exists from MakeWidget until the panel is destroyed, so code
 * that can run outside that span tests face_ first.
 */
#include "editor/CreateCharacterView.h"

#include "cards/Card.h"
#include "config/Localization.h"
#include "config/PluralsUtils.h"
#include "editor/CardSelectView.h"
#include "editor/CustomCharacterData.h"
#include "engine/Tween.h"
#include "ui/ArtPalette.h"
#include "ui/ButtonPressing.h"
#include "ui/KeyedText.h"
#include "ui/NumberFieldButtons.h"
#include "ui/UIManager.h"
#include "ui/WindowStyle.h"
#include "utils/Helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <array>

namespace {

// The text is looked up at the moment of the call and does not follow a later change of language,
// so whoever uses it has to set the text again, as Relabel and Refresh do.
QString Text(const std::string& key) {
    return QString::fromStdString(Localization::StringForKey(key));
}

// The note under a remove button that says why the button leaves the selected card.
QLabel* KeptNote(QWidget* page, const char* name) {
    auto* note = new QLabel(page);
    note->setObjectName(name);
    note->setWordWrap(true);
    // Card titles are inserted into this text; plain format keeps characters such as < in a title
    // from being read as markup.
    note->setTextFormat(Qt::PlainText);
    // The note starts hidden, and ShowRemoval decides on each Refresh whether it appears.
    note->hide();
    return note;
}

// A remove button acts on the card selected; where a rule keeps that card the button is off and
// the note says why, from the text of `key` with the card's and the group's names.
void ShowRemoval(QPushButton* remove, QLabel* note, bool removable, const std::shared_ptr<Card>& kept, const char* key,
                 const std::string& group = {}) {
    // The two states are separate: the button can be off with no note, which is why removable and
    // kept are passed apart. A null kept card means there is nothing to explain, and the old text
    // stays in the hidden label.
    remove->setEnabled(removable);
    note->setVisible(kept != nullptr);
    if (!kept)
        return;
    // The card's title goes in first and the group's name second. A caller that gives no group
    // leaves the default empty string, which simply drops any @group from the text.
    const std::string text = Helpers::ReplaceAll(
        Helpers::ReplaceAll(Localization::StringForKey(key), "@card", kept->title()), "@group", group);
    note->setText(QString::fromStdString(text));
}

// A page-three list: a card its default group keeps is named with the group.
void ShowRemoval(QPushButton* remove, QLabel* note, const CharacterEditorTabThree& page, int32_t viewId) {
    // Null means that no default group holds the card in that list. Any viewId other than
    // kOtherView is read as the bad habit list when the selected card is fetched.
    const DefaultCardsGroup* group = page.GroupKeeping(viewId);
    const std::shared_ptr<Card>& selected =
        viewId == CharacterEditorTabThree::kOtherView ? page.selectedOther() : page.selectedBadHabit();
    // The group's name is itself a localization key, so it is looked up here, and only when a
    // group exists. Without one, a null card goes on and hides the note.
    ShowRemoval(remove, note, page.CanRemove(viewId), group ? selected : nullptr, "editor_keptByGroup",
                group ? Localization::StringForKey(group->name) : std::string());
}

// Page two's kinds of higher education, each shown by its title key until it holds a course.
constexpr std::array<const char*, CharacterEditorTabTwo::KindCount> kEducationKeys = {
    "editor_economic",   "editor_technical", "editor_humanitarian",
    "editor_managerial", "editor_marketing", "editor_mba"};

// The difficulty dropdown's options, easiest first.
constexpr std::array<const char*, 3> kDifficultyKeys = {"dLevel_Easy", "dLevel_Medium", "dLevel_High"};

// The view's components are fractions from 0 to 1, the range fromRgbF expects, not 0 to 255.
QColor ColourOf(ScoreInfoView::Colour colour) {
    return QColor::fromRgbF(colour.r, colour.g, colour.b, colour.a);
}

// The parent owns the button, so callers keep the pointer only to reach it later. The object name
// is what style sheets can select it by.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setMinimumSize(40, 36);
    ButtonPressing::Attach(button);
    return button;
}

// A caption given by text key follows a change of language.
QPushButton* MakeKeyedButton(QWidget* parent, const char* name, const char* key) {
    // The button is made with an empty caption because KeyedText supplies the text from the key.
    QPushButton* button = MakeButton(parent, name, {});
    KeyedText::Set(button, key);
    return button;
}

QLabel* KeyedLabel(QWidget* parent, const char* key) {
    auto* label = new QLabel(parent);
    KeyedText::Set(label, key);
    return label;
}

// A cost badge: the value and the mode's icon, drawn from its ScoreInfoView.
struct Badge {
    // These pointers own nothing: the labels belong to the box and the box to the parent widget. A
    // Badge can therefore be copied freely, and a default one is unusable until Make has filled
    // it.
    QLabel* value = nullptr;
    QLabel* icon = nullptr;
    QWidget* box = nullptr;

    static Badge Make(QWidget* parent, const char* name) {
        Badge badge;
        badge.box = new QWidget(parent);
        badge.box->setObjectName(name);
        auto* layout = new QHBoxLayout(badge.box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(4);
        badge.value = new QLabel(badge.box);
        badge.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Room for a sign and four digits is reserved in advance, so a value going from 5 to -
        // 1200 does not push the neighbouring controls aside.
        badge.value->setMinimumWidth(badge.value->fontMetrics().horizontalAdvance("- 0000"));
        badge.icon = new QLabel(badge.box);
        layout->addWidget(badge.value);
        layout->addWidget(badge.icon);
        return badge;
    }
    void Show(const ScoreInfoView& score, bool visible = true) const {
        // Both the caller and the score have to agree before the badge appears. The text, colour
        // and icon below are set even while it is hidden, so it is up to date when it comes back.
        box->setVisible(visible && score.shown());
        value->setText(QString::fromStdString(score.text()));
        value->setStyleSheet(WindowStyle::StrongText(ColourOf(score.colour())));
        icon->setPixmap(UIManager::GetCharacterEditorIcon(score.Mode())
                            .scaled(18, 18, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
};

// The rows of a list of held cards inside a scroll area, rebuilt from the page's list.
struct CardRows {
    // The scroll area owns the content and the content owns the rows. The rows vector keeps the
    // same order as the layout, and Show relies on it to know which cards are on screen.
    QScrollArea* scroll = nullptr;
    QWidget* content = nullptr;
    QVBoxLayout* layout = nullptr;
    std::vector<CardSelectView*> rows;

    static CardRows Make(QWidget* parent, const char* name) {
        CardRows list;
        list.scroll = new QScrollArea(parent);
        list.scroll->setObjectName(name);
        list.scroll->setWidgetResizable(true);
        // No parent is given because setWidget below hands the content to the scroll area.
        list.content = new QWidget;
        list.content->setObjectName("CardRows");
        list.layout = new QVBoxLayout(list.content);
        list.layout->setSpacing(4);
        // The stretch stays the last layout item for good: it pushes the rows to the top, and Show
        // inserts each new row just before it.
        list.layout->addStretch(1);
        list.scroll->setWidget(list.content);
        return list;
    }
    // Brings the rows in line with the page's list. If the same card objects stand in the same
    // order, the rows are kept and only refilled; any difference rebuilds them all. With A and B
    // on screen and A, B, C given, three new rows are made.
    void Show(const std::vector<std::shared_ptr<Card>>& cards, const std::shared_ptr<Card>& selected,
              CharacterEditorViewMode mode, const std::function<void(const std::shared_ptr<Card>&)>& onSelected) {
        // The cards on screen are read from the rows themselves, so there is no second list to
        // keep in step.
        std::vector<std::shared_ptr<Card>> shown;
        for (CardSelectView* row : rows)
            shown.push_back(row->card());
        if (shown != cards) {
            for (CardSelectView* row : rows) {
                // A discarded row is cut off from the page and hidden at once, but deleted only
                // when control returns to the event loop. Show may have been reached from that
                // very row's click, and deleting it here would pull the object out from under the
                // running call.
                row->Selected = nullptr;
                row->hide();
                row->deleteLater();
            }
            rows.clear();
            for (const std::shared_ptr<Card>& card : cards) {
                auto* row = new CardSelectView(content);
                row->SetMode(mode);
                row->FillData(card);
                // The index count() - 1 is the place of the closing stretch. With only the stretch
                // present the count is 1 and the first card goes to 0; the next one finds a count
                // of 2 and goes to 1, so list order is kept.
                layout->insertWidget(layout->count() - 1, row);
                // A child added to a shown list is not shown by itself.
                row->show();
                rows.push_back(row);
            }
        }
        // Filled again on every showing: a change of language renames the cards.
        for (CardSelectView* row : rows) {
            // The shown list was taken before the rebuild, so it equals cards only when the rows
            // were kept. Rows made just now have been filled already and are passed over.
            if (shown == cards)
                row->FillData(row->card());
            row->Selected = onSelected;
            row->SetMode(mode);
            // Rows are matched by card object, not by title, so two cards with the same title are
            // not both marked. A null selection leaves every row that has a card unmarked.
            if (row->card() == selected)
                row->OnSelected();
            else
                row->OnUnselected();
        }
    }
};

}  // namespace

// Holds handles to the widgets together with the little state that belongs to the window and not
// to the record. Qt's parent tree owns the widgets, so deleting a Face frees none of them.
struct CreateCharacterView::Face {
    QWidget* panel = nullptr;
    QLabel* windowTitle = nullptr;
    QLineEdit* name = nullptr;
    NumberFieldButtons* age = nullptr;
    Badge ageBadge, difficultBadge;
    QComboBox* difficult = nullptr;
    QPushButton* viewModeBtn = nullptr;
    QLabel* score = nullptr;
    QLabel* scoreTxt = nullptr;
    QWidget* scoreBackground = nullptr;
    QLabel* time = nullptr;
    QLabel* timeTxt = nullptr;
    QWidget* timeBackground = nullptr;
    QLabel* cashFlow = nullptr;
    QLabel* cashFlowTxt = nullptr;
    QStackedWidget* pages = nullptr;
    QPushButton *next = nullptr, *prev = nullptr, *done = nullptr, *cancel = nullptr, *remove = nullptr;
    QWidget* blockLayer = nullptr;
    // The block layer's present opacity, between 0 and 0.5. It is stored on every fade step so
    // that a fade reversed halfway starts from what is on screen.
    float blockAlpha = 0;
    // The fade started last, kept so that a new one can cancel it. It is not reset when the fade
    // ends.
    std::optional<Tween::Id> blockFade;
    // The blocked state the layer was last told to take. Refresh compares it with blocked_ to tell
    // a real change from a plain redraw.
    bool blockShown = false;
    // True while Refresh writes to the widgets. Handlers of signals that also fire on changes made
    // by code have to test it, or a redraw would be taken for an edit and could call Refresh
    // again.
    bool updating = false;
    // Page one.
    QLabel* avatar = nullptr;
    QComboBox* cash = nullptr;
    Badge cashBadge, careerBadge, familyBadge, guardianshipBadge, childrenBadge;
    QLabel* career = nullptr;
    QPushButton* careerBtn = nullptr;
    QCheckBox *family = nullptr, *guardianship = nullptr, *children = nullptr;
    // Index 0 is the button for one child, so the count is always the index plus one.
    std::array<QPushButton*, 3> child{};
    // Page two.
    std::array<QCheckBox*, CharacterEditorTabTwo::KindCount> educations{};
    std::array<Badge, CharacterEditorTabTwo::KindCount> educationBadges;
    CardRows seminars;
    QPushButton* removeSeminar = nullptr;
    QLabel* seminarKept = nullptr;
    // Page three.
    CardRows others, habits;
    QPushButton *removeOther = nullptr, *removeHabit = nullptr;
    // Why the remove button leaves the selected card: its default group keeps it.
    QLabel *otherKept = nullptr, *habitKept = nullptr;
};

// Creates the window on the canvas and returns the panel. The order matters: the Face comes first
// because the handlers read it, the dropdown of difficulties is filled before its signal is
// connected, and the first Refresh comes last, when every widget it touches exists.
QWidget* CreateCharacterView::MakeWidget(QWidget* canvas) {
    face_ = new Face;
    Face& f = *face_;
    auto* panel = new QFrame(canvas);
    f.panel = panel;
    panel->setObjectName("CreateCharacterView");
    panel->setStyleSheet(WindowStyle::Sheet(StyleRole::CreateCharacter));
    // The panel is at most 1000 by 590 and shrinks to stay inside a smaller canvas: one of 800 by
    // 480 gives 780 by 470.
    panel->resize(std::min(1000, canvas->width() - 20), std::min(590, canvas->height() - 10));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);

    // Shared fields and totals.
    auto* top = new QHBoxLayout;
    f.windowTitle = new QLabel(panel);
    f.windowTitle->setObjectName("WindowTitle");
    top->addWidget(f.windowTitle);
    top->addStretch(1);
    // Makes one boxed total, a number with its word. The two labels come back through the
    // reference parameters and the box as the result, since Refresh recolours the box by the sign
    // of the number.
    const auto total = [&](const char* name, QLabel*& number, QLabel*& word) {
        auto* box = new QWidget(panel);
        box->setObjectName(name);
        // Asks a plain QWidget to paint the background from its style sheet; Refresh depends on it
        // to colour the box.
        box->setAttribute(Qt::WA_StyledBackground);
        auto* boxLayout = new QHBoxLayout(box);
        boxLayout->setContentsMargins(10, 4, 10, 4);
        number = new QLabel(box);
        word = new QLabel(box);
        boxLayout->addWidget(number);
        boxLayout->addWidget(word);
        top->addWidget(box);
        return box;
    };
    f.scoreBackground = total("ScoreBackground", f.score, f.scoreTxt);
    f.timeBackground = total("TimeBackground", f.time, f.timeTxt);
    f.cashFlowTxt = KeyedLabel(panel, "editor_cashflow");
    f.cashFlow = new QLabel(panel);
    f.cashFlow->setObjectName("CashFlow");
    top->addWidget(f.cashFlowTxt);
    top->addWidget(f.cashFlow);
    f.viewModeBtn = MakeButton(panel, "ViewModeButton", {});
    f.viewModeBtn->setIconSize(QSize(24, 24));
    top->addWidget(f.viewModeBtn);
    layout->addLayout(top);

    auto* shared = new QHBoxLayout;
    shared->addWidget(KeyedLabel(panel, "editor_name"));
    f.name = new QLineEdit(panel);
    f.name->setObjectName("Name");
    // The limit applies to text set by code as well as to typing, so a longer name in the record
    // is shown cut to 24 characters.
    f.name->setMaxLength(24);
    shared->addWidget(f.name, 2);
    shared->addWidget(KeyedLabel(panel, "editor_age"));
    f.age = new NumberFieldButtons(panel);
    f.age->setObjectName("Age");
    f.age->SetMinMax(18, 70);
    shared->addWidget(f.age);
    f.ageBadge = Badge::Make(panel, "AgeScore");
    shared->addWidget(f.ageBadge.box);
    shared->addWidget(KeyedLabel(panel, "editor_difficulty"));
    f.difficult = new QComboBox(panel);
    f.difficult->setObjectName("Difficulty");
    // Adding the first item makes it current and fires currentIndexChanged. The signal is not
    // connected yet, so filling the list does not change the record. An item's position is the
    // index that OnDifficultSelected receives.
    for (const char* key : kDifficultyKeys)
        f.difficult->addItem(Text(key));
    shared->addWidget(f.difficult);
    f.difficultBadge = Badge::Make(panel, "DifficultyScore");
    shared->addWidget(f.difficultBadge.box);
    layout->addLayout(shared);

    // Pages are shown by index, so the order of the addWidget calls below has to match
    // currentPageIndx_: page one is 0, page two 1, page three 2. The stack takes ownership of each
    // page added.
    f.pages = new QStackedWidget(panel);
    f.pages->setObjectName("Pages");
    layout->addWidget(f.pages, 1);

    // Page one.
    auto* one = new QWidget;
    one->setObjectName("PageOne");
    auto* oneGrid = new QGridLayout(one);
    f.avatar = new QLabel(one);
    f.avatar->setObjectName("Avatar");
    f.avatar->setFixedSize(120, 120);
    // The picture is stretched to the fixed 120 by 120 square, whatever its own size.
    f.avatar->setScaledContents(true);
    auto* prevAvatar = MakeButton(one, "PrevAvatar", "<");
    auto* nextAvatar = MakeButton(one, "NextAvatar", ">");
    auto* avatarRow = new QHBoxLayout;
    avatarRow->addWidget(prevAvatar);
    avatarRow->addWidget(f.avatar);
    avatarRow->addWidget(nextAvatar);
    oneGrid->addLayout(avatarRow, 0, 0, 3, 1);
    oneGrid->addWidget(KeyedLabel(one, "editor_cash"), 0, 1);
    auto* cashRow = new QHBoxLayout;
    auto* cashPrev = MakeButton(one, "CashPrev", "-");
    f.cash = new QComboBox(one);
    f.cash->setObjectName("Cash");
    auto* cashNext = MakeButton(one, "CashNext", "+");
    f.cashBadge = Badge::Make(one, "CashScore");
    cashRow->addWidget(cashPrev);
    cashRow->addWidget(f.cash, 1);
    cashRow->addWidget(cashNext);
    cashRow->addWidget(f.cashBadge.box);
    oneGrid->addLayout(cashRow, 0, 2);
    oneGrid->addWidget(KeyedLabel(one, "editor_career"), 1, 1);
    auto* careerRow = new QHBoxLayout;
    f.career = new QLabel(one);
    f.career->setObjectName("Career");
    f.careerBtn = MakeKeyedButton(one, "CareerButton", "editor_changeCareer");
    f.careerBadge = Badge::Make(one, "CareerScore");
    careerRow->addWidget(f.career, 1);
    careerRow->addWidget(f.careerBadge.box);
    careerRow->addWidget(f.careerBtn);
    oneGrid->addLayout(careerRow, 1, 2);
    // Adds a checkbox and its badge as one line in column 2 of page one's grid. Both are returned
    // through references; the toggled signals are connected later, with the other bindings.
    const auto toggleRow = [&](int row, const char* name, const char* key, QCheckBox*& box, Badge& badge,
                               const char* badgeName) {
        box = new QCheckBox(one);
        KeyedText::Set(box, key);
        box->setObjectName(name);
        ButtonPressing::Attach(box);
        badge = Badge::Make(one, badgeName);
        auto* line = new QHBoxLayout;
        line->addWidget(box, 1);
        line->addWidget(badge.box);
        oneGrid->addLayout(line, row, 2);
    };
    toggleRow(2, "Family", "editor_family", f.family, f.familyBadge, "FamilyScore");
    toggleRow(3, "Guardianship", "editor_guardianship", f.guardianship, f.guardianshipBadge, "GuardianshipScore");
    toggleRow(4, "Children", "editor_children", f.children, f.childrenBadge, "ChildrenScore");
    auto* childRow = new QHBoxLayout;
    for (int k = 0; k < 3; ++k) {
        // The temporary name string lives until the whole MakeButton call is over, and
        // setObjectName has made its own copy by then, so passing c_str() is enough.
        f.child[static_cast<std::size_t>(k)] =
            MakeButton(one, ("Child" + std::to_string(k + 1)).c_str(), QString::number(k + 1));
        childRow->addWidget(f.child[static_cast<std::size_t>(k)]);
    }
    childRow->addStretch(1);
    oneGrid->addLayout(childRow, 5, 2);
    oneGrid->setRowStretch(6, 1);
    oneGrid->setColumnStretch(2, 1);
    f.pages->addWidget(one);

    // Page two.
    auto* two = new QWidget;
    two->setObjectName("PageTwo");
    auto* twoGrid = new QGridLayout(two);
    const std::array<const char*, CharacterEditorTabTwo::KindCount> educationNames = {
        "Economic", "Technical", "Humanitarian", "Managerial", "Marketing", "Mba"};
    twoGrid->addWidget(KeyedLabel(two, "editor_highEducation"), 0, 0);
    twoGrid->addWidget(KeyedLabel(two, "editor_addEducation"), 0, 1);
    // The index k stands for the same kind everywhere: in the name table, the title keys, the
    // checkbox and badge arrays, and the cast to Kind. A new kind has to take the same place in
    // all of them.
    for (int k = 0; k < CharacterEditorTabTwo::KindCount; ++k) {
        auto* box = new QCheckBox(two);
        box->setObjectName(educationNames[static_cast<std::size_t>(k)]);
        ButtonPressing::Attach(box);
        f.educations[static_cast<std::size_t>(k)] = box;
        f.educationBadges[static_cast<std::size_t>(k)] = Badge::Make(two, "EducationScore");
        auto* line = new QHBoxLayout;
        line->addWidget(box, 1);
        line->addWidget(f.educationBadges[static_cast<std::size_t>(k)].box);
        // Fills three rows down and then moves to the second column, below the headings in row 0.
        // For k = 4 this gives row 1 + 1 = 2 and column 1.
        twoGrid->addLayout(line, 1 + k % 3, k / 3);
        // The toggled signal also fires when Refresh calls setChecked, hence the test of updating.
        // The index is captured by value because the loop variable is gone when the user clicks.
        QObject::connect(box, &QCheckBox::toggled, panel, [this, k](bool on) {
            if (!face_->updating)
                pageTwo_.OnToggleChanged(static_cast<CharacterEditorTabTwo::Kind>(k), on);
        });
    }
    twoGrid->addWidget(KeyedLabel(two, "editor_seminars"), 4, 0, 1, 2);
    f.seminars = CardRows::Make(two, "Seminars");
    twoGrid->addWidget(f.seminars.scroll, 5, 0, 1, 2);
    auto* seminarButtons = new QHBoxLayout;
    auto* addSeminar = MakeKeyedButton(two, "AddSeminar", "editor_add");
    auto* removeSeminar = f.removeSeminar = MakeKeyedButton(two, "RemoveSeminar", "editor_remove");
    seminarButtons->addStretch(1);
    seminarButtons->addWidget(addSeminar);
    seminarButtons->addWidget(removeSeminar);
    twoGrid->addLayout(seminarButtons, 6, 0, 1, 2);
    f.seminarKept = KeptNote(two, "SeminarKept");
    twoGrid->addWidget(f.seminarKept, 7, 0, 1, 2);
    // The seminar list takes all the spare height, so the rows of checkboxes and buttons keep
    // their natural size.
    twoGrid->setRowStretch(5, 1);
    f.pages->addWidget(two);

    // Page three.
    auto* three = new QWidget;
    three->setObjectName("PageThree");
    auto* threeGrid = new QGridLayout(three);
    threeGrid->addWidget(KeyedLabel(three, "editor_others"), 0, 0);
    threeGrid->addWidget(KeyedLabel(three, "editor_badHabits"), 0, 1);
    f.others = CardRows::Make(three, "Others");
    f.habits = CardRows::Make(three, "BadHabits");
    threeGrid->addWidget(f.others.scroll, 1, 0);
    threeGrid->addWidget(f.habits.scroll, 1, 1);
    auto* addOther = MakeKeyedButton(three, "AddOther", "editor_add");
    auto* removeOther = f.removeOther = MakeKeyedButton(three, "RemoveOther", "editor_remove");
    auto* addHabit = MakeKeyedButton(three, "AddBadHabit", "editor_add");
    auto* removeHabit = f.removeHabit = MakeKeyedButton(three, "RemoveBadHabit", "editor_remove");
    auto* otherButtons = new QHBoxLayout;
    otherButtons->addWidget(addOther);
    otherButtons->addWidget(removeOther);
    auto* habitButtons = new QHBoxLayout;
    habitButtons->addWidget(addHabit);
    habitButtons->addWidget(removeHabit);
    threeGrid->addLayout(otherButtons, 2, 0);
    threeGrid->addLayout(habitButtons, 2, 1);
    f.otherKept = KeptNote(three, "OtherKept");
    f.habitKept = KeptNote(three, "HabitKept");
    threeGrid->addWidget(f.otherKept, 3, 0);
    threeGrid->addWidget(f.habitKept, 3, 1);
    threeGrid->setRowStretch(1, 1);
    f.pages->addWidget(three);

    auto* bottom = new QHBoxLayout;
    f.cancel = MakeKeyedButton(panel, "CancelButton", "editor_cancel");
    f.prev = MakeKeyedButton(panel, "PrevButton", "editor_prev");
    f.remove = MakeKeyedButton(panel, "DeleteButton", "editor_delete");
    f.next = MakeKeyedButton(panel, "NextButton", "editor_next");
    f.done = MakeKeyedButton(panel, "DoneButton", "editor_done");
    for (QPushButton* button : {f.cancel, f.prev, f.remove, f.next, f.done})
        button->setMinimumWidth(120);
    bottom->addWidget(f.cancel);
    bottom->addWidget(f.prev);
    bottom->addStretch(1);
    bottom->addWidget(f.remove);
    bottom->addWidget(f.next);
    bottom->addWidget(f.done);
    layout->addLayout(bottom);

    // The layer belongs to no layout because it has to lie over the whole panel; Refresh gives it
    // its size and raises it. While it is shown, clicks land on it and not on the controls
    // beneath.
    f.blockLayer = new QWidget(panel);
    f.blockLayer->setObjectName("BlockLayer");
    f.blockLayer->setAttribute(Qt::WA_StyledBackground);
    f.blockLayer->hide();

    // Bindings.
    QObject::connect(f.next, &QPushButton::clicked, panel, [this] { NextTab(); });
    QObject::connect(f.prev, &QPushButton::clicked, panel, [this] { PrevTab(); });
    QObject::connect(f.done, &QPushButton::clicked, panel, [this] { Done(); });
    QObject::connect(f.cancel, &QPushButton::clicked, panel, [this] { Cancel(); });
    QObject::connect(f.remove, &QPushButton::clicked, panel, [this] { Delete(); });
    QObject::connect(f.viewModeBtn, &QPushButton::clicked, panel, [this] { SwitchViewMode(); });
    // The name reaches the record when editing ends, by Return or by leaving the field, and not at
    // each keystroke. Spaces at both ends are dropped.
    QObject::connect(f.name, &QLineEdit::editingFinished, panel,
                     [this] { OnNameChanged(face_->name->text().trimmed().toStdString()); });
    f.age->OnValueChanged([this](int64_t age) { OnAgeChanged(age); });
    QObject::connect(f.difficult, &QComboBox::currentIndexChanged, panel, [this](int index) {
        if (!face_->updating)
            OnDifficultSelected(index);
    });
    QObject::connect(prevAvatar, &QPushButton::clicked, panel, [this] { pageOne_.PrevAvatar(); });
    QObject::connect(nextAvatar, &QPushButton::clicked, panel, [this] { pageOne_.NextAvatar(); });
    QObject::connect(cashPrev, &QPushButton::clicked, panel, [this] { pageOne_.CashDropDownPrev(1); });
    QObject::connect(cashNext, &QPushButton::clicked, panel, [this] { pageOne_.CashDropDownNext(1); });
    // Besides setCurrentIndex, Refresh may clear and refill this list, and each of those steps can
    // change the current index. The updating test keeps such passing values away from the page.
    QObject::connect(f.cash, &QComboBox::currentIndexChanged, panel, [this](int index) {
        if (!face_->updating)
            pageOne_.OnMoneyChanged(index);
    });
    QObject::connect(f.careerBtn, &QPushButton::clicked, panel, [this] { pageOne_.OnCareerBtnDown(); });
    QObject::connect(f.family, &QCheckBox::toggled, panel, [this](bool on) {
        if (!face_->updating)
            pageOne_.OnFamilyToggleChanged(on);
    });
    QObject::connect(f.guardianship, &QCheckBox::toggled, panel, [this](bool on) {
        if (!face_->updating)
            pageOne_.OnGuardianshipToggleChanged(on);
    });
    QObject::connect(f.children, &QCheckBox::toggled, panel, [this](bool on) {
        if (!face_->updating)
            pageOne_.OnChildrenToggleChanged(on);
    });
    // The page is given a number of children from 1 to 3, not the button's index.
    for (int k = 0; k < 3; ++k)
        QObject::connect(f.child[static_cast<std::size_t>(k)], &QPushButton::clicked, panel,
                         [this, k] { pageOne_.OnChildBtnPressed(k + 1); });
    QObject::connect(addSeminar, &QPushButton::clicked, panel, [this] { pageTwo_.AddSeminarBtnPressed(); });
    QObject::connect(removeSeminar, &QPushButton::clicked, panel, [this] { pageTwo_.RemoveSeminarBtnPressed(); });
    QObject::connect(addOther, &QPushButton::clicked, panel, [this] { pageThree_.AddOtherBtnPressed(); });
    QObject::connect(removeOther, &QPushButton::clicked, panel, [this] { pageThree_.RemoveOtherBtnPressed(); });
    QObject::connect(addHabit, &QPushButton::clicked, panel, [this] { pageThree_.AddBadHabitPressed(); });
    QObject::connect(removeHabit, &QPushButton::clicked, panel, [this] { pageThree_.RemoveBadHabitBtnPressed(); });
    // The casts give the list one element type, without which the loop would not compile. The
    // callbacks stay set after the panel is gone; Refresh then finds face_ null and returns.
    for (BaseCharacterEditorTab* tab :
         {static_cast<BaseCharacterEditorTab*>(&pageOne_), static_cast<BaseCharacterEditorTab*>(&pageTwo_),
          static_cast<BaseCharacterEditorTab*>(&pageThree_)})
        tab->Changed = [this] { Refresh(); };
    // Clearing the pointer along with the Face lets later calls from pages, Relabel or a running
    // fade see that there is no window. The lambda uses this, so the view has to be alive when its
    // panel is destroyed.
    QObject::connect(panel, &QObject::destroyed, [this] {
        delete face_;
        face_ = nullptr;
    });
    Refresh();
    return panel;
}

// The dropdown's items hold fixed text and not keys, so they are replaced one by one. Changing an
// item's text leaves the selection alone, so no difficulty change is reported.
void CreateCharacterView::Relabel() {
    BaseView::Relabel();
    if (face_)
        for (std::size_t i = 0; i < kDifficultyKeys.size(); ++i)
            face_->difficult->setItemText(static_cast<int>(i), Text(kDifficultyKeys[i]));
    // The texts the face makes from the record: the title and the word forms.
    Refresh();
}

// Redraws everything, whatever changed, so callers need not say what did. It may be called before
// the window is made or after it is destroyed and then does nothing.
void CreateCharacterView::Refresh() {
    if (!face_)
        return;
    Face& f = *face_;
    f.updating = true;
    KeyedText::Set(f.windowTitle, isCustom() ? "characterEditorTitle" : "characterCreatorTitle");
    // While the user is typing, the record still holds the old name; writing it back now would
    // wipe out the unfinished text.
    if (!f.name->hasFocus())
        f.name->setText(QString::fromStdString(CustomCharacterData::Name));
    f.age->SetValue(CustomCharacterData::Age);
    f.ageBadge.Show(ageIntervalScore);
    f.difficult->setCurrentIndex(difficultyIndex());
    f.difficultBadge.Show(difficultScore);
    const int32_t points = calculator_.score();
    const int32_t hours = calculator_.time();
    f.score->setText(QString::number(points));
    f.scoreTxt->setText(QString::fromStdString(PluralsUtils::WordForCount("point_", points)));
    // Zero takes the plus colour: only a total below zero turns the box to the minus one. The
    // hours below follow the same rule.
    f.scoreBackground->setStyleSheet(
        WindowStyle::Ground(ArtPalette::Colour(points < 0 ? ArtPalette::kScoreBackMinus : ArtPalette::kScoreBackPlus)));
    f.time->setText(QString::number(hours));
    f.timeTxt->setText(QString::fromStdString(PluralsUtils::WordForCount("hour_", hours)));
    f.timeBackground->setStyleSheet(
        WindowStyle::Ground(ArtPalette::Colour(hours < 0 ? ArtPalette::kTimeBackMinus : ArtPalette::kTimeBackPlus)));
    f.cashFlow->setText(QString::fromStdString(cashFlowText()));
    // Unlike the two totals, a cash flow of zero has a colour of its own, so -50, 0 and 50 all
    // look different. The amount and its caption share the colour.
    const QColor flowColour =
        ArtPalette::Colour(cashFlow_ == 0 ? ArtPalette::kCashFlowZero
                                          : (cashFlow_ < 0 ? ArtPalette::kCashFlowMinus : ArtPalette::kCashFlowPlus));
    f.cashFlow->setStyleSheet(WindowStyle::StrongText(flowColour));
    f.cashFlowTxt->setStyleSheet(WindowStyle::Text(flowColour));
    // The icon shows the mode in use now, not the one a click would bring.
    f.viewModeBtn->setIcon(QIcon(UIManager::GetCharacterEditorIcon(editorViewMode_)));
    f.pages->setCurrentIndex(currentPageIndx_);
    // Cancel and Prev take turns at the left, Next and Done at the right. On page 0 Cancel shows
    // and Prev does not; on the last page Done replaces Next.
    f.cancel->setVisible(currentPageIndx_ == 0);
    f.prev->setVisible(currentPageIndx_ > 0);
    f.next->setVisible(currentPageIndx_ < kPageCount - 1);
    f.done->setVisible(currentPageIndx_ == kPageCount - 1);
    // Delete stays visible on every page but can be pressed only while isCustom() holds.
    f.remove->setEnabled(isCustom());

    // Page one.
    if (const std::optional<std::string> avatar =
            UIManager::GetAvatar(CustomCharacterData::AvatarId.empty() ? "1" : CustomCharacterData::AvatarId))
        f.avatar->setPixmap(UIManager::Sprite(*avatar));
    const std::vector<int64_t>& values = pageOne_.cashValues();
    // Only the number of entries is compared, so the list is not rebuilt on every redraw. This
    // relies on a list of the same length holding the same amounts.
    if (f.cash->count() != static_cast<int>(values.size())) {
        f.cash->clear();
        for (int64_t value : values)
            f.cash->addItem(QString::fromStdString(Localization::units::CurrencyFormatWhithoutSymbol(value)));
    }
    // This has to follow the refill, since clearing the list loses the current index.
    f.cash->setCurrentIndex(pageOne_.cashIndex());
    f.cashBadge.Show(pageOne_.cashScore);
    f.career->setText(QString::fromStdString(pageOne_.career()));
    f.careerBadge.Show(pageOne_.careerScore);
    f.family->setChecked(pageOne_.family());
    f.familyBadge.Show(pageOne_.familyScore, pageOne_.familyScoreShown);
    f.guardianship->setChecked(pageOne_.guardianship());
    f.guardianshipBadge.Show(pageOne_.guardianshipScore, pageOne_.guardianshipScoreShown);
    f.children->setChecked(pageOne_.children());
    f.childrenBadge.Show(pageOne_.childrenScore, pageOne_.childrenScoreShown);
    // At most one button is marked: a count of 2 marks the one at index 1, and a count of 0 marks
    // none. An empty style sheet returns a button to the panel's own look.
    for (int k = 0; k < 3; ++k)
        f.child[static_cast<std::size_t>(k)]->setStyleSheet(
            pageOne_.childCount() == k + 1 ? WindowStyle::Sheet(StyleRole::ChildChosen) : QString());

    // Page two.
    for (int k = 0; k < CharacterEditorTabTwo::KindCount; ++k) {
        const CharacterEditorTabTwo::Education& education =
            pageTwo_.education(static_cast<CharacterEditorTabTwo::Kind>(k));
        QCheckBox* box = f.educations[static_cast<std::size_t>(k)];
        box->setChecked(education.on);
        box->setEnabled(education.interactable);
        // The caption changes with the state: a held course shows its card's title, an empty kind
        // its general name. Setting it on every redraw also brings it into a newly chosen
        // language.
        box->setText(education.card ? QString::fromStdString(education.card->title())
                                    : Text(kEducationKeys[static_cast<std::size_t>(k)]));
        f.educationBadges[static_cast<std::size_t>(k)].Show(education.score, education.scoreShown);
    }
    // The page, not the list, owns the selection: a click goes to the page, and the marked row
    // follows from what the page reports at the next Refresh.
    f.seminars.Show(pageTwo_.seminars(), pageTwo_.selectedSeminar(), editorViewMode_,
                    [this](const std::shared_ptr<Card>& card) { pageTwo_.OnSeminarSelected(card); });
    // The card is passed on only when a rule keeps it. With nothing selected, or a card free to
    // go, the note is hidden.
    ShowRemoval(f.removeSeminar, f.seminarKept, pageTwo_.CanRemoveSeminar(),
                pageTwo_.SeminarKept() ? pageTwo_.selectedSeminar() : nullptr, "editor_keptSeminar");
    // Page three.
    f.others.Show(pageThree_.others(), pageThree_.selectedOther(), editorViewMode_,
                  [this](const std::shared_ptr<Card>& card) { pageThree_.OnOtherSelected(card); });
    f.habits.Show(pageThree_.badHabits(), pageThree_.selectedBadHabit(), editorViewMode_,
                  [this](const std::shared_ptr<Card>& card) { pageThree_.OnBadHabitSelected(card); });
    ShowRemoval(f.removeOther, f.otherKept, pageThree_, CharacterEditorTabThree::kOtherView);
    ShowRemoval(f.removeHabit, f.habitKept, pageThree_, CharacterEditorTabThree::kBadHabitView);

    // The block layer fades on the frame clock.
    f.blockLayer->setGeometry(f.panel->rect());
    // Refresh runs far more often than the blocked state changes; without this test every redraw
    // would start the fade over.
    if (blocked_ != f.blockShown) {
        f.blockShown = blocked_;
        // The earlier fade has to stop first, or two of them would write the opacity in turn. If
        // it is stopped at 0.3, the new one runs from 0.3 and there is no jump.
        if (f.blockFade)
            cancelTween(*f.blockFade);
        f.blockLayer->raise();
        // To fade in, the layer has to be visible from the start. To fade out, it stays visible
        // until the end callback hides it.
        if (blocked_)
            f.blockLayer->show();
        const float to = blocked_ ? 0.5f : 0.0f;
        // The layer's colour carries the alpha: a second opacity effect inside the window's own
        // would not be drawn.
        f.blockFade = tween<float>(
            f.blockAlpha, to, 0.3,
            [this](const float& value) {
                // The fade runs over later frames and the window may be destroyed meanwhile, so
                // face_ is tested again on each step.
                if (!face_)
                    return;
                face_->blockAlpha = value;
                // The opacity becomes a whole number out of 255 with the fraction dropped: the
                // full shade of 0.5 gives 127.
                face_->blockLayer->setStyleSheet(WindowStyle::EditorShade(static_cast<int>(value * 255)));
            },
            [this] {
                // The state is read when the fade ends, not when it began, so a layer that is
                // blocked again by then stays up.
                if (face_ && !face_->blockShown)
                    face_->blockLayer->hide();
            });
    }
    // Lowered only after the last widget is written, so no change made above passes for input. An
    // early return added before this line would leave the dropdowns and checkboxes dead.
    f.updating = false;
}
