/*
 * Queues a frame's draws as batches, clears and callbacks, and replays them in order in flush.
 * Vertices are moved to world space while queuing, so nodes with different transforms can share
 * one GL call. All batches index into the same two arrays, which are emptied only after the whole
 * queue has run. The stack of destinations says where new commands go: each command copies or
 * names its target, so later pushes and pops do not affect it. GL is touched only in flush,
 * through _bind and the _run overloads.
 */
#include "mod/engine/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/matrix_clip_space.hpp>

#include "mod/engine/Director.h"

namespace engine {

namespace {

/// How far in front of and behind the screen a node may lie, in points.
constexpr float kDepthRange = 8192;

// The enumerator's value is the index, so the table must keep the order of BlendFactor.
GLenum glFactor(BlendFactor factor) {
    constexpr std::array<GLenum, 14> kFactors{
        GL_ZERO,
        GL_ONE,
        GL_SRC_COLOR,
        GL_ONE_MINUS_SRC_COLOR,
        GL_SRC_ALPHA,
        GL_ONE_MINUS_SRC_ALPHA,
        GL_DST_COLOR,
        GL_ONE_MINUS_DST_COLOR,
        GL_DST_ALPHA,
        GL_ONE_MINUS_DST_ALPHA,
        GL_CONSTANT_ALPHA,
        GL_SRC_ALPHA_SATURATE,
        GL_ONE_MINUS_CONSTANT_ALPHA,
        GL_CONSTANT_COLOR,
    };
    return kFactors[static_cast<size_t>(factor)];
}

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

void setBlend(BlendFunc blend) {
    setEnabled(GL_BLEND, blend != kBlendOff);
    // Alpha ignores the chosen factors and builds up as coverage: 0.5 drawn over 0.5 gives 0.5 +
    // 0.5 * 0.5 = 0.75. This keeps the alpha of a render texture usable when it is drawn in turn.
    glBlendFuncSeparate(glFactor(blend.source), glFactor(blend.destination), GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void feedVertices(const ProgramState& state, const Vertex* vertices) {
    // The attribute's enum value doubles as its location in the shader. Bytes are normalised, so a
    // colour byte of 255 arrives as 1.0. Attributes left out must be disabled, because an earlier
    // batch may have enabled them.
    const auto feed = [&state](VertexAttribute attribute, int size, GLenum type, const void* first) {
        const auto location = static_cast<GLuint>(attribute);
        if (!state.isAttributeEnabled(attribute)) return glDisableVertexAttribArray(location);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), first);
    };
    feed(VertexAttribute::Position, 3, GL_FLOAT, &vertices->position);
    feed(VertexAttribute::Color, 4, GL_UNSIGNED_BYTE, &vertices->color);
    feed(VertexAttribute::TexCoord, 2, GL_FLOAT, &vertices->texCoord);
    feed(VertexAttribute::TexCoord1, 2, GL_FLOAT, &vertices->texCoord1);
}

// Clamped before rounding, since converting a float beyond the range of int is undefined. At
// content scale 2, 10.3 points become 20.6 and then 21 pixels.
int toPixel(float points) {
    constexpr float kFarOffScreen = 1e6f;
    const float pixels = points * Director::shared().contentScaleFactor();
    return static_cast<int>(std::lround(std::fmin(std::fmax(pixels, -kFarOffScreen), kFarOffScreen)));
}

}  // namespace

void Renderer::draw(const TrianglesCommand& command, const Mat4& transform) {
    if (!command.programState || !command.programState->program() || command.indices.empty()) return;
    Batch& batch = _batchFor(command);
    // Indices count from the batch's first vertex, not from the start of the shared array, which
    // lets them stay 16 bits wide in a long frame. If the batch already holds 4 vertices, index 2
    // of this command is stored as 6. Taken before the loop below adds any vertices.
    const size_t base = _vertices.size() - batch.firstVertex;
    for (Vertex vertex : command.vertices) {
        vertex.position = Vec3(transform * glm::vec4(vertex.position, 1));
        _vertices.push_back(vertex);
    }
    for (const uint16_t index : command.indices) _indices.push_back(static_cast<uint16_t>(base + index));
    batch.indexCount += command.indices.size();
}

// Looks only at the newest command, since joining an older batch would change the drawing order; a
// clear or callback in between also ends a batch. The reference holds until another command is
// queued.
Renderer::Batch& Renderer::_batchFor(const TrianglesCommand& command) {
    const Destination& destination = _destinations.back();
    Batch* last = _commands.empty() ? nullptr : std::get_if<Batch>(&_commands.back());
    if (last && !last->skipBatching && !command.skipBatching && last->texture.get() == command.texture &&
        last->blend == command.blend && last->depthTest == command.depthTest &&
        last->destination.target.get() == destination.target.get() && last->destination.clip == destination.clip &&
        last->programState->drawsLike(*command.programState) &&
        _vertices.size() - last->firstVertex + command.vertices.size() <= kMaxVertices) {
        // Fits only because the new vertices and indices are appended right behind those of this
        // batch.
        return *last;
    }
    return std::get<Batch>(
        _commands.emplace_back(Batch{destination, command.programState, command.texture, command.blend,
                                     command.skipBatching, command.depthTest, _vertices.size(), _indices.size(), 0}));
}

void Renderer::addCallback(std::function<void()> callback) {
    _commands.emplace_back(std::move(callback));
}

// All four corners are transformed, because under a rotation any of them may be the outermost. GL
// can clip only to upright boxes, so a rotated rect clips to its bounding box.
void Renderer::pushClip(const Rect& rect, const Mat4& transform) {
    Vec2 low = transformPoint(transform, {rect.x, rect.y});
    Vec2 high = low;
    for (const Vec2& corner : {Vec2(rect.width, 0), Vec2(0, rect.height), Vec2(rect.width, rect.height)}) {
        const Vec2 point = transformPoint(transform, Vec2(rect.x, rect.y) + corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }

    Clip clip{toPixel(low.x), toPixel(low.y), toPixel(high.x), toPixel(high.y)};
    if (const std::optional<Clip>& outer = _destinations.back().clip) {
        // Boxes that do not overlap give a negative size: 0 to 100 with 120 to 200 leaves left at
        // 120 and right at 100. _bind turns that into a width of 0, which draws nothing.
        clip = {std::max(clip.left, outer->left), std::max(clip.bottom, outer->bottom),
                std::min(clip.right, outer->right), std::min(clip.top, outer->top)};
    }
    _destinations.push_back({_destinations.back().target, clip});
}

void Renderer::popClip() {
    // The lowest entry, the screen without a clip, stays for good, so back() is valid even after
    // an unmatched pop.
    if (_destinations.size() > 1) _destinations.pop_back();
}

void Renderer::beginTarget(RenderTexture* target, Color4F clearColor) {
    // Starts without a clip, as the outer one is measured in another target's pixels.
    _destinations.push_back({target, std::nullopt});
    _commands.emplace_back(Clear{target, clearColor});
}

void Renderer::endTarget() {
    // Clips and targets nest on the one stack.
    popClip();
}

void Renderer::flush() {
    // A callback may queue more, which moves the list: take each command out before running it.
    for (size_t i = 0; i < _commands.size(); ++i) {
        // The local copy also keeps the command's textures, states and targets alive while it
        // runs.
        const auto command = std::exchange(_commands[i], Callback{});
        std::visit([this](const auto& what) { _run(what); }, command);
    }
    discard();
    if (GlContext::current()) glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::discard() {
    _commands.clear();
    _vertices.clear();
    _indices.clear();
}

// Sets framebuffer, viewport, projection and scissor together, because they all depend on the
// target. False means there is nothing to draw into, and the caller skips its command.
bool Renderer::_bind(const Destination& destination) {
    if (!GlContext::current()) return false;
    glm::ivec2 pixels = Director::shared().surfaceSize();
    if (const RenderTexture* target = destination.target) {
        if (!target->bind()) return false;
        pixels = {target->texture().pixelWidth(), target->texture().pixelHeight()};
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, pixels.x, pixels.y);
    // Nodes are laid out in points: a surface 960 pixels wide at content scale 2 spans 480.
    const Vec2 points = Vec2(pixels) / Director::shared().contentScaleFactor();
    _projection = glm::ortho(0.0f, points.x, 0.0f, points.y, -kDepthRange, kDepthRange);

    setEnabled(GL_SCISSOR_TEST, destination.clip.has_value());
    if (const std::optional<Clip>& clip = destination.clip) {
        glScissor(clip->left, clip->bottom, std::max(clip->right - clip->left, 0),
                  std::max(clip->top - clip->bottom, 0));
    }
    return true;
}

void Renderer::_run(const Batch& batch) {
    // Most frames have no solid mesh, and so never pay for clearing the depth buffer.
    if (batch.depthTest && !std::exchange(_depthIsClear, true) && _bind({batch.destination.target, std::nullopt})) {
        // Bound without the clip for this, as the scissor box limits glClear too and would leave
        // old depths outside it.
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    Program& program = *batch.programState->program();
    // glUniform calls act on the program in use, so use() must succeed before the values below are
    // sent.
    if ((batch.texture && !batch.texture->isValid()) || !_bind(batch.destination) || !program.use()) return;
    glUniformMatrix4fv(program.uniformLocation(Program::kProjectionUniform), 1, GL_FALSE, &_projection[0][0]);
    glUniform1i(program.uniformLocation(Program::kTextureUniform), 0);
    if (!batch.programState->apply()) return;
    // Comes after apply, which binds other textures and ends with unit 0 active.
    glBindTexture(GL_TEXTURE_2D, batch.texture ? batch.texture->glName() : 0);

    setBlend(batch.blend);
    setEnabled(GL_DEPTH_TEST, batch.depthTest);
    // The pointers lead straight into the arrays in memory, so these must not change before the
    // draw call below. They are taken only now, since a callback may have made the arrays grow.
    feedVertices(*batch.programState, &_vertices[batch.firstVertex]);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_SHORT,
                   &_indices[batch.firstIndex]);
    ++_drawCallCount;
}

void Renderer::_run(const Clear& clear) {
    if (!_bind({clear.target, std::nullopt})) return;
    glClearColor(clear.color.r, clear.color.g, clear.color.b, clear.color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    // Leaves the depth buffer to the first depth-tested batch that follows.
    _depthIsClear = false;
}

void Renderer::_run(const Callback& callback) {
    if (callback) callback();
}

}  // namespace engine
