#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The packaged resources in data/, by resource path: a path below data/ without its extension, as
// the game names them ("Database/settings", "Sprites/Avatars/3"). data/ is found beside the
// executable, or where the LIFEGAME_RESOURCES environment variable points.
class Resources {
public:
    // The packaged texts are a few hundred kilobytes; a file far past that is a packaging fault,
    // and reading and parsing it would stall the start for seconds.
    static constexpr std::uintmax_t kMaxTextSize = 8u << 20;

    struct TextAsset {
        // The file below data/ with its extension ("Database/characters.json"), for messages.
        std::string name;
        std::string text;
    };

    static std::filesystem::path Root();

    // The UTF-8 bytes of the text asset (.json, .csv or .txt); a warning and nullopt when missing,
    // an error and nullopt when larger than kMaxTextSize. Bytes that are not UTF-8 are logged
    // with the file and line and given as they are.
    static std::optional<std::string> LoadText(std::string_view resourcePath);
    // The same with the file's name.
    static std::optional<TextAsset> LoadTextAsset(std::string_view resourcePath);
    // The resource paths of every text asset of the folder, in file-name order.
    static std::vector<std::string> TextPathsIn(std::string_view folder);
    // The resource paths of every sprite (.png) of the folder, in file-name order; none, quietly,
    // for a folder the packaged art does not have.
    static std::vector<std::string> SpritePathsIn(std::string_view folder);
    // The same for audio clips (.wav, .mp3, .ogg).
    static std::vector<std::string> AudioPathsIn(std::string_view folder);
    // Whether an asset of any kind (text, image .png, audio .wav/.mp3/.ogg) has the path.
    static bool Exists(std::string_view resourcePath);
    // The file of an asset of any kind, for the screens and the sound service to load.
    static std::optional<std::filesystem::path> Find(std::string_view resourcePath);

private:
    static std::vector<std::string> PathsIn(std::string_view folder, bool (*isKind)(const std::filesystem::path&),
                                            bool warnIfMissing);
};
