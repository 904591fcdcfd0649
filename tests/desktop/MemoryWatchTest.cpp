#include "desktop/MemoryWatch.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include "mod/ftarvo/FPlatform.h"

TEST(MemoryWatch, ReportsEachPassingOfTheLimitOnce) {
    constexpr size_t kBlock = 64 << 20;
    MemoryWatch watch(FPlatform::getMemoryUsage() + kBlock / 2);
    double time = 0;
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(watch.hasPassedLimit(++time));
        void* block = mmap(nullptr, kBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        EXPECT_TRUE(watch.hasPassedLimit(++time));
        EXPECT_FALSE(watch.hasPassedLimit(++time));
        munmap(block, kBlock);
    }
}
