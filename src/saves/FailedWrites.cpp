/*
 * Shows a notice for each pending write failure, saves before preferences. The screen is checked
 * before either failure is taken, so without one both stay pending.
 */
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
        ui->ShowNotification(Wording::Key("savesNotWritten_Title"), Wording::Key("savesNotWritten_Text"));
    if (Prefs::TakeWriteFailureToTell())
        ui->ShowNotification(Wording::Key("prefsNotWritten_Title"), Wording::Key("prefsNotWritten_Text"));
}
