#include "shell/MenuView.h"

#include "ui/UIManager.h"

void MenuView::Show() {
    isShowing_ = true;
    BaseView::Show();
}

void MenuView::Hide() {
    BaseView::Hide([this] {
        isShowing_ = false;
        if (UIManager* ui = UIManager::instance())
            ui->UpdateState();
    });
}
