#pragma once

#include "ui/BaseView.h"

// The settings window. Its controls come with the settings issue; until then it is shown and hidden through its operations only.
class SettingsView : public BaseView {};
