// The strip of tag pages, and how the player adds and removes tags.

#include <algorithm>

#include "App/library/LibraryScene.h"
#include "App/library/PlayerTags.h"
#include "App/library/TagPopup.h"
#include "App/library/TagScrollItem.h"
#include "App/services/AppInputTagEvent.h"
#include "App/services/AppSettings.h"
#include "App/services/CachedTags.h"
#include "App/services/SysHelper.h"
#include "App/widgets/Popups.h"
#include "App/widgets/TapEvent.h"
#include "mod/engine/Actions.h"
#include "mod/ftarvo/FButtonPerformer.h"
#include "mod/ftarvo/layout/FLayoutRoot.h"
#include "mod/ftarvocore/FDelayCallback.h"
#include "mod/ftarvocore/FTarvo.h"

namespace {

constexpr char kAddClickedSetting[] = "LibraryTagAddClicked";
constexpr char kGridsRoot[] = "libraryScrollsRoot";

constexpr double kStripMargin = 10;
constexpr double kFixedChipMargin = 5;
constexpr double kAddButtonLength = 20;
/// The add button and the spacer on either side of it.
constexpr int64_t kItemsAfterChips = 3;
// Adds at the end of the strip. _createTagScroll also takes it as the sign that the strip is being
// built, as opposed to a tag being added later.
constexpr int64_t kAppend = -1;

constexpr char kTypedTagSource[] = "void LibraryScene::_onTagTyped(engine::Event &)";
constexpr int kNotATagEvent = 2225;
constexpr char kRemovalSource[] =
    "auto LibraryScene::_createTagScroll(int64_t, const std::string &, int64_t)::(anonymous class)::operator()"
    "(FButtonPerformer *)::(anonymous class)::operator()(FButtonPerformer *) const";
constexpr int kChipNotInStrip = 455;

/// Sends a ripple out from the add button, again and again.
void _animateLibraryTagAdd(engine::Node& addButton, bool on) {
    using namespace engine::actions;
    engine::Node& ripple = partOf(addButton, "anim1");
    ripple.setVisible(false);
    // The old action is stopped first, so a second call does not run two ripples on one node.
    ripple.stopAllActions();
    if (!on) return;

    // A round ends with the ripple enlarged and transparent, so each one has to begin by putting
    // it back.
    const auto restart = [&ripple] {
        ripple.setVisible(true);
        ripple.setOpacity(255);
        ripple.setScale(1);
    };
    // One round takes 1.6 seconds: 0.1 before the restart, 1 of growing, with the fade in its
    // second half, and 0.5 of rest.
    ripple.runAction(
        forever(sequence({FDelayCallback::create(0.1f, restart),
                          together({scaleTo(1, 1.6f), sequence({delay(0.5f), fadeOut(0.5f)})}), delay(0.5f)})));
}

// To be called after a chip has changed its size or left the strip.
void settleAfterChange(FScrollCtrl& strip) {
    strip.optimizeScroll();
    // A list sees what has moved into view only when it scrolls.
    strip.scrollToPosition(strip.scrollPosition(), false);
}

void explainUnknownTag(FWindowsManager& windows) {
    showConfirmPopup(windows,
                     {.message = "Sorry, but for now we only support categories from the list.\nIn dialog where "
                                 "you enter category name, start typing and select name from pop-up list.",
                      .confirmText = "Add category",
                      .onConfirm =
                          [] {
                              logTap("library.tag.add.notfound.another");
                              SysHelper::InputTag();
                          },
                      .onLater = [] { logTap("library.tag.add.notfound.cancel"); }});
}

}  // namespace

// The order fixes the strip: the three fixed pages, the player's tags, then the add button with
// its spacers. _addPlayerTag counts back from the end and relies on that button group being last.
void LibraryScene::_buildTagStrip() {
    _scrollTags->addItem(nullptr, kStripMargin);
    _forYouPage = _createTagScroll(TagScrollItem::kForYou, "For You", kAppend);
    _sandboxPage = _createTagScroll(TagScrollItem::kSandbox, "Sandbox", kAppend);
    _createTagScroll(TagScrollItem::kAllLibrary, "All Library", kAppend);

    // For You also waits for the list that answers a removal from it.
    _forYouPage->isContentReady = [this] {
        // With the catalogue Done, a removal still in Processing keeps the page waiting. With the
        // catalogue not Done, a finished removal is enough, because its answer brought the
        // recommendations.
        return _contentState == State::Done ? _removeRecommendationState != State::Processing
                                            : _removeRecommendationState == State::Done;
    };
    _forYouPage->isContentFailed = [this] {
        const auto eitherIs = [this](State state) {
            return _contentState == state || _removeRecommendationState == state;
        };
        // Nothing counts as failed while either request is running. A failed catalogue with a
        // removal in Processing is still waiting; a catalogue Done with a removal Failed is a
        // failure.
        return !eitherIs(State::Processing) && eitherIs(State::Failed);
    };

    CachedTags playerTags;
    playerTags.cache();
    for (const CachedTags::PlayerTag* tag : playerTags.tags) {
        if (tag->isShown()) _createTagScroll(tag->tagid, tag->tag, kAppend);
    }

    _addTagAddButton();
    // Comes last because it looks the page up among those already created, and its first fill asks
    // the two conditions set above.
    _setLibraryActiveTag(TagScrollItem::kForYou, false);
}

// Adds exactly the items that kItemsAfterChips counts. Another item here without a change there
// would put new chips in the wrong place.
void LibraryScene::_addTagAddButton() {
    engine::Node* button = createPrefab("LibraryTagAdd");
    setOnClick(*button, "btn", [button] {
        logTap("library.tag.add");
        AppSettings::set(kAddClickedSetting, true);
        _animateLibraryTagAdd(*button, false);
        SysHelper::InputTag();
    });
    // The ripple runs until the button has been tapped once; the setting remembers that tap.
    _animateLibraryTagAdd(*button, !AppSettings::get<bool>(kAddClickedSetting));

    _scrollTags->addItem(nullptr, kStripMargin);
    _scrollTags->addItem(button, kAddButtonLength);
    _scrollTags->addItem(nullptr, kStripMargin);
}

// Creates a page with its two parts, a chip in the strip and a grid under the common root.
// Negative ids mark the fixed pages, which get no long tap and so can't be removed by the player.
LibraryScene::TagScrollItem* LibraryScene::_createTagScroll(int64_t id, const std::string& title, int64_t index) {
    auto* page = new TagScrollItem(id);
    _tagPages.add(page);
    // The conditions for an ordinary page, which depends on the catalogue alone. _buildTagStrip
    // replaces them for For You.
    page->isContentReady = [this] { return _contentState == State::Done; };
    page->isContentFailed = [this] { return _contentState == State::Failed; };

    const bool isFixed = id < 0;
    setOnClick(*page->chipNode, "btn", [this, id] {
        logTap("library.tag");
        _setLibraryActiveTag(id, false);
    });
    if (!isFixed) {
        partOf<FButtonPerformer>(*page->chipNode, "btn").onLongTap = [this, id](FButtonPerformer* button) {
            showTagPopup(*this, *button->node, [this, id] { _removePlayerTag(id); });
        };
    }

    const bool hasMargins = isFixed && index == kAppend;
    if (hasMargins) _scrollTags->addItem(nullptr, kFixedChipMargin);
    // setTitle also gives the length the chip needs for that title, which becomes the size of its
    // item.
    page->chipItem = _scrollTags->addItem(page->chipNode, page->setTitle(title), index);
    if (hasMargins) _scrollTags->addItem(nullptr, kFixedChipMargin);
    // Only a chip inserted later is scrolled to; while the strip is being built it stays at its
    // start.
    if (index != kAppend) _scrollTags->scrollForVisible(page->chipItem, 0, false, true);

    partOf(*_screenNode, kGridsRoot).addChild(page->gridNode);
    // Through the handler the grid reports its rows to scrollCtrlUpdateVisible, where they are
    // built.
    page->grid->handler = this;
    return page;
}

LibraryScene::TagScrollItem* LibraryScene::_findPage(int64_t id) const {
    const auto found = std::ranges::find(_tagPages, id, &TagScrollItem::id);
    return found == _tagPages.end() ? nullptr : *found;
}

// Every page is told whether it is the active one, so the previous one is switched off in the same
// pass. An id without a page leaves none active.
void LibraryScene::_setLibraryActiveTag(int64_t id, bool scroll) {
    for (TagScrollItem* page : _tagPages) page->setActive(page->id == id);
    if (TagScrollItem* page = _findPage(id)) {
        // `true` lets a tap on a chip retry a page whose content has failed.
        _loadTabLibrary(true, page);
        if (scroll) _scrollTags->scrollForVisible(page->chipItem, 0, false, false);
    }
    // Comes after the switch, so that the page left behind stops loading icons and the new one
    // starts.
    for (const TagScrollItem* page : _tagPages) _updateItemsVisible(page->grid);
}

void LibraryScene::_onTagTyped(engine::Event& event) {
    const auto* typed = dynamic_cast<AppInputTagEvent*>(&event);
    if (!typed) return AppUtils::internalError(kTypedTagSource, kNotATagEvent);

    const std::string text = FTarvo::utf8_lower(typed->text);
    // The whole name has to match, in any case of letters: "CATS" finds "Cats", but "cat" does
    // not. The first match is taken.
    for (const TagsDB::Tag* tag : AppUtils::shared->tagsDB.tags) {
        if (FTarvo::utf8_lower(tag->tag) == text) return _addPlayerTag(*tag);
    }
    explainUnknownTag(*pWindowsManager);
}

void LibraryScene::_addPlayerTag(const TagsDB::Tag& tag) {
    PlayerTags::add(tag);
    if (TagScrollItem* page = _findPage(tag.id)) {
        // The tag already has a page. Its title may have another length now, so the item is
        // resized, and the catalogue need not be fetched.
        _scrollTags->setItemSize(page->chipItem, page->setTitle(tag.tag));
        settleAfterChange(*_scrollTags);
    } else {
        // The new chip goes before the add button's group: with 12 items in the strip it gets
        // index 9, directly after the last tag.
        _createTagScroll(tag.id, tag.tag, _scrollTags->items().count - kItemsAfterChips);
        partOf<FLayoutRoot>(*_screenNode, kGridsRoot).updateLayout(true);
        // The tags are part of the request for the dynamic document, so the pictures of a new tag
        // arrive only with a new request.
        _reloadContent();
    }
    _setLibraryActiveTag(tag.id, true);
}

// The tag is removed from the player's list first, so that happens even if it has no page. The
// catalogue is not fetched again, as the remaining pages lose nothing.
void LibraryScene::_removePlayerTag(int64_t id) {
    PlayerTags::remove(id);
    // The wrapper holds on to the page, whose `active` flag is still read after _tagPages has let
    // it go.
    const FObjectWrapper<TagScrollItem> page = _findPage(id);
    if (!page) return;

    _clearGrid(page->grid);
    page->gridNode->removeFromParent();
    // The position is looked up now, because chips added or removed earlier shift the indices.
    if (const long long index = _scrollTags->items().indexof(page->chipItem); index >= 0) {
        _scrollTags->removeItemAt(index);
        settleAfterChange(*_scrollTags);
    } else {
        AppUtils::internalError(kRemovalSource, kChipNotInStrip);
    }
    _tagPages.removeItem(page);
    // All Library takes over because, as a fixed page, it is there whatever tags are removed. If
    // another page is active, the player stays on it.
    if (page->active) _setLibraryActiveTag(TagScrollItem::kAllLibrary, false);
}
