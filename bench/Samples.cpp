/*
 * Reduces collected measurements to one printed line and one number: the median for Samples, the
 * slope of a fitted line for Trend. Values keep the unit they were added in, and the factor
 * applies to the printed text alone, so callers can divide or subtract the answers directly.
 */
#include "bench/Samples.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <stdexcept>

#include "tests/support/ScratchFolder.h"

namespace {

double factorOf(Samples::Unit unit) {
    return unit == Samples::Unit::Microseconds ? 1e6 : unit == Samples::Unit::Milliseconds ? 1e3 : 1;
}

const char* nameOf(Samples::Unit unit) {
    return unit == Samples::Unit::Microseconds ? "us" : unit == Samples::Unit::Milliseconds ? "ms" : "MiB";
}

}  // namespace

double Samples::report() {
    require(!_values.empty(), "a sample of " + _what);
    // Sorting in place makes the first and last value the minimum and maximum for the line below.
    std::ranges::sort(_values);
    // With an even count this is the upper of the middle two: of four values, the third.
    const double median = _values[_values.size() / 2];

    const double factor = factorOf(_unit);
    const char* unit = nameOf(_unit);
    std::printf("  %-52s %8.2f %-3s  (%.2f to %.2f, n = %zu)\n", _what.c_str(), median * factor, unit,
                _values.front() * factor, _values.back() * factor, _values.size());
    std::fflush(stdout);
    return median;
}

double Trend::report() {
    require(_values.size() >= 2, "two samples of " + _what);
    const auto count = static_cast<double>(_values.size());
    // Steps are counted from their middle, so three values have the offsets -1, 0 and 1. These add
    // up to 0, which lets the slope be found without an intercept.
    const auto offsetOf = [count](size_t step) { return static_cast<double>(step) - (count - 1) / 2; };
    const double mean = std::accumulate(_values.begin(), _values.end(), 0.0) / count;
    double covariance = 0;
    double variance = 0;
    for (size_t step = 0; step < _values.size(); ++step) {
        covariance += offsetOf(step) * (_values[step] - mean);
        variance += offsetOf(step) * offsetOf(step);
    }
    // Values of 10, 12 and 14 give a covariance of 4 and a variance of 2, so a slope of 2 a step.
    const double slope = covariance / variance;
    double squares = 0;
    for (size_t step = 0; step < _values.size(); ++step) {
        squares += std::pow(_values[step] - mean - slope * offsetOf(step), 2);
    }
    // A line through two values fits exactly, and count - 2 would divide by zero.
    const double scatter = count > 2 ? std::sqrt(squares / (count - 2)) : 0;

    const double factor = factorOf(_unit);
    const char* unit = nameOf(_unit);
    std::printf("  %-52s %8.2f %-3s  (%.2f to %.2f, %.2f about the line, n = %zu)\n", _what.c_str(), slope * factor,
                unit, _values.front() * factor, _values.back() * factor, scatter * factor, _values.size());
    std::fflush(stdout);
    return slope;
}

double memoryOf(int pid, const std::string& field) {
    constexpr double kKibibytes = 1024;
    const std::string status = readFile("/proc/" + std::to_string(pid) + "/status");
    const size_t line = status.find(field + ':');
    require(line != std::string::npos, "a process that is running");
    // std::stod skips the blanks after the colon and stops before the "kB".
    return std::stod(status.substr(line + field.size() + 1)) / kKibibytes;
}

void require(bool holds, const std::string& expectation) {
    if (!holds) throw std::runtime_error("expected " + expectation);
}
