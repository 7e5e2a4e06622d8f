#pragma once

#include "ui/BaseView.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QPushButton;
class QVBoxLayout;
class ShellPanel;

// The list of saved games, the autosave first: a row loads its save, its delete button removes it.
// A row remembers which save it shows (the party's game id and whether it is the autosave), and an
// answer acts on that save found again in the list: an autosave written meanwhile shifts the list
// but never turns a delete onto another save.
class LoadGameView : public BaseView {
public:
    struct SaveKey {
        std::string gameId;
        bool isAuto = false;
    };

    void Show() override;
    using BaseView::Hide;
    // Rebuilds the rows from the saves list.
    void Setup();
    void Clear();
    // A row's button: loads its save (after a question during a party).
    void RowSelected(int32_t index);
    // A row's delete button.
    void DeleteSelected(int32_t index);
    void LoadConfirmResponse(bool yes);
    void DeleteConfirmResponse(bool yes);
    void Cancel();

    // The row buttons and their delete buttons, in list order.
    const std::vector<QPushButton*>& rowButtons() const { return rowButtons_; }
    const std::vector<QPushButton*>& deleteButtons() const { return deleteButtons_; }
    QPushButton* cancelButton() const { return cancel_; }
    int32_t rowSelected = -1;

protected:
    QWidget* MakeWidget(QWidget* canvas) override;
    void OnUpdate() override;

private:
    // Where the picked save stands in the list now; none when it is gone.
    std::optional<std::size_t> FindSelected() const;
    void Remember(int32_t index);

    std::vector<SaveKey> rowKeys_;
    std::optional<SaveKey> selected_;
    ShellPanel* face_ = nullptr;
    QWidget* content_ = nullptr;
    QVBoxLayout* rows_ = nullptr;
    QPushButton* cancel_ = nullptr;
    std::vector<QPushButton*> rowButtons_;
    std::vector<QPushButton*> deleteButtons_;
};
