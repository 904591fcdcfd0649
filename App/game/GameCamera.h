#pragma once

#include <functional>

#include "mod/ftarvo/FScopedAction.h"
#include "mod/ftarvo/FZoomCtrl.h"

/// Places the picture in its viewport on the game's behalf; the player's fingers do it through the zoom controller.
/// Main thread only.
class GameCamera {
public:
    /// Where the middle of the picture lies in the viewport, and the picture's scale.
    struct Pose {
        engine::Vec2 position{0, 0};
        float scale = 1;
    };

    /// Gives `zoom` a new, empty content node of the picture's size. Call before anything else.
    void attach(FZoomCtrl& zoom, engine::Size pictureSize);

    /// The node that carries the picture. Its units are the picture's pixels.
    engine::Node& content() const { return *_zoom->zoomNode; }

    /// The whole picture in the middle, with a margin around it.
    Pose fitted() const;
    /// As near to having `spot` in the middle as the viewport allows. Spots are fractions of the picture, counted
    /// from its top left.
    Pose closeUp(engine::Vec2 spot, float scale) const;
    /// The spot that is in the middle of the viewport now.
    engine::Vec2 centredSpot() const;

    Pose pose() const;
    /// Does not end a glide.
    void setPose(const Pose& pose);
    void setPoseBetween(const Pose& from, const Pose& to, float t);

    /// Moves there evenly, in place of any glide under way, and then calls `arrived` when that is set.
    void glideTo(const Pose& target, std::function<void()> arrived = {});
    void stop() { _cameraAction.stop(); }

private:
    engine::Vec2 _viewSize() const;
    engine::Vec2 _pictureSize() const;

    FObjectWrapper<FZoomCtrl> _zoom;
    FScopedAction _cameraAction;
};
