#pragma once

#include "mod/FEPlayer/FColor.h"

/// The colours that the library's code gives to tabs and chips.
namespace LibraryColors {

inline constexpr FColor_t accent = 0xFFD65658;
inline constexpr FColor_t inactive = 0xFF646464;
inline constexpr FColor_t onAccent = 0xFFFFFFFF;

}  // namespace LibraryColors
