#pragma once

#include "App/game/DrawBoldStrongLine.h"

class GameScene;

/// The brush, for one segment: paints the pixels of the active colour that its disc covers, and no others. It works
/// in the window that is open on the screen's canvas, and takes its points from that window's origin.
class GameLiner : public DrawBoldStrongLine {
public:
    explicit GameLiner(GameScene& scene) : _scene(scene) {}

    /// Where the window lies in the map.
    vec2_t<int> origin;

    void onPutPixelBold(const vec2_t<int>& pixel) override;

private:
    GameScene& _scene;
};
