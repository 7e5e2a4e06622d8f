#pragma once

#include "cards/Card.h"
#include "party/BalanceState.h"

#include <memory>
#include <string>

// One row of the balance sheet as the sheet puts it out: a header, a category caption or an
// element (a title and a value, maybe a card). The sheet's row widgets show these; tests read them.
class BalanceRow {
public:
    enum class Kind { Header, Category, Element };

    Kind kind = Kind::Element;
    // Model text forms ("<color=#RRGGBB>…</color>" spans); the row widgets turn them into rich text.
    std::string title;
    // Element rows only; empty for a title-only row.
    std::string value;
    // The card a click opens; null for rows of no card.
    std::shared_ptr<Card> openCard;
    // The tab the row was put out on.
    BalanceState balanceSheet = BalanceState::Undefined;
    // The row's drag handle is on (a removal is booked and the row is one of a card).
    bool draggable = false;
    // The row's button is on, and takes presses.
    bool buttonOn = true;
    bool interactable = false;

    bool clickable() const { return kind == Kind::Element && buttonOn && interactable; }
    bool operator==(const BalanceRow&) const = default;

    // The row's button: opens its card in the window that shows that kind of card. Nothing for a
    // row of no card, during a move, while the screen is blocked or during the tutorial.
    void OnClick() const;
};
