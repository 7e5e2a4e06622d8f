// When the windows' faces are made: the title menu's start makes the menu's alone, and a window
// reached through the window manager has its face before the caller sets anything on it.
#include "support/screens/ScreenFixture.h"

#include "shell/MenuView.h"
#include "ui/BaseView.h"
#include "ui/DialogFace.h"
#include "ui/NotificationView.h"
#include "ui/turn/BankView.h"

#include <QLabel>

namespace {

using WindowFaces = ScreenFixture;

TEST_F(WindowFaces, TheTitleMenuMakesOnlyTheMenusFaceAndAWindowReachedLaterHasItsOwnWithItsTexts) {
    ui->ShowMenu();
    StepSeconds(BaseView::kFadeSeconds);
    const UIManager& looked = *ui;
    const BaseView* menu = looked.menuView.get();
    EXPECT_TRUE(menu->hasFace());
    for (const BaseView* view : looked.AllWindows()) {
        if (view != menu) {
            EXPECT_FALSE(view->hasFace()) << view->gameObject()->name();
        }
    }

    ui->ShowNotification(Wording("Header"), Wording("The notice's text"));
    StepSeconds(BaseView::kFadeSeconds);
    ASSERT_NE(looked.notificationView->face(), nullptr);
    EXPECT_TRUE(looked.notificationView->root()->isVisible());
    EXPECT_TRUE(looked.notificationView->face()->message()->text().contains("The notice's text"));
    // Reaching a window to act on it makes its face, even when nothing shows it yet.
    EXPECT_NE(ui->bankView->root(), nullptr);
    EXPECT_FALSE(looked.bankView->root()->isVisible());
}

}  // namespace
