#include "utils/SourceText.h"

#include "utils/UnicodeText.h"

#include <cstring>

// Apart from the rest of SourceText because the general path trims through QString.
SourceText SourceText::WithoutComments(std::string name, std::string fileText) {
    SourceText source(std::move(name), std::move(fileText), true);
    const std::string_view file = source.file_;
    std::string text;
    text.reserve(file.size());
    // Valid UTF-8 is trimmed in place; anything else goes through QString as a whole line, which
    // reads invalid bytes as U+FFFD.
    const bool valid = !UnicodeText::ShortcutsEnabled() ? false : UnicodeText::IsValidUtf8(file);
    for (std::size_t start = 0; start <= file.size();) {
        const void* feed = std::memchr(file.data() + start, '\n', file.size() - start);
        const std::size_t end =
            feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - file.data()) : file.size();
        const std::string_view line = file.substr(start, end - start);
        // A line that starts with a byte order mark loses it in QString: the general path.
        if (valid && !line.starts_with("\xEF\xBB\xBF")) {
            const std::string_view kept = UnicodeText::TrimmedView(line);
            if (!kept.starts_with("//"))
                source.appendPiece(text, start + static_cast<std::size_t>(kept.data() - line.data()), kept);
        } else {
            const std::string kept = UnicodeText::Trim(line);
            if (!kept.starts_with("//"))
                source.appendPiece(text, start, kept);
        }
        start = end + 1;
    }
    source.text_ = std::make_shared<const std::string>(std::move(text));
    return source;
}
