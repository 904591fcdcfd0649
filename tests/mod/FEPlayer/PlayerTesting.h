#pragma once

#include <gmock/gmock.h>

#include "mod/FEPlayer/FEPlayer.h"
#include "mod/FEPlayer/FJson.h"
#include "mod/FEPlayer/assets/FEPlayerAssetPrefab.h"
#include "mod/engine/Scene.h"
#include "mod/ftarvocore/FTarvo.h"
#include "tests/support/Harness.h"
#include "tests/support/Json.h"

/// A PNG file with one letter for each pixel: r, g or b; anything else is transparent.
inline std::string pngOf(const std::vector<std::string>& rows) {
    FImage image;
    image.alloc(rows[0].size(), rows.size(), 4);
    unsigned char* out = image.pixels.items;
    for (const std::string& row : rows) {
        for (const char letter : row) {
            for (const char channel : {'r', 'g', 'b'}) *out++ = letter == channel ? 255 : 0;
            *out++ = letter == 'r' || letter == 'g' || letter == 'b' ? 255 : 0;
        }
    }
    FHeap<unsigned char> file;
    EXPECT_TRUE(image.save(file, FImage::PNG()));
    return {file.begin(), file.end()};
}

/// A running engine with the toolkit's classes registered, and a catalogue that the test fills.
class PlayerTest : public testing::Test {
protected:
    PlayerTest() {
        player.baseFolder = scratchFolder() + "/fassets/";
        FTarvo::registerDefaultComponents();
    }

    /// `name` is its GUID too.
    FEPlayerAsset* addAsset(const std::string& name, const std::string& classtype, std::string_view data,
                            std::string_view meta = "{}") {
        writeFile(player.baseFolder + name, data);
        return FEPlayerAsset::FactoryManager::shared.createAsset(name, name, classtype, json(meta));
    }

    FEPlayerAssetPrefab* addPrefab(const std::string& name, std::string_view text) {
        return static_cast<FEPlayerAssetPrefab*>(addAsset(name, "prefab", text));
    }

    /// The texture "green", 2 x 2 pixels.
    void addGreenTexture() {
        addAsset("green", "texture", pngOf({"gg", "gg"}), R"({"place": {"aw": 2, "ah": 2, "rx": 2, "ry": 2}})");
    }

    /// Puts an instance of the prefab text into the scene.
    engine::Node* show(std::string_view prefab) {
        engine::Node* root = addPrefab("shown" + std::to_string(app.scene().children().size()), prefab)->create();
        app.scene().addChild(root);
        return root;
    }

    /// The assertions since the last call. Taking any excuses all, so a test takes them after every step.
    std::vector<std::string> takeAssertions() {
        const std::vector<std::string> assertions = app.journal().assertions();
        if (!assertions.empty()) app.expectAssertion();
        app.journal().clear();
        return assertions;
    }

    Harness app{{.boot = Boot::EngineOnly, .size = {100, 100}}};
    FEPlayer& player = FEPlayer::shared;
};
