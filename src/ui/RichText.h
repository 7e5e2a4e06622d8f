#pragma once

#include <QString>

#include <string>

class QLabel;

// The one way a window turns a text into the Qt rich text of its labels. The model keeps its own
// text forms ("<color=#RRGGBB>…</color>", "<b>…</b>", "<i>…</i>", line feeds); everything else in a
// text is shown as written, so a "<" or "&" a player typed or a file supplied never becomes markup.
class RichText {
public:
    RichText() = delete;

    // The model's tagged text: its colour, bold and italic tags become Qt markup, every other
    // character is escaped. A tag left open is closed at the end; a stray closing tag is text.
    static QString FromModel(const std::string& text);
    // The model's text as a button caption: its tags dropped, and "&" doubled so that Qt draws it
    // rather than taking it for a shortcut mark.
    static QString Caption(const std::string& text);
    // A text shown exactly as written (names typed by a player, texts of custom files).
    static QString Literal(const std::string& text);
    // A text as a button caption exactly as written: only "&" doubled, no tag taken out.
    static QString LiteralCaption(const std::string& text);
    // Puts one of the texts above into the label as rich text: a label left to guess would show a
    // text without tags as written, entities ("&quot;") and all.
    static void SetOn(QLabel* label, const QString& rich);
};
