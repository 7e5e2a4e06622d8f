#pragma once

#include "ui/turn/CourseDetails.h"

#include <QSize>
#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// The parts both education windows' faces are made of: texts, buttons with the press behaviour,
// the detail rows of a course and the buttons' states.
struct CourseDetailsFace {
    // The course's side of a window: its title, description and detail rows in a scrolled list.
    struct Panel {
        QVBoxLayout* layout = nullptr;
        QLabel* title = nullptr;
        QLabel* description = nullptr;
        QWidget* content = nullptr;
        QVBoxLayout* rows = nullptr;
    };

    // The window's frame of a fixed size, its look given by the style sheet.
    static QFrame* Frame(QWidget* canvas, const char* objectName, QSize size, const QString& style);
    static Panel MakePanel(QWidget* face);
    static QScrollArea* Scroll(QWidget* parent, const char* objectName, QWidget* content);
    static QPushButton* Button(QWidget* parent, const char* objectName, const char* captionKey);
    static void ClearLayout(QVBoxLayout* layout);
    // One row per detail under `content`: the caption left, the value right.
    static void FillRows(QVBoxLayout* layout, QWidget* content, const std::vector<CourseDetails::Row>& rows);
    // Each button on or off as its window says, unless the tutorial holds it off.
    static void SetEnabled(std::initializer_list<std::pair<QPushButton*, bool>> states);
};
