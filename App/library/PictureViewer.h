#pragma once

#include <cstdint>
#include <string>

#include "mod/engine/Texture.h"
#include "mod/ftarvo/FWindow.h"

class FImage;
class PictureReplay;

/// Shows a completed picture on the whole screen, to be zoomed, replayed and shared. Main thread only.
class PictureViewer : public FWindow {
public:
    /// Opens a viewer of `picture`, the colour image of the installed picture with these ids. Without a stored
    /// colouring order there is no replay and no video. False when the image cannot be made a texture.
    static bool open(FWindowsManager& windows, int64_t pid, int64_t spid, const FImage& picture);

private:
    void _showPicture();
    void _fitPicture();
    void _wireShareOptions();
    /// Tells the player when there is none; `source` names the button for the analytics.
    bool _requireOrder(const std::string& source);

    int64_t _spid = 0;
    FObjectWrapper<engine::Texture> _pictureTexture;
    FObjectWrapper<engine::Texture> _orderTexture;
    /// Owned by the node tree.
    PictureReplay* _replay = nullptr;
};
