#pragma once

#include "mod/core/FAssert.h"

/// The files of the constraint layout all report under this name, so their codes must not collide.
inline constexpr char kLayout5Source[] = "mod/ftarvo/FLayout5";

inline void reportLayout5(int code, const char* condition = "") {
    FAssert::handleAssert(condition, kLayout5Source, code);
}
