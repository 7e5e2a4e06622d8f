/*
 * Fades a cell's highlight and starts its event. TurnLight only sets the target alpha and switches
 * updates on; OnUpdate moves the colour there and switches them off again. ActivateCellEvent is a
 * coroutine that may wait many frames for the player's cards before it hands the player to the
 * event script.
 */
#include "game/BoardCell.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "game/EventAbstract.h"
#include "game/EventDividendsDay.h"
#include "game/EventMonth.h"
#include "game/GameManager.h"
#include "player/Player.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kWaitIconAfter = 2.0;
constexpr float kColorTolerance = 0.00001f;

float Distance(const Color& a, const Color& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b) +
                     (a.a - b.a) * (a.a - b.a));
}

}  // namespace

void BoardCell::OnCreate() {
    setUpdating(false);
}

void BoardCell::OnFirstRun() {
    // The target keeps the sprite's own red, green and blue, so later fades change the alpha
    // alone.
    targetColor = color;
    targetColor.a = 0;
    color = targetColor;
}

void BoardCell::TurnLight(bool turnOn) {
    crossFading = true;
    // The update has work only while the colour fades.
    setUpdating(true);
    targetColor.a = turnOn ? 1.0f : 0.0f;
}

void BoardCell::OnUpdate() {
    if (!crossFading) {
        setUpdating(false);
        return;
    }
    // The step is a share of what remains, so the fade slows towards its end: at speed 10 and
    // frames of 0.02 s, t is 0.2 and alpha goes 0, 0.2, 0.36. The cap at 1 keeps a frame longer
    // than 0.1 s from overshooting.
    const float t = std::min(scene().clock().deltaTime() * speed, 1.0f);
    color = {color.r + (targetColor.r - color.r) * t, color.g + (targetColor.g - color.g) * t,
             color.b + (targetColor.b - color.b) * t, color.a + (targetColor.a - color.a) * t};
    // Steps that shrink with the distance may never land exactly on the target, so close enough
    // ends the fade.
    if (Distance(color, targetColor) < kColorTolerance) {
        crossFading = false;
        setUpdating(false);
    }
}

Task BoardCell::ActivateCellEvent(Player* player) {
    if (!eventScript) {
        Debug::LogError("ActivateCellEvent: cell " + std::to_string(index) + " has no event");
        // No event will run for this cell, so the queue is resumed here.
        if (GameManager* game = GameManager::instance())
            game->ResumeQueue();
        co_return;
    }
    if (player->prepareCard) {
        double waited = 0;
        bool iconShown = false;
        while (!player->cardPerTurn) {
            co_await nextFrame();
            // A player kicked meanwhile is gone at the end of that frame: nothing is left to run.
            const GameManager* game = GameManager::instance();
            if (!game || !game->IsInParty(player))
                co_return;
            if (!iconShown) {
                waited += scene().clock().deltaTime();
                if (waited > kWaitIconAfter) {
                    iconShown = true;
                    if (GameManager* game = GameManager::instance())
                        game->ShowWaitIcon();
                }
            }
        }
        // Hidden only if this wait showed it; cards that came within two seconds never brought it
        // up.
        if (iconShown)
            if (GameManager* game = GameManager::instance())
                game->HideWaitIcon();
    }
    eventScript->ActivateEvent(*player);
}

QVector3D BoardCell::localPosition() const {
    const Transform* transform = gameObject()->getComponent<Transform>();
    return transform ? transform->localPosition : QVector3D();
}

EventMonth* BoardCell::monthEvent() const {
    // Null both when no event has registered yet and when the event is of another kind.
    return dynamic_cast<EventMonth*>(eventScript);
}

bool BoardCell::isDividendsDay() const {
    // Asks the object's components rather than eventScript, so the answer does not depend on the
    // event having registered.
    return gameObject()->getComponent<EventDividendsDay>() != nullptr;
}
