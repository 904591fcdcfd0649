#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "App/library/LibraryScene.h"

/// One page of the Library tab: a chip of the tag strip and the grid that it selects. The nodes belong to the screen.
class LibraryScene::TagScrollItem : public FObjectRef {
public:
    /// The fixed pages. Every other page has the id of one of the player's tags.
    static constexpr int64_t kForYou = -300;
    static constexpr int64_t kSandbox = -200;
    static constexpr int64_t kAllLibrary = -100;

    enum class Kind { Recommendations, Sandbox, Library, Tag };

    const int64_t id;
    const Kind kind;
    bool active = false;
    /// The grid is filled and up to date.
    bool loaded = false;
    /// Whether the grid can be filled, and whether what it needs cannot come. While neither holds, the page waits.
    std::function<bool()> isContentReady;
    std::function<bool()> isContentFailed;

    engine::Node* const chipNode;
    engine::Node* const chipButton;
    FScrollCtrl::Item* chipItem = nullptr;
    engine::Node* const gridNode;
    FScrollCtrl* const grid;

    /// The chip and the grid are autoreleased: the caller puts them on the screen.
    explicit TagScrollItem(int64_t pageId);

    /// Answers the length that the chip now needs.
    double setTitle(const std::string& title);
    void setActive(bool isActive);
    void showLoading(bool show);
    /// The message says why this page has no pictures.
    void showEmptyMessage(bool show);

private:
    engine::Node* const _chipBackground;
    engine::Node* const _chipTitle;
    engine::Node* const _loadingNode;
};
