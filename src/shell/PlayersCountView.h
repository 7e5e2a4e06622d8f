#pragma once

#include "ui/BaseView.h"

// The players-count window of a new party. Its seats come with the party setup issue; until then it is shown and hidden through its operations only.
class PlayersCountView : public BaseView {};
