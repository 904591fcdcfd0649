#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "mod/core/FHeap.h"
#include "mod/core/FVec.h"

/// Finds a cheapest path on an integer grid by A* search. Set the public fields, then call findPath.
///
/// The search is led by the straight distance to `target`. The path is sure to be a cheapest one when no step costs
/// less than 1 and the target is the only goal. Memory grows with the extent of the cells that are given or visited.
class FAStarFinder {
public:
    /// "Up" is towards greater y.
    enum DirectionFlag_e : uint8_t {
        Left = 1,
        Right = 2,
        Up = 4,
        Down = 8,
        UpLeft = 16,
        UpRight = 32,
        DownLeft = 64,
        DownRight = 128,
    };

    struct Direction_t {
        int dx;
        int dy;
        /// `flag`, and for a diagonal also the flags of the two straight directions that it passes between.
        uint8_t passes;
        uint8_t flag;

        bool isDiagonal() const { return passes >= UpLeft; }
    };

    class Delegate {
    public:
        virtual ~Delegate() = default;
        /// Whether the step may be taken. `cost` starts as 1 and is per unit of length: a diagonal pays it √2 times.
        virtual bool allowsStep(const vec2_t<int>& from, const vec2_t<int>& to, const Direction_t& direction,
                                double& cost) = 0;
    };

    /// A cell that the search has reached.
    struct Node {
        /// The cost from the start, the estimate of the rest, and their sum.
        double g = 0, h = 0, f = 0;
        vec2_t<int> cell{};
        /// Null for a start.
        const Node* parent = nullptr;
        bool closed = false;

        /// By f, then by address, so that no two nodes are equal.
        static bool sorter(const Node* a, const Node* b);
    };

    virtual ~FAStarFinder() = default;

    FHeap<Direction_t> directions;
    /// Two corners, not an origin and a size: a step may lead to x <= cell.x < w and y <= cell.y < h.
    vec4_t<int> bounds;
    /// Not owned.
    Delegate* delegate = nullptr;
    FHeap<vec2_t<int>> starts;
    FHeap<vec2_t<int>> goals;
    vec2_t<int> target;
    /// The cost of the path that the last search found; 0 when it found none.
    double pathCost = 0;

    /// Sets `directions` to the four straight ones, and with `diagonal` to all eight.
    void initializeDirections(bool diagonal);

    /// Replaces `path` by the cells from a start to the first goal reached, both included. False, with `path` left as
    /// it is, when no goal can be reached or there is no delegate.
    bool findPath(FHeap<vec2_t<int>>& path);

    /// The step of one flag; (0, 0) for any other value.
    static vec2_t<int> directionOf(const DirectionFlag_e& flag);
};

/// Inserts `item` into a sorted vector, after its equals.
template <class T, class Sorter>
void insert_sorted(std::vector<T>& items, const T& item, Sorter sorter) {
    items.insert(std::upper_bound(items.begin(), items.end(), item, sorter), item);
}

/// Erases the first element of a sorted vector that does not go before `item`: the item itself when it is there.
template <class T, class Sorter>
void erase_sorted(std::vector<T>& items, const T& item, Sorter sorter) {
    const auto position = std::lower_bound(items.begin(), items.end(), item, sorter);
    if (position != items.end()) items.erase(position);
}

/// 1 / sqrt(x) for a positive x, quickly and to within 0.2 %.
float Q_rsqrt(float x);
