#include "mod/core/FDestroyable.h"
#include "mod/core/FDynamicAtlas.h"
#include "mod/core/FObjectsHeap.h"
#include "mod/core/IndexMap.h"
#include "tests/mod/core/CoreTesting.h"

namespace {

using testing::ElementsAre;

struct Probe : FObjectRef {
    explicit Probe(std::function<void()> onDelete = [] {}) : onDelete(std::move(onDelete)) {}
    ~Probe() override { onDelete(); }

    std::function<void()> onDelete;
    FObjectWrapper<Probe> child;
};

template <class T>
FHeap<T> heapOf(std::initializer_list<T> values) {
    FHeap<T> heap;
    heap.add_array(values.begin(), std::ssize(values));
    return heap;
}

TEST(FObjectWrapper, TheLastHolderDeletes) {
    int deleted = 0;
    FObjectWrapper<Probe> first;
    first.create([&] { ++deleted; });
    first.set(first.get());
    EXPECT_EQ(first->referenceCount(), 1);

    FObjectWrapper<Probe> copy = first;
    FObjectWrapper<Probe> moved = std::move(first);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(copy->referenceCount(), 2);
    EXPECT_EQ(FObjectRef(*copy).referenceCount(), 0);

    copy.clear();
    EXPECT_EQ(deleted, 0);
    moved = nullptr;
    EXPECT_EQ(deleted, 1);
}

TEST(FObjectWrapper, TakesAnObjectOwnedOnlyByTheOldOne) {
    int deleted = 0;
    FObjectWrapper<Probe> holder = new Probe;
    holder->child.create([&] { ++deleted; });
    holder = holder->child;
    EXPECT_EQ(deleted, 0);
    EXPECT_EQ(holder->referenceCount(), 1);
}

TEST(FObjectWrapper, HoldingADyingObjectDoesNotDeleteItTwice) {
    int deleted = 0;
    auto* probe = new Probe;
    probe->onDelete = [&] {
        FObjectWrapper<Probe> guard = probe;
        ++deleted;
    };
    FObjectWrapper<Probe>(probe).clear();
    EXPECT_EQ(deleted, 1);
}

TEST(FHeap, GrowsInSteps) {
    const std::pair<int, int> cases[] = {{3, 8}, {8, 16}, {15, 16}, {65535, 65536}, {65536, 131072}, {140000, 196608}};
    for (const auto& [wanted, capacity] : cases) {
        FHeap<char> heap;
        ASSERT_TRUE(heap.resize(wanted, false));
        EXPECT_EQ(heap.capacity, capacity) << wanted;
    }

    FHeap<int> heap;
    heap.resize(5, true);
    heap.resize(2, true);
    EXPECT_FALSE(heap.reserve(LLONG_MAX / 2));
    EXPECT_FALSE(heap.reserve(-1));
    EXPECT_EQ(heap.capacity, 5);
    EXPECT_EQ(heap.count, 0);
}

TEST(FHeap, InsertsFindsAndRemoves) {
    FHeap<int> heap = heapOf({1, 2});
    heap.insert(-1, 1);
    heap.insert(9, 2);
    heap.insert(0, 7);
    heap.add();
    heap.insert_space(heap.count + 1, 2);
    EXPECT_THAT(itemsOf(heap), ElementsAre(7, 1, 2, 1, 2, 0));

    const int run[] = {1, 2};
    EXPECT_EQ(heap.indexof(run, 2, 2), 3);
    EXPECT_EQ(heap.indexof(run, 2, 4), -1);
    EXPECT_EQ(heap.indexof(run, 2, 9), -1);
    EXPECT_EQ(heap.indexof([](int value) { return value % 2 == 0; }), 2);

    EXPECT_FALSE(heap.removeItem(5));
    EXPECT_TRUE(heap.removeItem(1));
    heap.pop(6);
    heap.remove(3, -1);
    EXPECT_THAT(itemsOf(heap.reverse()), ElementsAre(1, 2, 7));
}

TEST(FHeap, ItsOwnItemsSurviveReallocation) {
    FHeap<int> heap = heapOf({5});
    for (int i = 0; i < 40; ++i) heap.add(heap[0]);
    for (int i = 0; i < 40; ++i) heap.insert(0, heap[heap.count - 1]);
    for (int i = 0; i < 4; ++i) heap.add_array(heap);
    EXPECT_EQ(itemsOf(heap), std::vector<int>(81 * 16, 5));
}

TEST(FHeap, SortsWithAFixedOrderOfEqualItems) {
    FHeap<int> heap = heapOf({10, 11, 12, 13, 14});
    heap.sort([](int a, int b) { return a / 10 - b / 10; });
    EXPECT_THAT(itemsOf(heap), ElementsAre(12, 11, 13, 14, 10));

    Bytes values = noise(5000);
    FHeap<unsigned char> large;
    large.add_array(values.data(), std::ssize(values));
    large.sort(std::minus<int>());
    std::ranges::sort(values);
    EXPECT_EQ(itemsOf(large), values);
}

TEST(FObjectsHeap, HoldsOneReferenceAnItem) {
    const FObjectWrapper<Probe> a = new Probe;
    FObjectsHeap<Probe> heap;
    heap.add(a);
    heap.add(nullptr);
    heap.add(new Probe);
    {
        FObjectsHeap<Probe> copy = heap;
        EXPECT_EQ(a->referenceCount(), 3);
    }
    EXPECT_TRUE(heap.popObject(3).isNull());
    const FObjectWrapper<Probe> last = heap.popObject(0);
    EXPECT_EQ(last->referenceCount(), 1);
    EXPECT_THAT(itemsOf(heap), ElementsAre(a.get(), nullptr));
    heap = {};
    EXPECT_EQ(a->referenceCount(), 1);
}

TEST(FObjectsHeap, ADestructorMayUseTheHeap) {
    for (const bool freeMemory : {false, true}) {
        FObjectsHeap<Probe> heap;
        int deleted = 0;
        heap.add(new Probe([&] {
            EXPECT_TRUE(heap.isEmpty());
            for (int i = 0; i < 20; ++i) heap.add(new Probe);
        }));
        heap.add(new Probe([&] { ++deleted; }));
        heap.clear(freeMemory);
        EXPECT_EQ(deleted, 1);
        EXPECT_EQ(heap.count, 20);
    }
}

TEST(IndexMap, WidensAtBothEnds) {
    IndexMap<int> map;
    for (const int key : {5, 2, 8}) *map.insert(key) = key;
    EXPECT_EQ(map.first, 2);
    EXPECT_THAT(itemsOf(map.values), ElementsAre(2, 0, 0, 5, 0, 0, 8));
    EXPECT_TRUE(map.get(5));
    EXPECT_FALSE(map.get(1) || map.get(9));
    EXPECT_EQ(*map.found, 5);
}

TEST(IndexMap, AGridOwnsItsRowsAndValues) {
    int deleted = 0;
    {
        IndexGrid<Probe*, FReferencerDelete> grid;
        for (const int x : {2, -2}) *insert2({x, -x}, grid) = new Probe([&] { ++deleted; });
        EXPECT_NE(get2({-2, 2}, grid), nullptr);
        for (const int x : {0, 2, 3}) EXPECT_EQ(get2({x, 2}, grid), nullptr);
    }
    EXPECT_EQ(deleted, 2);
}

TEST(FDestroyable, GuardsRunOnceAndInOrder) {
    std::string calls;
    {
        FDestroyableCallbacks guard;
        guard.callbacks = {[&] { calls += 'b'; }, [&] { calls += 'c'; }};
        FDestroyable<char> handle('a', [&](char value) { calls += value; });
        handle.destroy();
        handle.destroy();
    }
    EXPECT_EQ(calls, "abc");
}

TEST(FDynamicAtlas, TakesTheNarrowestSpaceThatFits) {
    using Point = vec2_t<int>;
    constexpr Point kNowhere{-1, -1};
    FDynamicAtlas atlas;
    const auto place = [&](int width, int height) {
        Point position = kNowhere;
        const bool isPlaced = atlas.insert({width, height}, position);
        EXPECT_EQ(isPlaced, position != kNowhere);
        return position;
    };

    atlas.start(100, 100);
    EXPECT_EQ(place(30, 10), Point(0, 0));
    EXPECT_EQ(place(30, 10), Point(0, 10));
    EXPECT_EQ(place(71, 1), kNowhere);
    EXPECT_EQ(place(50, 50), Point(30, 0));
    EXPECT_EQ(place(10, 90), Point(80, 0));
    EXPECT_EQ(atlas.used, Point(90, 90));

    atlas.start(100, 100);
    EXPECT_EQ(place(100, 100), Point::zero);
    EXPECT_EQ(place(1, 1), kNowhere);
}

}  // namespace
