#pragma once

namespace engine {
class Node;
}
class IconTextureTask;

/// Gives a MaskedSprite with the shader "IconMasked" its picture: pale grey, and in colour where it has been painted.
/// The sprite's own frame is the shape that the picture is cut to.
///
/// Without a task, or before the task has a picture, the sprite is a blank card. A picture is all in colour when
/// `progress` is 1, and all grey when it has no record of what was painted.
void setIconTextures(engine::Node& masked, const IconTextureTask* task = nullptr, double progress = 0);
