#pragma once

#include <string>

/// The MD5 digest of `n` bytes, as 32 lower-case hexadecimal digits.
std::string md5(const unsigned char* data, long long n);

/// The 16 bytes of a digest, as 32 lower-case hexadecimal digits.
std::string md5_string(const unsigned char* digest);
