#include "support/screens/LanguageChecks.h"

#include "support/screens/ShownText.h"

#include "config/CsvReader.h"
#include "config/Localization.h"
#include "engine/Resources.h"
#include "ui/RichText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QTextDocument>

namespace {

QString Drawn(const std::string& modelText) {
    QTextDocument document;
    document.setHtml(RichText::FromModel(Localization::RichStrFromTaggedStr(modelText)));
    return document.toPlainText().trimmed();
}

std::string Describe(const QWidget& widget, const QString& text) {
    return std::string(widget.metaObject()->className()) + " " + widget.objectName().toStdString() + " still reads \"" +
           text.toStdString() + "\"";
}

}  // namespace

std::set<QString> TextsOnlyIn(const std::string& language) {
    std::set<QString> texts;
    const std::optional<std::string> table = Resources::LoadText("Database/newLocalization");
    if (!table)
        return texts;
    const std::vector<CsvReader::Row> rows = CsvReader::ReadRows(*table);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].size() < 3)
            continue;
        const QString ru = Drawn(rows[i][1]);
        const QString en = Drawn(rows[i][2]);
        // A word of one letter or a number says nothing about the language it is in.
        if (ru != en && std::min(ru.size(), en.size()) > 1)
            texts.insert(language == "ru" ? ru : en);
    }
    return texts;
}

std::vector<std::string> OldLanguageTexts(QWidget& root, const std::set<QString>& old) {
    std::vector<std::string> faults;
    const auto check = [&](const QWidget& widget, const QString& text) {
        if (old.count(text.trimmed()))
            faults.push_back(Describe(widget, text));
    };
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    widgets.prepend(&root);
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(&root) && widget != &root)
            continue;
        if (const auto* label = qobject_cast<QLabel*>(widget))
            check(*label, ShownText(*label));
        else if (const auto* button = qobject_cast<QAbstractButton*>(widget))
            check(*button, QString(button->text()).replace(QStringLiteral("&&"), QStringLiteral("&")));
        else if (const auto* box = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < box->count(); ++i)
                check(*box, box->itemText(i));
    }
    return faults;
}
