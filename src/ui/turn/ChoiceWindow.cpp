/*
 * Builds the widgets of the choice dialog once and redraws them on demand. The constructor lays
 * out a header with the title and decline button above three picture buttons, and wires each press
 * to the view's Choose or Cancel. Draw then copies the view's current fields into those widgets,
 * so it has to run after every change to them. The view is held by reference and must outlive the
 * window.
 */
#include "ui/turn/ChoiceWindow.h"

#include "ui/AssetNames.h"
#include "ui/ButtonPressing.h"
#include "ui/RichText.h"
#include "ui/UIManager.h"
#include "ui/WindowStyle.h"
#include "ui/turn/ChoiceView.h"
#include "ui/turn/TurnArt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

namespace {

constexpr QSize kPicture = AssetNames::kChoicePicture;
constexpr int kLock = AssetNames::kLockSide;
constexpr int kDecline = AssetNames::kDeclineIconSide;

}  // namespace

ChoiceWindow::ChoiceWindow(QWidget* canvas, ChoiceView& view) : QFrame(canvas), view_(view) {
    setObjectName("ChoiceView");
    setFixedSize(kWidth, kHeight);
    setStyleSheet(WindowStyle::Sheet(StyleRole::Choice));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 16);

    auto* header = new QHBoxLayout;
    title_ = new QLabel(this);
    title_->setObjectName("title");
    title_->setStyleSheet(WindowStyle::Sheet(StyleRole::ChoiceTitle));
    declineButton_ = new QPushButton(this);
    declineButton_->setObjectName("cancelButton");
    declineButton_->setFlat(true);
    declineButton_->setIconSize(QSize(kDecline, kDecline));
    // The extra 12 pixels leave 6 on each side of the icon.
    declineButton_->setFixedSize(kDecline + 12, kDecline + 12);
    ButtonPressing::Attach(declineButton_);
    QObject::connect(declineButton_, &QPushButton::clicked, this, [this] { view_.Cancel(); });
    header->addWidget(title_, 1);
    header->addWidget(declineButton_);
    layout->addLayout(header);

    auto* choices = new QHBoxLayout;
    choices->setSpacing(14);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("button%1").arg(i + 1));
        button->setProperty("choice", true);
        // The margin beyond the picture makes room for the caption below it: 24 pixels more in
        // width, 70 in height.
        button->setMinimumSize(kPicture.width() + 24, kPicture.height() + 70);
        auto* inside = new QVBoxLayout(button);
        images_[i] = new QLabel(button);
        images_[i]->setObjectName(QStringLiteral("image%1").arg(i + 1));
        images_[i]->setAlignment(Qt::AlignCenter);
        // The picture's place is kept whether or not its file could be loaded.
        images_[i]->setMinimumSize(kPicture);
        // Labels lying on a button would otherwise take the mouse themselves; letting it through
        // makes the whole area, picture, caption and lock, press the button.
        images_[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        titles_[i] = new QLabel(button);
        titles_[i]->setObjectName(QStringLiteral("title%1").arg(i + 1));
        titles_[i]->setAlignment(Qt::AlignCenter);
        titles_[i]->setWordWrap(true);
        titles_[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The stretch of 1 gives spare height to the picture, while the caption keeps to the
        // height its text needs.
        inside->addWidget(images_[i], 1);
        inside->addWidget(titles_[i]);
        blockIcons_[i] = new QLabel(button);
        blockIcons_[i]->setObjectName(QStringLiteral("blockIcon%1").arg(i + 1));
        blockIcons_[i]->setFixedSize(kLock, kLock);
        blockIcons_[i]->setPixmap(TurnArt::LockIcon(kLock));
        blockIcons_[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The lock is a child of the button but not in its layout, so it is placed by hand and
        // overlaps the picture's corner. It stays hidden until Draw finds a locked option.
        blockIcons_[i]->move(8, 8);
        blockIcons_[i]->hide();
        ButtonPressing::Attach(button);
        // Captured by value below, so each button keeps its own index, 0 to 2, after the loop has
        // ended.
        const int32_t index = static_cast<int32_t>(i);
        QObject::connect(button, &QPushButton::clicked, this, [this, index] { view_.Choose(index); });
        buttons_[i] = button;
        choices->addWidget(button);
    }
    layout->addLayout(choices, 1);
}

void ChoiceWindow::Draw() {
    RichText::SetOn(title_, RichText::FromModel(view_.title));
    declineButton_->setIcon(view_.backPicture ? TurnArt::BackIcon(kDecline) : TurnArt::CloseIcon(kDecline));
    const UIManager* ui = UIManager::instance();
    // Stands in for the picture list while there is no UIManager; being static, it is made once
    // and can be bound by reference.
    static const std::vector<std::string> none;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const ChoiceView::Option& option = view_.options[i];
        // Enabled and locked are drawn separately: an option can be disabled without showing a
        // lock.
        buttons_[i]->setEnabled(option.interactable);
        images_[i]->setPixmap(
            TurnArt::Picture(std::string(CardCategoryName(option.picture)), ui ? ui->uiKitImages : none, kPicture));
        RichText::SetOn(titles_[i], RichText::FromModel(option.title));
        blockIcons_[i]->setVisible(option.locked);
        // Raised above its sibling labels, or the picture could cover it.
        blockIcons_[i]->raise();
    }
}
