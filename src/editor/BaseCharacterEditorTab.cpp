/*
 * Shared groundwork of the character editor's tabs. It keeps the settings and calculator it is
 * given, reports to the surrounding editor through optional callbacks, and finds cards in the
 * deck. Strings that list cards are broken down by NeedItems into items and their parts, which
 * CardInVars turns into cards and HasCardInVars searches by id.
 */
#include "editor/BaseCharacterEditorTab.h"

#include "cards/CardsDeck.h"
#include "engine/Debug.h"
#include "utils/Helpers.h"

#include <algorithm>

void BaseCharacterEditorTab::FillData(CharacterCard& character, CharacterEditorSettings& settings,
                                      PointsCalculator& calculator) {
    (void)character;
    // Only the addresses are kept, so both objects must outlive the tab's use of them, and both
    // pointers are set only once this has run.
    settings_ = &settings;
    calculator_ = &calculator;
}

bool BaseCharacterEditorTab::OnCardSelected(const std::string& cardId, int32_t viewId) {
    (void)cardId;
    (void)viewId;
    return true;
}

void BaseCharacterEditorTab::ChangeViewMode(CharacterEditorViewMode mode) {
    // Set before the hook runs, so that OnViewModeChanged can read the new mode; Changed is called
    // last, after the tab has adapted.
    Mode = mode;
    OnViewModeChanged();
    NotifyChanged();
}

void BaseCharacterEditorTab::CardSelector(const CardList& cards, const std::shared_ptr<Card>& card, int32_t viewId) {
    // Setting a callback is optional: without one the call does nothing. The other reporting
    // methods below follow the same rule.
    if (ShowCardSelector)
        ShowCardSelector(cards, card, viewId);
}

void BaseCharacterEditorTab::UpdatePoints(int32_t oldPoints, int32_t newPoints, const std::string& debug) {
    if (PointsUpdated)
        PointsUpdated(oldPoints, newPoints, debug);
}

void BaseCharacterEditorTab::UpdateCashFlow(int32_t value) {
    if (CashFlowUpdated)
        CashFlowUpdated(value);
}

void BaseCharacterEditorTab::UpdateTime(int32_t oldTime, int32_t newTime, const std::string& debug) {
    if (TimeUpdated)
        TimeUpdated(oldTime, newTime, debug);
}

void BaseCharacterEditorTab::BlockEditorView() {
    if (BlockView)
        BlockView();
}

void BaseCharacterEditorTab::UnblockEditorView() {
    if (UnblockView)
        UnblockView();
}

void BaseCharacterEditorTab::NotifyChanged() {
    if (Changed)
        Changed();
}

int32_t BaseCharacterEditorTab::PointsOf(const std::shared_ptr<Card>& card) {
    // No card and a card without a cost both count as 0 points.
    return card ? card->costInPoints.value_or(0) : 0;
}

std::shared_ptr<Card> BaseCharacterEditorTab::GetCard(const std::string& cardId) {
    const CardsDeck* deck = CardsDeck::instance();
    std::shared_ptr<Card> card = deck ? deck->GetCardByID(cardId) : nullptr;
    // This one id may be without a card and is not logged; the caller still gets null.
    if (!card && cardId != "школьный аттестат")
        Debug::LogWarning("Не удалось найти карту по id: " + cardId);
    return card;
}

std::shared_ptr<Card> BaseCharacterEditorTab::GetEducationCard(const std::string& give) {
    std::shared_ptr<Card> card = FindEducationCard(give);
    // The search is FindEducationCard's; this variant is for callers to whom a missing card is an
    // error. It still returns null then.
    if (!card)
        Debug::LogError("Не удалось найти карту в картах семинаров и обучения по give: " + give);
    return card;
}

std::shared_ptr<Card> BaseCharacterEditorTab::FindEducationCard(const std::string& give) {
    if (const CardsDeck* deck = CardsDeck::instance()) {
        // Education cards come first and match when give occurs anywhere in their give() text, so
        // "law" also finds "law, english". Seminar cards are tried only after that, and by their
        // exact id. The first match in deck order is returned.
        for (const std::shared_ptr<Card>& card : deck->educationCards)
            if (card->give().find(give) != std::string::npos)
                return card;
        for (const std::shared_ptr<Card>& card : deck->seminarCards)
            if (card->id() == give)
                return card;
    }
    return nullptr;
}

// Gives one inner list per item: "a" becomes {a}, while "b/c" and "(b/c)" both become {b, c}.
std::vector<std::vector<std::string>> BaseCharacterEditorTab::NeedItems(const std::string& vars) {
    std::vector<std::vector<std::string>> items;
    for (const std::string& item : Helpers::SeparateString(vars)) {
        std::vector<std::string> parts;
        const bool enclosed = item.size() >= 2 && item.front() == '(' && item.back() == ')';
        if (enclosed || item.find('/') != std::string::npos) {
            std::size_t start = 0;
            // The "<=" allows one more round after a trailing slash, so "a/" gives "a" and an
            // empty part.
            while (start <= item.size()) {
                const std::size_t slash = item.find('/', start);
                std::string part = item.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
                // Brackets are removed only when they enclose the whole item, but then from
                // anywhere in a part: "(a(1)/b)" gives "a1" and "b", whereas "a(1)/b" keeps its
                // "a(1)".
                if (enclosed)
                    std::erase_if(part, [](char c) { return c == '(' || c == ')'; });
                parts.push_back(part);
                if (slash == std::string::npos)
                    break;
                start = slash + 1;
            }
        } else {
            parts.push_back(item);
        }
        items.push_back(std::move(parts));
    }
    return items;
}

BaseCharacterEditorTab::CardList BaseCharacterEditorTab::CardInVars(const std::string& vars) {
    CardList cards;
    cards.reserve(10);
    // All parts of all items go into one flat list in the order of the text, repeats included. A
    // part without a card is left out, so the list can be shorter than the text suggests.
    for (const std::vector<std::string>& item : NeedItems(vars))
        for (const std::string& id : item)
            if (std::shared_ptr<Card> card = GetCard(id))
                cards.push_back(std::move(card));
    return cards;
}

bool BaseCharacterEditorTab::HasCardInVars(const std::string& vars, const std::string& card) {
    for (const std::vector<std::string>& item : NeedItems(vars))
        if (std::find(item.begin(), item.end(), card) != item.end())
            return true;
    return false;
}
