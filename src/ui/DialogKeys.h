#pragma once

// The keys every dialog answers to, read from the frame's input record: Escape for back, Return
// or keypad Enter to confirm; and the click sound a key answer plays, as a button press does.
class DialogKeys {
public:
    DialogKeys() = delete;

    static bool Back();
    static bool Confirm();
    static void Click();

    // A window's answer to the key, run when the key went down in this frame: whether it ran.
    // Return plays the click a button press plays; Escape none of its own.
    template <class Answer>
    static bool OnBack(Answer&& answer) {
        if (!Back())
            return false;
        answer();
        return true;
    }
    template <class Answer>
    static bool OnConfirm(Answer&& answer) {
        if (!Confirm())
            return false;
        Click();
        answer();
        return true;
    }
};
