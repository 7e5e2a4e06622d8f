#pragma once

#include <functional>
#include <string>

// A text a window shows, kept as what composes it rather than as the finished text, so that a
// window open at a change of language composes it again in the new one: a key of the text table,
// a callable that composes it from keys and variables, or a text in no language (a name a player
// typed, a text composed once elsewhere), which reads the same in every language.
class Wording {
public:
    // No text.
    Wording() = default;
    // A text as it stands, in every language.
    Wording(std::string text);
    // Explicit: a literal is more often a key of the text table, which is Key's, than a fixed text.
    explicit Wording(const char* text);
    // Composed anew each time it is read, in the language of the moment.
    explicit Wording(std::function<std::string()> compose);

    // The key's text in the current language.
    static Wording Key(std::string key);

    // The text in the current language.
    std::string Text() const;

private:
    std::function<std::string()> compose_;
};
