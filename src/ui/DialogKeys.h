#pragma once

// The keys every dialog answers to, read from the frame's input record: Escape for back, Return
// or keypad Enter to confirm; and the click sound a key answer plays, as a button press does.
class DialogKeys {
public:
    DialogKeys() = delete;

    static bool Back();
    static bool Confirm();
    static void Click();
};
