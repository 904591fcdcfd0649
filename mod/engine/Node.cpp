/*
 * Keeps the scene tree and carries it through its changes, its running time and its drawing. A
 * parent holds one reference to each child, taken in addChild and given back in _releaseChild.
 * Setters only mark cached state as stale: transforms are rebuilt when asked for, and children are
 * sorted at the next visit. _updateTicking keeps a node with the scheduler just while it runs and
 * has an update or an action to serve. Hooks, actions and callbacks may change the tree, so many
 * loops walk held copies instead of the live lists.
 */
#include "mod/engine/Node.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <tuple>

#include "mod/engine/Action.h"
#include "mod/engine/Director.h"

namespace engine {

namespace {

using HeldNodes = std::vector<FObjectWrapper<Node>>;

// Keeps the nodes alive for as long as the list exists, even if a callback removes them from the
// tree.
HeldNodes hold(const std::vector<Node*>& nodes) {
    return {nodes.begin(), nodes.end()};
}

}  // namespace

Node::Node() = default;

// The flag comes first, so that component hooks can see it. Once the actions are gone,
// unscheduleUpdate leaves no reason to tick, and _updateTicking gives up the scheduler slot. The
// children go last.
Node::~Node() {
    _beingDestroyed = true;
    _destroyComponents();
    stopAllActions();
    unscheduleUpdate();
    if (_hasListeners) Director::shared().eventDispatcher().removeListenersOf(*this);
    removeAllChildren();
}

// ---- Tree

void Node::addChild(Node* child) {
    if (!child || child->_parent == this) return;
    static uint64_t arrivals = 0;
    // Taken before the child leaves its old parent, whose release might otherwise drop the last
    // reference. It then serves as this node's own hold.
    child->retain();
    child->removeFromParent();
    // A child of equal order belongs last anyway, because it arrived later. After a last child of
    // order 5, adding another 5 keeps the list sorted and adding a 3 does not.
    if (!_children.empty() && child->_localZOrder < _children.back()->_localZOrder) _childrenSorted = false;
    _children.push_back(child);
    child->_parent = this;
    // The counter is shared by all nodes and only grows, so a child that is added again goes
    // behind its equals.
    child->_arrival = ++arrivals;
    // The child's own transform is unchanged, but its place in the world may not be.
    child->_movedSinceVisit = true;
    child->_setRunning(_running);
    if (_cascadeOpacity) child->_inheritOpacity();
}

void Node::removeChild(Node* child) {
    if (!child || child->_parent != this) return;
    // Searched from the back, where removeAllChildren takes its children. base() points one past
    // the element found, hence the - 1. The parent check above ensures that there is one.
    _children.erase(std::find(_children.rbegin(), _children.rend(), child).base() - 1);
    _releaseChild(child);
}

void Node::removeAllChildren() {
    // Held, so that all have left before the first is destroyed: its hooks may reach for a sibling.
    const HeldNodes children = hold(_children);
    // A child that a hook has already removed no longer has this parent, so removeChild passes
    // over it.
    std::for_each(children.rbegin(), children.rend(), [this](Node* child) { removeChild(child); });
}

void Node::removeFromParent() {
    if (_parent) _parent->removeChild(this);
}

// Expects the child to be out of `_children` already. The parent is cleared first, so that
// _inheritOpacity returns to the child's own opacity. The release comes last, as it may destroy
// the child.
void Node::_releaseChild(Node* child) {
    child->_parent = nullptr;
    child->_setRunning(false);
    if (_cascadeOpacity && !_beingDestroyed) child->_inheritOpacity();
    child->_stopSubtreeActions();
    child->release();
}

void Node::sortChildren() {
    if (std::exchange(_childrenSorted, true)) return;
    // Arrival numbers differ, so the order is fully determined although the sort is not stable.
    // Orders 0, -1, 0 with arrivals 3, 5, 1 become -1 (5), 0 (1), 0 (3).
    std::ranges::sort(_children, {},
                      [](const Node* child) { return std::tuple(child->_localZOrder, child->_arrival); });
}

void Node::setLocalZOrder(int64_t order) {
    if (std::exchange(_localZOrder, order) != order && _parent) _parent->_childrenSorted = false;
}

void Node::enumerateChildren(const std::function<bool(Node*)>& callback) {
    // A node that nobody holds yet would be deleted by a passing hold.
    const FObjectWrapper<Node> self = referenceCount() > 0 ? this : nullptr;
    if (!callback(this)) return;
    // Listed after the callback, so children that it adds to this node are walked too. A child
    // removed during the walk is still visited.
    for (Node* child : hold(_children)) child->enumerateChildren(callback);
}

void Node::_setRunning(bool running) {
    // A subtree shares one running state, so an unchanged node ends the descent.
    if (std::exchange(_running, running) == running) return;
    _updateTicking();
    for (Node* child : _children) child->_setRunning(running);
}

Node* Node::prefabNode() {
    for (Node* node = this; node; node = node->_parent) {
        // Tested before the prefab comparison, because an instance's root may itself have been
        // made by an outer prefab. The climb ends with null at a node from another prefab that is
        // not an instance root.
        if (!node->prefabInstanceGUID.empty()) return node;
        if (node->prefabGUID != prefabGUID) break;
    }
    return nullptr;
}

// ---- Geometry

void Node::setPosition(Vec2 position) {
    if (position == this->position()) return;
    _position = Vec3(position, _position.z);
    _invalidateTransform();
    _notifyComponents(&FComponent::componentSetPosition);
}

void Node::setPosition3D(Vec3 position) {
    // Set first, because setPosition keeps the current z. A change of z alone marks the transform
    // stale but does not notify the components.
    _position.z = position.z;
    _invalidateTransform();
    setPosition(Vec2(position));
}

void Node::setAnchorPoint(Vec2 anchor) {
    if (std::exchange(_anchorPoint, anchor) == anchor) return;
    _invalidateTransform();
    _notifyComponents(&FComponent::componentSetAnchorPoint);
}

void Node::setContentSize(Size size) {
    if (std::exchange(_contentSize, size) == size) return;
    _invalidateTransform();
    _notifyComponents(&FComponent::componentSetContentSize);
}

void Node::setScale(float x, float y) {
    _scale = {x, y};
    _invalidateTransform();
}

void Node::setRotation3D(Vec3 degrees) {
    _rotation = degrees;
    _invalidateTransform();
}

void Node::setSkew(Vec2 degrees) {
    _skew = degrees;
    _invalidateTransform();
}

// Two flags, because they are cleared at different times: the first when the matrix is rebuilt,
// the second by a visit. Asking for the matrix between frames must not hide the move from the next
// visit.
void Node::_invalidateTransform() {
    _transformIsStale = true;
    _movedSinceVisit = true;
}

const Mat4& Node::nodeToParentTransform() const {
    if (!std::exchange(_transformIsStale, false)) return _transform;

    // The factors act on a point in reverse order: anchor shift, skew, scale, rotation about x, y
    // and z, then position. With a size of 100 by 50 and an anchor of (0.5, 0.5), the shift is
    // (-50, -25), which puts the centre at the position.
    _transform = glm::translate(Mat4(1), _position);
    // Negated because rotation is given clockwise, while glm turns counter-clockwise for positive
    // angles.
    if (_rotation.z != 0) _transform = glm::rotate(_transform, glm::radians(-_rotation.z), Vec3(0, 0, 1));
    if (_rotation.y != 0) _transform = glm::rotate(_transform, glm::radians(_rotation.y), Vec3(0, 1, 0));
    if (_rotation.x != 0) _transform = glm::rotate(_transform, glm::radians(_rotation.x), Vec3(1, 0, 0));
    _transform = glm::scale(_transform, Vec3(_scale, 1));
    if (_skew != Vec2(0)) {
        Mat4 shear(1);
        // glm indexes the column first, so this adds y * tan(skew.x) to x: at 45 degrees (0, 10)
        // moves to (10, 10).
        shear[1][0] = glm::tan(glm::radians(_skew.x));
        shear[0][1] = glm::tan(glm::radians(_skew.y));
        _transform *= shear;
    }
    _transform = glm::translate(_transform, Vec3(-_anchorPoint * Vec2(_contentSize.width, _contentSize.height), 0));
    return _transform;
}

Mat4 Node::nodeToWorldTransform() const {
    return _parent ? _parent->nodeToWorldTransform() * nodeToParentTransform() : nodeToParentTransform();
}

Vec2 Node::toWorldSpace(Vec2 point) const {
    return transformPoint(nodeToWorldTransform(), point);
}

Vec2 Node::toNodeSpace(Vec2 worldPoint) const {
    return transformPoint(glm::inverse(nodeToWorldTransform()), worldPoint);
}

// ---- Look

void Node::setColor(Color3B color) {
    _color = color;
    updateColor();
}

void Node::setOpacity(uint8_t opacity) {
    _opacity = opacity;
    _inheritOpacity();
}

void Node::setDisplayedOpacity(uint8_t opacity) {
    _displayedOpacity = opacity;
    updateColor();
    if (!_cascadeOpacity) return;
    for (Node* child : hold(_children)) child->_inheritOpacity();
}

void Node::setCascadeOpacity(bool cascade) {
    if (std::exchange(_cascadeOpacity, cascade) == cascade) return;
    // Also needed when cascading is switched off, so that the children return to their own
    // opacity.
    for (Node* child : hold(_children)) child->_inheritOpacity();
}

void Node::_inheritOpacity() {
    const int inherited = _parent && _parent->_cascadeOpacity ? _parent->_displayedOpacity : 255;
    // Computed in int, since the product exceeds a byte: 128 under a displayed 128 gives 16384 /
    // 255 = 64.
    setDisplayedOpacity(static_cast<uint8_t>(_opacity * inherited / 255));
}

void Node::updateColor() {
    _notifyComponents(&FComponent::componentUpdateColor);
}

void Node::setProgramState(ProgramState* state) {
    _programState = state;
    _notifyComponents(&FComponent::componentSetProgramState);
}

ProgramState* Node::programState() const {
    return _programState;
}

void Node::fSetDefaultProgramState() {
    setProgramState(nullptr);
}

// ---- Time

void Node::scheduleUpdate() {
    _wantsUpdates = true;
    _updateTicking();
}

void Node::unscheduleUpdate() {
    _wantsUpdates = false;
    _updateTicking();
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    FObjectWrapper<Action> held = action;
    action->cancel();
    // Listed before it starts, so that stopAction can find it even from within start().
    _actions.push_back(std::move(held));
    action->start(this);
    _updateTicking();
    return action;
}

void Node::stopAction(Action* action) {
    const auto found = std::ranges::find(_actions, action, &FObjectWrapper<Action>::get);
    if (found == _actions.end()) return;
    // Taken off the list before stop() runs, so a nested stopAction for the same action finds
    // nothing. The hold keeps the action alive until stop() returns.
    const FObjectWrapper<Action> held = std::move(*found);
    _actions.erase(found);
    held->stop();
    _updateTicking();
}

void Node::stopActionByTag(int tag) {
    const auto found = std::ranges::find_if(_actions, [tag](const Action* action) { return action->tag == tag; });
    if (found != _actions.end()) stopAction(*found);
}

void Node::stopAllActions() {
    if (_actions.empty()) return;
    // The member list is empty while the actions stop, so one started meanwhile joins a fresh list
    // and keeps running.
    const auto actions = std::exchange(_actions, {});
    for (Action* action : actions) action->stop();
    _updateTicking();
}

void Node::_stopSubtreeActions() {
    stopAllActions();
    // By index: what a stopped action held may take children with it.
    for (size_t i = 0; i < _children.size(); ++i) FObjectWrapper<Node>(_children[i])->_stopSubtreeActions();
}

void Node::_stepActions(float dt) {
    // Steps a copy, so actions added meanwhile wait for the next step. The target check skips
    // those that no longer belong to this node.
    for (Action* action : std::vector(_actions)) {
        if (action->target() != this) continue;
        action->step(dt);
        if (action->isDone()) stopAction(action);
    }
}

void Node::_updateTicking() {
    const bool shouldTick = _running && (_wantsUpdates || !_actions.empty());
    // A slot below 0 means that the scheduler does not have this node.
    if (shouldTick == (_schedulerSlot >= 0)) return;
    Scheduler& scheduler = Director::shared().scheduler();
    shouldTick ? scheduler._addNode(*this) : scheduler._removeNode(*this);
}

// ---- Drawing

void Node::visit(Renderer& renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    // Returns before `_movedSinceVisit` is cleared, so a move made while hidden is still reported
    // once the node is shown.
    if (!_visible) return;
    // Runs before the flags and the transform are read, so a component can still move the node for
    // this frame.
    _notifyComponents(&FComponent::componentPreDraw);
    const uint32_t flags = parentFlags | (std::exchange(_movedSinceVisit, false) ? kTransformChanged : 0);
    drawSubtree(renderer, parentTransform * nodeToParentTransform(), flags);
}

void Node::drawSubtree(Renderer& renderer, const Mat4& transform, uint32_t flags) {
    sortChildren();
    HeldNodes visible;
    for (Node* child : _children) {
        if (child->_visible) visible.emplace_back(child);
    }
    // The list is sorted, so this splits it in two: with orders -2, -1, 0 and 3, the first two are
    // drawn behind the node and the others in front.
    const auto firstInFront = std::ranges::find_if(visible, [](const Node* child) { return child->_localZOrder >= 0; });
    const auto visitChild = [&](Node* child) {
        // Skips a child that left this node while something before it was being drawn.
        if (child->_parent == this) child->visit(renderer, transform, flags);
    };

    std::for_each(visible.begin(), firstInFront, visitChild);
    draw(renderer, transform, flags);
    _drawComponents(renderer, transform, flags);
    std::for_each(firstInFront, visible.end(), visitChild);
}

}  // namespace engine
