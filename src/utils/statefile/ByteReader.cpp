/*
 * Decodes a string's length from up to five bytes, seven bits each with the lowest first: AC 02
 * gives 0x2C + (2 << 7) = 300.
 */
#include "utils/statefile/ByteReader.h"

namespace Nrbf {

bool ByteReader::stringLength(std::uint32_t& length, bool& malformed) {
    malformed = false;
    length = 0;
    for (int index = 0; index < 5; ++index) {
        std::uint8_t part = 0;
        if (!byte(part))
            return false;
        // The fifth byte holds bits 28 to 30 only.
        if (index == 4 && (part & 0xF8) != 0) {
            // The mask includes the continuation bit, so a sixth byte is refused here too.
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
