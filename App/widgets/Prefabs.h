#pragma once

#include <functional>
#include <string>

#include "mod/engine/Node.h"

// Making prefab instances and wiring their parts, as every screen does. `instance` is any node of an instance. The
// prefabs ship with the app, so a part that is not there is a broken invariant: it is reported as an assertion and
// an empty node takes its place.

/// A new autoreleased instance; null when there is no such prefab.
engine::Node* createPrefab(const std::string& name);

/// The same, with an empty node in place of null.
engine::Node* createPrefabOrEmpty(const std::string& name);

/// The instance's node of that name.
engine::Node& partOf(engine::Node& instance, const std::string& name);

/// The component of the instance's node of that name, made when the node lacks it.
template <class T>
T& partOf(engine::Node& instance, const std::string& name) {
    return *partOf(instance, name).fRequireComponent<T>();
}

void setLabelText(engine::Node& instance, const std::string& label, const std::string& text);

/// The button owns `action`, so the action must not hold a reference on the button's own tree.
void setOnClick(engine::Node& instance, const std::string& button, std::function<void()> action);
