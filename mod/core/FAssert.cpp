/*
 * Passes reports to the installed handler and builds the name they are grouped by.
 */
#include "mod/core/FAssert.h"

#include <utility>

FAssert::IHandler* FAssert::assertHandler = nullptr;

void FAssert::handleAssert(const char* message, const char* file, int line) {
    // A std::string must not be made from a null pointer.
    if (assertHandler) assertHandler->onAssert(FAssert(message ? message : "", file ? file : "", line));
}

FAssert::FAssert(std::string message, std::string file, int line)
    : message(std::move(message)), file(std::move(file)), line(line) {}

std::string FAssert::getCodeName() const {
    const std::string lineField = std::to_string(line) + '#';
    const std::string messageField = message.empty() ? message : message + '#';
    const size_t separator = file.find_last_of("/\\");
    if (separator == std::string::npos) return lineField + messageField + file;
    return lineField + file.substr(separator + 1) + '#' + messageField + file.substr(0, separator);
}
