#include "mod/engine/Actions.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <vector>

#include "mod/engine/Node.h"

namespace engine {

namespace {

/// An action that reads what it needs of its node when it starts, and answers the function that plays it.
class Tween final : public IntervalAction {
public:
    using Player = std::function<void(float t)>;
    using Starter = std::function<Player(Node&)>;

    Tween(float duration, Starter starter) : IntervalAction(duration), _starter(std::move(starter)) {}

    void start(Node* target) override {
        IntervalAction::start(target);
        _player = _starter(*target);
    }

    // Through a copy: a called function may start this very action again.
    void update(float t) override { Player{_player}(t); }

private:
    Starter _starter;
    Player _player;
};

/// Plays other actions, each in its own window of the time.
class Timeline final : public IntervalAction {
public:
    struct Track {
        FObjectWrapper<IntervalAction> action;
        float startTime;
        bool finished = false;
    };

    /// The timeline sees t ^ (1 / easeRate).
    Timeline(float duration, std::vector<Track> tracks, float easeRate)
        : IntervalAction(duration), _tracks(std::move(tracks)), _easeRate(easeRate) {}

    void start(Node* target) override {
        IntervalAction::start(target);
        for (Track& track : _tracks) track.finished = false;
    }

    void stop() override {
        for (Track& track : _tracks) track.action->stop();
        IntervalAction::stop();
    }

    void update(float t) override {
        const float now = std::pow(t, 1 / _easeRate) * duration();
        for (Track& track : _tracks) {
            // An earlier track may have stopped the whole timeline.
            if (!target()) return;
            if (track.finished || (t < 1 && now < track.startTime)) continue;
            IntervalAction& action = *track.action;
            if (!action.target()) action.start(target());
            track.finished = t >= 1 || now - track.startTime >= action.duration();
            action.update(track.finished ? 1 : (now - track.startTime) / action.duration());
            if (track.finished) action.stop();
        }
    }

private:
    std::vector<Track> _tracks;
    float _easeRate;
};

class Forever final : public Action {
public:
    explicit Forever(IntervalAction* action) : _action(action) {}

    void start(Node* target) override {
        Action::start(target);
        _action->start(target);
    }

    void stop() override {
        _action->stop();
        Action::stop();
    }

    void step(float dt) override {
        _action->step(dt);
        if (!target() || !_action->isDone()) return;
        const double length = _action->duration();
        const double overrun = length > 0 ? std::fmod(std::max(_action->elapsed() - length, 0.0), length) : 0;
        _action->start(target());
        if (overrun > 0) _action->step(static_cast<float>(overrun));
    }

    bool isDone() const override { return false; }

private:
    FObjectWrapper<IntervalAction> _action;
};

IntervalAction* fadeTo(float duration, float opacity) {
    return create<Tween>(duration, [opacity](Node& node) {
        return [&node, from = static_cast<float>(node.opacity()), opacity](float t) {
            node.setOpacity(static_cast<uint8_t>(std::lround(glm::mix(from, opacity, t))));
        };
    });
}

IntervalAction* timeline(std::initializer_list<IntervalAction*> actions, bool oneAfterTheOther, float easeRate) {
    std::vector<Timeline::Track> tracks;
    float end = 0;
    for (IntervalAction* action : actions) {
        const float startTime = oneAfterTheOther ? end : 0;
        tracks.push_back({action, startTime});
        end = std::max(end, startTime + action->duration());
    }
    return create<Timeline>(end, std::move(tracks), easeRate);
}

}  // namespace

namespace actions {

IntervalAction* delay(float duration) {
    return create<Tween>(duration, [](Node&) { return [](float) {}; });
}

IntervalAction* call(std::function<void()> function) {
    return create<Tween>(0.0f, [function = std::move(function)](Node&) {
        return [&function](float) {
            if (function) function();
        };
    });
}

IntervalAction* moveTo(float duration, Vec2 position) {
    return create<Tween>(duration, [position](Node& node) {
        return [&node, from = node.position(), position](float t) { node.setPosition(glm::mix(from, position, t)); };
    });
}

IntervalAction* scaleTo(float duration, float scale) {
    return create<Tween>(duration, [scale](Node& node) {
        return [&node, from = Vec2(node.scaleX(), node.scaleY()), scale](float t) {
            node.setScale(glm::mix(from.x, scale, t), glm::mix(from.y, scale, t));
        };
    });
}

IntervalAction* rotateBy(float duration, float degrees) {
    return create<Tween>(duration, [degrees](Node& node) {
        // Whole turns are dropped, so that an endless spin never runs out of precision.
        return [&node, from = std::fmod(node.rotation(), 360.0f), degrees](float t) {
            node.setRotation(from + degrees * t);
        };
    });
}

IntervalAction* fadeIn(float duration) {
    return fadeTo(duration, 255);
}

IntervalAction* fadeOut(float duration) {
    return fadeTo(duration, 0);
}

IntervalAction* sequence(std::initializer_list<IntervalAction*> steps) {
    return timeline(steps, true, 1);
}

IntervalAction* together(std::initializer_list<IntervalAction*> parts) {
    return timeline(parts, false, 1);
}

IntervalAction* easeOut(IntervalAction* action, float rate) {
    return timeline({action}, false, rate);
}

Action* forever(IntervalAction* action) {
    return create<Forever>(action);
}

}  // namespace actions

float backEaseOut(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    const float rest = t - 1;
    return 1 + rest * rest * (kTenPercentOvershoot * t + rest);
}

}  // namespace engine
