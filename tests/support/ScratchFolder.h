#pragma once

#include <string>
#include <string_view>

/// A temporary folder of this test, without a closing "/". It is made on first use, shared with child processes,
/// and removed when the test's process ends.
const std::string& scratchFolder();

/// Writes a file, and the folders that lead to it. A failure fails the test.
void writeFile(const std::string& path, std::string_view content);

/// The whole file; empty when there is none.
std::string readFile(const std::string& path);
