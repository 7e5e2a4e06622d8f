#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

// A card or character object the loaders cannot read (a language given twice, a value of the
// wrong kind, a name that names nothing). It never leaves the loaders: they log it and skip the
// card, the category or the character it belongs to.
class CardFileError : public std::runtime_error {
public:
    static constexpr std::size_t kNoOffset = static_cast<std::size_t>(-1);

    // offset: where the value that failed starts in the text it was read from, when known.
    explicit CardFileError(const std::string& message, std::size_t offset = kNoOffset)
        : std::runtime_error(message), offset_(offset) {}

    std::size_t offset() const { return offset_; }

private:
    std::size_t offset_;
};
