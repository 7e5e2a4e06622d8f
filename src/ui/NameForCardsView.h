#pragma once

#include "ui/BaseView.h"
#include "utils/RandomNames.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <QPointer>

class NameForCardsWidget;

// Asks for up to three names of named cards (a child, a pet). The player types them or draws
// them from the name lists of the interface language. Requests made while it is open wait their
// turn, so every player who takes a card for all players names it.
class NameForCardsView : public BaseView {
public:
    using NamesCallback = std::function<void(const std::vector<std::string>&)>;
    static constexpr int32_t kFields = 3;

    // The three name fields, in order, and whether each is shown.
    std::array<std::string, kFields> names;
    std::array<bool, kFields> fieldOn{true, true, true};
    // Done can be pressed only while every shown field holds a name.
    bool doneInteractable = false;
    // Off when there is no list to draw from.
    bool randomInteractable = true;

    // Opens the dialog for the request, or queues it while the dialog is open; the next one opens
    // when the dialog has closed.
    void Request(int32_t namesFields, NamesCallback onClosed);
    std::size_t pendingRequests() const { return pending_.size(); }

    // Prepares one to three fields (more asks for three) for the callback.
    void FillData(int32_t namesFields, NamesCallback onClosed);
    // Empties the fields and shows all three.
    void ResetView();
    // A field's text as the player typed it; the first field refuses a leading space, separator or
    // punctuation character.
    void SetText(int32_t field, const std::string& text);
    void OnTextChanged();
    // Gives every shown field a drawn name, new for that field and different from the others.
    void Random();
    // Hands the shown fields' names to the callback, in field order, each as the name rule keeps
    // it (PlayerNameText), and closes.
    void Done();
    // Return and keypad Enter press Done, while it can be pressed.
    bool AnswerKeys() override;
    // Whether the first field takes the character at that position.
    static bool AcceptsFirstFieldCharacter(int32_t position, char32_t character);

    NameForCardsWidget* face() const;

protected:
    QWidget* MakeWidget(QWidget* canvas) override;

private:
    struct PendingRequest {
        int32_t namesFields;
        NamesCallback onClosed;
    };
    void ShowRequest(PendingRequest request);
    void ShowNextRequest();

    NamesCallback onClosed_;
    RandomNames rndNames_;
    std::deque<PendingRequest> pending_;
    QPointer<NameForCardsWidget> face_;
    // Shows the dialog's state on its face, when it has one.
    void Refresh();
};
