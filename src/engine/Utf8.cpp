#include "engine/Utf8.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The automaton's states: between characters, or waiting for the continuation bytes of one.
enum State : std::uint8_t {
    kBetween,
    kOneMore,    // any continuation, then done
    kTwoMore,    // any continuation, then kOneMore
    kThreeMore,  // any continuation, then kTwoMore
    kAfterE0,    // A0..BF (no overlong three-byte form), then kOneMore
    kAfterED,    // 80..9F (no surrogate), then kOneMore
    kAfterF0,    // 90..BF (no overlong four-byte form), then kTwoMore
    kAfterF4,    // 80..8F (nothing past U+10FFFF), then kTwoMore
    kInvalid,    // stays invalid
    kStateCount
};

using Table = std::array<std::array<std::uint8_t, 256>, kStateCount>;

constexpr std::uint8_t AfterLead(unsigned byte) {
    if (byte < 0x80)
        return kBetween;
    if (byte >= 0xC2 && byte <= 0xDF)
        return kOneMore;
    if (byte == 0xE0)
        return kAfterE0;
    if (byte == 0xED)
        return kAfterED;
    if (byte >= 0xE1 && byte <= 0xEF)
        return kTwoMore;
    if (byte == 0xF0)
        return kAfterF0;
    if (byte == 0xF4)
        return kAfterF4;
    if (byte >= 0xF1 && byte <= 0xF3)
        return kThreeMore;
    return kInvalid;
}

constexpr Table MakeTable() {
    Table table{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        const bool continuation = byte >= 0x80 && byte <= 0xBF;
        table[kBetween][byte] = AfterLead(byte);
        table[kOneMore][byte] = continuation ? kBetween : kInvalid;
        table[kTwoMore][byte] = continuation ? kOneMore : kInvalid;
        table[kThreeMore][byte] = continuation ? kTwoMore : kInvalid;
        table[kAfterE0][byte] = byte >= 0xA0 && byte <= 0xBF ? kOneMore : kInvalid;
        table[kAfterED][byte] = byte >= 0x80 && byte <= 0x9F ? kOneMore : kInvalid;
        table[kAfterF0][byte] = byte >= 0x90 && byte <= 0xBF ? kTwoMore : kInvalid;
        table[kAfterF4][byte] = byte >= 0x80 && byte <= 0x8F ? kTwoMore : kInvalid;
        table[kInvalid][byte] = kInvalid;
    }
    return table;
}

constexpr Table kNext = MakeTable();

constexpr std::size_t kBlock = 16;

#if defined(__SSE2__)
// Sixteen bytes of ASCII and two-byte letters (C2..DF each followed by one continuation byte),
// which is nearly all of the game's text, checked at once: the continuation bytes must be exactly
// the bytes after the leads. state is kBetween or kOneMore (a lead ended the block before) and
// becomes the state after the block; false when the block holds anything else, left to the table.
bool TwoByteBlock(const unsigned char* at, std::uint8_t& state, bool& valid) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    // As signed bytes: ASCII is 0..127, continuations -128..-65, the leads C2..DF -62..-33.
    const __m128i continuation = _mm_cmplt_epi8(block, _mm_set1_epi8(-64));
    const __m128i lead =
        _mm_and_si128(_mm_cmpgt_epi8(block, _mm_set1_epi8(-63)), _mm_cmplt_epi8(block, _mm_set1_epi8(-32)));
    const auto nonAscii = static_cast<unsigned>(_mm_movemask_epi8(block));
    const auto continuations = static_cast<unsigned>(_mm_movemask_epi8(continuation));
    const auto leads = static_cast<unsigned>(_mm_movemask_epi8(lead));
    if ((nonAscii & ~(continuations | leads)) != 0)
        return false;
    const unsigned expected = ((leads << 1) | (state == kOneMore ? 1u : 0u)) & 0xFFFFu;
    valid = continuations == expected;
    state = (leads & 0x8000u) != 0 ? kOneMore : kBetween;
    return true;
}
#else
bool TwoByteBlock(const unsigned char* at, std::uint8_t& state, bool& valid) {
    if (state != kBetween)
        return false;
    std::uint64_t words[2];
    std::memcpy(words, at, sizeof words);
    valid = true;
    return ((words[0] | words[1]) & 0x8080808080808080ull) == 0;
}
#endif

}  // namespace

bool Utf8::IsValid(std::string_view bytes) {
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char* const end = at + bytes.size();
    std::uint8_t state = kBetween;
    while (static_cast<std::size_t>(end - at) >= kBlock) {
        bool valid = true;
        if ((state == kBetween || state == kOneMore) && TwoByteBlock(at, state, valid)) {
            if (!valid)
                return false;
            at += kBlock;
            continue;
        }
        // A block with longer sequences goes through the table; an invalid byte keeps the state
        // invalid, so the check waits for the end of the block.
        for (const unsigned char* const blockEnd = at + kBlock; at < blockEnd; ++at)
            state = kNext[state][*at];
        if (state == kInvalid)
            return false;
    }
    while (at < end)
        state = kNext[state][*at++];
    return state == kBetween;
}

std::size_t Utf8::FirstInvalid(std::string_view bytes) {
    if (IsValid(bytes))
        return std::string_view::npos;
    std::uint8_t state = kBetween;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (state == kBetween)
            start = i;
        state = kNext[state][static_cast<unsigned char>(bytes[i])];
        if (state == kInvalid)
            return start;
    }
    // A character cut off by the end of the text.
    return start;
}
