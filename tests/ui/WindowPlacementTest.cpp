// Where windows stand when the game window changes size: every window on screen, the docked
// balance sheet among them, lies inside the new size, so no control is left out of reach.
#include "support/screens/ScreenFixture.h"

#include "ui/BalanceView.h"
#include "ui/BaseView.h"
#include "ui/DialogYesNo.h"

#include <QApplication>
#include <QWidget>

namespace {

class WindowPlacement : public ScreenFixture {
protected:
    void ResizeFreely(int width, int height) {
        canvas().setFixedSize(width, height);
        QApplication::processEvents();
    }
};

TEST_F(WindowPlacement, EveryWindowOnScreenLiesInsideAfterTheGameWindowShrinks) {
    ui->ShowDialogYesNo(Wording("Question"), Wording("Is it there?"), [](bool) {});
    ui->balanceView->Show();
    StepSeconds(BaseView::kFadeSeconds);
    // As a drag would leave it, near the far corner.
    ui->dialogYesNoView->root()->move(1100, 600);
    const QSize sizes[] = {{768, 1024}, {1024, 600}, {800, 480}};
    for (const QSize size : sizes) {
        ResizeFreely(size.width(), size.height());
        const QRect inside(QPoint(0, 0), size);
        for (BaseView* view : ui->AllWindows())
            if (view->isOn() && view->root()) {
                EXPECT_TRUE(inside.contains(view->root()->geometry()))
                    << view->gameObject()->name() << " at " << size.width() << "x" << size.height();
            }
    }
}

}  // namespace
