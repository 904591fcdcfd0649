// Sharing a finished picture as a time-lapse video of its colouring.

#include "App/services/AppUtils.h"
#include "App/share/SharedFiles.h"
#include "App/share/VideoProcessComponent.h"
#include "App/widgets/Popups.h"
#include "mod/ftarvo/FWindowsManager.h"

void AppUtils::buildShareVideo(FWindowsManager* windowsManager, int64_t pid, engine::Texture* pictureTexture,
                               engine::Texture* orderTexture, const std::string& /*source*/) {
    if (!windowsManager) return;
    // The popup is created before the export starts because the component that runs the export
    // sits on its node. It is opened only once the start has succeeded; a missing picture texture
    // takes the same error path as a failed start.
    FWindow& popup = createPopup("ProgressPopup");
    SharedFiles::prepareFolder("share.video.start.mkdir");
    // The order texture may be null, which start() accepts; the picture texture is dereferenced
    // and may not.
    auto& process = *popup.node->fRequireComponent<VideoProcessComponent>();
    if (pictureTexture && process.start(SharedFiles::video(pid), *pictureTexture, orderTexture)) {
        windowsManager->open(&popup, true);
    } else {
        showErrorPopup(windowsManager, "share.video.start", "",
                       "System error. Failed to process video.\nTry to update your system.");
    }
}
