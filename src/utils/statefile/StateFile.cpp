#include "utils/statefile/StateFile.h"

#include "engine/Debug.h"
#include "engine/RegularFile.h"

void StateFile::LogUnreadable(const std::string& source, const std::string& error) {
    Debug::LogError("State file " + source + " unreadable: " + error);
}

StateFile::Written StateFile::ReportWritten(const std::filesystem::path& path, StateWriter::Outcome outcome,
                                            const std::string& refusal) {
    switch (outcome) {
        case StateWriter::Outcome::Used:
            return Written::Yes;
        case StateWriter::Outcome::NotUsed:
            // The file writer has said why.
            return Written::No;
        case StateWriter::Outcome::Unencodable:
            Debug::LogError("State file " + path.string() + " not written: its graph cannot be encoded");
            return Written::No;
        case StateWriter::Outcome::Refused:
            break;
    }
    Debug::LogError("State file " + path.string() + " not written: " + refusal + "; the old file stays");
    return Written::TooLarge;
}

void StateFile::ReportEncoded(StateWriter::Outcome outcome, const std::string& refusal) {
    if (outcome == StateWriter::Outcome::Unencodable)
        Debug::LogError("State file in memory not encoded: its graph cannot be encoded");
    else if (outcome == StateWriter::Outcome::Refused)
        Debug::LogError("State file in memory not encoded: " + refusal);
}

bool StateFile::ReadBytes(const std::filesystem::path& path, const StateFileLimits& limits, AlignedBytes& bytes) {
    const RegularFile::Read read = RegularFile::ReadInto(path, limits.maxFileBytes, [&bytes](std::size_t size) {
        bytes.resize(size);
        return bytes.data();
    });
    if (!read.problem.empty()) {
        LogUnreadable(path.string(), "the file " + read.problem);
        return false;
    }
    return true;
}
