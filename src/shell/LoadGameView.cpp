#include "shell/LoadGameView.h"

#include "config/Localization.h"
#include "engine/Debug.h"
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
#include <QIcon>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

QWidget* LoadGameView::MakeWidget(QWidget* canvas) {
    face_ = new ShellPanel(canvas, "LoadGameView");
    face_->SetTitle("loadGame_title");
    const ShellPanel::List list = face_->AddList(260, 6);
    content_ = list.content;
    rows_ = list.rows;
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
    }
}

void LoadGameView::Clear() {
    for (QPushButton* button : rowButtons_)
        if (QWidget* row = button->parentWidget(); row && row != content_) {
            // Later: a row's own click may be what rebuilds the list.
            row->hide();
            rows_->removeWidget(row);
            row->deleteLater();
        }
    rowButtons_.clear();
    deleteButtons_.clear();
    rowKeys_.clear();
    if (auto* scroll = face_ ? face_->findChild<QScrollArea*>("Content") : nullptr)
        scroll->ensureVisible(0, 0);
}

void LoadGameView::Setup() {
    Clear();
    // Looked up once for every row, and the rows made out of sight and shown together: a hundred
    // rows open the list in one frame.
    const QIcon trash = content_ ? content_->style()->standardIcon(QStyle::SP_TrashIcon) : QIcon();
    if (content_)
        content_->hide();
    for (std::size_t i = 0; i < SaveLoad::savedGames.size(); ++i) {
        const SavedGame& save = SaveLoad::savedGames[i];
        rowKeys_.push_back({save.gameId, save.isAuto});
        if (!content_)
            continue;
        const auto index = static_cast<int32_t>(i);
        auto* row = new QWidget(content_);
        row->setObjectName("SaveRow");
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto* load = new SaveRowButton(row);
        load->setObjectName("RowButton");
        load->setMinimumHeight(48);
        load->setStyleSheet(WindowStyle::Sheet(StyleRole::SavedGameRow));
        load->SetCaption(RichText::Caption(save.title()));
        ButtonPressing::Attach(load);
        auto* remove = new QPushButton(row);
        remove->setObjectName("DeleteBtn");
        remove->setIcon(trash);
        remove->setFixedSize(44, 44);
        ButtonPressing::Attach(remove);
        line->addWidget(load, 1);
        line->addWidget(remove);
        rows_->insertWidget(rows_->count() - 1, row);
        QObject::connect(load, &QPushButton::clicked, [this, index] { RowSelected(index); });
        QObject::connect(remove, &QPushButton::clicked, [this, index] { DeleteSelected(index); });
        rowButtons_.push_back(load);
        deleteButtons_.push_back(remove);
    }
    if (content_)
        content_->show();
}

void LoadGameView::Remember(int32_t index) {
    rowSelected = index;
    selected_.reset();
    if (index >= 0 && static_cast<std::size_t>(index) < rowKeys_.size())
        selected_ = rowKeys_[static_cast<std::size_t>(index)];
}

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
    Hide();
    const GameManager* game = GameManager::instance();
    if (!game || game->state == GameState::NoGame) {
        LoadConfirmResponse(true);
        return;
    }
    if (UIManager* ui = UIManager::instance())
        ui->ShowDialogYesNo(Wording::Key("question_loadTitle"), Wording::Key("question_loadText"),
                            [this](bool yes) { LoadConfirmResponse(yes); });
}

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
        Setup();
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
    Setup();
}

void LoadGameView::Cancel() {
    if (!isOn())
        return;
    Hide();
    if (UIManager* ui = UIManager::instance())
        ui->ShowMenu();
}

void LoadGameView::OnUpdate() {
    if (TakesKeys() && DialogKeys::Back())
        Cancel();
}
