#pragma once

#include <cstdint>
#include <optional>

#include "App/services/Url.h"

/// The way back from a game to the card it was started from: "rubitint:///library?nt=GRID&ct=TAG&pid=PICTURE".
namespace ReturnUrl {

inline constexpr char path[] = "/library";

inline constexpr char gridKey[] = "nt";
/// Only for the page of a player's tag.
inline constexpr char tagKey[] = "ct";
/// The local id in the Own tab, and the server's everywhere else.
inline constexpr char pictureKey[] = "pid";

// The values of gridKey.
inline constexpr char libraryPage[] = "lp";
inline constexpr char forYou[] = "rp";
inline constexpr char sandbox[] = "sbp";
inline constexpr char daily[] = "dp";
inline constexpr char own[] = "op";

/// The Url of a grid, without a picture. `tagId` is left out unless it is positive.
Url forGrid(const char* grid, int64_t tagId = 0);

/// The picture that `url` asks the grid to show; nothing when it leads elsewhere.
std::optional<int64_t> pictureIn(const Url& url, const char* grid);

/// The tag that `url` names, or 0.
int64_t tagIn(const Url& url);

}  // namespace ReturnUrl
