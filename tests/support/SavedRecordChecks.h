#pragma once

#include "utils/statefile/StateFile.h"
#include "utils/statefile/StateRecordTraits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// Expects every member of the record, but those skipped, to hold a value other than its default,
// so that a round trip through the record shows a member that was lost on the way.
template <StateRecord Record>
void ExpectEveryMemberHeld(const Record& record, std::initializer_list<std::string_view> skipped = {}) {
    const std::optional<std::string> bytes = StateFile::EncodeToBytes(record);
    ASSERT_TRUE(bytes);
    const Record empty{};
    ForEachStateMember<Record>([&](const auto& member) {
        if (std::find(skipped.begin(), skipped.end(), std::string_view(member.name)) != skipped.end())
            return true;
        Record without = record;
        without.*(member.field) = empty.*(member.field);
        EXPECT_FALSE(StateFile::EncodeToBytes(without) == bytes) << member.name << " holds only its default";
        return true;
    });
}
