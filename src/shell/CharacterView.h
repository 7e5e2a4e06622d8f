#pragma once

#include "ui/BaseView.h"

// The character choice of each seat. Its panels come with the party setup issue; until then it is shown and hidden through its operations only.
class CharacterView : public BaseView {};
