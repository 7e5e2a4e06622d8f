#pragma once

#include "ui/BaseView.h"

// The saved-games list. Its rows come with the saved-games issue; until then it is shown and hidden through its operations only.
class LoadGameView : public BaseView {};
