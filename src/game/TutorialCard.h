#pragma once

#include "cards/Card.h"

#include <memory>

// The card the running tutorial fixed at the last dice press for a news or routine landing, or
// null; taken once.
std::shared_ptr<Card> TutorialCard();
