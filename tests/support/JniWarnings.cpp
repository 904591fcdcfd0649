/*
 * Stands in for the VM's print function and keeps its warnings apart from its other output, which
 * goes on to the stream. print() gathers warnings in one text behind a mutex, and take() cuts that
 * text into single warnings and empties it.
 */
#include "tests/support/JniWarnings.h"

#include <mutex>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view kWarningStart = "WARNING";

struct Output {
    std::mutex mutex;
    std::string warnings;
    bool inWarning = false;
};

/// Never destroyed: the VM outlives the static objects.
Output& output() {
    static auto* output = new Output;
    return *output;
}

// True only if the first frame of the stack trace is in sun.font. A warning without a trace is
// kept.
bool isAboutJdkFonts(const std::string& warning) {
    const size_t innermostFrame = warning.find("\tat ");
    return innermostFrame != std::string::npos && innermostFrame == warning.find("\tat sun.font.");
}

}  // namespace

int JniWarnings::print(FILE* stream, const char* format, va_list arguments) {
    char buffer[4096];
    const int length = std::vsnprintf(buffer, sizeof buffer, format, arguments);
    const std::string_view text = buffer;

    Output& out = output();
    const std::lock_guard lock(out.mutex);
    // A warning may come in several calls: it goes on while its last line is unfinished or the new
    // text starts with a tab, as stack frames do.
    const bool continuesWarning = out.inWarning && (text.starts_with('\t') || !out.warnings.ends_with('\n'));
    out.inWarning = continuesWarning || text.starts_with(kWarningStart);
    if (out.inWarning) {
        out.warnings += text;
    } else {
        std::fputs(buffer, stream);
        std::fflush(stream);
    }
    return length;
}

std::vector<std::string> JniWarnings::take() {
    Output& out = output();
    const std::lock_guard lock(out.mutex);
    std::vector<std::string> warnings;
    for (size_t start = 0, end; start < out.warnings.size(); start = end) {
        // Searching from `start + 1` skips this warning's own first word. After the last one,
        // `end` is npos, which takes the rest and ends the loop.
        end = out.warnings.find(kWarningStart, start + 1);
        std::string warning = out.warnings.substr(start, end - start);
        if (!isAboutJdkFonts(warning)) warnings.push_back(std::move(warning));
    }
    out.warnings.clear();
    return warnings;
}
