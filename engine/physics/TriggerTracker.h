#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace jorvel {

class Collider;

// Remembers which colliders overlap which triggers and raises enter and exit on both objects.
class TriggerTracker {
public:
    struct Pair {
        // Ordered by instance id, so a pair found from either side is the same pair.
        int firstId;
        int secondId;
        Collider* first;
        Collider* second;
        bool operator<(const Pair& o) const { return firstId != o.firstId ? firstId < o.firstId : secondId < o.secondId; }
        bool operator==(const Pair& o) const { return firstId == o.firstId && secondId == o.secondId; }
    };

    static Pair MakePair(Collider& a, Collider& b);

    // Takes this step's overlaps (any order, duplicates allowed), then raises exits for pairs that ended
    // and enters for pairs that began.
    void Update(std::vector<Pair> overlaps);
    // A collider leaving the world ends its pairs at once.
    void Remove(Collider& collider);
    // Drops the pairs that match without raising anything, for scenes being unloaded.
    template <class Match>
    void Forget(Match&& match) {
        std::erase_if(pairs_, [&](const Pair& p) { return match(*p.first) || match(*p.second); });
    }
    bool Overlapping(const Collider& a, const Collider& b) const;

private:
    enum class Kind { Enter, Exit };
    struct Event {
        Kind kind;
        Ref<Collider> first;
        Ref<Collider> second;
    };

    static void Raise(const Event& event);
    bool Contains(const Pair& pair) const;

    // Sorted.
    std::vector<Pair> pairs_;
};

}  // namespace jorvel
