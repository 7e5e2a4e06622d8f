/*
 * Opens the card selector and the character creation view, filling each before it is shown and
 * raised, and looks up the icon for an editor mode.
 */
#include "ui/UIManager.h"

#include "editor/CardsSelectorView.h"
#include "editor/CharacterEditorViewIcon.h"
#include "editor/CreateCharacterView.h"

void UIManager::ShowCreateCharacter(const CharacterCard* characterCard) {
    if (!createCharacterView->FillData(characterCard))
        return;
    createCharacterView->Show();
    createCharacterView->BringToFront();
}

void UIManager::ShowCardsSelector(const std::vector<std::shared_ptr<Card>>& cards,
                                  const std::vector<DefaultCardsGroup>& groups, const std::shared_ptr<Card>& selected,
                                  int32_t viewId, CharacterEditorViewMode mode) {
    // The lambdas read the manager's callbacks only when the selector fires, so a handler set
    // after opening still counts and an unset one is skipped. They capture `this`, so the manager
    // must outlive them.
    cardsSelectorView->FillData(
        cards, groups, selected, viewId, mode,
        [this](const std::string& cardId, int32_t id) {
            if (onCardSelected)
                onCardSelected(cardId, id);
        },
        [this] {
            if (onCardSelectorClosed)
                onCardSelectorClosed();
        });
    cardsSelectorView->Show();
    cardsSelectorView->BringToFront();
}

QPixmap UIManager::GetCharacterEditorIcon(CharacterEditorViewMode mode) {
    for (const CharacterEditorViewIcon& icon : CharacterEditorViewIcon::Icons())
        if (icon.Mode == mode)
            return icon.Icon;
    // A mode without an entry yields a null pixmap.
    return {};
}
