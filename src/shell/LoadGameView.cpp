/*
 * Shows the saved games and loads or deletes the one picked. Show rebuilds the list through Setup,
 * which notes a key and a caption for each save; the row widgets follow in list order, from Setup,
 * from scrolling and from OnUpdate. A click passes its row index to Remember, which turns it into
 * a key, and the answer looks that key up again with FindSelected. Rows, keys and captions share
 * one index, so they are cleared and refilled together.
 */
#include "shell/LoadGameView.h"

#include "config/Localization.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "saves/SaveLoad.h"
#include "shell/SaveRowButton.h"
#include "shell/ShellPanel.h"
#include "ui/ButtonPressing.h"
#include "ui/DialogKeys.h"
#include "ui/RichText.h"
#include "ui/UIManager.h"
#include "ui/WindowStyle.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Rows made below the bottom of the view, and rows made a frame until the list is whole: a frame
// of the list opening, or of the rows that follow, stays well within a frame's time.
constexpr std::size_t kRowsBelowView = 3;
constexpr std::size_t kRowsAFrame = 10;

}  // namespace

QWidget* LoadGameView::MakeWidget(QWidget* canvas) {
    face_ = new ShellPanel(canvas, "LoadGameView");
    face_->SetTitle("loadGame_title");
    const ShellPanel::List list = face_->AddList(260, 6);
    scroll_ = list.scroll;
    content_ = list.content;
    rows_ = list.rows;
    // One sheet for every row button, set once: a sheet of each button's own costs its making.
    content_->setStyleSheet(WindowStyle::Sheet(StyleRole::SavedGameRow));
    unmade_ = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    // The layout ends in a stretch, so count() - 1 puts the spacer just before it. MakeRow relies
    // on these two closing items when it inserts at count() - 2.
    rows_->insertItem(rows_->count() - 1, unmade_);
    trash_ = content_->style()->standardIcon(QStyle::SP_TrashIcon);
    QObject::connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, [this] { MakeRowsInView(); });
    cancel_ = face_->AddButton("CancelButton", "loadGame_cancel");
    QObject::connect(cancel_, &QPushButton::clicked, [this] { Cancel(); });
    return face_;
}

void LoadGameView::Show() {
    BaseView::Show();
    ActivateView();
    Setup();
    if (face_) {
        face_->Fit();
        MoveToOrigin();
        // The view as the panel now stands.
        MakeRowsInView();
    }
}

void LoadGameView::Clear() {
    for (QPushButton* button : rowButtons_)
        if (QWidget* row = button->parentWidget(); row && row != content_) {
            // Later: a row's own click may be what rebuilds the list.
            row->hide();
            // Out of the layout at once, though deleted later, so that the new rows are not laid
            // out among the old ones.
            rows_->removeWidget(row);
            row->deleteLater();
        }
    rowButtons_.clear();
    deleteButtons_.clear();
    rowKeys_.clear();
    captions_.clear();
    // Zero makes the next MakeRowsInView build one row and measure it afresh.
    rowPitch_ = 0;
    if (unmade_) {
        unmade_->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
        rows_->invalidate();
    }
    // Moving the scroll bar can call MakeRowsInView. The keys and buttons are already empty by
    // then, so it returns without making rows.
    if (scroll_)
        scroll_->ensureVisible(0, 0);
}

// Copies what the rows need, so that rows made in later frames do not read a saves list that may
// have changed.
void LoadGameView::Setup() {
    Clear();
    for (const SavedGame& save : SaveLoad::savedGames) {
        rowKeys_.push_back({save.gameId, save.isAuto});
        captions_.push_back(RichText::Caption(save.title()));
    }
    madeFrame_ = scene().clock().frameCount();
    MakeRowsInView();
}

void LoadGameView::MakeRowsInView() {
    if (!scroll_ || rowButtons_.size() == rowKeys_.size())
        return;
    // The number of rows in view depends on the pitch, which is known only once a row exists.
    if (rowPitch_ == 0)
        MakeRows(1);
    // With the bottom of the view at 300 and a pitch of 60, this asks for 300 / 60 + 1 + 3 = 9
    // rows. The lower bound of 1 keeps the division valid.
    const int bottom = scroll_->verticalScrollBar()->value() + scroll_->maximumViewportSize().height();
    MakeRows(static_cast<std::size_t>(bottom / std::max(rowPitch_, 1)) + 1 + kRowsBelowView);
}

// Brings the number of rows made up to `count`, cut to the length of the list. Asking for no more
// than are already there does nothing, so callers may ask freely.
void LoadGameView::MakeRows(std::size_t count) {
    count = std::min(count, rowKeys_.size());
    if (!content_ || rowButtons_.size() >= count)
        return;
    while (rowButtons_.size() < count)
        MakeRow(rowButtons_.size());
    if (rowPitch_ == 0)
        rowPitch_ = rowButtons_.front()->parentWidget()->sizeHint().height() + rows_->spacing();
    // With 40 saves, 9 rows made and a pitch of 60, the spacer takes 31 * 60 = 1860 pixels.
    const auto unmade = static_cast<int>(rowKeys_.size() - rowButtons_.size());
    unmade_->changeSize(0, unmade * rowPitch_, QSizePolicy::Minimum, QSizePolicy::Fixed);
    // Qt takes up a spacer's changed size only after its layout is invalidated.
    rows_->invalidate();
}

// `index` must be the number of rows made so far: the buttons are appended, and the clicks pass
// this index back as a place in rowKeys_.
void LoadGameView::MakeRow(std::size_t index) {
    const auto at = static_cast<int32_t>(index);
    auto* row = new QWidget(content_);
    row->setObjectName("SaveRow");
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* load = new SaveRowButton(row);
    load->setObjectName("RowButton");
    load->setMinimumHeight(48);
    load->SetCaption(captions_[index]);
    ButtonPressing::Attach(load);
    auto* remove = new QPushButton(row);
    remove->setObjectName("DeleteBtn");
    remove->setIcon(trash_);
    remove->setFixedSize(44, 44);
    ButtonPressing::Attach(remove);
    line->addWidget(load, 1);
    line->addWidget(remove);
    // Before the room of the rows not made and the closing stretch.
    rows_->insertWidget(rows_->count() - 2, row);
    // Shown now, not when the layout gets round to it: a row made is one the player can press.
    row->show();
    QObject::connect(load, &QPushButton::clicked, [this, at] { RowSelected(at); });
    QObject::connect(remove, &QPushButton::clicked, [this, at] { DeleteSelected(at); });
    rowButtons_.push_back(load);
    deleteButtons_.push_back(remove);
}

// An index outside the list leaves no save selected, and FindSelected then finds none.
void LoadGameView::Remember(int32_t index) {
    rowSelected = index;
    selected_.reset();
    if (index >= 0 && static_cast<std::size_t>(index) < rowKeys_.size())
        selected_ = rowKeys_[static_cast<std::size_t>(index)];
}

// Both parts of the key must match, since the autosave is told from another save of the same party
// only by the flag. The result is a place in the present list and holds only until that list
// changes.
std::optional<std::size_t> LoadGameView::FindSelected() const {
    if (!selected_)
        return std::nullopt;
    for (std::size_t i = 0; i < SaveLoad::savedGames.size(); ++i)
        if (SaveLoad::savedGames[i].gameId == selected_->gameId && SaveLoad::savedGames[i].isAuto == selected_->isAuto)
            return i;
    return std::nullopt;
}

void LoadGameView::RowSelected(int32_t index) {
    if (!isOn())
        return;
    Remember(index);
    // The list closes before the question; a refusal or a failed load brings it back through Show.
    Hide();
    const GameManager* game = GameManager::instance();
    if (!game || game->state == GameState::NoGame) {
        // With no party to lose there is no question, and the answer is taken as yes.
        LoadConfirmResponse(true);
        return;
    }
    if (UIManager* ui = UIManager::instance())
        ui->ShowDialogYesNo(Wording::Key("question_loadTitle"), Wording::Key("question_loadText"),
                            [this](bool yes) { LoadConfirmResponse(yes); });
}

// Unlike loading, this leaves the list open under the question. Either answer ends in Show, which
// rebuilds the rows.
void LoadGameView::DeleteSelected(int32_t index) {
    if (!isOn())
        return;
    Remember(index);
    if (UIManager* ui = UIManager::instance())
        ui->ShowDialogYesNo(Wording::Key("question_deleteLoadTitle"), Wording::Key("question_deleteLoadText"),
                            [this](bool yes) { DeleteConfirmResponse(yes); });
}

void LoadGameView::LoadConfirmResponse(bool yes) {
    const std::optional<std::size_t> at = FindSelected();
    if (!yes || !at) {
        if (yes)
            Debug::LogWarning("LoadGameView: the save picked is gone; the list is shown again");
        Show();
        return;
    }
    // A copy: loading rewrites the list (the autosave of the loaded party).
    const SavedGame save = SaveLoad::savedGames[*at];
    if (!SaveLoad::LoadGame(save))
        Show();
}

void LoadGameView::DeleteConfirmResponse(bool yes) {
    if (yes) {
        if (const std::optional<std::size_t> at = FindSelected())
            SaveLoad::ResetSelectedSaves(static_cast<int>(*at));
        else
            Debug::LogWarning("LoadGameView: the save to delete is gone; the list is rebuilt");
    }
    Show();
}

void LoadGameView::Cancel() {
    if (!isOn())
        return;
    Hide();
    if (UIManager* ui = UIManager::instance())
        ui->ShowMenu();
}

bool LoadGameView::AnswerKeys() {
    return DialogKeys::OnBack([this] { Cancel(); });
}

void LoadGameView::OnUpdate() {
    // Not in the frame that made the list, whether it was opened between frames or during one.
    if (isOn() && scene().clock().frameCount() > madeFrame_ + 1)
        MakeRows(rowButtons_.size() + kRowsAFrame);
}
