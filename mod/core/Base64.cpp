// Base64, in both its forms: FUtils' functions, and the C functions over them.

#include "mod/core/Base64.h"

#include <array>
#include <cstdio>

#include "mod/core/FUtils.h"

namespace {

constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;
constexpr int kDigitCount = 1 << kDigitBits;
constexpr char kPadding = '=';
constexpr unsigned char kNotADigit = 0xff;

// Inverts the alphabet at compile time, so that decoding needs one lookup per character.
constexpr auto kDigitValues = [] {
    std::array<unsigned char, 256> values{};
    values.fill(kNotADigit);
    for (unsigned char value = 0; value < kDigitCount; ++value) values[FUtils::alphabet[value]] = value;
    return values;
}();

// Padding rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters. The wide type
// keeps the sum from overflowing for an int near its limit.
long long encodedLength(long long bytes) {
    return (std::max(bytes, 0LL) + 2) / 3 * 4;
}

// An upper bound: 6 digits give (6 + 3) / 4 * 3 = 6, though their 36 bits hold only 4 whole bytes.
long long decodedLimit(long long digits) {
    return (std::max(digits, 0LL) + 3) / 4 * 3;
}

// Stops at the first character outside the alphabet, be it padding, a line break or the NUL that
// must end the text.
int countLeadingDigits(const char* text) {
    return static_cast<int>(std::strspn(text, FUtils::alphabet));
}

struct Decoded {
    unsigned length;
    /// A lone digit at the end holds too few bits to make a byte.
    bool hasLoneDigit;
};

// Stops at the first padding character and skips any other non-digit, such as a line break. Three
// digits bring 18 bits: one byte is written after the second, one after the third, and the last 2
// bits are dropped.
Decoded decode(const char* text, int n, unsigned char* out) {
    unsigned length = 0;
    unsigned bits = 0;
    int bitCount = 0;
    for (int i = 0; i < n && text[i] != kPadding; ++i) {
        const int value = kDigitValues[static_cast<unsigned char>(text[i])];
        if (value == kNotADigit) continue;
        // Bits already written are never masked off; they move out at the top, and the cast below
        // keeps just the low eight.
        bits = bits << kDigitBits | value;
        bitCount += kDigitBits;
        if (bitCount < kByteBits) continue;
        bitCount -= kByteBits;
        out[length++] = static_cast<unsigned char>(bits >> bitCount);
    }
    // The bits left over are 0, 6, 4 or 2 after 0, 1, 2 or 3 digits of a group, so 6 means a lone
    // digit.
    return {length, bitCount == kDigitBits};
}

}  // namespace

// The buffer needs one byte more than encodedLength, for the NUL.
void FUtils::_base64Encode(const unsigned char* data, int n, char* buffer) {
    for (; n > 0; n -= 3, data += 3) {
        const unsigned group = data[0] << 2 * kByteBits | (n > 1 ? data[1] << kByteBits : 0) | (n > 2 ? data[2] : 0);
        // n bytes fill n + 1 digits: a last group of one byte gives two digits and two padding
        // characters.
        for (int digit = 0; digit < 4; ++digit) {
            *buffer++ = digit <= n ? alphabet[(group >> (3 - digit) * kDigitBits) % kDigitCount] : kPadding;
        }
    }
    *buffer = '\0';
}

int FUtils::_base64Decode(const char* text, int n, unsigned char* buffer, unsigned* length) {
    const Decoded decoded = decode(text, n, buffer);
    *length = decoded.length;
    if (!decoded.hasLoneDigit) return 0;
    std::fputs("base64Decode: encoding incomplete: at least 2 bits missing\n", stderr);
    return 1;
}

void FUtils::base64Encode(const unsigned char* data, int n, std::string& out) {
    out.resize(static_cast<size_t>(encodedLength(n)));
    // The closing NUL lands on the string's own terminator, so no extra room is needed.
    _base64Encode(data, n, out.data());
}

bool FUtils::base64Decode(const char* text, int n, FHeap<unsigned char>& out) {
    // Room for the largest possible result comes first, as the true length is known only after
    // decoding.
    if (!out.reserve(decodedLimit(n))) return false;
    unsigned length = 0;
    const bool isWhole = _base64Decode(text, n, out.items, &length) == 0;
    out.reserve(length);
    return isWhole;
}

int Base64encode_len(int n) {
    return static_cast<int>(encodedLength(n) + 1);
}

int Base64encode(char* out, const char* data, int n) {
    FUtils::_base64Encode(reinterpret_cast<const unsigned char*>(data), n, out);
    return Base64encode_len(n);
}

int Base64decode_len(const char* text) {
    return static_cast<int>(decodedLimit(countLeadingDigits(text)) + 1);
}

int Base64decode(char* out, const char* text) {
    const unsigned length = decode(text, countLeadingDigits(text), reinterpret_cast<unsigned char*>(out)).length;
    out[length] = '\0';
    return static_cast<int>(length);
}
