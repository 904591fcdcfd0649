#include "desktop/MemoryWatch.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer's runtime has this, and its compiler's headers do not declare it.
extern "C" void __sanitizer_purge_allocator();
#endif

namespace {

constexpr double kSecondsBetweenLooks = 1;

/// Hands the heap that the process has freed back to the system.
void trimHeap() {
#ifdef __SANITIZE_ADDRESS__
    // There the sanitizer's heap stands in for the C library's, and it holds what is freed for a while before reuse.
    __sanitizer_purge_allocator();
#else
    malloc_trim(0);
#endif
}

int64_t residentBytes() {
    int64_t mappedPages = 0;
    int64_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

}  // namespace

bool MemoryWatch::hasPassedLimit(double time) {
    if (time < _nextLook) return false;
    _nextLook = time + kSecondsBetweenLooks;
    const int64_t bytes = residentBytes();
    _see(bytes);
    const bool hasRisen = !_hasWarned || bytes - _lowestBytes >= _riseBytes;
    if (bytes <= _limitBytes || !hasRisen) return false;
    _hasWarned = true;
    _lowestBytes = bytes;
    return true;
}

void MemoryWatch::releaseFreedMemory() {
    trimHeap();
    _see(residentBytes());
}

void MemoryWatch::_see(int64_t bytes) {
    _lowestBytes = std::min(_lowestBytes, bytes);
}
