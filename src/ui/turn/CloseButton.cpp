/*
 * Makes a close button whose click handler is tied to the parent's lifetime; the parent must not
 * be null, and onClick must hold a callable.
 */
#include "ui/turn/CloseButton.h"

#include "ui/ButtonPressing.h"

#include <QPushButton>
#include <QStyle>

QPushButton* CloseButton::Make(QWidget* parent, const char* objectName, std::function<void()> onClick) {
    auto* close = new QPushButton(parent);
    close->setObjectName(objectName);
    close->setIcon(parent->style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    ButtonPressing::Attach(close);
    QObject::connect(close, &QPushButton::clicked, parent, [onClick = std::move(onClick)] { onClick(); });
    return close;
}
