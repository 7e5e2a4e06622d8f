#pragma once

#include "ui/BaseView.h"

// The rating dialog. Its buttons come with a later issue; until then it is shown and hidden through its operations only.
class RateUsView : public BaseView {};
