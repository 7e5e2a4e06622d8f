/*
 * Takes the untold file troubles from FileRecord and turns them into notices. Unreadable custom
 * character files are gathered during the loop and told together after it, while every other
 * trouble gets its own notice as it comes. The screen is checked before the troubles are taken, so
 * they are not used up when nothing can show them.
 */
#include "saves/FileNotices.h"

#include "cards/CardsDeck.h"
#include "config/FileProblemText.h"
#include "config/Localization.h"
#include "config/Wording.h"
#include "engine/FileRecord.h"
#include "party/ScreenRequests.h"
#include "utils/Helpers.h"

#include <string>
#include <utility>
#include <vector>

namespace {

bool UnreadCharacterFile(const FileRecord::Notice& notice) {
    return notice.trouble == FileRecord::Trouble::Unreadable && CardsDeck::IsCustomCharacterFile(notice.file);
}

// Their characters are not in the game: one notice names each file with why.
Wording CharacterFilesText(std::vector<FileRecord::Notice> files) {
    // The closure owns the list, so the text can be built after TellPlayer has returned.
    return Wording([files = std::move(files)] {
        std::string text = Localization::StringForKey("characterFilesNotRead_Text");
        for (const FileRecord::Notice& file : files) {
            const std::string line = Helpers::ReplaceAll(Localization::StringForKey("characterFilesNotRead_Line"),
                                                         "@reason", FileProblemText::Cause(file));
            // The name goes in last: a name is taken as it stands, whatever it holds.
            text += "\n" + Helpers::ReplaceAll(line, "@file", file.file.filename().string());
        }
        return text;
    });
}

}  // namespace

void FileNotices::TellPlayer() {
    ScreenRequests* ui = ScreenRequests::instance();
    if (!ui)
        return;
    std::vector<FileRecord::Notice> characterFiles;
    for (FileRecord::Notice& notice : FileRecord::TakeUntold()) {
        if (UnreadCharacterFile(notice)) {
            characterFiles.push_back(std::move(notice));
            continue;
        }
        // The title captures a copy of the notice, and the trouble is read into a flag on the next
        // line, because the notice is then moved into the text and must not be used afterwards.
        Wording title([notice] { return FileProblemText::Title(notice); });
        const bool unreadable = notice.trouble == FileRecord::Trouble::Unreadable;
        Wording text = FileProblemText::Told(std::move(notice));
        if (unreadable)
            ui->ShowNoticeOverMenu(std::move(title), std::move(text));
        else
            ui->ShowNotification(std::move(title), std::move(text));
    }
    if (!characterFiles.empty())
        ui->ShowNoticeOverMenu(Wording::Key("characterFilesNotRead_Title"),
                               CharacterFilesText(std::move(characterFiles)));
}
