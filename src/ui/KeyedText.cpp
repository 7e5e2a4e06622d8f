/*
 * Ties widgets to localized texts by storing a text key on each one as a dynamic Qt property. Both
 * setters write the key first and then run the same relabelling step that a later walk over a
 * widget tree repeats, so the key on the widget is all that walk needs.
 */
#include "ui/KeyedText.h"

#include "config/Localization.h"
#include "ui/RichText.h"

#include <QAbstractButton>
#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* kKeyProperty = "lifegameTextKey";

void Relabel(QWidget* widget) {
    const std::string key = KeyedText::KeyOf(widget);
    // The tree walk hands over widgets without a key too, and those keep the text they have.
    if (key.empty())
        return;
    if (auto* label = qobject_cast<QLabel*>(widget))
        RichText::SetOn(label, RichText::FromModel(Localization::StringForKey(key)));
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(RichText::Caption(Localization::StringForKey(key)));
}

}  // namespace

void KeyedText::Set(QLabel* label, const std::string& key) {
    label->setProperty(kKeyProperty, QString::fromStdString(key));
    Relabel(label);
}

void KeyedText::Set(QAbstractButton* button, const std::string& key) {
    button->setProperty(kKeyProperty, QString::fromStdString(key));
    Relabel(button);
}

std::string KeyedText::KeyOf(const QWidget* widget) {
    return widget ? widget->property(kKeyProperty).toString().toStdString() : std::string();
}

void KeyedText::RelabelUnder(QWidget* root) {
    if (!root)
        return;
    // findChildren returns descendants only, so the root takes its own call.
    Relabel(root);
    for (QWidget* widget : root->findChildren<QWidget*>())
        Relabel(widget);
}
