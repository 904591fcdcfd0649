/*
 * Runs A* over integer cells. The constructor of Search seeds the open list with the starts; run
 * then takes the node with the lowest f, closes it and tries each direction, asking the delegate
 * about every step to a cell not yet closed. The open list is kept sorted by Node::sorter, so a
 * node's f may change only while it is out of the list. findPath follows the parent links back
 * from the goal.
 */
#include "mod/core/FAStarFinder.h"

#include <bit>
#include <cmath>

#include "mod/core/IndexMap.h"

namespace {

using Cell = vec2_t<int>;
using Direction = FAStarFinder::Direction_t;
using Node = FAStarFinder::Node;
using enum FAStarFinder::DirectionFlag_e;

constexpr double kDiagonalLength = 1.414213562373095;

// isDiagonal compares `passes` with UpLeft, 16: the straight flags reach only 8, while down-left
// has 64 + 8 + 1 = 73.
constexpr Direction kDirections[] = {
    {0, 1, Up, Up},
    {1, 0, Right, Right},
    {0, -1, Down, Down},
    {-1, 0, Left, Left},
    {-1, -1, DownLeft | Down | Left, DownLeft},
    {1, 1, UpRight | Up | Right, UpRight},
    {-1, 1, UpLeft | Up | Left, UpLeft},
    {1, -1, DownRight | Down | Right, DownRight},
};

double distance(const Cell& a, const Cell& b) {
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

/// One search, and the nodes that it makes.
class Search {
public:
    explicit Search(const FAStarFinder& finder) : _finder(finder) {
        for (const Cell& goal : finder.goals) *insert2(goal, _goals) = true;
        for (const Cell& start : finder.starts) {
            // A start given twice gets one node. Starts keep h and f at 0.
            if (!get2(start, _nodes)) insert_sorted(_open, _addNode(start), Node::sorter);
        }
    }

    /// The node of the first goal reached, or null.
    const Node* run() {
        while (!_open.empty()) {
            Node* current = _open.front();
            // Tested when a node is taken out, not when it is first reached, so a cheaper way
            // found in between still counts.
            if (get2(current->cell, _goals)) return current;
            current->closed = true;
            _open.erase(_open.begin());
            for (const Direction& direction : _finder.directions) _tryStep(*current, direction);
        }
        return nullptr;
    }

private:
    Node* _addNode(const Cell& cell) { return *insert2(cell, _nodes) = new Node{.cell = cell}; }

    // The sum is made in 64 bits, as a step from a cell at the edge of int would overflow.
    bool _staysInBounds(const Cell& from, const Direction& direction) const {
        const int64_t x = int64_t{from.x} + direction.dx;
        const int64_t y = int64_t{from.y} + direction.dy;
        const vec4_t<int>& bounds = _finder.bounds;
        return x >= bounds.x && x < bounds.w && y >= bounds.y && y < bounds.h;
    }

    void _tryStep(const Node& from, const Direction& direction) {
        if (!_staysInBounds(from.cell, direction)) return;
        const Cell cell = from.cell + Cell{direction.dx, direction.dy};
        Node* node = get2(cell, _nodes);
        double cost = 1;
        // Closed cells are ruled out first, so the delegate is not asked about them. It may change
        // `cost`, which is therefore read only afterwards.
        if ((node && node->closed) || !_finder.delegate->allowsStep(from.cell, cell, direction, cost)) return;

        const double g = from.g + cost * (direction.isDiagonal() ? kDiagonalLength : 1);
        if (!node) {
            node = _addNode(cell);
            // Depends on the cell and target alone, so it is worked out once per node.
            node->h = distance(cell, _finder.target);
        } else if (g < node->g) {
            // Must come before f changes: the binary search finds the node by its old f and would
            // otherwise erase another one or none.
            erase_sorted(_open, node, Node::sorter);
        } else {
            return;
        }
        node->parent = &from;
        node->g = g;
        node->f = g + node->h;
        insert_sorted(_open, node, Node::sorter);
    }

    const FAStarFinder& _finder;
    IndexGrid<Node*, FReferencerDelete> _nodes;
    IndexGrid<bool> _goals;
    std::vector<Node*> _open;
};

}  // namespace

bool FAStarFinder::Node::sorter(const Node* a, const Node* b) {
    // std::less orders any two pointers, which a plain < does not promise.
    return a->f < b->f || (a->f == b->f && std::less<const Node*>()(a, b));
}

void FAStarFinder::initializeDirections(bool diagonal) {
    directions.clear();
    for (const Direction& direction : kDirections) {
        if (diagonal || !direction.isDiagonal()) directions.add(direction);
    }
}

bool FAStarFinder::findPath(FHeap<Cell>& path) {
    if (!delegate) return false;
    pathCost = 0;
    Search search(*this);
    const Node* goal = search.run();
    if (!goal) return false;

    pathCost = goal->g;
    path.clear(true);
    // The cells are copied out while `search` still owns the nodes. A start that is itself a goal
    // gives a path of one cell and cost 0.
    for (const Node* node = goal; node; node = node->parent) path.add(node->cell);
    path.reverse();
    return true;
}

Cell FAStarFinder::directionOf(const DirectionFlag_e& flag) {
    const auto* found = std::ranges::find(kDirections, uint8_t{flag}, &Direction::flag);
    return found == std::end(kDirections) ? Cell{} : Cell{found->dx, found->dy};
}

float Q_rsqrt(float x) {
    // A float's bits are nearly its logarithm, so halving and negating them gives a guess for one Newton step.
    constexpr uint32_t kExponentBias = 0x5F3759DF;
    // For x = 4 the guess is about 0.4831, and the Newton step brings it to about 0.4992, against
    // a true 0.5.
    const float guess = std::bit_cast<float>(kExponentBias - std::bit_cast<uint32_t>(x) / 2);
    return guess * (1.5f - 0.5f * x * guess * guess);
}
