#pragma once

#include "mod/engine/Application.h"

/// The application that the engine drives. Main thread only.
class AppMain : public engine::Application {
public:
    /// Installs the assertion handler.
    AppMain();

    bool launch() override;
    /// Both stop or start the frames at once; their bookkeeping waits until start-up has finished.
    void enterBackground() override;
    void enterForeground() override;
    engine::ContextAttributes contextAttributes() const override;
};

/// Makes the one AppMain and has AppMainDestroy run at exit. 0 when that could be arranged.
int AppMainCreate();

/// Ends the application, waits for background work to stop and deletes the hub. Does nothing the second time.
void AppMainDestroy();
