#pragma once

#include <string>
#include <vector>

#include "mod/core/FHeap.h"

/// printf into a string. Empty when formatting fails.
[[gnu::format(printf, 1, 2)]] std::string string_format(const char* format, ...);

/// Functions on byte strings. Any thread.
class FUtils {
public:
    /// Replaces `out` by the pieces between separators, empty ones included; an empty text has none. Unless `maxParts`
    /// is 0, piece number `maxParts` is the whole rest of the text.
    static void split(const std::string& text, const std::string& separator, std::vector<std::string>& out,
                      int maxParts = 0);
    /// APPENDS to `out` the pieces between any of `characters`, empty ones included; an empty text has none.
    static void splitByAny(const std::string& text, const std::string& characters, std::vector<std::string>& out);
    static std::string implode(const std::vector<std::string>& parts, const std::string& glue);

    /// Replaces every occurrence. Replacements are not searched again.
    static std::string str_replace(const std::string& subject, const std::string& search,
                                   const std::string& replacement);
    /// Lowers A to Z only, whatever the locale.
    static std::string str_tolower(const std::string& text);
    /// `n` random digits and ASCII letters.
    static std::string str_getrand(int n);
    /// Puts a backslash before each double quote. Backslashes are not doubled: this makes no text safe to parse.
    static std::string escape_string(const std::string& text);

    /// "1023B", "1.5KB", "1.0MB", "2.3GB".
    static std::string sizeasstr(unsigned long long bytes);
    /// "[2] No such file or directory", for the current errno.
    static std::string serrno();

    /// Whether `text` fits `mask`, where "*" skips to the FIRST occurrence of the mask's next character:
    /// "*.png" fits "a.png", but "*ab" does not fit "aab".
    static bool maskString(const std::string& mask, const std::string& text);
    /// The first number anywhere in `text`, with `end` just behind it. Without one: 0, and a null `end`.
    static double strtod(const char* text, const char** end);

    /// Base64's 64 digits.
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

    static void base64Encode(const unsigned char* data, int n, std::string& out);
    /// Decodes up to the first "=", skipping what is not a digit. False when a single digit is left over.
    static bool base64Decode(const char* text, int n, FHeap<unsigned char>& out);

    /// The same on raw buffers. The encoder adds a closing NUL; the decoder answers 0, or 1 on failure.
    static void _base64Encode(const unsigned char* data, int n, char* buffer);
    static int _base64Decode(const char* text, int n, unsigned char* buffer, unsigned* length);
};
