#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

// The packer's access to files. Every failure throws.

std::string readFile(const std::string& path);

/// Makes the file, whole or not at all, and the folders above it. A file that already has this content is left
/// untouched.
void writeFile(const std::string& path, std::string_view content);

/// The files at any depth below `folder`, sorted, without hidden ones. None when there is no such folder.
std::vector<std::string> listFiles(const std::string& folder);

/// Deletes every file below `folder` that is not among the paths in `kept`.
void removeOtherFiles(const std::string& folder, const std::set<std::string>& kept);
