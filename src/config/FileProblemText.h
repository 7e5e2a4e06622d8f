#pragma once

#include "config/Wording.h"
#include "engine/FileRecord.h"

#include <string>

// What became of a file of the data folder, in the player's words (FileRecord's notices): which
// file, what it holds and why it could not be opened, read or written, so that the player knows
// what is kept and can put the cause right by hand. The one source of these words: the file
// notices, and whatever else names a file's trouble (the achievements' sign-in), take them here.
class FileProblemText {
public:
    FileProblemText() = delete;

    // The notice's title and text in the language of the moment.
    static std::string Title(const FileRecord::Notice& notice);
    static std::string Text(const FileRecord::Notice& notice);
    // Why alone: "the game is not allowed to open it", "it is a pipe, not a file", ...
    static std::string Cause(const FileRecord::Notice& notice);
    // The notice's text, composed anew in the language of the moment.
    static Wording Told(FileRecord::Notice notice);
};
