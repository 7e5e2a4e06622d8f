#include "config/FileProblemText.h"

#include "config/Localization.h"
#include "utils/Helpers.h"

#include <algorithm>
#include <utility>

std::string FileProblemText::Reason(const RegularFile::Read& read) {
    using Kind = std::filesystem::file_type;
    if (read.largerThan) {
        constexpr std::size_t kMegabyte = 1 << 20;
        const std::size_t megabytes = std::max<std::size_t>(1, *read.largerThan / kMegabyte);
        return Helpers::ReplaceAll(Localization::StringForKey("fileProblem_larger"), "@megabytes",
                                   std::to_string(megabytes));
    }
    if (read.notRegular) {
        switch (read.kind) {
            case Kind::symlink:
                return Localization::StringForKey("fileProblem_link");
            case Kind::directory:
                return Localization::StringForKey("fileProblem_folder");
            case Kind::fifo:
                return Localization::StringForKey("fileProblem_pipe");
            default:
                return Localization::StringForKey("fileProblem_notFile");
        }
    }
    // The system's own words (a permission refused, a failing disk) as it gives them.
    return Helpers::ReplaceAll(Localization::StringForKey("fileProblem_other"), "@reason", read.problem);
}

Wording FileProblemText::Told(std::string key, std::string file, RegularFile::Read read) {
    return Wording([key = std::move(key), file = std::move(file), read = std::move(read)] {
        // The name goes in last: a name is taken as it stands, whatever it holds.
        return Helpers::ReplaceAll(Helpers::ReplaceAll(Localization::StringForKey(key), "@reason", Reason(read)),
                                   "@file", file);
    });
}
