#pragma once

#include <optional>
#include <span>
#include <vector>

#include "mod/core/FDynamicAtlas.h"
#include "mod/engine/Texture.h"

/// The alpha texture that holds the glyphs of one or more fonts. It never grows and nothing leaves it. It keeps a copy
/// of each glyph, and fills the texture again after a lost context. Main thread only.
class FFontAtlasTexture : public FObjectRef {
public:
    /// The transparent pixels on every side of a glyph, which keep filtering from reaching its neighbours.
    static constexpr int kGlyphBorder = 2;

    /// Null until initialize().
    FObjectWrapper<engine::Texture> texture;
    FDynamicAtlas packer;

    FFontAtlasTexture();
    FFontAtlasTexture(const FFontAtlasTexture&) = delete;
    FFontAtlasTexture& operator=(const FFontAtlasTexture&) = delete;
    ~FFontAtlasTexture() override;

    /// Makes a new, transparent texture. A refusal is an assertion.
    void initialize(int width, int height);

    /// Stores a bitmap of `size` unpadded rows, or only takes the room when `pixels` is empty. Answers its place,
    /// border included, in fractions of the texture; nothing when there is no room left.
    std::optional<vec4_t<double>> addGlyph(vec2_t<int> size, std::span<const unsigned char> pixels);

private:
    struct StoredGlyph {
        vec4_t<int> place;
        std::vector<unsigned char> pixels;
    };

    void _fillTexture();
    void _upload(const StoredGlyph& glyph);

    std::vector<StoredGlyph> _glyphs;
    uint64_t _contextListener;
};
