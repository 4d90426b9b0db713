/*
 * Converts pixels to device-independent measures and keeps a short history of lifted touches for
 * gesture queries. A finger-up event from the input system is stored with its end time, and then
 * LateOnFingerUp is raised; Update drops entries that have grown too old. Queries filter that
 * history by age and duration. Touch times and Now must share one clock, since they are subtracted
 * from each other.
 */
#include "game/input/TouchInputHelper.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Touches.h"
#include "engine/platform/Screen.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(TouchInputHelper)

namespace {

// Columns a lifted touch is sorted into for the unique query.
constexpr float kColumnsPerReferenceSize = 20.0f;
// Screens that report no density would make every meter value infinite; assume a desktop monitor.
constexpr float kFallbackDpi = 96.0f;

}  // namespace

float TouchInputHelper::ScreenReferenceSize() { return static_cast<float>(std::max(Screen::width(), Screen::height())); }

float TouchInputHelper::PixelsToMeters(float pixels) {
    const float dpi = Screen::dpi() > 0.0f ? Screen::dpi() : kFallbackDpi;
    // Pixels over dots per inch gives inches, and 39.37 inches make a meter: 96 pixels at 96 dpi
    // are 1 inch, or about 0.0254 meters.
    return pixels / dpi / DpiToMeterFactor;
}

Vector2 TouchInputHelper::PixelsToMeters(Vector2 pixels) { return {PixelsToMeters(pixels.x), PixelsToMeters(pixels.y)}; }

// Both axes are divided by the same length, so directions keep their angle. On a 1920 by 1080
// screen, 192 pixels give 0.1 horizontally and vertically alike.
float TouchInputHelper::GetTouchRatio(float pixels) { return pixels / ScreenReferenceSize(); }

Vector2 TouchInputHelper::GetTouchRatio(Vector2 pixels) { return {GetTouchRatio(pixels.x), GetTouchRatio(pixels.y)}; }

double TouchInputHelper::Now() {
    Engine& engine = Engine::Current();
    return engine.timeSource().Now() - engine.time().startup;
}

const std::vector<Touch>& TouchInputHelper::ActiveTouches() {
    // Static, so that the returned reference stays valid when there is no input system.
    static const std::vector<Touch> none;
    return InputSystem::Exists() ? InputSystem::Instance().touches().activeTouches() : none;
}

bool TouchInputHelper::TouchesStartedTheSameTime(const std::vector<Touch>& touches) const {
    // Also protects the dereferences below, as an empty list would give end iterators.
    if (touches.size() < 2) return true;
    auto [earliest, latest] = std::minmax_element(
        touches.begin(), touches.end(), [](const Touch& a, const Touch& b) { return a.startTime < b.startTime; });
    // Compares the extremes, which covers all pairs. With a threshold of 0.25, starts at 1.0 and
    // 1.2 pass, while 1.0 and 1.3 do not.
    return latest->startTime - earliest->startTime <= _touchStartedSameTimeThreshold;
}

std::vector<Touch> TouchInputHelper::GetAllTouchesEndedWithinDuration(double maxAgeInSeconds, double maxDuration,
                                                                      bool getUniqueTouches) const {
    const double now = Now();
    std::vector<Touch> touches;
    // Entries older than EndedTouchLifetime are removed in Update, so a larger maxAgeInSeconds
    // does not reach further back.
    for (const auto& ended : _endedTouches)
        if (now - ended.EndTime <= maxAgeInSeconds && ended.DurationInSeconds() <= maxDuration)
            touches.push_back(ended.Touch);
    if (!getUniqueTouches) return touches;

    std::set<int> seenIds;
    // The insert fails for an id already seen, so the oldest touch of each finger stays.
    std::erase_if(touches, [&](const Touch& touch) { return !seenIds.insert(touch.touchId).second; });
    const float referenceSize = ScreenReferenceSize();
    std::set<int> seenColumns;
    std::erase_if(touches, [&](const Touch& touch) {
        // Only x counts, so touches above one another share a column. With a reference size of
        // 2000 a column is 100 pixels wide: x = 140 rounds to column 1 and x = 160 to column 2, so
        // near neighbours can still fall into different columns.
        const int column = Mathf::RoundToInt(touch.screenPosition.x * kColumnsPerReferenceSize / referenceSize);
        return !seenColumns.insert(column).second;
    });
    return touches;
}

bool TouchInputHelper::TouchHasMovedSinceStart(const Touch& touch) const {
    // Net displacement: a finger that wandered off and came back counts as still.
    const float travelled = Vector2::Distance(touch.startScreenPosition, touch.screenPosition);
    return GetTouchRatio(travelled) > _touchBeingStillThreshold;
}

bool TouchInputHelper::IsOnLeftSide(const Touch& touch) {
    // The middle belongs to the left side, and the right side is defined as its negation, so each
    // touch lies on exactly one side. The integer division puts the middle of a 1081 pixel screen
    // at 540.
    return touch.screenPosition.x <= static_cast<float>(Screen::width() / 2);
}

std::vector<Touch> TouchInputHelper::GetTouchesOnRightSideOfScreen(const std::vector<Touch>& touches) {
    std::vector<Touch> right;
    std::copy_if(touches.begin(), touches.end(), std::back_inserter(right),
                 [](const Touch& touch) { return !IsOnLeftSide(touch); });
    return right;
}

std::vector<Touch> TouchInputHelper::GetTouchesOnLeftSideOfScreen(const std::vector<Touch>& touches) {
    std::vector<Touch> left;
    std::copy_if(touches.begin(), touches.end(), std::back_inserter(left), IsOnLeftSide);
    return left;
}

// The end time is taken from the clock at the moment of storing, not from the touch.
void TouchInputHelper::StoreEndedTouch(const Touch& touch) { _endedTouches.push_back({Now(), touch}); }

void TouchInputHelper::CleanEndedTouches() {
    const double now = Now();
    std::erase_if(_endedTouches, [now](const jorvel::EndedTouches& ended) { return now - ended.EndTime > EndedTouchLifetime; });
}

void TouchInputHelper::OnFingerUp(const Touch& finger) {
    StoreEndedTouch(finger);
    LateOnFingerUp.Invoke();
}

void TouchInputHelper::Awake() {
    // The touch layer works on its own, whether or not a camera controller switched tracking on.
    if (InputSystem::Exists()) InputSystem::Instance().touches().Enable();
}

void TouchInputHelper::Start() {
    // Without an input system no connection is made, and touches enter the history only through
    // direct calls.
    if (!InputSystem::Exists()) return;
    fingerUp_ = InputSystem::Instance().touches().onFingerUp.Connect([this](const Touch& touch) { OnFingerUp(touch); });
}

void TouchInputHelper::Update() { CleanEndedTouches(); }

void TouchInputHelper::Visit(FieldVisitor& visitor) {
    visitor.Field("_touchBeingStillThreshold", _touchBeingStillThreshold);
    visitor.Field("_touchStartedSameTimeThreshold", _touchStartedSameTimeThreshold);
    visitor.Field("EndedTouches", _endedTouches);
}

}  // namespace jorvel
