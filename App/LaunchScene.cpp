/*
 * Brings the application up on the first frame and rebuilds its screen after the renderer is lost.
 * init schedules the update, whose first call runs the start-up steps in a fixed order and then
 * replaces this scene with one that holds a ConsentScene. One of those steps adds a listener that
 * stays for the whole run: on a recreated renderer it freezes the running scene, names a new
 * consent scene and, once the switch has happened, clears what belonged to the old context.
 */
#include "App/LaunchScene.h"

#include <memory>
#include <utility>

#include "App/ConsentScene.h"
#include "App/services/AppEvent.h"
#include "App/services/AppUtils.h"
#include "App/services/IconTextureManager.h"
#include "App/widgets/MaskedSprite.h"
#include "App/widgets/Pie.h"
#include "App/widgets/Switcher.h"
#include "mod/FEPlayer/FEPlayer.h"
#include "mod/FEPlayer/FJson.h"
#include "mod/FEPlayer/assets/FEPlayerAsset.h"
#include "mod/core/FAssert.h"
#include "mod/engine/AssetFiles.h"
#include "mod/engine/Director.h"
#include "mod/ftarvo/FScene.h"
#include "mod/ftarvocore/FTarvo.h"
#include "mod/sql/DateTime.h"

namespace {

constexpr char kAssertionSource[] = "App/LaunchScene";
enum AssertionLine { AssetNotCreated = 50, CatalogueNotJson = 53, TextureNotRecreatable = 207 };

constexpr int kRendererRecreatedPriority = 2;
constexpr int kSceneReplacedPriority = 1;

void logStep(const char* state) {
    AppEvent("app_state").sparam("state", state).log();
}

// Reads the JSON catalogue at fassets/description and makes one asset per entry of its "assets"
// list. A catalogue that cannot be read or parsed ends the work with a single report; an entry
// that fails is reported and the rest still follow.
void createAssets() {
    const std::string folder = "fassets/";
    FEPlayer::shared.baseFolder = folder;

    FHeap<uint8_t> bytes;
    Json::Value catalogue;
    if (!engine::readAssetFile(folder + "description", bytes) || !FJson::parse(bytes.span(), catalogue)) {
        return FAssert::handleAssert("", kAssertionSource, CatalogueNotJson);
    }
    for (const Json::Value& entry : FJson::elements(catalogue, "assets")) {
        const auto text = [&entry](const char* key) { return FJson::get<std::string>(entry, key); };
        if (!FEPlayerAsset::FactoryManager::shared.createAsset(text("guid"), text("name"), text("classtype"),
                                                               FJson::member(entry, "meta"))) {
            FAssert::handleAssert("asset", kAssertionSource, AssetNotCreated);
        }
    }
}

void registerComponents() {
    FTarvo::registerDefaultComponents();
    FEPlayer::shared.registerPropertiesManager(&MaskedSprite::FEPropertiesManagerObject::shared);
    FEPlayer::shared.registerPropertiesManager(&Pie::FEPropertiesManagerObject::shared);
    FEPlayer::shared.registerPropertiesManager(&Switcher::FEPropertiesManagerObject::shared);
}

// Used for the first start and after a lost renderer. The new ConsentScene has not routed yet, so
// it chooses the next screen afresh.
FScene* createConsentScene() {
    FScene* scene = FScene::create();
    scene->windowsManager.open(engine::create<engine::Node>()->fRequireComponent<ConsentScene>(), false);
    return scene;
}

/// Drops everything that lived in the lost GL context, and commits the game that was going on in it.
void cleanUpAfterLostRenderer() {
    AppUtils::shared->reInitialize();
    AppUtils::shared->icons->clear(true, true);
    AppUtils::shared->icons->forgetLostTextures();
    FEPlayer::shared.unloadAllAssets();

    engine::TextureCache& cache = engine::Director::shared().textureCache();
    // Comes after the icons and assets have been let go, so that textures only they held count as
    // unused. Whatever is still cached has to be recreatable, or it is reported.
    cache.removeUnused();
    for (const auto& [key, texture] : cache.textures()) {
        if (!texture->feIsRecreatable) {
            FAssert::handleAssert("it.second->feIsRecreatable", kAssertionSource, TextureNotRecreatable);
        }
    }
}

/// A scene has one more frame after its successor is named, in which a change of screen could name another.
void freezeRunningScene() {
    engine::Director::shared().runningScene()->enumerateChildren([](engine::Node* node) {
        node->unscheduleUpdate();
        node->stopAllActions();
        return true;
    });
}

void onRendererRecreated(engine::Event&) {
    AppEvent("app_recreated").log();
    // Must come before the scene is replaced, while the running scene is still the old one.
    freezeRunningScene();
    engine::Director::shared().replaceScene(createConsentScene());

    // The old scene holds its textures until the switch, so the cleaning has to wait for it.
    engine::EventDispatcher& events = engine::Director::shared().eventDispatcher();
    // The listener's id is known only once addListener has returned, so the closure holds a shared
    // slot that is filled afterwards. It needs the id to remove itself; otherwise every later
    // change of scene would repeat the cleaning.
    const auto self = std::make_shared<engine::EventDispatcher::ListenerId>();
    *self = events.addListener(engine::kEventSceneReplaced, kSceneReplacedPriority, [&events, self](engine::Event&) {
        cleanUpAfterLostRenderer();
        events.removeListener(*self);
    });
}

}  // namespace

bool LaunchScene::init() {
    if (!Scene::init()) return false;
    scheduleUpdate();
    return true;
}

void LaunchScene::update(float dt) {
    Scene::update(dt);
    // This scene may get another frame after its successor is named. A second pass would
    // initialise the hub again and add a second renderer listener.
    if (std::exchange(_initialized, true)) return;
    _initializeApplication();
    engine::Director::shared().replaceScene(_createFirstScene());
}

void LaunchScene::_initializeApplication() {
    AppUtils& hub = *AppUtils::shared;

    logStep("launch.110");
    createAssets();

    logStep("launch.120");
    hub.initialize();

    logStep("launch.130");
    // Has to precede _createFirstScene, since ConsentScene builds its window from a prefab.
    registerComponents();
    engine::Director::shared().eventDispatcher().addListener(engine::kEventRendererRecreated,
                                                             kRendererRecreatedPriority, onRendererRecreated);

    logStep("launch.140");
    AppUtils::onAppForeground();
    // Set before the gate opens, so that a return to the foreground that waited there measures its
    // absence from now, far below the five hours that would log another start.
    hub.backgroundStamp = SQL::DateTime::now();
    // Lets through the bookkeeping that AppMain queued with callAfter. It works on the hub, so the
    // gate must stay shut until the hub is initialised.
    hub.startupGate.setDone();
    logStep("launch.150");
}

FScene* LaunchScene::_createFirstScene() {
    FScene* scene = createConsentScene();
    // Logged after launch.150, so the numbers do not give the order of the steps.
    logStep("launch.60");
    return scene;
}
