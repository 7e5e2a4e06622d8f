/*
 * Writes a small localization table into a temporary resources folder and has Localization load
 * it, so notice texts come from known words instead of the packaged ones. The table lasts as long
 * as the object, which a test therefore creates before the notices it reads.
 */
#pragma once

#include "config/Localization.h"
#include "config/TemporaryResources.h"

// The file notices' texts as a table of the test's own while this lives: each text says plainly
// what fills it, so that a test reads which file, trouble and cause a notice tells.
class FileNoticeTexts {
public:
    FileNoticeTexts() {
        // Both language columns hold the same words, so a test reads the same text in either
        // language. With "settings" for @file and "denied" for @cause, the unreadable notice is
        // "settings unreadable: denied". The prefs file is told as "records". No text holds a
        // comma, since commas part the columns.
        resources_.write("Database/newLocalization.csv",
                         "Key,Ru,En\n"
                         "fileUnreadable_Title,unreadable,unreadable\n"
                         "fileUnreadable_Text,@file unreadable: @cause,@file unreadable: @cause\n"
                         "fileSetAside_Title,set aside,set aside\n"
                         "fileSetAside_Text,@file kept as @keptAs,@file kept as @keptAs\n"
                         "fileNotWritten_Title,not written,not written\n"
                         "fileNotWritten_Text,@file not written: @cause,@file not written: @cause\n"
                         "fileRefused_Text,@file refused: @refusal.,@file refused: @refusal.\n"
                         "fileRefusedAdvice_savedGames,Delete old saves.,Delete old saves.\n"
                         "fileOf_savedGames,saves,saves\n"
                         "fileOf_settings,settings,settings\n"
                         "fileOf_profile,profile,profile\n"
                         "fileOf_prefs,records,records\n"
                         "fileCause_denied,denied,denied\n"
                         "fileCause_deviceError,device error,device error\n"
                         "fileCause_noRoom,no room,no room\n"
                         "fileCause_readOnly,read-only,read-only\n"
                         "fileCause_tooLarge,too large,too large\n"
                         "fileCause_largerThan,over @megabytes MB,over @megabytes MB\n"
                         "fileCause_link,a link,a link\n"
                         "fileCause_folder,a folder,a folder\n"
                         "fileCause_pipe,a pipe,a pipe\n"
                         "fileCause_notAFile,not a file,not a file\n"
                         "fileCause_other,system: @error,system: @error\n"
                         "fileRefusal_tooManyBytes,too many bytes,too many bytes\n"
                         "fileRefusal_pastLimit,past a limit,past a limit\n"
                         "fileRefusal_cannotEncode,cannot encode,cannot encode\n");
        // Unloading first drops a table loaded earlier, so the load that follows starts from the
        // file just written.
        Localization::UnloadLocalization();
        Localization::LoadLocalization();
    }
    // This body runs before resources_ is destroyed, so the test's table is dropped first. The
    // earlier table is not loaded again here.
    ~FileNoticeTexts() { Localization::UnloadLocalization(); }
    FileNoticeTexts(const FileNoticeTexts&) = delete;
    FileNoticeTexts& operator=(const FileNoticeTexts&) = delete;

private:
    TemporaryResources resources_;
};
