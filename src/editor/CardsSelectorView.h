#pragma once

#include "cards/Card.h"
#include "editor/CharacterEditorViewMode.h"
#include "editor/DefaultCardsGroup.h"
#include "ui/BaseView.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CardSelectView;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The editor's card picker: rows of cards under subcategory headers, and a details pane of the
// selected card with a select and a close button. It answers once per opening.
class CardsSelectorView : public BaseView {
public:
    using Selection = std::function<void(const std::string& cardId, int32_t viewId)>;

    // One line of the list: a header (no card) or a card's row.
    struct Entry {
        std::string header;
        std::shared_ptr<Card> card;
        // The text key of a group's header, which follows a change of language; "" for a card's
        // own subcategory.
        std::string headerKey;
    };

    void FillData(const std::vector<std::shared_ptr<Card>>& cards, const std::vector<DefaultCardsGroup>& groups,
                  const std::shared_ptr<Card>& selected, int32_t viewId, CharacterEditorViewMode mode,
                  Selection onSelected, std::function<void()> onClosed);
    void OnCardSelected(const std::shared_ptr<Card>& card);
    void OnCardSubmit(const std::shared_ptr<Card>& card);
    // The select button: hides and answers with the selected card.
    void Done();
    // The close button: hides and answers with nothing.
    void Close();
    void SetMode(CharacterEditorViewMode mode);
    // The captions, the headers, the rows' and the details' card titles in the new language.
    void Relabel() override;

    const std::vector<Entry>& entries() const { return entries_; }
    const std::shared_ptr<Card>& selectedCard() const { return selectedCard_; }
    CharacterEditorViewMode mode() const { return mode_; }
    // The details pane's texts.
    std::string detailsPoints() const;
    std::string detailsTime() const;
    const std::vector<CardSelectView*>& rows() const { return views_; }
    QPushButton* selectButton() const { return selectBtn_; }
    QPushButton* closeButton() const { return closeBtn_; }

protected:
    QWidget* MakeWidget(QWidget* canvas) override;

private:
    void ClearView();
    void BuildRows();
    void ShowDetails();

    std::vector<Entry> entries_;
    std::shared_ptr<Card> selectedCard_;
    Selection onSelected_;
    std::function<void()> onClosed_;
    int32_t viewId_ = 0;
    CharacterEditorViewMode mode_ = CharacterEditorViewMode::Points;
    bool answered_ = true;

    std::vector<CardSelectView*> views_;
    QPointer<QWidget> cardsParent_;
    QVBoxLayout* cardsLayout_ = nullptr;
    QLabel* cardTitle_ = nullptr;
    QLabel* cardDescription_ = nullptr;
    QLabel* cardPoints_ = nullptr;
    QLabel* cardTime_ = nullptr;
    QLabel* viewModeIcon_ = nullptr;
    QPushButton* selectBtn_ = nullptr;
    QPushButton* closeBtn_ = nullptr;
};
