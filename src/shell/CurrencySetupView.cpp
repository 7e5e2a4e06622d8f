#include "shell/CurrencySetupView.h"

#include "config/Localization.h"
#include "saves/GameSettingsManager.h"
#include "ui/DialogFace.h"
#include "ui/DialogKeys.h"

#include <QPushButton>

#include <utility>

QWidget* CurrencySetupView::MakeWidget(QWidget* canvas) {
    face_ = new DialogFace(canvas);
    face_->setObjectName("CurrencySetupView");
    QPushButton* done = face_->AddTextButton("Done");
    face_->SetCaption(done, Localization::StringForKey("currencySetup_done"));
    QObject::connect(done, &QPushButton::clicked, [this] { OnDone(); });
    QPushButton* cancel = face_->AddTextButton("Cancel");
    face_->SetCaption(cancel, Localization::StringForKey("currencySetup_cancel"));
    QObject::connect(cancel, &QPushButton::clicked, [this] { OnCancel(); });
    return face_;
}

std::string CurrencySetupView::SamplesText() const {
    return Localization::StringForKey("currencySetup_perHour") + ": " + Localization::units::CurrencyFormat(kPerHourValue) + "\n" +
           Localization::StringForKey("currencySetup_perMonth") + ": " +
           Localization::units::CurrencyFormat(kPerHourValue * kHoursPerMonth) + "\n" +
           Localization::StringForKey("currencySetup_perYear") + ": " +
           Localization::units::CurrencyFormat(kPerHourValue * kHoursPerYear);
}

void CurrencySetupView::Show(std::function<void()> onClosed) {
    onClosed_ = std::move(onClosed);
    BaseView::Show();
    ActivateView();
    if (face_) {
        face_->SetHeader(Localization::StringForKey("currencySetup_title"));
        face_->SetMessage(SamplesText());
        MoveToOrigin();
    }
}

void CurrencySetupView::OnDone() {
    if (!isOn())
        return;
    // The currency shown is the one kept: the settings window adds the controls that change it.
    GameSettings::GameSettingsManager::Settings().CurrencySetuped = true;
    Hide();
}

void CurrencySetupView::OnCancel() {
    if (!isOn())
        return;
    GameSettings::GameSettingsManager::Settings().CurrencySetuped = true;
    Hide();
}

void CurrencySetupView::Hide() {
    BaseView::Hide();
    if (auto closed = std::exchange(onClosed_, {}))
        closed();
}

void CurrencySetupView::OnUpdate() {
    if (!TakesKeys())
        return;
    if (DialogKeys::Confirm()) {
        DialogKeys::Click();
        OnDone();
    } else if (DialogKeys::Back())
        OnCancel();
}
