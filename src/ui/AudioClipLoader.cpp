/*
 * Finds the length in seconds of a WAV clip by walking the file's chunks, without loading its
 * samples. Load opens the file and hands WavLength a reader that seeks for each piece, while
 * WavLengthSeconds hands it one that cuts pieces from bytes already in memory, so both follow the
 * same parsing rules. LoadFolder calls Load for each path and keeps the clips that succeed.
 */
#include "ui/AudioClipLoader.h"

#include "engine/Debug.h"
#include "engine/Resources.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <system_error>

namespace {

// Puts a little-endian number together from its highest byte down: the bytes 10 27 00 00 (hex)
// give 0x2710, which is 10000. The caller must make sure that four bytes are there from at on.
uint32_t ReadU32(std::string_view bytes, std::size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// The seconds of sound of a WAV of the given size, whose bytes read(offset, count) gives, fewer at
// its end. Only the chunks' headers and the format are read: a song's samples are never needed.
template <class ReadAt>
std::optional<double> WavLength(std::size_t size, ReadAt read) {
    const std::string_view head = read(0, 12);
    if (head.size() < 12 || head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "WAVE")
        return std::nullopt;
    uint32_t byteRate = 0;
    // Kept apart from zero: an empty data chunk is a clip of 0 seconds, a missing one is no clip.
    std::optional<uint32_t> dataSize;
    // Chunks follow one another, each padded to an even size; unknown ones are stepped over.
    for (std::size_t at = 12; at + 8 <= size;) {
        const std::string_view chunk = read(at, 8);
        if (chunk.size() < 8)
            break;
        const bool format = chunk.substr(0, 4) == "fmt ";
        const bool data = chunk.substr(0, 4) == "data";
        const uint32_t chunkSize = ReadU32(chunk, 4);
        const std::size_t body = at + 8;
        if (format && chunkSize >= 16 && body + 16 <= size) {
            const std::string_view fields = read(body, 16);
            if (fields.size() == 16)
                byteRate = ReadU32(fields, 8);
        } else if (data) {
            // A header that claims more than the file holds: what is there plays.
            dataSize = static_cast<uint32_t>(std::min<std::size_t>(chunkSize, size - body));
        }
        // An odd chunk of 5 bytes takes 6. Where std::size_t has 32 bits a huge chunk size can
        // wrap round, and the check below then ends the walk instead of going back.
        at = body + chunkSize + (chunkSize % 2);
        if (at < body)
            break;
    }
    if (byteRate == 0 || !dataSize)
        return std::nullopt;
    return static_cast<double>(*dataSize) / byteRate;
}

}  // namespace

std::optional<double> AudioClipLoader::WavLengthSeconds(std::string_view bytes) {
    return WavLength(bytes.size(), [bytes](std::size_t at, std::size_t count) { return bytes.substr(at, count); });
}

std::optional<AudioClip> AudioClipLoader::Load(std::string_view resourcePath) {
    const std::optional<std::filesystem::path> file = Resources::Find(resourcePath);
    if (!file) {
        Debug::LogWarning("Resources: no audio clip '" + std::string(resourcePath) + "'");
        return std::nullopt;
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(*file, error);
    std::ifstream stream(*file, std::ios::binary);
    std::string buffer;
    // The view returned looks into buffer, so the next read overwrites it: WavLength takes a
    // chunk's name and size before it reads the format fields.
    auto readAt = [&stream, &buffer](std::size_t at, std::size_t count) {
        buffer.resize(count);
        // A read that met the end leaves the stream failed, and the next seek would fail with it.
        stream.clear();
        stream.seekg(static_cast<std::streamoff>(at));
        stream.read(buffer.data(), static_cast<std::streamsize>(count));
        buffer.resize(static_cast<std::size_t>(std::max<std::streamsize>(stream.gcount(), 0)));
        return std::string_view(buffer);
    };
    const std::optional<double> seconds =
        !error && stream ? WavLength(static_cast<std::size_t>(size), readAt) : std::nullopt;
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
