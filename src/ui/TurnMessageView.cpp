#include "ui/TurnMessageView.h"

#include "engine/GameObject.h"
#include "game/CameraGlide.h"
#include "ui/FadeInOut.h"
#include "ui/RichText.h"
#include "ui/UIManager.h"
#include "ui/WindowStyle.h"

#include <QLabel>

#include <utility>

namespace {

// How long after the hand-over a banner waiting for the view may still come up, in seconds.
constexpr double kLatestShow = 2.0;

}  // namespace

void TurnMessageView::OnCreate() {
    fader = gameObject()->getComponent<FadeInOut>();
    if (!fader)
        fader = gameObject()->addComponent<FadeInOut>();
    // Over the board's panels and the sheet, behind every window.
    if (QWidget* canvas = UIManager::canvas(ScreenLayer::Banner)) {
        label_ = new QLabel(canvas);
        label_->setObjectName(QStringLiteral("TurnMessageView"));
        label_->setAlignment(Qt::AlignCenter);
        label_->setStyleSheet(WindowStyle::Sheet(StyleRole::TurnMessage));
        label_->setAttribute(Qt::WA_TransparentForMouseEvents);
        fader->SetWidget(label_);
    }
}

QLabel* TurnMessageView::label() const {
    return label_.data();
}

void TurnMessageView::OnDestroy() {
    delete label_.data();
}

void TurnMessageView::Place() {
    const QWidget* canvas = label_->parentWidget();
    label_->adjustSize();
    // Over the board, a third of the way down.
    label_->move((canvas->width() - label_->width()) / 2, canvas->height() / 3 - label_->height() / 2);
}

void TurnMessageView::Show(std::string text) {
    title = std::move(text);
    if (!CameraGlide::super) {
        FadeIn();
        return;
    }
    // A banner still up names the player before, whose turn is over: it goes at once.
    fader->OnFadedOut();
    // A faded-out banner is off, and so would be its wait; it stays see-through meanwhile.
    gameObject()->setActive(true);
    startTask(ShowOnArrival(title, scene().clock().time() + kLatestShow));
}

void TurnMessageView::FadeIn() {
    if (label_) {
        RichText::SetOn(label_, RichText::FromModel(title));
        Place();
    }
    fader->FadeIn();
    startTask(FadeOutLater(title, secondsToShow));
}

Task TurnMessageView::ShowOnArrival(std::string shown, double latest) {
    // The banner names the new player once the view has come to them: never over the token of
    // the one before.
    co_await until([] { return !CameraGlide::super; });
    // Any later the player's turn is under way, or the next one's: no banner then.
    if (title == shown && scene().clock().time() > latest)
        fader->OnFadedOut();
    else if (title == shown)
        FadeIn();
}

Task TurnMessageView::FadeOutLater(std::string shown, double wait) {
    co_await seconds(wait);
    if (title == shown)
        fader->FadeOut();
}
