// LayoutExpressionNodeHandler::gFunctions: the functions that a constraint can call.

#include <algorithm>
#include <functional>

#include "mod/engine/Director.h"
#include "mod/ftarvo/layout/FLayout5Reports.h"
#include "mod/ftarvo/layout/LayoutExpressionNodeHandler.h"

namespace LayoutExpressionNodeHandlerFunctions {
namespace {

using Arguments = LayoutExpressionObject::Arguments;
using Function = LayoutExpressionNodeHandler::Function;

constexpr int kMinWithoutArguments = 819;
constexpr int kMaxWithoutArguments = 837;
constexpr int kPixelArgumentCount = 855;

/// The argument that comes first in `Order`.
template <class Order, int noArgumentsReport>
class FunctionExtreme final : public Function {
public:
    // `std::min_element` returns the argument that `Order` puts first: for `max(3, 7)`,
    // `std::greater` puts 7 before 3, so the smallest by that order is 7. An empty list must be
    // caught beforehand, because there the algorithm returns the end position, which may not be
    // dereferenced.
    double call(const Arguments& args) const override {
        if (!args.isEmpty()) return *std::min_element(args.begin(), args.end(), Order());
        reportLayout5(noArgumentsReport);
        return 0;
    }
};

using FunctionMin = FunctionExtreme<std::less<>, kMinWithoutArguments>;
using FunctionMax = FunctionExtreme<std::greater<>, kMaxWithoutArguments>;

/// Screen pixels as points.
class FunctionPixel final : public Function {
public:
    // Takes exactly one argument and divides by the scale factor: with a factor of 2, `px(10)` is
    // 5 points. Any other count is reported and gives 0.
    double call(const Arguments& args) const override {
        if (args.count == 1) return args[0] / engine::Director::shared().contentScaleFactor();
        reportLayout5(kPixelArgumentCount);
        return 0;
    }
};

const FunctionMin functionMin;
const FunctionMax functionMax;
const FunctionPixel functionPixel;

}  // namespace
}  // namespace LayoutExpressionNodeHandlerFunctions

using namespace LayoutExpressionNodeHandlerFunctions;

// The keys view string literals and the values point at the constants above, so the map owns
// nothing and no entry is ever freed.
const std::unordered_map<std::string_view, const Function*> LayoutExpressionNodeHandler::gFunctions = {
    {"min", &functionMin},
    {"max", &functionMax},
    {"px", &functionPixel},
};
