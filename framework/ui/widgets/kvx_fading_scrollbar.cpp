/*
 * Drives the picture's alpha from a two-state machine: scroll events switch it to showing and
 * restart a countdown, and the frame update switches it back to hiding when the countdown ends.
 * The scroll subscription lasts from enable to disable.
 */
#include "framework/ui/widgets/kvx_fading_scrollbar.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/math/mathf.h"

namespace KVX {

void KVXFadingScrollbar::OnEnable() {
  curColor_ = colorVisible;
  curColor_.a = 0.0f;
  if (eng::Image* picture = targetImage.Get()) picture->SetColor(curColor_);
  curState_ = State::Hiding;
  if (!hasSubscribed_ && targetScrollingArea) {
    targetScrollingArea->OnValueChanged().AddListener(
        rt::Bind(this, &KVXFadingScrollbar::HandleScrollRectScrolled));
    hasSubscribed_ = true;
  }
  if (showOnEnable) HandleScrollRectScrolled({});
}

void KVXFadingScrollbar::OnDisable() {
  if (hasSubscribed_ && targetScrollingArea) {
    targetScrollingArea->OnValueChanged().RemoveListener(
        rt::Bind(this, &KVXFadingScrollbar::HandleScrollRectScrolled));
  }
  // Cleared even when the scroll area is gone, so the next enable can subscribe again.
  hasSubscribed_ = false;
}

void KVXFadingScrollbar::HandleScrollRectScrolled(eng::Vector2 /*position*/) {
  // Compares the squared speed, so a speed of 1 or less neither shows the bar nor restarts the
  // countdown.
  if (!targetScrollingArea || targetScrollingArea->Velocity().SqrMagnitude() <= 1.0f) return;
  curState_ = State::Showing;
  timeUntilHide_ = hideWaitDuration;
}

void KVXFadingScrollbar::Update() {
  const float dt = eng::Time::UnscaledDeltaTime();
  if (timeUntilHide_ > 0.0f) {
    timeUntilHide_ -= dt;
    if (timeUntilHide_ <= 0.0f) curState_ = State::Hiding;
  }
  // The speeds are alpha per second: at 3, a full fade-in takes a third of a second.
  const float step = curState_ == State::Showing ? dt * fadeInSpeed : -dt * fadeOutSpeed;
  const float alpha = std::clamp(curColor_.a + step, 0.0f, 1.0f);
  if (eng::Mathf::Approximately(alpha, curColor_.a)) return;
  curColor_.a = alpha;
  if (eng::Image* picture = targetImage.Get()) picture->SetColor(curColor_);
}

void KVXFadingScrollbar::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(targetScrollingArea);
  remap.Remap(targetImage);
}

}  // namespace KVX
