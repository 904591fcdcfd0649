#pragma once

#include "mod/engine/Object.h"

namespace engine {

class Node;

/// Something that a node does over time; see Node::runAction. One action runs on one node at a time.
class Action : public Object {
public:
    /// For Node::stopActionByTag.
    int tag = -1;

    /// The node it runs on; null before it starts and after it has ended or been stopped.
    Node* target() const { return _target; }
    /// Stops it wherever it runs.
    void cancel();

    virtual void start(Node* target) { _target = target; }
    virtual void stop() { _target = nullptr; }
    /// Moves it on by `dt` seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;

private:
    Node* _target = nullptr;
};

/// An action of a fixed length, told its progress on every step.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float duration) : _duration(duration > 0 ? duration : 0) {}

    float duration() const { return _duration; }
    /// Seconds since it started; the last step may take it past the duration.
    double elapsed() const { return _elapsed; }

    void start(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return _done; }
    /// `t` runs from 0 to 1, and is 1 exactly once: in the last call.
    virtual void update(float t) = 0;

private:
    float _duration;
    double _elapsed = 0;
    bool _done = false;
};

/// An action that is over with its first step.
class InstantAction : public IntervalAction {
public:
    InstantAction() : IntervalAction(0) {}
};

}  // namespace engine
