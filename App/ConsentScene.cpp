#include "App/ConsentScene.h"

#include <string>

#include "App/game/GameScene.h"
#include "App/library/LibraryScene.h"
#include "App/library/PictureInstaller.h"
#include "App/services/ABTest.h"
#include "App/services/AppSettings.h"
#include "App/services/AppUtils.h"
#include "App/services/ConsentLifeCycle.h"
#include "App/services/PictureFiles.h"
#include "App/services/SettingKeys.h"
#include "App/services/SysHelper.h"
#include "App/widgets/Prefabs.h"
#include "App/widgets/TransitionSceneAnimation.h"
#include "mod/FEPlayer/FEPlayer.h"
#include "mod/ftarvo/FTransitionScene.h"
#include "mod/ftarvo/layout/FLayoutRoot.h"
#include "mod/sql/Query.h"
#include "mod/sql/Transaction.h"

namespace {

constexpr char kShouldCreateTutorial[] = "tutorialPictureShouldCreate";

/// Server ids. The game opens on the last one.
constexpr int64_t kTutorialPictures[] = {880, 3266, 2401};

/// A device with smaller textures takes no part in the test of the content level.
constexpr int kTestedTextureSide = 2048;

constexpr char kInitializeSource[] = "virtual void ConsentScene::componentPostInitialize()";
constexpr int kNoPrefab = 97;

/// Reports the step at which a picture's installation failed, and answers the local id of no picture.
int64_t failInstallation(const std::string& step, int64_t spid) {
    constexpr int64_t kCodesPerPicture = 100000;
    AppUtils::internalError("ConsentScene." + step, spid * kCodesPerPicture + 1);
    return 0;
}

bool installFiles(int64_t pid, int64_t spid) {
    struct File {
        std::string asset, path;
    };
    const std::string id = std::to_string(spid);
    const File files[] = {
        {"c-tutorial-g" + id + (AppUtils::shared->contentLevelEasy ? "-l256" : ""), PictureFiles::game(pid)},
        {"c-tutorial-i" + id, PictureFiles::icon(pid)},
        {"c-tutorial-n" + id, PictureFiles::description(pid)},
    };
    for (int number = 1; const File& file : files) {
        FHeap<uint8_t> bytes;
        const bool isRead = FEPlayer::getBinAssetData(file.asset, bytes);
        if (!isRead || !SysHelper::fileWrite(file.path, bytes.items, bytes.count)) {
            failInstallation((isRead ? "file_write_" : "file_load_") + std::to_string(number), spid);
            return false;
        }
        ++number;
    }
    return true;
}

}  // namespace

void ConsentScene::componentPostInitialize() {
    FWindow::componentPostInitialize();
    engine::Node* root = createPrefab("ConsentScene");
    if (!root) return AppUtils::internalError(kInitializeSource, kNoPrefab);
    node->addChild(root);
    AppUtils::animateLoading(&partOf(*root, "loading"), true);
    node->fRequireComponent<FLayoutRoot>();
}

void ConsentScene::componentUpdate(float dt) {
    FWindow::componentUpdate(dt);
    if (!ConsentLifeCycle::instance.isConsented() || std::exchange(_isRouted, true)) return;

    if (!AppSettings::get<bool>(SettingKeys::isSomePictureCompleted) && AppSettings::get(kShouldCreateTutorial, true)) {
        _welcomeNewPlayer();
    } else {
        _welcomeReturningPlayer();
    }
}

void ConsentScene::_welcomeNewPlayer() {
    // One change, so that a first start that is cut short is still to come.
    SQL::Transaction transaction(AppUtils::shared->database);
    AppSettings::set(kShouldCreateTutorial, false);
    ABTest::get(ABTest::kRewardedHelp).get();
    ABTest& contentLevel = ABTest::get(ABTest::kContentLevel);
    if (AppUtils::shared->maxTextureSide >= kTestedTextureSide) {
        contentLevel.get();
    } else {
        contentLevel.set("default", true, "client_texture_size");
    }

    int64_t lastPid = 0;
    int64_t lastSpid = 0;
    for (const int64_t spid : kTutorialPictures) {
        if (const int64_t pid = _addPredefinedPicture(spid)) {
            lastPid = pid;
            lastSpid = spid;
        }
    }
    if (!transaction.commit() && lastPid != 0) lastPid = failInstallation("db_2", lastSpid);
    if (lastPid == 0) return _openLibrary();
    GameScene::launchGame(lastPid, lastSpid, false, "tutorial", Url(), *pWindowsManager);
}

void ConsentScene::_welcomeReturningPlayer() {
    // A player from before the tests keeps the game as it was.
    ABTest::get(ABTest::kRewardedHelp).set("on", false, "client_old_state");
    ABTest& contentLevel = ABTest::get(ABTest::kContentLevel);
    contentLevel.set("default", false, "client_old_state");
    contentLevel.triggerListener();
    _openLibrary();
}

void ConsentScene::_openLibrary() {
    FTransitionScene::changeScene<LibraryScene>(*pWindowsManager, new TransitionSceneAnimation, {});
}

int64_t ConsentScene::_addPredefinedPicture(int64_t spid) {
    SQL::DataBase& database = AppUtils::shared->database;
    // After a first start on a full disk the player may have downloaded it, and a second row would hide the first.
    int64_t pid = 0;
    SQL::Query installed;
    installed.Select().Buff("pid", &pid).From("pictures").Where().Eq(SQL::Field("spid"), spid);
    if (installed.fetchFirst(database)) return pid;

    // The row gets its server id last, so that a half-installed picture is never taken for that one.
    const NewPictureRow row = addPictureRow();
    pid = row.pid;
    GameScene::unlockHelp(pid, spid);
    if (pid == 0) return failInstallation("db_1", spid);
    if (!row.isClean) return failInstallation("file_remove", spid);
    if (!installFiles(pid, spid)) return 0;

    SQL::Query update;
    update.Update("pictures").Eq(SQL::Field("spid"), spid).Where().Eq(SQL::Field("pid"), pid);
    return update.execute(database) ? pid : failInstallation("db_2", spid);
}
