#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "tests/support/Process.h"

/// How long a program may take, in its own processor time: a busy machine stretches a program's work on the wall
/// clock, but hardly in the processor time that the work needs.
struct Patience {
    /// Many times what any step of the game takes, which is well under a second.
    double workSeconds = 10;
    /// A program that runs for less than a twentieth of a second in this time hangs. A game that draws uses half a
    /// processor, and one that waits on what never comes none at all; a busy machine would have to leave it less than
    /// a three-hundredth of one to look like that.
    double stillSeconds = 15;
};

/// Waits for a program to do something, and tells one that is slow, as on a busy machine, from one that will not do
/// it: one that has ended, one that hangs, and one that has used up its patience in vain.
class ProgramWatch {
public:
    /// The patience starts now.
    explicit ProgramWatch(Process& program, Patience patience = {});

    /// Polls `condition` every `pause` until it holds, and answers true. False once the program has failed, and
    /// state() then tells how.
    bool await(const std::function<bool()>& condition, std::chrono::milliseconds pause);

    /// "runs", "hangs" or "ended with STATUS".
    const std::string& state() const { return _state; }

private:
    using Clock = std::chrono::steady_clock;

    bool _hasFailed();
    double _processorSeconds() const;

    Process& _program;
    Patience _patience;
    double _startSeconds;
    Clock::time_point _nextLook;
    /// When the program last ran, and how much it had used by then.
    Clock::time_point _stirTime;
    double _stirSeconds;
    std::string _state = "runs";
};
