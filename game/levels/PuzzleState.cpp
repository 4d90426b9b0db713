#include "game/levels/PuzzleState.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/blocks/BreakableBlock.h"
#include "game/blocks/ToggleKeyBlock.h"
#include "game/camera/CameraData.h"
#include "game/camera/Perspective.h"
#include "game/core/BlockBase.h"
#include "game/core/Player.h"

namespace jorvel {

namespace {

// Movers snap to the quarter grid, so quarter units name every resting place exactly.
long Quarter(float value) { return std::lround(value * 4.0f); }

std::string Cell(Vector3 position) {
    return std::to_string(Quarter(position.x)) + "," + std::to_string(Quarter(position.y)) + "," +
           std::to_string(Quarter(position.z));
}

// A block pushed off into the void flies on for ever: out here it counts as gone, wherever it is.
constexpr float kVoidDistance = 200.0f;

// A knocked body has no collision response to stop it: it is on its way into the void from the
// moment it flies, and where along the way it is depends only on how long ago the knock was.
bool InFlight(const GameObject& object) {
    const Rigidbody* body = object.GetComponent<Rigidbody>();
    return body && body->enabled() && !body->isKinematic() && body->velocity() != Vector3::zero();
}

std::string BlockEntry(BlockBase& block) {
    GameObject& object = block.gameObject();
    const Vector3 position = object.transform().position();
    if (position.magnitude() > kVoidDistance || InFlight(object)) return object.name() + "@void";
    std::string entry = object.name() + "@" + Cell(position);
    entry += object.activeInHierarchy() ? "+" : "-";
    if (BoxCollider* collider = object.GetComponent<BoxCollider>()) entry += collider->enabled() ? "c" : "o";
    entry += "L" + std::to_string(object.layer());
    if (auto* breakable = dynamic_cast<BreakableBlock*>(&block)) entry += "h" + std::to_string(breakable->_health);
    if (auto* toggle = dynamic_cast<ToggleKeyBlock*>(&block)) entry += toggle->_active ? "k1" : "k0";
    if (Player* player = object.GetComponent<Player>()) entry += player->Focused() ? "F" : "f";
    return entry;
}

std::string Digest(const std::string& text) {
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(hash));
    return out;
}

std::string Blocks() {
    std::vector<std::string> entries;
    for (BlockBase* block : FindObjectsOfType<BlockBase>(true)) entries.push_back(BlockEntry(*block));
    std::sort(entries.begin(), entries.end());
    std::string text;
    for (const std::string& entry : entries) text += entry + ";";
    return text;
}

}  // namespace

std::string PuzzleState::ViewPart() {
    Vector3 view;
    if (CameraData* camera = FindObjectOfType<CameraData>()) view = camera->DiscreteHorizontalDirection();
    std::string axis = std::abs(view.x) > 0.5f ? (view.x > 0 ? "+x" : "-x") : (view.z > 0 ? "+z" : "-z");
    return std::string(Perspective::Is2D() ? "2D " : "3D ") + axis;
}

std::string PuzzleState::KeyWithView(const std::string& viewPart) { return Digest(Blocks() + viewPart); }

std::string PuzzleState::Key() { return KeyWithView(ViewPart()); }

}  // namespace jorvel
