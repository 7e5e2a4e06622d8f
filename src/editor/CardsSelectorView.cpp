/*
 * Runs the card picker from opening to answer. FillData turns the cards into entries_, BuildRows
 * turns those into widgets, and one card is selected at once so that the details pane has
 * something to show. Clicks on rows come back through OnCardSelected, double clicks through
 * OnCardSubmit. Done and Close share answered_, so one opening gives a single answer, through
 * either onSelected_ or onClosed_. The widgets exist only after MakeWidget has run, which is why
 * the other methods check their pointers.
 */
#include "editor/CardsSelectorView.h"

#include "config/Localization.h"
#include "editor/CardSelectView.h"
#include "ui/ButtonPressing.h"
#include "ui/KeyedText.h"
#include "ui/RichText.h"
#include "ui/UIManager.h"
#include "ui/WindowStyle.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

// The cards must not contain null, as their ids are read unchecked; selected may be null. The old
// rows go first, and mode_ has to be set before BuildRows because new rows take their mode from
// it.
void CardsSelectorView::FillData(const std::vector<std::shared_ptr<Card>>& cards,
                                 const std::vector<DefaultCardsGroup>& groups, const std::shared_ptr<Card>& selected,
                                 int32_t viewId, CharacterEditorViewMode mode, Selection onSelected,
                                 std::function<void()> onClosed) {
    ClearView();
    onSelected_ = std::move(onSelected);
    onClosed_ = std::move(onClosed);
    viewId_ = viewId;
    mode_ = mode;
    answered_ = false;
    // Headers come from a map of this opening: the database cards' own subcategories, which the
    // catalogue and the card texts read, stay as they are. A card in several groups takes the last.
    std::map<std::string, std::string> groupOf;
    for (const std::shared_ptr<Card>& card : cards)
        for (const DefaultCardsGroup& group : groups)
            if (std::find(group.cards.begin(), group.cards.end(), card->id()) != group.cards.end())
                groupOf[card->id()] = group.name;
    const auto keyOf = [&](const std::shared_ptr<Card>& card) {
        const auto found = groupOf.find(card->id());
        return found != groupOf.end() ? found->second : std::string();
    };
    // A group's name wins over the card's own subcategory and is looked up as a text key. A group
    // with an empty name counts as no group, so the card falls back to its subcategory or to no
    // header.
    const auto headerOf = [&](const std::shared_ptr<Card>& card) -> std::optional<std::string> {
        if (const std::string key = keyOf(card); !key.empty())
            return Localization::StringForKey(key);
        if (card->hasSubcategory())
            return card->subcategory();
        return std::nullopt;
    };
    // Cards without a header go to the top, where no header stands above them.
    for (const std::shared_ptr<Card>& card : cards)
        if (!headerOf(card))
            entries_.push_back({{}, card, {}});
    std::vector<std::string> seen;
    for (const std::shared_ptr<Card>& card : cards) {
        const std::optional<std::string> header = headerOf(card);
        if (!header)
            continue;
        if (std::find(seen.begin(), seen.end(), *header) == seen.end()) {
            seen.push_back(*header);
            entries_.push_back({*header, nullptr, keyOf(card)});
        }
        entries_.push_back({{}, card, {}});
    }
    BuildRows();
    // Hidden until OnCardSelected shows it again, so an empty list with no given selection offers
    // nothing to confirm.
    if (selectBtn_)
        selectBtn_->hide();
    // The first card in list order, which can differ from the order of cards: if A has a header
    // and B has none, B stands first and is chosen.
    std::shared_ptr<Card> first;
    for (const Entry& entry : entries_)
        if (entry.card) {
            first = entry.card;
            break;
        }
    const std::shared_ptr<Card> toSelect = selected ? selected : first;
    if (toSelect) {
        // OnCardSelected only takes marks away, so the matching row has to be marked here. Ids are
        // compared instead of pointers, so another object of the same card matches too. A selected
        // card that is not in the list still fills the details, with no row marked.
        OnCardSelected(toSelect);
        for (CardSelectView* row : views_)
            if (row->card() && row->card()->id() == toSelect->id())
                row->OnSelected();
    }
    SetMode(mode);
}

// Empties views_ before the widgets go, so no later loop reaches a row that is about to be
// deleted.
void CardsSelectorView::ClearView() {
    views_.clear();
    entries_.clear();
    selectedCard_.reset();
    if (cardsLayout_)
        while (QLayoutItem* item = cardsLayout_->takeAt(0)) {
            if (QWidget* widget = item->widget()) {
                // deleteLater keeps the row alive until control returns to the event loop.
                // Emptying its callbacks keeps a late mouse event from reaching the picker, and
                // hiding it takes it off the screen at once.
                if (auto* row = dynamic_cast<CardSelectView*>(widget)) {
                    row->Selected = nullptr;
                    row->Submit = nullptr;
                }
                widget->deleteLater();
                widget->hide();
            }
            // takeAt hands the layout item to the caller, and deleting it does not delete its
            // widget. The closing stretch is an item without a widget.
            delete item;
        }
}

// Appends to whatever the layout holds, so ClearView must have run before. Without a layout,
// entries_ stays filled but no widgets are made.
void CardsSelectorView::BuildRows() {
    if (!cardsLayout_)
        return;
    for (const Entry& entry : entries_) {
        if (!entry.card) {
            auto* header = new QLabel(cardsParent_);
            if (entry.headerKey.empty())
                header->setText(QString::fromStdString(entry.header));
            else
                KeyedText::Set(header, entry.headerKey);
            header->setObjectName("CardCategory");
            cardsLayout_->addWidget(header);
            continue;
        }
        auto* row = new CardSelectView(cardsParent_);
        row->setObjectName("CardSelectView");
        row->SetMode(mode_);
        row->FillData(entry.card);
        row->Selected = [this](const std::shared_ptr<Card>& card) { OnCardSelected(card); };
        row->Submit = [this](const std::shared_ptr<Card>& card) { OnCardSubmit(card); };
        cardsLayout_->addWidget(row);
        views_.push_back(row);
    }
    // Takes up the spare height, so a short list stays at the top instead of spreading out.
    cardsLayout_->addStretch(1);
}

// Clears the mark of rows with another id; the clicked row has already marked itself before
// calling. A null card clears them all.
void CardsSelectorView::OnCardSelected(const std::shared_ptr<Card>& card) {
    selectedCard_ = card;
    ShowDetails();
    for (CardSelectView* row : views_)
        if (!card || !row->card() || row->card()->id() != card->id())
            row->OnUnselected();
    if (selectBtn_)
        selectBtn_->show();
}

void CardsSelectorView::OnCardSubmit(const std::shared_ptr<Card>& card) {
    // The selection must come first, because Done answers with selectedCard_ and not with an
    // argument.
    OnCardSelected(card);
    Done();
}

// A card without a cost gives an empty text here, whereas its row counts it as 0.
std::string CardsSelectorView::detailsPoints() const {
    return selectedCard_ && selectedCard_->costInPoints ? std::to_string(*selectedCard_->costInPoints) : std::string();
}

std::string CardsSelectorView::detailsTime() const {
    return selectedCard_ ? std::to_string(selectedCard_->time) : std::string();
}

// Filling a row again with its own card makes it read the title anew; the selection mark is not
// touched.
void CardsSelectorView::Relabel() {
    BaseView::Relabel();
    for (CardSelectView* row : views_)
        row->FillData(row->card());
    ShowDetails();
}

void CardsSelectorView::ShowDetails() {
    // cardTitle_ stands for the whole pane, since MakeWidget creates its labels together.
    if (!cardTitle_ || !selectedCard_)
        return;
    RichText::SetOn(cardTitle_, RichText::FromModel(selectedCard_->title()));
    RichText::SetOn(cardDescription_, RichText::FromModel(selectedCard_->description()));
    cardPoints_->setText(QString::fromStdString(detailsPoints()));
    cardTime_->setText(QString::fromStdString(detailsTime()));
}

// The flag goes up before anything else runs, so a second Done or Close has no effect. The id is
// copied and the window hidden before the callback, because the callback may open the picker
// again: that would reset selectedCard_, and a later Hide would close the new opening.
void CardsSelectorView::Done() {
    if (answered_ || !selectedCard_)
        return;
    answered_ = true;
    const std::string cardId = selectedCard_->id();
    BaseView::Hide();
    if (onSelected_)
        onSelected_(cardId, viewId_);
}

// Also does nothing before the first FillData, as answered_ starts out true.
void CardsSelectorView::Close() {
    if (answered_)
        return;
    answered_ = true;
    BaseView::Hide();
    if (onClosed_)
        onClosed_();
}

void CardsSelectorView::SetMode(CharacterEditorViewMode mode) {
    mode_ = mode;
    if (viewModeIcon_)
        viewModeIcon_->setPixmap(UIManager::GetCharacterEditorIcon(mode));
    for (CardSelectView* row : views_)
        row->SetMode(mode);
}

QWidget* CardsSelectorView::MakeWidget(QWidget* canvas) {
    auto* panel = new QFrame(canvas);
    panel->setObjectName("CardsSelectorView");
    panel->setStyleSheet(WindowStyle::Sheet(StyleRole::CardsSelector));
    // Leaves at least 20 pixels on each side if centred: a canvas of 800 by 500 gives 760 by 460,
    // one of 1280 by 720 gives the full 820 by 520.
    panel->resize(std::min(820, canvas->width() - 40), std::min(520, canvas->height() - 40));
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(16);
    auto* scroll = new QScrollArea(panel);
    scroll->setObjectName("CardsScroll");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    cardsParent_ = new QWidget;
    cardsParent_->setObjectName("CardsParent");
    cardsLayout_ = new QVBoxLayout(cardsParent_);
    cardsLayout_->setSpacing(6);
    // The scroll area takes ownership of the parentless widget. Its layout has to be in place
    // before this call, or the content may not show.
    scroll->setWidget(cardsParent_);
    layout->addWidget(scroll, 3);
    auto* details = new QVBoxLayout;
    cardTitle_ = new QLabel(panel);
    cardTitle_->setObjectName("CardTitle");
    cardTitle_->setWordWrap(true);
    cardDescription_ = new QLabel(panel);
    cardDescription_->setObjectName("CardDescription");
    cardDescription_->setWordWrap(true);
    cardDescription_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* numbers = new QHBoxLayout;
    viewModeIcon_ = new QLabel(panel);
    cardPoints_ = new QLabel(panel);
    cardPoints_->setObjectName("CardPoints");
    cardTime_ = new QLabel(panel);
    cardTime_->setObjectName("CardTime");
    const auto keyedLabel = [panel](const char* key) {
        auto* label = new QLabel(panel);
        KeyedText::Set(label, key);
        return label;
    };
    numbers->addWidget(keyedLabel("editor_points"));
    numbers->addWidget(cardPoints_);
    numbers->addSpacing(12);
    numbers->addWidget(keyedLabel("editor_hours"));
    numbers->addWidget(cardTime_);
    numbers->addStretch(1);
    numbers->addWidget(viewModeIcon_);
    details->addWidget(cardTitle_);
    details->addWidget(cardDescription_, 1);
    details->addLayout(numbers);
    auto* buttons = new QHBoxLayout;
    closeBtn_ = new QPushButton(panel);
    KeyedText::Set(closeBtn_, "editor_close");
    closeBtn_->setObjectName("CloseButton");
    selectBtn_ = new QPushButton(panel);
    KeyedText::Set(selectBtn_, "editor_select");
    selectBtn_->setObjectName("SelectButton");
    for (QPushButton* button : {closeBtn_, selectBtn_}) {
        button->setMinimumSize(120, 40);
        ButtonPressing::Attach(button);
        buttons->addWidget(button);
    }
    // With the panel as context, Qt drops both connections when the panel is destroyed.
    QObject::connect(closeBtn_, &QPushButton::clicked, panel, [this] { Close(); });
    QObject::connect(selectBtn_, &QPushButton::clicked, panel, [this] { Done(); });
    details->addLayout(buttons);
    layout->addLayout(details, 2);
    return panel;
}
