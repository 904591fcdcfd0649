#pragma once

#include <cstdint>

#include "mod/ftarvo/FWindow.h"

/// The first window of every run, and the one that follows a lost renderer. It waits for the player's consent, and
/// then sends a new player into a tutorial picture and everybody else to the library. Main thread only.
class ConsentScene : public FWindow {
public:
    void componentPostInitialize() override;
    void componentUpdate(float dt) override;

private:
    void _welcomeNewPlayer();
    void _welcomeReturningPlayer();
    void _openLibrary();

    /// Installs a picture that ships with the app, and answers its local id; 0, after a report, on failure.
    static int64_t _addPredefinedPicture(int64_t spid);

    bool _isRouted = false;
};
