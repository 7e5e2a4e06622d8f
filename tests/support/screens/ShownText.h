#pragma once

#include <QLabel>
#include <QTextDocument>

// The text a label draws, as a player reads it: its markup rendered when the label takes its text
// as rich text (told so, or guessing it from a tag), its text as written otherwise.
inline QString ShownText(const QLabel& label) {
    const bool rich =
        label.textFormat() == Qt::RichText || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    if (!rich)
        return label.text();
    QTextDocument document;
    document.setHtml(label.text());
    return document.toPlainText();
}
