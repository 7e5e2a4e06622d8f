#pragma once

#include "engine/Component.h"

#include <string>

class FadeInOut;
class Player;

// The panel of a player token: a name label that turns into a small balance panel (cash, cash
// flow, income, expense, active and passive totals, free time) while the pointer is over the token
// or after a tap. In a debug build a click shows that player on the balance sheet.
class PlayerInfoView : public Component {
public:
    struct Texts {
        std::string title;
        std::string money;
        std::string cashflow;
        std::string income;
        std::string expense;
        std::string active;
        std::string passive;
        std::string time;
    };

    Player* player = nullptr;
    FadeInOut* faderInfo = nullptr;
    FadeInOut* faderTitle = nullptr;
    // What the balance panel shows, filled at each Show.
    Texts shown;

    // The panel's texts for a player: money as display money, free hours with the hours unit.
    static Texts TextsFor(const Player& player);

    void Show();
    void Hide();
    // The token's tap: opens the panel when it is shut, shuts it when it is open.
    void OnTap();
    void OnClick();
    bool panelOn() const;

protected:
    void OnCreate() override;
    void OnFirstRun() override;
};
