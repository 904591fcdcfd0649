// A library that leaks when asked to, and has thread-local data of its own.

#include <cstdlib>

namespace {

void* volatile kept;
thread_local char scratch[40];

}  // namespace

extern "C" [[gnu::noinline]] void leakInModule() {
    kept = std::malloc(80);
    kept = nullptr;
}

extern "C" char* threadScratch() {
    return scratch;
}
