/*
 * Shows a picture through a shader that is steered by one number, the level. play runs a timed
 * action that takes the level from 1 to 0 and keeps _isPlaying in step, and toggle reads that flag
 * to choose between starting and skipping. Without an order texture the sprite keeps its ordinary
 * shader.
 */
#include "App/widgets/PictureReplay.h"

#include "mod/FEPlayer/FEPlayer.h"
#include "mod/FEPlayer/assets/FEPlayerAssetShader.h"
#include "mod/ftarvocore/FScheduleCallback.h"
#include "mod/ftarvocore/FTarvo.h"

PictureReplay* PictureReplay::create(engine::Texture* picture, engine::Texture* order) {
    auto* replay = engine::create<PictureReplay>();
    replay->setSpriteFrame(engine::create<engine::SpriteFrame>(picture));
    if (order) {
        auto* shader = FEPlayer::shared.getAssetByName<FEPlayerAssetShader>("PictureCompletedAnimation", true);
        FTarvo::setShader(replay, shader);
        FTarvo::programStateSetTexture(replay->programState(), "TextureHeight", order);
        const vec2_t<float> mapSize{static_cast<float>(order->pixelWidth()), static_cast<float>(order->pixelHeight())};
        FTarvo::programStateSetVec2(replay->programState(), "MapSize", mapSize);
        // The shader reads it at the middles of its pixels only.
        order->disableFiltering();
        replay->setLevel(0);
    }
    return replay;
}

void PictureReplay::setLevel(float level) {
    FTarvo::programStateSetFloat(programState(), "AnimationLevel", level);
}

void PictureReplay::play() {
    const auto show = [this](float t) {
        // After 2.5 of the 10 seconds t is 0.25 and the level 0.75.
        setLevel(1 - t);
        _isPlaying = t < 1;
    };
    // Blanks the paper at once, without waiting for the action's first step.
    show(0);
    _replayAction.run(*this, FScheduleCallback::create(kDuration, show));
}

void PictureReplay::toggle() {
    if (!_isPlaying) return play();
    _replayAction.stop();
    // The stopped action no longer reaches t = 1, so its end state is set by hand.
    _isPlaying = false;
    setLevel(0);
}
