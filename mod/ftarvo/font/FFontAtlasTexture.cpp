/*
 * Gives each glyph bitmap a place in one alpha texture and keeps what it takes to fill that
 * texture again. A glyph goes from the packer, which picks its room, to the list of copies and on
 * to the texture. When the renderer is recreated, the listener blanks the texture and uploads the
 * copies to their old places, so the fractions handed out earlier still hold. initialize() has to
 * come before addGlyph(), which uploads into the texture it makes.
 */
#include "mod/ftarvo/font/FFontAtlasTexture.h"

#include "mod/core/FAssert.h"
#include "mod/engine/Director.h"

namespace {

/// Ahead of the application's listener, which may lay out new text.
constexpr int kRefillPriority = 1;

}  // namespace

FFontAtlasTexture::FFontAtlasTexture()
    : _contextListener(engine::Director::shared().eventDispatcher().addListener(
          engine::kEventRendererRecreated, kRefillPriority, [this](engine::Event&) { _fillTexture(); })) {}

FFontAtlasTexture::~FFontAtlasTexture() {
    engine::Director::shared().eventDispatcher().removeListener(_contextListener);
}

void FFontAtlasTexture::initialize(int width, int height) {
    texture.create()->feIsRecreatable = false;
    packer.start(std::max(width, 0), std::max(height, 0));
    // Emptied before the fill, which would otherwise upload old glyphs into places that the
    // restarted packer gives out again.
    _glyphs.clear();
    _fillTexture();
}

void FFontAtlasTexture::_fillTexture() {
    // The listener exists from construction on, so the event can come before initialize().
    if (!texture) return;
    const auto [width, height] = packer.size;
    if (!texture->upload(engine::PixelFormat::Alpha8, width, height, nullptr, false)) return FAssert::report();

    // A blank image of the whole size would be megabytes of new memory with every screen.
    constexpr int kBandHeight = 64;
    const std::vector<unsigned char> transparent(static_cast<size_t>(width) * kBandHeight);
    for (int y = 0; y < height; y += kBandHeight) {
        texture->update(0, y, width, std::min(kBandHeight, height - y), transparent.data());
    }
    for (const StoredGlyph& glyph : _glyphs) _upload(glyph);
}

std::optional<vec4_t<double>> FFontAtlasTexture::addGlyph(vec2_t<int> size, std::span<const unsigned char> pixels) {
    const vec2_t<int> border{kGlyphBorder, kGlyphBorder};
    // A glyph of 10 x 12 takes a room of 14 x 16; with the corner at (100, 50) its pixels start at
    // (102, 52).
    const vec2_t<int> room = size + border * 2;
    vec2_t<int> corner;
    if (!packer.insert(room, corner)) return std::nullopt;

    if (!pixels.empty()) {
        _glyphs.push_back({{corner.x + border.x, corner.y + border.y, size.x, size.y}, {pixels.begin(), pixels.end()}});
        _upload(_glyphs.back());
    }
    const double width = packer.size.x;
    const double height = packer.size.y;
    return vec4_t<double>{corner.x / width, corner.y / height, room.x / width, room.y / height};
}

void FFontAtlasTexture::_upload(const StoredGlyph& glyph) {
    const auto [x, y, width, height] = glyph.place;
    if (!texture->update(x, y, width, height, glyph.pixels.data())) FAssert::report();
}
