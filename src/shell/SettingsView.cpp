/*
 * Shows the player's settings as controls and passes each change on to SettingsManager. MakeWidget
 * builds the face and connects the signals, Setup fills the controls from the settings, and
 * FollowWindow refills those that depend on the game window or the currency setup. The handlers
 * act only while the window is on, and the fills block the signals that would otherwise come back
 * as changes. Changes made here stay in memory until SaveAndClose has them saved.
 */
#include "shell/SettingsView.h"

#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "ui/BookkeeperView.h"
#include "ui/ButtonPressing.h"
#include "ui/DialogFace.h"
#include "ui/DialogKeys.h"
#include "ui/EventWatcher.h"
#include "ui/KeyedText.h"
#include "ui/RichText.h"
#include "ui/UIManager.h"
#include "utils/Helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

QLabel* Caption(QWidget* parent, const char* key) {
    auto* label = new QLabel(parent);
    KeyedText::Set(label, key);
    return label;
}

QSlider* Slider(QWidget* parent, const char* name) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(name);
    slider->setRange(0, SettingsView::kSliderSteps);
    slider->setMinimumWidth(220);
    return slider;
}

QCheckBox* Toggle(QWidget* parent, const char* name, const char* key) {
    auto* toggle = new QCheckBox(parent);
    toggle->setObjectName(name);
    KeyedText::Set(toggle, key);
    ButtonPressing::Attach(toggle);
    return toggle;
}

// A control's change reaches the settings only while the window is shown: filling it is no change.
void WhileShown(const BaseView& view, const std::function<void(SettingsManager&)>& change) {
    if (!view.isOn())
        return;
    if (SettingsManager* settings = SettingsManager::instance())
        change(*settings);
}

// Rounds to the nearest step, where a plain cast would cut down: 0.756 gives 76, not 75.
int SliderValue(float volume) {
    return static_cast<int>(std::lround(volume * SettingsView::kSliderSteps));
}

// The value becomes a float before the division: 37 gives 0.37, where whole-number division would
// give 0 for every step below 100.
float Volume(const QSlider* slider) {
    return static_cast<float>(slider->value()) / SettingsView::kSliderSteps;
}

}  // namespace

QWidget* SettingsView::MakeWidget(QWidget* canvas) {
    face_ = new DialogFace(canvas);
    // No message line: the controls follow the header.
    face_->message()->hide();
    face_->setObjectName("SettingsView");
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    soundSlider_ = Slider(face_, "SoundSlider");
    envSlider_ = Slider(face_, "EnvSlider");
    musicSlider_ = Slider(face_, "MusicSlider");
    grid->addWidget(Caption(face_, "settings_sound"), 0, 0);
    grid->addWidget(soundSlider_, 0, 1);
    grid->addWidget(Caption(face_, "settings_environment"), 1, 0);
    grid->addWidget(envSlider_, 1, 1);
    grid->addWidget(Caption(face_, "settings_music"), 2, 0);
    grid->addWidget(musicSlider_, 2, 1);
    resolutionDropdown_ = new QComboBox(face_);
    resolutionDropdown_->setObjectName("ResolutionDropdown");
    languageDropdown_ = new QComboBox(face_);
    languageDropdown_->setObjectName("LanguageDropdown");
    grid->addWidget(Caption(face_, "settings_resolution"), 3, 0);
    grid->addWidget(resolutionDropdown_, 3, 1);
    grid->addWidget(Caption(face_, "settings_language"), 4, 0);
    grid->addWidget(languageDropdown_, 4, 1);
    currencyButton_ = new QPushButton(face_);
    currencyButton_->setObjectName("SetCurrencyBtn");
    currencyButton_->setMinimumHeight(34);
    ButtonPressing::Attach(currencyButton_);
    grid->addWidget(Caption(face_, "settings_currency"), 5, 0);
    grid->addWidget(currencyButton_, 5, 1);
    fullscreenToggle_ = Toggle(face_, "FullscreenToggle", "settings_fullscreen");
    autoBalanceToggle_ = Toggle(face_, "AutoBalanceToggle", "settings_autoBalance");
    showBoardsSelectorToggle_ = Toggle(face_, "ShowBoardsSelectorToggle", "settings_boardsSelector");
    // The toggles carry their own captions, so each spans both columns.
    grid->addWidget(fullscreenToggle_, 6, 0, 1, 2);
    grid->addWidget(autoBalanceToggle_, 7, 0, 1, 2);
    grid->addWidget(showBoardsSelectorToggle_, 8, 0, 1, 2);
    // The grid was made without a parent and gets its owner here; the controls in it already
    // belong to the face.
    face_->content()->addLayout(grid);
    QPushButton* close = face_->AddTextButton("Close");
    KeyedText::Set(close, "settings_close");

    // These connections have no context object and last as long as their controls, so the view has
    // to outlive the face. The auto-fill toggle has no handler: SaveAndClose reads it.
    QObject::connect(soundSlider_, &QSlider::valueChanged, [this](int) { SoundVolumeChanged(); });
    QObject::connect(envSlider_, &QSlider::valueChanged, [this](int) { EnvironmentVolumeChanged(); });
    QObject::connect(musicSlider_, &QSlider::valueChanged, [this](int) { MusicVolumeChanged(); });
    QObject::connect(fullscreenToggle_, &QCheckBox::toggled, [this](bool) { FullscreenChanged(); });
    QObject::connect(showBoardsSelectorToggle_, &QCheckBox::toggled, [this](bool) { BoardsSelectorChanged(); });
    // Unlike currentIndexChanged, activated comes only from the player's own choice, so filling or
    // selecting in code does not set it off.
    QObject::connect(resolutionDropdown_, &QComboBox::activated, [this](int) { ResolutionChanged(); });
    QObject::connect(languageDropdown_, &QComboBox::activated, [this](int) { LanguageChanged(); });
    QObject::connect(currencyButton_, &QPushButton::clicked, [this] { OnSetupCurrencyBtn(); });
    QObject::connect(close, &QPushButton::clicked, [this] { SaveAndClose(); });
    face_->SetHeader(Localization::StringForKey("settings_title"));
    // Maximised or made full screen by the window manager, the window has another size to show.
    gameWindowWatcher_ = new EventWatcher(canvas->window(), [this](QEvent& event) {
        // While the window is off nothing needs refilling: Show brings the controls up to date
        // before it comes on.
        if ((event.type() == QEvent::Resize || event.type() == QEvent::WindowStateChange) && isOn())
            FollowWindow();
    });
    return face_;
}

void SettingsView::OnDestroy() {
    // The watcher sits on the game window, which can outlive this view, and its callback uses
    // this, so it goes first. If the game window has already taken it along, the QPointer is null
    // and the delete does nothing.
    delete gameWindowWatcher_.data();
    BaseView::OnDestroy();
}

void SettingsView::Setup() {
    const SettingsManager* settings = SettingsManager::instance();
    if (!settings) {
        Debug::LogError("SettingsView: no settings to show");
        return;
    }
    // Set only once there are settings to read, so a Show that found none tries the whole fill
    // again next time.
    setUp_ = true;
    if (!face_)
        return;
    // Filling the controls is no change of the player's.
    const QSignalBlocker sound(soundSlider_), env(envSlider_), music(musicSlider_), autoBalance(autoBalanceToggle_),
        boards(showBoardsSelectorToggle_), language(languageDropdown_);
    soundSlider_->setValue(SliderValue(settings->soundVolume));
    envSlider_->setValue(SliderValue(settings->envVolume));
    musicSlider_->setValue(SliderValue(settings->musicVolume));
    autoBalanceToggle_->setChecked(settings->autoBalance);
    showBoardsSelectorToggle_->setChecked(settings->showBoardsSelector);
    // Entries go in in the order of Localizations, because LanguageChanged uses the chosen index
    // to look up the code in that same list.
    languageDropdown_->clear();
    for (const std::string& code : Localization::Localizations)
        languageDropdown_->addItem(QString::fromStdString(Localization::NameOfLanguage(code)));
    const auto& codes = Localization::Localizations;
    const auto current = std::find(codes.begin(), codes.end(), settings->currentLanguage);
    // The place in the list is the index, so the third code gives 2. A language outside the list
    // gives -1, nothing selected, and the placeholder below names it instead.
    languageDropdown_->setCurrentIndex(current == codes.end() ? -1 : static_cast<int>(current - codes.begin()));
    languageDropdown_->setPlaceholderText(
        QString::fromStdString(Localization::NameOfLanguage(settings->currentLanguage)));
    FollowWindow();
}

void SettingsView::FollowWindow() {
    const SettingsManager* settings = SettingsManager::instance();
    if (!settings || !face_)
        return;
    // This also runs while the window is on, when the handlers' isOn check would let a fill
    // through: without the blocker, setChecked would call FullscreenChanged, which calls this
    // again.
    const QSignalBlocker fullscreen(fullscreenToggle_), resolution(resolutionDropdown_);
    fullscreenToggle_->setChecked(settings->IsFullscreen());
    const QString caption = QString::fromStdString(Helpers::StringFromResolution(settings->CurrentResolution()));
    resolutionDropdown_->clear();
    for (const ScreenResolution& allowed : SettingsManager::allowedResolutions)
        resolutionDropdown_->addItem(QString::fromStdString(Helpers::StringFromResolution(allowed)));
    // A size outside the list shows as it is, with nothing selected.
    resolutionDropdown_->setPlaceholderText(caption);
    // The match is by text, so entries and caption must both come from StringFromResolution;
    // findText gives -1 when none is equal.
    resolutionDropdown_->setCurrentIndex(resolutionDropdown_->findText(caption));
    RelabelCurrencyButton();
}

// Run with every FollowWindow, so the symbol is fresh when the currency setup hands back to Show.
void SettingsView::RelabelCurrencyButton() {
    if (const SettingsManager* settings = SettingsManager::instance(); settings && currencyButton_)
        currencyButton_->setText(RichText::LiteralCaption(settings->currentCurrencySymbol));
}

// Only the first Show fills everything. Later ones leave the volumes, the language and the other
// two toggles as the controls last stood, so a change made to them elsewhere needs a call of Setup
// to appear.
void SettingsView::Show() {
    if (!setUp_)
        Setup();
    else
        // The window may have been resized or switched by hand since.
        FollowWindow();
    BaseView::Show();
}

// The header is given as finished text, not by key like the captions, so it has to be fetched
// again for a new language.
void SettingsView::Relabel() {
    if (face_)
        face_->SetHeader(Localization::StringForKey("settings_title"));
    BaseView::Relabel();
}

// A drag sends valueChanged at each step, so the volume follows the slider before it is let go:
// step 25 passes 0.25.
void SettingsView::SoundVolumeChanged() {
    WhileShown(*this, [this](SettingsManager& settings) { settings.SetSoundVolume(Volume(soundSlider_)); });
}

void SettingsView::EnvironmentVolumeChanged() {
    WhileShown(*this, [this](SettingsManager& settings) { settings.SetEnvironmentVolume(Volume(envSlider_)); });
}

void SettingsView::MusicVolumeChanged() {
    WhileShown(*this, [this](SettingsManager& settings) { settings.SetMusicVolume(Volume(musicSlider_)); });
}

// After the change FollowWindow sets the toggle again from IsFullscreen, so it shows the state the
// settings report, not merely the one clicked.
void SettingsView::FullscreenChanged() {
    WhileShown(*this, [this](SettingsManager& settings) { settings.SetFullscreen(fullscreenToggle_->isChecked()); });
    // Out of full screen the window takes another size, which the resolution's caption shows.
    if (isOn())
        FollowWindow();
}

void SettingsView::BoardsSelectorChanged() {
    WhileShown(*this, [this](SettingsManager& settings) {
        // Only the field changes here; SaveAndClose has it saved with the rest.
        settings.showBoardsSelector = showBoardsSelectorToggle_->isChecked();
    });
}

void SettingsView::ResolutionChanged() {
    if (!isOn())
        return;
    const int index = resolutionDropdown_->currentIndex();
    SettingsManager* settings = SettingsManager::instance();
    // FollowWindow adds one entry per allowed resolution in order, so index 2 means
    // allowedResolutions[2]. The check for a negative index must come before the cast, which would
    // turn -1 into a huge position.
    if (!settings || index < 0 || index >= static_cast<int>(SettingsManager::allowedResolutions.size()))
        return;
    settings->SetResolution(SettingsManager::allowedResolutions[static_cast<std::size_t>(index)]);
    // Shows the size the settings now report, which becomes the placeholder if it is not one of
    // the entries.
    FollowWindow();
}

void SettingsView::LanguageChanged() {
    if (!isOn())
        return;
    const int index = languageDropdown_->currentIndex();
    SettingsManager* settings = SettingsManager::instance();
    if (!settings || index < 0 || index >= static_cast<int>(Localization::Localizations.size()))
        return;
    settings->SetLanguage(Localization::Localizations[static_cast<std::size_t>(index)]);
    // Keeps the placeholder in step with the language; it is seen only while no entry is selected.
    languageDropdown_->setPlaceholderText(
        QString::fromStdString(Localization::NameOfLanguage(settings->currentLanguage)));
}

void SettingsView::SaveAndClose() {
    // A second close or a Back after the window has gone must not open the menu again.
    if (!isOn())
        return;
    SettingsManager* settings = SettingsManager::instance();
    if (settings) {
        // This toggle is stored only here, and before SaveSettings, or the file would keep the old
        // value.
        if (autoBalanceToggle_)
            settings->autoBalance = autoBalanceToggle_->isChecked();
        settings->SaveSettings();
    }
    UIManager* ui = UIManager::instance();
    // An open bookkeeper is refreshed after autoBalance is stored, so that it can pick up the new
    // value.
    if (ui && ui->bookKeeper && ui->bookKeeper->isOn())
        ui->bookKeeper->UpdateUI();
    // Without settings nothing is saved, but the window still closes and the menu still comes.
    Hide();
    if (ui)
        ui->ShowMenu();
}

void SettingsView::OnSetupCurrencyBtn() {
    if (!isOn())
        return;
    UIManager* ui = UIManager::instance();
    // Checked before Hide, so the window does not vanish with nothing to take its place.
    if (!ui)
        return;
    // Hides without saving. Changes already applied stay in SettingsManager, and an unsaved
    // auto-fill tick stays in its control, since once Setup has run the returning Show does not
    // refill it.
    Hide();
    ui->ShowCurrencySetup([this] { Show(); });
}

// Back takes the same way out as the close button, so leaving by key keeps the changes too.
bool SettingsView::AnswerKeys() {
    return DialogKeys::OnBack([this] { SaveAndClose(); });
}
