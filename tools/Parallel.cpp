/*
 * Spreads indices over threads that draw the next one from a shared atomic counter, so a slow item
 * holds up just its own thread.
 */
#include "tools/Parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

void inParallel(size_t count, const std::function<void(size_t index)>& work) {
    std::atomic<size_t> next = 0;
    const auto takeWork = [&] {
        for (size_t index = next++; index < count; index = next++) work(index);
    };
    // The number of cores may be reported as 0 when it is unknown.
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::future<void>> threads(std::min(count, cores));
    for (auto& thread : threads) thread = std::async(std::launch::async, takeWork);
    // Throws on what a thread threw. The futures left over then wait for their threads as they are
    // destroyed, so `work` and `next` outlive them.
    for (auto& thread : threads) thread.get();
}
