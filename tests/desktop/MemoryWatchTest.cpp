#include "desktop/MemoryWatch.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "mod/ftarvo/FPlatform.h"

namespace {

constexpr size_t kBlock = 64 << 20;

/// Resident memory of its own, which no trim can give back.
class Block {
public:
    Block()
        : _start(mmap(nullptr, kBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0)) {}
    ~Block() { munmap(_start, kBlock); }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

private:
    void* _start;
};

/// A block of the heap in pieces, each followed by a small one that outlives it, as textures freed between ones that
/// stay are: the C library keeps the freed pieces, since none lies at the end of the heap.
class HeapBlock {
public:
    static constexpr size_t kPiece = 64 << 10;

    HeapBlock() {
        for (size_t i = 0; i < kBlock / kPiece; ++i) {
            _pieces.push_back(std::make_unique_for_overwrite<char[]>(kPiece));
            std::memset(_pieces.back().get(), 1, kPiece);
            _pins.push_back(std::make_unique<char[]>(1));
        }
    }

    void freePieces() { _pieces.clear(); }

private:
    std::vector<std::unique_ptr<char[]>> _pieces;
    std::vector<std::unique_ptr<char[]>> _pins;
};

}  // namespace

TEST(MemoryWatch, ReportsEachPassingOfTheLimitOnce) {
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

// Otherwise one warning would be all that a long session gets.
TEST(MemoryWatch, GivesBackWhatTheGameFreedSoThatTheNextPassingWarnsAgain) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer holds on to what is freed, to catch its use";
#endif
    const int64_t limit = FPlatform::getMemoryUsage() + kBlock / 2;
    MemoryWatch watch(limit);
    double time = 0;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        HeapBlock textures;
        EXPECT_TRUE(watch.hasPassedLimit(++time));
        textures.freePieces();
        watch.releaseFreedMemory();
        EXPECT_LT(FPlatform::getMemoryUsage(), limit);
    }
}

// A block freed before the hand-back must stay out of use, or a read through a pointer that outlived it would find a
// new block there and go unreported.
TEST(MemoryWatch, LeavesTheSanitizerItsWatchOverFreedBlocks) {
#ifndef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "only the sanitizer keeps freed blocks out of use";
#endif
    constexpr size_t kSize = 64 << 10;
    constexpr int kAllocations = 16;
    void* volatile freed = std::malloc(kSize);
    std::free(freed);
    MemoryWatch().releaseFreedMemory();
    std::vector<void*> allocated;
    for (int i = 0; i < kAllocations; ++i) allocated.push_back(std::malloc(kSize));
    EXPECT_EQ(std::ranges::find(allocated, freed), allocated.end());
    for (void* block : allocated) std::free(block);
}

// What the game cannot free keeps it above the limit: it is warned again as it grows, and only then.
TEST(MemoryWatch, AboveTheLimitAfterATrimWarnsOnceForEachRise) {
    MemoryWatch watch(FPlatform::getMemoryUsage() + kBlock / 2);
    double time = 0;
    std::vector<std::unique_ptr<Block>> blocks;
    for (int rise = 0; rise < 2; ++rise) {
        SCOPED_TRACE(rise);
        blocks.push_back(std::make_unique<Block>());
        EXPECT_TRUE(watch.hasPassedLimit(++time));
        watch.releaseFreedMemory();
        for (int second = 0; second < 3; ++second) EXPECT_FALSE(watch.hasPassedLimit(++time));
    }
}
