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

/// Values taken one after each step of a walk, such as the resident size after each picture played. What a step
/// adds is the slope of the least-squares line through all of them, so that no one value decides it: whether the heap
/// has just kept or given back a freed block moves a value by some MiB, and the line hardly.
class Trend {
public:
    Trend(std::string what, Samples::Unit unit) : _what(std::move(what)), _unit(unit) {}

    void add(double value) { _values.push_back(value); }
    /// Prints a line with the slope, the first and last value and the scatter about the line, and answers the slope.
    /// There must be two values.
    double report();

private:
    std::string _what;
    Samples::Unit _unit;
    std::vector<double> _values;
};

/// A size from /proc/PID/status in MiB: "VmRSS" is what the process holds, "VmHWM" the most it has ever held.
double memoryOf(int pid, const std::string& field);

/// Ends the run, by throwing, when what was to be measured has not happened.
void require(bool holds, const std::string& expectation);
