// rubitint-bench [ROW...]: measures the game against references in the same run, and ends with one line a row. With
// the names of rows it measures only those, which is what a profiler wants. Run it on a quiet machine.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <thread>

#include "bench/Rows.h"
#include "bench/Samples.h"
#include "bench/Stage.h"

namespace {

struct Row {
    const char* name;
    double Figures::*figure;
};

constexpr Row kRows[] = {
    {"segment", &Figures::segment}, {"segment-growth", &Figures::segmentGrowth},
    {"stroke", &Figures::stroke},   {"open", &Figures::open},
    {"frame", &Figures::frame},     {"scroll-growth", &Figures::scrollGrowth},
    {"fill", &Figures::fill},       {"start", &Figures::start},
    {"memory", &Figures::memory},   {"memory-growth", &Figures::memoryGrowth},
};

using Names = std::set<std::string>;

Names chosenRows(int argc, char** argv) {
    Names all;
    for (const Row& row : kRows) all.insert(row.name);
    const Names chosen(argv + 1, argv + argc);
    require(std::ranges::includes(all, chosen), "only the names of rows as arguments");
    return chosen.empty() ? all : chosen;
}

Figures measure(const Names& rows) {
    Figures figures;
    // While this process is small and has no threads, it starts others without delay.
    if (rows.contains("start")) measureStart(figures);

    // The driver's own default, where the harness would keep it to one thread.
    setenv("LP_NUM_THREADS", std::to_string(std::thread::hardware_concurrency()).c_str(), 0);
    Content content;
    Stage stage(content);
    if (rows.contains("memory")) measureMemory(stage, figures);
    // Before larger pictures and lists leave free memory behind, in which a leak could hide.
    if (rows.contains("memory-growth")) measureMemoryGrowth(stage, figures);
    if (rows.contains("open")) measureOpen(stage, figures);
    if (rows.contains("segment") || rows.contains("segment-growth")) measureSegment(stage, figures);
    if (rows.contains("stroke")) measureStroke(stage, figures);
    if (rows.contains("frame")) measureFrame(stage, figures);
    if (rows.contains("fill")) measureFill(stage, figures);
    // Last, because its 10,000 cards leave the heap in pieces.
    if (rows.contains("scroll-growth")) measureScrollGrowth(stage, figures);
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Names rows = chosenRows(argc, argv);
        std::puts("Medians, with their ranges:");
        const Figures figures = measure(rows);
        require(!testing::UnitTest::GetInstance()->Failed(), "the game to report no fault");

        std::puts("");
        for (const Row& row : kRows) {
            if (rows.contains(row.name)) std::printf("%s %.2f\n", row.name, figures.*row.figure);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "rubitint-bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
