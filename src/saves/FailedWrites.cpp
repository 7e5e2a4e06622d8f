#include "saves/FailedWrites.h"

#include "config/Localization.h"
#include "engine/Prefs.h"
#include "party/ScreenRequests.h"
#include "saves/SaveLoad.h"

void FailedWrites::TellPlayer() {
    ScreenRequests* ui = ScreenRequests::instance();
    if (!ui)
        return;
    if (SaveLoad::writeFailure.Take())
        ui->ShowNotification(Localization::StringForKey("savesNotWritten_Title"),
                             Localization::StringForKey("savesNotWritten_Text"));
    if (Prefs::TakeWriteFailureToTell())
        ui->ShowNotification(Localization::StringForKey("prefsNotWritten_Title"),
                             Localization::StringForKey("prefsNotWritten_Text"));
}
