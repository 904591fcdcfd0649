/*
 * Turns text into coloured quads over a font's atlas and draws them on whole pixels. Setters mark
 * the label dirty; _updateText() then has TextLayout place the characters, builds the quads,
 * shrinks them into the limit box and paints them. `_quads` records how that layout ordered its
 * quads, and both painting and drawing rely on it to find the layer or character of a vertex.
 * Drawing shifts a copy of the vertices by `_pixelNudges`.
 */
#include "mod/ftarvo/font/FLabel.h"

#include <utf8cpp/utf8.h>

#include <cmath>
#include <glm/mat2x2.hpp>

#include "mod/engine/Director.h"
#include "mod/ftarvo/font/TextLayout.h"

using engine::Vec2;

namespace {

// The colour leaves here multiplied by its alpha. The fragment shader scales all four channels by
// the glyph's coverage, so the result stays premultiplied: red at alpha 0.5 becomes (0.5, 0, 0,
// 0.5), and (0.25, 0, 0, 0.25) at half coverage.
constexpr char kVertexShader[] = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_texCoord = a_texCoord;
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
})";

constexpr char kFragmentShader[] = R"(
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord).a;
})";

constexpr long long kVerticesPerQuad = 4;
constexpr std::array kOutlineDirections{Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)};

/// Broken sequences are an assertion and become U+FFFD.
std::u32string toUtf32(const std::string& text) {
    if (!utf8::is_valid(text)) FAssert::report();
    // The replacement comes first because utf8to32() throws on a broken sequence.
    return utf8::utf8to32(utf8::replace_invalid(text));
}

/// Moves an upright, unscaled transform onto whole pixels. Any other is in motion or blurred anyway.
engine::Mat4 alignedToPixels(engine::Mat4 transform) {
    if (glm::mat2(transform) != glm::mat2(1)) return transform;
    const float scale = engine::Director::shared().contentScaleFactor();
    // At scale 2 an x of 10.3 is 20.6 pixels, which rounds to 21 and gives 10.5.
    transform[3].x = std::round(transform[3].x * scale) / scale;
    transform[3].y = std::round(transform[3].y * scale) / scale;
    return transform;
}

}  // namespace

engine::Program* FLabel::_sharedProgram = nullptr;

long long FLabel::QuadOrder::perCharacter() const {
    return hasOutline ? std::ssize(kOutlineDirections) + 1 : 1;
}

// With 3 characters, a shadow and an outline, quads 0 to 2 are shadows, 3 to 6 the first
// character's outline and 7 its fill, as (7 - 3 + 1) % 5 is 0. Without an outline the divisor is
// 1, so every quad after the shadows is a fill.
FLabel::Layer FLabel::QuadOrder::layerOf(long long quad) const {
    if (quad < shadowCount()) return Layer::Shadow;
    return (quad - shadowCount() + 1) % perCharacter() == 0 ? Layer::Fill : Layer::Outline;
}

long long FLabel::QuadOrder::characterOf(long long quad) const {
    // In the same example quad 9 belongs to character (9 - 3) / 5 = 1.
    return quad < shadowCount() ? quad : (quad - shadowCount()) / perCharacter();
}

void FLabel::setFont(FFont* font) {
    if (font) {
        font->setScale(engine::Director::shared().contentScaleFactor());
    } else {
        FAssert::report("font");
    }
    _font = font;
    _dirty = true;
}

void FLabel::setText(const std::string& text) {
    if (!_font) FAssert::report("!_font.isNull()");
    _change(_text, text);
}

void FLabel::setOutlineColor(FColor_t color, bool force) {
    if (!force && color == _outlineColor) return;
    _outlineColor = color;
    // While the label is dirty the colour is only stored; _updateText() paints it at its end.
    if (!_dirty) _paint(Layer::Outline, color);
}

void FLabel::setShadowColor(FColor_t color, bool force) {
    if (!force && color == _shadowColor) return;
    _shadowColor = color;
    if (!_dirty) _paint(Layer::Shadow, color);
}

void FLabel::componentUpdateColor() {
    const auto [r, g, b] = node->color();
    _paint(Layer::Fill, {r, g, b, node->displayedOpacity()});
}

void FLabel::_paint(Layer layer, engine::Color4B color) {
    for (long long i = 0; i < vertices.count; ++i) {
        if (_quads.layerOf(i / kVerticesPerQuad) == layer) vertices[i].color = color;
    }
}

void FLabel::_updateText() {
    if (!_dirty) return;
    // Cleared before the font is checked, so that a label that lost its font stops drawing its old
    // text. Without a font the label also stays dirty, and the next call tries again.
    clearGeometry();
    _quads = {};
    _pixelNudges.clear();
    if (!_font) return;
    _requireProgram();

    // The layout takes the font size in pixels and everything else in points: 12 points at scale 2
    // ask for glyphs of 24 pixels. A wrap width of 0 turns wrapping off.
    const TextLayout layout(*_font, toUtf32(_text),
                            {.pixelSize = _fontSize * _font->getScale(),
                             .wrapWidth = _allowWordWrapOnLimit ? _limitBox().x : 0,
                             .lineHeight = _lineHeight,
                             .horizontalSpacing = _horizontalSpacing,
                             .alignment = node->anchorPoint().x});
    // Set before _fitIntoLimitBox(), which compares it with the box and shrinks it along with the
    // vertices.
    _textSize = layout.size();
    _buildQuads(layout);
    _fitIntoLimitBox();
    if (!_isLimitSizeFromContentSize) node->setContentSize({_textSize.x, _textSize.y});

    setTexture(_font->atlas ? _font->atlas->texture.get() : nullptr);
    componentUpdateColor();
    // Only now, so that the label's own change of content size asks for no second layout.
    _dirty = false;
    // The new quads have no colour yet. The setters paint only when the label is not dirty, hence
    // after the line above, and skip an unchanged colour unless forced.
    setOutlineColor(_outlineColor, true);
    setShadowColor(_shadowColor, true);
}

void FLabel::_requireProgram() {
    if (node->programState()) return;
    if (!_sharedProgram) {
        const auto program = engine::Program::compile(kVertexShader, kFragmentShader);
        // A failed compilation leaves `_sharedProgram` null, so the next layout of a label without
        // a program state tries again.
        if (!program) return FAssert::report();
        program->retain();
        _sharedProgram = program;
    }
    node->setProgramState(new engine::ProgramState(_sharedProgram));
}

vec2_t<float> FLabel::_limitBox() const {
    const auto [width, height] = node->contentSize();
    return _isLimitSizeFromContentSize ? vec2_t<float>{width, height} : _limitSize;
}

// The layout hangs its lines below y 0 and has already shifted each one left by its width times
// the anchor's x. In a box of 200 x 100 with the anchor at 0.5, a text 50 wide and 20 high gets
// the origin (100, 60): it covers x 75 to 125, and its lines take up y 60 down to 40.
Vec2 FLabel::_blockOrigin(vec2_t<float> textSize) const {
    const vec2_t<float> box = _isLimitSizeFromContentSize ? _limitBox() : textSize;
    const Vec2 anchor = node->anchorPoint();
    return {box.x * anchor.x, textSize.y + (box.y - textSize.y) * anchor.y};
}

void FLabel::_buildQuads(const TextLayout& layout) {
    _quads = {.hasShadow = _shadowDirection != vec2_t<float>::zero, .hasOutline = _outlineWidth > 0};
    // A shadow and an outline together cost 6 quads a character. Characters beyond the limit are
    // left out, so that the quads of those kept are complete.
    const size_t mostCharacters = engine::kMaxQuads / (_quads.perCharacter() + (_quads.hasShadow ? 1 : 0));
    const auto characters = std::span(layout.characters()).first(std::min(layout.characters().size(), mostCharacters));
    _quads.characterCount = std::ssize(characters);

    const Vec2 origin = _blockOrigin(layout.size());
    const auto addCopy = [&](const TextLayout::char_t& character, Vec2 offset) {
        const auto& [quad, uv] = std::tie(character.glyph->quad, character.glyph->textureRect);
        const Vec2 corner = origin + Vec2(character.x + quad.x, character.y + quad.y) + offset;
        // The quad starts at its bottom edge, while v runs down the atlas. So v starts at the
        // bottom of the rectangle and its height is negative: y 0.25 and height 0.1 become 0.35
        // and -0.1.
        addQuad({corner.x, corner.y, static_cast<float>(quad.w), static_cast<float>(quad.h)},
                {static_cast<float>(uv.x), static_cast<float>(uv.y + uv.h), static_cast<float>(uv.w),
                 static_cast<float>(-uv.h)},
                {});
    };

    // All shadows come before the first letter, so that none falls on top of a neighbour.
    if (_quads.hasShadow) {
        for (const auto& character : characters) addCopy(character, {_shadowDirection.x, _shadowDirection.y});
    }
    for (const auto& character : characters) {
        if (_quads.hasOutline) {
            for (const Vec2 direction : kOutlineDirections) {
                addCopy(character, direction * static_cast<float>(_outlineWidth));
            }
        }
        addCopy(character, {0, 0});
    }
    _pixelNudges = layout.pixelNudges({origin.x, origin.y});
}

void FLabel::_fitIntoLimitBox() {
    const vec2_t<float> box = _limitBox();
    float scale = 1;
    // Only ever shrinks, by the tighter side: a text of 200 x 50 in a box of 100 x 40 gets
    // min(0.5, 0.8) = 0.5.
    if (box.x > 0 && box.x < _textSize.x) scale = box.x / _textSize.x;
    if (box.y > 0 && box.y < _textSize.y) scale = std::min(scale, box.y / _textSize.y);
    if (scale == 1) return;

    // The point that scaling leaves in place. In a content size box it is the anchor: with a box
    // 100 wide and the anchor at 0.5, text from -50 to 150 ends up from 0 to 100. Otherwise the
    // text starts at (0, 0) and has to stay there, since the content size becomes the shrunken
    // size.
    const Vec2 pivot = _isLimitSizeFromContentSize ? node->anchorPoint() * Vec2(box.x, box.y) : Vec2(0, 0);
    for (engine::Vertex& vertex : vertices) vertex.position = {Vec2(vertex.position) * scale + pivot * (1 - scale), 0};
    _textSize = _textSize * scale;
    _pixelNudges.clear();
}

// Glyphs are only crisp on whole pixels. The characters are aligned within the label, and the label on the screen,
// so that they keep their distances while it scrolls. `vertices` stays the same at every screen scale.
void FLabel::componentDraw(engine::Renderer& renderer, const engine::Mat4& transform, uint32_t flags) {
    if (_pixelNudges.empty()) return FVertexDrawNode::componentDraw(renderer, transform, flags);

    static std::vector<engine::Vertex> aligned;  // Shared by all labels, to spare an allocation for each in each frame.
    aligned.assign(vertices.begin(), vertices.end());
    for (long long i = 0; i < vertices.count; ++i) {
        // All copies of a character get the same nudge, so its shadow and outline keep their
        // distance from the fill.
        const vec2_t<float> nudge = _pixelNudges[_quads.characterOf(i / kVerticesPerQuad)];
        aligned[i].position += engine::Vec3(nudge.x, nudge.y, 0);
    }
    drawVertices(renderer, aligned, alignedToPixels(transform));
}
