#pragma once

#include <QImage>

class AssetWriter;

// The interface's small pictures: the drop icons of the owned card, the choice dialog's back
// arrow, close cross and lock, the rating heart (white, for the dialog to tint), the editor's
// display-mode icons, the game window's icon, and the tutorial's highlight (white too), hand and carried booking.
class KitArt {
public:
    static QImage ButtonExit();
    static QImage ButtonClose();
    static QImage Back();
    static QImage Close();
    static QImage Lock();
    static QImage Heart();
    // A round answer button's picture: a white tick on green, or a white cross on coral.
    static QImage Answer(bool yes);
    // By mode value: none, points, time.
    static QImage EditorMode(int mode);
    // The game window's icon: a gold coin on the board's green, with a token's path round it.
    static QImage WindowIcon();
    static QImage TutorialPointer();
    static QImage TutorialHand();
    static QImage TutorialUnderlay();

    static void WriteAll(AssetWriter& writer);
};
