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

    // The step of the first cash band holding the money; the last band's when none does (0 without bands).
    int32_t GetCashStep(int64_t money) const;

    // The rules read afresh from the resource, comment lines stripped; none, with an error line,
    // when it is missing or is no JSON object.
    static std::optional<CharacterEditorSettings> Load();
    // The rules of a JSON text (comments already stripped); `where` names it in log lines.
    static std::optional<CharacterEditorSettings> Parse(std::string_view json, const std::string& where);
};
