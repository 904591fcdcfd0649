#pragma once

#include <string>

#include "mod/FEPlayer/FEEnumStrings.h"
#include "mod/core/FObjectsHeap.h"
#include "mod/ftarvo/layout/LayoutExpressionObject.h"

/// What an FAnimator plays: a list of curves, each of which drives one property of a node over a window of time.
class FAnimation {
public:
    enum class enAnimationType { none, positionX, positionY, sizeX, sizeY, scaleX, scaleY };

    static constexpr double kSamplesPerSecond = 60;

    /// A curve, written in `t` (seconds into its window) and `t01` (the fraction of the window) and sampled ahead of
    /// time. Any other name, and any function, reports an assertion and counts as 0.
    class ExpressionObject {
    public:
        virtual ~ExpressionObject() = default;

        /// An empty text, or one that does not compile, leaves no expression. The samples stay until fillValues().
        void setExpression(const std::string& text);
        const std::string& text() const { return _text; }

        /// Samples a window of `duration` seconds, both ends included. A window of no length has one sample, at
        /// t01 = 1. Without an expression there are no samples.
        void fillValues(double duration);

        /// The value `fraction` of the way from sample `index` to the next. There must be samples.
        double getValue(long long index, double fraction) const;
        double lastValue() const { return values[values.count - 1]; }

        FHeap<double> values;

    private:
        FObjectWrapper<LayoutExpressionObject> _expression;
        std::string _text;
    };

    class AnimationItem : public FObjectRef {
    public:
        enAnimationType type = enAnimationType::none;
        /// Seconds from the start of the animation.
        double tStart = 0;
        double tEnd = 0;
        ExpressionObject expression;
    };

    virtual ~FAnimation() = default;

    FObjectsHeap<AnimationItem> items;
};

template <>
FEEnumStrings<FAnimation::enAnimationType>::FEEnumStrings();
