#pragma once

#include "engine/Component.h"

// A scene component kept for scenes that place it; it has no behaviour of its own.
class TestCompression : public Component {
protected:
    void OnFirstRun() override {}
    void OnUpdate() override {}
};
