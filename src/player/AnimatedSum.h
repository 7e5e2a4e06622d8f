#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "party/SeatId.h"

#include <string>

// One floating money text over a token: it rises and fades, then goes back to its player's pool.
// Its owner starts the next text only once this one's first moment has passed, so the texts of
// several cash changes follow one another.
class AnimatedSum : public Component {
public:
    static constexpr double kFirstEvent = 0.3;
    static constexpr double kDuration = 1.5;

    // The seat of the player whose token shows it.
    SeatId owner;
    std::string text;
    Color color;
    // Height above the token and opacity while it plays.
    float rise = 0;
    float alpha = 0;

    static constexpr const char* kAnimation = "MoneyAnimation";

    // Starts the animation "MoneyAnimation"; the object is active from here until its end.
    void Play();
    // The animation's two marks: the next queued text may start; the text goes back to the pool.
    void FirstStep();
    void EndStep();
};
