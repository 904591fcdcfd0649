#pragma once

#include <stdexcept>
#include <string>

/// What is wrong with a file, worded as compilers word it, so that editors can jump there. Ends the run.
class PackError : public std::runtime_error {
public:
    PackError(const std::string& file, const std::string& problem) : runtime_error(file + ": error: " + problem) {}
};
