// The Sandbox page: a random handful of the library's pictures, kept until the player asks for another.

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <unordered_map>

#include "App/library/Catalogue.h"
#include "App/library/GridFiller.h"
#include "App/library/LibraryScene.h"
#include "App/library/ReturnUrl.h"
#include "App/library/TagScrollItem.h"
#include "App/services/AppSettings.h"
#include "App/widgets/Prefabs.h"
#include "App/widgets/TapEvent.h"
#include "mod/FEPlayer/FJson.h"

namespace {

/// {"picids": [{"id": spid}, ...]}
constexpr char kSandboxSetting[] = "sSandboxPictures";
constexpr int kPhonePictures = 20;
constexpr int kTabletPictures = 30;
constexpr double kButtonRowHeight = 35;

constexpr char kSource[] = "void LibraryScene::_loadScrollSandboxAsIs()";
enum Report { SettingNotJson = 1298, SettingHasNoId = 1302 };

// Gives the ids exactly as stored, with their order and any repeats. A text that can't be parsed
// is reported, and an id of 0 is reported but kept in the list.
std::vector<int64_t> storedIds() {
    const auto text = AppSettings::get<std::string>(kSandboxSetting);
    Json::Value sandbox;
    if (!text.empty() && !FJson::parse(text, sandbox)) AppUtils::internalError(kSource, SettingNotJson);

    std::vector<int64_t> ids;
    for (const Json::Value& picture : FJson::elements(sandbox, "picids")) {
        ids.push_back(FJson::get<int64_t>(picture, "id"));
        if (ids.back() == 0) AppUtils::internalError(kSource, SettingHasNoId);
    }
    return ids;
}

/// The elements of the stored sandbox's pictures, in its order, less those that have left the catalogue.
std::vector<DoubleJson> storedPictures(const DoubleJson& allPictures) {
    const std::vector<int64_t> ids = storedIds();
    std::unordered_map<int64_t, std::optional<DoubleJson>> elements;
    // An empty slot for each id marks it as wanted. The catalogue then needs one pass, instead of
    // one search per id.
    for (const int64_t id : ids) elements[id];
    for (const DoubleJson& element : allPictures) {
        const auto wanted = elements.find(element.asInt64("", "id"));
        // If the catalogue repeats an id, its first element is the one used.
        if (wanted != elements.end() && !wanted->second) wanted->second = element;
    }

    std::vector<DoubleJson> pictures;
    // Going through the ids again restores the stored order: ids 7, 3, 9 and a catalogue of 3, 7
    // give 7, 3.
    for (const int64_t id : ids) {
        if (elements[id]) pictures.push_back(*elements[id]);
    }
    return pictures;
}

}  // namespace

// Shows the stored handful, so the page looks the same at each visit until a new one is drawn.
void LibraryScene::_loadScrollSandboxAsIs() {
    _addGenerateSandboxRow();
    GridFiller filler(*_sandboxPage->grid, _pendingUrl, ReturnUrl::kSandbox);
    _pendingUrl.clear();

    // With an empty catalogue nothing is drawn, because a draw would overwrite the stored sandbox
    // with nothing.
    if (const DoubleJson allPictures = Catalogue::allPictures(_content); !allPictures.empty()) {
        std::vector<DoubleJson> pictures = storedPictures(allPictures);
        // Either nothing was stored or all of it has left the catalogue. The list can still be
        // empty after the draw, when every picture has been solved.
        if (pictures.empty()) {
            _generateNewSandbox();
            pictures = storedPictures(allPictures);
        }
        for (const DoubleJson& element : pictures) filler.add(filler.createEntry(element), "sandbox");
    }
    if (!AppUtils::shared->isPadLayout) _addGenerateSandboxRow();
    filler.finish();
    // Even without pictures the page has its button row, so the empty message stays off.
    _sandboxPage->showEmptyMessage(false);
}

void LibraryScene::_addGenerateSandboxRow() {
    engine::Node* row = createPrefab("LibraryGenerateSandboxItem");
    setOnClick(*row, "btnGenerateNew", [this] {
        logTap("library.sandbox.generatenew");
        _generateNewSandbox();
        // Fills the page directly, because _loadTabLibrary would do nothing for a page that is
        // already loaded.
        _loadScrollLibraryAsIs(_sandboxPage);
    });
    _sandboxPage->grid->addItem(row, kButtonRowHeight);
}

// Draws without repeats from the pictures not yet solved and replaces the stored sandbox. With 3
// unsolved pictures a phone gets 3 instead of 20, and with none the previous sandbox is replaced
// by an empty one.
void LibraryScene::_generateNewSandbox() {
    CachedHistoryCompleted completed;
    std::vector<int64_t> candidates;
    for (const DoubleJson& element : Catalogue::allPictures(_content)) {
        const int64_t spid = element.asInt64("", "id");
        if (!completed.wasSolved(spid)) candidates.push_back(spid);
    }

    Json::Value sandbox;
    const int wanted = AppUtils::shared->isPadLayout ? kTabletPictures : kPhonePictures;
    for (int drawn = 0; drawn < wanted && !candidates.empty(); ++drawn) {
        // arc4random_uniform gives a number below its argument, so the choice lies within the list
        // as long as the list is not empty, which the loop checks.
        const auto choice = candidates.begin() + arc4random_uniform(candidates.size());
        sandbox["picids"][drawn]["id"] = *choice;
        // Erased after its value has been written, so the same candidate can't be drawn twice.
        candidates.erase(choice);
    }
    AppSettings::set(kSandboxSetting, FJson::write(sandbox));
}
