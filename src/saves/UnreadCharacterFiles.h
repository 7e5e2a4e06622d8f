#pragma once

// The custom character files that could not be read at the last load of the characters (a link, a
// pipe, a folder of that name), told to the player once in a notice over the title menu, one line
// a file with why; a later load that meets them again tells nothing more. The log has each one.
class UnreadCharacterFiles {
public:
    // The notice, when there is one to tell and a screen to show it; the game asks every frame in
    // which a window may open.
    static void TellPlayer();
};
