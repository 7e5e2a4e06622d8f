#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace Nrbf {

// Reads little-endian values from a byte buffer. Every read checks the bytes that remain first and
// reads nothing when too few are left. The reads are inline: a file is millions of small values.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    // The value of size bytes (at most 8) stored little-endian.
    static std::uint64_t LittleEndian(const char* bytes, std::size_t size) {
        static_assert(std::endian::native == std::endian::little, "values are copied as they lie in the file");
        // Copies of a fixed size compile to single loads.
        switch (size) {
            case 1:
                return static_cast<unsigned char>(bytes[0]);
            case 2:
                return Load<std::uint16_t>(bytes);
            case 4:
                return Load<std::uint32_t>(bytes);
            case 8:
                return Load<std::uint64_t>(bytes);
            default:
                break;
        }
        std::uint64_t bits = 0;
        std::memcpy(&bits, bytes, size);
        return bits;
    }

    std::string_view bytes() const { return bytes_; }
    std::size_t position() const { return position_; }
    std::size_t remaining() const { return bytes_.size() - position_; }
    void seek(std::size_t position) { position_ = position < bytes_.size() ? position : bytes_.size(); }

    bool byte(std::uint8_t& value) {
        if (remaining() < 1)
            return false;
        value = static_cast<std::uint8_t>(bytes_[position_++]);
        return true;
    }
    bool int32(std::int32_t& value) {
        if (remaining() < 4)
            return false;
        value = static_cast<std::int32_t>(Load<std::uint32_t>(bytes_.data() + position_));
        position_ += 4;
        return true;
    }
    // size bytes (at most 8), little-endian.
    [[gnu::always_inline]] bool littleEndian(std::size_t size, std::uint64_t& bits) {
        if (size > 8 || remaining() < size)
            return false;
        bits = LittleEndian(bytes_.data() + position_, size);
        position_ += size;
        return true;
    }
    bool take(std::size_t size, std::string_view& out) {
        if (remaining() < size)
            return false;
        out = bytes_.substr(position_, size);
        position_ += size;
        return true;
    }
    // The 7-bit-encoded length of a length-prefixed string: false when truncated, and when the
    // encoding runs past five bytes or past 2^31 - 1 (then malformed is set).
    bool stringLength(std::uint32_t& length, bool& malformed);

private:
    template <typename Unsigned>
    static std::uint64_t Load(const char* bytes) {
        Unsigned value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

    std::string_view bytes_;
    std::size_t position_ = 0;
};

}  // namespace Nrbf
