#pragma once

#include "ui/BaseView.h"

#include <QIcon>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QPushButton;
class QScrollArea;
class QSpacerItem;
class QVBoxLayout;
class ShellPanel;

// The list of saved games, the autosave first: a row loads its save, its delete button removes it.
// A row remembers which save it shows (the party's game id and whether it is the autosave), and an
// answer acts on that save found again in the list: an autosave written meanwhile shifts the list
// but never turns a delete onto another save.
// Making a row's widgets is what costs: the list is built with the rows down to the bottom of the
// view and a few below, the rest a few a frame after, or at once when the list is scrolled to them.
// Their place is kept meanwhile, so that the scroll bar stands as for the whole list. A row shows
// and acts on the save it was built for when the list was opened.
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

    // The row buttons and their delete buttons made so far, in list order: every row once the list
    // has been open a few frames.
    const std::vector<QPushButton*>& rowButtons() const { return rowButtons_; }
    const std::vector<QPushButton*>& deleteButtons() const { return deleteButtons_; }
    QPushButton* cancelButton() const { return cancel_; }
    int32_t rowSelected = -1;

protected:
    QWidget* MakeWidget(QWidget* canvas) override;
    void OnUpdate() override;
    bool AnswerKeys() override;

private:
    // Where the picked save stands in the list now; none when it is gone.
    std::optional<std::size_t> FindSelected() const;
    void Remember(int32_t index);
    // The rows down to the bottom of the view and a few below.
    void MakeRowsInView();
    // The rows up to that count (of the list's).
    void MakeRows(std::size_t count);
    void MakeRow(std::size_t index);

    // Of every row of the list, made or not, as the list was opened.
    std::vector<SaveKey> rowKeys_;
    std::vector<QString> captions_;
    std::optional<SaveKey> selected_;
    ShellPanel* face_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* content_ = nullptr;
    QVBoxLayout* rows_ = nullptr;
    // The room of the rows not made yet, before the closing stretch.
    QSpacerItem* unmade_ = nullptr;
    // A row's height and the spacing below it, taken from the first row made.
    int rowPitch_ = 0;
    // The frame the list was made in.
    int64_t madeFrame_ = 0;
    QIcon trash_;
    QPushButton* cancel_ = nullptr;
    std::vector<QPushButton*> rowButtons_;
    std::vector<QPushButton*> deleteButtons_;
};
