#pragma once

#include <functional>

namespace engine {
class Node;
}
class FWindow;

/// Opens, over `screen`, the bubble below a chip's button that offers to remove its tag. `onRemove` is called as the
/// bubble begins to close, and may destroy the chip. The bubble goes at once when the screen changes its size.
void showTagPopup(FWindow& screen, const engine::Node& chipButton, std::function<void()> onRemove);
