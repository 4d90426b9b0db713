/*
 * Shows queued titles one at a time in a panel that fades in, holds and fades out. Awake builds
 * the canvas, panel and labels in code and leaves them transparent. Show adds a title to the queue
 * and starts the ShowQueued routine unless one is already running; that routine empties the queue,
 * using Fade for both ends of each notice. The showing_ flag keeps it to a single routine.
 */
#include "game/services/AchievementNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(AchievementNotice)

namespace {

// Over everything else the game draws on the screen.
constexpr int kSortingOrder = 1000;

// Both anchors and the pivot share one point, so the element keeps a fixed size and its position
// is an offset from that point of the parent. The panel's (0.5, 1) with y -36 hangs its top edge
// 36 units below the parent's top.
RectTransform& Element(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject& object = GameObject::Create(parent.scene(), name);
    object.transform().SetParent(&parent.transform(), false);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

Text& Label(GameObject& parent, const std::string& name, Vector2 anchor, int fontSize, Color color) {
    // A label anchored at the top moves 14 units down into the panel, one anchored at the bottom
    // 16 units up.
    RectTransform& rect = Element(parent, name, anchor, {0.0f, anchor.y > 0.5f ? -14.0f : 16.0f}, {600.0f, 56.0f});
    auto& text = rect.gameObject().AddComponent<Text>();
    text.fontSize = fontSize;
    text.color = color;
    text.alignment = Text::Alignment::MiddleCenter;
    return text;
}

}  // namespace

void AchievementNotice::Awake() {
    gameObject().AddComponent<RectTransform>();
    Canvas& canvas = gameObject().AddComponent<Canvas>();
    canvas.sortingOrder = kSortingOrder;
    group_ = Ref<CanvasGroup>(&gameObject().AddComponent<CanvasGroup>());
    group_->alpha = 0.0f;
    // The notice lies above the rest of the screen and must not catch pointer input meant for what
    // is below it.
    group_->blocksRaycasts = false;

    RectTransform& panel = Element(gameObject(), "Panel", {0.5f, 1.0f}, {0.0f, -36.0f}, {640.0f, 132.0f});
    panel.gameObject().AddComponent<Image>().color = Color(0.07f, 0.08f, 0.11f, 0.86f);
    Label(panel.gameObject(), "Heading", {0.5f, 1.0f}, 26, Color(0.96f, 0.8f, 0.42f, 1.0f)).text = "Achievement unlocked";
    title_ = Ref<Text>(&Label(panel.gameObject(), "Title", {0.5f, 0.0f}, 40, Color::white()));
}

// Deactivation stops the routine; titles still waiting are dropped with it.
void AchievementNotice::OnDisable() {
    waiting_.clear();
    // If this stayed true, a later Show would only queue its title and never start a new routine.
    showing_ = false;
    _shownTitle.clear();
    if (group_) group_->alpha = 0.0f;
}

void AchievementNotice::Show(const std::string& title) {
    waiting_.push_back(title);
    // The running routine checks the queue again after each title and picks this one up. With the
    // default times a title takes 0.35 + 2.5 + 0.35 = 3.2 s, so a second one starts after about
    // that long.
    if (showing_) return;
    showing_ = true;
    StartRoutine(ShowQueued());
}

Routine AchievementNotice::ShowQueued() {
    while (!waiting_.empty()) {
        _shownTitle = waiting_.front();
        waiting_.pop_front();
        if (title_) title_->text = _shownTitle;
        co_await Fade(0.0f, 1.0f);
        co_await RealSeconds{_holdSeconds};
        co_await Fade(1.0f, 0.0f);
        _shownTitle.clear();
    }
    // No co_await lies between finding the queue empty and this line, so no title can be queued in
    // between and left behind.
    showing_ = false;
}

// Real time: a paused or slowed game still shows the notice for as long.
Routine AchievementNotice::Fade(float from, float to) {
    // A fade time of zero or less skips the loop, and with it the division; the final value is
    // then set at once. With 0.35 s, 0.07 s into a fade-in gives an alpha of 0.2.
    for (float elapsed = 0.0f; elapsed < _fadeSeconds; elapsed += Time::unscaledDeltaTime()) {
        if (group_) group_->alpha = Mathf::Lerp(from, to, elapsed / _fadeSeconds);
        co_await NextFrame{};
    }
    // The last frame rarely lands exactly on the fade time, so the end value is set explicitly.
    if (group_) group_->alpha = to;
}

void AchievementNotice::Visit(FieldVisitor& visitor) {
    visitor.Field("_fadeSeconds", _fadeSeconds);
    visitor.Field("_holdSeconds", _holdSeconds);
    visitor.Field("_shownTitle", _shownTitle);
}

}  // namespace jorvel
