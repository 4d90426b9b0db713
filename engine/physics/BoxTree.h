#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/Bounds.h"

namespace jorvel {

// A bounding volume hierarchy over boxes, built with the surface area heuristic. Boxes are named by
// their index in the span given to Build. Refit follows moved boxes without rebuilding; Degraded says
// when the refitted tree has become loose enough that a rebuild pays.
class BoxTree {
public:
    struct RayHit {
        int box = -1;
        float distance = 0.0f;
        // Axis of the face the ray entered through.
        int axis = 0;
    };

    void Build(std::span<const Bounds> boxes);
    // The boxes must be the same ones, in the same order, as at the last Build.
    void Refit(std::span<const Bounds> boxes);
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
    struct PreparedRay {
        Vector3 origin;
        Vector3 direction;
        // Reciprocal direction, huge instead of infinite on zero components.
        Vector3 inverse;
    };
    static constexpr int kStackSize = 64;

    template <int A>
    static float Get(const Vector3& v) {
        if constexpr (A == 0) return v.x;
        else if constexpr (A == 1) return v.y;
        else return v.z;
    }
    // Along +A or -A: the rays the landing search casts, tested with compares instead of slabs.
    template <int A, bool Positive, class Accept>
    bool RaycastAlong(Vector3 origin, float maxDistance, Accept& accept, RayHit& hit) const;
    // Distance to where a ray along the axis enters the box, or negative when it does not. The two
    // other axes are compared with faces included, matching Bounds::Contains.
    template <int A, bool Positive>
    static float EnterAlong(const Bounds& b, Vector3 origin);

    static PreparedRay Prepare(Vector3 origin, Vector3 direction);
    // Entry distance into a node's box, or a negative value when the ray misses it before limit.
    static float EnterNode(const Bounds& b, const PreparedRay& ray, float limit);
    // Exact entry into an item's box: false when missed, beyond limit, or when it contains the origin.
    static bool EnterItem(const Bounds& b, const PreparedRay& ray, float limit, float& distance, int& axis);
    void BuildNode(int index, int first, int count, int depth);
    static float Area(const Bounds& b);

    std::vector<Node> nodes_;
    std::vector<Item> items_;
    float cost_ = 0.0f;
    float builtCost_ = 0.0f;
};

inline float BoxTree::EnterNode(const Bounds& b, const PreparedRay& ray, float limit) {
    float t1x = (b.min.x - ray.origin.x) * ray.inverse.x, t2x = (b.max.x - ray.origin.x) * ray.inverse.x;
    float t1y = (b.min.y - ray.origin.y) * ray.inverse.y, t2y = (b.max.y - ray.origin.y) * ray.inverse.y;
    float t1z = (b.min.z - ray.origin.z) * ray.inverse.z, t2z = (b.max.z - ray.origin.z) * ray.inverse.z;
    float enter = Mathf::Max(Mathf::Max(Mathf::Min(t1x, t2x), Mathf::Min(t1y, t2y)),
                             Mathf::Max(Mathf::Min(t1z, t2z), 0.0f));
    float exit = Mathf::Min(Mathf::Min(Mathf::Max(t1x, t2x), Mathf::Max(t1y, t2y)),
                            Mathf::Min(Mathf::Max(t1z, t2z), limit));
    return enter <= exit ? enter : -1.0f;
}

inline bool BoxTree::EnterItem(const Bounds& b, const PreparedRay& ray, float limit, float& distance, int& axis) {
    // Outside a closed box some axis has the origin strictly outside its slab, so a hit lies ahead;
    // a negative entry means the box is behind.
    if (b.Contains(ray.origin)) return false;
    float enter = -Mathf::Infinity;
    float exit = limit;
    int enterAxis = 0;
    for (int a = 0; a < 3; ++a) {
        float o = ray.origin[a], d = ray.direction[a];
        if (d == 0.0f) {
            if (o < b.min[a] || o > b.max[a]) return false;
            continue;
        }
        float entry = ((d > 0.0f ? b.min[a] : b.max[a]) - o) * ray.inverse[a];
        float leave = ((d > 0.0f ? b.max[a] : b.min[a]) - o) * ray.inverse[a];
        if (entry > enter) {
            enter = entry;
            enterAxis = a;
        }
        if (leave < exit) exit = leave;
    }
    if (enter < 0.0f || enter > exit) return false;
    distance = enter;
    axis = enterAxis;
    return true;
}

template <int A, bool Positive>
float BoxTree::EnterAlong(const Bounds& b, Vector3 origin) {
    constexpr int U = (A + 1) % 3, V = (A + 2) % 3;
    float u = Get<U>(origin), v = Get<V>(origin);
    if (u < Get<U>(b.min) || u > Get<U>(b.max) || v < Get<V>(b.min) || v > Get<V>(b.max)) return -1.0f;
    return Positive ? Get<A>(b.min) - Get<A>(origin) : Get<A>(origin) - Get<A>(b.max);
}

template <int A, bool Positive, class Accept>
bool BoxTree::RaycastAlong(Vector3 origin, float maxDistance, Accept& accept, RayHit& hit) const {
    float best = maxDistance;
    bool found = false;
    // A node is worth entering unless it lies wholly behind the origin or beyond the best hit.
    auto reach = [&](const Node& n) -> float {
        constexpr int U = (A + 1) % 3, V = (A + 2) % 3;
        float u = Get<U>(origin), v = Get<V>(origin);
        if (u < Get<U>(n.bounds.min) || u > Get<U>(n.bounds.max) || v < Get<V>(n.bounds.min) || v > Get<V>(n.bounds.max))
            return -1.0f;
        float o = Get<A>(origin);
        float enter = Positive ? Get<A>(n.bounds.min) - o : o - Get<A>(n.bounds.max);
        float exit = Positive ? Get<A>(n.bounds.max) - o : o - Get<A>(n.bounds.min);
        if (exit < 0.0f || enter > best) return -1.0f;
        return enter > 0.0f ? enter : 0.0f;
    };
    int stack[kStackSize];
    int top = 0;
    if (reach(nodes_[0]) < 0.0f) return false;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = nodes_[stack[--top]];
        if (node.count > 0) {
            for (int i = node.first, end = node.first + node.count; i < end; ++i) {
                // Entry 0 or less: the box holds the origin or lies behind it.
                float distance = EnterAlong<A, Positive>(items_[i].bounds, origin);
                if (distance <= 0.0f || distance > best || (found && distance >= best)) continue;
                if (!accept(items_[i].box)) continue;
                best = distance;
                hit = {items_[i].box, distance, A};
                found = true;
            }
            continue;
        }
        float left = reach(nodes_[node.first]);
        float right = reach(nodes_[node.first + 1]);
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

template <class Accept>
bool BoxTree::Raycast(Vector3 origin, Vector3 direction, float maxDistance, Accept&& accept, RayHit& hit) const {
    if (nodes_.empty()) return false;
    if (direction.y == 0.0f && direction.z == 0.0f)
        return direction.x > 0.0f ? RaycastAlong<0, true>(origin, maxDistance, accept, hit)
                                  : RaycastAlong<0, false>(origin, maxDistance, accept, hit);
    if (direction.x == 0.0f && direction.z == 0.0f)
        return direction.y > 0.0f ? RaycastAlong<1, true>(origin, maxDistance, accept, hit)
                                  : RaycastAlong<1, false>(origin, maxDistance, accept, hit);
    if (direction.x == 0.0f && direction.y == 0.0f)
        return direction.z > 0.0f ? RaycastAlong<2, true>(origin, maxDistance, accept, hit)
                                  : RaycastAlong<2, false>(origin, maxDistance, accept, hit);
    PreparedRay ray = Prepare(origin, direction);
    float best = maxDistance;
    bool found = false;
    int stack[kStackSize];
    int top = 0;
    if (EnterNode(nodes_[0].bounds, ray, best) < 0.0f) return false;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = nodes_[stack[--top]];
        if (node.count > 0) {
            for (int i = node.first, end = node.first + node.count; i < end; ++i) {
                float distance;
                int axis;
                if (!EnterItem(items_[i].bounds, ray, best, distance, axis)) continue;
                if (found && distance >= best) continue;
                if (!accept(items_[i].box)) continue;
                best = distance;
                hit = {items_[i].box, distance, axis};
                found = true;
            }
            continue;
        }
        float left = EnterNode(nodes_[node.first].bounds, ray, best);
        float right = EnterNode(nodes_[node.first + 1].bounds, ray, best);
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
    PreparedRay ray = Prepare(origin, direction);
    int stack[kStackSize];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = nodes_[stack[--top]];
        if (EnterNode(node.bounds, ray, maxDistance) < 0.0f) continue;
        if (node.count == 0) {
            stack[top++] = node.first;
            stack[top++] = node.first + 1;
            continue;
        }
        for (int i = node.first, end = node.first + node.count; i < end; ++i) {
            float distance;
            int axis;
            if (EnterItem(items_[i].bounds, ray, maxDistance, distance, axis))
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
