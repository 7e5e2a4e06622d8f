#include "utils/statefile/ByteReader.h"

#include <bit>
#include <cstring>

namespace Nrbf {

bool ByteReader::byte(std::uint8_t& value) {
    if (remaining() < 1)
        return false;
    value = static_cast<std::uint8_t>(bytes_[position_++]);
    return true;
}

bool ByteReader::int32(std::int32_t& value) {
    std::uint64_t bits = 0;
    if (!littleEndian(4, bits))
        return false;
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
    return true;
}

std::uint64_t ByteReader::LittleEndian(const char* bytes, std::size_t size) {
    static_assert(std::endian::native == std::endian::little, "values are copied as they lie in the file");
    std::uint64_t bits = 0;
    std::memcpy(&bits, bytes, size);
    return bits;
}

bool ByteReader::littleEndian(std::size_t size, std::uint64_t& bits) {
    if (size > 8 || remaining() < size)
        return false;
    bits = LittleEndian(bytes_.data() + position_, size);
    position_ += size;
    return true;
}

bool ByteReader::take(std::size_t size, std::string_view& out) {
    if (remaining() < size)
        return false;
    out = bytes_.substr(position_, size);
    position_ += size;
    return true;
}

bool ByteReader::stringLength(std::uint32_t& length, bool& malformed) {
    malformed = false;
    length = 0;
    for (int index = 0; index < 5; ++index) {
        std::uint8_t part = 0;
        if (!byte(part))
            return false;
        // The fifth byte holds bits 28 to 30 only.
        if (index == 4 && (part & 0xF8) != 0) {
            malformed = true;
            return false;
        }
        length |= static_cast<std::uint32_t>(part & 0x7F) << (7 * index);
        if ((part & 0x80) == 0)
            return true;
    }
    malformed = true;
    return false;
}

}  // namespace Nrbf
