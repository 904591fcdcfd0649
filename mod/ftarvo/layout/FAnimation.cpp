/*
 * Samples a curve's expression ahead of time, so that playing it takes a lookup and a linear blend
 * instead of an evaluation. setExpression() swaps the expression alone, so fillValues() has to
 * follow before getValue() or lastValue() speaks for the new text. While sampling, a small handler
 * answers the names in the expression.
 */
#include "mod/ftarvo/layout/FAnimation.h"

#include <algorithm>
#include <cmath>

#include "mod/ftarvo/layout/FAnimatorReports.h"

namespace {

class FAnimationCalculationHandler final : public LayoutExpressionObject::IHandler {
public:
    FAnimationCalculationHandler(double t, double t01) : _t(t), _t01(t01) {}

    double get(const LayoutExpressionObject::Path& path) override {
        const bool isDotted = path.size() != 1;
        if (!isDotted && path.front() == "t") return _t;
        if (!isDotted && path.front() == "t01") return _t01;
        report(isDotted ? FAnimatorReport::dottedName : FAnimatorReport::unknownName);
        return 0;
    }

    void onObject(const LayoutExpressionObject::Path&) override {}

    double callFunction(const LayoutExpressionObject::Path&, const LayoutExpressionObject::Arguments&) override {
        report(FAnimatorReport::functionCalled);
        return 0;
    }

private:
    double _t;
    double _t01;
};

}  // namespace

template <>
FEEnumStrings<FAnimation::enAnimationType>::FEEnumStrings() {
    using enum FAnimation::enAnimationType;
    reg(none, "none");
    reg(positionX, "positionX");
    reg(positionY, "positionY");
    reg(sizeX, "sizeX");
    reg(sizeY, "sizeY");
    reg(scaleX, "scaleX");
    reg(scaleY, "scaleY");
}

void FAnimation::ExpressionObject::setExpression(const std::string& text) {
    _text = text;
    _expression = LayoutExpressionObject::objectFor(text);
}

void FAnimation::ExpressionObject::fillValues(double duration) {
    values.clear();
    if (!_expression) return;

    // Rounding up makes the samples cover the whole window: 0.12 s gives ceil(7.2) = 8 steps and
    // nine samples, the last at t = 8 / 60, slightly past the end, with t01 = 1. A negative
    // duration counts as 0.
    const double steps = std::max(0.0, std::ceil(duration * kSamplesPerSecond));
    for (long long step = 0; step <= steps; ++step) {
        FAnimationCalculationHandler handler(step / kSamplesPerSecond, steps > 0 ? step / steps : 1);
        values.add(_expression->calculate(&handler));
    }
}

double FAnimation::ExpressionObject::getValue(long long index, double fraction) const {
    if (index >= values.count) report(FAnimatorReport::sampleOutOfRange, "index < values.count");
    // The last sample has no successor to blend with.
    if (index + 1 >= values.count) return lastValue();
    return values[index] + (values[index + 1] - values[index]) * fraction;
}
