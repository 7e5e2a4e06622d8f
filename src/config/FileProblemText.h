#pragma once

#include "config/Wording.h"
#include "engine/RegularFile.h"

#include <string>

// Why a file of the data folder could not be opened or read, in the player's words: the player is
// told which file it is and what stands in its way, so that it can be put right by hand.
class FileProblemText {
public:
    FileProblemText() = delete;

    // "it is a pipe", "it is larger than 1 MB", ... in the language of the moment.
    static std::string Reason(const RegularFile::Read& read);
    // The key's text with "@file" and "@reason" filled in, composed anew in the language of the moment.
    static Wording Told(std::string key, std::string file, RegularFile::Read read);
};
