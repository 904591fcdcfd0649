#pragma once

#include <cstddef>
#include <functional>

/// Calls `work` with every index below `count`, on all cores. When calls throw, one of their exceptions is thrown on
/// once all threads have ended.
void inParallel(size_t count, const std::function<void(size_t index)>& work);
