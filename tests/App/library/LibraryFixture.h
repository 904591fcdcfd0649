#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "App/library/LibraryScene.h"
#include "App/services/LibraryIconData.h"
#include "App/widgets/Prefabs.h"
#include "tests/support/Harness.h"
#include "tests/support/UnreliableServer.h"

using Ids = std::vector<int64_t>;
using Texts = std::vector<std::string>;

/// `[{"id": first}, ..., {"id": last}]`
std::string pictures(int first, int last);
/// A catalogue whose All Library has `allPictures`, with further members for its root and for its "library".
std::string catalogue(const std::string& allPictures, const std::string& root = "", const std::string& library = "");

/// The started app, before its library opens, and a server on which every picture has the same real icon.
class LibraryFixture : public testing::Test {
protected:
    static constexpr char kStaticRequest[] = "/main_android_2.0.0.json";
    static constexpr char kDynamicRequest[] = "action=main";

    LibraryFixture();

    /// From now on the server has these documents, and answers with `staticStatus` for the first.
    void serve(const std::string& staticBody, const std::string& dynamicBody = "{}", int staticStatus = 200);
    /// Changes to a new library screen as the painting screen does, and waits for its content.
    void open(const std::string& returnUrl = "", BetweenScenesData* data = nullptr);
    /// Steps until the shown grid has stopped waiting and every window and list has come to rest.
    void settle();

    /// Gives the picture a row and an icon, and answers its local id.
    int64_t install(int64_t spid, double progress);
    void markCompleted(int64_t spid);

    engine::Node& part(const std::string& name) const { return partOf(*library->node->children().front(), name); }
    void tapAndSettle(const engine::Node& button);
    /// The button of the chip with this title, scrolled into view.
    engine::Node& chip(const std::string& title);
    Texts chipTitles() const;
    /// The top window's node; null while that is the library.
    engine::Node* popup() const;

    /// The grid that is on the screen.
    FScrollCtrl& grid() const;
    std::vector<LibraryIconData*> entries() const;
    LibraryIconData& entry(int64_t spid) const;
    Ids listed() const;
    /// The grid's rows that are instances of `prefab`.
    std::vector<engine::Node*> rows(const std::string& prefab) const;
    bool showsEmptyMessage() const { return partOf(*grid().node, "emptyMessage").isVisible(); }

    static std::string textOf(engine::Node& instance, const std::string& label);

    UnreliableServer server;
    Harness app{{.size = {320, 568}, .consented = false, .server = server.address()}};
    AppUtils& hub = *AppUtils::shared;
    LibraryScene* library = nullptr;

private:
    bool _isWaiting() const;

    const std::string _icon = readFile(RUBITINT_BUILD_DIR "/share/content/imgs/c101i");
};
