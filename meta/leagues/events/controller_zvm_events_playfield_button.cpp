/*
 * Runs the events button on the playfield: its icon, countdown, badge, side and height above the
 * toolbar. Controller_ZVM_Events_Playfield_Button holds the event to show and passes most calls to
 * the elements of its layouts, so those not on display are kept up to date too.
 * Manager_ZVM_Events_Hub decides whether and where the button appears; Port_ZVM_Events_Shell
 * supplies the toolbar state, handedness and badge template. Hub calls and activations may destroy
 * the button, so an ObjPtr to this is checked before work goes on.
 */
#include "meta/leagues/events/controller_zvm_events_playfield_button.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/animation/kvx_vector_tweeners.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "framework/ui/widgets/kvx_badge.h"
#include "meta/leagues/events/manager_zvm_events_hub.h"

namespace ZVM::Events::UI {

namespace {

// May be null, so callers test the result and choose their own fallback.
Manager_ZVM_Events_Hub* Hub() {
  return Manager_ZVM_Events_Hub::instance().Get();
}

// Without a shell the toolbar counts as hidden.
bool IsToolbarShowing() {
  Port_ZVM_Events_Shell* shell = Port_ZVM_Events_Shell::Get();
  return shell != nullptr && shell->IsToolbarShowing();
}

// The text is looked up anew on each call, so a change of language is picked up. The reference
// points to one shared string that the next call overwrites; copy it to keep it.
const std::string& OutOfTimeText() {
  static const std::string key = "ZVM_EVENT_TIMER_OUT_OF_TIME";
  static std::string text;
  text = KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key));
  return text;
}

}  // namespace

// ---- Element --------------------------------------------------------------------------------

void Elements_ZVM_Events_Playfield_Button::Init() {
  // Saved before UpdateLayout, which lets the hub reposition this container, so the cached value
  // is the position the layout started with.
  if (eng::LayoutRect* left = leftButtonContainer.Get())
    cachedPlayfieldAnchorPosition = left->AnchoredPosition();
  const eng::ObjPtr<Elements_ZVM_Events_Playfield_Button> self(this);
  UpdateLayout();
  if (!self) return;
  if (Widget_ZVM_Event_Icon* icon = iconWidget.Get()) icon->SetYearTextVisible(false);
}

// Lets the hub place the group and both side containers, then hangs the button root into the
// container for the player's side. Without a hub nothing is repositioned and the right container
// is used.
void Elements_ZVM_Events_Playfield_Button::UpdateLayout() {
  Manager_ZVM_Events_Hub* hub = Hub();
  const eng::ObjPtr<Elements_ZVM_Events_Playfield_Button> self(this);
  bool onRight = false;
  if (hub != nullptr) {
    // The hub is watched as well as this element, since either could go away during the calls
    // below and both are used again.
    const eng::ObjPtr<Manager_ZVM_Events_Hub> hubAlive(hub);
    SetGroupContainerAnchoredPosition(
        hub->CalculatePlayfieldButtonGroupContainerAnchoredPosition(this, IsToolbarShowing()));
    hub->UpdatePlayfieldButtonLeftContainerAnchoredPosition(this);
    if (!self || !hubAlive) return;
    hub->UpdatePlayfieldButtonRightContainerAnchoredPosition(this);
    if (!self || !hubAlive) return;
    Port_ZVM_Events_Shell* shell = Port_ZVM_Events_Shell::Get();
    onRight = hub->ShouldShowPlayfieldButtonOnRight(layoutType(),
                                                    shell != nullptr && shell->IsRightHandedMode());
    // Only this element is checked here, because the hub is not used after this point.
    if (!self) return;
  }
  // The side answer is the right-handed flag: a right-handed player gets the left container.
  eng::LayoutRect* container = onRight ? leftButtonContainer.Get() : rightButtonContainer.Get();
  eng::LayoutRect* root = buttonRoot.Get();
  // With no container or root the button stays where it was, and currentButtonContainer_ keeps its
  // last value.
  if (container == nullptr || root == nullptr) return;
  root->SetParent(container, false);
  // Set after the new parent, because the position is relative to it: (0, 0) puts the button right
  // at the container, whichever side that is.
  root->SetAnchoredPosition({0, 0});
  currentButtonContainer_ = container;
}

void Elements_ZVM_Events_Playfield_Button::SetTimerText(const std::string& argText) {
  Widget_ZVM_Event_Icon* icon = iconWidget.Get();
  if (icon == nullptr) return;
  icon->SetTimerText(argText);
  // Hides the time line when the text equals the localized out-of-time message. The comparison is
  // by wording, so the caller's text has to come from the same key and language to match.
  icon->SetTimerTextVisible(argText != OutOfTimeText());
}

void Elements_ZVM_Events_Playfield_Button::SetButtonInteractable(bool argInteractable) {
  if (KVX::KVXLongPressButton* button = playfieldButton.Get())
    button->SetInteractable(argInteractable);
}

bool Elements_ZVM_Events_Playfield_Button::IsButtonVisible() const {
  eng::LayoutRect* root = buttonRoot.Get();
  // Asks for the state in the hierarchy, so a root that is switched on under an inactive parent
  // counts as not visible.
  return root != nullptr && root->GetSceneObject()->ActiveInHierarchy();
}

void Elements_ZVM_Events_Playfield_Button::SetButtonVisible(bool argVisible) {
  eng::LayoutRect* root = buttonRoot.Get();
  if (root == nullptr) return;
  // Read before SetActive, as afterwards the change from hidden to shown could no longer be told.
  const bool wasActive = root->GetSceneObject()->ActiveSelf();
  const eng::ObjPtr<Elements_ZVM_Events_Playfield_Button> self(this);
  root->GetSceneObject()->SetActive(argVisible);
  // Placed again only when it has just been switched on, because handedness or toolbar may have
  // changed while it was hidden. Repeated calls with true cost no new layout.
  if (self && argVisible && !wasActive) UpdateLayout();
}

// Any number below 1 removes the badge; otherwise the badge shows the number itself.
void Elements_ZVM_Events_Playfield_Button::SetBadgeNumber(int32_t argNumberToShow) {
  eng::LayoutRect* root = buttonRoot.Get();
  if (root == nullptr) return;
  if (argNumberToShow < 1) {
    KVX::KVXBadge::Remove(root);
    return;
  }
  KVX::KVXBadge* badge = nullptr;
  // Looks for a badge among the root's direct children and stops at the first one. Attach runs
  // only when none is found, so going from 2 to 3 just rewrites the number.
  for (int i = 0; i < root->ChildCount() && badge == nullptr; ++i) {
    badge = root->GetChild(i)->GetSceneObject()->GetComponent<KVX::KVXBadge>();
  }
  if (badge == nullptr) {
    Port_ZVM_Events_Shell* shell = Port_ZVM_Events_Shell::Get();
    badge = KVX::KVXBadge::Attach(shell != nullptr ? shell->GetBadgeTemplate() : nullptr, root);
  }
  if (badge != nullptr) badge->SetContent(std::to_string(argNumberToShow));
}

void Elements_ZVM_Events_Playfield_Button::OnToolbarToggled(bool argIsToolbarShowing) {
  Manager_ZVM_Events_Hub* hub = Hub();
  // A layout that does not follow the toolbar is animated as if the toolbar were hidden, even
  // while it shows. Without a hub each layout follows it.
  const bool matches = hub == nullptr || hub->ShouldPlayfieldButtonMatchToolbarHeight(layoutType());
  AnimateToolbarToggled(argIsToolbarShowing && matches);
}

// Adds a listener and leaves earlier ones in place, so two calls make one press run both
// callbacks.
void Elements_ZVM_Events_Playfield_Button::SetOnEventButtonPressedCallback(
    std::function<void()> argCallback) {
  KVX::KVXLongPressButton* button = playfieldButton.Get();
  if (button == nullptr || !argCallback) return;
  button->OnClick().AddListener(
      rt::Delegate<void()>([callback = std::move(argCallback)] { callback(); }));
}

void Elements_ZVM_Events_Playfield_Button::SetIcon(const ZVMIEventInstancePtr& argEvent) {
  Widget_ZVM_Event_Icon* icon = iconWidget.Get();
  // A null event leaves the present icon as it is.
  if (icon != nullptr && argEvent) icon->SetIcon(argEvent->GetPlayfieldButtonIcon());
}

void Elements_ZVM_Events_Playfield_Button::SetGroupContainerAnchoredPosition(
    const eng::Vector2& argPosition) {
  if (eng::LayoutRect* group = groupContainer.Get()) group->SetAnchoredPosition(argPosition);
}

eng::LayoutRect* Elements_ZVM_Events_Playfield_Button::GetBadgeWidgetRectTransform() const {
  Widget_ZVM_Event_Icon* icon = iconWidget.Get();
  return icon != nullptr ? eng::LayoutRect::Of(icon->GetSceneObject()) : nullptr;
}

// Gives 0 if the hub says that this layout ignores the toolbar's height or that overlap is
// allowed, so no room is kept for the button. Without a hub the height is measured.
float Elements_ZVM_Events_Playfield_Button::GetHeightAboveToolbar() {
  if (Manager_ZVM_Events_Hub* hub = Hub()) {
    if (!hub->ShouldPlayfieldButtonMatchToolbarHeight(layoutType()) ||
        hub->ShouldAllowPlayfieldButtonOverlap()) {
      return 0.0f;
    }
  }
  eng::LayoutRect* reference = heightReference.Get();
  if (reference == nullptr) return 0.0f;
  // The rectangle's height does not include the object's own scale: 120 units at a scale of 0.5
  // count as 60.
  return reference->GetRect().height * reference->LocalScale().y;
}

// The height used by AnimateToolbarToggled when there is no hub to ask. Without a shell it is 0.
float Elements_ZVM_Events_Playfield_Button::GetTargetHeightWithToolbar(bool argIsToolbarShowing) {
  Port_ZVM_Events_Shell* shell = Port_ZVM_Events_Shell::Get();
  if (shell == nullptr) return 0.0f;
  if (!argIsToolbarShowing) return shell->GetToolbarTop();
  // The safe area's bottom offset is taken off the layout's toolbar top: 300 with an offset of 34
  // gives 266.
  return shell->GetToolbarTopPositionForLayout(layoutType()) -
         KVX::KVXUIManager::safeAreaBottomOffset;
}

// Slides the group to its height for the new toolbar state. A slide still running is dropped
// first, and the new one starts from wherever the group is now, so quick toggles do not make it
// jump.
void Elements_ZVM_Events_Playfield_Button::AnimateToolbarToggled(bool argIsToolbarShowing) {
  if (toggleAnimation) {
    // The member is emptied before the tween is removed, so a completion callback run by the
    // removal finds nothing of its own to clear.
    const std::shared_ptr<KVX::KVXTweenerBase> running = std::move(toggleAnimation);
    toggleAnimation.reset();
    if (KVX::KVXTweenManager* tweens = KVX::KVXTweenManager::instance().Get())
      tweens->RemoveTweener(running, false, false);
  }
  eng::LayoutRect* group = groupContainer.Get();
  if (group == nullptr) return;
  Manager_ZVM_Events_Hub* hub = Hub();
  // Only the height of the hub's answer is used; the slide always ends at x = 0.
  const float targetY =
      hub != nullptr
          ? hub->CalculatePlayfieldButtonGroupContainerAnchoredPosition(this, argIsToolbarShowing).y
          : GetTargetHeightWithToolbar(argIsToolbarShowing);
  auto tween = GetPlayfieldButtonAnchoredPositionAnimation(
      group->AnchoredPosition(), {0, targetY}, TOGGLE_ANIMATION_DURATION, 0.0f,
      KVX::KVXTweenerBase::TweenEasing::IOSEaseInOut);
  // Stored and given its callback before Start, so that a tween finishing at once still finds
  // itself here and is cleared.
  toggleAnimation = tween;
  const eng::ObjPtr<Elements_ZVM_Events_Playfield_Button> self(this);
  // The callback sits inside the tween, so a shared pointer to the tween would keep it alive
  // forever. The weak one avoids that cycle.
  const std::weak_ptr<KVX::KVXTweenerBase> weak = tween;
  tween->SetOnTweenCompleted(rt::Delegate<void()>([self, weak] {
    // Clears the member only if it still holds this tween; a finished older slide must not drop a
    // newer one.
    if (self && self->toggleAnimation == weak.lock()) self->toggleAnimation.reset();
  }));
  tween->Start();
}

// Builds a play-once tween from the pool for the group container. It is not started here, which
// leaves the caller time to store it and set a completion callback.
std::shared_ptr<KVX::KVXTweenerBase>
Elements_ZVM_Events_Playfield_Button::GetPlayfieldButtonAnchoredPositionAnimation(
    const eng::Vector2& argStart, const eng::Vector2& argEnd, float argDuration, float argDelay,
    KVX::KVXTweenerBase::TweenEasing argEasing, KVX::KVXTweenerBase::AnimationCurve argCurve) {
  return KVX::Animations::KVXAnchoredPositionTweener::GetPooledTween(
      argStart, argEnd, groupContainer.Get(), argDuration, argDelay, argEasing,
      KVX::KVXTweenerBase::OnTweenCompletedCallback(), KVX::KVXTweenerBase::PlayStyle::Once,
      std::move(argCurve));
}

void Elements_ZVM_Events_Playfield_Button::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(buttonRoot);
  remap.Remap(groupContainer);
  remap.Remap(heightReference);
  remap.Remap(leftButtonContainer);
  remap.Remap(rightButtonContainer);
  remap.Remap(iconWidget);
  remap.Remap(playfieldButton);
  remap.Remap(currentButtonContainer_);
  // A copy must not share the source's running slide, or a toolbar toggle on the copy would stop
  // the source's animation.
  toggleAnimation.reset();
}

// ---- Controller -----------------------------------------------------------------------------

Controller_ZVM_Events_Playfield_Button::Controller_ZVM_Events_Playfield_Button(
    const Controller_ZVM_Events_Playfield_Button& other)
    : eng::Cloneable<Controller_ZVM_Events_Playfield_Button,
                     KVX::KVXMultiLayoutUI<Elements_ZVM_Events_Playfield_Button>>(other) {}

// The listener is removed only if the shell it was added to is still the current one. The stored
// pointer is compared but not called otherwise, as that shell may be gone.
Controller_ZVM_Events_Playfield_Button::~Controller_ZVM_Events_Playfield_Button() {
  if (trayPort_ != nullptr && trayPort_ == Port_ZVM_Events_Shell::Get())
    trayPort_->RemoveCrossPromoTrayToggledListener(trayListener_);
}

// Sets the elements up before the event, because SetEvent writes to them. It ends by moving the
// whole button under the shell's background canvas, when there is a shell.
void Controller_ZVM_Events_Playfield_Button::Init(const KVX::KVXLayout& currentLayout,
                                                  const KVX::KVXLayout& supportedLayouts) {
  const eng::ObjPtr<Controller_ZVM_Events_Playfield_Button> self(this);
  KVXMultiLayoutUI::Init(currentLayout, supportedLayouts);
  if (!self) return;
  ForEachLayout([](Elements_ZVM_Events_Playfield_Button* element) { element->Init(); });
  if (!self) return;
  if (Manager_ZVM_Events_Hub* hub = Hub()) {
    eventToShow = hub->GetEventToShowOnPlayfieldButton();
    if (!self) return;
    if (eventToShow) SetEvent(eventToShow);
    if (!self) return;
  }
  Port_ZVM_Events_Shell* shell = Port_ZVM_Events_Shell::Get();
  // The trayPort_ test keeps a second Init from adding the listener twice.
  if (shell != nullptr && trayPort_ == nullptr) {
    trayPort_ = shell;
    const eng::ObjPtr<Controller_ZVM_Events_Playfield_Button> alive(this);
    // The bound handler carries a test of whether this button still exists, which lets a call to a
    // destroyed one be recognised.
    trayListener_ = Port_ZVM_Events_Shell::TrayToggled::Bind(
        this, &Controller_ZVM_Events_Playfield_Button::HandleCrossPromoTrayToggled,
        [alive] { return static_cast<bool>(alive); });
    shell->AddCrossPromoTrayToggledListener(trayListener_);
  }
  // Needed even though SetEvent does the same, since SetEvent is skipped when there is no hub or
  // no event to show.
  SetButtonVisible(true);
  if (!self) return;
  if (shell != nullptr) SetUIBackgroundCanvasParent(shell->GetUIBackgroundCanvas());
}

void Controller_ZVM_Events_Playfield_Button::HandleCrossPromoTrayToggled(bool argIsOpen) {
  (void)argIsOpen;
  // Whether the tray opened or closed does not matter here: either way the hub is asked again if
  // the button should show.
  SetButtonVisible(true);
}

void Controller_ZVM_Events_Playfield_Button::DoUpdate(KVX::KVXTimeVals argTimeVals) {
  (void)argTimeVals;
  UpdateTimerText();
}

// Runs on each update, so the countdown follows the event. The text is fetched once and shared by
// the layouts, which therefore agree. Without an event or a hub the last text stays.
void Controller_ZVM_Events_Playfield_Button::UpdateTimerText() {
  if (!eventToShow) return;
  Manager_ZVM_Events_Hub* hub = Hub();
  if (hub == nullptr) return;
  const eng::ObjPtr<Controller_ZVM_Events_Playfield_Button> self(this);
  const std::string text = hub->GetTimeLeftString(eventToShow, false, true);
  if (!self) return;
  ForEachLayout(
      [&text](Elements_ZVM_Events_Playfield_Button* element) { element->SetTimerText(text); });
}

void Controller_ZVM_Events_Playfield_Button::SetEventButtonPressedCallback(
    std::function<void()> argCallback) {
  ForEachLayout([&argCallback](Elements_ZVM_Events_Playfield_Button* element) {
    element->SetOnEventButtonPressedCallback(argCallback);
  });
}

// Switches the button to another event and refreshes icon, badge, visibility and time line at
// once. A null event removes the badge but leaves the icon and the last time text.
void Controller_ZVM_Events_Playfield_Button::SetEvent(ZVMIEventInstancePtr argEvent) {
  eventToShow = std::move(argEvent);
  // A second reference keeps the event alive through the loop even if something called from it
  // sets another event.
  const ZVMIEventInstancePtr shown = eventToShow;
  const int32_t badgeNumber = shown ? shown->GetPlayfieldButtonBadgeNumber() : 0;
  const eng::ObjPtr<Controller_ZVM_Events_Playfield_Button> self(this);
  ForEachLayout([&shown, badgeNumber](Elements_ZVM_Events_Playfield_Button* element) {
    element->SetIcon(shown);
    element->SetBadgeNumber(badgeNumber);
  });
  if (!self) return;
  SetButtonVisible(true);
  if (!self) return;
  UpdateTimerText();
}

// Asks the event for its number once and gives it to the layouts, without touching icon or
// visibility. Does nothing before an event is set.
void Controller_ZVM_Events_Playfield_Button::RefreshBadge() {
  if (!eventToShow) return;
  const int32_t badgeNumber = eventToShow->GetPlayfieldButtonBadgeNumber();
  ForEachLayout([badgeNumber](Elements_ZVM_Events_Playfield_Button* element) {
    element->SetBadgeNumber(badgeNumber);
  });
}

float Controller_ZVM_Events_Playfield_Button::GetHeightAboveToolbar() {
  // With no element on display the height is 0.
  Elements_ZVM_Events_Playfield_Button* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetHeightAboveToolbar() : 0.0f;
}

void Controller_ZVM_Events_Playfield_Button::OnToolbarToggled(bool argToolbarShowing) {
  lastToolbarShowing_ = argToolbarShowing;
  ForEachLayout([argToolbarShowing](Elements_ZVM_Events_Playfield_Button* element) {
    element->OnToolbarToggled(argToolbarShowing);
  });
}

void Controller_ZVM_Events_Playfield_Button::SetButtonInteractable(bool argInteractable) {
  ForEachLayout([argInteractable](Elements_ZVM_Events_Playfield_Button* element) {
    element->SetButtonInteractable(argInteractable);
  });
}

// True is a request, not an order: the hub has the last word, and without a hub the button is
// hidden. That is why other methods call this with true just to have visibility worked out again.
// False hides the button without asking.
void Controller_ZVM_Events_Playfield_Button::SetButtonVisible(bool argIsVisible) {
  const eng::ObjPtr<Controller_ZVM_Events_Playfield_Button> self(this);
  bool visible = argIsVisible;
  if (visible) {
    Manager_ZVM_Events_Hub* hub = Hub();
    visible = hub != nullptr && hub->ShouldShowPlayfieldButton();
    if (!self) return;
  }
  // Activating a root runs its enable hooks, which may take this button away; ForEachLayout
  // stops then.
  ForEachLayout([visible](Elements_ZVM_Events_Playfield_Button* element) {
    element->SetButtonVisible(visible);
  });
}

bool Controller_ZVM_Events_Playfield_Button::IsButtonVisibleForCurrentLayout() const {
  Elements_ZVM_Events_Playfield_Button* shown = currentlyDisplayedElement();
  return shown != nullptr && shown->IsButtonVisible();
}

void Controller_ZVM_Events_Playfield_Button::SetButtonContainerAnchoredPositionForCurrentLayout(
    const eng::Vector2& argPosition) {
  // Moves only the element on display; the other layouts keep their own positions.
  if (Elements_ZVM_Events_Playfield_Button* shown = currentlyDisplayedElement()) {
    shown->SetGroupContainerAnchoredPosition(argPosition);
  }
}

void Controller_ZVM_Events_Playfield_Button::UpdateLayout() {
  ForEachLayout([](Elements_ZVM_Events_Playfield_Button* element) { element->UpdateLayout(); });
}

void Controller_ZVM_Events_Playfield_Button::HandleHandednessChanged(bool argUpdatedHandedness) {
  (void)argUpdatedHandedness;
  // The argument is not needed, because each element reads the handedness from the shell while
  // laying itself out.
  UpdateLayout();
}

void Controller_ZVM_Events_Playfield_Button::HandleLayoutChanged(KVX::KVXLayout currentLayout) {
  const eng::ObjPtr<Controller_ZVM_Events_Playfield_Button> self(this);
  KVXMultiLayoutUI::HandleLayoutChanged(currentLayout);
  if (!self) return;
  // Asked again after the switch, since the hub's answer may differ for the new layout.
  SetButtonVisible(true);
}

void Controller_ZVM_Events_Playfield_Button::SetUIBackgroundCanvasParent(
    eng::Transform* argParent) {
  if (argParent == nullptr) return;
  eng::Transform* own = GetSceneObject()->GetTransform();
  // The local scale is read before the change of parent and written back after it, so the button
  // keeps its scale whatever the new parent does. A null parent leaves everything as it is.
  const eng::Vector3 scale = own->LocalScale();
  own->SetParent(argParent, false);
  own->SetLocalScale(scale);
}

}  // namespace ZVM::Events::UI
