#pragma once

namespace jorvel {

class Scene;

// A subsystem owned by the Engine and called at its places in the frame.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Before anything else in the frame: devices and input.
    virtual void EarlyUpdate() {}
    // After the components' FixedUpdate, once per fixed step: simulation and triggers.
    virtual void FixedStep(float fixedDeltaTime) {}
    // After Update and the routines.
    virtual void LateTick() {}
    // After LateUpdate.
    virtual void Render() {}
    // Just before a scene's objects are destroyed.
    virtual void SceneUnloading(Scene& scene) {}
};

}  // namespace jorvel
