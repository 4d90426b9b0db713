/*
 * Provides the level the tests run in, with its own engine, camera, undo history and log capture.
 * The constructor opens an activation batch, AddBlock() and AddPlayer() put objects together and
 * set their fields, and Begin() closes the batch, so that components wake with their settings in
 * place. After that a test moves the player, lets time pass with Step(), Advance() or Settle(),
 * and reads the resulting state.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/ActivationBatch.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraData.h"
#include "game/core/ActionManager.h"
#include "game/core/BlockBase.h"
#include "game/core/BlockDestroyer.h"
#include "game/core/Moveable.h"
#include "game/core/PlayerBlock.h"
#include "game/core/PlayerMovementManager.h"
#include "game/core/RecoilMovement.h"
#include "engine/core/FindObjects.h"

namespace jorvel::test {

// A small level built in code: camera rig, undo history, blocks and players. Objects made before
// Begin() returns wake together when the first frame runs, as a loaded scene does.
class TestLevel {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr int kBlockLayer = 3;

    explicit TestLevel(float cameraYaw = 0.0f, float cameraPitch = 30.0f) {
        // Done first, so that messages from the setup below are captured too. The sink handed back
        // is kept for the destructor.
        logSink_ = Log::SetSink([this](Log::Level, std::string_view text) { logLines.emplace_back(text); });
        batch_.emplace();
        GameObject& systems = GameObject::Create("LevelSystems");
        actionManager = &systems.AddComponent<ActionManager>();
        GameObject& rig = GameObject::Create("CameraRig");
        cameraData = &rig.AddComponent<CameraData>();
        GameObject& cameraObject = GameObject::Create("Camera");
        cameraObject.transform().SetParent(&rig.transform());
        camera = &cameraObject.AddComponent<Camera>();
        cameraData->_camera = camera;
        cameraData->_zoomContainer = &rig;
        AimCamera(cameraYaw, cameraPitch);
    }
    // Runs before the members are destroyed, so logging during the engine's teardown no longer
    // reaches logLines, which goes before engine does.
    ~TestLevel() { Log::SetSink(logSink_); }

    // Takes yaw first, while Quaternion::Euler takes pitch first.
    void AimCamera(float yaw, float pitch, Vector3 position = {0.0f, 0.0f, -20.0f}) {
        camera->transform().SetPositionAndRotation(position, Quaternion::Euler(pitch, yaw, 0.0f));
    }

    // A block of kind T with its collider, audio source and recoil, on the block layer.
    template <class T = BlockBase>
    T& AddBlock(Vector3 position, const std::string& name = "Block") {
        GameObject& object = GameObject::Create(name);
        object.SetLayer(kBlockLayer);
        object.transform().SetPosition(position);
        auto& collider = object.AddComponent<BoxCollider>();
        object.AddComponent<AudioSource>();
        RecoilMovement& recoil = object.AddComponent<RecoilMovement>();
        recoil._recoilCurve = BounceCurve();
        recoil._recoilDuration = kBounceSeconds;
        // T decides by its fields what else it gets: one with _moveable also gets a Moveable, one
        // with _blockDestroyer a destroyer tied to this collider. A field that is renamed or not
        // accessible turns this off without a compile error.
        if constexpr (requires(T& t) { t._blockDestroyer; }) {
            object.AddComponent<BlockDestroyer>()._boxCollider = &collider;
        }
        if constexpr (requires(T& t) { t._moveable; }) {
            object.AddComponent<Moveable>()._speed = kSpeed;
        }
        // T comes last, so its companions are already on the object, also for blocks added after
        // Begin().
        return object.AddComponent<T>();
    }

    PlayerMovementManager& AddPlayer(Vector3 position, const std::string& name = "Player") {
        PlayerBlock& block = AddBlock<PlayerBlock>(position, name);
        GameObject& object = block.gameObject();
        object.AddComponent<Moveable>()._speed = kSpeed;
        return object.AddComponent<PlayerMovementManager>();
    }

    // Wakes everything and runs the first frame.
    void Begin() {
        batch_.reset();
        Step();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(kFrame);
    }
    void Advance(double seconds) { engine.Advance(seconds, 1.0 / kFrame); }

    // Steps until nothing moves, bounces or animates (at most maxSeconds).
    void Settle(double maxSeconds = 30.0) {
        // Steps before the first check, so a movement that has yet to start gets its frame.
        // Reaching maxSeconds ends the loop without a failure, so tests check the state
        // themselves.
        for (double t = 0.0; t < maxSeconds; t += kFrame) {
            Step();
            if (!Busy()) return;
        }
    }

    bool Busy() {
        return AnyObjectOfType<Moveable>([](const Moveable& m) { return m.IsCurrentlyMoving(); }) ||
               AnyObjectOfType<RecoilMovement>([](const RecoilMovement& r) { return r.CurrentlyPlaying(); }) ||
               AnyObjectOfType<BlockDestroyer>([](const BlockDestroyer& d) { return d.IsAnimating(); });
    }

    // Chooses a camera-relative direction and moves.
    void Move(PlayerMovementManager& player, Vector3 direction) {
        // Order matters: the move goes to the landing that belongs to the direction chosen last.
        player.ChangeDirection(direction);
        player.MoveToCurrentPotentialLandable();
    }

    void Undo() { actionManager->PerformUndo(); }

    static Moveable& MoverOf(const Component& c) { return *c.GetComponent<Moveable>(); }

    int LogCount(const std::string& text) const {
        // Counts lines equal to the whole text, not lines that merely contain it.
        return static_cast<int>(std::count(logLines.begin(), logLines.end(), text));
    }

    static AnimationCurve BounceCurve() {
        // Rises to 0.12 at 0.08 seconds and is back at 0 at kBounceSeconds, the duration
        // AddBlock() sets, so a bounced object ends where it began.
        return AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.08f, 0.12f, 0.0f, 0.0f}, {kBounceSeconds, 0.0f, 0.0f, 0.0f}});
    }

    static constexpr float kSpeed = 10.0f;
    static constexpr float kBounceSeconds = 0.25f;

    Engine engine;
    ActionManager* actionManager = nullptr;
    CameraData* cameraData = nullptr;
    Camera* camera = nullptr;
    std::vector<std::string> logLines;

private:
    Log::Sink logSink_;
    std::optional<ActivationBatch> batch_;
};

}  // namespace jorvel::test
