#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "game/input/EndedTouches.h"

namespace jorvel {

// Touch bookkeeping shared by the recognisers: screen measures, the touches lifted in the last two
// seconds, and which touches lie where. Distances are ratios of the screen's longer side or meters,
// so that gestures feel the same on every device.
class TouchInputHelper final : public Component {
    JORVEL_COMPONENT(TouchInputHelper)

    static constexpr float DpiToMeterFactor = 39.37f;
    static constexpr double EndedTouchLifetime = 2.0;

    // The larger of the screen's width and height, in pixels.
    static float ScreenReferenceSize();
    static Vector2 PixelsToMeters(Vector2 pixels);
    static float PixelsToMeters(float pixels);
    static Vector2 GetTouchRatio(Vector2 pixels);
    static float GetTouchRatio(float pixels);
    // Seconds since start-up, on the clock the touches are stamped with.
    static double Now();
    // The touches the input system tracks this frame, lifted ones included on their last frame.
    static const std::vector<Touch>& ActiveTouches();

    const std::vector<jorvel::EndedTouches>& EndedTouches() const { return _endedTouches; }

    bool TouchesStartedTheSameTime(const std::vector<Touch>& touches) const;
    // Oldest first. Unique: one touch per finger, then one per 1/20 column of the screen's longer
    // side, so a lift reported twice at nearly the same place counts once.
    std::vector<Touch> GetAllTouchesEndedWithinDuration(double maxAgeInSeconds, double maxDuration,
                                                        bool getUniqueTouches) const;
    bool TouchHasMovedSinceStart(const Touch& touch) const;
    static std::vector<Touch> GetTouchesOnRightSideOfScreen(const std::vector<Touch>& touches);
    static std::vector<Touch> GetTouchesOnLeftSideOfScreen(const std::vector<Touch>& touches);

    void StoreEndedTouch(const Touch& touch);
    void CleanEndedTouches();
    void OnFingerUp(const Touch& finger);

    // After a lifted touch has been stored, so listeners find it among the ended touches.
    Event<> LateOnFingerUp;

    void Visit(FieldVisitor& visitor) override;

    float _touchBeingStillThreshold = 0.05f;
    float _touchStartedSameTimeThreshold = 0.25f;
    std::vector<jorvel::EndedTouches> _endedTouches;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static bool IsOnLeftSide(const Touch& touch);

    ScopedConnection fingerUp_;
};

}  // namespace jorvel
