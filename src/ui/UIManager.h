#pragma once

#include "cards/Card.h"
#include "engine/SceneInstance.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The game screen's window manager: the one instance of every window, and the operations that
// open, close and place them. Until the windows exist, an open request is kept here as the state
// the window will show, and whoever answers for the player (a test, later the window) reads it.
class UIManager : public SceneInstance<UIManager> {
public:
    // Receives the names entered in the name dialog, in field order.
    using NamesCallback = std::function<void(const std::vector<std::string>&)>;

    struct NameRequest {
        int32_t fields = 0;
        NamesCallback onNames;
    };
    struct Notification {
        std::string title;
        std::string text;
    };

    // The card the offered-card window shows: a copy of the card asked for, or a new empty card.
    std::shared_ptr<Card> offeredCard;
    std::optional<NameRequest> nameRequest;
    std::optional<Notification> notification;
    // The game-over screen: shown for a win (true) or a loss (false).
    std::optional<bool> gameOver;

    // Moves every window it owns back to its origin, undoing drags; the balance sheet, the game log
    // and the turn banner keep their places.
    void ResetPositions();
    // Offers the card to the current player; none offers a new empty card.
    void ShowEvent(const std::shared_ptr<const Card>& card);
    // Asks the current player, a computer opponent too, for that many names.
    void ShowNameForCards(int32_t fields, NamesCallback onNames);
    // An empty title shows no header.
    void ShowNotification(std::string title, std::string text);
    // The game-over screen, as a win or a loss.
    void ShowGameOver(bool win);
};
