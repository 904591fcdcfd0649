#pragma once

#include <cstdint>
#include <string>

/// The files that are handed to the share sheet. They stay in the documents directory until the same picture is
/// shared again.
namespace SharedFiles {

/// The text that goes with each of them.
inline constexpr char kCaption[] = "by Rubi Tint";

std::string picture(int64_t pid);
std::string video(int64_t pid);

/// Makes their folder when it is missing. A failure is only reported, as an internal error of `source`.
void prepareFolder(const std::string& source);

}  // namespace SharedFiles
