#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One keyword of a card's "action" text.
enum class CardActionKind {
    Fire,       // "уволить"
    Promote,    // "повысить"
    Demote,     // "понизить"
    Audit,      // "аудит"
    TaxOffice,  // "налоговая"
    Work,       // "работа"
    Month,      // "месяц"
    Unknown,    // any other word: reported as an error when run
};

// The combined action of a card: its keywords in the order they run (CardDraws::RunAction). The keyword text is kept
// as the card file gave it, so a saved card can rebuild the same action when it is read back.
class ActionCard {
public:
    ActionCard(std::string keywords, std::vector<CardActionKind> steps)
        : keywords_(std::move(keywords)), steps_(std::move(steps)) {}

    // The kind of one keyword of an action text.
    static CardActionKind KindOf(std::string_view keyword);

    const std::string& keywords() const { return keywords_; }
    const std::vector<CardActionKind>& steps() const { return steps_; }

private:
    std::string keywords_;
    std::vector<CardActionKind> steps_;
};
