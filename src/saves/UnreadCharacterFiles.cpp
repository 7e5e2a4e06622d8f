/*
 * Shows one notice over the menu, its text built from the deck's list of unread character files.
 */
#include "saves/UnreadCharacterFiles.h"

#include "cards/CardsDeck.h"
#include "config/FileProblemText.h"
#include "config/Localization.h"
#include "party/ScreenRequests.h"

#include <string>
#include <utility>
#include <vector>

void UnreadCharacterFiles::TellPlayer() {
    ScreenRequests* ui = ScreenRequests::instance();
    CardsDeck* deck = CardsDeck::instance();
    // Take comes last in the test, so a call made before the screen or the deck exists leaves the
    // pending notice for a later one.
    if (!ui || !deck || !deck->unreadCharacterFilesToTell.Take())
        return;
    ui->ShowNoticeOverMenu(
        Wording::Key("characterFilesNotRead_Title"), Wording([files = deck->unreadCharacterFiles] {
            std::string text = Localization::StringForKey("characterFilesNotRead_Text");
            for (const CardsDeck::UnreadFile& file : files)
                text += "\n" + FileProblemText::Told("characterFilesNotRead_Line", file.name, file.why).Text();
            return text;
        }));
}
