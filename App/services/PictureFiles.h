#pragma once

#include <cstdint>
#include <string>

/// Where the files of an installed picture lie. Every function takes the local picture id and answers a full path
/// in the documents directory, whether or not the file exists. Any thread, once the hub is initialised.
namespace PictureFiles {

/// The container with the picture, its colour-index plane and its palette: "c<pid>g".
std::string game(int64_t pid);
/// The container with the library's icon: "c<pid>i".
std::string icon(int64_t pid);
/// The optional JSON description: "c<pid>n".
std::string description(int64_t pid);

/// How much of each pixel is painted: "s<pid>". Exists while the picture is unfinished.
std::string progress(int64_t pid);
/// The small square copy of the progress that the icon shows: "s<pid>i".
std::string progressThumbnail(int64_t pid);
/// The colouring order of an unfinished picture: "sa<pid>".
std::string order(int64_t pid);
/// The colouring order of a completed picture, kept for its replay: "sad<pid>".
std::string completedOrder(int64_t pid);

/// Deletes the progress, its thumbnail and the unfinished order. The completed order stays. False, after a report,
/// when one of them is still there. Main thread only.
bool removeProgress(int64_t pid);

/// Deletes the game container of a picture that it does not let be played, so that the library fetches it again. The
/// row, the progress and the other files stay. Reported when the file is still there. Main thread only.
void removeGame(int64_t pid);

}  // namespace PictureFiles
