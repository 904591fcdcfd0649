#pragma once

#include <json/forwards.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "App/services/CallAfterFlag.h"
#include "App/services/TagsDB.h"
#include "mod/core/FHeap.h"
#include "mod/sql/DataBase.h"

namespace engine {
class Node;
class Texture;
}  // namespace engine

class DoubleJson;
class DoubleJsonRoot;
class DownloadManager;
class FWindowsManager;
class IconTextureManager;
class Url;

/// The service hub: owns what the screens share, and offers the small services that several of them need.
/// Main thread only, unless a member says otherwise. Nothing throws: failures go to internalError().
class AppUtils {
public:
    /// What a window implements to hear about the app's life while it is open on the running scene.
    class IApplicationListener {
    public:
        virtual ~IApplicationListener() = default;
        virtual void applicationMemoryWarning() = 0;
        virtual void onEnterForeground() = 0;
    };

    /// Made when the library loads and deleted at exit. Until initialize(), the directories, the device id and the
    /// addresses are empty and the database is closed.
    static AppUtils* shared;

    AppUtils();
    ~AppUtils();

    // Life cycle.

    /// Opens and upgrades the database, loads the stored state and recovers an interrupted game. Once, at start-up.
    /// A database that SQLite finds damaged, or one whose tables lack columns that the game uses, is renamed
    /// "db.damaged-<n>.sqlite", with its logs, and a new one is begun.
    void initialize();

    /// Makes up for a start-up that could not open or prepare the database, as on a full disk; free otherwise. Call it
    /// before the player goes into a picture.
    void retryDatabase();

    /// Recovers the game that a lost renderer interrupted.
    void reInitialize();

    /// Commits the crash-safe saves to the picture they belong to (the setting "asavepid"), or stores its completion
    /// when they hold one (PictureCompletion.h), which frees them for another: call it before a picture's progress is
    /// read or the savers are started. True when nothing is left to recover. False when the disk refused a write, or a
    /// save could not be read: the saves and the setting are then kept for another attempt, and starting the savers
    /// would destroy them.
    static bool commitUnfinishedGame();

    /// Writes again what the disk refused of the game under way, which the saves still hold in memory, and stores its
    /// completion when it is one. Call it whenever the app may be ended next: memory is all that keeps those strokes.
    /// True when no completion is left to store.
    static bool saveGameAgain();

    /// Counts the days (UTC) on which the app was opened. Call at start-up and on every return to the foreground.
    static void onAppForeground();

    /// The listening windows of the running scene, bottom first.
    static std::vector<IApplicationListener*> applicationListeners();

    /// Tells the listening windows to let go of what they can, then drops the icons and textures nobody holds.
    static void memoryWarning();

    // Reports, files and look-ups.

    /// Logs the event "internal_error" and nothing more. `source` is a signature or a dotted name, and `code` is
    /// unique within it; both are fixed for good, because reports are grouped by them.
    static void internalError(const std::string& source, int64_t code);

    /// The SHA-1 of `text` and a zero byte, as 42 lower-case hexadecimal digits. Any thread.
    static std::string hash(const std::string& text);

    /// Copies a file over `to`. False, after a report, when the copy is not whole.
    static bool fileCopy(const std::string& from, const std::string& to);

    /// Replaces the file at `path` in one step. A failure is reported and leaves the earlier file whole.
    static void storeFile(const std::string& path, const FHeap<uint8_t>& bytes);

    /// The names, in the documents directory, of the last good copies of the two catalogue documents.
    static constexpr char kStaticContentFile[] = "content-stat";
    static constexpr char kDynamicContentFile[] = "content-dyn";

    /// Parses the file `name` of the documents directory. `json` is null when it is missing or (reported) damaged.
    static void loadLastContent(Json::Value& json, const std::string& name);

    /// A picture's description, from its own file or else from those the app ships with. Null when it has none.
    static Json::Value loadDescription(int64_t spid, int64_t pid);

    /// The API's address with the query keys that every request carries. The caller adds "action" and its own.
    static Url getAPIUrl();

    /// The ids of the tags that the player follows, joined by ",".
    static std::string getAPITagsParam();

    /// Whether an interstitial advert may be shown at `placement`.
    static bool IsInterstitialOn(const std::string& placement);

    // Reminders to come back.

    /// Replaces the scheduled notifications by those of the catalogue's notifications object that are still to come.
    /// Their intervals count from `notificationsAnchor`, which `resetAnchor` moves to now.
    static void scheduleLocalNotifications(const DoubleJson& notifications, bool resetAnchor);

    /// Schedules anew from the stored catalogue; for when a picture was begun or finished.
    static void updateLocalNotifications();

    // Defined in App/widgets.

    /// Shows `node` turning, or stops and hides it.
    static void animateLoading(engine::Node* node, bool show);

    /// Opens a popup with `message`. `source` and `errorText` go only to the event "error_ui".
    static void showErrorPopup(FWindowsManager* windowsManager, const std::string& source, const std::string& errorText,
                               const std::string& message);

    // Defined in App/share.

    /// Hands `texture`, watermarked, to the share sheet. While it is null, asks the player to wait instead.
    static void buildSharePicture(int64_t pid, engine::Texture* texture, const std::string& source,
                                  FWindowsManager* windowsManager);

    /// Opens a progress popup that renders the time-lapse video and then hands it to the share sheet.
    static void buildShareVideo(FWindowsManager* windowsManager, int64_t pid, engine::Texture* pictureTexture,
                                engine::Texture* orderTexture, const std::string& source);

    // Background work; never null. The screen on top delivers the results by calling updated() every frame.

    /// The catalogue and the API: answers stay in memory.
    const std::unique_ptr<DownloadManager> memoryDownloads;
    /// Picture files: answers become files in the cache directory.
    const std::unique_ptr<DownloadManager> fileDownloads;
    const std::unique_ptr<IconTextureManager> icons;

    // Written by the Android side, on any thread.

    std::atomic<int> bannerHeight = 0;
    /// Use the advert units for tablets.
    std::atomic<bool> isPad = false;
    /// Lay the library out for a tablet.
    std::atomic<bool> isPadLayout = false;

    // Set by initialize() and constant from then on, so any thread may read them.

    /// Both end in "/".
    std::string documentsDirectory;
    std::string cacheDirectory;
    std::string deviceId;
    /// Both end in "/".
    std::string apiBaseUrl;
    std::string contentBaseUrl;
    /// The resolution in which pictures are fetched: 1024 or 2048.
    int maxTextureSide = 1024;

    // The player's state.

    SQL::DataBase database;
    TagsDB tagsDB;
    /// Pictures past this view order are marked as new. Lags behind its setting, so that the marks stay a while.
    int64_t picturesLastViewOrder = 0;
    /// The player is a newcomer: true until the first picture is completed.
    bool noPictureCompleted = false;
    /// Pictures come in their simpler variant, as the A/B test "content_level" decides.
    bool contentLevelEasy = false;
    /// The value of the setting "isOldAlphaSelectedAnimation".
    bool oldAlphaAnimation = false;

    // From the catalogue, written by the library.

    std::string bannerPosition;
    int bannerAddTop = 0;
    int bannerAddBottom = 0;
    std::vector<std::string> interstitialPlacements;
    /// Its base document is the player's list of recommended pictures. Never null.
    const std::unique_ptr<DoubleJsonRoot> recommendations;

    // This run of the app.

    /// The library has shown its popup about a failed catalogue download; later failures get a row instead.
    bool newContentErrorShown = false;
    /// Seconds since 1970; 0 until notifications are first scheduled.
    int64_t notificationsAnchor = 0;
    /// When the app last left or entered the foreground, in seconds since 1970; 0 until start-up has finished.
    int64_t backgroundStamp = 0;
    /// Opens when start-up has finished.
    CallAfterFlag startupGate;

private:
    void _openDatabase();
    void _registerABTests();

    bool _isDatabaseReady = false;
};
