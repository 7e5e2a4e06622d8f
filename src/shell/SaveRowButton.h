#pragma once

#include <QPushButton>
#include <QString>
#include <QStringList>

class QEvent;
class QResizeEvent;

// The button of a row of the saved-games list: each line of its caption is cut to the button's
// width, ending in "…", so that a long player name neither widens the list past its delete buttons
// nor is laid out whole at every paint. The button takes the width its row gives it.
class SaveRowButton : public QPushButton {
public:
    explicit SaveRowButton(QWidget* parent);

    // A button caption as RichText gives it ("&" doubled); what shows is cut to the width.
    void SetCaption(const QString& caption);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowCut();

    // The caption's lines as shown in full, "&" single.
    QStringList lines_;
};
