/*
 * Finds the live widget behind each control the tutorial can name. A table gives each control its
 * name and, for window buttons, the window and the button's object name; balance tabs and HUD
 * buttons are reached by their own routes. Nothing is cached: each search starts from the UI
 * manager, so the answer follows the faces as they are now. A failed search is logged and gives
 * null, which callers must expect.
 */
#include "ui/tutorial/TutorialControls.h"

#include "engine/Debug.h"
#include "shell/CharacterView.h"
#include "ui/BalanceView.h"
#include "ui/BookkeeperView.h"
#include "ui/ButtonPressing.h"
#include "ui/NotificationView.h"
#include "ui/UIManager.h"
#include "ui/turn/BankView.h"
#include "ui/turn/ChoiceView.h"
#include "ui/turn/EducationView.h"
#include "ui/turn/EventView.h"
#include "ui/turn/TimeView.h"

#include <QAbstractButton>
#include <QPushButton>

#include <array>
#include <string>

namespace {

// One row of the table. A row with neither window nor object name belongs to a balance tab or a
// HUD button.
struct Place {
    TutorialControl control;
    std::string_view name;
    // The window whose face holds the button; null for the game screen's HUD.
    BaseView* (*window)(UIManager&);
    // The button's object name in that face.
    const char* objectName;
};

// This and the functions after it read the view from the manager at the time of the call, so the
// table can be built before there are any views.
BaseView* Characters(UIManager& ui) {
    return ui.characterView;
}
BaseView* Offer(UIManager& ui) {
    return ui.eventView;
}
BaseView* Education(UIManager& ui) {
    return ui.educationView;
}
BaseView* Choice(UIManager& ui) {
    return ui.choiceView;
}
BaseView* Bookkeeper(UIManager& ui) {
    return ui.bookKeeper;
}
BaseView* Notification(UIManager& ui) {
    return ui.notificationView;
}
BaseView* Time(UIManager& ui) {
    return ui.timeView;
}
BaseView* Bank(UIManager& ui) {
    return ui.bankView;
}

using C = TutorialControl;
// The balance tabs and the HUD's buttons (no window) are found through their owners below.
const auto kPlaces = std::to_array<Place>({
    {C::characterSelectLeftButton, "characterSelectLeftButton", Characters, "PrevCharacterButton"},
    {C::characterSelectRightButton, "characterSelectRightButton", Characters, "NextCharacterButton"},
    {C::characterSelectBackButton, "characterSelectBackButton", Characters, "BackButton"},
    {C::characterConfirmButton, "characterConfirmButton", Characters, "ConfirmButton"},
    {C::characterCreateButton, "characterCreateButton", Characters, "CreateCharacterButton"},
    {C::dreamConfirmButton, "dreamConfirmButton", Characters, "DreamConfirmButton"},
    {C::dreamBackButton, "dreamBackButton", Characters, "DreamBackButton"},
    {C::dreamSelectLeft, "dreamSelectLeft", Characters, "DreamPrevButton"},
    {C::dreamSelectRight, "dreamSelectRight", Characters, "DreamNextButton"},
    {C::diceButton, "diceButton", nullptr, nullptr},
    {C::statIncome, "statIncome", nullptr, nullptr},
    {C::statExpenses, "statExpenses", nullptr, nullptr},
    {C::statActive, "statActive", nullptr, nullptr},
    {C::statPassive, "statPassive", nullptr, nullptr},
    {C::statTime, "statTime", nullptr, nullptr},
    {C::statCharacter, "statCharacter", nullptr, nullptr},
    {C::logBank, "logBank", nullptr, nullptr},
    {C::logStock, "logStock", nullptr, nullptr},
    {C::logSales, "logSales", nullptr, nullptr},
    {C::cardEventBank, "cardEventBank", Offer, "bankButton"},
    {C::cardEventOkay, "cardEventOkay", Offer, "okButton"},
    {C::cardEventCancel, "cardEventCancel", Offer, "cancelButton"},
    {C::educationCancel, "educationCancel", Education, "cancelButton"},
    {C::educationOkay, "educationOkay", Education, "okButton"},
    {C::threeChoiseLeft, "threeChoiseLeft", Choice, "button1"},
    {C::threeChoiseCenter, "threeChoiseCenter", Choice, "button2"},
    {C::threeChoiseRight, "threeChoiseRight", Choice, "button3"},
    {C::threeChoiseCancel, "threeChoiseCancel", Choice, "cancelButton"},
    {C::BookKeeperOk, "BookKeeperOk", Bookkeeper, "doneButton"},
    {C::notificationOk, "notificationOk", Notification, "Done"},
    {C::timeCancel, "timeCancel", Time, "cancelButton"},
    {C::timeOkay, "timeOkay", Time, "okButton"},
    {C::bankDeposit, "bankDeposit", Bank, "depositTab"},
    {C::bankTakeCredit, "bankTakeCredit", Bank, "bankTakeCredit"},
    {C::bankClose, "bankClose", Bank, "bankClose"},
});

// The control's value is the row's index, so the rows must stand in the order of the enumerators,
// with none left out. A control added in the middle of the enum needs its row at the same spot, or
// each later control would find its neighbour's button.
const Place& PlaceOf(TutorialControl control) {
    return kPlaces[static_cast<std::size_t>(control)];
}

// The balance tab of a control: statIncome is the sheet's second tab (Income), in tab order.
QAbstractButton* BalanceTab(UIManager& ui, TutorialControl control) {
    // Without a balance face there are no tabs to search.
    if (!ui.balanceView || !ui.balanceView->root())
        return nullptr;
    const auto tabs = ui.balanceView->root()->findChildren<QPushButton*>("tab");
    // Counts from statIncome, so the stat controls must stay consecutive and in tab order:
    // statExpenses gives 1 + 1 = 2, the third tab, and statCharacter gives 5 + 1 = 6, the seventh.
    // PressingOf lets just this range in, so the index is at least 1, and a sheet with fewer tabs
    // gives null.
    const auto index = static_cast<int>(control) - static_cast<int>(C::statIncome) + 1;
    return index < tabs.size() ? tabs[index] : nullptr;
}

ButtonPressing* HudButton(UIManager& ui, TutorialControl control) {
    switch (control) {
        case C::diceButton:
            return ui.turnButton;
        case C::logBank:
            return ui.bankButton;
        case C::logStock:
            return ui.stockButton;
        case C::logSales:
            return ui.marketButton;
        // A control without a window that is not listed here has no HUD button, and Find then logs
        // it.
        default:
            return nullptr;
    }
}

ButtonPressing* PressingOf(UIManager& ui, const Place& place) {
    // The stats are tested first: their rows have no window either, and HudButton would not know
    // them.
    if (place.control >= C::statIncome && place.control <= C::statCharacter)
        return ButtonPressing::Of(BalanceTab(ui, place.control));
    if (!place.window)
        return HudButton(ui, place.control);
    BaseView* view = place.window(ui);
    // A view can exist before its face does, so both are checked before the search by object name.
    QWidget* face = view ? view->root() : nullptr;
    return ButtonPressing::Of(face ? face->findChild<QAbstractButton*>(place.objectName) : nullptr);
}

// The credit fields are looked up as plain widgets, without the ButtonPressing that Find returns.
// No manager, no bank view, no face and no such child all end in the same log line and null.
QWidget* BankField(const char* objectName) {
    UIManager* ui = UIManager::instance();
    QWidget* face = ui && ui->bankView ? ui->bankView->root() : nullptr;
    QWidget* field = face ? face->findChild<QWidget*>(objectName) : nullptr;
    if (!field)
        Debug::Log(std::string("Tutorial: the bank has no control ") + objectName);
    return field;
}

}  // namespace

std::string_view NameOf(TutorialControl control) {
    return PlaceOf(control).name;
}

ButtonPressing* TutorialControls::Find(TutorialControl control) {
    // Without a UI manager the result is null as well, and the log names the control that was
    // asked for.
    UIManager* ui = UIManager::instance();
    ButtonPressing* pressing = ui ? PressingOf(*ui, PlaceOf(control)) : nullptr;
    if (!pressing)
        Debug::Log("Tutorial: no control " + std::string(NameOf(control)));
    return pressing;
}

QWidget* TutorialControls::BankSumCredit() {
    // Has to equal the object name given to the field in the bank's face; a rename there shows up
    // only as a log line and a null here.
    return BankField("bankSumCredit");
}

QWidget* TutorialControls::BankYearsCredit() {
    return BankField("bankYearsCredit");
}
