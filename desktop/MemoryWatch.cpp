#include "desktop/MemoryWatch.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace {

constexpr double kSecondsBetweenLooks = 1;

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
    // Under the address sanitizer this gives back nothing, and nothing more may be done: the sanitizer keeps freed
    // blocks out of use for a while, which is how it sees a use after free, and right after a warning, when the
    // library's textures have just gone, is where one is likeliest.
    malloc_trim(0);
    _see(residentBytes());
}

void MemoryWatch::_see(int64_t bytes) {
    _lowestBytes = std::min(_lowestBytes, bytes);
}
