/*
 * Tests the editor's rules in two stages and gathers every finding as text, so that one run shows
 * them all. The first stage looks at the numbers of the cash and age bands alone. The second needs
 * the card database and checks that the cards named in the rules exist and fit the roles the
 * editor gives them; without a deck it is replaced by a single finding.
 */
#include "editor/EditorRulesCheck.h"

#include "cards/CardsDeck.h"
#include "editor/BaseCharacterEditorTab.h"

#include <algorithm>

namespace {

bool InList(const std::vector<std::shared_ptr<Card>>& list, const std::string& id) {
    return std::any_of(list.begin(), list.end(), [&](const std::shared_ptr<Card>& card) { return card->id() == id; });
}

}  // namespace

std::vector<std::string> EditorRulesCheck::Problems(const CharacterEditorSettings& rules) {
    std::vector<std::string> problems;
    if (rules.cashSettings.empty())
        problems.push_back("no cash band");
    if (rules.ageIntervals.empty())
        problems.push_back("no age band");
    for (std::size_t i = 0; i < rules.cashSettings.size(); ++i) {
        const CashPointsData& band = rules.cashSettings[i];
        const std::string name = "cash band " + std::to_string(i);
        if (band.step <= 0)
            problems.push_back(name + ": step " + std::to_string(band.step) + " is not above 0");
        // A band must rise in itself and start no lower than the one before it ends. After 0..1000
        // a band 1000..5000 passes, as does one that leaves a gap, but 900..5000 is reported.
        if (band.min >= band.max || (i > 0 && band.min < rules.cashSettings[i - 1].max))
            problems.push_back(name + ": " + std::to_string(band.min) + ".." + std::to_string(band.max) +
                               " does not rise");
    }
    // A float holds whole numbers exactly only up to 2^24 = 16777216; 16777217 would come back as
    // 16777216. Looking at the last band is enough, because bands that pass the test above have
    // their largest max there.
    if (!rules.cashSettings.empty() && rules.cashSettings.back().max > kExactMoney)
        problems.push_back("the last cash band ends above " + std::to_string(kExactMoney) +
                           ", which a file does not read back exactly");
    for (std::size_t i = 0; i < rules.ageIntervals.size(); ++i) {
        const AgeIntervalPointsData& band = rules.ageIntervals[i];
        if (band.min >= band.max || (i > 0 && band.min < rules.ageIntervals[i - 1].max))
            problems.push_back("age band " + std::to_string(i) + ": " + std::to_string(band.min) + ".." +
                               std::to_string(band.max) + " does not rise");
    }
    const CardsDeck* deck = CardsDeck::instance();
    // Everything below dereferences the deck, so the check ends here with the band findings kept.
    if (!deck) {
        problems.push_back("no card database");
        return problems;
    }
    // Gathers the ids from all the places that name cards, so one loop can look them up. An id
    // named in two places is reported twice.
    std::vector<std::string> ids = {rules.familyCardId,      rules.guardianshipCardId,  rules.childrenOneCardId,
                                    rules.childrenTwoCardId, rules.childrenThreeCardId, rules.noWorkCardId,
                                    rules.defaultEducation};
    ids.insert(ids.end(), rules.hiddenCards.begin(), rules.hiddenCards.end());
    ids.insert(ids.end(), rules.defaultWorkshopCards.begin(), rules.defaultWorkshopCards.end());
    for (const DefaultCardsGroup& group : rules.defaultCards)
        ids.insert(ids.end(), group.cards.begin(), group.cards.end());
    for (const std::string& id : ids)
        if (!deck->GetCardByID(id))
            problems.push_back("card '" + id + "' is not in the card database");
    // Pointers avoid copying the strings; they stay valid because rules outlives the loop.
    for (const std::string* give : {&rules.economicGive, &rules.technicalGive, &rules.humanitarianGive,
                                    &rules.managerialGive, &rules.marketingGive, &rules.mbaGive}) {
        const bool found = BaseCharacterEditorTab::FindEducationCard(*give) != nullptr;
        if (!found)
            problems.push_back("no education card gives '" + *give + "'");
    }
    for (const DefaultCardsGroup& group : rules.defaultCards) {
        // A group must lie wholly in one of the two lists: one card from each fails both tests. An
        // empty group passes, since all_of is true for no elements. A card missing from the
        // database is reported above and makes its group fail here too.
        const bool others = std::all_of(group.cards.begin(), group.cards.end(),
                                        [&](const std::string& id) { return InList(deck->othersCards, id); });
        const bool habits = std::all_of(group.cards.begin(), group.cards.end(),
                                        [&](const std::string& id) { return InList(deck->badHabbitCards, id); });
        if (!others && !habits)
            problems.push_back("group '" + group.name + "' mixes cards of several pick lists or cards of none");
    }
    // A missing card was already reported above and is skipped here. No cost counts as 0, so the
    // dereference below is reached only when a cost is present; a negative cost is reported as
    // well.
    if (const std::shared_ptr<Card> education = deck->GetCardByID(rules.defaultEducation);
        education && education->costInPoints.value_or(0) != 0)
        problems.push_back("the default education '" + rules.defaultEducation + "' costs " +
                           std::to_string(*education->costInPoints) + " points, not 0");
    return problems;
}
