#pragma once

#include <QPixmap>
#include <QSize>

#include <string>
#include <vector>

// The turn windows' pictures: the card and category pictures from the sprite folders, and the
// lock, back and close icons of the interface kit.
class TurnArt {
public:
    TurnArt() = delete;

    // The named sprite of the list at its shown size; a missing event picture is the default one,
    // any other missing picture is null.
    static QPixmap Picture(const std::string& name, const std::vector<std::string>& images, QSize size);
    static QPixmap LockIcon(int size);
    static QPixmap BackIcon(int size);
    static QPixmap CloseIcon(int size);
    // The owned card's drop button: leaving a job or a course, or giving up any other card.
    static QPixmap DropIcon(bool leaving, int size);
};
