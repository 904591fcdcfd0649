#pragma once

// Standard Base64 for C callers. Each `_len` function answers the size of buffer that its partner needs.

#ifdef __cplusplus
extern "C" {
#endif

int Base64encode_len(int n);
/// Writes the padded text and a NUL, and answers their length together.
int Base64encode(char* out, const char* data, int n);

int Base64decode_len(const char* text);
/// Decodes the Base64 digits that `text` begins with, adds a NUL and answers the number of bytes before it.
int Base64decode(char* out, const char* text);

#ifdef __cplusplus
}
#endif
