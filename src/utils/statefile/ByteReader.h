#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Nrbf {

// Reads little-endian values from a byte buffer. Every read checks the bytes that remain first and
// reads nothing when too few are left.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    // The value of size bytes (at most 8) stored little-endian.
    static std::uint64_t LittleEndian(const char* bytes, std::size_t size);

    std::size_t position() const { return position_; }
    std::size_t remaining() const { return bytes_.size() - position_; }

    bool byte(std::uint8_t& value);
    bool int32(std::int32_t& value);
    // size bytes (at most 8), little-endian.
    bool littleEndian(std::size_t size, std::uint64_t& bits);
    bool take(std::size_t size, std::string_view& out);
    // The 7-bit-encoded length of a length-prefixed string: false when truncated, and when the
    // encoding runs past five bytes or past 2^31 - 1 (then malformed is set).
    bool stringLength(std::uint32_t& length, bool& malformed);

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};

}  // namespace Nrbf
