#pragma once

#include "cards/CardCategory.h"
#include "party/ChoiceType.h"
#include "ui/BaseView.h"

#include <QPointer>

#include <array>
#include <cstdint>
#include <string>

// The three-way choice of the education and income cells. It hands over to the window that
// follows (education catalogue, time tree, offered card) and gives the queue back only when the
// player declines.
class ChoiceWindow;

class ChoiceView : public BaseView {
public:
    struct Option {
        CardCategory picture = CardCategory::Other;
        std::string title;
        bool interactable = true;
        bool locked = false;
    };

    std::string title;
    std::array<Option, 3> options{};
    // The decline button shows the back arrow (Business, Realty) or the close cross.
    bool backPicture = false;
    ChoiceType dialogType = ChoiceType::Education;
    ChoiceType DialogChoiceType() const { return dialogType; }

    // Asks the current player; while the dialog is on it is only filled anew.
    void Show(ChoiceType type);
    using BaseView::Show;
    void SetupDialog(ChoiceType type);
    // The open choice's title and captions in the new language.
    void Relabel() override;
    // The three buttons, index 0 to 2.
    void Choose(int32_t buttonIndex);
    // Back to the income choice from a size, else the decline.
    void Cancel();

protected:
    QWidget* MakeWidget(QWidget* canvas) override;

private:
    QPointer<ChoiceWindow> window_;
};
