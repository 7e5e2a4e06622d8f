#pragma once

#include "editor/AgeIntervalPointsData.h"
#include "editor/CashPointsData.h"
#include "editor/DefaultCardsGroup.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The character editor's rules, as the resource "Database/customCharacter" gives them. A key the
// resource lacks leaves its field at 0 or empty.
class CharacterEditorSettings {
public:
    static constexpr std::string_view kResourcePath = "Database/customCharacter";

    int32_t defaultCash = 0;
    std::vector<CashPointsData> cashSettings;
    int32_t difficulty_Easy = 0;
    int32_t difficulty_Medium = 0;
    int32_t difficulty_High = 0;
    int32_t difficulty_Special = 0;
    int32_t difficulty_HardCore = 0;
    std::string familyCardId;
    int32_t familyPoints = 0;
    std::string guardianshipCardId;
    int32_t guardianshipPoints = 0;
    std::string childrenOneCardId;
    int32_t childrenOnePoints = 0;
    int32_t childrenOneTime = 0;
    std::string childrenTwoCardId;
    int32_t childrenTwoPoints = 0;
    int32_t childrenTwoTime = 0;
    std::string childrenThreeCardId;
    int32_t childrenThreePoints = 0;
    int32_t childrenThreeTime = 0;
    int32_t defaultAge = 0;
    std::vector<AgeIntervalPointsData> ageIntervals;
    std::string noWorkCardId;
    std::string defaultEducation;
    std::string economicGive;
    std::string technicalGive;
    std::string humanitarianGive;
    std::string managerialGive;
    std::string marketingGive;
    std::string mbaGive;
    std::vector<std::string> hiddenCards;
    std::vector<DefaultCardsGroup> defaultCards;
    std::vector<std::string> defaultWorkshopCards;

    // True once NormaliseSigns ran: the editor's rules are in its own sign convention (a positive
    // point value costs points, a negative one gives them).
    bool signsNormalised = false;

    // The step of the first cash band holding the money; the last band's when none does (0 without bands).
    int32_t GetCashStep(int64_t money) const;
    // The children rules for a count of 0 to 3 (the whole amount for that many children); 0 and
    // an empty id for any other count.
    int32_t ChildrenPoints(int32_t count) const;
    int32_t ChildrenTime(int32_t count) const;
    const std::string& ChildrenCardId(int32_t count) const;
    // Turns the file's point values (gained when positive) into the editor's convention: the
    // family, guardianship and children points, the Easy, Medium and High budgets and every band's
    // points are negated; Special and HardCore and all hours stay as read. Runs once per record:
    // a second call changes nothing.
    void NormaliseSigns();

    // The editor's rules: read afresh and normalised.
    static std::optional<CharacterEditorSettings> LoadForEditor();

    // The rules read afresh from the resource, comment lines stripped; none, with an error line,
    // when it is missing or is no JSON object.
    static std::optional<CharacterEditorSettings> Load();
    // The rules of a JSON text (comments already stripped); `where` names it in log lines.
    static std::optional<CharacterEditorSettings> Parse(std::string_view json, const std::string& where);
};
