#pragma once

#include "mod/core/FAssert.h"

inline constexpr char kAnimatorSource[] = "mod/ftarvo/FAnimator";

/// The report codes of the animator, sent as an assertion's line.
enum class FAnimatorReport {
    dottedName = 16,
    unknownName = 27,
    functionCalled = 35,
    sampleOutOfRange = 71,
    wrongClass = 89,
    fractionOutOfRange = 178,
    unknownType = 227,
    wrapOutOfRange = 269,
};

inline void report(FAnimatorReport code, const char* condition = "") {
    FAssert::handleAssert(condition, kAnimatorSource, static_cast<int>(code));
}
