#pragma once

#include <cstdint>
#include <string>

#include "App/services/TaskManager.h"
#include "App/services/Url.h"

namespace engine {
class Node;
}
class CachedPictures;
class DoubleJson;
class DownloadTask;
class IconTextureTask;

/// One picture as the library shows it: an entry of a grid, or the pre-game popup's copy of one. Main thread only.
class LibraryIconData : public FObjectRef {
public:
    /// The local picture id; 0 while the picture is not installed.
    int64_t pid = 0;
    /// The server's picture id.
    int64_t spid = 0;
    /// The picture's three files, below the hub's picture-content base address.
    std::string iconPath;
    std::string gamePath;
    std::string descriptionPath;
    bool isNew = false;
    /// The painted share, 0 to 1.
    double progress = 0;
    /// Where the library opens again after a game started from this entry.
    Url returnUrl;
    /// The grid the entry was built for, as analytics name it.
    std::string source;
    /// The picture was completed at some time, though it may have been restarted since.
    bool completed = false;
    bool recommended = false;

    // The rest belongs to the entry's own cell, and is neither copied nor assigned.

    /// The day of the month of a daily picture.
    std::string dayLabel;
    /// The cell; not owned.
    engine::Node* iconNode = nullptr;
    TaskManager::Handle<DownloadTask> iconDownload;
    bool iconDownloaded = false;
    TaskManager::Handle<IconTextureTask> iconTexture;

    LibraryIconData();
    LibraryIconData(const LibraryIconData& other);
    LibraryIconData& operator=(const LibraryIconData& other);
    ~LibraryIconData() override;

    /// Takes `spid` and the three paths from a picture element of the catalogue.
    void setInfo(const DoubleJson& element);

    /// Takes `pid` and `progress` from the installed picture with this `spid`, if there is one.
    void load_spid(CachedPictures& pictures);
};
