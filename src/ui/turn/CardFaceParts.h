#pragma once

#include "ui/AssetNames.h"

#include "cards/CardCategory.h"

#include <QSize>

#include <string>

class QHBoxLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// The parts the card windows share: the picture, title and description at the top, the dream's
// picture row, and the scrolled list the property rows go in.
struct CardFaceParts {
    static constexpr QSize kPicture = AssetNames::kEventPicture;
    static constexpr QSize kDreamPicture = AssetNames::kDreamPicture;

    QLabel* image = nullptr;
    QLabel* title = nullptr;
    QLabel* description = nullptr;
    QWidget* dreamRow = nullptr;
    QLabel* dreamImage = nullptr;
    QScrollArea* scroll = nullptr;
    QWidget* content = nullptr;
    QVBoxLayout* list = nullptr;
    // The header's row, for a window that puts more at its end.
    QHBoxLayout* header = nullptr;

    // Made under the face and added to its layout, top to bottom.
    static CardFaceParts Build(QWidget* face, QVBoxLayout* layout);
    // The card's texts and pictures: the event picture by name, the dream row only for a dream.
    void Draw(const std::string& titleText, const std::string& descriptionText, const std::string& picture,
              bool dreamShown, const std::string& dreamPicture) const;
};
