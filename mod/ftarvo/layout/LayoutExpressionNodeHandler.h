#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "mod/ftarvo/layout/FLayout5.h"
#include "mod/ftarvo/layout/LayoutExpressionObject.h"

/// Gives the names and functions in one node's constraints their meaning; docs/layout.md lists them. Whatever cannot
/// be resolved reports an assertion, adds no dependency and counts as 0.
class LayoutExpressionNodeHandler : public LayoutExpressionObject::IHandler {
public:
    using Path = LayoutExpressionObject::Path;
    using Arguments = LayoutExpressionObject::Arguments;

    /// One value that a node has, such as its "width".
    class Getter {
    public:
        virtual ~Getter() = default;
        /// Appends the constraints that must be calculated before getValue() can answer.
        virtual void getDependencies(engine::Node* node, FLayout5::Dependencies& out, engine::Node* rootNode) const = 0;
        virtual float getValue(engine::Node* node, const LayoutExpressionNodeProcessor& processor,
                               engine::Node* rootNode) const = 0;
    };

    class Function {
    public:
        virtual ~Function() = default;
        virtual double call(const Arguments& args) const = 0;
    };

    /// `processor` is the context of the node whose constraint is at hand. Both contexts must outlive the handler.
    LayoutExpressionNodeHandler(const LayoutExpressionNodeProcessor& processor,
                                const LayoutExpressionNodeProcessor& parentProcessor, engine::Node* rootLayoutNode);

    double get(const Path& path) override;
    void onObject(const Path& path) override;
    double callFunction(const Path& path, const Arguments& args) override;

    static double getNodeValue(engine::Node* node, const LayoutExpressionNodeProcessor& processor,
                               const std::string& name, engine::Node* rootNode);
    void fillNodeDependencies(engine::Node* node, const std::string& name, engine::Node* rootNode);

    /// What onObject() has found so far.
    FLayout5::Dependencies dependencies;

private:
    struct LookupReports;

    /// The node whose value `path` names; null for a safe-area inset and for a path that leads nowhere.
    engine::Node* _nodeOf(const Path& path, const LookupReports& reports) const;

    static const std::unordered_map<std::string_view, const Getter*> gGetters;
    static const std::unordered_map<std::string_view, const Function*> gFunctions;

    const LayoutExpressionNodeProcessor& _processor;
    const LayoutExpressionNodeProcessor& _parentProcessor;
    engine::Node* _node;
    engine::Node* _parentNode;
    engine::Node* _rootLayoutNode;
};
