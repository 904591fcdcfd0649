// The hub's life cycle. Its other concerns are in the AppUtils*.cpp files beside this one.

#include "App/services/AppUtils.h"

#include "App/services/ABTest.h"
#include "App/services/AppDataBase.h"
#include "App/services/AppEvent.h"
#include "App/services/AppSettings.h"
#include "App/services/BuildSettings.h"
#include "App/services/DoubleJsonRoot.h"
#include "App/services/DownloadManager.h"
#include "App/services/GameActiveSave.h"
#include "App/services/GameActiveSaveAnimation.h"
#include "App/services/IconTextureManager.h"
#include "App/services/PictureCompletion.h"
#include "App/services/SettingKeys.h"
#include "App/services/SysHelper.h"
#include "mod/core/FUtils.h"
#include "mod/engine/Director.h"
#include "mod/engine/GlContext.h"
#include "mod/ftarvo/FScene.h"
#include "mod/ftarvo/FWindow.h"

namespace {

constexpr char kInitializeSource[] = "void AppUtils::initialize()";
constexpr int kDatabaseNotOpenedReport = 110;
constexpr int kDamagedDatabaseSetAsideReport = 111;
constexpr int kDamagedDatabaseNotSetAsideReport = 112;
constexpr int kSmallTextureSide = 1024;
constexpr int kLargeTextureSide = 2048;

/// Lets the server tell our ids from made-up ones, so the rule must never change.
char checkCharacterFor(char character) {
    return static_cast<char>('a' + (character * 7 + 3) % 26);
}

std::string makeDeviceId() {
    constexpr int kLength = 12;
    constexpr size_t kCheckPosition = 5;
    std::string id = FUtils::str_getrand(kLength);
    id[kCheckPosition] = checkCharacterFor(id[kCheckPosition - 1]);
    return id;
}

/// A name in `folder` under which nothing of a damaged database is kept yet, not even a log.
std::string nameForDamagedDatabase(const std::string& folder) {
    for (int number = 1;; ++number) {
        std::string path = folder + "db.damaged-" + std::to_string(number) + ".sqlite";
        if (!SQL::DataBase::isThere(path)) return path;
    }
}

std::string loadOrMakeDeviceId() {
    constexpr char kKey[] = "gdid";
    std::string id = AppSettings::get<std::string>(kKey);
    if (id.empty()) {
        id = makeDeviceId();
        AppSettings::set(kKey, id);
    }
    return id;
}

}  // namespace

AppUtils* AppUtils::shared = new AppUtils;

AppUtils::AppUtils()
    : memoryDownloads(std::make_unique<DownloadManager>()),
      fileDownloads(std::make_unique<DownloadManager>()),
      icons(std::make_unique<IconTextureManager>()),
      recommendations(std::make_unique<DoubleJsonRoot>()) {}

AppUtils::~AppUtils() = default;

void AppUtils::initialize() {
    SysHelper::initialize();
    _openDatabase();
    deviceId = loadOrMakeDeviceId();
    tagsDB.load();

    memoryDownloads->keepInMemory = true;
    fileDownloads->storeAsFile = true;
    apiBaseUrl = contentBaseUrl = BuildSettings::contentServer;
    maxTextureSide = engine::GlContext::maxTextureSize() >= kLargeTextureSide ? kLargeTextureSide : kSmallTextureSide;

    GameActiveSave::shared.initialize();
    GameActiveSaveAnimation::shared.initialize();
    reInitialize();
    PictureCompletion::removeLeftovers();

    SysHelper::setUserId(deviceId);
    _registerABTests();
}

void AppUtils::retryDatabase() {
    if (_isDatabaseReady) return;
    _openDatabase();
    commitUnfinishedGame();
}

void AppUtils::reInitialize() {
    commitUnfinishedGame();
}

bool AppUtils::commitUnfinishedGame() {
    // A completed game is stored as a completion, and then nothing is left for the rest.
    if (!PictureCompletion::storePending()) return false;
    const auto pid = AppSettings::get<int64_t>(SettingKeys::activeSavePid);
    if (pid == 0) return true;

    // A save that is damaged beyond use fails too, but leaves nothing to try again.
    GameActiveSave::shared.commitActive(pid);
    GameActiveSaveAnimation::shared.commitActive(pid);
    if (GameActiveSave::shared.hasPendingSave() || GameActiveSaveAnimation::shared.hasPendingSave()) return false;

    return AppSettings::set(SettingKeys::activeSavePid, 0);
}

bool AppUtils::saveGameAgain() {
    GameActiveSave::shared.saveAgain();
    GameActiveSaveAnimation::shared.saveAgain();
    return PictureCompletion::storePending();
}

std::vector<AppUtils::IApplicationListener*> AppUtils::applicationListeners() {
    std::vector<IApplicationListener*> listeners;
    auto* scene = dynamic_cast<FScene*>(engine::Director::shared().runningScene());
    if (!scene) return listeners;
    for (FWindow* window : scene->windowsManager.windows()) {
        if (auto* listener = dynamic_cast<IApplicationListener*>(window)) listeners.push_back(listener);
    }
    return listeners;
}

void AppUtils::memoryWarning() {
    for (IApplicationListener* listener : applicationListeners()) listener->applicationMemoryWarning();
    shared->icons->clear(true, false);
    engine::Director::shared().textureCache().removeUnused();
}

void AppUtils::internalError(const std::string& source, int64_t code) {
    AppEvent("internal_error").sparam("source", source).iparam("code", code).log();
}

void AppUtils::_openDatabase() {
    const std::string path = documentsDirectory + "db.sqlite";
    const std::string appVersion = SysHelper::getAppVersion();
    bool isDamaged = false;
    bool isConnected = database.connect(path, &isDamaged);
    AppDataBase::Prepared prepared = AppDataBase::prepare(database, appVersion);
    // The game could neither read nor keep its rows in tables of another shape, on any start.
    if (prepared == AppDataBase::Prepared::OfAnotherShape) {
        database.disconnect();
        isDamaged = true;
        isConnected = false;
    }
    if (isDamaged) {
        // Kept for whoever may want to save what it holds, where it never stands in the way of a new one.
        const bool isSetAside = SQL::DataBase::moveAside(path, nameForDamagedDatabase(documentsDirectory));
        internalError(kInitializeSource,
                      isSetAside ? kDamagedDatabaseSetAsideReport : kDamagedDatabaseNotSetAsideReport);
        if (isSetAside) isConnected = database.connect(path);
        prepared = AppDataBase::prepare(database, appVersion);
    }
    if (!isConnected) internalError(kInitializeSource, kDatabaseNotOpenedReport);
    _isDatabaseReady = prepared == AppDataBase::Prepared::Ready;

    oldAlphaAnimation = AppSettings::get<bool>(SettingKeys::isOldAlphaSelectedAnimation);
    picturesLastViewOrder = AppSettings::get<int64_t>(SettingKeys::picturesLastViewOrder);
    noPictureCompleted = !AppSettings::get<bool>(SettingKeys::isSomePictureCompleted);
}

void AppUtils::_registerABTests() {
    ABTest::get(ABTest::kRewardedHelp).addRule(0, "on").addRule(100, "off");
    ABTest::get(ABTest::kContentLevel)
        .addRule(100, "default")
        .addRule(0, "easy")
        .setUpdateListener([this](const std::string& value) { contentLevelEasy = value == "easy"; });
}
