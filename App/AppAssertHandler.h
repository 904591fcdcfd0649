#pragma once

#include "mod/core/FAssert.h"
#include "mod/ftarvo/FPlatform.h"

/// Passes the framework's assertion reports on to the Android side.
class AppAssertHandler : public FAssert::IHandler {
public:
    void onAssert(const FAssert& report) override { FPlatform::OnAssert(report); }
};
