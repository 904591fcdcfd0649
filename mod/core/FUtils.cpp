/*
 * Formats, splits, joins, matches and parses byte strings. Replacement is a split followed by an
 * implode, and escaping is a replacement, so their edge cases follow from those of split.
 * string_format builds the errno text and the scaled sizes.
 */
#include "mod/core/FUtils.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <system_error>

std::string string_format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // This pass writes nothing and only measures. It uses up the argument list, which therefore
    // has to be started again for the second pass.
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);
    if (length < 0) return {};

    std::string text(static_cast<size_t>(length), '\0');
    va_start(arguments, format);
    const int written = std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    if (written < 0) text.clear();
    return text;
}

void FUtils::split(const std::string& text, const std::string& separator, std::vector<std::string>& out, int maxParts) {
    // Collected apart, since `text` may be one of the strings in `out`.
    std::vector<std::string> pieces;
    size_t start = 0;
    // With maxParts 2, "a,b,c" gives "a" and "b,c": after one piece the sum is 2 and the loop
    // ends. With maxParts 0 the sum, at least 1, never matches, so there is no limit.
    while (!separator.empty() && std::ssize(pieces) + 1 != maxParts) {
        const size_t end = text.find(separator, start);
        if (end == std::string::npos) break;
        pieces.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    // A text that ends in a separator gets an empty last piece, so "a," gives "a" and "", from
    // which implode can rebuild it.
    if (!text.empty()) pieces.push_back(text.substr(start));
    out = std::move(pieces);
}

void FUtils::splitByAny(const std::string& text, const std::string& characters, std::vector<std::string>& out) {
    if (text.empty()) return;
    size_t start = 0;
    for (size_t end; (end = text.find_first_of(characters, start)) != std::string::npos; start = end + 1) {
        out.push_back(text.substr(start, end - start));
    }
    out.push_back(text.substr(start));
}

std::string FUtils::implode(const std::vector<std::string>& parts, const std::string& glue) {
    std::string text;
    for (const std::string& part : parts) {
        if (&part != &parts.front()) text += glue;
        text += part;
    }
    return text;
}

std::string FUtils::str_replace(const std::string& subject, const std::string& search, const std::string& replacement) {
    std::vector<std::string> kept;
    // An empty search string leaves the subject in one piece, and so unchanged.
    split(subject, search, kept);
    return implode(kept, replacement);
}

std::string FUtils::str_tolower(const std::string& text) {
    std::string lowered = text;
    for (char& character : lowered) {
        if (character >= 'A' && character <= 'Z') character += 'a' - 'A';
    }
    return lowered;
}

std::string FUtils::str_getrand(int n) {
    static constexpr std::string_view kAlphabets[] = {"0123456789", "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                                                      "abcdefghijklmnopqrstuvwxyz"};
    std::string text;
    for (int i = 0; i < n; ++i) {
        // The alphabet is drawn before the character, so a given digit has a chance of 1 in 30 and
        // a given letter 1 in 78.
        const std::string_view characters = kAlphabets[arc4random_uniform(std::size(kAlphabets))];
        text += characters[arc4random_uniform(characters.size())];
    }
    return text;
}

std::string FUtils::escape_string(const std::string& text) {
    return str_replace(text, "\"", "\\\"");
}

std::string FUtils::sizeasstr(unsigned long long bytes) {
    constexpr unsigned long long kKilobyte = 1024;
    constexpr unsigned long long kMegabyte = kKilobyte * kKilobyte;
    constexpr unsigned long long kGigabyte = kKilobyte * kMegabyte;
    const auto size = static_cast<float>(bytes);
    if (bytes < kKilobyte) return std::to_string(bytes) + 'B';
    // The unit is chosen before rounding, so 1048575 bytes print as 1024.0KB.
    if (bytes < kMegabyte) return string_format("%.1fKB", size / kKilobyte);
    if (bytes < kGigabyte) return string_format("%.01fMB", size / kMegabyte);
    return string_format("%.01fGB", size / float{kGigabyte});
}

std::string FUtils::serrno() {
    // Copied first, since the calls that build the text may change errno.
    const int code = errno;
    return string_format("[%d] %s", code, std::generic_category().message(code).c_str());
}

bool FUtils::maskString(const std::string& mask, const std::string& text) {
    size_t position = 0;
    bool isSeeking = false;
    for (const char wanted : mask) {
        if (wanted == '*') {
            isSeeking = true;
            continue;
        }
        // For "*.png" and "a.png" the dot is found at index 1, and the letters after it must then
        // match in place. A failed search leaves npos in position, which the next check rejects.
        if (std::exchange(isSeeking, false)) position = text.find(wanted, position);
        if (position >= text.size() || text[position] != wanted) return false;
        ++position;
    }
    // A trailing star accepts whatever is left; otherwise the text must be used up.
    return isSeeking || position == text.size();
}

double FUtils::strtod(const char* text, const char** end) {
    if (end) *end = nullptr;
    for (; text && *text; ++text) {
        char* numberEnd = nullptr;
        const double value = std::strtod(text, &numberEnd);
        // No number starts here, so the next character is tried: "ab12c" gives 12, with end at the
        // "c". As std::strtod also reads inf and nan, letters can count as a number.
        if (numberEnd == text) continue;
        if (end) *end = numberEnd;
        return value;
    }
    return 0;
}
