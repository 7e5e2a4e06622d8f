#pragma once

#include "engine/AtomicFileWriter.h"
#include "engine/RegularFile.h"
#include "engine/UnreadableFile.h"
#include "utils/ThreadKept.h"
#include "utils/statefile/AlignedBytes.h"
#include "utils/statefile/NrbfParser.h"
#include "utils/statefile/StateDictionaryType.h"
#include "utils/statefile/StateFileLimits.h"
#include "utils/statefile/StateListType.h"
#include "utils/statefile/StatePrimitiveTypes.h"
#include "utils/statefile/StateReader.h"
#include "utils/statefile/StateRecordType.h"
#include "utils/statefile/StateTextTypes.h"
#include "utils/statefile/StateWriter.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The state files (settings.dat, savedGames.dat, GameSettings.dat): one object graph each, as an
// MS-NRBF stream. The root is a record class declared with StateRecordTraits, a list or a
// dictionary. Members may be bool, int16_t, int32_t, int64_t, uint32_t, float, enumerations (as
// Int32), StateDateTime, std::string (a null reads as empty), std::optional<std::string> and
// std::optional of a primitive (null kept), records, std::vector and OrderedMap of any of these,
// each held by value or by std::shared_ptr (a shared object is written once however many pointers
// share it, and read back as one object shared the same way).
//
// Records are read member by member by name: a member the file lacks keeps its default, one this
// build lacks is skipped with a log line, and a member of another type is a read failure; so new
// members go at the end of their records and files of older and newer builds still read.
//
// Every failure is logged and returned as a failure: a write never leaves a half-written file, and a
// read of a truncated, damaged or hostile file, or of a root of another type, gives nothing. What
// became of a file the player should hear of goes to the FileRecord: a refused or failed write, and
// what Load could not read.
//
// Only what the reader takes is written: the writer counts, while it encodes, what a reader with
// the file's limits counts (its bytes, the entries of a list or a dictionary, the length of a text,
// the depth and the rest), so a file past any limit of its reader is never written.
class StateFile {
public:
    // For a file read with the default limits.
    template <typename T>
    static bool Write(const std::filesystem::path& path, const T& root) {
        return WriteWithin(path, root, StateFileLimits{}) == Written::Yes;
    }

    // Refused: the graph is past a limit of its reader or cannot be encoded, so the old file stays
    // (logged, and recorded with its reason: FileRecord). No: the file could not be written.
    enum class Written { Yes, No, Refused };

    // For a file read with those limits.
    template <typename T>
    static Written WriteWithin(const std::filesystem::path& path, const T& root, const StateFileLimits& limits) {
        std::string refusal;
        const StateWriter::Outcome outcome = Encode(
            root, &limits, refusal, [&](std::string_view bytes) { return AtomicFileWriter::Write(path, bytes); });
        return ReportWritten(path, outcome, refusal);
    }

    // The file's graph; nothing (logged) when it cannot be read or decoded.
    template <typename T>
    static std::optional<T> Read(const std::filesystem::path& path, const StateFileLimits& limits = {}) {
        return ThreadKept<AlignedBytes>::With([&](AlignedBytes& bytes) -> std::optional<T> {
            if (!ReadBytes(path, limits, bytes).problem.empty())
                return std::nullopt;
            return Decode<T>(bytes.view(), path.string(), limits);
        });
    }

    // A file of the player's, read as Read does; what cannot be read is kept for a later run. A
    // file that exists but cannot be opened or read (a permission, a device error) is not damaged:
    // it stays as it is and is recorded, so that no write replaces it in this run (FileRecord). A
    // file whose bytes cannot be decoded, or too large for its reader, is set aside
    // (UnreadableFile). Whatever else stands under the name (a link, a pipe) is only logged, and the
    // next write puts a file in its place.
    template <typename T>
    static std::optional<T> Load(const std::filesystem::path& path, const StateFileLimits& limits = {}) {
        return ThreadKept<AlignedBytes>::With([&](AlignedBytes& bytes) -> std::optional<T> {
            const RegularFile::Read read = ReadBytes(path, limits, bytes);
            if (!read.problem.empty()) {
                KeepUnread(path, read);
                return std::nullopt;
            }
            std::optional<T> decoded = Decode<T>(bytes.view(), path.string(), limits);
            if (!decoded)
                UnreadableFile::SetAsideDamaged(path);
            return decoded;
        });
    }

    // The bytes a file of the graph would hold, whatever a reader would make of them.
    template <typename T>
    static std::optional<std::string> EncodeToBytes(const T& root) {
        return EncodeFor(root, nullptr);
    }

    // The same, only when a reader with those limits takes them (the reason logged when not).
    template <typename T>
    static std::optional<std::string> EncodeWithin(const T& root, const StateFileLimits& limits) {
        return EncodeFor(root, &limits);
    }

    template <typename T>
    static std::optional<T> DecodeFromBytes(std::string_view bytes, const StateFileLimits& limits = {}) {
        return Decode<T>(bytes, "in memory", limits);
    }

private:
    template <typename T>
    static constexpr bool IsObject() {
        return StateType<T>::binaryType == Nrbf::BinaryType::Class ||
               StateType<T>::binaryType == Nrbf::BinaryType::SystemClass;
    }

    template <typename T>
    static std::optional<T> Decode(std::string_view bytes, const std::string& source, const StateFileLimits& limits) {
        T read{};
        std::string error;
        if (!DecodeInto(bytes, source, limits, read, error))
            return ReportUnreadable<T>(source, error);
        return read;
    }

    template <typename T>
    static bool DecodeInto(std::string_view bytes, const std::string& source, const StateFileLimits& limits, T& read,
                           std::string& error) {
        static_assert(IsObject<T>(), "the root of a state file is a record, a list or a dictionary");
        return ThreadKept<StateReader>::With([&](StateReader& reader) {
            if (reader.read(bytes, limits, source, &read, &StateTypeDetail::ReadObject<T>))
                return true;
            error = reader.error();
            return false;
        });
    }

    template <typename T>
    static StateWriter::Outcome Encode(const T& root, const StateFileLimits* limits, std::string& refusal,
                                       const std::function<bool(std::string_view)>& use) {
        static_assert(IsObject<T>(), "the root of a state file is a record, a list or a dictionary");
        return StateWriter::Write(&root, &StateTypeDetail::WriteObject<T>, limits, use, refusal);
    }

    template <typename T>
    static std::optional<std::string> EncodeFor(const T& root, const StateFileLimits* limits) {
        std::optional<std::string> bytes;
        std::string refusal;
        const StateWriter::Outcome outcome = Encode(root, limits, refusal, [&](std::string_view stream) {
            bytes.emplace(stream);
            return true;
        });
        ReportEncoded(outcome, refusal);
        return bytes;
    }

    template <typename T>
    static std::optional<T> ReportUnreadable(const std::string& source, const std::string& error) {
        LogUnreadable(source, error);
        return std::nullopt;
    }

    static void LogUnreadable(const std::string& source, const std::string& error);
    // The outcome of a write, logged and recorded unless the file was written.
    static Written ReportWritten(const std::filesystem::path& path, StateWriter::Outcome outcome,
                                 const std::string& refusal);
    static void ReportEncoded(StateWriter::Outcome outcome, const std::string& refusal);
    // The whole file into bytes; the problem logged when there is one.
    static RegularFile::Read ReadBytes(const std::filesystem::path& path, const StateFileLimits& limits,
                                       AlignedBytes& bytes);
    // What Load does with a file it could not read.
    static void KeepUnread(const std::filesystem::path& path, const RegularFile::Read& read);
};
