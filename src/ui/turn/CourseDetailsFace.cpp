/*
 * Supplies the building blocks of a course window: the outer frame, scroll areas, a panel of
 * title, description and rows, and captioned buttons. MakePanel creates the empty row layout, and
 * FillRows replaces its content each time it is called. Button attaches the press handling that
 * SetEnabled later looks up.
 */
#include "ui/turn/CourseDetailsFace.h"

#include "ui/ButtonPressing.h"
#include "ui/KeyedText.h"
#include "ui/RichText.h"
#include "ui/WindowStyle.h"
#include "ui/turn/CardPropertyRows.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

// Width and height are limited separately, to 20 pixels less than the canvas. On a canvas of 400
// by 300, a size of 620 by 250 becomes 380 by 250. Without a canvas the size is used as given.
QFrame* CourseDetailsFace::Frame(QWidget* canvas, const char* objectName, QSize size, const QString& style) {
    auto* face = new QFrame(canvas);
    face->setObjectName(objectName);
    // A narrow window gets a narrower face; the lists inside scroll.
    face->setFixedSize(canvas ? size.boundedTo(canvas->size() - QSize(20, 20)) : size);
    face->setStyleSheet(style);
    return face;
}

QScrollArea* CourseDetailsFace::Scroll(QWidget* parent, const char* objectName, QWidget* content) {
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(objectName);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setStyleSheet(WindowStyle::Sheet(StyleRole::CourseScroll));
    scroll->viewport()->setAutoFillBackground(false);
    // The scroll area takes ownership of the content, which should already have its layout by now,
    // or it may not become visible.
    scroll->setWidget(content);
    return scroll;
}

// The returned layout has no parent yet, so the caller must add it to one. The labels belong to
// the face, and the content widget passes to its scroll area.
CourseDetailsFace::Panel CourseDetailsFace::MakePanel(QWidget* face) {
    Panel panel;
    panel.layout = new QVBoxLayout;
    panel.layout->setSpacing(8);
    panel.title = CardPropertyRows::Label(face, "title");
    panel.title->setStyleSheet(WindowStyle::Sheet(StyleRole::CardTitle));
    panel.description = CardPropertyRows::Label(face, "description");
    panel.layout->addWidget(panel.title);
    panel.layout->addWidget(panel.description);
    panel.content = new QWidget;
    panel.content->setObjectName("content");
    panel.rows = new QVBoxLayout(panel.content);
    panel.rows->setContentsMargins(0, 0, 0, 0);
    panel.rows->setSpacing(4);
    panel.layout->addWidget(Scroll(face, "contentScroll", panel.content), 1);
    return panel;
}

QPushButton* CourseDetailsFace::Button(QWidget* parent, const char* objectName, const char* captionKey) {
    auto* button = new QPushButton(parent);
    KeyedText::Set(button, captionKey);
    button->setObjectName(objectName);
    button->setMinimumHeight(34);
    ButtonPressing::Attach(button);
    return button;
}

// Items taken from a layout belong to the caller, so both widget and item are deleted. A stretch
// has no widget, and deleting null does nothing. Widgets inside a nested layout would not be
// deleted, so each row has to be a single widget.
void CourseDetailsFace::ClearLayout(QVBoxLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

void CourseDetailsFace::FillRows(QVBoxLayout* layout, QWidget* content, const std::vector<CourseDetails::Row>& rows) {
    ClearLayout(layout);
    for (const CourseDetails::Row& row : rows) {
        auto* line = new QWidget(content);
        line->setObjectName("propertyView");
        auto* cells = new QHBoxLayout(line);
        cells->setContentsMargins(0, 0, 0, 0);
        QLabel* caption = CardPropertyRows::Label(line, "caption");
        RichText::SetOn(caption, RichText::FromModel(row.caption));
        QLabel* value = CardPropertyRows::Label(line, "value");
        RichText::SetOn(value, RichText::FromModel(row.value));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cells->addWidget(caption, 1);
        cells->addWidget(value);
        layout->addWidget(line);
        // Rows made while the window is shown are shown at once, not at the next event round.
        line->show();
    }
    // Takes up the spare height so that the rows stay together at the top; the next ClearLayout
    // removes it with them.
    layout->addStretch(1);
}

void CourseDetailsFace::SetEnabled(std::initializer_list<std::pair<QPushButton*, bool>> states) {
    for (const auto& [button, on] : states) {
        // A button without press handling, or one that is force-disabled, keeps its present state
        // whatever was asked for.
        if (ButtonPressing* pressing = ButtonPressing::Of(button); pressing && !pressing->forceDisabled())
            button->setEnabled(on);
    }
}
