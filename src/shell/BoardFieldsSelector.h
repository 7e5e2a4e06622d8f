#pragma once

#include "game/BoardsManager.h"
#include "ui/BaseView.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

class DialogFace;
class QCheckBox;
class QLabel;

// Pages through the board looks and puts the chosen one on the table, with a switch that stops
// offering the choice before later parties. Closing without Done changes nothing.
class BoardFieldsSelector : public BaseView {
public:
    // The looks of the scene's board manager; `onClosed` runs once, as soon as the window starts to
    // close. With no look to offer it logs and closes at once, the callback run.
    void Show(std::function<void()> onClosed);
    void OnNextBtnPressed();
    void OnPrevBtnPressed();
    void Done();
    // The base hide, then the stored callback at once.
    void Hide() override;
    using BaseView::Hide;
    void Relabel() override;

    int selectedFieldIndex() const { return selectedFieldIndex_; }
    const std::vector<BoardData>& boards() const { return boards_; }
    QCheckBox* noShowToggle() const { return noShowToggle_; }

protected:
    QWidget* MakeWidget(QWidget* canvas) override;
    bool AnswerKeys() override;

private:
    using BaseView::Show;
    void ShowBoard();

    std::vector<BoardData> boards_;
    int selectedFieldIndex_ = 0;
    std::function<void()> onClosed_;
    // Previews found missing, logged once each.
    std::set<std::string> missingPreviews_;

    DialogFace* face_ = nullptr;
    QLabel* fieldPreview_ = nullptr;
    QLabel* fieldName_ = nullptr;
    QLabel* fieldDescription_ = nullptr;
    QCheckBox* noShowToggle_ = nullptr;
};
