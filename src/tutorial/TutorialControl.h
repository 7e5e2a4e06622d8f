/*
 * Gives the tutorial script, its manager and the stage one shared set of keys for the controls
 * they switch or point at, with NameOf giving a key's text.
 */
#pragma once

#include <cstdint>
#include <string_view>

// The controls the tutorial switches and points at, by the names its script uses.
enum class TutorialControl : int32_t {
    characterSelectLeftButton,
    characterSelectRightButton,
    characterSelectBackButton,
    characterConfirmButton,
    characterCreateButton,
    dreamConfirmButton,
    dreamBackButton,
    dreamSelectLeft,
    dreamSelectRight,
    // A Pointer action at this control is what makes a step a dice step for TutorialManager.
    diceButton,
    statIncome,
    statExpenses,
    statActive,
    statPassive,
    statTime,
    statCharacter,
    logBank,
    logStock,
    logSales,
    cardEventBank,
    cardEventOkay,
    cardEventCancel,
    educationCancel,
    educationOkay,
    threeChoiseLeft,
    threeChoiseCenter,
    threeChoiseRight,
    threeChoiseCancel,
    BookKeeperOk,
    notificationOk,
    timeCancel,
    timeOkay,
    bankDeposit,
    bankTakeCredit,
    bankClose,
};

std::string_view NameOf(TutorialControl control);
