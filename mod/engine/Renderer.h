#pragma once

#include <functional>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "mod/engine/Blend.h"
#include "mod/engine/ProgramState.h"
#include "mod/engine/RenderTexture.h"
#include "mod/engine/Vertex.h"

namespace engine {

/// One list of triangles to draw. The renderer copies the geometry, so it need not outlive the call.
struct TrianglesCommand {
    ProgramState* programState = nullptr;
    Texture* texture = nullptr;  ///< "u_texture"; may be null
    BlendFunc blend{};
    std::span<const Vertex> vertices{};
    std::span<const uint16_t> indices{};  ///< three a triangle
    bool skipBatching = false;            ///< never merged with its neighbours
    bool depthTest = false;               ///< for solid 3D meshes
};

/// Collects the draws of one frame, merging neighbours that share their state, and then sends them to GL in order.
/// Commands queued between two frames run at the start of the next.
class Renderer {
public:
    /// Queues the triangles, taken to world space by `transform`.
    void draw(const TrianglesCommand& command, const Mat4& transform);
    /// Queues a function to run once everything queued before it has been drawn.
    void addCallback(std::function<void()> callback);

    /// Until the matching popClip, draws only inside the bounding box of the transformed `rect` and the outer clips.
    void pushClip(const Rect& rect, const Mat4& transform);
    void popClip();

    /// Until the matching endTarget, draws into `target` (null: the screen), which is first cleared.
    void beginTarget(RenderTexture* target, Color4F clearColor);
    void endTarget();

    /// Runs the queue.
    void flush();
    /// Forgets the queue without running it.
    void discard();
    /// The number of GL draw calls made since the process began.
    int64_t drawCallCount() const { return _drawCallCount; }

private:
    /// In pixels from the bottom left of the target.
    struct Clip {
        int left, bottom, right, top;
        bool operator==(const Clip&) const = default;
    };
    struct Destination {
        FObjectWrapper<RenderTexture> target;
        std::optional<Clip> clip;
    };
    struct Batch {
        Destination destination;
        FObjectWrapper<ProgramState> programState;
        FObjectWrapper<Texture> texture;
        BlendFunc blend;
        bool skipBatching, depthTest;
        size_t firstVertex, firstIndex, indexCount;
    };
    struct Clear {
        FObjectWrapper<RenderTexture> target;
        Color4F color;
    };
    using Callback = std::function<void()>;

    Batch& _batchFor(const TrianglesCommand& command);
    bool _bind(const Destination& destination);
    void _run(const Batch& batch);
    void _run(const Clear& clear);
    void _run(const Callback& callback);

    std::vector<std::variant<Batch, Clear, Callback>> _commands;
    std::vector<Vertex> _vertices;
    std::vector<uint16_t> _indices;
    std::vector<Destination> _destinations{Destination{}};
    Mat4 _projection{1};
    bool _depthIsClear = false;
    int64_t _drawCallCount = 0;
};

}  // namespace engine
