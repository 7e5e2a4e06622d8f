/*
 * Drives the bankruptcy window from the debt snapshot to the player's way out. Setup stores the
 * current player's debt as totalSum and selects the first panel; Show then reads the cash against
 * that snapshot, so Setup has to come first. While the window exists, each balance notice for the
 * current player runs UpdateUI, which recomputes the covered and open parts and decides whether
 * going on is allowed. LetsDoIt swaps the first panel for the second, whose buttons lead either
 * back to the action queue or to the game-over screen.
 */
#include "ui/turn/FailView.h"
#include "ui/KeyedText.h"

#include "config/Localization.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "game/GameManager.h"
#include "player/Player.h"
#include "ui/ButtonPressing.h"
#include "ui/RichText.h"
#include "ui/UIManager.h"
#include "ui/WindowStyle.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// An empty key leaves the label blank, which the three sum labels rely on: UpdateUI fills them
// with amounts rather than a localized text.
QLabel* MakeLabel(QWidget* parent, const std::string& key, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    if (!key.empty())
        KeyedText::Set(label, key);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const std::string& key, const char* name) {
    auto* button = new QPushButton(parent);
    KeyedText::Set(button, key);
    button->setObjectName(name);
    button->setMinimumHeight(40);
    ButtonPressing::Attach(button);
    return button;
}

}  // namespace

void FailView::OnCreate() {
    BaseView::OnCreate();
    // The notice carries the player whose balance changed. Comparing addresses drops notices about
    // others, whose cash has no bearing on this debt.
    balanceChanged_ = NotificationHub::Global().Subscribe<BalanceChanged>([this](const BalanceChanged& notice) {
        if (&notice.player == GameManager::CurrentPlayer())
            UpdateUI();
    });
}

QWidget* FailView::MakeWidget(QWidget* canvas) {
    auto* face = new QFrame(canvas);
    face->setObjectName("FailView");
    face->setAutoFillBackground(true);
    face->setStyleSheet(WindowStyle::Sheet(StyleRole::Fail));
    face->setFixedWidth(std::min(520, canvas->width() - 40));
    auto* layout = new QVBoxLayout(face);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(12);
    layout->addWidget(MakeLabel(face, "fail_title", "Header"));

    step1Object_ = new QWidget(face);
    auto* step1 = new QVBoxLayout(step1Object_);
    step1->setContentsMargins(0, 0, 0, 0);
    step1->addWidget(MakeLabel(step1Object_, "fail_step1Text", "Step1Text"));
    letsDoItButton_ = MakeButton(step1Object_, "fail_letsDoIt", "LetsDoIt");
    step1->addWidget(letsDoItButton_);
    layout->addWidget(step1Object_);

    step2Object_ = new QWidget(face);
    auto* step2 = new QVBoxLayout(step2Object_);
    step2->setContentsMargins(0, 0, 0, 0);
    step2->addWidget(MakeLabel(step2Object_, "fail_step2Text", "Step2Text"));
    auto* sums = new QFormLayout;
    totalSumLabel_ = MakeLabel(step2Object_, "", "TotalSum");
    closedSumLabel_ = MakeLabel(step2Object_, "", "ClosedSum");
    remainSumLabel_ = MakeLabel(step2Object_, "", "RemainSum");
    sums->addRow(MakeLabel(step2Object_, "fail_total", "TotalCaption"), totalSumLabel_);
    sums->addRow(MakeLabel(step2Object_, "fail_closed", "ClosedCaption"), closedSumLabel_);
    sums->addRow(MakeLabel(step2Object_, "fail_remain", "RemainCaption"), remainSumLabel_);
    step2->addLayout(sums);
    auto* buttons = new QHBoxLayout;
    giveUpButton_ = MakeButton(step2Object_, "fail_giveUp", "GiveUp");
    continueButton_ = MakeButton(step2Object_, "fail_continue", "Continue");
    buttons->addWidget(giveUpButton_);
    buttons->addWidget(continueButton_);
    step2->addLayout(buttons);
    layout->addWidget(step2Object_);

    QObject::connect(letsDoItButton_, &QPushButton::clicked, [this] { LetsDoIt(); });
    QObject::connect(continueButton_, &QPushButton::clicked, [this] { ContinueGame(); });
    QObject::connect(giveUpButton_, &QPushButton::clicked, [this] { GameOver(); });
    // The step flags may already have been set before the face existed, so they are applied to the
    // new panels here, and the face is then sized to the visible one.
    ShowSteps();
    face->adjustSize();
    return face;
}

// Without a face only the flags count, and MakeWidget applies them later. The resize lets the
// window shrink or grow to the panel now showing.
void FailView::ShowSteps() {
    if (!step1Object_)
        return;
    step1Object_->setVisible(step1On);
    step2Object_->setVisible(step2On);
    if (QWidget* face = root())
        face->adjustSize();
}

void FailView::Setup() {
    // The debt is frozen here and not followed later, so progress can be measured against it. Cash
    // of -1000 gives a totalSum of 1000.
    const Player* player = GameManager::CurrentPlayer();
    // Cash of 0 or more is no debt: nothing to cover.
    totalSum = player ? std::max<int64_t>(0, -player->money()) : 0;
    step1On = true;
    step2On = false;
    ShowSteps();
}

void FailView::Show() {
    BaseView::Show();
    ActivateView();
    UpdateUI();
}

void FailView::UpdateUI() {
    const Player* player = GameManager::CurrentPlayer();
    const int64_t cash = player ? player->money() : 0;
    // With a totalSum of 1000, cash of -400 gives 600 closed and 400 remaining; cash of 200 is
    // capped at 1000 closed and 0 remaining; cash of -1500 gives 0 closed and 1500 remaining.
    closedSum = std::clamp<int64_t>(totalSum + cash, 0, std::max<int64_t>(totalSum, 0));
    // What is still to cover: the debt's open part, or the whole new debt when cash fell further.
    remainSum = std::max(totalSum - closedSum, -cash);
    continueInteractable = cash >= 0;
    // The sums and the continue flag are updated even without a face; only the drawing below needs
    // the labels.
    if (!totalSumLabel_)
        return;
    RichText::SetOn(totalSumLabel_, RichText::Literal(Localization::units::CurrencyFormat(totalSum)));
    RichText::SetOn(closedSumLabel_, RichText::Literal(Localization::units::CurrencyFormat(closedSum)));
    RichText::SetOn(remainSumLabel_, RichText::Literal(Localization::units::CurrencyFormat(remainSum)));
    if (ButtonPressing* pressing = ButtonPressing::Of(continueButton_))
        pressing->toggleInteractable(continueInteractable);
}

void FailView::LetsDoIt() {
    if (!isOn())
        return;
    // The sums are refreshed before the second panel appears, so it opens with the present cash.
    UpdateUI();
    step1On = false;
    step2On = true;
    ShowSteps();
}

void FailView::ContinueGame() {
    // Relies on the flag from the last UpdateUI. The queue is resumed in the Hide callback, so the
    // next action does not start under a window still fading.
    if (!continueInteractable)
        return;
    Hide([] {
        GameLog(Localization::StringForKey("logFailPassed"), {}, "FailView");
        ResumeQueue("FailView");
    });
}

void FailView::GameOver() {
    Hide([] {
        if (UIManager* ui = UIManager::instance())
            ui->ShowGameOver(false);
    });
}
