#include "desktop/EndWatch.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

constexpr auto kLookInterval = std::chrono::milliseconds(100);

std::atomic<bool> gHasReported = false;

[[noreturn]] void watch(const std::function<std::string()>& reason) {
    std::string why;
    while ((why = reason()).empty()) std::this_thread::sleep_for(kLookInterval);
    std::this_thread::sleep_for(std::chrono::duration<double>(EndWatch::kGraceSeconds));
    EndWatch::report(why);
    _exit(EXIT_FAILURE);
}

}  // namespace

void EndWatch::start(std::function<std::string()> reason) {
    std::thread(watch, std::move(reason)).detach();
}

void EndWatch::report(const std::string& reason) {
    if (!gHasReported.exchange(true)) std::fprintf(stderr, "rubitint: %s\n", reason.c_str());
}
