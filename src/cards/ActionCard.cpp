/*
 * Turns one keyword of an action text into its kind by scanning a small fixed table. The match is
 * exact, so a capital letter or a stray space in the keyword gives Unknown.
 */
#include "cards/ActionCard.h"

#include <array>
#include <utility>

CardActionKind ActionCard::KindOf(std::string_view keyword) {
    static constexpr std::array<std::pair<std::string_view, CardActionKind>, 7> kKeywords{{
        {"уволить", CardActionKind::Fire},
        {"повысить", CardActionKind::Promote},
        {"понизить", CardActionKind::Demote},
        {"аудит", CardActionKind::Audit},
        {"налоговая", CardActionKind::TaxOffice},
        {"работа", CardActionKind::Work},
        {"месяц", CardActionKind::Month},
    }};
    for (const auto& [word, kind] : kKeywords) {
        if (word == keyword)
            return kind;
    }
    return CardActionKind::Unknown;
}
