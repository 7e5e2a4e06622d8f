#pragma once

#include <string>

class QAbstractButton;
class QLabel;
class QWidget;

// The fixed texts of the windows' faces, given by their text key: the widget keeps its key, so
// that a change of language relabels every face already made (`RelabelUnder` on the language
// notice) instead of each window keeping its first language.
class KeyedText {
public:
    KeyedText() = delete;

    // A label shows the key's text as rich text, a button (push button, check box) as a caption.
    static void Set(QLabel* label, const std::string& key);
    static void Set(QAbstractButton* button, const std::string& key);
    // The key a widget was given, or "" for none.
    static std::string KeyOf(const QWidget* widget);
    // Every keyed label and button under the widget (itself included) takes its key's text in the
    // current language.
    static void RelabelUnder(QWidget* root);
};
