#include "utils/statefile/AlignedBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

TEST(AlignedBytes, TheFirstByteLiesOnACacheLineAndAShorterSizeKeepsTheRoom) {
    AlignedBytes bytes;
    EXPECT_TRUE(bytes.view().empty());
    for (std::size_t size : {std::size_t{1}, std::size_t{100}, std::size_t{1} << 20}) {
        bytes.resize(size);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bytes.data()) % 64, 0u) << size;
        EXPECT_EQ(bytes.view().size(), size);
    }
    std::memcpy(bytes.data(), "kept", 4);
    // The room's address as a number: a pointer that a resize might have freed is not to be read.
    const std::uintptr_t room = reinterpret_cast<std::uintptr_t>(bytes.data());
    bytes.resize(4);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bytes.data()), room);
    EXPECT_EQ(bytes.view(), "kept");
}
