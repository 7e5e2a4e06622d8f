#pragma once

#include "ui/BalanceRow.h"

#include <QFrame>
#include <QPoint>

class Draggable;
class QLabel;

// The face of a balance-sheet element row: its title and value, a press that opens the row's card
// when its button is on and takes presses, and the drag handle of a removal's card rows.
class BalanceRowWidget : public QFrame {
    Q_OBJECT

public:
    BalanceRowWidget(QWidget* parent, Draggable* handle);

    // Shows the row: its texts, and whether it opens or drags.
    void Show(const BalanceRow& row);
    const BalanceRow& row() const { return row_; }
    Draggable* handle() const { return handle_; }
    QLabel* titleText() const { return title_; }
    QLabel* valueText() const { return value_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    BalanceRow row_;
    Draggable* handle_;
    QLabel* title_;
    QLabel* value_;
    bool pressed_ = false;
};
