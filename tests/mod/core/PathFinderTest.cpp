/*
 * These tests compare a path finder with a slow but simple search over the same small grid. The
 * fixture owns the terrain, the finder and the path. Its search method sets up the finder again
 * for each query, and the terrain answers the finder's question whether a step is allowed and what
 * it costs. Further tests cover the choice of start, the bounds, the direction flags and a fast
 * inverse square root.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <random>

#include "mod/core/FAStarFinder.h"

namespace {

using Cell = vec2_t<int>;

/// Entering a cell costs 1 unless it is listed; 0 is a wall.
struct Terrain : FAStarFinder::Delegate {
    std::map<Cell, double> costs;

    double costOf(const Cell& cell) const { return costs.contains(cell) ? costs.at(cell) : 1; }

    bool allowsStep(const Cell&, const Cell& to, const FAStarFinder::Direction_t&, double& cost) override {
        // The cost comes in holding the step's length and is scaled by the cell being entered. A
        // wall makes it 0, which refuses the step.
        cost *= costOf(to);
        return cost > 0;
    }
};

class PathFinder : public testing::Test {
protected:
    bool search(std::initializer_list<Cell> starts, Cell goal, bool diagonal) {
        finder.initializeDirections(diagonal);
        // The lower bounds are included and the upper ones are not, so x runs from -6 to 6 and y
        // from -5 to 5.
        finder.bounds = {-6, -5, 7, 6};
        finder.delegate = &terrain;
        // The finder is used for many searches, so starts and goals from the last one must go
        // first.
        finder.starts.clear();
        finder.goals.clear();
        for (const Cell& start : starts) finder.starts.add(start);
        finder.goals.add(finder.target = goal);
        return finder.findPath(path);
    }

    // Gives infinity for anything that isn't one legal step, so an illegal path spoils the sum it
    // is added to. Only the entered cell is charged, so a search may start on a wall.
    double stepCost(Cell from, Cell to, bool diagonal) const {
        const int dx = std::abs(to.x - from.x), dy = std::abs(to.y - from.y);
        // The larger distance must be 1, which rules out both staying put and jumping.
        const bool isStep = std::max(dx, dy) == 1 && (diagonal || dx + dy == 1);
        return isStep && terrain.costOf(to) > 0 ? terrain.costOf(to) * std::hypot(dx, dy) : INFINITY;
    }

    /// Tries every step until none improves anything.
    double cheapestCost(Cell start, Cell goal, bool diagonal) const {
        std::map<Cell, double> best;
        // Only listed cells take part, so a test must fill the terrain before it calls this.
        for (const auto& [cell, cost] : terrain.costs) best[cell] = cell == start ? 0 : INFINITY;
        // The exchange clears the flag before each pass, so the loop ends after a full pass
        // without a change.
        for (bool isImproved = true; std::exchange(isImproved, false);) {
            for (auto& [to, cost] : best) {
                for (int i = 0; i < 9; ++i) {
                    // i counts through the 3 x 3 block around the cell: 0 is (-1, -1) and 5 is (1,
                    // 0). The middle, 4, is the cell itself and costs infinity.
                    const auto from = best.find(to + Cell{i % 3 - 1, i / 3 - 1});
                    const double via =
                        from == best.end() ? INFINITY : from->second + stepCost(from->first, to, diagonal);
                    // This comparison must come before the next line lowers the cost.
                    isImproved |= via < cost;
                    cost = std::min(cost, via);
                }
            }
        }
        return best[goal];
    }

    Terrain terrain;
    FAStarFinder finder;
    FHeap<Cell> path;
};

}  // namespace

TEST_F(PathFinder, AgreesWithAPlainSearchOnRandomGrids) {
    // The fixed seed gives the same grids on each run, so a failing round can be repeated.
    std::mt19937 random(1);
    const auto anyCell = [&] { return Cell{static_cast<int>(random() % 13) - 6, static_cast<int>(random() % 11) - 5}; };
    int foundCount = 0;
    for (int round = 0; round < 120; ++round) {
        for (int x = -6; x < 7; ++x) {
            // One value in four is 0 on average, which leaves enough walls to cut some goals off.
            for (int y = -5; y < 6; ++y) terrain.costs[{x, y}] = static_cast<double>(random() % 4);
        }
        const bool diagonal = round % 2;
        const Cell start = anyCell(), goal = anyCell();
        const double cheapest = cheapestCost(start, goal, diagonal);
        ASSERT_EQ(search({start}, goal, diagonal), std::isfinite(cheapest)) << round;
        if (!std::isfinite(cheapest)) continue;

        ++foundCount;
        double walked = 0;
        // Adding up the returned steps checks the path itself, apart from the cost the finder
        // reports for it.
        for (int i = 1; i < path.count; ++i) walked += stepCost(path[i - 1], path[i], diagonal);
        EXPECT_NEAR(finder.pathCost, cheapest, 1e-9) << round;
        EXPECT_NEAR(walked, cheapest, 1e-9) << round;
        EXPECT_TRUE(path[0] == start && path[path.count - 1] == goal) << round;
    }
    // Makes sure the grids gave both outcomes, so neither half of the comparison went untested.
    EXPECT_THAT(foundCount, testing::AllOf(testing::Gt(40), testing::Lt(120)));
}

TEST_F(PathFinder, TakesTheNearestStartAndStaysInsideItsBounds) {
    EXPECT_FALSE(finder.findPath(path)) << "no delegate";

    // A start that is also the goal gives a path of that one cell.
    ASSERT_TRUE(search({{2, 2}}, {2, 2}, false));
    EXPECT_THAT(path.span(), testing::ElementsAre(Cell{2, 2}));

    // Starts may be repeated and in any order. The one at x = 1 wins with two steps, against nine
    // from x = -6.
    ASSERT_TRUE(search({{-6, 0}, {1, 0}, {1, 0}, {-6, 0}}, {3, 0}, false));
    EXPECT_THAT(path.span(), testing::ElementsAre(Cell{1, 0}, Cell{2, 0}, Cell{3, 0}));
    EXPECT_EQ(finder.pathCost, 2);

    // Each cell lies one past a different edge.
    for (const Cell outside : {Cell{7, 0}, Cell{0, 6}, Cell{-7, 0}, Cell{0, -6}}) {
        EXPECT_FALSE(search({{0, 0}}, outside, true));
    }
    // A failed search resets the cost but leaves the earlier three-cell path in place, so a caller
    // must go by the return value.
    EXPECT_EQ(finder.pathCost, 0);
    EXPECT_EQ(path.count, 3);
}

TEST_F(PathFinder, DirectionsNameTheirStepsAndWhatTheyPassBetween) {
    finder.initializeDirections(true);
    std::vector<int> passes;
    for (const FAStarFinder::Direction_t& direction : finder.directions) {
        passes.push_back(direction.passes);
        EXPECT_EQ(FAStarFinder::directionOf(FAStarFinder::DirectionFlag_e{direction.flag}),
                  (Cell{direction.dx, direction.dy}));
    }
    // The four straight steps come first with one bit each. A diagonal adds to its own bit those
    // of the two straight steps it passes between: (1, 1) is 32, along with 4 and 2.
    EXPECT_THAT(passes, testing::ElementsAre(4, 2, 8, 1, 64 + 8 + 1, 32 + 4 + 2, 16 + 4 + 1, 128 + 8 + 2));
    EXPECT_EQ(FAStarFinder::directionOf(FAStarFinder::DirectionFlag_e{32}), (Cell{1, 1}));
    // 3 joins two flags, and a value that isn't a single direction gives the zero step.
    EXPECT_EQ(FAStarFinder::directionOf(FAStarFinder::DirectionFlag_e{3}), Cell{});
}

TEST(InverseSquareRoot, IsWithinAFifthOfAPercent) {
    // Multiplying by the true root should give 1, so the tolerance is relative and suits tiny and
    // huge inputs alike.
    for (float x = 1e-6f; x < 1e6f; x *= 1.37f) EXPECT_NEAR(Q_rsqrt(x) * std::sqrt(x), 1, 0.002) << x;
}
