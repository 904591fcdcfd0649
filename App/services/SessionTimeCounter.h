#pragma once

/// Turns the screens' frame times into one event for every minute of play. The part of a minute that is left over
/// is carried from run to run in the settings. Main thread only.
class SessionTimeCounter {
public:
    static SessionTimeCounter shared;

    /// Counts a frame of `dt` seconds. Touches the database only on the first call and once a minute.
    void append(float dt);

    /// Stores the time not yet reported; for when the app leaves the foreground.
    void save() const;

private:
    bool _loaded = false;
    double _seconds = 0;
};
