/*
 * Starts an app, opens an empty window in a new scene as the ground for popups, and builds two
 * textures of one size: the picture and the order in which its pixels were coloured. A test calls
 * one of the share methods, then looks at the popup, the files or the pixels that result.
 * `windows` points into the scene made by the constructor, so the popup helpers need that scene to
 * stay alive.
 */
#pragma once

#include <filesystem>

#include "App/services/AppUtils.h"
#include "App/widgets/Prefabs.h"
#include "App/widgets/ScreenFonts.h"
#include "mod/engine/Director.h"
#include "mod/ftarvo/FScene.h"
#include "mod/ftarvo/font/FLabel.h"
#include "mod/ftarvocore/FTarvo.h"
#include "tests/support/Harness.h"

/// A started app on an empty screen, with a finished picture to share: red, green and blue stripes that were coloured
/// from the top down, and a transparent top-left corner.
class SharingApp : public Harness {
public:
    static constexpr int kPid = 7;
    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 700;
    /// The corner of a shared picture that the watermark may touch.
    static constexpr vec2_t<int> kWatermarkSize{240, 70};
    static constexpr engine::Color3B kStripes[] = {{220, 40, 50}, {60, 180, 80}, {90, 130, 240}};

    explicit SharingApp(float scale = 1) : Harness({.size = {320, 300}, .scale = scale, .consented = false}) {
        step(2);
        _font = createScreenFont(createScreenAtlas(), false, {"UI"});
        FScene* empty = FScene::create();
        windows = &empty->windowsManager;
        windows->open(engine::Node::create()->fRequireComponent<FWindow>(), false);
        engine::Director::shared().replaceScene(empty);
        step();
        _makePicture();
    }

    void sharePicture() {
        AppUtils::buildSharePicture(kPid, picture, "test", windows);
        step();
    }
    // Takes no step, unlike sharePicture(): the caller drives the frames.
    void shareVideo() { AppUtils::buildShareVideo(windows, kPid, picture, order, "test"); }

    // The constructor's empty window is at index 0, so the first popup is at index 1. popupPart()
    // and popupText() rely on this being true.
    bool hasPopup() const { return windows->windows().count > 1; }
    engine::Node& popupPart(const std::string& name) const { return partOf(*windows->windows()[1]->node, name); }
    std::string popupText(const std::string& name) const { return popupPart(name).fGetComponent<FLabel>()->getText(); }

    std::string videoFolder() const { return documentsFolder() + "/video/"; }
    /// Where the share sheet puts its copies.
    std::string sharedFolder() const { return documentsFolder() + "../shared/"; }

    // The names come in no particular order, and a folder that does not exist throws.
    static std::vector<std::string> filesIn(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
        return names;
    }

    // Leaves out alpha, so a transparent pixel still tells the colour stored in it.
    static engine::Color3B colorAt(const FImage& image, int x, int yFromTop) {
        const uint8_t* pixel = image.pixelAt(x, yFromTop);
        return {pixel[0], pixel[1], pixel[2]};
    }

    static testing::Matcher<engine::Color3B> IsStripe(int index, int tolerance = 0) {
        return IsColor(kStripes[index].r, kStripes[index].g, kStripes[index].b, tolerance);
    }

    FWindowsManager* windows = nullptr;
    FObjectWrapper<engine::Texture> picture;
    FObjectWrapper<engine::Texture> order;

private:
    void _makePicture() {
        FImage colors, ranks;
        colors.alloc(kWidth, kHeight, 4);
        // One byte a pixel: 255 in the top row, falling to 255 - 699 * 255 / 700 = 1 in the bottom
        // one, so no pixel gets 0.
        ranks.alloc(kWidth, kHeight, 1);
        for (int y = 0; y < kHeight; ++y) {
            // Integer division gives rows 0 to 233 to the first stripe, 234 to 466 to the second
            // and 467 to 699 to the third.
            const auto [r, g, b] = kStripes[y * 3 / kHeight];
            for (int x = 0; x < kWidth; ++x) {
                const uint8_t pixel[] = {r, g, b, static_cast<uint8_t>(x < 50 && y < 50 ? 0 : 255)};
                std::ranges::copy(pixel, colors.pixelAt(x, y));
                *ranks.pixelAt(x, y) = static_cast<uint8_t>(255 - y * 255 / kHeight);
            }
        }
        picture = FTarvo::createTexture(colors, false);
        order = FTarvo::createTexture(ranks, false);
    }

    FObjectWrapper<FFont> _font;
};
