/*
 * Connects libFuzzer's entry points to the setUp() and run() of a fuzzing program, and holds the
 * helpers that such programs share. The initializer calls setUp() once and writes its seeds into
 * the corpus folder, if there is one; after that each input goes to run(). Pieces::join() and
 * Pieces::next() agree on one separator, which also follows the last piece.
 */
#include "tests/fuzz/FuzzTarget.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>

#include "tests/support/ScratchFolder.h"

namespace fuzz {
namespace {

constexpr std::string_view kSeparator = "~|~";

}  // namespace

void require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

std::string Pieces::join(std::initializer_list<std::string_view> pieces) {
    std::string input;
    for (const std::string_view piece : pieces) input.append(piece).append(kSeparator);
    return input;
}

std::string_view Pieces::next() {
    // Without a separator find() gives npos, and the piece is all that is left. The min() below
    // then keeps the removal within the text: for a last "b" it removes 1 byte, not 4.
    const std::string_view piece = _rest.substr(0, _rest.find(kSeparator));
    _rest.remove_prefix(std::min(_rest.size(), piece.size() + kSeparator.size()));
    return piece;
}

std::string repeated(std::string_view pattern, size_t size) {
    std::string bytes;
    while (!pattern.empty() && bytes.size() < size) bytes += pattern;
    bytes.resize(size);
    return bytes;
}

void placeFile(const std::string& path, std::string_view bytes) {
    // Removed first, so that a file from an earlier input does not stay when this one has no
    // bytes.
    std::remove(path.c_str());
    if (!bytes.empty()) writeFile(path, bytes);
}

}  // namespace fuzz

/// The seeds go into the corpus, which is the first argument that is no option, unless that names one input to replay.
extern "C" int LLVMFuzzerInitialize(int* count, char*** values) {
    const std::vector<std::string> seeds = fuzz::setUp();
    const std::span<char*> arguments(*values + 1, *count - 1);
    const auto corpus = std::ranges::find_if(arguments, [](const char* argument) { return *argument != '-'; });
    if (corpus == arguments.end() || !std::filesystem::is_directory(*corpus)) return 0;
    for (size_t i = 0; i < seeds.size(); ++i) writeFile(*corpus + ("/seed-" + std::to_string(i)), seeds[i]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::run({reinterpret_cast<const char*>(data), size});
    return 0;
}
