#pragma once

#include "cards/CardCategory.h"

#include <QColor>
#include <QPixmap>
#include <QSize>

#include <string>
#include <vector>

// The turn windows' own simple art until the game has drawn pictures: one colour per card
// category, the pictures drawn from it, and the lock, back and close icons.
class TurnArt {
public:
    TurnArt() = delete;

    // The category's colour: the window border, and the base of its background and picture.
    static QColor Colour(CardCategory category);
    static QColor Background(CardCategory category);
    // The named sprite of the list when it exists, else a picture drawn for the category.
    static QPixmap Picture(const std::string& name, const std::vector<std::string>& images, CardCategory category,
                           QSize size);
    // The category's drawn picture: its colour and a symbol of its kind.
    static QPixmap DrawnPicture(CardCategory category, QSize size);
    static QPixmap LockIcon(int size);
    static QPixmap BackIcon(int size);
    static QPixmap CloseIcon(int size);
};
