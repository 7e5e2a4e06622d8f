#pragma once

// One object of T for each thread, kept from one use to the next so that its containers keep the
// room they grew to: the state files are read and written whole at every autosave, and fresh memory
// costs a page fault every 4 KB. A use begun while another runs on the same thread gets an object
// of its own.
template <typename T>
class ThreadKept {
public:
    template <typename Use>
    static decltype(auto) With(Use&& use) {
        bool& busy = Busy();
        if (busy) {
            T own;
            return use(own);
        }
        busy = true;
        struct Release {
            bool& busy;
            ~Release() { busy = false; }
        } release{busy};
        return use(Kept());
    }

private:
    static T& Kept() {
        thread_local T kept;
        return kept;
    }
    static bool& Busy() {
        thread_local bool busy = false;
        return busy;
    }
};
