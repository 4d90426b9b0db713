/*
 * Builds the tree from the top down into flat arrays and then keeps it fitted as single boxes
 * move. Build lets BuildNode reorder items_ in place, so that a leaf is just a range of that
 * array, and afterwards records where each box ended up. Refit depends on that record and on
 * parents_ to climb from a leaf towards the root. Both keep cost_, the sum of the inner nodes'
 * areas, which Degraded compares with its value right after the build.
 */
#include "engine/physics/BoxTree.h"

#include <algorithm>
#include <cmath>

namespace jorvel {

namespace {

constexpr int kLeafSize = 2;
constexpr int kBins = 12;
// Deeper than this the builder splits at the median, which bounds the traversal stack.
constexpr int kMaxSahDepth = 40;

// Inverted on each axis, so the first Grow replaces both corners and growing by another empty box
// changes nothing.
Bounds Empty() { return {Vector3(Mathf::Infinity, Mathf::Infinity, Mathf::Infinity), Vector3(-Mathf::Infinity, -Mathf::Infinity, -Mathf::Infinity)}; }

void Grow(Bounds& b, const Bounds& o) {
    b.min = Vector3::Min(b.min, o.min);
    b.max = Vector3::Max(b.max, o.max);
}

bool SameBox(const Bounds& a, const Bounds& b) {
    return a.min.x == b.min.x && a.min.y == b.min.y && a.min.z == b.min.z && a.max.x == b.max.x &&
           a.max.y == b.max.y && a.max.z == b.max.z;
}

void Grow(Bounds& b, Vector3 p) {
    b.min = Vector3::Min(b.min, p);
    b.max = Vector3::Max(b.max, p);
}

}  // namespace

// The SAH bin of a centre; centres too far out to compute land in the outer bins.
int BoxTree::BinOf(float centre, float lowest, float scale) {
    // With lowest 0 and an extent of 6 the scale is 2: a centre at 2.6 gives 5.2 and bin 5, while
    // one at 6 gives 12 and is held to bin 11.
    float f = (centre - lowest) * scale;
    // Written as a negation so that NaN also lands in bin 0. The range is checked before the cast
    // because converting an out-of-range float to int is undefined.
    if (!(f > 0.0f)) return 0;
    return f < static_cast<float>(kBins - 1) ? static_cast<int>(f) : kBins - 1;
}

float BoxTree::Area(const Bounds& b) {
    Vector3 s = b.size();
    // An empty box has a negative size on each axis, so testing x is enough to give it no area.
    if (s.x < 0.0f) return 0.0f;
    // Half the surface area; the missing factor of two cancels out wherever areas are compared.
    return s.x * s.y + s.y * s.z + s.z * s.x;
}

void BoxTree::Build(std::span<const Bounds> boxes) {
    nodes_.clear();
    parents_.clear();
    items_.clear();
    cost_ = builtCost_ = 0.0f;
    if (boxes.empty()) return;
    items_.reserve(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) items_.push_back({boxes[i], static_cast<int>(i)});
    // Each leaf holds at least one item, so n boxes need at most 2n - 1 nodes.
    nodes_.reserve(boxes.size() * 2);
    parents_.reserve(boxes.size() * 2);
    nodes_.push_back({});
    parents_.push_back(-1);
    BuildNode(0, -1, 0, static_cast<int>(items_.size()), 0);
    builtCost_ = cost_;
    // Filled only now, because splitting moves items around until the last leaf is made. Inner
    // nodes have count 0 and drop out of the loop.
    itemOf_.assign(boxes.size(), -1);
    leafOf_.assign(boxes.size(), -1);
    for (int n = 0; n < static_cast<int>(nodes_.size()); ++n)
        for (int i = nodes_[n].first, end = i + nodes_[n].count; i < end; ++i) {
            itemOf_[items_[i].box] = i;
            leafOf_[items_[i].box] = n;
        }
}

void BoxTree::BuildNode(int index, int parent, int first, int count, int depth) {
    parents_[index] = parent;
    Bounds bounds = Empty();
    Bounds centres = Empty();
    for (int i = first; i < first + count; ++i) {
        Grow(bounds, items_[i].bounds);
        Grow(centres, items_[i].bounds.center());
    }
    nodes_[index].bounds = bounds;
    if (count <= kLeafSize) {
        nodes_[index].first = first;
        nodes_[index].count = count;
        return;
    }
    // Leaves return before this, so cost_ covers inner nodes only; Refit keeps to the same rule.
    cost_ += Area(bounds);

    int split = -1;
    Vector3 extent = centres.size();
    if (depth < kMaxSahDepth) {
        float bestCost = Mathf::Infinity;
        int bestAxis = -1, bestBin = 0;
        for (int axis = 0; axis < 3; ++axis) {
            // A flat axis cannot separate the centres and would divide by zero in the scale.
            if (extent[axis] <= 0.0f) continue;
            Bounds binBounds[kBins];
            int binCount[kBins] = {};
            for (auto& b : binBounds) b = Empty();
            float scale = kBins / extent[axis];
            for (int i = first; i < first + count; ++i) {
                int bin = BinOf(items_[i].bounds.center()[axis], centres.min[axis], scale);
                Grow(binBounds[bin], items_[i].bounds);
                ++binCount[bin];
            }
            // Sweep from the right to know every right side's area and count, then from the left.
            float rightArea[kBins];
            int rightCount[kBins];
            Bounds acc = Empty();
            int n = 0;
            for (int b = kBins - 1; b > 0; --b) {
                Grow(acc, binBounds[b]);
                n += binCount[b];
                rightArea[b] = Area(acc);
                rightCount[b] = n;
            }
            acc = Empty();
            n = 0;
            for (int b = 0; b < kBins - 1; ++b) {
                Grow(acc, binBounds[b]);
                n += binCount[b];
                if (n == 0 || rightCount[b + 1] == 0) continue;
                // Each side costs its area times its items: 3 items in area 4 against 1 item in
                // area 10 gives 12 + 10 = 22.
                float c = Area(acc) * n + rightArea[b + 1] * rightCount[b + 1];
                if (c < bestCost) {
                    bestCost = c;
                    bestAxis = axis;
                    bestBin = b;
                }
            }
        }
        if (bestAxis >= 0) {
            // Must match the scale used for binning, or items would fall on another side than the
            // one that was costed.
            float scale = kBins / extent[bestAxis];
            auto middle = std::partition(items_.begin() + first, items_.begin() + first + count, [&](const Item& item) {
                return BinOf(item.bounds.center()[bestAxis], centres.min[bestAxis], scale) <= bestBin;
            });
            split = static_cast<int>(middle - items_.begin());
            // A one-sided split would hand a child the same range again, so halve instead.
            if (split == first || split == first + count) split = -1;
        }
    }
    if (split < 0) {
        // Coincident centres or too deep: halve along the widest spread.
        int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : (extent.y >= extent.z ? 1 : 2);
        // With at least 3 items here, neither half is empty: 5 items from index 10 split at 12,
        // into 2 and 3.
        split = first + count / 2;
        std::nth_element(items_.begin() + first, items_.begin() + split, items_.begin() + first + count,
                         [axis](const Item& a, const Item& b) { return a.bounds.center()[axis] < b.bounds.center()[axis]; });
    }

    // Both children are added before either is filled, which keeps the right one at left + 1 as
    // the traversals and Refit expect. Nodes are addressed by index because growing the vector may
    // move them.
    int left = static_cast<int>(nodes_.size());
    nodes_.push_back({});
    nodes_.push_back({});
    parents_.push_back(index);
    parents_.push_back(index);
    nodes_[index].first = left;
    nodes_[index].count = 0;
    BuildNode(left, index, first, split - first, depth + 1);
    BuildNode(left + 1, index, split, first + count - split, depth + 1);
}

void BoxTree::Refit(int box, const Bounds& bounds) {
    if (box < 0 || box >= static_cast<int>(itemOf_.size())) return;
    items_[itemOf_[box]].bounds = bounds;
    for (int n = leafOf_[box]; n >= 0; n = parents_[n]) {
        Node& node = nodes_[n];
        Bounds b = Empty();
        if (node.count > 0) {
            for (int k = node.first; k < node.first + node.count; ++k) Grow(b, items_[k].bounds);
        } else {
            b = nodes_[node.first].bounds;
            Grow(b, nodes_[node.first + 1].bounds);
        }
        // Ancestors are computed from this box alone and its sibling, so once it comes out the
        // same nothing above can change.
        if (SameBox(b, node.bounds)) return;
        // Swaps the node's old area for the new one, so cost_ stays current without a walk over
        // the tree.
        if (node.count == 0) cost_ += Area(b) - Area(node.bounds);
        node.bounds = b;
    }
}

}  // namespace jorvel
