#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// What each fuzzing program defines. A run fails by a sanitizer's report, a hang or a broken require().
namespace fuzz {

/// Starts what the target needs, once, and answers the inputs from which the search begins.
std::vector<std::string> setUp();

/// Gives one input to the library.
void run(std::string_view input);

/// Ends the process, and so has the input kept, unless `holds`.
void require(bool holds, const char* promise);

/// An input that stands for several files or texts. A separator divides them, so that a mutation that changes the
/// length of one leaves the others as they are.
class Pieces {
public:
    explicit Pieces(std::string_view input) : _rest(input) {}

    static std::string join(std::initializer_list<std::string_view> pieces);

    /// Empty after the last.
    std::string_view next();

private:
    std::string_view _rest;
};

/// The byte at `index`; 0 past the end.
inline uint8_t byteAt(std::string_view bytes, size_t index) {
    return index < bytes.size() ? static_cast<uint8_t>(bytes[index]) : 0;
}

/// `size` bytes of `pattern` over and over; zeros when it is empty.
std::string repeated(std::string_view pattern, size_t size);

/// Makes `path` a file with these bytes, or no file when there are none.
void placeFile(const std::string& path, std::string_view bytes);

}  // namespace fuzz
