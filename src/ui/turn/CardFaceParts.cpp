/*
 * Lays out the shared top and scroll area of a card window, then refills the same labels for
 * whichever card is shown. Build must run before Draw, which uses the pointers without testing
 * them. The widgets end up under the face, so the face owns them and copying the struct copies
 * only pointers. Draw leaves the property list alone; its rows come from the window.
 */
#include "ui/turn/CardFaceParts.h"

#include "ui/RichText.h"
#include "ui/UIManager.h"
#include "ui/WindowStyle.h"
#include "ui/turn/CardPropertyRows.h"
#include "ui/turn/TurnArt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <vector>

CardFaceParts CardFaceParts::Build(QWidget* face, QVBoxLayout* layout) {
    CardFaceParts parts;
    parts.header = new QHBoxLayout;
    parts.image = CardPropertyRows::Label(face, "image", false);
    parts.image->setFixedSize(kPicture);
    parts.header->addWidget(parts.image, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    parts.title = CardPropertyRows::Label(face, "title");
    parts.title->setStyleSheet(WindowStyle::Sheet(StyleRole::CardTitle));
    parts.description = CardPropertyRows::Label(face, "description");
    parts.description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    texts->addWidget(parts.title);
    texts->addWidget(parts.description, 1);
    parts.header->addLayout(texts, 1);
    layout->addLayout(parts.header);

    parts.dreamRow = new QWidget(face);
    parts.dreamRow->setObjectName("dreamRow");
    auto* dream = new QHBoxLayout(parts.dreamRow);
    dream->setContentsMargins(0, 0, 0, 0);
    parts.dreamImage = CardPropertyRows::Label(parts.dreamRow, "dreamImage", false);
    parts.dreamImage->setFixedSize(kDreamPicture);
    dream->addWidget(parts.dreamImage);
    dream->addStretch(1);
    layout->addWidget(parts.dreamRow);

    parts.scroll = new QScrollArea(face);
    parts.scroll->setObjectName("scroll");
    // Lets the content follow the viewport's width, so the row values reach the right edge.
    parts.scroll->setWidgetResizable(true);
    parts.scroll->setFrameShape(QFrame::NoFrame);
    parts.scroll->setStyleSheet(WindowStyle::Sheet(StyleRole::CardScroll));
    // Made without a parent because setWidget below hands it to the scroll area.
    parts.content = new QWidget;
    parts.content->setObjectName("content");
    parts.list = new QVBoxLayout(parts.content);
    parts.list->setContentsMargins(0, 0, 4, 0);
    parts.list->setSpacing(4);
    // Takes the spare height below the rows; rows inserted from index 0 stay above it, packed at
    // the top.
    parts.list->addStretch(1);
    parts.scroll->setWidget(parts.content);
    layout->addWidget(parts.scroll, 1);
    return parts;
}

void CardFaceParts::Draw(const std::string& titleText, const std::string& descriptionText, const std::string& picture,
                         bool dreamShown, const std::string& dreamPicture) const {
    RichText::SetOn(title, RichText::FromModel(titleText));
    RichText::SetOn(description, RichText::FromModel(descriptionText));
    const UIManager* ui = UIManager::instance();
    // Serves as an empty list of picture names while there is no UIManager.
    static const std::vector<std::string> none;
    image->setPixmap(TurnArt::Picture(picture, ui ? ui->eventImages : none, kPicture));
    dreamRow->setVisible(dreamShown);
    // For other cards the old dream picture stays set, unseen because its row is hidden.
    if (dreamShown)
        dreamImage->setPixmap(TurnArt::Picture(dreamPicture, ui ? ui->dreamImages : none, kDreamPicture));
}
