/*
 * Reduces each kind of text to one callable that Text() runs: a fixed string is captured, a key is
 * looked up again at every call, and an empty callable gives an empty text.
 */
#include "config/Wording.h"

#include "config/Localization.h"

#include <utility>

Wording::Wording(std::string text) : compose_([fixed = std::move(text)] { return fixed; }) {}

Wording::Wording(const char* text) : Wording(std::string(text)) {}

Wording::Wording(std::function<std::string()> compose) : compose_(std::move(compose)) {}

Wording Wording::Key(std::string key) {
    return Wording([key = std::move(key)] { return Localization::StringForKey(key); });
}

std::string Wording::Text() const {
    return compose_ ? compose_() : std::string();
}
