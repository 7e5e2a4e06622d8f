#pragma once

#include <QWidget>

class QPushButton;

// The heads-up display's buttons over the board: the dice, the bank, the stock market, the
// marketplace and the menu, in a bar along the bottom of the window layer. The window manager
// owns it, binds its buttons and switches them; it keeps its place when the layer is resized.
class HudPanel : public QWidget {
public:
    // In the board's panels of the window layer, hidden until a party shows its heads-up display;
    // or on its own (never shown) when there is none, so the buttons' states hold the same in
    // model-only runs.
    explicit HudPanel(QWidget* layer);

    QPushButton* turnButton() const { return turnButton_; }
    QPushButton* bankButton() const { return bankButton_; }
    QPushButton* stockButton() const { return stockButton_; }
    QPushButton* marketButton() const { return marketButton_; }
    QPushButton* menuButton() const { return menuButton_; }

    // The captions in the current language.
    void UpdateTexts();
    // Along the bottom edge of the layer, in its middle.
    void Place();
    // Sizes a window's face, centred in its layer, to at most that size and clear of the bar: the
    // bank, stock and market windows stand beside the buttons that open and close them.
    static void FitAbove(QWidget& face, QSize wanted);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The look and size rule of a window too narrow for the buttons' full texts.
    void Squeeze(bool squeezed);
    QPushButton* AddButton(const char* name);

    QPushButton* turnButton_ = nullptr;
    QPushButton* bankButton_ = nullptr;
    QPushButton* stockButton_ = nullptr;
    QPushButton* marketButton_ = nullptr;
    QPushButton* menuButton_ = nullptr;
};
