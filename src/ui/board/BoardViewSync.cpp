#include "ui/board/BoardViewSync.h"

#include "ui/board/BoardView.h"

void BoardViewSync::OnUpdate() {
    if (view)
        view->SyncWithModel();
}
