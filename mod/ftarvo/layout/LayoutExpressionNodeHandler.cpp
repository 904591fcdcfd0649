/*
 * Turns the paths in an expression into nodes, and the last part of a path into a value of that
 * node. The same names are used in two steps: onObject() gathers the constraints that must be
 * calculated first, and get() reads the values once they are. Both go through _nodeOf(), so a path
 * leads to the same node each time, and then through the table of getters.
 */
#include "mod/ftarvo/layout/LayoutExpressionNodeHandler.h"

#include <optional>

#include "mod/engine/Node.h"
#include "mod/ftarvo/layout/FLayout5Reports.h"
#include "mod/ftarvo/layout/LayoutExpressionNodeProcessor.h"
#include "mod/ftarvo/layout/LayoutLoopProcessor.h"

/// Values and dependencies are looked up alike, but report under codes of their own.
struct LayoutExpressionNodeHandler::LookupReports {
    int noParentNode;
    int noRootNode;
    // Empty where a root's "parent" is let through without a report, as in get(), which then
    // answers 0.
    std::optional<int> parentOfRoot;
    int unknownNode;
    int tooManyParts;
};

namespace {

constexpr int kUnknownValue = 214;
constexpr int kUnknownDependency = 223;
constexpr int kUnknownFunction = 315;
constexpr int kDottedFunction = 320;

// True only for exactly two parts: "parent.width" belongs to "parent", but "parent" alone and
// "parent.a.width" do not.
bool isValueOf(std::string_view owner, const LayoutExpressionObject::Path& path) {
    return path.size() == 2 && path.front() == owner;
}

}  // namespace

// `_parentNode` is read through `_node`, which must stay declared before it. The processor's node
// must not be null.
LayoutExpressionNodeHandler::LayoutExpressionNodeHandler(const LayoutExpressionNodeProcessor& processor,
                                                         const LayoutExpressionNodeProcessor& parentProcessor,
                                                         engine::Node* rootLayoutNode)
    : _processor(processor),
      _parentProcessor(parentProcessor),
      _node(processor.node),
      _parentNode(_node->parent()),
      _rootLayoutNode(rootLayoutNode) {}

double LayoutExpressionNodeHandler::get(const Path& path) {
    static constexpr LookupReports kReports{
        .noParentNode = 247, .noRootNode = 248, .parentOfRoot = {}, .unknownNode = 266, .tooManyParts = 275};

    if (engine::Node* node = _nodeOf(path, kReports)) {
        // Only the parent is read in its own context; the node itself and named nodes are read in
        // this node's.
        const auto& processor = isValueOf("parent", path) ? _parentProcessor : _processor;
        return getNodeValue(node, processor, path.back(), _rootLayoutNode);
    }
    // A null node means either an inset or a failed lookup, which has been reported where a code
    // exists for it and counts as 0.
    return isValueOf("safeArea", path) ? _processor.loopProcessor.safeAreaOf(path.back()) : 0;
}

void LayoutExpressionNodeHandler::onObject(const Path& path) {
    static constexpr LookupReports kReports{
        .noParentNode = 281, .noRootNode = 282, .parentOfRoot = 289, .unknownNode = 300, .tooManyParts = 307};

    if (engine::Node* node = _nodeOf(path, kReports)) fillNodeDependencies(node, path.back(), _rootLayoutNode);
}

double LayoutExpressionNodeHandler::callFunction(const Path& path, const Arguments& args) {
    if (path.size() != 1) {
        reportLayout5(kDottedFunction);
        return 0;
    }
    const auto function = gFunctions.find(path.front());
    if (function != gFunctions.end()) return function->second->call(args);
    reportLayout5(kUnknownFunction);
    return 0;
}

double LayoutExpressionNodeHandler::getNodeValue(engine::Node* node, const LayoutExpressionNodeProcessor& processor,
                                                 const std::string& name, engine::Node* rootNode) {
    const auto getter = gGetters.find(name);
    if (getter != gGetters.end()) return getter->second->getValue(node, processor, rootNode);
    reportLayout5(kUnknownValue);
    return 0;
}

// Adds to `dependencies` without clearing it, so one handler can gather those of a whole
// expression.
void LayoutExpressionNodeHandler::fillNodeDependencies(engine::Node* node, const std::string& name,
                                                       engine::Node* rootNode) {
    const auto getter = gGetters.find(name);
    if (getter == gGetters.end()) return reportLayout5(kUnknownDependency);
    getter->second->getDependencies(node, dependencies, rootNode);
}

// For a node n, {"width"} leads to n, {"parent", "width"} to its parent and {"title", "width"} to
// whatever the processor knows as "title". A missing parent or root is reported but does not end
// the lookup, since the path may not need it.
engine::Node* LayoutExpressionNodeHandler::_nodeOf(const Path& path, const LookupReports& reports) const {
    if (!_parentNode) reportLayout5(reports.noParentNode, "parentNode");
    if (!_rootLayoutNode) reportLayout5(reports.noRootNode, "rootLayoutNode");

    if (path.size() == 1) return _node;
    if (path.size() != 2) {
        reportLayout5(reports.tooManyParts);
        return nullptr;
    }
    // The reserved owners are tested before the names, so a node named "safeArea" or "parent"
    // cannot be reached by that name.
    if (isValueOf("safeArea", path)) return nullptr;
    if (isValueOf("parent", path)) {
        // The pass ends at the root, so what lies above it is not available to expressions.
        if (_node != _rootLayoutNode) return _parentNode;
        if (reports.parentOfRoot) reportLayout5(*reports.parentOfRoot);
        return nullptr;
    }
    engine::Node* named = _processor.child(path.front());
    if (!named) reportLayout5(reports.unknownNode);
    return named;
}
