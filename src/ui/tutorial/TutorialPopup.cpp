#include "ui/tutorial/TutorialPopup.h"

#include "config/Localization.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "player/TemplateText.h"
#include "ui/BalanceView.h"
#include "ui/RichText.h"
#include "ui/UIManager.h"
#include "ui/WindowStyle.h"

#include <QLabel>

#include <algorithm>

namespace {

constexpr int kWidth = 360;
constexpr int kMargin = 12;

}  // namespace

void TutorialPopup::OnCreate() {
    // Over the windows it speaks of, and dimmed with them behind the menus.
    QWidget* canvas = UIManager::canvas(ScreenLayer::Guide);
    if (!canvas)
        return;
    label_ = new QLabel(canvas);
    label_->setObjectName("TutorialPopup");
    label_->setWordWrap(true);
    label_->setTextFormat(Qt::RichText);
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    label_->setStyleSheet(WindowStyle::Sheet(StyleRole::TutorialPopup));
    label_->setFixedWidth(kWidth);
    opacity_.Attach(label_);
    SetAlpha(0);
    // The step's text in the new language, where it stands.
    languageChanged_ =
        NotificationHub::Global().Subscribe<LanguageChanged>([this](const LanguageChanged&) { ShowText(); });
}

void TutorialPopup::OnDestroy() {
    if (fade_)
        cancelTween(*fade_);
    delete label_.data();
}

void TutorialPopup::setupPopup(int32_t key, const OrderedMap<std::string, std::string>& vars) {
    SetAlpha(0);
    key_ = key;
    vars_ = vars;
    ShowText();
    FadeTo(1);
}

void TutorialPopup::ShowText() {
    if (!key_)
        return;
    text_ = *key_ <= 0 ? "Can't find string with key " + std::to_string(*key_)
                       : Helpers::StringWithVars(Localization::StringForKey("tutorial" + std::to_string(*key_)), vars_);
    if (label_) {
        RichText::SetOn(label_, RichText::FromModel(text_));
        label_->adjustSize();
    }
    Place();
}

void TutorialPopup::OnUpdate() {
    // The window may have been resized, and the sheet shown or hidden, since it was placed.
    if (label_ && label_->isVisible())
        Place();
}

void TutorialPopup::Place() {
    // The bubble sits at the top middle of the window layer, clear of the HUD; in a small window,
    // where the middle reaches into the balance sheet's tabs, left of the sheet.
    if (!label_)
        return;
    const QWidget* canvas = label_->parentWidget();
    if (!canvas)
        return;
    int left = (canvas->width() - label_->width()) / 2 + static_cast<int>(shift_);
    // Also where a step glides it aside: the sheet's tabs are what the next steps point at.
    if (const UIManager* ui = UIManager::instance()) {
        const QWidget* sheet = ui->balanceView ? ui->balanceView->root() : nullptr;
        if (sheet && sheet->isVisible()) {
            const int sheetLeft =
                sheet->mapTo(canvas->window(), QPoint()).x() - canvas->mapTo(canvas->window(), QPoint()).x();
            left = std::max(kMargin, std::min(left, sheetLeft - kMargin - label_->width()));
        }
    }
    label_->move(left, kMargin);
}

void TutorialPopup::GlideAside(float by, double seconds) {
    if (glide_)
        cancelTween(*glide_);
    glide_ = tween<float>(shift_, shift_ + by, seconds, [this](const float& shift) {
        shift_ = shift;
        Place();
    });
}

void TutorialPopup::ResetPlace() {
    if (glide_)
        cancelTween(*glide_);
    glide_.reset();
    shift_ = 0;
    Place();
}

void TutorialPopup::minimize() {
    FadeTo(0);
}

void TutorialPopup::FadeTo(float target) {
    if (fade_)
        cancelTween(*fade_);
    fade_ = tween<float>(alpha_, target, kFadeSeconds, [this](const float& alpha) { SetAlpha(alpha); });
}

void TutorialPopup::SetAlpha(float alpha) {
    alpha_ = alpha;
    opacity_.Set(alpha);
    if (label_)
        label_->setVisible(alpha > 0);
}
