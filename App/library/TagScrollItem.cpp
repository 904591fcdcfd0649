/*
 * Creates the chip and the grid of one library page and switches what they show. The id decides
 * the page's kind and the chip's prefab at construction. Afterwards setActive, showLoading and
 * showEmptyMessage each toggle their own nodes without calling one another, so the caller keeps
 * them consistent.
 */
#include "App/library/TagScrollItem.h"

#include "App/library/LibraryColors.h"
#include "App/widgets/Prefabs.h"
#include "mod/ftarvo/layout/FLayoutRoot.h"

namespace {

struct EmptyMessage {
    const char* title;
    const char* hint;
};

constexpr EmptyMessage kNotLoaded{"Pictures did not load",
                                  "Check your connection, then tap\nthe category to try again."};
constexpr EmptyMessage kNoRecommendations{"Nothing for you yet",
                                          "Finish a picture from All Library\nto get more like it."};
constexpr EmptyMessage kNoPictures{"No pictures here", "New ones are on their way.\nTry another category meanwhile."};

}  // namespace

// The initializers lean on the order of the members in the class: kind reads id, and the parts are
// looked up in chipNode and gridNode, which must exist by then. The fixed pages have negative ids
// and so get the "Ex" chip.
LibraryScene::TagScrollItem::TagScrollItem(int64_t pageId)
    : id(pageId),
      kind(id == kForYou       ? Kind::Recommendations
           : id == kSandbox    ? Kind::Sandbox
           : id == kAllLibrary ? Kind::Library
                               : Kind::Tag),
      chipNode(createPrefab(id < 0 ? "LibraryTagButtonEx" : "LibraryTagButton")),
      chipButton(&partOf(*chipNode, "btn")),
      gridNode(createPrefab("LibraryScroll")),
      grid(gridNode->fRequireComponent<FScrollCtrl>()),
      _chipBackground(&partOf(*chipNode, "bg")),
      _chipTitle(&partOf(*chipNode, "title")),
      _loadingNode(&partOf(*gridNode, "loading")) {}

double LibraryScene::TagScrollItem::setTitle(const std::string& title) {
    setLabelText(*chipNode, "title", title);
    // The layout has to take in the new text before the width is read.
    chipNode->fRequireComponent<FLayoutRoot>()->updateLayout(true);
    return chipButton->contentSize().width;
}

void LibraryScene::TagScrollItem::setActive(bool isActive) {
    active = isActive;
    _chipTitle->setColor(active ? LibraryColors::kOnAccent : LibraryColors::kAccent);
    _chipBackground->setVisible(active);
    gridNode->setVisible(active);
}

void LibraryScene::TagScrollItem::showLoading(bool show) {
    AppUtils::animateLoading(_loadingNode, show);
    partOf(*gridNode, "loadingCaption").setVisible(show);
}

void LibraryScene::TagScrollItem::showEmptyMessage(bool show) {
    partOf(*gridNode, "emptyMessage").setVisible(show);
    if (!show) return;
    // Failure is asked first, so a recommendations page that could not load blames the connection.
    // isContentFailed must be set by now, since calling an empty std::function throws; hiding
    // returns before this.
    const EmptyMessage& message = isContentFailed()               ? kNotLoaded
                                  : kind == Kind::Recommendations ? kNoRecommendations
                                                                  : kNoPictures;
    setLabelText(*gridNode, "emptyTitle", message.title);
    setLabelText(*gridNode, "emptyHint", message.hint);
}
