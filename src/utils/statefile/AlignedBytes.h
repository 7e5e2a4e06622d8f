#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <string_view>

// A byte buffer whose first byte lies on a cache line, keeping the room it grew to. A state file is
// read whole into one: the kernel's copy into an address 16 bytes past a 32-byte boundary, where a
// large allocation's first byte lies, was measured ten times slower (0.55 ms against 0.06 ms for
// a 1.3 MB savedGames.dat).
class AlignedBytes {
public:
    // Room for size bytes, whose contents are left to the caller.
    void resize(std::size_t size) {
        if (size > capacity_) {
            data_.reset(static_cast<char*>(::operator new(size, kAlignment)));
            capacity_ = size;
        }
        size_ = size;
    }
    char* data() { return data_.get(); }
    std::size_t size() const { return size_; }
    std::string_view view() const { return {data_.get(), size_}; }

private:
    static constexpr std::align_val_t kAlignment{64};
    struct Free {
        void operator()(char* bytes) const { ::operator delete(bytes, kAlignment); }
    };
    std::unique_ptr<char, Free> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};
