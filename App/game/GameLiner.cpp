/*
 * Passes a brush pixel on to the canvas if it lies in the window and has the active colour.
 */
#include "App/game/GameLiner.h"

#include "App/game/ColorItem.h"
#include "App/services/GameActiveSaveAnimation.h"

void GameLiner::onPutPixelBold(const vec2_t<int>& pixel) {
    GameCanvas& canvas = _scene._canvas;
    if (!canvas.windowContains(pixel)) return;
    const vec2_t<int> inMap = pixel + origin;
    const int color = canvas.colorAt(inMap);
    if (color != _scene._activeColor) return;

    // Adds growth, not pixels: progress 55 adds 200, a fully painted pixel 0.
    _scene._colorItems[color]->painted += canvas.paint(inMap);
    GameActiveSaveAnimation::shared.blockDrawPixel(inMap.x, inMap.y);
}
