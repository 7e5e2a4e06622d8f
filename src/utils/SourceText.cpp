/*
 * Maps byte offsets in the text a reader sees back to places in the file. For joined text,
 * appendPiece records where every kept line starts in both texts, and FileOffsetOf uses those
 * records; text read as written needs none. PositionOf turns the file offset into a line and
 * column, and both Where forms build on it.
 */
#include "utils/SourceText.h"

#include <algorithm>
#include <functional>
#include <utility>

SourceText::SourceText(std::string name, std::string fileText, bool joined) : name_(std::move(name)), joined_(joined) {
    // In the joined case text_ stays null until WithoutComments sets it, so text() must not be
    // called before that.
    if (joined)
        file_ = std::move(fileText);
    else
        text_ = std::make_shared<const std::string>(std::move(fileText));
}

SourceText SourceText::AsWritten(std::string name, std::string fileText) {
    return SourceText(std::move(name), std::move(fileText), false);
}

void SourceText::appendPiece(std::string& text, std::size_t fileStart, std::string_view kept) {
    // Leaving out empty pieces keeps every textStart distinct and rising, which the binary search
    // in FileOffsetOf relies on.
    if (kept.empty())
        return;
    pieces_.push_back({text.size(), fileStart});
    text += kept;
}

std::size_t SourceText::FileOffsetOf(std::size_t offset) const {
    const std::size_t fileSize = file().size();
    if (!joined_)
        return std::min(offset, fileSize);
    if (pieces_.empty())
        return fileSize;
    // The last piece that starts at or before the offset.
    auto piece = std::upper_bound(pieces_.begin(), pieces_.end(), offset,
                                  [](std::size_t at, const Piece& p) { return at < p.textStart; });
    // With pieces starting at text 0 and 10 and at file 4 and 20, offset 12 picks the second and
    // gives 20 + 2 = 22.
    if (piece != pieces_.begin())
        --piece;
    return std::min(piece->fileStart + (offset - piece->textStart), fileSize);
}

TextPosition SourceText::PositionOf(std::size_t offset) const {
    const std::size_t fileOffset = FileOffsetOf(offset);
    const std::string_view text = file();
    TextPosition position;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < fileOffset; ++i) {
        if (text[i] == '\n') {
            ++position.line;
            lineStart = i + 1;
        }
    }
    // Characters, not bytes: UTF-8 continuation bytes do not count.
    for (std::size_t i = lineStart; i < fileOffset; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            ++position.column;
    }
    return position;
}

std::string SourceText::Where(std::size_t offset) const {
    const TextPosition position = PositionOf(offset);
    return name_ + ":" + std::to_string(position.line) + ":" + std::to_string(position.column);
}

std::string SourceText::Where(std::string_view within) const {
    const std::string_view read = text();
    // Compared as std::less_equal does, which orders any two pointers.
    const std::less_equal<const char*> notAfter;
    // The end of the text counts as inside, so an empty view there still maps to its own place.
    const bool inside = notAfter(read.data(), within.data()) && notAfter(within.data(), read.data() + read.size());
    return Where(inside ? static_cast<std::size_t>(within.data() - read.data()) : read.size());
}
