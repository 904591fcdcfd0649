#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "mod/FEPlayer/assets/FEPlayerAssetPrefab.h"
#include "mod/ftarvo/font/FFont.h"
#include "mod/ftarvo/layout/FLayoutRoot.h"
#include "tests/support/Harness.h"
#include "tests/support/Json.h"

/// Takes the assertions raised during its life. Any that the test does not take in turn fail it.
class ReportedCodes : public FAssert::IHandler {
public:
    ReportedCodes() : _previous(std::exchange(FAssert::assertHandler, this)) {}
    ~ReportedCodes() override {
        FAssert::assertHandler = _previous;
        EXPECT_THAT(_codes, testing::IsEmpty());
    }

    std::vector<int> take() { return std::exchange(_codes, {}); }

private:
    void onAssert(const FAssert& report) override { _codes.push_back(report.line); }

    FAssert::IHandler* _previous;
    std::vector<int> _codes;
};

namespace engine {
void PrintTo(const Rect& rect, std::ostream* out);
}

/// The node's rectangle in its parent.
engine::Rect frameOf(const engine::Node* node);

/// A running scene of 400 x 300 points at scale 2, filled by `root`, which has an FLayoutRoot. The safe insets are
/// 1 (left), 2 (bottom), 3 (right) and 4 (top), and the font "UI" is registered.
class LayoutFixture : public testing::Test {
protected:
    LayoutFixture();

    /// A new child of `parent` with a component T, whose property set is `keys`.
    template <class T>
    engine::Node* add(engine::Node* parent, const std::string& keys) {
        engine::Node* node = engine::Node::create();
        parent->addChild(node);
        loadKeys(node->fRequireComponent<T>(), keys);
        return node;
    }

    /// A new child of `parent` with an FLayout5 that has these constraints, by side.
    static engine::Node* constrain(engine::Node* parent, const std::string& name,
                                   const std::map<std::string, std::string>& constraints);

    /// An instance of the prefab, in the scene.
    engine::Node* instantiate(const Json::Value& prefab);

    void layOut() { root->fGetComponent<FLayoutRoot>()->updateLayout(true); }

    Harness app;
    ReportedCodes reported;
    FObjectWrapper<FFont> font;
    engine::Node* root = nullptr;

private:
    int _prefabCount = 0;
};
