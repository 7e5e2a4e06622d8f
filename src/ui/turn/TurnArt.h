#pragma once

#include "cards/CardCategory.h"

#include <QColor>
#include <QPixmap>
#include <QSize>

#include <string>
#include <vector>

// The turn windows' pictures and colours: one colour per card category from the art palette, the
// card and category pictures from the sprite folders, and the lock, back and close icons of the
// interface kit.
class TurnArt {
public:
    TurnArt() = delete;

    // The category's colour: the window border, and the base of its background.
    static QColor Colour(CardCategory category);
    static QColor Background(CardCategory category);
    // The named sprite of the list at its shown size; a missing event picture is the default one,
    // any other missing picture is null.
    static QPixmap Picture(const std::string& name, const std::vector<std::string>& images, QSize size);
    static QPixmap LockIcon(int size);
    static QPixmap BackIcon(int size);
    static QPixmap CloseIcon(int size);
    // The owned card's drop button: leaving a job or a course, or giving up any other card.
    static QPixmap DropIcon(bool leaving, int size);
};
