// Leaks once itself and once in a library of its own that it unloads again, for the leak check to find. Threads that
// use the library's thread-local data are still running when the check is made.

#include <dlfcn.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int kThreads = 8;

void* volatile kept;

[[gnu::noinline]] void leakInProgram() {
    kept = std::malloc(48);
    kept = nullptr;
}

template <class T>
T find(void* module, const char* name) {
    return reinterpret_cast<T>(dlsym(module, name));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return std::fprintf(stderr, "usage: leak-probe MODULE\n"), 2;
    void* module = dlopen(argv[1], RTLD_NOW);
    auto* leak = module ? find<void (*)()>(module, "leakInModule") : nullptr;
    auto* scratch = module ? find<char* (*)()>(module, "threadScratch") : nullptr;
    if (!leak || !scratch) return std::fprintf(stderr, "leak-probe: %s\n", dlerror()), 2;

    std::mutex mutex;
    std::condition_variable changed;
    int ready = 0;
    for (int i = 0; i < kThreads; ++i) {
        std::thread([&] {
            *scratch() = 1;
            std::unique_lock lock(mutex);
            ++ready;
            changed.notify_all();
            changed.wait(lock, [] { return false; });
        }).detach();
    }
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return ready == kThreads; });

    leak();
    dlclose(module);
    leakInProgram();
    std::fflush(stderr);
    std::exit(0);
}
