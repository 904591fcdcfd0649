#pragma once

#include <functional>

class FScrollCtrl;
class FWindow;

/// Appends the rows of the library's More tab to `list`, which belongs to `screen`; the rows open their popups over
/// it. The switches read their settings now and write them through. `onHideCompletedChanged` is called after the
/// setting "isHideCompletedInLibrary" has changed. Main thread only.
void fillMoreList(FScrollCtrl& list, FWindow& screen, std::function<void()> onHideCompletedChanged);
