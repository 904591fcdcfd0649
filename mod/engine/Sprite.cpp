/*
 * Turns a sprite frame into up to nine textured quads and hands them to the renderer. Setters only
 * mark the geometry stale; vertices() rebuilds it when it is next asked for, so several changes
 * cost one build. A build cuts each axis into bands with Axis and makes one quad for every pair of
 * row and column. The program follows the texture until a custom one is set, after which a new
 * frame leaves it alone.
 */
#include "mod/engine/Sprite.h"

#include <algorithm>
#include <array>

#include "mod/engine/Renderer.h"
#include "mod/engine/Tint.h"

namespace engine {

namespace {

// Three bands across times three up.
constexpr size_t kMaxPieces = 9;

// The same for all sprites, as each quad adds its corners in one order: bottom left, bottom right,
// top left, top right. Entry 8 belongs to quad 1 and is 4 + 2 = 6, that quad's top left.
constexpr auto kPieceIndices = [] {
    constexpr std::array<uint16_t, 6> kOfOneQuad{0, 1, 2, 2, 1, 3};
    std::array<uint16_t, kMaxPieces * 6> indices{};
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint16_t>(i / 6 * 4 + kOfOneQuad[i % 6]);
    return indices;
}();

/// One stretch of the picture along an axis: where it is drawn, and which fractions of the trimmed picture it shows.
struct Band {
    float from, to;
    float shownFrom, shownTo;
    bool isCenter;
};

/// One axis of a frame, in points from its low edge.
struct Axis {
    float untrimmedLength;
    float trimmedStart, trimmedLength;
    float centerStart, centerEnd;

    /// The low border, the centre and the high border over `length`, less whatever was trimmed away.
    std::vector<Band> bands(float length) const {
        const float highBorder = untrimmedLength - centerEnd;
        const float borders = centerStart + highBorder;
        // Borders keep their size until they no longer fit, then shrink together. Borders of 10
        // and 10 over a length of 10 get a factor of 0.5, which makes them 5 each and the centre 0
        // wide.
        const float squeeze = borders > length && borders > 0 ? std::max(length, 0.0f) / borders : 1;
        const std::array source{0.0f, centerStart, centerEnd, untrimmedLength};
        // For a length of 30 with the centre from 10 to 20, drawn over 50, the edges land at 0,
        // 10, 40 and 50: the centre is stretched threefold and the borders not at all.
        const std::array target{0.0f, centerStart * squeeze, length - highBorder * squeeze, length};

        std::vector<Band> result;
        for (size_t i = 0; i < 3; ++i) {
            // Only the part of a band that survived trimming is drawn. If the trimmed picture
            // starts at 4 and is 20 long, a low border of 10 is drawn from 4 to 10 and shows the
            // fractions 0 to 0.3.
            const float from = std::max(source[i], trimmedStart);
            const float to = std::min(source[i + 1], trimmedStart + trimmedLength);
            // Also keeps both divisions below from dividing by zero, since an empty band or an
            // empty picture ends here.
            if (from >= to) continue;
            const float stretch = (target[i + 1] - target[i]) / (source[i + 1] - source[i]);
            result.push_back({target[i] + (from - source[i]) * stretch, target[i] + (to - source[i]) * stretch,
                              (from - trimmedStart) / trimmedLength, (to - trimmedStart) / trimmedLength, i == 1});
        }
        return result;
    }
};

// The offset runs between the two centres: 20 trimmed out of 30 with an offset of -1 starts at (30
// - 20) / 2 - 1 = 4.
Axis makeAxis(float untrimmed, float trimmed, float offset, float centerFrom, float centerTo) {
    return {untrimmed, (untrimmed - trimmed) / 2 + offset, trimmed, centerFrom * untrimmed, centerTo * untrimmed};
}

}  // namespace

Sprite* Sprite::create(SpriteFrame* frame) {
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::create(Texture* texture) {
    return create(engine::create<SpriteFrame>(texture));
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    fSetDefaultProgramState();
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame && !_frame) return;
    // Null after a real frame puts an empty frame in place, so _frame is never null again once
    // set.
    _frame = frame ? frame : new SpriteFrame;
    _geometryIsStale = true;
    // Goes past Sprite's own setContentSize, which would take this for a size chosen by the caller
    // and stop following the frame.
    if (_sizeFollowsFrame) Node::setContentSize(_frame->untrimmedSize());
    // The new texture may need the other built-in program.
    if (_usesBuiltinProgram()) fSetDefaultProgramState();
}

void Sprite::setCenterRectNormalized(const Rect& center) {
    _center = center;
    _geometryIsStale = true;
}

void Sprite::setHollow(bool hollow) {
    _isHollow = hollow;
    _geometryIsStale = true;
}

void Sprite::setContentSize(Size size) {
    // A zero size is the way back: from the next setSpriteFrame on, the sprite takes the frame's
    // size again.
    _sizeFollowsFrame = size == Size{};
    _geometryIsStale = true;
    Node::setContentSize(size);
}

void Sprite::setProgramState(ProgramState* state) {
    // No endless loop, as the default comes back here with a state that is not null.
    if (!state) return fSetDefaultProgramState();
    Node::setProgramState(state);
    setVertexLayout();
}

void Sprite::fSetDefaultProgramState() {
    setProgramState(new ProgramState(texture() ? builtinProgramFor(texture()) : BuiltinProgram::PositionTextureColor));
}

bool Sprite::_usesBuiltinProgram() const {
    const Program* program = programState() ? programState()->program() : nullptr;
    return !program || program == Program::builtin(BuiltinProgram::PositionTextureColor) ||
           program == Program::builtin(BuiltinProgram::AlphaTextureColor);
}

void Sprite::setVertexLayout() {
    for (const auto attribute : {VertexAttribute::Position, VertexAttribute::Color, VertexAttribute::TexCoord}) {
        programState()->enableAttribute(attribute);
    }
}

void Sprite::setVertexCoords(const Rect& rect, Quad& quad) {
    quad.bottomLeft.position = {rect.x, rect.y, 0};
    quad.bottomRight.position = {rect.x + rect.width, rect.y, 0};
    quad.topLeft.position = {rect.x, rect.y + rect.height, 0};
    quad.topRight.position = {rect.x + rect.width, rect.y + rect.height, 0};
}

const std::vector<Vertex>& Sprite::vertices() {
    // The flag is lowered before the build, so a change made during it would still be noticed.
    if (std::exchange(_geometryIsStale, false)) _buildGeometry();
    return _vertices;
}

Color4B Sprite::_vertexColor() const {
    return Tint(*this, texture()).apply(kOpaqueWhite);
}

void Sprite::_buildGeometry() {
    _vertices.clear();
    if (!texture()) return;
    const Size whole = _frame->untrimmedSize();
    const Rect trimmed = _frame->rect();
    const Vec2 offset = _frame->offset();
    const Axis across = makeAxis(whole.width, trimmed.width, offset.x, _center.x, _center.x + _center.width);
    // The centre rect counts from the top but the axis from the bottom, so it is turned over: y
    // 0.2 with height 0.5 becomes 0.3 to 0.8.
    const Axis up = makeAxis(whole.height, trimmed.height, offset.y, 1 - _center.y - _center.height, 1 - _center.y);

    const std::vector<Band> columns = across.bands(contentSize().width);
    for (const Band& row : up.bands(contentSize().height)) {
        for (const Band& column : columns) {
            // Leaves out just the middle piece, so a hollow sprite has at most eight quads.
            if (_isHollow && row.isCenter && column.isCenter) continue;
            Quad quad;
            quad.bottomLeft.texCoord = _frame->texCoordAt({column.shownFrom, row.shownFrom});
            quad.bottomRight.texCoord = _frame->texCoordAt({column.shownTo, row.shownFrom});
            quad.topLeft.texCoord = _frame->texCoordAt({column.shownFrom, row.shownTo});
            quad.topRight.texCoord = _frame->texCoordAt({column.shownTo, row.shownTo});
            setVertexCoords({column.from, row.from, column.to - column.from, row.to - row.from}, quad);
            _vertices.insert(_vertices.end(), {quad.bottomLeft, quad.bottomRight, quad.topLeft, quad.topRight});
        }
    }
    const Color4B tint = _vertexColor();
    for (Vertex& vertex : _vertices) vertex.color = tint;
}

void Sprite::draw(Renderer& renderer, const Mat4& transform, uint32_t) {
    // A custom program may ignore the vertex colour, so it is drawn even at zero opacity.
    if (displayedOpacity() == 0 && _usesBuiltinProgram()) return;
    // This call refreshes _vertices, which is read directly below.
    if (vertices().empty()) return;
    renderer.draw({.programState = programState(),
                   .texture = texture(),
                   .blend = Tint(*this, texture()).blend(),
                   .vertices = _vertices,
                   .indices = std::span(kPieceIndices).first(_vertices.size() / 4 * 6),
                   .skipBatching = skipBatching},
                  transform);
}

}  // namespace engine
