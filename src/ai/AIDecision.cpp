/*
 * Builds the rich-text log of an AI decision. The chained calls add marked lines to lines_ at the
 * current indent, so call order is line order; End joins them into one block, passes it to the
 * single installed listener and empties the list, which lets the object start another block.
 * Simple bypasses lines_ and logs one line at once. Text given to the marked lines goes through
 * Sanitize, while Raw keeps its inner line breaks.
 */
#include "ai/AIDecision.h"

#include "player/Player.h"
#include "utils/NumberText.h"

#include <QRegularExpression>
#include <QString>

#include <array>

namespace {

// A function-local static is built on first use, so a listener can be installed even while other
// files' statics are being initialised.
AIDecision::Listener& listener() {
    static AIDecision::Listener installed;
    return installed;
}

// The search resumes after the inserted text, which lets the replacement contain the searched one,
// as when Raw turns a line feed into a line feed plus indent. An empty from would loop without
// end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string Trimmed(const std::string& text) {
    return QString::fromStdString(text).trimmed().toStdString();
}

}  // namespace

AIDecision::AIDecision(const Player* player) : playerTitle_(player ? player->title : "?") {}

// A block left open is still logged when the object goes; after End the list is empty and nothing
// is logged twice.
AIDecision::~AIDecision() {
    if (!lines_.empty())
        End();
}

AIDecision& AIDecision::Begin(const std::string& category) {
    if (category.empty())
        Add(indent_ + "AI(" + playerTitle_ + ") <b>(</b>");
    else
        Add(indent_ + "AI(" + playerTitle_ + ") : " + category + " <b>(</b>");
    return *this;
}

AIDecision& AIDecision::True(const std::string& assertion) {
    Add(indent_ + markTrue + " " + Sanitize(assertion) + "</color>");
    return *this;
}

AIDecision& AIDecision::False(const std::string& assertion) {
    Add(indent_ + markFalse + " " + Sanitize(assertion) + "</color>");
    return *this;
}

AIDecision& AIDecision::Doubt(const std::string& assertion) {
    Add(indent_ + markDoubt + " " + Sanitize(assertion) + "</color>");
    return *this;
}

AIDecision& AIDecision::Consequance(const std::string& assertion) {
    Add(indent2_ + markConsequence + " " + Sanitize(assertion) + "</color>");
    return *this;
}

AIDecision& AIDecision::Note(const std::string& assertion) {
    Add(indent_ + markNote + Sanitize(assertion) + "</color>");
    return *this;
}

AIDecision& AIDecision::Line(const std::string& text) {
    Add(indent_ + Sanitize(text));
    return *this;
}

AIDecision& AIDecision::Text(const std::string& text) {
    return Line(text);
}

// Sanitize trims the piece, so appending "a" and then " b" gives "ab". An empty line is added
// first when there is none, since back() needs an element.
AIDecision& AIDecision::Append(const std::string& text) {
    if (lines_.empty())
        Add("");
    lines_.back() += Sanitize(text);
    return *this;
}

// With indent set, the lines after the first start one level deeper than the first; without it
// they keep the spacing they came with.
AIDecision& AIDecision::Raw(const std::string& assertion, bool indent) {
    std::string text = Trimmed(assertion);
    if (indent)
        text = ReplaceAll(std::move(text), "\n", "\n" + indent2_);
    Add(indent_ + text);
    return *this;
}

// A given whenFalse is a statement that holds when the condition does not, so it too gets the true
// mark. Without it, whenTrue is written with the false mark.
AIDecision& AIDecision::Assert(bool condition, const std::string& whenTrue,
                               const std::optional<std::string>& whenFalse) {
    if (condition)
        return True(whenTrue);
    if (whenFalse)
        return True(*whenFalse);
    return False(whenTrue);
}

// Writes two lines: the condition with its true or false mark, then the matching outcome one level
// deeper.
AIDecision& AIDecision::Assert(bool condition, const std::string& conditionText, const std::string& whenTrue,
                               const std::string& whenFalse) {
    if (condition)
        return True(conditionText).Consequance(whenTrue);
    return False(conditionText).Consequance(whenFalse);
}

AIDecision& AIDecision::SeqStart() {
    seqFoundTrue_ = false;
    return *this;
}

AIDecision& AIDecision::SeqAssert(bool condition, const std::string& whenTrue,
                                  const std::optional<std::string>& whenFalse) {
    if (!seqFoundTrue_)
        Assert(condition, whenTrue, whenFalse);
    return *this;
}

AIDecision& AIDecision::Indent() {
    ++indentLevel_;
    RebuildIndent();
    return *this;
}

AIDecision& AIDecision::Outdent() {
    // Surplus calls stay at level 0; a negative level would turn into a huge length when
    // RebuildIndent casts it to size_t.
    if (indentLevel_ > 0)
        --indentLevel_;
    RebuildIndent();
    return *this;
}

AIDecision& AIDecision::ClearIdent() {
    indentLevel_ = 0;
    RebuildIndent();
    return *this;
}

// Both strings are cached, so every change of indentLevel_ has to be followed by this call.
void AIDecision::RebuildIndent() {
    indent_ = std::string(static_cast<std::size_t>(indentLevel_), indentChar);
    indent2_ = std::string(static_cast<std::size_t>(indentLevel_) + 1, indentChar);
}

std::string AIDecision::Cause(const std::string& reason, const std::string& consequence) {
    return reason + " ⟹ " + consequence;
}

std::optional<std::string> AIDecision::End() {
    // Resetting the level first makes indent2_ a single step, which is then put before each line
    // but the first. A line added at level 2 thus ends up with three indent characters. The level
    // is reset even when there is nothing to log.
    ClearIdent();
    if (lines_.empty())
        return std::nullopt;
    std::string text;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0)
            text += "\n" + indent2_;
        text += lines_[i];
    }
    text += "\n<b>)</b>";
    Log(text);
    lines_.clear();
    return text;
}

std::string AIDecision::Simple(const SimpleText& texts) const {
    std::optional<std::string> plus = texts.True;
    std::optional<std::string> minus = texts.False;
    std::optional<std::string> doubt = texts.Doubt;
    std::optional<std::string> note = texts.Note;
    std::optional<std::string> raw = texts.Raw;
    std::string category = texts.Category;
    // Conditional overrides the other texts and the category. With Condition false, a
    // ConditionalFalse text is shown with the true mark; if there is none, Conditional is shown
    // with the false mark.
    if (texts.Conditional) {
        plus = texts.Condition ? texts.Conditional : texts.ConditionalFalse;
        minus = !texts.Condition && !texts.ConditionalFalse ? texts.Conditional : std::nullopt;
        doubt.reset();
        note.reset();
        raw.reset();
        category.clear();
    }

    std::string line;
    // When several texts are set just one is shown: Raw first, unsanitized and without a mark,
    // then True, False, Doubt and Note in that order.
    if (raw) {
        line = indent_ + "AI(" + playerTitle_ + ") " + *raw;
    } else {
        std::string mark;
        std::string text;
        if (plus) {
            mark = markTrue;
            text = *plus;
        } else if (minus) {
            mark = markFalse;
            text = *minus;
        } else if (doubt) {
            mark = markDoubt;
            text = *doubt;
        } else if (note) {
            mark = markNote;
            text = *note;
        }
        const std::string tail = mark + " " + Sanitize(text) + " </color>";
        line = category.empty() ? indent_ + "AI(" + playerTitle_ + ") " + tail
                                : indent_ + "AI(" + playerTitle_ + ") : " + category + " " + tail;
    }
    Log(line);
    return line;
}

std::string AIDecision::Sanitize(const std::string& str) {
    // simplified() trims and joins every run of white space, tabs and line feeds included.
    std::string text = QString::fromStdString(str).simplified().toStdString();
    // The replacement also reaches inside longer words: "Falsehood" becomes "falsehood".
    text = ReplaceAll(std::move(text), "True", "true");
    return ReplaceAll(std::move(text), "False", "false");
}

std::string AIDecision::RichToPlainText(const std::string& str) {
    // The lazy match stops at the first closing bracket, so "<color=red>yes</color>" gives "yes"
    // and not an empty text.
    static const QRegularExpression tags(QStringLiteral("(</color>|<color=.*?>|</?b>)"));
    return QString::fromStdString(str).remove(tags).toStdString();
}

void AIDecision::Log(const std::string& str) {
    if (listener())
        listener()(str);
}

// Returns the former listener so that the caller can put it back; installing an empty one silences
// Log.
AIDecision::Listener AIDecision::SetListener(Listener installed) {
    Listener previous = std::move(listener());
    listener() = std::move(installed);
    return previous;
}

void AIDecision::InstantiateNewGame() {}

std::string AIDecision::FloatText(float value) {
    return NumberText::FromFloat(value);
}

std::string AIDecision::DoubleText(double value) {
    // Fixed notation has no exponent, so 1e21 takes 22 digits and the largest double 309; 400
    // characters hold any finite value. Without a precision, to_chars writes the fewest digits
    // that read back as the same value.
    std::array<char, 400> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    if (error != std::errc())
        return std::to_string(value);
    return std::string(buffer.data(), end);
}

// Replaces {n} with values[n], counted from 0. With the values "p" and "q", "a {1} {7} {x}" gives
// "a q {7} {x}": an index out of range or a non-number stays as written. Inserted values are not
// searched for placeholders.
std::string AIDecision::FormatTexts(std::string_view pattern, const std::vector<std::string>& values) {
    std::string text;
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t open = pattern.find('{', at);
        if (open == std::string_view::npos)
            break;
        const std::size_t close = pattern.find('}', open);
        if (close == std::string_view::npos)
            break;
        std::size_t index = 0;
        const auto [last, error] = std::from_chars(pattern.data() + open + 1, pattern.data() + close, index);
        text.append(pattern.substr(at, open - at));
        // The number must fill the braces entirely, so "{0:x}" is copied unchanged.
        if (error == std::errc() && last == pattern.data() + close && index < values.size())
            text += values[index];
        else
            text.append(pattern.substr(open, close - open + 1));
        at = close + 1;
    }
    // Takes what follows the last closed brace pair, including an opening brace that is not
    // closed.
    text.append(pattern.substr(at));
    return text;
}
