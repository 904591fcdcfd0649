#pragma once

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "mod/engine/Color.h"
#include "mod/engine/FComponent.h"
#include "mod/engine/Geometry.h"
#include "mod/engine/Object.h"

namespace engine {

class Action;
class ProgramState;
class Renderer;

/// In the flags of a visit: the transform may differ from that of the last frame.
inline constexpr uint32_t kTransformChanged = 1;

/// An element of the scene tree: a rectangle with a transform, children, running actions and components.
///
/// Make one with `engine::create<Node>()` or a kind's own `create`. A node holds its children, actions and
/// components. Any of them may remove itself or its neighbours, or drop the node's last reference, while it runs.
class Node : public Object, public IFEPlayerPropertiesObject {
public:
    class FEPropertiesManagerObject;

    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    static Node* create() { return engine::create<Node>(); }
    /// Second step of construction, in which virtual calls work. False when the node cannot be used.
    virtual bool init() { return true; }

    // ---- Tree

    /// Moves the child here when it has another parent.
    void addChild(Node* child);
    /// Also stops the actions of the child's whole subtree.
    void removeChild(Node* child);
    void removeAllChildren();
    void removeFromParent();
    Node* parent() const { return _parent; }
    /// In order of arrival until sortChildren(), which every visit calls, orders them by z-order first.
    const std::vector<Node*>& children() const { return _children; }
    void sortChildren();
    /// Children with a negative z-order are drawn behind their parent.
    void setLocalZOrder(int64_t order);
    int64_t localZOrder() const { return _localZOrder; }
    /// Whether the node is part of the running scene.
    bool isRunning() const { return _running; }
    /// True in the destroy hooks that its destructor calls, when it is no longer of its own kind.
    bool isBeingDestroyed() const { return _beingDestroyed; }
    /// Walks the subtree in pre-order, this node first. Answering false prunes that node's subtree.
    void enumerateChildren(const std::function<bool(Node*)>& callback);

    // ---- Geometry

    /// Where the anchor point lies in the parent's space.
    void setPosition(Vec2 position);
    Vec2 position() const { return Vec2(_position); }
    void setPosition3D(Vec3 position);
    Vec3 position3D() const { return _position; }
    /// The point that the node is placed, scaled and turned by, as fractions of its size.
    void setAnchorPoint(Vec2 anchor);
    Vec2 anchorPoint() const { return _anchorPoint; }
    virtual void setContentSize(Size size);
    Size contentSize() const { return _contentSize; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    float scaleX() const { return _scale.x; }
    float scaleY() const { return _scale.y; }
    /// Degrees, clockwise.
    void setRotation(float degrees) { setRotation3D({_rotation.x, _rotation.y, degrees}); }
    float rotation() const { return _rotation.z; }
    void setRotation3D(Vec3 degrees);
    Vec3 rotation3D() const { return _rotation; }
    void setSkew(Vec2 degrees);
    Vec2 skew() const { return _skew; }

    const Mat4& nodeToParentTransform() const;
    Mat4 nodeToWorldTransform() const;
    /// A node's own space has (0, 0) at the bottom left of its rectangle.
    Vec2 toWorldSpace(Vec2 point) const;
    Vec2 toNodeSpace(Vec2 worldPoint) const;

    // ---- Look

    void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }
    /// Children do not inherit it.
    void setColor(Color3B color);
    Color3B color() const { return _color; }
    void setOpacity(uint8_t opacity);
    uint8_t opacity() const { return _opacity; }
    /// The node's own opacity times the displayed opacity of a parent that cascades.
    uint8_t displayedOpacity() const { return _displayedOpacity; }
    /// Overrides the displayed opacity until the node's or a cascading parent's opacity is next set.
    void setDisplayedOpacity(uint8_t opacity);
    /// Whether the children are faded along with this node. Off at first.
    void setCascadeOpacity(bool cascade);

    /// Holds the state, which may be null.
    virtual void setProgramState(ProgramState* state);
    ProgramState* programState() const;
    /// Goes back to the kind's own program: none for a plain node.
    virtual void fSetDefaultProgramState();

    // ---- Time: both updates and actions rest while the node is outside the running scene

    void scheduleUpdate();
    void unscheduleUpdate();
    /// Calls componentUpdate on every component.
    virtual void update(float dt);

    /// Starts the action, holds it until it ends and answers it.
    Action* runAction(Action* action);
    /// Does nothing for null, or for an action that is not running on this node.
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    size_t runningActionCount() const { return _actions.size(); }

    // ---- Drawing

    /// Draws the subtree, unless the node is invisible.
    void visit(Renderer& renderer, const Mat4& parentTransform, uint32_t parentFlags);

    // ---- Components: at most one of each concrete class, visited in an order fixed by their classes

    /// The component of exactly the class T, or null.
    template <class T>
    T* fGetComponent() const {
        return static_cast<T*>(_findComponent(typeid(T)));
    }
    /// Attaches a component without initialising it. One of the same class is dropped without its destroy hook.
    template <class T>
    void fSetComponent(T* component) {
        _attachComponent(component);
    }
    /// The component of class T, which is made, attached and initialised when the node has none.
    template <class T>
    T* fRequireComponent() {
        if (T* present = fGetComponent<T>()) return present;
        T* component = new T();
        _attachComponent(component);
        _initializeComponent(*component);
        return component;
    }
    /// Answers how many were removed: 0 or 1.
    int fRemoveComponent(FComponent* component);
    /// A copy of the list, which stays good whatever the components then do.
    std::vector<FObjectWrapper<FComponent>> fComponents() const;

    // ---- Prefab identity: empty for nodes made in code. The scene player fills it and defines the two searches.

    std::string prefabGUID;          ///< the prefab whose description made this node
    std::string nodeGUID;            ///< the node's id in that prefab
    std::string prefabInstanceGUID;  ///< on the root of an instance only: the prefab instantiated there
    std::string nodeName;            ///< the node's name in that prefab

    /// The root of the prefab instance that the node belongs to, or null.
    Node* prefabNode();
    /// A node of the same prefab instance, or null.
    Node* prefabChildByName(const std::string& name);
    Node* prefabChildByGUID(const std::string& guid);
    template <class T>
    T* prefabChildByName(const std::string& name) {
        return dynamic_cast<T*>(prefabChildByName(name));
    }

    void propertiesManagers(Managers& managers) override;

protected:
    /// Queues the node's own geometry. `transform` takes the node's space to the world.
    virtual void draw(Renderer&, const Mat4& /*transform*/, uint32_t /*flags*/) {}
    /// Draws the children behind the node, the node and its components, then the other children.
    virtual void drawSubtree(Renderer& renderer, const Mat4& transform, uint32_t flags);
    /// The colour or the displayed opacity was set.
    virtual void updateColor();

private:
    friend class Director;
    friend class EventDispatcher;
    friend class Scheduler;

    struct ComponentEntry {
        const std::type_info* type;
        FComponent* component;
    };

    void _setRunning(bool running);
    void _releaseChild(Node* child);
    void _stopSubtreeActions();
    void _invalidateTransform();
    void _inheritOpacity();
    void _stepActions(float dt);
    void _updateTicking();

    FComponent* _findComponent(const std::type_info& type) const;
    void _attachComponent(FComponent* component);
    static void _initializeComponent(FComponent& component);
    void _destroyComponents();
    void _notifyComponents(void (FComponent::*hook)());
    void _drawComponents(Renderer& renderer, const Mat4& transform, uint32_t flags);
    template <class Hook>
    void _forEachComponent(Hook hook);

    Node* _parent = nullptr;
    bool _visible = true;
    bool _running = false;
    bool _beingDestroyed = false;
    bool _childrenSorted = true;
    bool _cascadeOpacity = false;
    bool _wantsUpdates = false;
    bool _hasListeners = false;
    bool _movedSinceVisit = true;
    mutable bool _transformIsStale = true;
    Color3B _color;
    uint8_t _opacity = 255;
    uint8_t _displayedOpacity = 255;
    int64_t _localZOrder = 0;
    uint64_t _arrival = 0;
    int64_t _schedulerSlot = -1;

    Vec3 _position{0, 0, 0};
    Vec3 _rotation{0, 0, 0};
    Vec2 _anchorPoint{0, 0};
    Vec2 _scale{1, 1};
    Vec2 _skew{0, 0};
    Size _contentSize;
    mutable Mat4 _transform{1};

    std::vector<Node*> _children;
    std::vector<ComponentEntry> _components;
    std::vector<FObjectWrapper<Action>> _actions;
    FObjectWrapper<ProgramState> _programState;
};

}  // namespace engine
