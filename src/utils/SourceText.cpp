#include "utils/SourceText.h"

#include <algorithm>
#include <utility>

SourceText::SourceText(std::string name, std::string fileText, bool joined)
    : name_(std::move(name)), file_(std::move(fileText)), joined_(joined) {}

SourceText SourceText::AsWritten(std::string name, std::string fileText) {
    return SourceText(std::move(name), std::move(fileText), false);
}

std::string SourceText::takeText() && { return joined_ ? std::move(text_) : std::move(file_); }

void SourceText::appendPiece(std::size_t fileStart, std::string_view kept) {
    if (kept.empty())
        return;
    pieces_.push_back({text_.size(), fileStart});
    text_ += kept;
}

std::size_t SourceText::FileOffsetOf(std::size_t offset) const {
    if (!joined_)
        return std::min(offset, file_.size());
    if (pieces_.empty())
        return file_.size();
    // The last piece that starts at or before the offset.
    auto piece = std::upper_bound(pieces_.begin(), pieces_.end(), offset,
                                  [](std::size_t at, const Piece& p) { return at < p.textStart; });
    if (piece != pieces_.begin())
        --piece;
    return std::min(piece->fileStart + (offset - piece->textStart), file_.size());
}

TextPosition SourceText::PositionOf(std::size_t offset) const {
    const std::size_t fileOffset = FileOffsetOf(offset);
    TextPosition position;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < fileOffset; ++i) {
        if (file_[i] == '\n') {
            ++position.line;
            lineStart = i + 1;
        }
    }
    // Characters, not bytes: UTF-8 continuation bytes do not count.
    for (std::size_t i = lineStart; i < fileOffset; ++i) {
        if ((static_cast<unsigned char>(file_[i]) & 0xC0) != 0x80)
            ++position.column;
    }
    return position;
}

std::string SourceText::Where(std::size_t offset) const {
    const TextPosition position = PositionOf(offset);
    return name_ + ":" + std::to_string(position.line) + ":" + std::to_string(position.column);
}
