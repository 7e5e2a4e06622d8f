#pragma once

#include "ui/BaseView.h"

// The editor's card picker. Its rows come with the editor issue; until then it is shown and hidden through its operations only.
class CardsSelectorView : public BaseView {};
