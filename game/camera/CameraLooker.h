/*
 * Holds the interface through which look requests reach the camera: two public start calls mirror
 * the parameters of two private routines, and IsLooking exposes a single flag that starts out
 * false.
 */
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace jorvel {

class Player;
class SmoothFollow;
struct CameraLookAtEvent;

// In a hub, takes the camera to each queued look request in turn, then back to the player.
class CameraLooker final : public Component {
    JORVEL_COMPONENT(CameraLooker)

    static constexpr float InitialDelay = 1.0f;
    static constexpr float ReturnDelay = 1.5f;

    bool IsLooking() const { return _isCurrentlyLookingAtObject; }

    void StartLookAtObject(std::shared_ptr<CameraLookAtEvent> lookEvent, bool addInitialDelay);
    void StartLookAtPlayer(std::shared_ptr<CameraLookAtEvent> lookEvent);

    void Visit(FieldVisitor& visitor) override;

    Ref<SmoothFollow> _smoothFollow;
    Ref<jorvel::Player> _player;
    bool _isCurrentlyLookingAtObject = false;

protected:
    void Update() override;

private:
    // The routines take the event by value so that the coroutine frame shares ownership of it
    // across suspensions; a reference could dangle once the caller has returned.
    Routine LookAtObject(std::shared_ptr<CameraLookAtEvent> lookEvent, bool addInitialDelay);
    Routine OnReachedTarget(std::shared_ptr<CameraLookAtEvent> lookEvent);
    Routine LookAtPlayer(std::shared_ptr<CameraLookAtEvent> lookEvent);
    static void RemoveFromQueue(const std::shared_ptr<CameraLookAtEvent>& lookEvent);
};

}  // namespace jorvel
