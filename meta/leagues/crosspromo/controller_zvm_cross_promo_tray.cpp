/*
 * Drives the elements views of the tray as one. Init gives each view a ready and a closed
 * callback; ready reports are gathered until no view is outstanding, then trayReady fires once and
 * the waiting callbacks run. Toggling, closing and positioning go to every view, while touch
 * tests, height and opened position come from the displayed one. Loops that can run foreign code
 * work on copies of their lists and stop as soon as the self pointer shows that the tray is gone.
 */
#include "meta/leagues/crosspromo/controller_zvm_cross_promo_tray.h"

#include <algorithm>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/input/input.h"

namespace ZVM::CrossPromo {

using UI::Element_ZVM_Cross_Promo_Tray_Scrolling;
using UI::Elements_ZVM_Cross_Promo_Tray;

// Of this class's own members only the outside-touch setting is carried over; subscribers and
// closed callbacks stay behind as well.
Controller_ZVM_Cross_Promo_Tray::Controller_ZVM_Cross_Promo_Tray(
    const Controller_ZVM_Cross_Promo_Tray& other)
    : eng::Cloneable<Controller_ZVM_Cross_Promo_Tray,
                     KVX::KVXMultiLayoutUI<Elements_ZVM_Cross_Promo_Tray>>(other),
      closeIfTouchedOutsideTray(other.closeIfTouchedOutsideTray) {}

void Controller_ZVM_Cross_Promo_Tray::Init(const KVX::KVXLayout& currentLayout,
                                           const KVX::KVXLayout& supportedLayouts) {
  const eng::ObjPtr<Controller_ZVM_Cross_Promo_Tray> self(this);
  KVXMultiLayoutUI::Init(currentLayout, supportedLayouts);
  if (!self) return;
  // A copy, so the loop stays valid if a callback changes the tray's own list of layouts.
  const auto elements = GetInstancedLayouts();
  for (const auto& entry : elements) {
    Elements_ZVM_Cross_Promo_Tray* element = entry.Get();
    if (element == nullptr) continue;
    element->Init(
        [self] {
          if (self) self->HandleElementReady();
        },
        [self] {
          if (self) self->HandleElementClosed();
        });
    if (!self) return;
  }
  // Elements views whose buttons were all ready at once (or that have none) told nobody.
  HandleElementReady();
}

void Controller_ZVM_Cross_Promo_Tray::HandleElementReady() {
  if (isTrayReady_) return;
  const auto& elements = GetInstancedLayouts();
  // A missing view counts as ready, and so does an empty list, so a tray without views becomes
  // ready through the call at the end of Init.
  const bool allReady = std::all_of(elements.begin(), elements.end(), [](const auto& entry) {
    return entry.Get() == nullptr || entry->IsCrossPromoTrayReady();
  });
  if (!allReady) return;
  // Set before anyone is told. A callback registered from inside a waiting one then runs at once,
  // ahead of those still queued, and a further ready report returns at the top.
  isTrayReady_ = true;
  const eng::ObjPtr<Controller_ZVM_Cross_Promo_Tray> self(this);
  trayReady.Trigger();
  if (!self) return;
  trayReady.ClearAll();
  auto waiting = std::move(waiting_);
  waiting_.clear();
  for (const auto& callback : waiting) {
    callback();
    if (!self) return;
  }
}

void Controller_ZVM_Cross_Promo_Tray::HandleElementClosed() {
  const eng::ObjPtr<Controller_ZVM_Cross_Promo_Tray> self(this);
  // Unlike the waiting list this one is not emptied, so the callbacks run at every report of a
  // closed view. The copy lets a callback register another, which first runs at the next report.
  const auto callbacks = onTrayClosed;
  for (const auto& callback : callbacks) {
    if (callback) callback();
    if (!self) return;
  }
}

void Controller_ZVM_Cross_Promo_Tray::RegisterCallbackForWhenTrayIsReady(
    std::function<void()> callback) {
  if (!callback) return;
  if (isTrayReady_) {
    callback();
    return;
  }
  waiting_.push_back(std::move(callback));
}

void Controller_ZVM_Cross_Promo_Tray::RegisterCallbackForWhenTrayIsClosed(
    std::function<void()> callback) {
  if (callback) onTrayClosed.push_back(std::move(callback));
}

void Controller_ZVM_Cross_Promo_Tray::DoUpdate(KVX::KVXTimeVals timeVals) {
  const eng::ObjPtr<Controller_ZVM_Cross_Promo_Tray> self(this);
  KVXMultiLayoutUI::DoUpdate(timeVals);
  if (!self) return;
  ApplyOutsideTouchRule();
}

void Controller_ZVM_Cross_Promo_Tray::ApplyOutsideTouchRule() {
  Elements_ZVM_Cross_Promo_Tray* current = currentlyDisplayedElement();
  if (current == nullptr || !current->IsTrayInteractable() || !closeIfTouchedOutsideTray) return;
  const eng::PrimaryPointer pointer = eng::Input::GetPrimaryPointer();
  // The press is handled before the release, so a tap that begins and ends within one frame is
  // judged correctly. A drag from the tray to the outside sets the flag here and is spared below;
  // the release clears it, and the next touch that stays outside closes the tray.
  if (pointer.pressed && current->IsScreenPointOnTray(pointer.pressPosition))
    startedTouchInTray = true;
  if (!pointer.released) return;
  const bool outside = !current->IsScreenPointOnTray(pointer.position) && !startedTouchInTray;
  startedTouchInTray = false;
  if (!outside) return;
  const eng::ObjPtr<Controller_ZVM_Cross_Promo_Tray> self(this);
  ForceCloseTray();
  if (!self) return;
  // ForceCloseTray does not raise this event itself; true tells listeners that the tray was open
  // and is closing.
  onCrossPromoTrayToggled.Trigger(true);
}

bool Controller_ZVM_Cross_Promo_Tray::IsTrayBlockingInput(const eng::Vector2& screenPoint) const {
  const Elements_ZVM_Cross_Promo_Tray* current = currentlyDisplayedElement();
  return current != nullptr && current->IsTrayInteractable() &&
         current->IsScreenPointOnTray(screenPoint);
}

void Controller_ZVM_Cross_Promo_Tray::ToggleTrayVisible() {
  // Read before the loop, because toggling changes the answer that the event has to report.
  Elements_ZVM_Cross_Promo_Tray* current = currentlyDisplayedElement();
  const bool wasOpen = current != nullptr && current->IsTrayOpen();
  const eng::ObjPtr<Controller_ZVM_Cross_Promo_Tray> self(this);
  const auto elements = GetInstancedLayouts();
  for (const auto& entry : elements) {
    Elements_ZVM_Cross_Promo_Tray* element = entry.Get();
    if (element == nullptr) continue;
    if (element == currentlyDisplayedElement() && !element->GetSceneObject()->ActiveSelf()) {
      element->GetSceneObject()->SetActive(true);
      if (!self) return;
    }
    // Activating the scene object can destroy the view, which would leave the raw element pointer
    // dangling.
    if (!entry) continue;
    element->ToggleCrossPromoTray(TOGGLE_SECONDS);
    if (!self) return;
  }
  onCrossPromoTrayToggled.Trigger(wasOpen);
}

void Controller_ZVM_Cross_Promo_Tray::ForceCloseTray() {
  const eng::ObjPtr<Controller_ZVM_Cross_Promo_Tray> self(this);
  const auto elements = GetInstancedLayouts();
  for (const auto& entry : elements) {
    if (Elements_ZVM_Cross_Promo_Tray* element = entry.Get()) element->ForceCrossPromoTrayClosed();
    if (!self) return;
  }
}

// Looks at every view, while IsTrayClosed asks the displayed one alone, so the two are not exact
// opposites.
bool Controller_ZVM_Cross_Promo_Tray::IsTrayVisible() const {
  const auto& elements = GetInstancedLayouts();
  return std::any_of(elements.begin(), elements.end(), [](const auto& entry) {
    return entry.Get() != nullptr && entry->IsTrayOpen();
  });
}

bool Controller_ZVM_Cross_Promo_Tray::IsTrayClosed() const {
  const Elements_ZVM_Cross_Promo_Tray* current = currentlyDisplayedElement();
  return current == nullptr || current->IsTrayClosed();
}

void Controller_ZVM_Cross_Promo_Tray::HandleLayoutChanged(KVX::KVXLayout layout) {
  const eng::ObjPtr<Controller_ZVM_Cross_Promo_Tray> self(this);
  KVXMultiLayoutUI::HandleLayoutChanged(layout);
  if (!self) return;
  // Markers count the buttons picked at the first opening; before it there is nothing to count.
  auto* scrolling =
      dynamic_cast<Element_ZVM_Cross_Promo_Tray_Scrolling*>(currentlyDisplayedElement());
  // The cast gives null both for another kind of view and when no view is displayed.
  if (scrolling != nullptr && scrolling->hasSetUpPips) scrolling->SetupPips();
}

float Controller_ZVM_Cross_Promo_Tray::GetHeightOfCurrentTrayElement() const {
  const Elements_ZVM_Cross_Promo_Tray* current = currentlyDisplayedElement();
  return current != nullptr ? current->GetHeightOfTray() : 0.0f;
}

eng::Vector2 Controller_ZVM_Cross_Promo_Tray::GetOpenedPositionOfCurrentTrayElement() const {
  const Elements_ZVM_Cross_Promo_Tray* current = currentlyDisplayedElement();
  return current != nullptr ? current->GetOpenedPosition() : eng::Vector2();
}

void Controller_ZVM_Cross_Promo_Tray::SetTrayOpenPosition(const eng::Vector2& position) {
  const auto elements = GetInstancedLayouts();
  for (const auto& entry : elements) {
    if (Elements_ZVM_Cross_Promo_Tray* element = entry.Get())
      element->SetTrayOpenPosition(position);
  }
}

void Controller_ZVM_Cross_Promo_Tray::OnDestroy() {
  // Callbacks still waiting are dropped without being run.
  waiting_.clear();
  KVXMultiLayoutUI::OnDestroy();
}

}  // namespace ZVM::CrossPromo
