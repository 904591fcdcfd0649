/*
 * Tests an animator that is loaded from JSON and writes one property of its node per item over a
 * span of time. Each test builds a node with its items, advances time in single long frames and
 * reads the node. Values set on the node by hand in between show when the animator writes and when
 * it leaves a property alone.
 */
#include "mod/ftarvo/layout/FAnimator.h"

#include "tests/mod/ftarvo/layout/LayoutTesting.h"

using testing::ElementsAre;

namespace {

class Animator : public LayoutFixture {
protected:
    // The text of otherKeys goes right before "animations", so it must end in a comma. Each call
    // adds a new node, and the fields then refer to the latest.
    void animate(const std::string& items, const std::string& otherKeys = "") {
        node = add<FAnimator>(root, "{" + otherKeys + R"("animations": [)" + items + "]}");
        animator = node->fGetComponent<FAnimator>();
    }

    static std::string item(const std::string& type, double start, double end, const std::string& expression) {
        Json::Value json;
        json["type"] = type;
        json["tStart"] = start;
        json["tEnd"] = end;
        json["expression"] = expression;
        return FJson::write(json);
    }

    // The whole time passes in one frame, so an item can start and end between two updates.
    void wait(float seconds) { app.step(1, seconds); }

    engine::Node* node = nullptr;
    FAnimator* animator = nullptr;
};

}  // namespace

TEST_F(Animator, PlaysEachItemInItsWindowAndThenStandsStill) {
    animate(item("positionX", 0, 1, "100 * t01") + "," + item("sizeY", 2, 4, "10 + t"));
    node->setPosition({-1, 7});
    node->setContentSize({5, 6});
    wait(0.125);
    EXPECT_NEAR(node->position().x, 12.5, 1e-3) << "between two samples";

    animator->isOn = false;
    wait(10);
    animator->isOn = true;
    // The 10 s spent switched off don't count, so the time is now 1.5: the first item rests at 100
    // and the second hasn't touched the height.
    wait(1.375);
    EXPECT_EQ(frameOf(node), (engine::Rect{100, 7, 5, 6}));
    wait(1.5);
    // In an expression t counts from the item's start: at time 3 it is 3 - 2 = 1, hence 10 + 1.
    EXPECT_NEAR(node->contentSize().height, 11, 1e-3);
    wait(5);
    EXPECT_EQ(node->contentSize(), (engine::Size{5, 12}));

    node->setContentSize({1, 1});
    wait(1);
    EXPECT_EQ(node->contentSize().height, 1);
}

// An empty window and one that ends before it starts must also reach t01 = 1 exactly.
TEST_F(Animator, RestsOnTheEndValueWhateverTheWindow) {
    for (const auto& [start, end] : {std::pair{0.0, 0.3}, {0.1, 0.35}, {0.5, 0.5}, {0.5, 0.25}}) {
        animate(item("positionY", start, end, "100 * t01"));
        wait(0.75);
        EXPECT_EQ(node->position().y, 100) << start << " to " << end;
    }
}

TEST_F(Animator, TheLaterRunningItemWinsEvenOverOneThatEnds) {
    animate(item("scaleX", 0, 1, "2") + "," + item("scaleX", 0, 1, "3") + "," + item("scaleX", 0, 0.25, "4"));
    node->setScale(1, 5);
    // The third item ended at 0.25 within this same frame, yet its 4 must not cover the 3 of the
    // last item still running.
    wait(0.5);
    EXPECT_EQ(node->scaleX(), 3);
    EXPECT_EQ(node->scaleY(), 5);
}

TEST_F(Animator, ALoopWrapsAndAppliesEndValuesOnceARound) {
    animate(item("sizeX", 0, 1, "100 * t01"), R"("isLoopForever": true, "loopLength": 3,)");
    wait(2);
    node->setContentSize({1, 0});
    wait(0.5);
    EXPECT_EQ(node->contentSize().width, 1);
    // The time goes from 2.5 to 3.25 and wraps to 0.25 of the new round, so the item runs again.
    wait(0.75);
    EXPECT_NEAR(node->contentSize().width, 25, 1e-3);
    wait(1);
    EXPECT_EQ(node->contentSize().width, 100);
}

TEST_F(Animator, UnknownNamesCountAsZeroAndABrokenExpressionDoesNothing) {
    animate(item("positionX", 0, 0, "1 + x + t.x + sin(1)") + "," + item("positionY", 0, 0, "1 2"));
    // The codes are taken before any frame runs, so they come from loading the expressions.
    EXPECT_THAT(reported.take(), ElementsAre(27, 16, 35, 380, 415));
    node->setPosition({9, 9});
    wait(0.25);
    EXPECT_EQ(node->position(), engine::Vec2(1, 9));
}

TEST_F(Animator, LoadingAgainKeepsWhatIsLeftOut) {
    animate(item("scaleY", 0, 1, "2 * t01") + "," + item("scaleX", 0, 1, "9"));
    // The first load shortens the list to one item and changes just its end, so at 0.5 s t01 is
    // 0.25 and the height scale 0.5. The empty object changes nothing.
    for (const char* keys : {R"({"animations": [{"tEnd": 2}]})", "{}"}) {
        FAnimator::FEPropertiesManagerObject::shared.propertiesLoad(animator, json(keys), false);
    }
    wait(0.5);
    EXPECT_NEAR(node->scaleY(), 0.5, 1e-3);
    EXPECT_EQ(node->scaleX(), 1);
}

TEST_F(Animator, FirstValuesComeFromEachPropertysEarliestItem) {
    animate(item("sizeX", 2, 3, "1") + "," + item("sizeX", 1, 3, "2 + t") + "," + item("sizeX", 1, 3, "3") + "," +
            item("sizeY", 5, 6, "4"));
    // Two width items start at 1, and the one listed first wins with 2 + 0. No frame has run, so
    // the height gets its 4 long before time 5.
    animator->_setFirstValues();
    EXPECT_EQ(node->contentSize(), (engine::Size{2, 4}));
}
