#pragma once

#include "mod/FEPlayer/FColor.h"

/// The colours that the library's code gives to tabs and chips.
namespace LibraryColors {

inline constexpr FColor_t kAccent = 0xFFD65658;
inline constexpr FColor_t kInactive = 0xFF646464;
inline constexpr FColor_t kOnAccent = 0xFFFFFFFF;

}  // namespace LibraryColors
