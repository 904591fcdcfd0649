#include "mod/core/FMD5.h"

#include <md5.h>

#include "mod/core/FUtils.h"

std::string md5(const unsigned char* data, long long n) {
    MD5_CTX context;
    MD5Init(&context);
    if (n > 0) MD5Update(&context, data, static_cast<size_t>(n));
    unsigned char digest[MD5_DIGEST_LENGTH];
    MD5Final(digest, &context);
    return md5_string(digest);
}

std::string md5_string(const unsigned char* digest) {
    std::string text;
    for (int i = 0; i < MD5_DIGEST_LENGTH; ++i) text += string_format("%02x", digest[i]);
    return text;
}
