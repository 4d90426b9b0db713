/*
 * Keeps the registered colliders in a dense array and answers ray and trigger queries from their
 * boxes. entries_ and bounds_ run in parallel, and an entry's index is also its box number in the
 * grid or tree and its collider's worldIndex_. Changes are only noted when they happen; Sync or
 * Rebuild applies them before a query reads the grid or tree. A fixed step moves the bodies first
 * and then hands the current overlaps to the tracker.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace jorvel {

namespace {

PhysicsWorld* current = nullptr;

// Rays whose layers hold at most this many colliders test them one by one.
constexpr std::size_t kFewColliders = 16;

// The constant exists for its initialiser, which registers a factory that adds a PhysicsWorld to
// the engine it is given.
const bool registered = [] {
    Engine::RegisterSystemFactory([](Engine& engine) { engine.AddSystem(std::make_unique<PhysicsWorld>()); });
    return true;
}();

}  // namespace

PhysicsWorld::PhysicsWorld() { current = this; }

PhysicsWorld::~PhysicsWorld() {
    // Colliders and bodies may outlive the world. An index of -1 marks them as unregistered, so a
    // later Remove returns at once and a later Add can register them again.
    for (Entry& e : entries_) {
        e.collider->worldIndex_ = -1;
        e.transform->Unwatch(*e.collider);
    }
    for (Rigidbody* body : bodies_) body->worldIndex_ = -1;
    // A world created after this one has already taken over current and must keep it.
    if (current == this) current = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() { return current; }

void PhysicsWorld::Add(Collider& collider) {
    if (collider.worldIndex_ >= 0) return;
    collider.worldIndex_ = static_cast<int>(entries_.size());
    entries_.push_back({&collider, &collider.transform(), false});
    collider.transform().Watch(collider);
    // A placeholder that keeps the arrays parallel; membershipChanged_ forces a Rebuild, which
    // computes the real box before a query uses it.
    bounds_.push_back({});
    if (collider.isTrigger()) triggers_.push_back(&collider);
    membershipChanged_ = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    int index = collider.worldIndex_;
    if (index < 0) return;
    entries_[index].transform->Unwatch(collider);
    int last = static_cast<int>(entries_.size()) - 1;
    // The last entry fills the gap so the arrays stay dense: removing entry 1 of 5 moves entry 4
    // to slot 1. Indices still listed in changed_ may now be wrong, but membershipChanged_ makes
    // Rebuild clear that list before it is read.
    if (index != last) {
        entries_[index] = entries_[last];
        bounds_[index] = bounds_[last];
        entries_[index].collider->worldIndex_ = index;
    }
    entries_.pop_back();
    bounds_.pop_back();
    collider.worldIndex_ = -1;
    std::erase(triggers_, &collider);
    membershipChanged_ = true;
    // Out of the world first, so exit handlers that cast rays no longer see it.
    tracker_.Remove(collider);
}

void PhysicsWorld::ShapeChanged(Collider& collider) {
    if (collider.worldIndex_ >= 0) NoteChanged(collider.worldIndex_);
}

void PhysicsWorld::NoteChanged(int entry) {
    // The flag keeps an entry from being listed twice, however often it moves between two syncs.
    if (entries_[entry].changed) return;
    entries_[entry].changed = true;
    changed_.push_back(entry);
}

void PhysicsWorld::NoteMovedTransforms() {
    auto note = [&](Collider* collider) {
        if (collider && collider->worldIndex_ >= 0 && entries_[collider->worldIndex_].collider == collider)
            NoteChanged(collider->worldIndex_);
    };
    if (Transform::Moved().empty()) return;
    for (Transform* moved : Transform::Moved()) {
        if (!moved) continue;
        // Only colliders watch transforms; an object with several colliders has no sole watcher.
        if (Component* watcher = moved->soleWatcher()) note(static_cast<Collider*>(watcher));
        else
            for (const auto& component : moved->gameObject().components()) note(dynamic_cast<Collider*>(component.get()));
    }
    // From here on changed_ alone carries these moves, so the list may only be cleared after the
    // loop.
    Transform::ClearMoved();
}

void PhysicsWorld::TriggerChanged(Collider& collider) {
    if (collider.worldIndex_ < 0) return;
    // Erasing first means a trigger is listed once at most. No rebuild is needed, since boxes and
    // layers stay the same and Accepts reads the flag at query time.
    std::erase(triggers_, &collider);
    if (collider.isTrigger()) triggers_.push_back(&collider);
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body.worldIndex_ >= 0) return;
    body.worldIndex_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&body);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    int index = body.worldIndex_;
    if (index < 0) return;
    bodies_[index] = bodies_.back();
    // When the body is itself the last one, this writes its own index back, so the reset to -1 has
    // to come afterwards.
    bodies_[index]->worldIndex_ = index;
    bodies_.pop_back();
    body.worldIndex_ = -1;
}

void PhysicsWorld::Sync() {
    NoteMovedTransforms();
    // Joining or leaving renumbers entries, so single updates by index would not fit the grid or
    // tree as built.
    if (membershipChanged_) {
        Rebuild();
        return;
    }
    if (changed_.empty()) return;
    bool rebuild = false;
    for (int i : changed_) {
        // Cleared even once a rebuild is due, because changed_ is emptied below and a flag left
        // set would make NoteChanged ignore the entry from then on.
        entries_[i].changed = false;
        if (rebuild) continue;
        bounds_[i] = entries_[i].collider->bounds();
        // A false result from Move asks for a rebuild, which recomputes the remaining boxes
        // anyway.
        if (useGrid_) rebuild = !grid_.Move(i, bounds_[i]);
        else tree_.Refit(i, bounds_[i]);
    }
    changed_.clear();
    if (rebuild || (!useGrid_ && tree_.Degraded())) Rebuild();
}

void PhysicsWorld::Rebuild() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        entries_[i].changed = false;
        bounds_[i] = entries_[i].collider->bounds();
    }
    changed_.clear();
    // The grid gets the first try and the tree is built only when it declines; useGrid_ then
    // steers each query to the one that is current.
    useGrid_ = grid_.Build(bounds_);
    if (!useGrid_) tree_.Build(bounds_);
    // The layer lists hold entry indices, which moves and reshaping leave alone, so only a change
    // of membership outdates them.
    if (membershipChanged_) layersCurrent_ = false;
    membershipChanged_ = false;
}

const std::vector<int>* PhysicsWorld::FewOnLayers(int layerMask) {
    // Two caches are stacked here: the entries per layer, and the merged list for the last mask.
    // Refreshing the first discards the second.
    if (!layersCurrent_ || seenLayerVersion_ != GameObject::LayerVersion()) {
        for (auto& members : onLayer_) members.clear();
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            int layer = entries_[i].collider->gameObject().layer();
            if (layer >= 0 && layer <= 31) onLayer_[layer].push_back(static_cast<int>(i));
        }
        layersCurrent_ = true;
        seenLayerVersion_ = GameObject::LayerVersion();
        fewKnown_ = false;
    }
    if (!fewKnown_ || layerMask != fewMask_) {
        fewKnown_ = true;
        fewMask_ = layerMask;
        few_.clear();
        // Stops as soon as the limit is passed, so few_ may then be incomplete, and null is
        // returned in its place. Mask 5 selects layers 0 and 2; with 10 and 9 colliders there, the
        // list reaches 19 and the answer is null.
        for (int layer = 0; layer < 32 && few_.size() <= kFewColliders; ++layer)
            if ((static_cast<unsigned>(layerMask) >> layer & 1u) != 0)
                few_.insert(few_.end(), onLayer_[layer].begin(), onLayer_[layer].end());
        fewAreFew_ = few_.size() <= kFewColliders;
    }
    return fewAreFew_ ? &few_ : nullptr;
}

bool PhysicsWorld::Accepts(const Collider& collider, int layerMask) const {
    int layer = collider.gameObject().layer();
    // A layer outside 0 to 31 has no bit in the mask, and shifting by 32 or more would be
    // undefined.
    if (layer < 0 || layer > 31) return false;
    return (static_cast<unsigned>(layerMask) >> layer & 1u) != 0 && (queriesHitTriggers || !collider.isTrigger());
}

RaycastHit PhysicsWorld::MakeHit(int entry, Vector3 origin, Vector3 direction, int axis, float distance) const {
    RaycastHit hit;
    hit.collider = entries_[entry].collider;
    hit.distance = distance;
    hit.point = origin + direction * distance;
    hit.normal = Vector3::zero();
    // The face entered looks against the ray: moving towards positive x and entering through axis
    // 0 gives the normal (-1, 0, 0).
    hit.normal[axis] = direction[axis] > 0.0f ? -1.0f : 1.0f;
    return hit;
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
    // The landing search's axis rays come normalised.
    Vector3 unit = direction.sqrMagnitude() == 1.0f ? direction : direction.normalized();
    // The negated comparison turns away a NaN distance as well as a negative one.
    if (unit.sqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) return false;
    if (!Transform::Moved().empty()) NoteMovedTransforms();
    if (membershipChanged_) Rebuild();
    auto accept = [&](int box) { return Accepts(*entries_[box].collider, layerMask); };
    if (const std::vector<int>* few = FewOnLayers(layerMask)) {
        // These need their own boxes only; the grid or tree catches up at the next query that uses it.
        for (int box : *few)
            if (entries_[box].changed) bounds_[box] = entries_[box].collider->bounds();
        BoxRay ray(origin, unit);
        float best = maxDistance;
        int bestBox = -1, bestAxis = 0;
        for (int box : *few) {
            float distance;
            int axis;
            // Distances are compared only after a first hit, so this test does not drop one at
            // exactly maxDistance. On a tie the earlier hit stays, and the mask and trigger check
            // runs last, for boxes that would win.
            if (!ray.Enter(bounds_[box], best, distance, axis) || (bestBox >= 0 && distance >= best) || !accept(box)) continue;
            best = distance;
            bestBox = box;
            bestAxis = axis;
        }
        if (bestBox < 0) return false;
        hit = MakeHit(bestBox, origin, unit, bestAxis, best);
        return true;
    }
    // Most rays of a frame find everything up to date.
    if (!changed_.empty()) Sync();
    if (useGrid_) {
        BoxGrid::RayHit found;
        if (!grid_.Raycast(origin, unit, maxDistance, accept, found)) return false;
        hit = MakeHit(found.box, origin, unit, found.axis, found.distance);
    } else {
        BoxTree::RayHit found;
        if (!tree_.Raycast(origin, unit, maxDistance, accept, found)) return false;
        hit = MakeHit(found.box, origin, unit, found.axis, found.distance);
    }
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    Vector3 unit = direction.normalized();
    if (unit.sqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) return hits;
    Sync();
    struct Found {
        int box;
        float distance;
        int axis;
    };
    std::vector<Found> found;
    auto keep = [&](int box, float distance, int axis) {
        if (Accepts(*entries_[box].collider, layerMask)) found.push_back({box, distance, axis});
    };
    if (useGrid_) grid_.RaycastAll(origin, unit, maxDistance, [&](const BoxGrid::RayHit& h) { keep(h.box, h.distance, h.axis); });
    else tree_.RaycastAll(origin, unit, maxDistance, [&](const BoxTree::RayHit& h) { keep(h.box, h.distance, h.axis); });
    std::sort(found.begin(), found.end(), [&](const Found& a, const Found& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        // Equal distances are ordered by instance ID, because entry indices shift when Remove
        // fills a gap.
        return entries_[a.box].collider->GetInstanceID() < entries_[b.box].collider->GetInstanceID();
    });
    hits.reserve(found.size());
    for (const Found& f : found) hits.push_back(MakeHit(f.box, origin, unit, f.axis, f.distance));
    return hits;
}

void PhysicsWorld::FixedStep(float fixedDeltaTime) {
    // A body's handlers may remove bodies; walk a copy and skip the ones that left.
    std::vector<Ref<Rigidbody>> bodies(bodies_.begin(), bodies_.end());
    for (const Ref<Rigidbody>& body : bodies)
        if (body && body->worldIndex_ >= 0) body->Integrate(fixedDeltaTime, gravity);
    UpdateTriggers();
}

void PhysicsWorld::SceneUnloading(Scene& scene) {
    tracker_.Forget([&](const Collider& c) { return &c.gameObject().scene() == &scene; });
}

void PhysicsWorld::UpdateTriggers() {
    // Brings bounds_ and the grid or tree up to the positions the bodies have just reached.
    Sync();
    std::vector<TriggerTracker::Pair> overlaps;
    for (Collider* trigger : triggers_) {
        const GameObject& owner = trigger->gameObject();
        auto found = [&](int box) {
            Collider* other = entries_[box].collider;
            // Skips the trigger itself and its neighbours on the same object. Layers and
            // queriesHitTriggers play no part here. Two overlapping triggers find each other, so
            // their pair goes in twice with the arguments swapped.
            if (&other->gameObject() != &owner) overlaps.push_back(TriggerTracker::MakePair(*trigger, *other));
        };
        if (useGrid_) grid_.Overlap(bounds_[trigger->worldIndex_], found);
        else tree_.Overlap(bounds_[trigger->worldIndex_], found);
    }
    // Runs after the loop, so nothing it sets off can alter triggers_ while that list is being
    // walked.
    tracker_.Update(std::move(overlaps));
}

}  // namespace jorvel
