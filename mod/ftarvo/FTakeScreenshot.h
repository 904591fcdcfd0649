#pragma once

#include <string>

#include "mod/FEPlayer/FEPropertiesManager.h"
#include "mod/engine/FComponent.h"

/// Captures its node to PNG files. For screens and tools; the game itself takes none.
class FTakeScreenshot : public FComponent {
public:
    struct FEPropertiesManagerObject : FEPropertiesManager<FTakeScreenshot> {
        using FEPropertiesManager::FEPropertiesManager;
        static FEPropertiesManagerObject shared;
    };

    /// The existing folder that receives the files; to be set before the first capture.
    static std::string screenshotsPath;

    /// After the next frame, writes a file with a name such as "2021-03-05 12-30-05-640x480-73125.png". A failure is
    /// only an assertion.
    void takeScreenshot();

    void propertiesManagers(Managers& managers) override;
};
