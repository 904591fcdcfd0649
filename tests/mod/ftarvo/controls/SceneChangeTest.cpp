/*
 * Replaces a running scene through FTransitionScene while a finger taps the same spot after each
 * step, and records in which frame each stage happens. The old, next and fallback buttons share
 * one rectangle, so the log also tells which of them a tap reached: an "old" entry would mean that
 * a tap got through during the change.
 */
#include "mod/ftarvo/FTransitionScene.h"
#include "mod/ftarvo/FWeakNode.h"
#include "tests/mod/ftarvo/controls/ControlsTest.h"

namespace {

class NextScreen : public FWindow {};

struct Covers : FTransitionSceneAnimation {
    Node* transitionCreateInPopup() override { return _make(); }
    Node* transitionCreateTransitionScene() override { return _make(); }
    Node* transitionCreateOutPopup() override { return _make(); }

    bool isBroken = false;

private:
    Node* _make() const { return isBroken ? nullptr : Node::create(); }
};

class SceneChange : public ControlsTest {
protected:
    static constexpr engine::Rect kButton{0, 0, 100, 100};

    /// Changes the scene with a finger tapping in every frame, until a tap gets through. Logs with frame numbers.
    void change(bool loads, bool waits) {
        const auto noteFrame = [this](const std::string& entry) { log.push_back(entry + " " + std::to_string(frame)); };
        const auto addLastButton = [=, this](Node* parent, const std::string& name) {
            // Replaces the callback that addButton() has set. The name and noteFrame are captured
            // by copy because the button can outlive this call of change().
            addButton(parent, kButton, "")->onClick = [=, this](FButtonPerformer*) {
                noteFrame(name);
                isDone = true;
            };
        };
        const auto loader = [=](NextScreen& window) {
            noteFrame("load");
            window.onOpened = [=](FWindow*) { noteFrame("opened"); };
            addLastButton(window.node, "next");
            return loads;
        };
        const auto fallback = [=] {
            Node* node = Node::create();
            addLastButton(node, "fallback");
            return node->fRequireComponent<FWindow>();
        };
        const auto prepare = [=] {
            noteFrame("prepare");
            return waits;
        };
        FTransitionScene::changeScene<NextScreen>(scene->windowsManager, covers, loader, fallback, prepare);
        // The step comes before the tap, so a window that opens in frame 37 can be tapped in frame
        // 37. The limit ends the loop if no tap gets through.
        while (!isDone && ++frame < 100) {
            app.step();
            app.touchDown({50, 50});
            app.touchUp({50, 50});
        }
    }

    FButtonPerformer* oldButton = addButton(screen, kButton, "old");
    FObjectWrapper<Covers> covers{new Covers};
    int frame = 0;
    bool isDone = false;
};

TEST_F(SceneChange, LoadsUnderTheCoverAndLetsNoTouchThrough) {
    FWeakNode oldScene;
    oldScene = scene;
    change(true, false);
    EXPECT_THAT(log, ElementsAre("prepare 19", "load 19", "opened 37", "next 37"));
    // The old scene is destroyed by now, so the fixture's `scene` must not be used after change().
    EXPECT_EQ(oldScene.get(), nullptr);
    EXPECT_EQ(covers->referenceCount(), 1);
}

TEST_F(SceneChange, PrepareMayAskForOneMoreFrame) {
    // The true from prepare moves the load from frame 19 to 20, and the later entries follow by
    // one. Prepare itself is not asked again.
    change(true, true);
    EXPECT_THAT(log, ElementsAre("prepare 19", "load 20", "opened 38", "next 38"));
}

TEST_F(SceneChange, AFailedLoadShowsTheFallback) {
    change(false, false);
    EXPECT_THAT(log, ElementsAre("prepare 19", "load 19", "fallback 37"));
}

TEST_F(SceneChange, GoesOnWithoutItsCovers) {
    covers->isBroken = true;
    app.expectAssertion("#node#");
    change(true, false);
    EXPECT_THAT(log, ElementsAre("prepare 2", "load 2", "opened 2", "next 2"));
}

}  // namespace
