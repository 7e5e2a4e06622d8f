/*
 * Makes and removes the title-and-value rows of a card's property list and forms the short texts
 * for their figures. AddRow tags each row with kRowName and RemoveRows finds rows by that tag
 * alone, so both must use the same name. The class keeps no state of its own.
 */
#include "ui/turn/CardPropertyRows.h"

#include "ui/RichText.h"
#include "ui/WindowStyle.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <cmath>

std::string CardPropertyRows::BonusSuffix(float bonus, const std::string& value) {
    // A negative value brings its own minus sign, so only a gain gets a sign added: "50" becomes "
    // (+50)", "-50" becomes " (-50)".
    if (bonus > 0)
        return " (+" + value + ")";
    if (bonus < 0)
        return " (" + value + ")";
    return {};
}

float CardPropertyRows::YearlyReturn(int64_t monthly, int64_t cost) {
    // The cost must not be zero. For 700 a month on 40000: 8400 / 40000 = 0.21, times ten 2.1,
    // rounded 2, result 0.2.
    const float share = static_cast<float>(monthly) * 12.0f / static_cast<float>(cost);
    return std::nearbyint(share * 10.0f) / 10.0f;
}

std::string CardPropertyRows::WithUnit(const std::string& value, const std::string& unit) {
    return value + " " + unit;
}

QLabel* CardPropertyRows::Label(QWidget* parent, const char* objectName, bool wrap) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(wrap);
    return label;
}

QLabel* CardPropertyRows::Notice(QWidget* parent, const char* objectName, QRgb colour) {
    QLabel* notice = Label(parent, objectName);
    notice->setStyleSheet(WindowStyle::Notice(colour));
    notice->hide();
    return notice;
}

QWidget* CardPropertyRows::AddRow(QWidget* content, QVBoxLayout* list, int at, const std::string& title,
                                  const std::string& value) {
    auto* line = new QWidget(content);
    line->setObjectName(kRowName);
    auto* columns = new QHBoxLayout(line);
    columns->setContentsMargins(4, 2, 4, 2);
    QLabel* titleLabel = Label(line, "RowTitle", false);
    QLabel* valueLabel = Label(line, "RowValue", false);
    RichText::SetOn(titleLabel, RichText::FromModel(title));
    RichText::SetOn(valueLabel, RichText::FromModel(value));
    valueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    valueLabel->setStyleSheet(WindowStyle::Sheet(StyleRole::Amount));
    columns->addWidget(titleLabel);
    columns->addWidget(valueLabel, 1);
    list->insertWidget(at, line);
    // The content may already be visible, and a child added then stays hidden until shown.
    line->show();
    return line;
}

void CardPropertyRows::RemoveRows(QWidget* content, QVBoxLayout* list) {
    for (QWidget* old : content->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (old->objectName() == kRowName) {
            old->hide();
            // Without its name, a row still waiting for deletion is not found again by a second
            // rebuild.
            old->setObjectName(QString());
            list->removeWidget(old);
            old->deleteLater();
        }
}
