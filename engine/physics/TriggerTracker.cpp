/*
 * Turns each step's list of overlapping pairs into enter and exit events by comparing it with the
 * sorted list kept from the step before. Update stores the new list before raising anything,
 * because handlers may come back in through Remove. Each event is delivered to the components of
 * both objects.
 */
#include "engine/physics/TriggerTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace jorvel {

TriggerTracker::Pair TriggerTracker::MakePair(Collider& a, Collider& b) {
    // Ids 7 and 3 give the pair (3, 7) whichever collider is passed first.
    if (b.GetInstanceID() < a.GetInstanceID()) return {b.GetInstanceID(), a.GetInstanceID(), &b, &a};
    return {a.GetInstanceID(), b.GetInstanceID(), &a, &b};
}

bool TriggerTracker::Contains(const Pair& pair) const { return std::binary_search(pairs_.begin(), pairs_.end(), pair); }

bool TriggerTracker::Overlapping(const Collider& a, const Collider& b) const {
    // The casts only satisfy Pair's pointer types; the lookup compares ids and modifies neither
    // collider.
    Pair probe = MakePair(const_cast<Collider&>(a), const_cast<Collider&>(b));
    return Contains(probe);
}

void TriggerTracker::Update(std::vector<Pair> overlaps) {
    // unique, set_difference and the binary search in Contains all rely on this order.
    std::sort(overlaps.begin(), overlaps.end());
    overlaps.erase(std::unique(overlaps.begin(), overlaps.end()), overlaps.end());
    if (overlaps.empty() && pairs_.empty()) return;

    std::vector<Event> events;
    std::vector<Pair> ended;
    // If the old pairs are (1,2) and (1,3) and the new ones (1,3) and (2,3), then (1,2) exits,
    // (2,3) enters and (1,3) stays silent.
    std::set_difference(pairs_.begin(), pairs_.end(), overlaps.begin(), overlaps.end(), std::back_inserter(ended));
    for (const Pair& p : ended) events.push_back({Kind::Exit, p.first, p.second});
    std::vector<Pair> begun;
    std::set_difference(overlaps.begin(), overlaps.end(), pairs_.begin(), pairs_.end(), std::back_inserter(begun));
    for (const Pair& p : begun) events.push_back({Kind::Enter, p.first, p.second});
    pairs_ = std::move(overlaps);

    for (const Event& event : events) {
        // A handler may have ended a pair that began this step by disabling one of its colliders;
        // that already raised its exit.
        if (event.kind == Kind::Enter &&
            (!event.first || !event.second || !Contains(MakePair(*event.first, *event.second))))
            continue;
        Raise(event);
    }
}

void TriggerTracker::Remove(Collider& collider) {
    std::vector<Event> events;
    // The pairs are gone before any handler runs, so a nested Remove does not raise the same exit
    // twice. Erasing keeps the rest in order.
    std::erase_if(pairs_, [&](const Pair& p) {
        if (p.first != &collider && p.second != &collider) return false;
        events.push_back({Kind::Exit, p.first, p.second});
        return true;
    });
    for (const Event& event : events) Raise(event);
}

void TriggerTracker::Raise(const Event& event) {
    auto notify = [&](const Ref<Collider>& receiver, const Ref<Collider>& other) {
        if (!receiver || !other) return;
        GameObject& object = receiver->gameObject();
        // Handlers may add components; index so the walk survives a reallocation.
        for (std::size_t i = 0; i < object.components().size(); ++i) {
            Component& c = *object.components()[i];
            // Checked for every component, since an earlier handler may have disabled this one or
            // destroyed the other collider.
            if (!c.isActiveAndEnabled() || !other) continue;
            if (event.kind == Kind::Enter) ComponentCalls::TriggerEnter(c, *other);
            else ComponentCalls::TriggerExit(c, *other);
        }
    };
    notify(event.first, event.second);
    notify(event.second, event.first);
}

}  // namespace jorvel
