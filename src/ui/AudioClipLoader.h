#pragma once

#include "engine/AudioClip.h"

#include <optional>
#include <string_view>
#include <vector>

// Audio clips of the packaged resources. A clip's length is read from its WAV header, so the
// end-of-song call fits the file whatever it holds; a file that is not a readable WAV is logged
// and left out.
class AudioClipLoader {
public:
    static std::optional<AudioClip> Load(std::string_view resourcePath);
    // Every audio clip of the folder, in file-name order; other assets of the folder are skipped.
    static std::vector<AudioClip> LoadFolder(std::string_view folder);
    // The seconds of sound in a WAV file's bytes; none when they are not a PCM WAV.
    static std::optional<double> WavLengthSeconds(std::string_view bytes);
};
