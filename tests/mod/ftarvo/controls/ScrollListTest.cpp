/*
 * Drags, flings and scrolls a list, then checks its positions, its visibility reports and its draw
 * counts. The fixture is the list's handler and passes each visibility report on to
 * `onUpdateVisible` if a test has set it. settle() steps the app until the list rests, so its last
 * entry is the resting place. One test plays the same random script against a plain model and the
 * real list, and another compares the times of a short and a long list.
 */
#include <chrono>
#include <random>

#include "mod/ftarvo/FScrollCtrl.h"
#include "tests/mod/ftarvo/controls/ControlsTest.h"

namespace {

using Item = FScrollCtrl::Item;

/// A vertical list with a view of 400 points, from y = 100 to 500.
class ScrollList : public ControlsTest, public FScrollCtrl::IHandler {
protected:
    ScrollList() { list->handler = this; }

    void scrollCtrlScrolled(FScrollCtrl*) override {}
    void scrollCtrlUpdateVisible(FScrollCtrl*, Item& item) override {
        if (onUpdateVisible) onUpdateVisible(item);
    }
    bool scrollCtrlLimitPosition(FScrollCtrl*, double* target) override {
        if (snapsToRows) *target = std::round(*target / 100) * 100;
        return snapsToRows;
    }

    void addRows(int count) {
        for (int row = 0; row < count; ++row) list->addItem(Node::create(), 100);
    }

    /// Lets go at `speed` points a second, one frame's way from where the list was.
    void fling(float speed) {
        const Vec2 end{200, 300 + speed * Harness::kFrameTime};
        app.touchDown({200, 300});
        // Puts one frame of time between the touch and its move, so that distance over time gives
        // `speed`. A negative speed moves the finger down, towards the start of the list.
        app.step();
        app.touchMove(end);
        app.touchUp(end);
    }

    /// Every position from now until the list rests.
    std::vector<double> settle() {
        std::vector<double> path{list->scrollPosition()};
        // The first entry is the position before any step, so five entries stand for four frames.
        // The cap of 600 entries ends the loop for a list that does not come to rest.
        while (list->isAnimating() && path.size() < 600) {
            app.step();
            path.push_back(list->scrollPosition());
        }
        return path;
    }

    std::vector<double> positions() const {
        std::vector<double> all;
        for (const Item* item : list->items()) all.push_back(item->position());
        return all;
    }

    FScrollCtrl* list = addNode(screen, {50, 100, 300, 400})->fRequireComponent<FScrollCtrl>();
    std::function<void(Item&)> onUpdateVisible;
    bool snapsToRows = false;
};

TEST_F(ScrollList, KeepsItsItemsContiguousFromTheTopDown) {
    Item* first = list->addItem(Node::create(), 10);
    Item* last = list->addItem(Node::create(), 30);
    // The lengths become 10, 20, 30 and then 5, 10, 20, 30, hence the starts 0, 5, 15 and 35.
    list->addItem(nullptr, 20, 1);
    list->addItem(nullptr, 5, 0);
    EXPECT_THAT(positions(), ElementsAre(0, 5, 15, 35));
    list->setItemSize(first, 50);
    list->removeItemAt(0);
    EXPECT_THAT(positions(), ElementsAre(0, 50, 70));
    EXPECT_EQ(last->node()->toWorldSpace({0, 0}), Vec2(50, 400));
    EXPECT_EQ(last->node()->contentSize(), (engine::Size{300, 30}));

    onUpdateVisible = [&](Item& item) { log.push_back(&item == first && !item.isVisible() ? "first hidden" : "?"); };
    list->clear([&](const Item& item) { return &item == first; });
    EXPECT_THAT(positions(), ElementsAre(0, 20));
    EXPECT_EQ(list->contentLength(), 50);
    list->clear();
    EXPECT_EQ(list->contentLength(), 0);
    EXPECT_THAT(list->mover()->children(), IsEmpty());
    EXPECT_THAT(log, ElementsAre("first hidden"));
}

TEST_F(ScrollList, AHorizontalListMeasuresAndMovesAlongItsWidth) {
    loadKeys(list, R"({"isHorizontal": true})");
    addRows(10);
    list->scrollToEnd();
    EXPECT_EQ(list->scrollPosition(), 700);
    app.touchDown({100, 300});
    app.touchMove({150, 350});
    // The end is at 1000 - 300 = 700, and 50 points to the right bring the list back to 650. Row 7
    // starts at 700, so it shows 50 points from the list's left edge at x = 50. The vertical part
    // of the drag has no effect.
    EXPECT_EQ(list->items()[7]->node()->toWorldSpace({0, 0}), Vec2(100, 100));
}

TEST_F(ScrollList, StretchesByHalfPastItsEdgesAndGlidesBack) {
    // Ten rows are 1000 long, so the farthest position is 600. Two rows are shorter than the view
    // and rest at 0 whichever way they are pulled. Past an edge, 40 points of finger count as 20.
    const struct {
        int rows;
        double start, drag, stretched, rest;
    } cases[] = {{10, 0, -40, -20, 0}, {10, 600, 40, 620, 600}, {2, 0, 40, 20, 0}, {2, 0, -40, -20, 0}};
    for (const auto& c : cases) {
        list->clear();
        addRows(c.rows);
        list->scrollToPosition(c.start, false);
        app.touchDown({200, 300});
        app.touchMove({200, 300 + c.drag});
        EXPECT_EQ(list->scrollPosition(), c.stretched);
        app.touchUp({200, 300 + c.drag});
        const auto path = settle();
        EXPECT_EQ(path.back(), c.rest);
        // That is about 0.063 s, just under four frames of 1/60 s, and the starting position makes
        // the fifth entry.
        EXPECT_EQ(path.size(), 5u) << "20 points take sqrt(2 * 20 / 10000) s";
    }
}

TEST_F(ScrollList, AFlingBrakesEvenlyUntilAFingerCatchesIt) {
    addRows(50);
    loadKeys(list, R"({"AMultiplier": 0.5})");
    fling(3000);
    // The drag covers 3000 / 60 = 50 points. Half the usual braking of 10000 adds a glide of 900,
    // so the list rests at 950, well short of its end at 4600.
    EXPECT_NEAR(settle().back(), 50 + 3000.0 * 3000 / (2 * 5000), 0.1);

    fling(3000);
    app.step(5);
    app.touchDown({200, 300});
    EXPECT_FALSE(list->isAnimating());
}

TEST_F(ScrollList, AFlingOverAnEdgeOvershootsAndComesBack) {
    addRows(10);
    // At 9000 points a second the half view limits the overshoot, at 3000 the threefold braking does.
    for (const auto& [speed, overshoot] : {std::pair{9000, 200.0}, {3000, 400 / 6.0}, {-3000, 400 / 6.0}}) {
        SCOPED_TRACE(speed);
        const double edge = speed > 0 ? 600 : 0;
        list->scrollToPosition(300, false);
        fling(speed);
        const auto path = settle();
        const double farthest = speed > 0 ? std::ranges::max(path) : std::ranges::min(path);
        // At 3000 the drag takes the list from 300 to 350, which leaves 250 points to the edge.
        // The squared speed falls from 9000000 to 4000000 on the way, and braking at 30000 then
        // takes 4000000 / 60000, about 66.7 points. The tolerance leaves room for a peak between
        // two frames.
        EXPECT_NEAR(std::abs(farthest - edge), overshoot, 4);
        EXPECT_NEAR(path[path.size() - 2], edge, 15) << "no jump at the end";
        EXPECT_EQ(path.back(), edge);
    }
}

TEST_F(ScrollList, TheHandlerMayChooseWhereItRests) {
    addRows(50);
    snapsToRows = true;
    // A drag of 30 points and a glide of 1800 * 1800 / 20000 = 162 would end at 192, which the
    // handler rounds to 200. The cancelled drag below leaves the list at 270, and it goes to 300,
    // so a cancel asks the handler too.
    fling(1800);
    EXPECT_EQ(settle().back(), 200);
    app.touchDown({200, 300});
    app.touchMove({200, 370});
    app.touchCancel({200, 370});
    EXPECT_EQ(settle().back(), 300);
}

TEST_F(ScrollList, ATapReachesAButtonAndADragTakesItAway) {
    addRows(10);
    FButtonPerformer* button = addButton(list->items()[1]->node(), {0, 0, 300, 100}, "click");
    app.drag({200, 330}, {200, 339}, 0.02f);
    EXPECT_THAT(takeLog(), ElementsAre("click"));
    EXPECT_EQ(settle().back(), 0);

    app.touchDown({200, 330});
    // Over a button the first 10 points of a drag do not scroll: the 9 above still ended in a
    // click, while 15 take the press away and scroll by 5.
    app.touchMove({200, 345});
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(list->scrollPosition(), 5);
    app.touchMove({200, 360});
    EXPECT_EQ(list->scrollPosition(), 20);
    app.touchUp({200, 360});
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(ScrollList, BringsAnItemIntoViewByTheShortestWay) {
    addRows(20);
    // The view starts out at 500 to 900, and -10 leaves a margin of 10. Row 2 gives 200 - 10 =
    // 190. Row 6 is in view already and moves only when aligned, to 590. Row 10 ends at 1100 and
    // gives 1100 + 10 - 400 = 710. Row 19 would give 1890 but stops at the farthest position,
    // 1600.
    const struct {
        int row;
        bool alignStart;
        double position;
    } cases[] = {{2, false, 190}, {6, false, 500}, {10, false, 710}, {6, true, 590}, {19, true, 1600}};
    for (const auto& c : cases) {
        list->scrollToPosition(500, false);
        list->scrollForVisible(list->items()[c.row], -10, c.alignStart, true);
        EXPECT_EQ(settle().back(), c.position) << "row " << c.row;
    }
    list->node->setContentSize({300, 500});
    EXPECT_EQ(list->scrollPosition(), 1500);
}

/// The list's rule told the slow way: each scroll looks at every item, in order.
struct PlainList {
    struct Row {
        double length;
        bool isVisible = false;
    };

    void scrollTo(double to, const std::function<void(long long)>& report) {
        position = to;
        // A report may change the rows and the position, so both are read anew on each turn. The
        // index is not corrected: when a row at or before it is removed, the loop passes over the
        // row that moves up.
        for (size_t index = 0; index < rows.size(); ++index) {
            double start = 0;
            for (size_t before = 0; before < index; ++before) start += rows[before].length;
            const bool isInView = position <= start + rows[index].length && start <= position + 400;
            if (std::exchange(rows[index].isVisible, isInView) != isInView) report(index);
        }
    }

    std::vector<Row> rows;
    double position = 0;
};

/// Scrolls at random while the reports insert, remove, resize and scroll at random. Answers the reports.
struct Mischief {
    std::function<long long()> count;
    std::function<void(long long, double)> insert, resize;
    std::function<void(long long)> remove;
    std::function<void(double)> scrollTo;

    void onReport(long long index, bool visible) {
        // Recorded before acting, because a scroll from here causes further reports, and those
        // have to come later in the sequence.
        reports.emplace_back(index, visible);
        switch (below(24)) {
            case 0: return insert(below(count() + 1), 25.0 * below(5));
            case 1: return remove(below(2) ? index : below(count()));
            case 2: return resize(below(count()), 25.0 * below(5));
            case 3: return below(4) ? void() : scrollTo(25.0 * below(200));
        }
    }

    void run() {
        for (int row = 0; row < 100; ++row) insert(row, 25.0 * below(5));
        for (int scroll = 0; scroll < 400; ++scroll) scrollTo(25.0 * below(200) - 500);
    }

    long long below(long long limit) { return static_cast<long long>(random() % limit); }

    // Both runs start from the same seed and draw the same numbers as long as their reports agree.
    // A single difference puts everything after it out of step.
    std::mt19937 random{7};
    std::vector<std::pair<long long, bool>> reports{};
};

TEST_F(ScrollList, ReportsExactlyWhatLookingAtEveryItemWould) {
    PlainList plain;
    Mischief expected{
        .count = [&] { return std::ssize(plain.rows); },
        .insert = [&](long long index, double length) { plain.rows.insert(plain.rows.begin() + index, {length}); },
        .resize = [&](long long index, double length) { plain.rows[index].length = length; },
        .remove = [&](long long index) { plain.rows.erase(plain.rows.begin() + index); },
        .scrollTo =
            [&](double to) {
                plain.scrollTo(to, [&](long long index) { expected.onReport(index, plain.rows[index].isVisible); });
            },
    };
    Mischief actual{
        .count = [&] { return list->items().count; },
        .insert = [&](long long index, double length) { list->addItem(nullptr, length, index); },
        .resize = [&](long long index, double length) { list->setItemSize(list->items()[index], length); },
        .remove = [&](long long index) { list->removeItemAt(index); },
        .scrollTo = [&](double to) { list->scrollToPosition(to, false); },
    };
    onUpdateVisible = [&](Item& item) {
        // Rows are added without a node and get one when they first come into view. This has to
        // happen before onReport(), which may remove the item.
        if (item.isVisible() && !item.node()) list->setItemNode(&item, Node::create());
        actual.onReport(list->items().indexof(&item), item.isVisible());
    };
    expected.run();
    actual.run();
    onUpdateVisible = nullptr;
    // Guards against a script that hardly reports anything, for which the comparison below would
    // prove little.
    EXPECT_GT(expected.reports.size(), 4000u);
    EXPECT_EQ(actual.reports, expected.reports);
}

struct DrawCounter : FComponent {
    void componentPreDraw() override { ++draws; }
    int draws = 0;
};

TEST_F(ScrollList, DrawsTheRowsInViewAndWhateverElseTheMoverCarries) {
    addRows(10);
    list->scrollToPosition(150, false);
    const auto drawsOf = [](Node* node) { return node->fRequireComponent<DrawCounter>()->draws; };
    const auto drawsOfRows = [&] {
        std::vector<int> draws;
        for (const Item* item : list->items()) draws.push_back(drawsOf(item->node()));
        return draws;
    };
    // The first call attaches the counters, so the rows count both steps, while `extra` gets its
    // counter between the two and counts one. At 150 the view reaches to 550, which takes in rows
    // 1 to 5.
    drawsOfRows();
    app.step();
    Node* extra = addNode(list->mover(), {});
    drawsOf(extra);
    app.step();
    EXPECT_THAT(drawsOfRows(), ElementsAre(0, 2, 2, 2, 2, 2, 0, 0, 0, 0));
    EXPECT_EQ(drawsOf(extra), 1);
}

TEST_F(ScrollList, AHundredTimesTheRowsCostNoMorePerFrameOrPerRow) {
    const auto quickest = [](const std::function<void()>& work) {
        std::chrono::duration<double> best{1e9};
        for (int round = 0; round < 15; ++round) {
            const auto start = std::chrono::steady_clock::now();
            work();
            best = std::min<decltype(best)>(best, std::chrono::steady_clock::now() - start);
        }
        return best.count();
    };
    const auto measure = [&](int rows) {
        list->clear();
        addRows(rows);
        const double frames = quickest([&] {
            for (int frame = 0; frame < 100; ++frame) {
                list->scrollToPosition(rows * 50 + frame * 20 - 1000, false);
                list->node->visit(engine::Director::shared().renderer(), engine::Mat4(1), 0);
            }
        });
        // Appended rows stay in the list, so the frames are timed first. Fifteen rounds take the
        // short list from 50 to 200 rows.
        return std::pair(frames, quickest([&] { addRows(10); }));
    };
    const auto [shortFrames, shortAppend] = measure(50);
    const auto [longFrames, longAppend] = measure(5000);
    // Wide margins for a busy machine: a walk over all rows misses them many times over.
    EXPECT_LT(longFrames, 3 * shortFrames);
    EXPECT_LT(longAppend, 5 * shortAppend);
}

}  // namespace
