#pragma once

#include <string>
#include <utility>
#include <vector>

#include "mod/engine/Director.h"
#include "mod/ftarvo/FButtonPerformer.h"
#include "mod/ftarvo/FScene.h"
#include "tests/support/Harness.h"
#include "tests/support/Json.h"

using engine::Node;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

/// A running FScene of 400 x 600 points with one open window, and a log for what the controls report.
class ControlsTest : public testing::Test {
protected:
    using Log = std::vector<std::string>;

    ControlsTest() {
        engine::Director::shared().replaceScene(scene);
        scene->windowsManager.open(screen->fRequireComponent<FWindow>(), false);
        app.step();
    }

    /// The scene goes first, while everything that its controls point at is still there.
    void TearDown() override {
        engine::Director::shared().replaceScene(engine::create<engine::Scene>());
        app.step();
    }

    static Node* addNode(Node* parent, engine::Rect rect) {
        Node* node = Node::create();
        node->setPosition({rect.x, rect.y});
        node->setContentSize({rect.width, rect.height});
        parent->addChild(node);
        return node;
    }

    /// A button that logs its name when it is clicked.
    FButtonPerformer* addButton(Node* parent, engine::Rect rect, const std::string& name) {
        auto* button = addNode(parent, rect)->fRequireComponent<FButtonPerformer>();
        button->onClick = note(name);
        return button;
    }

    /// A callback that logs `entry`.
    std::function<void(const void*)> note(std::string entry) {
        return [this, entry](const void*) { log.push_back(entry); };
    }

    Log takeLog() { return std::exchange(log, {}); }

    Log log;
    Harness app{{.boot = Boot::EngineOnly, .size = {400, 600}}};
    FScene* scene = FScene::create();
    Node* screen = Node::create();
};
