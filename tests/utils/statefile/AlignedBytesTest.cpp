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
    const char* room = bytes.data();
    bytes.resize(4);
    EXPECT_EQ(bytes.data(), room);
    EXPECT_EQ(bytes.view(), "kept");
}
