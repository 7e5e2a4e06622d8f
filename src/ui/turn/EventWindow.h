#pragma once

#include "ui/turn/CardFaceParts.h"
#include "ui/turn/EventViewState.h"

#include <QFrame>
#include <QRgb>

#include <optional>
#include <vector>

class EventView;
class NumberFieldButtons;
class QLabel;
class QPushButton;
class QScrollArea;
class QSlider;
class QVBoxLayout;
class QWidget;

// The face of the offered-card window: it draws the window's state and hands every press to the
// window's operations; it decides nothing itself.
class EventWindow : public QFrame {
    Q_OBJECT

public:
    static constexpr int kWidth = 600;
    static constexpr int kHeight = 560;

    EventWindow(QWidget* canvas, EventView& view);

    // Draws the state; a new card draws its texts and pictures, the list goes back to its top and
    // the mark-up field is set.
    void Draw(const EventViewState& state, bool setup);

private:
    QLabel* Notice(const char* objectName, const char* textKey, QRgb colour);
    QPushButton* Button(const char* objectName, const char* captionKey);
    void DrawList(const EventViewState& state);
    void DrawStock(const EventViewState& state);

    EventView& view_;
    CardFaceParts parts_;
    // What the face shows now: a style and a list are made again only when they change.
    std::optional<CardCategory> styled_;
    std::vector<EventViewState::OptionButton> drawnOptions_;
    std::vector<EventViewState::Row> drawnRows_;
    QWidget* stockRow_ = nullptr;
    QLabel* stockPriceLabel_ = nullptr;
    QLabel* stockCountLabel_ = nullptr;
    QLabel* stockSumLabel_ = nullptr;
    QSlider* stockCountSlider_ = nullptr;
    QPushButton* stockUpButton_ = nullptr;
    QPushButton* stockDownButton_ = nullptr;
    QLabel* redNotif_ = nullptr;
    QLabel* yellowNotif_ = nullptr;
    QLabel* biplanNotif_ = nullptr;
    QWidget* marketPanel_ = nullptr;
    QWidget* sellGroup_ = nullptr;
    NumberFieldButtons* marketPriceField_ = nullptr;
    QPushButton* confirmButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* bankButton_ = nullptr;
    QPushButton* marketButton_ = nullptr;
};
