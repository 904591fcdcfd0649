/*
 * Keeps one Harness and one content server alive while the game on them is ended and begun again.
 * The constructor writes the assets and the server's content, all from the same band picture, and
 * points the harness at both. stop() then removes the scene, renews the shared services and
 * rewrites the data folder, and start() initializes the services and shows the consent scene. The
 * two are called in turn, stop() first, even on a new Phone.
 */
#include "tests/durability/Phone.h"

#include <malloc.h>

#include <filesystem>

#include "App/ConsentScene.h"
#include "App/services/AppUtils.h"
#include "App/services/GameActiveSave.h"
#include "App/services/GameActiveSaveAnimation.h"
#include "App/services/SessionTimeCounter.h"
#include "desktop/server/ContentServer.h"
#include "mod/engine/Director.h"
#include "mod/ftarvo/FScene.h"
#include "tests/durability/BandPicture.h"

namespace fs = std::filesystem;

namespace {

constexpr char kDescription[] = R"({"description":"Bands"})";

std::string makeAssets() {
    const std::string folder = scratchFolder() + "/assets/";
    for (const int64_t spid : Phone::kTutorials) {
        const std::string id = std::to_string(spid);
        writeFile(folder + "bins/c-tutorial-g" + id, BandPicture::container());
        writeFile(folder + "bins/c-tutorial-i" + id, BandPicture::container());
        writeFile(folder + "bins/c-tutorial-n" + id, kDescription);
    }
    for (const std::string name : {"fassets", "preparedinfo.json", "bins/tags.jdb"}) {
        // Follows the writes above because fs::copy does not create a missing parent folder such
        // as bins/.
        fs::copy(RUBITINT_BUILD_DIR "/share/assets/" + name, folder + name);
    }
    return folder;
}

std::string makeContent() {
    const std::string folder = scratchFolder() + "/content/";
    std::string list;
    for (const int64_t spid : {Phone::kTutorial, Phone::kDownload}) {
        const std::string id = std::to_string(spid);
        writeFile(folder + "imgs/c" + id + "g2048", BandPicture::container());
        writeFile(folder + "imgs/c" + id + "i", BandPicture::container());
        writeFile(folder + "imgs/c" + id + "n", kDescription);
        // The comma goes before every entry but the first, which gives {"id":2401},{"id":101}.
        list += (list.empty() ? R"({"id":)" : R"(,{"id":)") + id + '}';
    }
    // Recommended to everybody, so on the page that the library opens with.
    writeFile(folder + "main_android_2.0.0.json", R"({"GR":[)" + list + "]}");
    return folder;
}

// Rebuilds the object at its old address, so whatever refers to the shared instance goes on
// working and no state of the last run survives.
template <class T>
void makeAnew(T& object) {
    std::destroy_at(&object);
    std::construct_at(&object);
}

}  // namespace

Phone::Phone()
    : _dataFolder(fs::canonical(scratchFolder()) / "data"),
      _server(std::make_unique<ContentServer>(makeContent(), ContentServer::Catalogue::AsItStands)) {
    // The GL driver takes every call and draws nothing.
    setenv("GALLIUM_NOOP", "true", 1);
    // Every screen has a glyph atlas of some megabytes, which would otherwise come fresh from the system each time.
    constexpr int kKeptBytes = 32 << 20;
    // Blocks below 32 MiB now come from the heap rather than from mappings of their own, and the
    // heap gives memory back only once more than 128 MiB lie free at its top.
    mallopt(M_MMAP_THRESHOLD, kKeptBytes);
    mallopt(M_TRIM_THRESHOLD, 4 * kKeptBytes);

    // Comes after the environment variable, which the GL driver must find when it loads, and after
    // the server, whose address it needs.
    _app = std::make_unique<Harness>(HarnessOptions{
        .size = {320, 568}, .dataFolder = _dataFolder, .assetFolder = makeAssets(), .server = _server->address()});
    _app->step(2);
}

// Members are destroyed in reverse order, so the harness goes before the server it talks to.
Phone::~Phone() = default;

// Reads what is on the disk at this moment, under keys such as "documents/db.sqlite". Folders
// without files leave no trace in the result.
Files Phone::files() const {
    Files files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_dataFolder)) {
        if (entry.is_regular_file()) files[entry.path().lexically_relative(_dataFolder)] = readFile(entry.path());
    }
    return files;
}

// A caller that passes files() has taken that copy before anything here runs, so what the game
// writes while it is being ended does not get into it.
void Phone::stop(const Files& files) {
    // A change of screen that is under way may name another scene in its last frame.
    const FObjectWrapper<engine::Scene> nothing = engine::create<engine::Scene>();
    // The replacement is asked for again on every frame until the empty scene is really the one
    // running.
    while (&_app->scene() != nothing) {
        engine::Director::shared().replaceScene(nothing);
        _app->step();
    }
    // The old services go before the folders are emptied, so nothing they still write or hold open
    // can mix with the new files.
    delete AppUtils::shared;
    AppUtils::shared = new AppUtils;
    makeAnew(GameActiveSave::shared);
    makeAnew(GameActiveSaveAnimation::shared);
    makeAnew(SessionTimeCounter::shared);

    for (const std::string& folder : {_app->documentsFolder(), _app->cacheFolder()}) {
        fs::remove_all(folder);
        fs::create_directory(folder);
    }
    for (const auto& [path, content] : files) writeFile(_dataFolder + '/' + path, content);
}

void Phone::start() {
    AppUtils::shared->initialize();
    AppUtils::onAppForeground();
    AppUtils::shared->startupGate.setDone();

    FScene* scene = FScene::create();
    scene->windowsManager.open(engine::Node::create()->fRequireComponent<ConsentScene>(), false);
    engine::Director::shared().replaceScene(scene);
    // Only one frame is run. Getting past the consent scene takes more steps, as in
    // Life::_settle().
    _app->step();
}
