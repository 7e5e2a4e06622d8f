#pragma once

// One window of the window manager. A window's face is made when the window is first needed, not
// with the window, so that a start builds only what its first screen shows: reaching the window
// to act on it, through a manager that is not const, makes its face first, and what the caller
// then sets lands on the face. A look through a const manager, or `get`, makes none.
template <class View>
class ManagedWindow {
public:
    ManagedWindow(View* view = nullptr) : view_(view) {}

    View* operator->() { return Faced(); }
    View* operator->() const { return view_; }
    View& operator*() { return *Faced(); }
    View& operator*() const { return *view_; }
    operator View*() { return Faced(); }
    operator View*() const { return view_; }
    // The window as it is, with or without its face.
    View* get() const { return view_; }

private:
    View* Faced() {
        if (view_)
            view_->EnsureFace();
        return view_;
    }

    View* view_ = nullptr;
};
