#include "ui/HudPanel.h"

#include "ui/KeyedText.h"

#include "config/Localization.h"
#include "ui/ButtonPressing.h"
#include "ui/RichText.h"
#include "ui/UIManager.h"
#include "ui/WindowStyle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

HudPanel::HudPanel(QWidget* layer) : QWidget(layer) {
    setObjectName("HUD");
    setStyleSheet(WindowStyle::Sheet(StyleRole::Hud));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(10);
    menuButton_ = AddButton("MenuButton");
    bankButton_ = AddButton("BankButton");
    turnButton_ = AddButton("TurnButton");
    turnButton_->setMinimumSize(140, 52);
    stockButton_ = AddButton("StockButton");
    marketButton_ = AddButton("MarketButton");
    UpdateTexts();
    // Hidden until a party shows its heads-up display.
    if (layer) {
        layer->installEventFilter(this);
        Place();
        hide();
    }
}

QPushButton* HudPanel::AddButton(const char* name) {
    auto* button = new QPushButton(this);
    button->setObjectName(name);
    button->setMinimumHeight(44);
    layout()->addWidget(button);
    ButtonPressing::Attach(button);
    return button;
}

void HudPanel::UpdateTexts() {
    KeyedText::Set(turnButton_, "hud_turn");
    KeyedText::Set(bankButton_, "hud_bank");
    KeyedText::Set(stockButton_, "hud_stock");
    KeyedText::Set(marketButton_, "hud_market");
    KeyedText::Set(menuButton_, "hud_menu");
    adjustSize();
    Place();
}

void HudPanel::Place() {
    const QWidget* layer = parentWidget();
    if (!layer)
        return;
    Squeeze(false);
    adjustSize();
    // A window too narrow for the buttons' texts squeezes them into its width, smaller and cut,
    // so every button stays in reach.
    if (width() > layer->width()) {
        Squeeze(true);
        adjustSize();
        resize(layer->width(), height());
    }
    move((layer->width() - width()) / 2, layer->height() - height());
}

void HudPanel::FitAbove(QWidget& face, QSize wanted) {
    const QWidget* layer = face.parentWidget();
    if (!layer)
        return;
    constexpr int kSideMargin = 20;
    constexpr int kGap = 4;
    const UIManager* ui = UIManager::instance();
    const HudPanel* bar = ui ? ui->hud() : nullptr;
    // Centred, the face keeps as much room above as below it.
    // The bar stands in the board panels' layer, which covers the same canvas as the face's.
    const int clear = bar && bar->window() == layer->window() ? bar->height() + kGap : 0;
    face.resize(std::min(wanted.width(), layer->width() - 2 * kSideMargin),
                std::min(wanted.height(), layer->height() - 2 * clear));
}

void HudPanel::Squeeze(bool squeezed) {
    if (property("squeezed").toBool() == squeezed)
        return;
    setProperty("squeezed", squeezed);
    const QSizePolicy::Policy horizontal = squeezed ? QSizePolicy::Ignored : QSizePolicy::Minimum;
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setSizePolicy(horizontal, QSizePolicy::Fixed);
        // The squeezed look comes from the style sheet's property selector.
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
}

bool HudPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        Place();
    return false;
}
