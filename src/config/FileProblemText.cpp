#include "config/FileProblemText.h"

#include "config/Localization.h"
#include "engine/DataFolder.h"
#include "utils/Helpers.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

namespace {

// What the player knows each file of the data folder by: the key of a text that says what it
// holds, and of what to do when a write of it is refused. A file not listed is named alone.
struct KnownFile {
    std::string_view name;
    const char* holds;
    const char* whenRefused;
};

constexpr KnownFile kKnownFiles[] = {
    {DataFolder::kSavedGames, "fileOf_savedGames", "fileRefusedAdvice_savedGames"},
    {DataFolder::kSettings, "fileOf_settings", nullptr},
    {DataFolder::kProfile, "fileOf_profile", nullptr},
    {DataFolder::kPrefs, "fileOf_prefs", nullptr},
    {DataFolder::kAchievements, "fileOf_achievements", nullptr},
};

const KnownFile* Known(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    for (const KnownFile& known : kKnownFiles)
        if (known.name == name)
            return &known;
    return nullptr;
}

std::string Words(const char* key) {
    return Localization::StringForKey(key);
}

// "savedGames.dat (the saved games)".
std::string FileNamed(const std::filesystem::path& file) {
    const KnownFile* known = Known(file);
    const std::string name = file.filename().string();
    return known ? name + " (" + Words(known->holds) + ")" : name;
}

// By FileCause, in its order.
constexpr const char* kCauseKeys[] = {
    "fileCause_denied", "fileCause_deviceError", "fileCause_noRoom", "fileCause_readOnly", "fileCause_tooLarge",
    "fileCause_link",   "fileCause_folder",      "fileCause_pipe",   "fileCause_notAFile", "fileCause_other"};
static_assert(std::size(kCauseKeys) == static_cast<std::size_t>(FileCause::Other) + 1);

// By FileRefusal, in its order.
constexpr const char* kRefusalKeys[] = {"fileRefusal_tooManyBytes", "fileRefusal_pastLimit",
                                        "fileRefusal_cannotEncode"};
static_assert(std::size(kRefusalKeys) == static_cast<std::size_t>(FileRefusal::CannotEncode) + 1);

std::string Refusal(const FileRecord::Notice& notice) {
    std::string text = Helpers::ReplaceAll(Words("fileRefused_Text"), "@refusal",
                                           Words(kRefusalKeys[static_cast<std::size_t>(notice.refusal)]));
    const KnownFile* known = Known(notice.file);
    // Only the player's own saves can be made smaller by the player.
    if (known && known->whenRefused && notice.refusal != FileRefusal::CannotEncode)
        text += " " + Words(known->whenRefused);
    return text;
}

}  // namespace

std::string FileProblemText::Cause(const FileRecord::Notice& notice) {
    if (notice.cause == FileCause::TooLarge && notice.largerThan > 0) {
        constexpr std::size_t kMegabyte = 1 << 20;
        const std::size_t megabytes = std::max<std::size_t>(1, notice.largerThan / kMegabyte);
        return Helpers::ReplaceAll(Words("fileCause_largerThan"), "@megabytes", std::to_string(megabytes));
    }
    std::string cause = Words(kCauseKeys[static_cast<std::size_t>(notice.cause)]);
    // The system's own words (a failing disk, ...) as it gives them.
    return Helpers::ReplaceAll(std::move(cause), "@error", notice.detail);
}

std::string FileProblemText::Title(const FileRecord::Notice& notice) {
    switch (notice.trouble) {
        case FileRecord::Trouble::Unreadable:
            return Words("fileUnreadable_Title");
        case FileRecord::Trouble::SetAside:
            return Words("fileSetAside_Title");
        case FileRecord::Trouble::NotWritten:
        case FileRecord::Trouble::Refused:
            break;
    }
    return Words("fileNotWritten_Title");
}

std::string FileProblemText::Text(const FileRecord::Notice& notice) {
    std::string text;
    switch (notice.trouble) {
        case FileRecord::Trouble::Unreadable:
            text = Helpers::ReplaceAll(Words("fileUnreadable_Text"), "@cause", Cause(notice));
            break;
        case FileRecord::Trouble::SetAside:
            text = Helpers::ReplaceAll(Words("fileSetAside_Text"), "@keptAs", notice.detail);
            break;
        case FileRecord::Trouble::NotWritten:
            text = Helpers::ReplaceAll(Words("fileNotWritten_Text"), "@cause", Cause(notice));
            break;
        case FileRecord::Trouble::Refused:
            text = Refusal(notice);
            break;
    }
    // The name goes in last: a name is taken as it stands, whatever it holds.
    return Helpers::ReplaceAll(std::move(text), "@file", FileNamed(notice.file));
}

Wording FileProblemText::Told(FileRecord::Notice notice) {
    return Wording([notice = std::move(notice)] { return Text(notice); });
}
