#pragma once

#include "ui/BaseView.h"

#include <QPointer>

#include <cstdint>

class DialogFace;
class QCheckBox;
class QComboBox;
class QPushButton;
class QSlider;

// The user's settings: three volumes, full screen, resolution, language, the bookkeeper's
// auto-fill button, the board chooser switch and, through the currency setup, the currency. The
// controls are filled when the window first runs, and their handlers act only while it is shown,
// so filling applies nothing. Volumes, full screen, resolution, language and the switch apply at
// once; the auto-fill switch applies, and everything is written to settings.dat, on save and close.
class SettingsView : public BaseView {
public:
    // Sliders run in hundredths of the volume.
    static constexpr int kSliderSteps = 100;

    // Fills every control from the settings.
    void Setup();
    void Show() override;
    using BaseView::Show;

    void SoundVolumeChanged();
    void EnvironmentVolumeChanged();
    void MusicVolumeChanged();
    void FullscreenChanged();
    void BoardsSelectorChanged();
    void ResolutionChanged();
    void LanguageChanged();
    // The close button and Escape.
    void SaveAndClose();
    void OnSetupCurrencyBtn();
    void Relabel() override;

    // The face's parts, for tests; null without a face.
    QSlider* soundSlider() const { return soundSlider_; }
    QSlider* envSlider() const { return envSlider_; }
    QSlider* musicSlider() const { return musicSlider_; }
    QCheckBox* autoBalanceToggle() const { return autoBalanceToggle_; }
    QCheckBox* fullscreenToggle() const { return fullscreenToggle_; }
    QCheckBox* showBoardsSelectorToggle() const { return showBoardsSelectorToggle_; }
    QComboBox* resolutionDropdown() const { return resolutionDropdown_; }
    QComboBox* languageDropdown() const { return languageDropdown_; }
    QPushButton* currencyButton() const { return currencyButton_; }

protected:
    QWidget* MakeWidget(QWidget* canvas) override;
    void OnDestroy() override;
    bool AnswerKeys() override;

private:
    // What follows the window rather than the settings: its size and full screen, and the
    // currency symbol the currency setup may have changed.
    void FollowWindow();
    void RelabelCurrencyButton();

    bool setUp_ = false;
    DialogFace* face_ = nullptr;
    QSlider* soundSlider_ = nullptr;
    QSlider* envSlider_ = nullptr;
    QSlider* musicSlider_ = nullptr;
    QCheckBox* autoBalanceToggle_ = nullptr;
    QCheckBox* fullscreenToggle_ = nullptr;
    QCheckBox* showBoardsSelectorToggle_ = nullptr;
    QComboBox* resolutionDropdown_ = nullptr;
    QComboBox* languageDropdown_ = nullptr;
    QPushButton* currencyButton_ = nullptr;
    // The game window, resized or switched by its window manager while the window is shown.
    QPointer<QObject> gameWindowWatcher_;
};
