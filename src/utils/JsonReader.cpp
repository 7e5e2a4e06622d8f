#include "utils/JsonReader.h"

#include "engine/Debug.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <deque>
#include <system_error>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// An integer of up to seven decimal digits is below 2^24, where every integer is a float.
constexpr std::size_t kExactIntegerDigits = 7;

bool EqualsIgnoringAsciiCase(std::string_view word, std::string_view lowerCase) {
    if (word.size() != lowerCase.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        const char lowered = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lowered != lowerCase[i])
            return false;
    }
    return true;
}

// Recursive descent over the text; the first failure stops it and is kept with its position.
class Parser {
public:
    Parser(std::shared_ptr<const std::string> text, bool knownValidUtf8, JsonReader::Options options)
        : document_(std::make_shared<JsonDocument>(std::move(text), knownValidUtf8)),
          text_(document_->text()),
          options_(options) {}

    JsonParseResult run() {
        // Text editors may start a UTF-8 file with a byte order mark.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF")
            pos_ = 3;
        skipWhitespace();
        if (atEnd())
            return failure("empty document");
        JsonValue root;
        if (!parseValue(root, 0))
            return failure(error_);
        skipWhitespace();
        if (!atEnd())
            return failure("unexpected text after the value");
        return JsonParseResult{std::move(document_), root, {}, 0};
    }

    // Where the text went wrong; set by a failed run.
    std::size_t position() const { return pos_; }

private:
    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }

    void skipWhitespace() {
        while (!atEnd() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r'))
            ++pos_;
    }

    // Records the failure at the current position: a parsing function that fails leaves pos_ at
    // the byte it could not read.
    bool fail(std::string message) {
        error_ = atEnd() ? "unexpected end of text: " + message : std::move(message);
        return false;
    }

    JsonParseResult failure(std::string message) {
        return JsonParseResult{nullptr, std::nullopt, std::move(message), pos_};
    }

    // depth counts the arrays and objects around the value.
    bool parseValue(JsonValue& out, int depth) {
        const std::size_t start = pos_;
        const char c = peek();
        if (c == '{' || c == '[') {
            if (depth == JsonReader::kMaxDepth)
                return fail("nesting deeper than " + std::to_string(JsonReader::kMaxDepth) + " levels");
            return c == '{' ? parseObject(out, start, depth + 1) : parseArray(out, start, depth + 1);
        }
        if (c == '"') {
            std::string_view text;
            if (!parseString(text))
                return false;
            out = document_->String(text, start);
            return true;
        }
        if (c == '-' || IsDigit(c))
            return parseNumber(out);
        if (IsLetter(c))
            return parseWord(out);
        return fail("expected a value");
    }

    // The elements of a container are read into the list of its depth and then copied into the
    // document: the lists are kept from one container to the next, so reading allocates only
    // the document's blocks.
    template <typename List>
    static List& Fresh(std::deque<List>& lists, int depth) {
        if (lists.size() <= static_cast<std::size_t>(depth))
            lists.resize(static_cast<std::size_t>(depth) + 1);
        List& list = lists[static_cast<std::size_t>(depth)];
        list.clear();
        return list;
    }

    bool parseArray(JsonValue& out, std::size_t start, int depth) {
        std::vector<JsonValue>& items = Fresh(itemLists_, depth);
        const bool parsed = parseElements(']', [&] {
            items.emplace_back();
            return parseValue(items.back(), depth);
        });
        if (parsed)
            out = document_->Array(items, start);
        return parsed;
    }

    bool parseObject(JsonValue& out, std::size_t start, int depth) {
        std::vector<JsonValue::Member>& members = Fresh(memberLists_, depth);
        const bool parsed = parseElements('}', [&] {
            if (peek() != '"')
                return fail("expected a member name in quotes");
            auto& member = members.emplace_back();
            if (!parseString(member.first))
                return false;
            skipWhitespace();
            if (peek() != ':')
                return fail("expected ':' after the member name");
            ++pos_;
            skipWhitespace();
            return parseValue(member.second, depth);
        });
        if (parsed)
            out = document_->Object(members, start);
        return parsed;
    }

    // The elements between the opening bracket at pos_ and close, separated by commas; a comma
    // right before close adds nothing.
    template <typename ParseElement>
    bool parseElements(char close, ParseElement parseElement) {
        ++pos_;
        skipWhitespace();
        while (peek() != close) {
            if (!parseElement())
                return false;
            skipWhitespace();
            if (peek() == close)
                break;
            if (peek() != ',')
                return fail(std::string("expected ',' or '") + close + "'");
            ++pos_;
            skipWhitespace();
        }
        ++pos_;
        return true;
    }

    bool parseString(std::string_view& out) {
        const std::size_t opening = pos_;
        const std::size_t end = closingQuote(opening + 1);
        if (end >= text_.size())
            return fail("unterminated string");
        out = text_.substr(opening + 1, end - opening - 1);
        pos_ = end + 1;
        return true;
    }

    // The first quote from `from` on that no backslash keeps open, or the end of the text.
    std::size_t closingQuote(std::size_t from) const {
        for (;;) {
            from = nextQuoteOrBackslash(from);
            if (from >= text_.size() || text_[from] == '"')
                return std::min(from, text_.size());
            // The backslash and the byte it keeps from closing the string.
            from += 2;
        }
    }

    // The strings are most of the text: sixteen bytes are looked at a time where the processor
    // allows, the rest byte by byte.
    std::size_t nextQuoteOrBackslash(std::size_t from) const {
        const char* const begin = text_.data();
        const std::size_t size = text_.size();
#if defined(__SSE2__)
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i backslash = _mm_set1_epi8('\\');
        for (; from + 16 <= size; from += 16) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(begin + from));
            const auto hits = static_cast<unsigned>(
                _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, quote), _mm_cmpeq_epi8(block, backslash))));
            if (hits != 0)
                return from + static_cast<std::size_t>(__builtin_ctz(hits));
        }
#endif
        while (from < size && begin[from] != '"' && begin[from] != '\\')
            ++from;
        return from;
    }

    // The JSON number grammar, read as the nearest single-precision float.
    bool parseNumber(JsonValue& out) {
        const std::size_t start = pos_;
        std::size_t end = start;
        const auto digitsFrom = [&](std::size_t from) {
            while (from < text_.size() && IsDigit(text_[from]))
                ++from;
            return from;
        };
        const bool negative = text_[end] == '-';
        if (negative)
            ++end;
        const std::size_t integer = end;
        if (end < text_.size() && text_[end] == '0')
            ++end;
        else if (end < text_.size() && IsDigit(text_[end]))
            end = digitsFrom(end);
        else
            return fail("malformed number");
        // Most numbers of the data files are small integers, which a float holds exactly: their
        // value needs no decimal conversion.
        const bool fractionOrExponent =
            end < text_.size() && (text_[end] == '.' || text_[end] == 'e' || text_[end] == 'E');
        if (!fractionOrExponent && end - integer <= kExactIntegerDigits) {
            std::int32_t magnitude = 0;
            for (std::size_t i = integer; i < end; ++i)
                magnitude = magnitude * 10 + (text_[i] - '0');
            const auto value = static_cast<float>(magnitude);
            out = JsonDocument::Number(negative ? -value : value, start);
            pos_ = end;
            return true;
        }
        if (end < text_.size() && text_[end] == '.') {
            const std::size_t fraction = end + 1;
            end = digitsFrom(fraction);
            if (end == fraction)
                return fail("malformed number");
        }
        if (end < text_.size() && (text_[end] == 'e' || text_[end] == 'E')) {
            std::size_t exponent = end + 1;
            if (exponent < text_.size() && (text_[exponent] == '+' || text_[exponent] == '-'))
                ++exponent;
            end = digitsFrom(exponent);
            if (end == exponent)
                return fail("malformed number");
        }
        float value = 0.0f;
        const char* first = text_.data() + start;
        const char* last = text_.data() + end;
        const std::from_chars_result result = std::from_chars(first, last, value);
        // Too large for a float, or so small that it would read as zero: refused rather than
        // silently changed into another number.
        if (result.ec == std::errc::result_out_of_range && options_.keepOutOfRangeNumbers) {
            out = JsonDocument::OutOfRange(std::string_view(first, last), start);
            pos_ = end;
            return true;
        }
        if (result.ec == std::errc::result_out_of_range)
            return fail("number outside the single-precision range");
        if (result.ec != std::errc() || result.ptr != last)
            return fail("malformed number");
        out = JsonDocument::Number(value, start);
        pos_ = end;
        return true;
    }

    bool parseWord(JsonValue& out) {
        std::size_t end = pos_;
        while (end < text_.size() && IsLetter(text_[end]))
            ++end;
        const std::string_view word = text_.substr(pos_, end - pos_);
        if (EqualsIgnoringAsciiCase(word, "true"))
            out = JsonDocument::Bool(true, pos_);
        else if (EqualsIgnoringAsciiCase(word, "false"))
            out = JsonDocument::Bool(false, pos_);
        else if (word == "null")
            out = JsonDocument::Null(pos_);
        else
            return fail("unknown word '" + std::string(word) + "'");
        pos_ = end;
        return true;
    }

    std::shared_ptr<JsonDocument> document_;
    std::string_view text_;
    JsonReader::Options options_;
    std::size_t pos_ = 0;
    std::string error_;
    // By depth; a nested container uses the list of its own depth, and a deque grown at its end
    // leaves the lists being filled around it in place.
    std::deque<std::vector<JsonValue>> itemLists_;
    std::deque<std::vector<JsonValue::Member>> memberLists_;
};

}  // namespace

JsonParseResult JsonReader::Parse(std::string_view text, Options options) {
    // The document keeps a copy: the caller's text may go before the values do.
    JsonParseResult result = Parser(std::make_shared<const std::string>(text), false, options).run();
    if (!result.ok())
        Debug::LogWarning("JSON: " + result.error + " at byte " + std::to_string(result.errorPosition));
    return result;
}

JsonParseResult JsonReader::Parse(const SourceText& source, Options options) {
    JsonParseResult result = Parser(source.sharedText(), source.isValidUtf8(), options).run();
    if (!result.ok())
        Debug::LogError(source.Where(result.errorPosition) + ": JSON: " + result.error);
    return result;
}
