#pragma once

#include <QRegularExpression>
#include <QString>
#include <QWidget>

#include <set>
#include <string>
#include <vector>

// What reads in one language and otherwise in the other, as a player reads it on screen (tags
// drawn, not shown): the packaged text table's texts, and the texts of the cards and characters
// of the loaded database.
struct TextsOfLanguage {
    // Whole texts.
    std::set<QString> texts;
    // Texts with variables, each variable standing for any text: a template filled in the
    // language before the switch. One pattern of them all, matched against a whole text.
    QRegularExpression templates;
    // The cards' and characters' titles, found inside a longer text too (a name in a line).
    QRegularExpression names;

    bool empty() const { return texts.empty(); }
    // Whether both patterns compiled: a pattern in error would match nothing and hide a fault.
    bool valid() const { return templates.isValid() && names.isValid(); }
};

// The texts of the language that read otherwise in the other: the table's, and the database's
// when one is loaded.
TextsOfLanguage TextsOnlyIn(const std::string& language);
// Every text shown under the widget (labels, buttons, dropdown options) that still reads as one
// of those texts: a text left in the language before the switch. One readable line each.
std::vector<std::string> OldLanguageTexts(QWidget& root, const TextsOfLanguage& old);
