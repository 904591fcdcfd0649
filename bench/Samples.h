#pragma once

#include <chrono>
#include <string>
#include <vector>

/// The seconds that `work` takes.
template <class Work>
double secondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Repeated measurements of one thing. Take those of a subject and of its reference in turns, so that whatever else
/// the machine is doing weighs on both.
class Samples {
public:
    /// Times are added in seconds whatever unit they are printed in, and memory in MiB.
    enum class Unit { Microseconds, Milliseconds, Mebibytes };

    Samples(std::string what, Unit unit) : _what(std::move(what)), _unit(unit) {}

    void add(double value) { _values.push_back(value); }
    /// Prints a line with the median and the spread, and answers the median. There must be a sample.
    double report();

private:
    std::string _what;
    Unit _unit;
    std::vector<double> _values;
};

/// A size from /proc/PID/status in MiB: "VmRSS" is what the process holds, "VmHWM" the most it has ever held.
double memoryOf(int pid, const std::string& field);

/// Ends the run, by throwing, when what was to be measured has not happened.
void require(bool holds, const std::string& expectation);
