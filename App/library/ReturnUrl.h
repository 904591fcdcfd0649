#pragma once

#include <cstdint>
#include <optional>

#include "App/services/Url.h"

/// The way back from a game to the card it was started from: "rubitint:///library?nt=GRID&ct=TAG&pid=PICTURE".
namespace ReturnUrl {

inline constexpr char kPath[] = "/library";

inline constexpr char kGridKey[] = "nt";
/// Only for the page of a player's tag.
inline constexpr char kTagKey[] = "ct";
/// The local id in the Own tab, and the server's everywhere else.
inline constexpr char kPictureKey[] = "pid";

// The values of kGridKey.
inline constexpr char kLibraryPage[] = "lp";
inline constexpr char kForYou[] = "rp";
inline constexpr char kSandbox[] = "sbp";
inline constexpr char kDaily[] = "dp";
inline constexpr char kOwn[] = "op";

/// The Url of a grid, without a picture. `tagId` is left out unless it is positive.
Url forGrid(const char* grid, int64_t tagId = 0);

/// The picture that `url` asks the grid to show; nothing when it leads elsewhere.
std::optional<int64_t> pictureIn(const Url& url, const char* grid);

/// The tag that `url` names, or 0.
int64_t tagIn(const Url& url);

}  // namespace ReturnUrl
