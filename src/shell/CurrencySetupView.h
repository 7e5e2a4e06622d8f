#pragma once

#include "ui/BaseView.h"

// The currency setup of a first party. Its controls come with a later issue; until then it is shown and hidden through its operations only.
class CurrencySetupView : public BaseView {};
