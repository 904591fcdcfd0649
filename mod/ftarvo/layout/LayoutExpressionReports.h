/*
 * Numbers the failures of compiling and running expressions and passes them to
 * FAssert::handleAssert under one fixed file name, so that the code alone tells them apart.
 */
#pragma once

#include "mod/core/FAssert.h"

/// The report codes of the layout-expression language, sent as an assertion's line.
enum class LayoutExpressionReport {
    operandOfWrongType = 179,
    operandMissing = 183,
    markerOfWrongType = 191,
    markerMissing = 195,
    walkWithoutHandler = 256,
    calculationWithoutHandler = 267,
    callWithoutMarker = 319,
    noResult = 353,
    syntaxError = 380,
    ambiguity = 385,
    attemptingFullContext = 390,
    contextSensitivity = 395,
    notCompiled = 415,
};

inline void report(LayoutExpressionReport code, const char* condition = "") {
    FAssert::handleAssert(condition, "mod/ftarvo/layout/LayoutExpressionObject", static_cast<int>(code));
}
