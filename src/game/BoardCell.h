#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Task.h"

#include <QVector3D>

#include <cstdint>
#include <string>

class EventAbstract;
class EventMonth;
class Player;

// One cell of the board: its place, its highlight and the start of its event. The event itself is
// the cell's EventAbstract component, which registers here when it first runs.
class BoardCell : public Component {
public:
    // The cell's event; null until its event component first runs.
    EventAbstract* eventScript = nullptr;
    // Speed of the highlight fade.
    float speed = 10;
    // The highlight: the colour of the cell's sprite, fading towards targetColor.
    Color color{1, 1, 1, 1};
    Color targetColor;
    bool crossFading = false;

    // Index in the board order.
    int32_t index = 0;
    // The kind of event the board definition gives the cell ("Month", "Routine", ...); the board
    // screen draws the cell in its look's colour of that kind.
    std::string kind;

    // Fades the highlight in (alpha 1) or out (alpha 0).
    void TurnLight(bool turnOn);
    // Waits for the player's prepared cards and then runs the cell's event for that player; runs it
    // at once when no preparation was bound. Shows the wait icon when the cards take over 2 s.
    Task ActivateCellEvent(Player* player);

    // The board-local point of the cell, where its token stands.
    QVector3D localPosition() const;
    // The month event the cell carries, or null.
    EventMonth* monthEvent() const;
    // Whether the dividend day is held when the first player steps here.
    bool isDividendsDay() const;

protected:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnUpdate() override;
};
