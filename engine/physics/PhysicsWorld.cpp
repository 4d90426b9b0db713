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

const bool registered = [] {
    Engine::RegisterSystemFactory([](Engine& engine) { engine.AddSystem(std::make_unique<PhysicsWorld>()); });
    return true;
}();

}  // namespace

PhysicsWorld::PhysicsWorld() { current = this; }

PhysicsWorld::~PhysicsWorld() {
    for (Entry& e : entries_) e.collider->worldIndex_ = -1;
    for (Rigidbody* body : bodies_) body->worldIndex_ = -1;
    if (current == this) current = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() { return current; }

void PhysicsWorld::Add(Collider& collider) {
    if (collider.worldIndex_ >= 0) return;
    collider.worldIndex_ = static_cast<int>(entries_.size());
    // A version that never matches, so the first sync computes the bounds.
    entries_.push_back({&collider, &collider.transform(), ~0ull, collider.geometryVersion_});
    bounds_.push_back({});
    if (collider.isTrigger()) triggers_.push_back(&collider);
    membershipChanged_ = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    int index = collider.worldIndex_;
    if (index < 0) return;
    int last = static_cast<int>(entries_.size()) - 1;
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
    if (collider.worldIndex_ >= 0) shapeChanged_ = true;
}

void PhysicsWorld::TriggerChanged(Collider& collider) {
    if (collider.worldIndex_ < 0) return;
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
    bodies_[index]->worldIndex_ = index;
    bodies_.pop_back();
    body.worldIndex_ = -1;
}

void PhysicsWorld::Sync() {
    unsigned long long transformVersion = Transform::GlobalVersion();
    if (!membershipChanged_ && !shapeChanged_ && transformVersion == seenTransformVersion_) return;
    bool moved = false;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        unsigned long long shapeVersion = e.collider->geometryVersion_;
        if (e.transform->version() == e.transformVersion && shapeVersion == e.shapeVersion) continue;
        e.transformVersion = e.transform->version();
        e.shapeVersion = shapeVersion;
        bounds_[i] = e.collider->bounds();
        moved = true;
    }
    if (membershipChanged_) {
        tree_.Build(bounds_);
    } else if (moved) {
        tree_.Refit(bounds_);
        if (tree_.Degraded()) tree_.Build(bounds_);
    }
    membershipChanged_ = shapeChanged_ = false;
    seenTransformVersion_ = transformVersion;
}

bool PhysicsWorld::Accepts(const Collider& collider, int layerMask) const {
    unsigned layerBit = 1u << collider.gameObject().layer();
    return (static_cast<unsigned>(layerMask) & layerBit) != 0 && (queriesHitTriggers || !collider.isTrigger());
}

RaycastHit PhysicsWorld::MakeHit(int entry, Vector3 origin, Vector3 direction, const BoxTree::RayHit& rayHit) const {
    RaycastHit hit;
    hit.collider = entries_[entry].collider;
    hit.distance = rayHit.distance;
    hit.point = origin + direction * rayHit.distance;
    hit.normal = Vector3::zero();
    hit.normal[rayHit.axis] = direction[rayHit.axis] > 0.0f ? -1.0f : 1.0f;
    return hit;
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
    Vector3 unit = direction.normalized();
    if (unit.sqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) return false;
    Sync();
    BoxTree::RayHit rayHit;
    auto accept = [&](int box) { return Accepts(*entries_[box].collider, layerMask); };
    if (!tree_.Raycast(origin, unit, maxDistance, accept, rayHit)) return false;
    hit = MakeHit(rayHit.box, origin, unit, rayHit);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    Vector3 unit = direction.normalized();
    if (unit.sqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) return hits;
    Sync();
    std::vector<BoxTree::RayHit> found;
    tree_.RaycastAll(origin, unit, maxDistance, [&](const BoxTree::RayHit& h) {
        if (Accepts(*entries_[h.box].collider, layerMask)) found.push_back(h);
    });
    std::sort(found.begin(), found.end(), [&](const BoxTree::RayHit& a, const BoxTree::RayHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return entries_[a.box].collider->GetInstanceID() < entries_[b.box].collider->GetInstanceID();
    });
    hits.reserve(found.size());
    for (const auto& h : found) hits.push_back(MakeHit(h.box, origin, unit, h));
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
    Sync();
    std::vector<TriggerTracker::Pair> overlaps;
    for (Collider* trigger : triggers_) {
        const GameObject& owner = trigger->gameObject();
        tree_.Overlap(bounds_[trigger->worldIndex_], [&](int box) {
            Collider* other = entries_[box].collider;
            if (&other->gameObject() != &owner) overlaps.push_back(TriggerTracker::MakePair(*trigger, *other));
        });
    }
    tracker_.Update(std::move(overlaps));
}

}  // namespace jorvel
