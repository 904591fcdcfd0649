#pragma once

namespace engine {
class Node;
}
class FEPlayerAssetPrefab;
class IconTextureTask;
class LibraryIconData;

/// The look of one card of a grid: an instance of the prefab "Icon". A cell that is out of view costs a frame nothing,
/// since a grid keeps every cell it has ever shown.
namespace IconCell {

/// A new autoreleased cell with the entry's badges, waiting for its icon.
engine::Node* create(FEPlayerAssetPrefab& prefab, const LibraryIconData& entry, float side);

/// A blank card with a spinner, which turns only when `isSeen`.
void showWaiting(engine::Node& cell, bool isSeen);
void showIcon(engine::Node& cell, const IconTextureTask& icon, double progress);
/// The icon cannot be had for now.
void showFailure(engine::Node& cell);

/// Lets the spinner of a waiting cell turn or rest.
void setSeen(engine::Node& cell, bool isSeen);

}  // namespace IconCell
