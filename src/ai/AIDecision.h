#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class Player;

// The explanation a computer opponent's rule writes while it decides: indented rich-text lines
// with coloured marks. No decision ever reads it back. A finished trace goes to the sink, which
// keeps nothing unless a listener (a test, a tool) is installed.
class AIDecision {
public:
    static constexpr char indentChar = '\t';
    static inline const std::string markTrue = "<color=#009900>+";
    static inline const std::string markFalse = "<color=#990000>-";
    static inline const std::string markDoubt = "<color=#999900>?";
    static inline const std::string markNote = "<color=#000099>";
    static inline const std::string markConsequence = "<color=#009900>⟹";

    // The texts of a stand-alone line; see Simple.
    struct SimpleText {
        std::optional<std::string> True;
        std::optional<std::string> False;
        std::optional<std::string> Doubt;
        std::optional<std::string> Note;
        std::optional<std::string> Raw;
        std::optional<std::string> Conditional;
        std::optional<std::string> ConditionalFalse;
        bool Condition = false;
        std::string Category;
    };

    // "?" stands for the player when there is none.
    explicit AIDecision(const Player* player);
    // A trace dropped unfinished is finished here.
    ~AIDecision();
    AIDecision(const AIDecision&) = delete;
    AIDecision& operator=(const AIDecision&) = delete;

    AIDecision& Begin(const std::string& category);
    AIDecision& True(const std::string& assertion);
    AIDecision& False(const std::string& assertion);
    AIDecision& Doubt(const std::string& assertion);
    // A line one level deeper than the current one.
    AIDecision& Consequance(const std::string& assertion);
    AIDecision& Note(const std::string& assertion);
    AIDecision& Line(const std::string& text);
    AIDecision& Text(const std::string& text);
    // Continues the last line (the first one when there is none).
    AIDecision& Append(const std::string& text);
    // Kept as written, only trimmed; with indent the continued lines go one level deeper.
    AIDecision& Raw(const std::string& assertion, bool indent);
    // The condition's text as a plus line; when it fails, the alternative as a plus line, or
    // without one the same text as a minus line.
    AIDecision& Assert(bool condition, const std::string& whenTrue,
                       const std::optional<std::string>& whenFalse = std::nullopt);
    // The condition as a plus or minus line, then its consequence.
    AIDecision& Assert(bool condition, const std::string& conditionText, const std::string& whenTrue,
                       const std::string& whenFalse);
    AIDecision& SeqStart();
    AIDecision& SeqAssert(bool condition, const std::string& whenTrue,
                          const std::optional<std::string>& whenFalse = std::nullopt);
    AIDecision& Indent();
    // Never below level 0, even when a rule outdents once too often.
    AIDecision& Outdent();
    AIDecision& ClearIdent();

    static std::string Cause(const std::string& reason, const std::string& consequence);
    // Resets the indentation, hands the text to the sink and empties the trace; none when there
    // were no lines.
    std::optional<std::string> End();
    template <typename T>
    T EndAndReturn(T value) {
        End();
        return value;
    }
    // One line handed to the sink on its own, without entering the trace; it is returned too.
    std::string Simple(const SimpleText& texts) const;

    int32_t indentLevel() const { return indentLevel_; }
    const std::vector<std::string>& lines() const { return lines_; }
    const std::string& playerTitle() const { return playerTitle_; }

    // Trimmed, white space runs as one space, "True" and "False" in lower case.
    static std::string Sanitize(const std::string& str);
    static std::string RichToPlainText(const std::string& str);
    // The sink of finished traces and stand-alone lines.
    static void Log(const std::string& str);
    // Installs the listener of the sink (none: traces are dropped); returns the previous one.
    using Listener = std::function<void(const std::string&)>;
    static Listener SetListener(Listener listener);
    // Called when a party starts, is loaded, or is left for the menu; traces keep nothing across
    // parties, so there is nothing to reset.
    static void InstantiateNewGame();

    // Fills "{0}", "{1}"... with the values: integers in plain digits, floats in their shortest
    // form, booleans as True and False.
    template <typename... Args>
    static std::string Format(std::string_view pattern, const Args&... args) {
        return FormatTexts(pattern, {ValueText(args)...});
    }

private:
    template <typename V>
    static std::string ValueText(const V& value) {
        if constexpr (std::same_as<V, bool>)
            return value ? "True" : "False";
        else if constexpr (std::same_as<V, float>)
            return FloatText(value);
        else if constexpr (std::same_as<V, double>)
            return DoubleText(value);
        else if constexpr (std::integral<V>)
            return std::to_string(value);
        else
            return std::string(std::string_view(value));
    }
    static std::string FloatText(float value);
    static std::string DoubleText(double value);
    static std::string FormatTexts(std::string_view pattern, const std::vector<std::string>& values);

    void Add(std::string line) { lines_.push_back(std::move(line)); }
    void RebuildIndent();

    int32_t indentLevel_ = 0;
    std::string indent_;
    std::string indent2_ = std::string(1, indentChar);
    std::vector<std::string> lines_;
    std::string playerTitle_;
    bool seqFoundTrue_ = false;
};
