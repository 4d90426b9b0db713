#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/Bounds.h"
#include "engine/physics/BoxRay.h"

namespace jorvel {

// A bounding volume hierarchy over boxes, built with the surface area heuristic. Boxes are named by
// their index in the span given to Build. Refit follows a moved box without rebuilding, widening or
// narrowing only the nodes above it; Degraded says when the refitted tree has become loose enough
// that a rebuild pays.
class BoxTree {
public:
    struct RayHit {
        int box = -1;
        float distance = 0.0f;
        // Axis of the face the ray entered through.
        int axis = 0;
    };

    void Build(std::span<const Bounds> boxes);
    // The box's new place; box is an index of the last Build.
    void Refit(int box, const Bounds& bounds);
    bool Degraded() const { return cost_ > builtCost_ * 1.5f; }

    // Nearest box entered by the ray within maxDistance that accept(box) takes. Boxes containing the
    // origin, faces included, are skipped. The direction must be normalised.
    template <class Accept>
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, Accept&& accept, RayHit& hit) const;
    // Every box entered by the ray within maxDistance, in no particular order; same rules as Raycast.
    template <class Visit>
    void RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, Visit&& visit) const;
    // Every box whose interior overlaps the given box's interior.
    template <class Visit>
    void Overlap(const Bounds& box, Visit&& visit) const;

private:
    struct Node {
        Bounds bounds;
        // Leaf: first index into items_; inner: index of the left child (the right one follows it).
        std::int32_t first = 0;
        // Items in a leaf, 0 for an inner node.
        std::int32_t count = 0;
    };
    struct Item {
        Bounds bounds;
        int box;
    };
    static constexpr int kStackSize = 64;

    void BuildNode(int index, int parent, int first, int count, int depth);
    static float Area(const Bounds& b);
    static int BinOf(float centre, float lowest, float scale);

    std::vector<Node> nodes_;
    std::vector<int> parents_;
    std::vector<Item> items_;
    // Where each box sits: its item and the leaf holding it.
    std::vector<int> itemOf_;
    std::vector<int> leafOf_;
    float cost_ = 0.0f;
    float builtCost_ = 0.0f;
};

template <class Accept>
bool BoxTree::Raycast(Vector3 origin, Vector3 direction, float maxDistance, Accept&& accept, RayHit& hit) const {
    if (nodes_.empty()) return false;
    BoxRay ray(origin, direction);
    float best = maxDistance;
    bool found = false;
    int stack[kStackSize];
    int top = 0;
    if (ray.Reach(nodes_[0].bounds, best) < 0.0f) return false;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = nodes_[stack[--top]];
        if (node.count > 0) {
            for (int i = node.first, end = node.first + node.count; i < end; ++i) {
                float distance;
                int axis;
                if (!ray.Enter(items_[i].bounds, best, distance, axis)) continue;
                if (found && distance >= best) continue;
                if (!accept(items_[i].box)) continue;
                best = distance;
                hit = {items_[i].box, distance, axis};
                found = true;
            }
            continue;
        }
        float left = ray.Reach(nodes_[node.first].bounds, best);
        float right = ray.Reach(nodes_[node.first + 1].bounds, best);
        // Push the farther child first so the nearer one is searched first and tightens the limit.
        if (left >= 0.0f && right >= 0.0f) {
            bool leftFirst = left <= right;
            stack[top++] = leftFirst ? node.first + 1 : node.first;
            stack[top++] = leftFirst ? node.first : node.first + 1;
        } else if (left >= 0.0f) {
            stack[top++] = node.first;
        } else if (right >= 0.0f) {
            stack[top++] = node.first + 1;
        }
    }
    return found;
}

template <class Visit>
void BoxTree::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, Visit&& visit) const {
    if (nodes_.empty()) return;
    BoxRay ray(origin, direction);
    int stack[kStackSize];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = nodes_[stack[--top]];
        if (ray.Reach(node.bounds, maxDistance) < 0.0f) continue;
        if (node.count == 0) {
            stack[top++] = node.first;
            stack[top++] = node.first + 1;
            continue;
        }
        for (int i = node.first, end = node.first + node.count; i < end; ++i) {
            float distance;
            int axis;
            if (ray.Enter(items_[i].bounds, maxDistance, distance, axis))
                visit(RayHit{items_[i].box, distance, axis});
        }
    }
}

template <class Visit>
void BoxTree::Overlap(const Bounds& box, Visit&& visit) const {
    if (nodes_.empty()) return;
    int stack[kStackSize];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = nodes_[stack[--top]];
        if (!node.bounds.Intersects(box)) continue;
        if (node.count == 0) {
            stack[top++] = node.first;
            stack[top++] = node.first + 1;
            continue;
        }
        for (int i = node.first, end = node.first + node.count; i < end; ++i)
            if (items_[i].bounds.Intersects(box)) visit(items_[i].box);
    }
}

}  // namespace jorvel
