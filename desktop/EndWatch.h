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
/// The grace runs out only while the main thread has stopped moving; saves that are still under way on a slow disk
/// are waited for. At every look the watch reads which system call the main thread sits in, from outside it: a call
/// that works on a file (one that takes a path, or the descriptor of something with a path that is not a device)
/// starts the grace anew, so a write that takes seconds counts as moving however long it takes. Between two such
/// calls the thread has the whole grace again. A thread spinning in the GL driver runs with no system call, and one
/// waiting on a frozen X server sits in a poll or a read on its socket: neither moves, and both are ended in time.
namespace EndWatch {

constexpr double kGraceSeconds = 2;

/// Once in a process, on the main thread, which it watches. The watch lasts as long as the process, and so must
/// whatever `reason` reads.
void start(std::function<std::string()> reason);

/// Writes "rubitint: " and `reason` to standard error as a line, unless a reason was written before. Any thread.
void report(const std::string& reason);

}  // namespace EndWatch
