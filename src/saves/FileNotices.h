#pragma once

// Tells the player what became of the files of the data folder, from the one record every reader
// and writer of them reports into (FileRecord): a file that cannot be opened or read, one set aside
// as damaged, a write that failed, a write refused. Each in a notice of its own, once
// (FileRecord says when), in the player's language (FileProblemText): which file, what it holds
// and why; the custom character files that cannot be read all in one notice, a line each. The
// log has every one, where it happened.
class FileNotices {
public:
    FileNotices() = delete;

    // A notice for each trouble yet to be told; without a screen to show them they wait. The game
    // asks every frame in which a window may open. A file that cannot be read is told over the
    // menu, which stays on and answers: the game goes on without it.
    static void TellPlayer();
};
