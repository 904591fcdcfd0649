#include "desktop/MemoryWatch.h"

#include <unistd.h>

#include <fstream>
#include <utility>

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
    const bool wasOver = std::exchange(_isOver, residentBytes() > _limitBytes);
    return _isOver && !wasOver;
}
