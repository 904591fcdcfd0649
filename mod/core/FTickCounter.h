#pragma once

#include <string>

/// The clock, and named totals for profiling. `tick` may be called on any thread; counters belong to one thread.
class FTickCounter {
public:
    /// Wall-clock seconds since the start of the second of the first call, in single precision. 0 when the clock
    /// cannot be read.
    static double tick();

    /// A heading, then a numbered line for every counter alive, oldest first.
    static std::string trace();

    explicit FTickCounter(const char* name);
    FTickCounter(const FTickCounter&) = delete;
    FTickCounter& operator=(const FTickCounter&) = delete;
    virtual ~FTickCounter();

    /// Count, total, mean and name, separated by tabs.
    std::string getTrace() const;

    std::string name;
    /// The seconds measured, and in how many measurements. The counter's owner adds to both.
    double total = 0;
    int count = 0;
};
