#pragma once

#include "engine/Component.h"

// Marks the cell where the dividend day is held when the first player steps on it.
class EventDividendsDay : public Component {};
