#include "engine/Prefs.h"

#include "engine/AtomicFileWriter.h"
#include "engine/DataFolder.h"
#include "engine/Debug.h"
#include "engine/FileRecord.h"
#include "engine/IniText.h"
#include "engine/RegularFile.h"
#include "engine/UnreadableFile.h"

#include <charconv>
#include <optional>
#include <utility>

namespace {

// A few dozen flags; anything far larger is not a preferences file of this game.
constexpr std::size_t kMaxFileBytes = 1 << 20;

struct Store {
    std::filesystem::path file;
    IniText::Values values;
    // The file holds these values: read from it, or written by the last change.
    bool onDisk = false;
};

// Read from the file on first use; read again when the data folder changes (each test has its own).
std::optional<Store> loaded;

// The values of the file, or none with what became of the file: a damaged file is set aside, one
// that cannot be opened or read is kept for a later run (FileRecord), whatever else stands under
// the name is replaced by the next change.
std::optional<IniText::Values> ReadFile(const std::filesystem::path& file) {
    const RegularFile::Read read = RegularFile::ReadWhole(file, kMaxFileBytes);
    if (read.bytes) {
        std::optional<IniText::Values> values = IniText::Parse(*read.bytes);
        if (values)
            return values;
        Debug::LogError("Prefs: '" + file.string() + "' is damaged: it is not a preferences text");
    } else if (!read.missing) {
        Debug::LogError("Prefs: '" + file.string() + "' " + read.problem + "; it is not read");
    }
    if (read.bytes || read.largerThan)
        UnreadableFile::SetAsideDamaged(file);
    else if (read.error != 0)
        FileRecord::Unreadable(file, read);
    if (!read.missing)
        Debug::LogWarning("Prefs: the stored preferences start empty");
    return std::nullopt;
}

Store& store() {
    const std::filesystem::path file = DataFolder::Path() / DataFolder::kPrefs;
    if (loaded && loaded->file == file)
        return *loaded;
    std::optional<IniText::Values> read = ReadFile(file);
    const bool onDisk = read.has_value();
    loaded.emplace(Store{file, std::move(read).value_or(IniText::Values{}), onDisk});
    return *loaded;
}

// A failure is logged, and recorded for the player, by the writer.
void writeThrough(Store& written) {
    written.onDisk = AtomicFileWriter::Write(written.file, IniText::Format(written.values));
}

}  // namespace

int Prefs::GetInt(std::string_view key, int defaultValue) {
    const Store& current = store();
    const auto found = current.values.find(std::string(key));
    if (found == current.values.end())
        return defaultValue;
    const std::string& text = found->second;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : defaultValue;
}

void Prefs::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    const Store& current = store();
    const auto found = current.values.find(std::string(key));
    return found == current.values.end() ? std::string(defaultValue) : found->second;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Store& current = store();
    // The start sets the same flags every run: a value the file already holds costs no write (and
    // no flush of the disk on the frame's thread).
    const auto found = current.values.find(std::string(key));
    if (current.onDisk && found != current.values.end() && found->second == value)
        return;
    current.values.insert_or_assign(std::string(key), std::string(value));
    writeThrough(current);
}

bool Prefs::HasKey(std::string_view key) {
    return store().values.contains(std::string(key));
}

void Prefs::DeleteKey(std::string_view key) {
    Store& current = store();
    current.values.erase(std::string(key));
    writeThrough(current);
}

void Prefs::DeleteAll() {
    Store& current = store();
    current.values.clear();
    writeThrough(current);
}

void Prefs::Save() {
    writeThrough(store());
}

void Prefs::Unload() {
    loaded.reset();
}
