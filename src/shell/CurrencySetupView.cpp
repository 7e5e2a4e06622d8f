/*
 * Runs the dialog in which the player picks a pay multiplier, a currency sign and the side the
 * sign stands on. The slider and the typed salaries are two ways to the same number: a salary is
 * turned back into a slider step, and both end in OnCurrencyModChanged, which rewrites the samples
 * and keeps the multiplier. Show loads working copies from the settings and has to do so before
 * the first refresh. OnDone writes the copies back, while OnCancel leaves the currency settings
 * alone. The widgets are checked for null before use, so the choice can also be worked out without
 * a face.
 */
#include "shell/CurrencySetupView.h"

#include "config/GameSettingsManager.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "ui/ButtonPressing.h"
#include "ui/DialogFace.h"
#include "ui/DialogKeys.h"
#include "ui/KeyedText.h"
#include "ui/RichText.h"
#include "ui/WindowStyle.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Indexed by the Salary value, as are the two arrays below, so the order of the three must match
// that enum.
constexpr std::array<const char*, 3> kSalaryKeys = {"currencySetup_perHour", "currencySetup_perMonth",
                                                    "currencySetup_perYear"};
// Hours in each period: an hourly pay is multiplied by them to show a sample, and a typed salary
// is divided by them to get back to the hourly pay.
constexpr std::array<int64_t, 3> kSalaryHours = {1, CurrencySetupView::kHoursPerMonth,
                                                 CurrencySetupView::kHoursPerYear};
constexpr std::array<const char*, 3> kSalaryNames = {"PerHour", "PerMonth", "PerYear"};

std::size_t Index(CurrencySetupView::Salary salary) {
    return static_cast<std::size_t>(salary);
}

QPushButton* TextButton(QWidget* parent, const QString& name) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setMinimumSize(160, 34);
    ButtonPressing::Attach(button);
    return button;
}

// Starts hidden because it shares its grid cell with a text button; one of the two is shown at a
// time.
QLineEdit* Input(QWidget* parent, const QString& name) {
    auto* input = new QLineEdit(parent);
    input->setObjectName(name);
    input->setMinimumSize(160, 34);
    input->hide();
    return input;
}

QLabel* Caption(QWidget* parent, const char* key) {
    auto* label = new QLabel(parent);
    KeyedText::Set(label, key);
    return label;
}

}  // namespace

// Builds the controls without values. The slider gets its range, position and handler in Show, and
// the sample texts come from OnCurrencyModChanged.
QWidget* CurrencySetupView::MakeWidget(QWidget* canvas) {
    face_ = new DialogFace(canvas);
    // No message line: the controls follow the header.
    face_->message()->hide();
    face_->setObjectName("CurrencySetupView");
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    modificator_ = new QSlider(Qt::Horizontal, face_);
    modificator_->setObjectName("Modificator");
    modValue_ = new QLabel(face_);
    modValue_->setObjectName("ModValue");
    grid->addWidget(modificator_, 0, 0, 1, 2);
    grid->addWidget(modValue_, 0, 2);
    // Row 0 holds the slider, so salary i goes to row i + 1: the three take rows 1 to 3 and the
    // sign follows in row 4.
    for (std::size_t i = 0; i < salaryTexts_.size(); ++i) {
        const auto salary = static_cast<Salary>(i);
        const int row = static_cast<int>(i) + 1;
        grid->addWidget(Caption(face_, kSalaryKeys[i]), row, 0);
        salaryTexts_[i] = TextButton(face_, kSalaryNames[i]);
        salaryInputs_[i] = Input(face_, QString(kSalaryNames[i]) + "Input");
        // The upper bound fits a 32-bit int, which QIntValidator requires. QLineEdit holds back
        // editingFinished while the text is not acceptable, so an emptied field reports nothing.
        salaryInputs_[i]->setValidator(new QIntValidator(0, 999999999, salaryInputs_[i]));
        grid->addWidget(salaryTexts_[i], row, 1);
        grid->addWidget(salaryInputs_[i], row, 1);
        QObject::connect(salaryTexts_[i], &QPushButton::clicked, [this, salary] { OnChangeSalary(salary); });
        // Fires on Enter and also when the focus leaves the field, so clicking elsewhere enters
        // the number too.
        QObject::connect(salaryInputs_[i], &QLineEdit::editingFinished, [this, salary] {
            OnSalaryChanged(salary, salaryInputs_[Index(salary)]->text().toStdString());
        });
    }
    grid->addWidget(Caption(face_, "currencySetup_symbol"), 4, 0);
    symbolText_ = TextButton(face_, "CurrencySymbol");
    symbolInput_ = Input(face_, "CurrencySymbolInput");
    grid->addWidget(symbolText_, 4, 1);
    grid->addWidget(symbolInput_, 4, 1);
    symbolRefused_ = Caption(face_, "currencySetup_symbolTooLong");
    symbolRefused_->setObjectName("SymbolRefused");
    symbolRefused_->setStyleSheet(WindowStyle::Sheet(StyleRole::Refused));
    symbolRefused_->hide();
    grid->addWidget(symbolRefused_, 4, 2);
    QObject::connect(symbolText_, &QPushButton::clicked, [this] { OnCurrencySymbolPressed(); });
    // This field has no validator; the cleaning and the length check happen in
    // OnCurrencySymbolEntered.
    QObject::connect(symbolInput_, &QLineEdit::editingFinished,
                     [this] { OnCurrencySymbolEntered(symbolInput_->text().toStdString()); });
    auto* sides = new QHBoxLayout;
    leftButton_ = TextButton(face_, "LeftPosition");
    rightButton_ = TextButton(face_, "RightPosition");
    // The side chosen shows pressed.
    leftButton_->setCheckable(true);
    rightButton_->setCheckable(true);
    sides->addWidget(leftButton_);
    sides->addWidget(rightButton_);
    QObject::connect(leftButton_, &QPushButton::clicked, [this] { OnSymbolPositionPressed("L"); });
    QObject::connect(rightButton_, &QPushButton::clicked, [this] { OnSymbolPositionPressed("R"); });
    face_->content()->addLayout(grid);
    face_->content()->addLayout(sides);

    QPushButton* done = face_->AddTextButton("Done");
    KeyedText::Set(done, "currencySetup_done");
    QObject::connect(done, &QPushButton::clicked, [this] { OnDone(); });
    QPushButton* cancel = face_->AddTextButton("Cancel");
    KeyedText::Set(cancel, "currencySetup_cancel");
    QObject::connect(cancel, &QPushButton::clicked, [this] { OnCancel(); });
    face_->SetHeader(Localization::StringForKey("currencySetup_title"));
    return face_;
}

// The header was given as finished text rather than as a key, so it has to be looked up again
// here.
void CurrencySetupView::Relabel() {
    if (face_)
        face_->SetHeader(Localization::StringForKey("currencySetup_title"));
    BaseView::Relabel();
}

std::string CurrencySetupView::SamplesText() const {
    std::string text;
    for (std::size_t i = 0; i < samples_.size(); ++i)
        text += (i ? "\n" : "") + Localization::StringForKey(kSalaryKeys[i]) + ": " + samples_[i];
    return text;
}

// Drops control and format characters first and trims afterwards, so that a space behind an
// invisible character goes as well. A tab followed by "kr " becomes "kr"; spaces inside the sign
// stay. The halves of a surrogate pair belong to another category and pass through.
std::string CurrencySetupView::CleanSymbol(const std::string& typed) {
    QString symbol;
    for (const QChar c : QString::fromStdString(typed))
        if (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format)
            symbol += c;
    return symbol.trimmed().toStdString();
}

void CurrencySetupView::Show(std::function<void()> onClosed) {
    onClosed_ = std::move(onClosed);
    const SettingsManager* settings = SettingsManager::instance();
    if (!settings) {
        Debug::LogError("CurrencySetupView: no settings to set up");
        return;
    }
    // Working copies: the handlers change these, and the settings stay as they were until OnDone.
    currencyPosition_ = settings->currentCurrencyPosition;
    symbol_ = settings->currentCurrencySymbol;
    mod_ = settings->currentCurrencyMod;
    // The slider counts tenths, so a multiplier of 1.5 is step 15. Rounding matters because a
    // float product just under a whole number would otherwise be cut to the step below.
    const int value = static_cast<int>(std::lround(settings->currentCurrencyMod * 10));
    if (modificator_) {
        CloseInputs();
        symbolRefused_->hide();
        // On a later Show the slider still has its old handler, and setting the range or value
        // would call it halfway through. The refresh is made once, at the end of Show.
        const QSignalBlocker quiet(modificator_);
        modificator_->setRange(SettingsManager::minCurrencyModSliderValue, SettingsManager::maxCurrencyModSliderValue);
        modificator_->setSingleStep(1);
        modificator_->setValue(value);
        // Drops whatever is connected to the slider's signals before connecting again; otherwise
        // each Show would add one more handler and a single move would refresh several times.
        QObject::disconnect(modificator_, nullptr, nullptr, nullptr);
        QObject::connect(modificator_, &QSlider::valueChanged, [this](int changed) { OnCurrencyModChanged(changed); });
        symbolInput_->setText(QString::fromStdString(symbol_));
        RelabelSideButtons();
    }
    BaseView::Show();
    ActivateView();
    // The value is read back from the slider because setValue holds it within the range; without a
    // slider the rounded setting is used as it is.
    OnCurrencyModChanged(modificator_ ? modificator_->value() : value);
    if (face_)
        MoveToOrigin();
}

// Step 15 gives a multiplier of 1.5, so the hourly sample is 1.5 times kPerHourValue, and the
// other two are that amount times their hours.
void CurrencySetupView::OnCurrencyModChanged(int sliderValue) {
    const float multiplier = static_cast<float>(sliderValue) * 0.1f;
    const float hourly = multiplier * static_cast<float>(kPerHourValue);
    // Made from the working copies, so the samples preview a sign and side that are not saved yet.
    const NumberFormat format = SettingsManager::MoneyFormat(currencyPosition_, symbol_);
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        samples_[i] = format.FormatCurrency(std::llround(hourly * static_cast<float>(kSalaryHours[i])), 0);
        if (salaryTexts_[i]) {
            salaryTexts_[i]->setText(RichText::LiteralCaption(samples_[i]));
            // Plain digits without sign or separators, since OnSalaryChanged reads this text back
            // as a whole number.
            salaryInputs_[i]->setText(QString::number(std::llround(hourly * static_cast<float>(kSalaryHours[i]))));
        }
    }
    if (leftButton_) {
        // A click toggles a checkable button by itself. Setting both from the chosen side keeps
        // exactly that one pressed, even when it is clicked again.
        leftButton_->setChecked(currencyPosition_ == kSymbolLeft);
        rightButton_->setChecked(currencyPosition_ == kSymbolRight);
    }
    if (modValue_)
        modValue_->setText(QStringLiteral("× %1").arg(static_cast<double>(multiplier), 0, 'f', 1));
    mod_ = multiplier;
    Debug::Log("OnCurrencyModChanged to x" + QString::number(static_cast<double>(multiplier)).toStdString());
    if (face_)
        face_->Fit();
}

// Puts the text buttons back in place of their inputs. The methods that open an input call this
// first, so at most one is open.
void CurrencySetupView::CloseInputs() {
    for (std::size_t i = 0; i < salaryInputs_.size(); ++i) {
        if (!salaryInputs_[i])
            continue;
        salaryInputs_[i]->hide();
        salaryTexts_[i]->show();
    }
    if (symbolInput_) {
        symbolInput_->hide();
        symbolText_->show();
    }
}

// Asks about visibility relative to the face, so an open input counts even while the face itself
// is not on screen.
bool CurrencySetupView::AnyInputOpen() const {
    for (const QLineEdit* input : salaryInputs_)
        if (input && input->isVisibleTo(face_))
            return true;
    return symbolInput_ && symbolInput_->isVisibleTo(face_);
}

// Marks the coming frame as still belonging to the field. By then the input is closed and
// AnyInputOpen no longer tells; an edit ended at frame count 41 makes AnswerKeys decline at 42 and
// answer again at 43.
void CurrencySetupView::EditEnded() {
    editEndedFrame_ = Scene::current().clock().frameCount() + 1;
}

void CurrencySetupView::OnChangeSalary(Salary salary) {
    if (!face_)
        return;
    CloseInputs();
    salaryTexts_[Index(salary)]->hide();
    salaryInputs_[Index(salary)]->show();
    salaryInputs_[Index(salary)]->setFocus();
    salaryInputs_[Index(salary)]->selectAll();
}

void CurrencySetupView::OnCurrencySymbolPressed() {
    if (!face_)
        return;
    CloseInputs();
    symbolText_->hide();
    symbolInput_->show();
    symbolInput_->setFocus();
    symbolInput_->selectAll();
}

// Turns a typed salary into the nearest slider step. The division by hours drops the fraction, and
// a result below 1, as from 0, counts as 1. Twice kPerHourValue typed per hour gives step 20,
// before the limits apply. The typed amount itself is not kept: the samples are worked out again
// from the step.
void CurrencySetupView::OnSalaryChanged(Salary salary, const std::string& typed) {
    bool parsed = false;
    const qlonglong number = QString::fromStdString(typed).trimmed().toLongLong(&parsed);
    // Not a number: the input stays open for another try.
    if (!parsed)
        return;
    const int64_t hours = kSalaryHours[Index(salary)];
    const int64_t hourly = std::max<int64_t>(1, number / hours);
    const float slider = static_cast<float>(hourly) / static_cast<float>(kPerHourValue) * 10;
    // The slider rounds to a whole step and holds it within its range.
    const int value = static_cast<int>(
        std::clamp<float>(std::round(slider), static_cast<float>(SettingsManager::minCurrencyModSliderValue),
                          static_cast<float>(SettingsManager::maxCurrencyModSliderValue)));
    EditEnded();
    if (modificator_) {
        // Blocked because setValue reports nothing when the step is unchanged. The call below
        // refreshes either way, exactly once, and replaces the typed number with the amount for
        // the step.
        const QSignalBlocker quiet(modificator_);
        modificator_->setValue(value);
        CloseInputs();
    }
    OnCurrencyModChanged(modificator_ ? modificator_->value() : value);
}

void CurrencySetupView::OnCurrencySymbolEntered(const std::string& typed) {
    const std::string symbol = CleanSymbol(typed);
    // Counted in code points, so a sign stored as a surrogate pair counts as one character. A
    // refused sign leaves the input open and symbol_ unchanged.
    if (QString::fromStdString(symbol).toUcs4().size() > kSymbolMaxLength) {
        Debug::LogWarning("CurrencySetupView: a currency sign of more than " + std::to_string(kSymbolMaxLength) +
                          " characters is refused");
        if (symbolRefused_)
            symbolRefused_->show();
        return;
    }
    EditEnded();
    // An empty sign keeps the one before.
    if (!symbol.empty())
        symbol_ = symbol;
    if (face_) {
        symbolRefused_->hide();
        // Shows the sign as kept: cleaned, or the earlier one when nothing was left of the typed
        // text.
        symbolInput_->setText(QString::fromStdString(symbol_));
        CloseInputs();
    }
    RelabelSideButtons();
    OnCurrencyModChanged(modificator_ ? modificator_->value() : static_cast<int>(std::lround(mod_ * 10)));
}

// The side buttons show the plain kPerHourValue, not the multiplied pay, so they need new texts
// when the sign changes but not when the slider moves.
void CurrencySetupView::RelabelSideButtons() {
    if (!face_)
        return;
    const std::string pay = std::to_string(kPerHourValue);
    symbolText_->setText(RichText::LiteralCaption(symbol_));
    leftButton_->setText(RichText::LiteralCaption(symbol_ + " " + pay));
    rightButton_->setText(RichText::LiteralCaption(pay + " " + symbol_));
}

void CurrencySetupView::OnSymbolPositionPressed(const std::string& side) {
    if (side == "L")
        currencyPosition_ = kSymbolLeft;
    else if (side == "R")
        currencyPosition_ = kSymbolRight;
    else
        return Debug::LogWarning("CurrencySetupView: no side '" + side + "'");
    // The samples carry the sign, so they are made again for the new side; without a slider the
    // step comes from mod_, 1.5 giving 15.
    OnCurrencyModChanged(modificator_ ? modificator_->value() : static_cast<int>(std::lround(mod_ * 10)));
}

// Called by both OnDone and OnCancel: declining the choice also counts as having been asked.
void CurrencySetupView::MarkSetUp() {
    GameSettings::GameSettingsManager::Settings().CurrencySetuped = true;
    // Written now: a restart must not ask again.
    GameSettings::GameSettingsManager::Save();
}

void CurrencySetupView::OnDone() {
    if (!isOn())
        return;
    MarkSetUp();
    if (SettingsManager* settings = SettingsManager::instance()) {
        // The three values go in before RecreateCulture and SaveSettings, so that both work from
        // the new choice.
        settings->currentCurrencyMod = mod_;
        settings->currentCurrencyPosition = currencyPosition_;
        settings->currentCurrencySymbol = symbol_;
        settings->RecreateCulture();
        // Written now, so that the choice outlives a restart without a visit to the settings.
        settings->SaveSettings();
    }
    Hide();
}

// The working copies are simply left behind; the next Show loads them afresh from the settings.
void CurrencySetupView::OnCancel() {
    if (!isOn())
        return;
    MarkSetUp();
    Hide();
}

void CurrencySetupView::Hide() {
    BaseView::Hide();
    // The callback is taken out of the member before it runs, so a second Hide does not repeat it,
    // and a callback that calls Show again can store a new one without losing it.
    if (auto closed = std::exchange(onClosed_, {}))
        closed();
}

bool CurrencySetupView::AnswerKeys() {
    // A key that ends an edit of a field is the field's.
    if (AnyInputOpen() || Scene::current().clock().frameCount() == editEndedFrame_)
        return false;
    // Back is looked at only when confirm did not answer, so one call does not both save and
    // cancel.
    return DialogKeys::OnConfirm([this] { OnDone(); }) || DialogKeys::OnBack([this] { OnCancel(); });
}
