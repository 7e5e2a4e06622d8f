/*
 * Adds and removes the backslashes before quotes and backslashes, so that Unescape(Escape(x))
 * gives x back.
 */
#include "utils/QuotedText.h"

std::string QuotedText::Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        if (c == '"' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

std::string QuotedText::Unescape(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skipping the escaped character too makes \\" yield \" in one pass.
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\'))
            ++i;
        plain += text[i];
    }
    return plain;
}
