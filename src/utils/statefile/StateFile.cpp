/*
 * Turns the results of reading and writing state files into log lines, entries in the FileRecord
 * and the fate of an unreadable file. The templates of StateFile call in here once the type of the
 * root no longer matters. On a load ReadBytes comes first and logs the problem, then KeepUnread
 * acts on the same result.
 */
#include "utils/statefile/StateFile.h"

#include "engine/Debug.h"
#include "engine/FileRecord.h"

void StateFile::LogUnreadable(const std::string& source, const std::string& error) {
    Debug::LogError("State file " + source + " unreadable: " + error);
}

StateFile::Written StateFile::ReportWritten(const std::filesystem::path& path, StateWriter::Outcome outcome,
                                            const std::string& refusal) {
    switch (outcome) {
        case StateWriter::Outcome::Used:
            return Written::Yes;
        case StateWriter::Outcome::NotUsed:
            // The file writer has said why and recorded it.
            return Written::No;
        case StateWriter::Outcome::Unencodable:
            Debug::LogError("State file " + path.string() + " not written: its graph cannot be encoded");
            FileRecord::Refused(path, FileRefusal::CannotEncode);
            return Written::Refused;
        // Both carry their reason in refusal and share the log line below; only the reason put in
        // the FileRecord differs.
        case StateWriter::Outcome::TooManyBytes:
        case StateWriter::Outcome::Refused:
            break;
    }
    Debug::LogError("State file " + path.string() + " not written: " + refusal + "; the old file stays");
    FileRecord::Refused(
        path, outcome == StateWriter::Outcome::TooManyBytes ? FileRefusal::TooManyBytes : FileRefusal::PastReaderLimit);
    return Written::Refused;
}

// With no path there is nothing to record, so a failure is only logged. Used and NotUsed log
// nothing.
void StateFile::ReportEncoded(StateWriter::Outcome outcome, const std::string& refusal) {
    if (outcome == StateWriter::Outcome::Unencodable)
        Debug::LogError("State file in memory not encoded: its graph cannot be encoded");
    else if (outcome == StateWriter::Outcome::Refused || outcome == StateWriter::Outcome::TooManyBytes)
        Debug::LogError("State file in memory not encoded: " + refusal);
}

RegularFile::Read StateFile::ReadBytes(const std::filesystem::path& path, const StateFileLimits& limits,
                                       AlignedBytes& bytes) {
    // The buffer is sized before its address is taken, since resizing can move it. A file past
    // maxFileBytes comes back as a problem, not as bytes to decode.
    RegularFile::Read read = RegularFile::ReadInto(path, limits.maxFileBytes, [&bytes](std::size_t size) {
        bytes.resize(size);
        return bytes.data();
    });
    if (!read.problem.empty())
        LogUnreadable(path.string(), "the file " + read.problem);
    return read;
}

void StateFile::KeepUnread(const std::filesystem::path& path, const RegularFile::Read& read) {
    // A file that is too large is set aside even if an error is given as well. With neither set,
    // the line logged by ReadBytes is all that happens.
    if (read.largerThan) {
        UnreadableFile::SetAsideDamaged(path);
    } else if (read.error != 0) {
        Debug::LogError(
            "State file " + path.string() +
            " is kept as it is: it could not be opened or read, and nothing is written over it in this run");
        FileRecord::Unreadable(path, read);
    }
}
