#pragma once

#include "Emblems.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class AssetWriter;

// The pictures of cards and of the choice dialog: a symbol on a ground of its category's colour.
// "Sprites/Events/" holds one per category (the default picture of a card without its own), the
// job ladder's three, and the fallback; "Sprites/Dreams/" one per dream; "Sprites/UIKit/" the
// choice dialog's category pictures.
class PictureArt {
public:
    struct Named {
        std::string name;
        Emblem emblem;
    };

    // The dreams' picture names, as the dream cards give them.
    static const std::vector<Named>& Dreams();

    static QImage EventPicture(const QString& name, Emblem emblem, const QColor& ground, uint32_t seed);
    static QImage DreamPicture(const QString& name, Emblem emblem, uint32_t seed);
    static QImage ChoicePicture(Emblem emblem, const QColor& ground);

    static void WriteAll(AssetWriter& writer, uint32_t seed);
};
