/*
 * Each frame syncs the view first, then refits the mask.
 */
#include "ui/board/BoardViewSync.h"

#include "ui/board/BoardView.h"
#include "ui/board/WindowLayer.h"

void BoardViewSync::OnUpdate() {
    if (view)
        view->SyncWithModel();
    if (layer)
        layer->UpdateMask();
}
