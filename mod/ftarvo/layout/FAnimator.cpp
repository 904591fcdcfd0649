/*
 * Advances a clock with the frame time and puts the values that the items have at that moment on
 * the node. In componentUpdate() one step processor gathers the end values of windows that have
 * closed, then the values of open ones, and apply() writes the result. _finished remembers whose
 * end value has been given, and it also tells when an animation that does not loop is over.
 * Wrapping and loading both empty it.
 */
#include "mod/ftarvo/layout/FAnimator.h"

#include <cmath>
#include <map>

#include "mod/ftarvo/layout/FAnimatorReports.h"
#include "mod/ftarvo/layout/FAnimatorStepProcessor.h"

using Item = FAnimation::AnimationItem;

void FAnimator::componentPreInitialize() {
    node->scheduleUpdate();
}

void FAnimator::componentUpdate(float dt) {
    if (!_isPlaying || !isOn) return;
    _lifeTime += dt;
    if (_isLooping() && _lifeTime >= _loopLength) _wrap();

    // Running items come second, so that they override those that end in the same frame.
    FAnimatorStepProcessor frame(*node);
    for (const Item* item : animation.items) {
        // insert() reports true the first time only, so an end value is written once and does not
        // fight whatever sets the property afterwards.
        if (item->tEnd <= _lifeTime && _finished.insert(item).second) frame.finish(*item);
    }
    for (const Item* item : animation.items) {
        if (item->tStart <= _lifeTime && _lifeTime < item->tEnd) frame.step(*item, _lifeTime - item->tStart);
    }
    frame.apply();

    if (!_isLooping() && std::ssize(_finished) >= animation.items.count) _isPlaying = false;
}

void FAnimator::_setFirstValues() {
    std::map<FAnimation::enAnimationType, const Item*> earliest;
    for (const Item* item : animation.items) {
        // A type seen for the first time gets a null entry here. On equal start times the item
        // listed first stays.
        const Item*& first = earliest[item->type];
        if (!first || item->tStart < first->tStart) first = item;
    }

    FAnimatorStepProcessor frame(*node);
    for (const auto& [type, item] : earliest) frame.step(*item, 0);
    frame.apply();
}

void FAnimator::_wrap() {
    // Whole loops are taken off at once, so one long frame is enough to skip several: with a
    // length of 2, a time of 5 becomes 5 - 2 * 2 = 1.
    _lifeTime -= _loopLength * std::floor(_lifeTime / _loopLength);
    if (!(_lifeTime >= 0 && _lifeTime < _loopLength)) {
        report(FAnimatorReport::wrapOutOfRange, "_lifeTime >= 0 && _lifeTime < _loopLength");
    }
    _finished.clear();
}

FAnimator::FEPropertiesManagerObject FAnimator::FEPropertiesManagerObject::shared(
    "1111-0000-FAnimator", kAnimatorSource, static_cast<int>(FAnimatorReport::wrongClass));

void FAnimator::propertiesManagers(Managers& managers) {
    FComponent::propertiesManagers(managers);
    managers.add(&FEPropertiesManagerObject::shared);
}

void FAnimator::FEPropertiesManagerObject::loadJson(FAnimator& animator, const Json::Value& json, bool useDefaults) {
    const auto readItem = [useDefaults](Item* item, const Json::Value& element) {
        const Item defaults;
        const Item& fallback = useDefaults ? defaults : *item;
        item->type = feDeserializeEnumV(fallback.type, FJson::member(element, "type"));
        item->tStart = feDeserializeV(static_cast<float>(fallback.tStart), FJson::member(element, "tStart"));
        item->tEnd = feDeserializeV(static_cast<float>(fallback.tEnd), FJson::member(element, "tEnd"));
        item->expression.setExpression(
            feDeserializeV(fallback.expression.text(), FJson::member(element, "expression")));
        // Comes last, because the samples depend on the expression and on both times.
        item->expression.fillValues(item->tEnd - item->tStart);
    };

    // With `useDefaults` the fallback is true here and, by the mirrored form below, false for
    // isLoopForever; otherwise it is the present value.
    animator.isOn = feDeserializeV(useDefaults || animator.isOn, json["isOn"]);
    if (useDefaults || !json["animations"].isNull()) {
        feDeserializeArray(animator.animation.items, useDefaults, json["animations"], readItem);
    }
    animator.isLoopForever = feDeserializeV(!useDefaults && animator.isLoopForever, json["isLoopForever"]);
    animator._loopLength = feDeserializeV(useDefaults ? 0 : animator._loopLength, json["loopLength"]);
    // Items may have been dropped or given other windows.
    animator._finished.clear();
}
