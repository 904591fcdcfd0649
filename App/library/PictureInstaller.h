#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// The files, in the download cache, that make up one picture.
struct DownloadedPicture {
    int64_t spid = 0;
    std::string gameFile;
    std::string iconFile;
    std::optional<std::string> descriptionFile;
};

/// How installPicture went.
struct InstallResult {
    /// The new local id; 0 after a failure.
    int64_t pid = 0;
    /// What to tell the player after a failure, which has been reported.
    std::string message{};
};

/// A new row of the table "pictures", which names no server picture yet.
struct NewPictureRow {
    /// Its local id; 0 when the row could not be added.
    int64_t pid = 0;
    /// False when a file that an earlier picture left under the id could not be removed: the new picture would show
    /// it, so the id must not be used.
    bool isClean = false;
};

/// Adds a row with the server id 0, and removes the description and the progress files that an earlier picture left
/// under its id, since a new database gives out the ids of a lost one again. Both ways of installing a picture begin
/// here, and then write the picture's containers. Main thread only.
NewPictureRow addPictureRow();

/// Whether both containers hold what the game and the library need, the game's plane naming only colours of its
/// palette and its picture no larger than the game asked for. A description that is not JSON is taken out of `picture`.
/// Every unsound file is deleted from the cache, so that the next request for it goes to the server.
bool verifyDownloadedPicture(DownloadedPicture& picture);

/// Gives the picture a row in the table "pictures" and copies its files to the documents directory. The row gets its
/// server id last, so what a failure or a crash leaves behind is never taken for the picture. Main thread only.
InstallResult installPicture(const DownloadedPicture& picture);

/// Gives an installed picture, whose game container was dropped, the downloaded one; its row, its other files and its
/// progress stay. After a failure, which has been reported, the picture still has no game container. Main thread only.
InstallResult restorePicture(int64_t pid, const DownloadedPicture& picture);
