/*
 * Runs the bank window: a loan tab and a deposit tab, each a scrolled list with a fixed panel on
 * top and one row per card of the current player's deck. Every change of tab or language goes
 * through UpdateUI, which shows the chosen panel, throws the old rows of that tab away, builds new
 * ones and lays them out at once. TargetOfLoan finds the purchase a new loan is for by looking at
 * the other windows. A card to be shown is only remembered by SelectCard; the next OnFixedStep
 * scrolls to its row.
 */
#include "ui/turn/BankView.h"

#include "config/Localization.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "game/GameManager.h"
#include "player/Player.h"
#include "tutorial/TutorialManager.h"
#include "ui/ButtonPressing.h"
#include "ui/HintBubble.h"
#include "ui/HudPanel.h"
#include "ui/KeyedText.h"
#include "ui/RichText.h"
#include "ui/UIManager.h"
#include "ui/WindowStyle.h"
#include "ui/turn/CardView.h"
#include "ui/turn/CloseButton.h"
#include "ui/turn/DepositLongView.h"
#include "ui/turn/DepositShortView.h"
#include "ui/turn/EducationView.h"
#include "ui/turn/EventView.h"
#include "ui/turn/LoanItemView.h"
#include "ui/turn/LoanNewView.h"
#include "utils/Helpers.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A row taken off its list: it is gone for every later walk, though Qt deletes it later.
const char* const kRemoved = "removedRow";

// Qt does not apply a style sheet again when a dynamic property changes. Taking the style off and
// putting it back makes the new value show.
void Repolish(QWidget* widget) {
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

}  // namespace

void BankView::OnCreate() {
    // The checkout's hover hint lives on the window's object: it goes when the window closes.
    checkoutHint_ = gameObject()->addComponent<HintBubble>();
    // The hint is made first because MakeWidget hands its pointer to the loan panel.
    BaseView::OnCreate();
}

// Returns the scroll area, and through the references the widget the rows are children of and the
// layout that orders them. Callers need all three: rows are found by parent and sorted by layout.
QScrollArea* BankView::MakeTab(QWidget* face, const char* name, QWidget*& content, QVBoxLayout*& list) {
    auto* scroll = new QScrollArea(face);
    scroll->setObjectName(name);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("%1Content").arg(name));
    list = new QVBoxLayout(content);
    list->setContentsMargins(0, 0, 6, 0);
    list->setSpacing(8);
    // The stretch keeps the rows packed at the top. It must stay the last entry, as AddRow inserts
    // just before it.
    list->addStretch(1);
    scroll->setWidget(content);
    return scroll;
}

QWidget* BankView::MakeWidget(QWidget* canvas) {
    auto* face = new QFrame(canvas);
    face->setObjectName("BankView");
    face->setStyleSheet(WindowStyle::Sheet(StyleRole::Bank));
    auto* layout = new QVBoxLayout(face);
    layout->setContentsMargins(16, 12, 16, 14);
    layout->setSpacing(8);

    auto* header = new QHBoxLayout;
    auto* title = new QLabel(face);
    KeyedText::Set(title, "card_bank");
    title->setObjectName("BankTitle");
    header->addWidget(title);
    header->addSpacing(16);
    const auto tabButton = [face](const char* name, const char* key) {
        auto* button = new QPushButton(face);
        KeyedText::Set(button, key);
        button->setObjectName(name);
        button->setProperty("bankTab", true);
        ButtonPressing::Attach(button);
        return button;
    };
    creditTab_ = tabButton("creditTab", "bank_credit");
    depositTab_ = tabButton("depositTab", "bank_deposit");
    QObject::connect(creditTab_, &QPushButton::clicked, [this] { SelectTab(BankTab::Loan); });
    QObject::connect(depositTab_, &QPushButton::clicked, [this] { SelectTab(BankTab::Deposit); });
    header->addWidget(creditTab_);
    header->addWidget(depositTab_);
    header->addStretch(1);
    QPushButton* close = CloseButton::Make(face, "bankClose", [this] { Hide(); });
    header->addWidget(close, 0, Qt::AlignTop);
    layout->addLayout(header);

    // MakeTab fills a plain pointer, so each content widget passes through this local on its way
    // to its member.
    QWidget* content = nullptr;
    panelLoan_ = MakeTab(face, "panelLoan", content, loanList_);
    contentLoan_ = content;
    panelDeposit_ = MakeTab(face, "panelDeposit", content, depositList_);
    contentDeposit_ = content;
    // The two fixed panels share a parent with the rows, but a rebuild removes by row type and
    // leaves them in place.
    loanNewView_ = new LoanNewView(contentLoan_, *this, checkoutHint_);
    loanList_->insertWidget(0, loanNewView_);
    depositShortView_ = new DepositShortView(contentDeposit_, *this);
    depositList_->insertWidget(0, depositShortView_);
    layout->addWidget(panelLoan_, 1);
    layout->addWidget(panelDeposit_, 1);
    // Both panels sit in the same layout, and the hidden one takes no room. PrepareUi swaps them
    // from here on.
    panelDeposit_->hide();

    return face;
}

void BankView::MoveToOrigin() {
    // A face not made yet is placed when it is made.
    if (hasFace())
        HudPanel::FitAbove(*root(), kFaceSize);
    BaseView::MoveToOrigin();
}

// Turns the bank to the tab of a loan or deposit card and marks the card for scrolling. A null
// card or one of another kind changes nothing.
void BankView::SelectCard(const std::shared_ptr<Card>& card) {
    if (!card || (!card->isLoan() && !card->isDeposit()))
        return;
    const BankTab wanted = card->isDeposit() ? BankTab::Deposit : BankTab::Loan;
    // The rows are rebuilt only when the window is off, the tab changes or the card is the
    // on-demand deposit. Otherwise the rows already there are used and only the scroll is asked
    // for.
    if (!gameObject()->isActive() || wanted != tab || card->id().find("@deposit_short") != std::string::npos) {
        tab = wanted;
        UpdateUI();
    }
    // Kept until OnFixedStep. Rows are matched by their card, so a rebuild in between does no harm
    // as long as the card is still in the deck.
    scrollToCard = card;
}

void BankView::SelectTab(BankTab selected) {
    tab = selected;
    UpdateUI();
}

void BankView::Show() {
    BaseView::Show();
    // While the tutorial runs the window manager brings nothing to the front, but the bank must be.
    if (TutorialManager::TutorialEnabled)
        BringToFront();
    else
        ActivateView();
}

void BankView::Relabel() {
    BaseView::Relabel();
    // The panels and rows are drawn from the player's figures in the language of their drawing.
    if (isOn())
        UpdateUI();
}

// Only the chosen tab is rebuilt; the rows of the other stay as they were until it is selected.
// The layout comes last, when all the rows are in.
void BankView::UpdateUI() {
    PrepareUi();
    if (tab == BankTab::Deposit)
        PrepareDepositView();
    else
        MakeLoanView();
    Relayout();
}

void BankView::Relayout() {
    if (!root())
        return;
    // Laid out at once rather than at the next turn of the event loop, so the tab is whole on the
    // very frame it was rebuilt and the scroll finds the rows in their places.
    root()->layout()->activate();
    // With no receiver named, this delivers the waiting layout requests of every widget, those
    // nested inside the rows included.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void BankView::PrepareUi() {
    if (!root())
        return;
    const bool deposit = tab == BankTab::Deposit;
    // Both tab buttons get their new value before either is restyled.
    depositTab_->setProperty("selected", deposit);
    creditTab_->setProperty("selected", !deposit);
    Repolish(depositTab_);
    Repolish(creditTab_);
    panelDeposit_->setVisible(deposit);
    panelLoan_->setVisible(!deposit);
}

// Finds what a new loan would pay for. The window that opened the bank is asked first if it is
// still on, then the event, education and card windows in that order, and the first one on
// decides. A target that is valid but has no card means a loan tied to no purchase; one marked not
// valid makes MakeLoanView stop.
BankView::LoanTarget BankView::TargetOfLoan() const {
    const UIManager* ui = UIManager::instance();
    if (!ui)
        return {};
    const auto offer = [ui]() -> LoanTarget {
        const std::shared_ptr<Card>& card = ui->eventView->card;
        // A stock on offer is not something the loan is tied to, so it gives a valid target
        // without a card.
        return {card && !card->isStock() ? card : nullptr, nullptr, true};
    };
    const auto catalogue = [ui]() -> LoanTarget { return {ui->educationView->card, nullptr, true}; };
    const auto lotWindow = [ui]() -> LoanTarget {
        const std::shared_ptr<MarketLot>& lot = ui->cardView->lot;
        if (!lot)
            return {};
        if (!lot->card) {
            Debug::LogError("MakeLoanView UIManager.instance.cardView.lot.card is null");
            return {nullptr, nullptr, false};
        }
        // Sized on what a buyer pays: an opportunity's cost and mark-up, an asset's asking sum. The
        // lot's own card stays as it is.
        const int64_t total = lot->TotalPrice();
        // With nothing added to the card's cost its own figures already hold, and no copy is
        // needed.
        if (total == lot->card->cost())
            return {lot->card, lot, true};
        std::shared_ptr<Card> sized = lot->card->DeepCopy();
        // The ceiling grows by the same amount as the price. A card costing 1000 with a ceiling of
        // 800, sold for 1200, gets 800 + 200 = 1000. It is read from the lot's own card, before
        // the copy loses its category.
        const int32_t ceiling = Helpers::SafeIntAddition(lot->card->loanSumMax(), total - lot->card->cost());
        // The copy holds the buyer's figures as they stand: a realty's price and ceiling would
        // otherwise be scaled by the realty index once more.
        if (sized->isRealty())
            sized->category = CardCategory::Other;
        sized->realtyFactor = false;
        // A price is negative when the player pays it, which is also what MakeLoanView looks for.
        // The addition of 0 brings the 64-bit total through the helper rather than a bare cast.
        sized->setPrice(Helpers::SafeIntAddition(-total, 0));
        sized->setLoanSumMax(ceiling);
        return {sized, lot, true};
    };
    // The window whose bank button opened the bank speaks for the loan while it is on.
    if (source && source->isOn()) {
        if (source == ui->eventView)
            return offer();
        if (source == ui->educationView)
            return catalogue();
        if (source == ui->cardView)
            return lotWindow();
    }
    // Reached when no opener is on, and also when the opener is none of the three windows.
    if (ui->eventView->isOn())
        return offer();
    if (ui->educationView->isOn())
        return catalogue();
    if (ui->cardView->isOn())
        return lotWindow();
    return {};
}

void BankView::AddRow(QVBoxLayout* list, QWidget* row) {
    // The last index belongs to the stretch, so rows line up above it in the order they are added.
    list->insertWidget(list->count() - 1, row);
    // A widget made under a parent that is already visible stays hidden until it is shown.
    row->show();
}

// Takes the rows of one type off a list, looking only at direct children. The layout forgets them
// at once, so new rows can be added in the same call, and the changed object name keeps Rows from
// finding them while they wait to be deleted.
template <class Row>
void BankView::RemoveOldContent(QWidget* root) {
    if (!root)
        return;
    std::vector<QWidget*> gathered;
    for (QWidget* child : root->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (dynamic_cast<Row*>(child) && child->objectName() != kRemoved)
            gathered.push_back(child);
    // Deleted once control is back in the event loop: the press being handled may be a row's.
    for (QWidget* row : gathered) {
        row->hide();
        row->setObjectName(kRemoved);
        if (root->layout())
            root->layout()->removeWidget(row);
        row->deleteLater();
    }
}

// The template's body is in this source file, so the row types other sources may ask for are
// instantiated here.
template void BankView::RemoveOldContent<LoanItemView>(QWidget* root);
template void BankView::RemoveOldContent<DepositLongView>(QWidget* root);

// Collects the live rows of one type, passing over those already taken off. A null root gives an
// empty list.
template <class Row>
std::vector<Row*> BankView::Rows(QWidget* root) {
    std::vector<Row*> rows;
    if (!root)
        return rows;
    for (QWidget* child : root->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (auto* row = dynamic_cast<Row*>(child); row && child->objectName() != kRemoved)
            rows.push_back(row);
    // In list order, as the player sees them.
    std::sort(rows.begin(), rows.end(),
              [root](Row* a, Row* b) { return root->layout()->indexOf(a) < root->layout()->indexOf(b); });
    return rows;
}

std::vector<LoanItemView*> BankView::loanRows() const {
    return Rows<LoanItemView>(contentLoan_);
}
std::vector<DepositLongView*> BankView::depositRows() const {
    return Rows<DepositLongView>(contentDeposit_);
}

// Rebuilds the loan tab in steps that can each end it: old rows off, player, purchase, new-loan
// panel, then a row per loan. The old rows go before the player is looked up, so without one no
// earlier player's loans stay on view.
void BankView::MakeLoanView() {
    // Model-only runs have no face: there is nothing to draw.
    if (!root())
        return;
    if (!contentLoan_) {
        Debug::LogError("MakeLoanView contentLoan is null");
        return;
    }
    // Each rebuild starts at the top; a card waiting in scrollToCard moves the bar afterwards.
    panelLoan_->verticalScrollBar()->setValue(0);
    RemoveOldContent<LoanItemView>(contentLoan_);
    Player* player = GameManager::CurrentPlayer();
    if (!player) {
        Debug::LogWarning("MakeLoanView: no current player, the loan tab stays empty");
        return;
    }
    const LoanTarget target = TargetOfLoan();
    if (!target.valid)
        return;
    bool panelOn = true;
    std::shared_ptr<Card> tied;
    if (target.card) {
        // A purchase the player already has a loan for hides the new-loan panel; the list of loans
        // is still filled.
        panelOn = !player->HasLoanForCard(target.card.get());
        // The loan is tied to the card only if it costs something and allows both a sum and a
        // term. A price of -5000 with a ceiling of 0 still shows the panel, but Setup gets no card
        // and no lot.
        if (target.card->price() < 0 && target.card->loanSumMax() > 0 && target.card->loanYearsMax > 0)
            tied = target.card;
    }
    if (!loanNewView_) {
        Debug::LogError("MakeLoanView loanNewView is null");
        return;
    }
    loanNewView_->setVisible(panelOn);
    if (panelOn)
        loanNewView_->Setup(tied, tied ? target.lot : nullptr);
    for (const std::shared_ptr<Card>& loan : player->decks[CategoryIndex(CardCategory::Loan)]) {
        if (!loan) {
            Debug::LogError("MakeLoanView Card loan is null");
            continue;
        }
        auto* row = new LoanItemView(contentLoan_, *this);
        AddRow(loanList_, row);
        row->Setup(loan);
    }
}

// Rebuilds the deposit tab the way MakeLoanView does the loan tab: old rows off first, then the
// on-demand panel, the running deposits and the opening row.
void BankView::PrepareDepositView() {
    if (!root())
        return;
    if (!contentDeposit_ || !depositShortView_) {
        Debug::LogError("PrepareDepositView contentDeposit is null");
        return;
    }
    panelDeposit_->verticalScrollBar()->setValue(0);
    // Removes the opening row too, as it has the same type as the running deposits; it is made
    // anew below.
    RemoveOldContent<DepositLongView>(contentDeposit_);
    Player* player = GameManager::CurrentPlayer();
    if (!player) {
        Debug::LogWarning("PrepareDepositView: no current player, the deposit tab stays empty");
        return;
    }
    depositShortView_->Setup(0);
    for (const std::shared_ptr<Card>& deposit : player->decks[CategoryIndex(CardCategory::Deposit)]) {
        if (!deposit) {
            Debug::LogError("PrepareDepositView Card deposit is null");
            continue;
        }
        // The on-demand deposit has its own panel; running 12-month deposits carry instance ids.
        if (deposit->id() == "@deposit_short" || deposit->id() == "@deposit_long")
            continue;
        auto* row = new DepositLongView(contentDeposit_, *this);
        AddRow(depositList_, row);
        row->Setup(deposit);
    }
    // The row that opens a new deposit comes last.
    auto* opening = new DepositLongView(contentDeposit_, *this);
    AddRow(depositList_, opening);
    opening->Setup(nullptr);
}

void BankView::OnFixedStep() {
    if (!scrollToCard)
        return;
    // The local pointer keeps the card alive while ScrollTo works on a reference to it.
    const std::shared_ptr<Card> card = std::move(scrollToCard);
    scrollToCard.reset();
    // Tried once, found or not.
    if (root())
        ScrollTo(*card);
}

// Centres the card's row in its list. Panel and list are chosen by the kind of card rather than
// the current tab, and the row must hold this very object: a copy with the same id is not found,
// and the bar then stays where it is.
void BankView::ScrollTo(const Card& card) {
    const bool deposit = card.isDeposit();
    QScrollArea* panel = deposit ? panelDeposit_.data() : panelLoan_.data();
    QWidget* content = deposit ? contentDeposit_.data() : contentLoan_.data();
    if (!panel || !content)
        return;
    QWidget* found = nullptr;
    if (deposit) {
        for (DepositLongView* row : depositRows())
            if (row->card.get() == &card && !found)
                found = row;
    } else {
        for (LoanItemView* row : loanRows())
            if (row->card.get() == &card && !found)
                found = row;
    }
    if (!found)
        return;
    // The row's place and the bar's maximum are read next and must come from a finished layout.
    Relayout();
    QScrollBar* bar = panel->verticalScrollBar();
    // A row at 300 and 60 high in a viewport of 200 gives 300 + 30 - 100 = 230. The clamp holds
    // that to the bar's maximum, and a row near the top, where the result is negative, to 0.
    const int centred = found->y() + found->height() / 2 - panel->viewport()->height() / 2;
    bar->setValue(std::clamp(centred, 0, bar->maximum()));
}

std::string BankView::GetDebugInfo() const {
    const std::string name = tab == BankTab::Deposit ? "Deposit" : "Loan";
    // A card shows up here only between SelectCard and the next fixed step, which clears it.
    if (scrollToCard)
        return " [Tab: " + name + ", Card: " + scrollToCard->id() + " ]";
    return " [Tab: " + name + "]";
}
