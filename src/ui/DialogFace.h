#pragma once

#include <QFrame>

#include <string>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The face shared by the message and question dialogs: a framed panel with a header line, a
// message and a row of buttons, sized to its contents within the window layer. Texts go in
// through `RichText`; buttons get `ButtonPressing`.
class DialogFace : public QFrame {
    Q_OBJECT

public:
    static constexpr int kWidth = 460;

    explicit DialogFace(QWidget* canvas);

    // The model's texts; an empty header hides its line.
    void SetHeader(const std::string& text);
    void SetMessage(const std::string& text);
    // A captioned button or one showing the style's yes or no icon, added to the button row.
    QPushButton* AddTextButton(const std::string& objectName);
    QPushButton* AddIconButton(const std::string& objectName, bool yes);
    void SetCaption(QPushButton* button, const std::string& text);
    // The rows of a window's own controls, between the message and the button row.
    QVBoxLayout* content() const { return content_; }
    // Fits the panel to its texts, no wider than the layer.
    void Fit();

    QLabel* header() const { return header_; }
    QLabel* message() const { return message_; }

private:
    QPushButton* AddButton(const std::string& objectName);

    QLabel* header_ = nullptr;
    QLabel* message_ = nullptr;
    QVBoxLayout* content_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
};
