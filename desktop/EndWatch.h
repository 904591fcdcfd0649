#pragma once

#include <functional>
#include <string>

/// Ends the process soon after the game must end, even where the main thread cannot end it: a swap that was under way
/// when the X server ended can spin for minutes, and reads no quit flag meanwhile.
///
/// A thread of its own asks `reason` ten times a second why the game must end; empty while it may go on. From the
/// first answer, the main thread has kGraceSeconds to end the process as usual. After that the thread reports the
/// reason and ends the process at once, without the exit handlers, which would close the game under the main thread's
/// feet. What was saved stays, as after a crash: a stroke is saved when it ends, and the next start commits it.
///
/// The grace runs only while the main thread is not working on a file, so that saves still under way on a slow disk
/// are waited for. At every look the watch reads, from outside the thread, which system call it sits in; when that is
/// one that works on a file (one that takes a path, or the descriptor of something with a path that is not a device),
/// the time since the last look does not count. So a write that takes seconds, or a series of them, holds the end
/// back for as long as they take, while on a healthy disk the grace is as short as ever. A thread spinning in the GL
/// driver runs with no system call, and one waiting on a frozen X server sits in a poll or a read on its socket:
/// neither is working on a file, and both are ended when the grace has run out.
namespace EndWatch {

constexpr double kGraceSeconds = 2;

/// Once in a process, on the main thread, which it watches. The watch lasts as long as the process, and so must
/// whatever `reason` reads.
void start(std::function<std::string()> reason);

/// Writes "rubitint: " and `reason` to standard error as a line, unless a reason was written before. Any thread.
void report(const std::string& reason);

}  // namespace EndWatch
