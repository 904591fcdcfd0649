#include "bench/Samples.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "tests/support/ScratchFolder.h"

double Samples::report() {
    require(!_values.empty(), "a sample of " + _what);
    std::ranges::sort(_values);
    const double median = _values[_values.size() / 2];

    const double factor = _unit == Unit::Microseconds ? 1e6 : _unit == Unit::Milliseconds ? 1e3 : 1;
    const char* unit = _unit == Unit::Microseconds ? "us" : _unit == Unit::Milliseconds ? "ms" : "MiB";
    std::printf("  %-52s %8.2f %-3s  (%.2f to %.2f, n = %zu)\n", _what.c_str(), median * factor, unit,
                _values.front() * factor, _values.back() * factor, _values.size());
    std::fflush(stdout);
    return median;
}

double memoryOf(int pid, const std::string& field) {
    constexpr double kKibibytes = 1024;
    const std::string status = readFile("/proc/" + std::to_string(pid) + "/status");
    const size_t line = status.find(field + ':');
    require(line != std::string::npos, "a process that is running");
    return std::stod(status.substr(line + field.size() + 1)) / kKibibytes;
}

void require(bool holds, const std::string& expectation) {
    if (!holds) throw std::runtime_error("expected " + expectation);
}
