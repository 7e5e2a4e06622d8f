#include "ui/AudioClipLoader.h"

#include "engine/Debug.h"
#include "engine/Resources.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace {

uint32_t ReadU32(std::string_view bytes, std::size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

}  // namespace

std::optional<double> AudioClipLoader::WavLengthSeconds(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return std::nullopt;
    uint32_t byteRate = 0;
    std::optional<uint32_t> dataSize;
    // Chunks follow one another, each padded to an even size; unknown ones are stepped over.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const uint32_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= bytes.size())
            byteRate = ReadU32(bytes, body + 8);
        else if (id == "data")
            // A header that claims more than the file holds: what is there plays.
            dataSize = static_cast<uint32_t>(std::min<std::size_t>(size, bytes.size() - body));
        at = body + size + (size % 2);
        if (at < body)
            break;
    }
    if (byteRate == 0 || !dataSize)
        return std::nullopt;
    return static_cast<double>(*dataSize) / byteRate;
}

std::optional<AudioClip> AudioClipLoader::Load(std::string_view resourcePath) {
    const std::optional<std::filesystem::path> file = Resources::Find(resourcePath);
    if (!file) {
        Debug::LogWarning("Resources: no audio clip '" + std::string(resourcePath) + "'");
        return std::nullopt;
    }
    std::ifstream stream(*file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    const std::optional<double> seconds = WavLengthSeconds(bytes);
    if (!seconds) {
        Debug::LogWarning("Resources: '" + file->string() + "' is not a readable WAV file, the clip is left out");
        return std::nullopt;
    }
    return AudioClip{std::string(resourcePath), *seconds};
}

std::vector<AudioClip> AudioClipLoader::LoadFolder(std::string_view folder) {
    std::vector<AudioClip> clips;
    for (const std::string& path : Resources::AudioPathsIn(folder))
        if (std::optional<AudioClip> clip = Load(path))
            clips.push_back(std::move(*clip));
    return clips;
}
