#pragma once

#include <cstdint>

namespace engine {

/// Tells the GL contexts of a process apart. A GL name is good only in the context that made it, so whatever keeps
/// one also keeps that context's generation.
class GlContext {
public:
    using Generation = uint32_t;

    /// The generation of the live context; 0 while there is none.
    static Generation current();
    static bool isCurrent(Generation generation) { return generation != 0 && generation == current(); }

    /// A new context is current on this thread.
    static void begin();
    /// The context is gone or about to go: nothing calls GL until the next begin().
    static void end();

    /// The longest side that a texture may have; 0 without a context.
    static int maxTextureSize();
    /// Whether textures of any size, not only powers of two, may have mipmaps.
    static bool hasMipmapsOfAnySize();
};

}  // namespace engine
