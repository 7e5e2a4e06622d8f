#pragma once

#include "cards/Card.h"

#include <memory>

// The card the running tutorial's current step forces on a news or routine cell, or null.
std::shared_ptr<Card> TutorialCard();
