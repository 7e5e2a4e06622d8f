#pragma once

#include "ui/BaseView.h"

// The character editor window. Its pages come with the editor issue; until then it is shown and hidden through its operations only.
class CreateCharacterView : public BaseView {};
