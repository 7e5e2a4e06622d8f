#pragma once

#include <stdexcept>
#include <string>

// A card or character object the loaders cannot read (a language given twice, a value of the
// wrong kind, a name that names nothing). It never leaves the loaders: they log it and skip the
// card, the category or the character it belongs to.
class CardFileError : public std::runtime_error {
public:
    explicit CardFileError(const std::string& message) : std::runtime_error(message) {}
};
