/*
 * Stacks two rich-text labels, an empty box for extra controls and a centred button row, and keeps
 * the panel at a fixed size worked out from them. A fixed size does not follow later changes by
 * itself, so the text setters and AddButton each end in Fit, which measures the layout again.
 * Controls put in through content() do not trigger that; a further Fit call takes them in.
 */
#include "ui/DialogFace.h"

#include "ui/AssetNames.h"
#include "ui/ButtonPressing.h"
#include "ui/RichText.h"
#include "ui/UIManager.h"
#include "ui/WindowStyle.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    // Links in a card's text are not ours to open.
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

}  // namespace

DialogFace::DialogFace(QWidget* canvas) : QFrame(canvas) {
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setStyleSheet(WindowStyle::Sheet(StyleRole::Dialog));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(12);
    header_ = MakeLabel(this, "Header");
    message_ = MakeLabel(this, "Message");
    layout->addWidget(header_);
    layout->addWidget(message_);
    content_ = new QVBoxLayout;
    content_->setSpacing(8);
    layout->addLayout(content_);
    buttons_ = new QHBoxLayout;
    buttons_->setSpacing(16);
    // Pairs with the stretch AddButton puts after each button, so the free width is split evenly:
    // one button has a gap on both sides, two buttons have three equal gaps.
    buttons_->addStretch(1);
    layout->addLayout(buttons_);
    Fit();
}

void DialogFace::SetHeader(const std::string& text) {
    RichText::SetOn(header_, RichText::FromModel(text));
    // A hidden label takes no room in the layout, so this comes before Fit; otherwise the height
    // would still count the empty line.
    header_->setVisible(!text.empty());
    Fit();
}

void DialogFace::SetMessage(const std::string& text) {
    RichText::SetOn(message_, RichText::FromModel(text));
    Fit();
}

QPushButton* DialogFace::AddButton(const std::string& objectName) {
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromStdString(objectName));
    button->setMinimumSize(96, 40);
    buttons_->addWidget(button);
    // Every button keeps the row centred.
    buttons_->addStretch(1);
    ButtonPressing::Attach(button);
    Fit();
    return button;
}

QPushButton* DialogFace::AddTextButton(const std::string& objectName) {
    return AddButton(objectName);
}

QPushButton* DialogFace::AddIconButton(const std::string& objectName, bool yes) {
    QPushButton* button = AddButton(objectName);
    const QSize side(AssetNames::kAnswerIconSide, AssetNames::kAnswerIconSide);
    button->setIcon(QIcon(UIManager::SpriteShown(
        AssetNames::InFolder(AssetNames::kUiKitFolder, yes ? AssetNames::kAnswerYes : AssetNames::kAnswerNo), side)));
    button->setIconSize(side);
    return button;
}

void DialogFace::SetCaption(QPushButton* button, const std::string& text) {
    // Button captions are plain: a button draws no markup, so the tags are left out.
    button->setText(RichText::Caption(text));
    Fit();
}

void DialogFace::Fit() {
    // A canvas 400 wide gives 400, one 800 wide gives 460.
    const int width = std::min(kWidth, parentWidget() ? parentWidget()->width() : kWidth);
    setFixedWidth(width);
    // Runs the pending layout now rather than on a later event loop pass.
    layout()->activate();
    // The wrapped texts make the height depend on the width.
    const int height =
        layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : layout()->totalSizeHint().height();
    // Contents taller than the canvas are held to its height: 700 needed in a canvas of 600 gives
    // 600.
    setFixedHeight(std::min(height, parentWidget() ? parentWidget()->height() : height));
}
