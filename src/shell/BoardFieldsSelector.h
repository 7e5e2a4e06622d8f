#pragma once

#include "ui/BaseView.h"

// The board selector. Its list comes with a later issue; until then it is shown and hidden through its operations only.
class BoardFieldsSelector : public BaseView {};
