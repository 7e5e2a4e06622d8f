#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A line and a column of a file as an editor shows them: both from 1, the column in characters.
struct TextPosition {
    std::size_t line = 1;
    std::size_t column = 1;
};

// A data file's text as a reader takes it, with a note of where each of its pieces came from in
// the file, so that a reader's error names the file, line and column a person can open. The
// game's JSON files are read without their comment lines and with their lines trimmed and joined;
// custom character files are read as they are. Free of Qt so that it builds in the fuzz build.
class SourceText {
public:
    // The text read as it is; name is the file's name in messages.
    static SourceText AsWritten(std::string name, std::string fileText);
    // Without its whole-line "//" comments, the other lines trimmed of white space at both ends
    // and joined with no separator (SourceTextComments.cpp).
    static SourceText WithoutComments(std::string name, std::string fileText);

    const std::string& name() const { return name_; }
    // A text read without its comments is valid UTF-8: a line of invalid bytes was read through
    // QString, which reads them as U+FFFD. A text read as it is is not checked.
    bool isValidUtf8() const { return joined_; }
    // What the reader reads.
    std::string_view text() const { return *text_; }
    // The same, shared with a reader whose result may outlive this source.
    const std::shared_ptr<const std::string>& sharedText() const { return text_; }

    // The place in the file of a byte offset of text(); the end of the text maps to the end of
    // the last piece.
    TextPosition PositionOf(std::size_t offset) const;
    // "name:line:column", the form editors and compilers use.
    std::string Where(std::size_t offset) const;
    // The same for a view into text(), such as a member name the JSON reader gives; the end of the
    // text for a view of another text.
    std::string Where(std::string_view within) const;

private:
    // A kept line: where it starts in text() and in the file.
    struct Piece {
        std::size_t textStart;
        std::size_t fileStart;
    };

    SourceText(std::string name, std::string fileText, bool joined);
    void appendPiece(std::string& text, std::size_t fileStart, std::string_view kept);
    std::size_t FileOffsetOf(std::size_t offset) const;
    // The file's text: what the reader reads, unless its lines were joined.
    std::string_view file() const { return joined_ ? std::string_view(file_) : text(); }

    std::string name_;
    // Kept apart only when the reader's text is made of the file's lines.
    std::string file_;
    bool joined_ = false;
    std::shared_ptr<const std::string> text_;
    std::vector<Piece> pieces_;
};
