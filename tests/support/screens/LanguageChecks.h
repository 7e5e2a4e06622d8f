#pragma once

#include <QString>
#include <QWidget>

#include <set>
#include <string>
#include <vector>

// The texts of the packaged text table in one language that read otherwise in the other, as a
// player reads them on screen (tags drawn, not shown).
std::set<QString> TextsOnlyIn(const std::string& language);
// Every text shown under the widget (labels, buttons, dropdown options) that still reads as one
// of those texts: a text taken by key and left in the language before the switch. One readable
// line each.
std::vector<std::string> OldLanguageTexts(QWidget& root, const std::set<QString>& old);
