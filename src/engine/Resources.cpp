/*
 * Turns resource paths without an extension into files under the data root, and reads or lists
 * them. Loading, finding and listing first pass the path through isInsideData, then join it to
 * Root(). Lookups try a fixed list of extensions in order, and listings do the reverse: they strip
 * the extensions, so a listed path can be given back to a lookup. Refused paths, absent texts and
 * unreadable files are logged and give an empty result.
 */
#include "engine/Resources.h"

#include "engine/Debug.h"
#include "engine/Utf8.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <span>
#include <sstream>

namespace {

// The order is the precedence: where both a .json and a .csv of one name exist, the .json is
// found.
constexpr std::array<std::string_view, 3> TextExtensions{".json", ".csv", ".txt"};
// Starts with the text extensions in the same order, so Find and LoadTextAsset choose the same
// file when a text exists.
constexpr std::array<std::string_view, 8> AssetExtensions{".json", ".csv", ".txt", ".png",
                                                          ".wav",  ".mp3", ".ogg", ".html"};

bool isTextFile(const std::filesystem::path& file) {
    // The comparison is exact, so on a case-sensitive match "notes.TXT" does not count as text.
    const std::string extension = file.extension().string();
    return std::find(TextExtensions.begin(), TextExtensions.end(), extension) != TextExtensions.end();
}

bool isSpriteFile(const std::filesystem::path& file) {
    return file.extension() == ".png";
}

bool isAudioFile(const std::filesystem::path& file) {
    const std::filesystem::path extension = file.extension();
    return extension == ".wav" || extension == ".mp3" || extension == ".ogg";
}

// False (with a warning) for a path that could reach outside data/, such as one made from an id
// read from a save.
bool isInsideData(std::string_view resourcePath) {
    const std::filesystem::path relative{std::string(resourcePath)};
    // Compares whole parts of the path: "a/../b" is refused, while "a..b" passes.
    const bool climbs = std::any_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; });
    if (relative.empty() || relative.is_absolute() || climbs) {
        Debug::LogWarning("Resources: '" + std::string(resourcePath) + "' is not a path inside the data folder");
        return false;
    }
    return true;
}

std::optional<std::filesystem::path> findWith(std::string_view resourcePath,
                                              std::span<const std::string_view> extensions) {
    const std::filesystem::path place = Resources::Root() / std::string(resourcePath);
    for (std::string_view extension : extensions) {
        std::filesystem::path candidate = place;
        // Appends instead of replacing, so a dot in the name survives: "cards.v2" becomes
        // "cards.v2.json", not "cards.json".
        candidate += std::string(extension);
        // With an error code, a candidate that cannot be examined counts as absent and the next
        // extension is tried.
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate;
    }
    return std::nullopt;
}

}  // namespace

// Worked out anew at each call. The environment variable wins; without it the answer depends on
// whether the application object exists yet, so a call before its creation looks under the working
// directory instead.
std::filesystem::path Resources::Root() {
    const QString fromEnvironment = qEnvironmentVariable("LIFEGAME_RESOURCES");
    if (!fromEnvironment.isEmpty())
        return std::filesystem::path(fromEnvironment.toStdString());
    const std::filesystem::path programFolder =
        QCoreApplication::instance() ? std::filesystem::path(QCoreApplication::applicationDirPath().toStdString())
                                     : std::filesystem::current_path();
    return programFolder / "data";
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath) {
    std::optional<TextAsset> asset = LoadTextAsset(resourcePath);
    if (!asset)
        return std::nullopt;
    return std::move(asset->text);
}

std::optional<Resources::TextAsset> Resources::LoadTextAsset(std::string_view resourcePath) {
    if (!isInsideData(resourcePath))
        return std::nullopt;
    const std::optional<std::filesystem::path> file = findWith(resourcePath, TextExtensions);
    if (!file) {
        Debug::LogWarning("Resources: no text asset '" + std::string(resourcePath) + "'");
        return std::nullopt;
    }
    // The name is the requested path plus the extension found, such as "texts/intro.json", not the
    // place on disk; the log messages below use it.
    TextAsset asset{std::string(resourcePath) + file->extension().string(), {}};
    std::error_code error;
    // Measured before the read, so that an oversized file is refused before memory is taken for
    // it.
    const std::uintmax_t size = std::filesystem::file_size(*file, error);
    if (!error && size > kMaxTextSize) {
        Debug::LogError("Resources: '" + asset.name + "' is " + std::to_string(size) + " bytes, more than the " +
                        std::to_string(kMaxTextSize) + " a packaged text may have; not read");
        return std::nullopt;
    }
    std::ifstream stream(*file, std::ios::binary);
    if (!error)
        asset.text.resize(static_cast<std::size_t>(size));
    // The read must fill the whole measured size: a file that failed to open or has shrunk since
    // counts as unreadable, while an empty one succeeds with no text.
    if (error || !stream.read(asset.text.data(), static_cast<std::streamsize>(asset.text.size()))) {
        Debug::LogWarning("Resources: cannot read '" + file->string() + "'");
        return std::nullopt;
    }
    // The readers take the text as it is; the log says where it stops being text.
    if (const std::size_t bad = Utf8::FirstInvalid(asset.text); bad != std::string::npos) {
        const auto line =
            1 + std::count(asset.text.begin(), asset.text.begin() + static_cast<std::ptrdiff_t>(bad), '\n');
        Debug::LogError(
            "Resources: " + asset.name + ":" + std::to_string(line) +
            ": bytes that are not UTF-8 text; what they stand for is lost (the file must be saved as UTF-8)");
    }
    return asset;
}

// Only the text listing warns about a missing folder; for sprites and audio it is silently an
// empty list.
std::vector<std::string> Resources::TextPathsIn(std::string_view folder) {
    return PathsIn(folder, isTextFile, true);
}

std::vector<std::string> Resources::SpritePathsIn(std::string_view folder) {
    return PathsIn(folder, isSpriteFile, false);
}

std::vector<std::string> Resources::AudioPathsIn(std::string_view folder) {
    return PathsIn(folder, isAudioFile, false);
}

std::vector<std::string> Resources::PathsIn(std::string_view folder, bool (*isKind)(const std::filesystem::path&),
                                            bool warnIfMissing) {
    if (!isInsideData(folder))
        return {};
    const std::filesystem::path place = Root() / std::string(folder);
    std::error_code error;
    if (!std::filesystem::is_directory(place, error)) {
        if (warnIfMissing)
            Debug::LogWarning("Resources: no folder '" + std::string(folder) + "'");
        return {};
    }
    std::vector<std::string> names;
    // Stepping with an error code: a folder that cannot be read is logged, never thrown.
    std::filesystem::directory_iterator entry(place, error);
    // A failed step sets error, which ends the loop; the names gathered up to then are still
    // returned.
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        // Kept apart from error, so an entry that cannot be examined is skipped without ending the
        // listing.
        std::error_code fileError;
        if (entry->is_regular_file(fileError) && isKind(entry->path()))
            names.push_back(entry->path().stem().string());
    }
    if (error)
        Debug::LogWarning("Resources: folder '" + std::string(folder) + "' cannot be listed: " + error.message());
    // Directory order is unspecified, so sorting makes the result repeatable. It must also come
    // before unique, which drops only neighbours: "a.csv" and "a.json" both have the stem "a" and
    // give one path.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());

    std::string prefix(folder);
    // "cards/" and "cards" thus give the same paths, with a single slash before the name.
    while (!prefix.empty() && prefix.back() == '/')
        prefix.pop_back();
    std::vector<std::string> paths;
    paths.reserve(names.size());
    std::transform(names.begin(), names.end(), std::back_inserter(paths),
                   [&prefix](const std::string& name) { return prefix + "/" + name; });
    return paths;
}

bool Resources::Exists(std::string_view resourcePath) {
    return Find(resourcePath).has_value();
}

// Gives the file's place without opening it; an absent asset is no cause for a warning here,
// unlike in LoadTextAsset.
std::optional<std::filesystem::path> Resources::Find(std::string_view resourcePath) {
    if (!isInsideData(resourcePath))
        return std::nullopt;
    return findWith(resourcePath, AssetExtensions);
}
