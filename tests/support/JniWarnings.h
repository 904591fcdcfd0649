#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

/// Collects what the Java VM's checker says about JNI calls.
namespace JniWarnings {

/// The VM's output function. Any thread.
int print(FILE* stream, const char* format, va_list arguments);

/// The warnings since the last call, each with its Java stack, except those about the JDK's own font code.
std::vector<std::string> take();

}  // namespace JniWarnings
