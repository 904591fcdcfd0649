#pragma once

#include "mod/engine/Java.h"
#include "mod/ftarvo/FPlatformAndroid.h"

/// Calls a static method of the Java class behind FPlatform and FPlatformAndroid. See engine::java::callStatic.
template <class Result = void, class... Arguments>
Result callAppHelper(const char* method, const Arguments&... arguments) {
    return engine::java::callStatic<Result>(FPlatformAndroid::kAppHelperClass, method, arguments...);
}
