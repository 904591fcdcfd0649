// The node as a host of components.

#include <algorithm>
#include <cstring>

#include "mod/engine/Node.h"

namespace engine {

namespace {

/// By name, so that the order is the same in every run.
bool typeComesFirst(const std::type_info* a, const std::type_info* b) {
    return std::strcmp(a->name(), b->name()) < 0;
}

}  // namespace

template <class Hook>
void Node::_forEachComponent(Hook hook) {
    if (_components.empty()) return;
    // A node that nobody holds yet would be deleted by a passing hold.
    const FObjectWrapper<Node> self = referenceCount() > 0 ? this : nullptr;
    size_t next = 0;
    while (next < _components.size()) {
        const ComponentEntry entry = _components[next];
        hook(*FObjectWrapper<FComponent>(entry.component));
        if (next < _components.size() && _components[next].type == entry.type) {
            ++next;
        } else {
            // The hook attached or removed components: go on behind the place where this one's class belongs.
            next = std::ranges::upper_bound(_components, entry.type, typeComesFirst, &ComponentEntry::type) -
                   _components.begin();
        }
    }
}

void Node::_notifyComponents(void (FComponent::*hook)()) {
    _forEachComponent([hook](FComponent& component) { (component.*hook)(); });
}

void Node::update(float dt) {
    _forEachComponent([dt](FComponent& component) { component.componentUpdate(dt); });
}

void Node::_drawComponents(Renderer& renderer, const Mat4& transform, uint32_t flags) {
    _forEachComponent([&](FComponent& component) { component.componentDraw(renderer, transform, flags); });
}

FComponent* Node::_findComponent(const std::type_info& type) const {
    for (const ComponentEntry& entry : _components) {
        if (*entry.type == type) return entry.component;
    }
    return nullptr;
}

void Node::_attachComponent(FComponent* component) {
    if (!component || component->node == this) return;
    component->retain();
    if (component->node) component->node->fRemoveComponent(component);
    component->node = this;

    const std::type_info& type = typeid(*component);
    if (FComponent* replaced = _findComponent(type)) {
        std::ranges::find(_components, replaced, &ComponentEntry::component)->component = component;
        replaced->node = nullptr;
        replaced->release();
    } else {
        _components.insert(std::ranges::upper_bound(_components, &type, typeComesFirst, &ComponentEntry::type),
                           {&type, component});
    }
}

void Node::_initializeComponent(FComponent& component) {
    component.componentPreInitialize();
    component.componentPostInitialize();
}

int Node::fRemoveComponent(FComponent* component) {
    if (!component || component->node != this) return 0;
    const FObjectWrapper<FComponent> held = component;
    component->componentOnDestroy();
    if (std::erase_if(_components, [component](const ComponentEntry& entry) { return entry.component == component; })) {
        component->node = nullptr;
        component->release();
    }
    return 1;
}

std::vector<FObjectWrapper<FComponent>> Node::fComponents() const {
    std::vector<FObjectWrapper<FComponent>> components;
    components.reserve(_components.size());
    for (const ComponentEntry& entry : _components) components.emplace_back(entry.component);
    return components;
}

void Node::_destroyComponents() {
    _notifyComponents(&FComponent::componentOnDestroy);
    const std::vector<ComponentEntry> entries = std::exchange(_components, {});
    for (const ComponentEntry& entry : entries) entry.component->node = nullptr;
    for (const ComponentEntry& entry : entries) entry.component->release();
}

}  // namespace engine
