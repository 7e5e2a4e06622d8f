#pragma once

#include "engine/RegularFile.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// Why a file could not be opened, read or written, in words the player can be told
// (FileProblemText). Link, Folder, Pipe: that stands under the file's name; NotAFile: some other
// thing that is no plain file (a device, a socket). TooLarge: more than its reader takes.
enum class FileCause { Denied, DeviceError, NoRoom, ReadOnly, TooLarge, Link, Folder, Pipe, NotAFile, Other };

// Why a file was not written although it could have been: its reader would not take it back.
enum class FileRefusal { TooManyBytes, PastReaderLimit, CannotEncode };

// What became of the files of the data folder this run, as every reader and writer of one
// reports it, for the one place that tells the player (FileNotices). Each trouble is told once:
// a file that could not be opened or read once, however often it is tried again; a failed write
// once while the writes of that file keep failing, and again after one succeeded (a success
// before the telling leaves nothing to tell); a refusal and a file set aside each time.
//
// A file that could not be opened or read is not damaged: it may hold all of the player's
// progress once the cause is gone (a permission mended, a device back). It stays where it is,
// and no write replaces it for the rest of the run (AtomicFileWriter asks MayReplace).
class FileRecord {
public:
    enum class Trouble { Unreadable, SetAside, NotWritten, Refused };

    // One trouble for the player to hear of.
    struct Notice {
        std::filesystem::path file;
        Trouble trouble = Trouble::NotWritten;
        // For Unreadable and NotWritten.
        FileCause cause = FileCause::Other;
        // For Refused.
        FileRefusal refusal = FileRefusal::TooManyBytes;
        // The system's words for the cause Other; the name the file is kept under for SetAside.
        std::string detail;
        // For the cause TooLarge: the most its reader takes, in bytes; 0 where the system refused
        // a write as too large (EFBIG) and no reader's limit is known.
        std::size_t largerThan = 0;
    };

    FileRecord() = delete;

    // The cause an errno value stands for.
    static FileCause CauseOf(int error);

    // The file exists but could not be opened or read (error: the errno value): kept as it is.
    static void Unreadable(const std::filesystem::path& file, int error);
    // The same with what the reading met: the errno value, what stands under the name, the limit
    // the file is past.
    static void Unreadable(const std::filesystem::path& file, const RegularFile::Read& read);
    // The notice Unreadable records for that reading.
    static Notice UnreadableNotice(const std::filesystem::path& file, const RegularFile::Read& read);
    // The file's bytes could not be decoded: it was renamed to keptAs, and the game starts it afresh.
    static void SetAside(const std::filesystem::path& file, const std::filesystem::path& keptAs);
    static void Written(const std::filesystem::path& file);
    // A write that failed (error: the errno value); what the file held before stays.
    static void NotWritten(const std::filesystem::path& file, int error);
    static void Refused(const std::filesystem::path& file, FileRefusal refusal);

    // False for a file found unreadable this run: writing it would lose what it holds.
    static bool MayReplace(const std::filesystem::path& file);

    // The troubles not told yet, oldest first; they count as told from now on.
    static std::vector<Notice> TakeUntold();
    // Those of one file, for a writer that tells the player itself at once (the character editor).
    static std::vector<Notice> TakeUntold(const std::filesystem::path& file);

    // Nothing recorded, as in a fresh process.
    static void Reset();
};
