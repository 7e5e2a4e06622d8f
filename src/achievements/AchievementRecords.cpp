/*
 * Keeps the received and pending flags of each achievement as texts in Prefs, under keys built
 * from the internal id and a suffix, such as "7_Pending" for number 7.
 */
#include "achievements/AchievementRecords.h"

#include "engine/Prefs.h"
#include "utils/UnicodeText.h"

namespace Achievements {

namespace {

std::string FlagKey(int32_t internalId, const char* suffix) {
    return std::to_string(internalId) + suffix;
}

// Letter case is ignored, so the "True" written below reads as set; an absent key takes the
// default and reads false.
bool StoredBool(const std::string& key) {
    return UnicodeText::EqualsIgnoreCase(Prefs::GetString(key, "false"), "true");
}

}  // namespace

bool BaseAchievementData::Recieved() {
    _recieved = StoredBool(FlagKey(achievementId.internalId, "_Recieved"));
    return _recieved;
}

void BaseAchievementData::SetRecieved(bool received) {
    Prefs::SetString(FlagKey(achievementId.internalId, "_Recieved"), received ? "True" : "False");
    _recieved = received;
}

bool BaseAchievementData::Pending() const {
    return StoredBool(FlagKey(achievementId.internalId, "_Pending"));
}

// Clearing deletes the key, which then reads as false.
void BaseAchievementData::SetPending(bool pending) const {
    const std::string key = FlagKey(achievementId.internalId, "_Pending");
    if (pending)
        Prefs::SetString(key, "True");
    else
        Prefs::DeleteKey(key);
}

std::string BaseAchievementData::IdentifiersText() const {
    return "internalId: " + std::to_string(achievementId.internalId) + ", serviceId: \"" + achievementId.serviceId +
           "\"";
}

}  // namespace Achievements
