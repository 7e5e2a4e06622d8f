#pragma once

#include <filesystem>
#include <string_view>

// Replaces a file so that it is never left half-written: the bytes go to a temporary file in the
// same folder, named for the writing process and the write ("<name>.<process id>-<n>.tmp"), which
// is flushed to disk and closed, then renamed over the old file, and the folder is flushed. The
// new file is readable by its owner alone. What stood under the name (a link, a pipe) is replaced,
// never written through. On a failure at any step the old file is left as it was, the temporary
// file is removed and the failure is logged.
class AtomicFileWriter {
public:
    static bool Write(const std::filesystem::path& path, std::string_view bytes);
};
