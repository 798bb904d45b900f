/*
 * Runs a five-slot toolbar that exists once per screen layout: the elements classes work on the
 * buttons of one layout, and the controller repeats each button change over its layouts so that a
 * layout change finds the same bar. Queries such as width and top position read the layout on
 * screen instead. The controller also slides the bar in and out, with one stored tween and a
 * showing flag that is flipped before the slide starts and read again when it ends. Button, tween
 * and visibility calls can run code that destroys the toolbar, so methods that go on afterwards
 * hold a weak self pointer and test it first.
 */
#include "meta/shell/ui/controller_zvm_toolbar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_utility.h"
#include "framework/core/app/kvx_app_screen_manager.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/ui/animation/kvx_scalar_tweeners.h"
#include "framework/ui/animation/kvx_vector_tweeners.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "framework/ui/widgets/kvx_badge.h"
#include "framework/ui/widgets/kvx_button.h"
#include "framework/ui/widgets/kvx_image_flasher.h"
#include "meta/leagues/events/controller_zvm_events_playfield_button.h"
#include "meta/leagues/events/manager_zvm_events_hub.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace ZVM::Shell {

namespace controller_zvm_toolbar_cpp {

// The number of entries here also sizes the flash data, which is indexed by slot value, so this
// list and the 0 to 4 range in IsSlot have to change together.
constexpr std::array<ZVMToolbarButtonSlot, 5> kAllSlots = {
    ZVMToolbarButtonSlot::FarLeft, ZVMToolbarButtonSlot::MidLeft, ZVMToolbarButtonSlot::Center,
    ZVMToolbarButtonSlot::MidRight, ZVMToolbarButtonSlot::FarRight};

// An enum can hold any cast integer, so a slot value is checked here before it is used as an
// index; 5 or -1 is refused.
bool IsSlot(ZVMToolbarButtonSlot slot) {
  const int32_t value = static_cast<int32_t>(slot);
  return value >= 0 && value <= 4;
}

// Stopping a flash passes these; the flasher only needs the first.
constexpr float kStopIntensity = 0.9f;
constexpr float kStopCycleSecs = 1.5f;
constexpr float kStopFullIntensityTime = 0.2f;

}  // namespace controller_zvm_toolbar_cpp

// Icons ------------------------------------------------------------------------------------

const eng::SpritePtr& Set_ZVM_Toolbar_Icon::GetIconForSlot(ZVMToolbarButtonSlot argSlot) const {
  // The centre case leaves the switch on purpose: the centre icon is also the answer for a value
  // outside the enum, so a reference can be returned on every path.
  switch (argSlot) {
    case ZVMToolbarButtonSlot::FarLeft:
      return farLeftButtonIcon;
    case ZVMToolbarButtonSlot::MidLeft:
      return midLeftButtonIcon;
    case ZVMToolbarButtonSlot::MidRight:
      return midRightButtonIcon;
    case ZVMToolbarButtonSlot::FarRight:
      return farRightButtonIcon;
    case ZVMToolbarButtonSlot::Center:
      break;
  }
  return centerButtonIcon;
}

// Elements ---------------------------------------------------------------------------------

KVX::KVXTMPButton* Elements_ZVM_Toolbar::GetButton(ZVMToolbarButtonSlot argButtonSlot) const {
  // As with the icons, an unknown slot value ends up at the centre button. The result is null when
  // the slot's pointer is empty, which is why the callers test it before doing anything.
  switch (argButtonSlot) {
    case ZVMToolbarButtonSlot::FarLeft:
      return farLeftButton.Get();
    case ZVMToolbarButtonSlot::MidLeft:
      return midLeftButton.Get();
    case ZVMToolbarButtonSlot::MidRight:
      return midRightButton.Get();
    case ZVMToolbarButtonSlot::FarRight:
      return farRightButton.Get();
    case ZVMToolbarButtonSlot::Center:
      break;
  }
  return centerButton.Get();
}

// Sets icon, caption and click action together. The steps are independent: a button whose target
// graphic is not an Image, or which has no label, still gets the rest.
void Elements_ZVM_Toolbar::SetButton(ZVMToolbarButtonSlot argButtonSlot,
                                     const eng::SpritePtr& argSprite, const std::string& argText,
                                     Action argCallback) {
  KVX::KVXTMPButton* button = GetButton(argButtonSlot);
  if (button == nullptr) return;
  if (auto* image = dynamic_cast<eng::Image*>(button->TargetGraphic())) {
    image->SetSprite(argSprite);
    eng::LayoutRect* rect = eng::LayoutRect::Of(image->GetSceneObject());
    // A null sprite is still assigned above and simply leaves the size alone. The height test also
    // keeps the division below from dividing by zero.
    if (rect != nullptr && argSprite != nullptr && argSprite->TextureRect().height > 0.0f) {
      // The icon keeps its aspect ratio at the graphic's height.
      const float height = rect->Size().y;
      const eng::Rect& source = argSprite->TextureRect();
      // Only the width follows the sprite: with a graphic 80 high and a 120 by 60 source, the
      // width becomes 80 * 120 / 60 = 160. The height was read beforehand and is written back
      // unchanged.
      rect->SetSizeWithCurrentAnchors(eng::LayoutRect::Axis::Horizontal,
                                      height * source.width / source.height);
      rect->SetSizeWithCurrentAnchors(eng::LayoutRect::Axis::Vertical, height);
    }
  }
  if (eng::Label* label = button->label.Get()) label->SetText(argText);
  SetButtonCallback(argButtonSlot, std::move(argCallback));
}

void Elements_ZVM_Toolbar::SetButtonCallback(ZVMToolbarButtonSlot argButtonSlot,
                                             Action argCallback) {
  KVX::KVXTMPButton* button = GetButton(argButtonSlot);
  if (button == nullptr) return;
  // The new action replaces whatever listened before, including listeners added directly to the
  // button elsewhere. An empty action therefore leaves the button without a click response.
  button->OnClick().RemoveAllListeners();
  if (argCallback) button->OnClick().AddListener(std::move(argCallback));
}

// Swaps the sprite without the resizing that SetButton does, so the graphic keeps its present
// width even if the new sprite has other proportions.
void Elements_ZVM_Toolbar::SetButtonImage(ZVMToolbarButtonSlot argButtonSlot,
                                          const eng::SpritePtr& argSprite) {
  KVX::KVXTMPButton* button = GetButton(argButtonSlot);
  if (button == nullptr) return;
  if (auto* image = dynamic_cast<eng::Image*>(button->TargetGraphic())) image->SetSprite(argSprite);
}

void Elements_ZVM_Toolbar::SetButtonInteractable(ZVMToolbarButtonSlot argButtonSlot,
                                                 bool argInteractable) {
  KVX::KVXTMPButton* button = GetButton(argButtonSlot);
  if (button == nullptr) return;
  // Changing the state may run code that destroys this object, so the member access that follows
  // depends on this weak pointer.
  const eng::ObjPtr<Elements_ZVM_Toolbar> self(this);
  button->SetInteractable(argInteractable);
  // SetButtonFlashing only remembers a button that is not interactable; this call starts its flash
  // once the button is enabled.
  if (self && IsButtonFlashing(argButtonSlot)) FlashButton(argButtonSlot);
}

void Elements_ZVM_Toolbar::SetPressReleaseToolbarButtonCallbacks(ZVMToolbarButtonSlot argButtonSlot,
                                                                 Action argOnPress,
                                                                 Action argOnRelease) {
  // The cast gives null both for an empty slot and for a button of the plain type, so in either
  // case the call does nothing. Otherwise each of the two actions replaces the former listeners,
  // and an empty one just clears them.
  auto* button = dynamic_cast<KVX::KVXPressReleaseTMPButton*>(GetButton(argButtonSlot));
  if (button == nullptr) return;
  button->onPress.RemoveAllListeners();
  if (argOnPress) button->onPress.AddListener(std::move(argOnPress));
  button->onRelease.RemoveAllListeners();
  if (argOnRelease) button->onRelease.AddListener(std::move(argOnRelease));
}

void Elements_ZVM_Toolbar::ShowToolbarButton(ZVMToolbarButtonSlot argButtonSlot, bool argShow) {
  if (KVX::KVXTMPButton* button = GetButton(argButtonSlot))
    button->GetSceneObject()->SetActive(argShow);
}

// Tells whether a flash was asked for and not yet withdrawn, not whether the flasher is running: a
// disabled button can be in the list without flashing. Entries are compared with the button now in
// the slot.
bool Elements_ZVM_Toolbar::IsButtonFlashing(ZVMToolbarButtonSlot argButtonSlot) const {
  const KVX::KVXTMPButton* button = GetButton(argButtonSlot);
  return button != nullptr && std::any_of(flashingButtons.begin(), flashingButtons.end(),
                                          [button](const eng::ObjPtr<KVX::KVXTMPButton>& entry) {
                                            return entry.Get() == button;
                                          });
}

void Elements_ZVM_Toolbar::SetButtonFlashing(ZVMToolbarButtonSlot argButtonSlot, bool argFlashing) {
  KVX::KVXTMPButton* button = GetButton(argButtonSlot);
  if (button == nullptr) return;
  if (argFlashing) {
    // The list holds a button once however often flashing is requested, while a repeated request
    // still restarts the flash with the current data.
    if (!IsButtonFlashing(argButtonSlot)) flashingButtons.emplace_back(button);
    if (button->Interactable()) FlashButton(argButtonSlot);
    return;
  }
  // Entries whose button has been destroyed are dropped in the same pass, so the list does not
  // collect dead pointers.
  flashingButtons.erase(std::remove_if(flashingButtons.begin(), flashingButtons.end(),
                                       [button](const eng::ObjPtr<KVX::KVXTMPButton>& entry) {
                                         return !entry.IsAlive() || entry.Get() == button;
                                       }),
                        flashingButtons.end());
  // A button without a flasher is passed over silently here, whereas starting a flash on one logs
  // an error.
  if (auto* flasher = button->GetSceneObject()->GetComponent<KVX::KVXImageFlasher>()) {
    flasher->SetFlashing(false, controller_zvm_toolbar_cpp::kStopIntensity,
                         controller_zvm_toolbar_cpp::kStopCycleSecs,
                         controller_zvm_toolbar_cpp::kStopFullIntensityTime, true);
  }
}

void Elements_ZVM_Toolbar::FlashButton(ZVMToolbarButtonSlot argButtonSlot) {
  KVX::KVXTMPButton* button = GetButton(argButtonSlot);
  if (button == nullptr) return;
  // The values are copied at this point, so data set later has no effect on a running flash until
  // the next call to this method.
  const Data_Button_Flash data = GetData_Button_Flash(argButtonSlot);
  auto* flasher = button->GetSceneObject()->GetComponent<KVX::KVXImageFlasher>();
  if (flasher == nullptr) {
    KVX::KVXLogger::LogError("Attempted to flash a button that has no KVXImageFlasher component.");
    return;
  }
  flasher->SetFlashing(true, data.fullIntensity, data.flashCycleDurSecs, data.flashFullIntesityTime,
                       false);
}

Elements_ZVM_Toolbar::Data_Button_Flash& Elements_ZVM_Toolbar::GetData_Button_Flash(
    ZVMToolbarButtonSlot argButtonSlot) {
  // The entries are created on first use, one for each slot, and the vector is not resized after
  // that, so the returned reference is not invalidated by later calls for other slots.
  if (flashData.empty()) flashData.resize(controller_zvm_toolbar_cpp::kAllSlots.size());
  if (!controller_zvm_toolbar_cpp::IsSlot(argButtonSlot)) {
    KVX::KVXLogger::LogErrorFormat(
        "Elements_ZVM_Toolbar - Unable to get flash data for button: {0}",
        static_cast<int32_t>(argButtonSlot));
    // The method returns a reference and so needs an existing entry even for an unknown slot; the
    // error is logged and the far left entry stands in.
    return flashData[static_cast<std::size_t>(ZVMToolbarButtonSlot::FarLeft)];
  }
  return flashData[static_cast<std::size_t>(argButtonSlot)];
}

void Elements_ZVM_Toolbar::SetData_Button_Flash(ZVMToolbarButtonSlot argButtonSlot,
                                                const Data_Button_Flash& argData) {
  GetData_Button_Flash(argButtonSlot) = argData;
}

void Elements_ZVM_Toolbar::AttachButtonBadge(ZVMToolbarButtonSlot argButtonSlot,
                                             const KVX::KVXBadge* argBadgeTemplate) {
  if (KVX::KVXTMPButton* button = GetButton(argButtonSlot))
    KVX::KVXBadge::Attach(argBadgeTemplate, button);
}

void Elements_ZVM_Toolbar::RemoveButtonBadge(ZVMToolbarButtonSlot argButtonSlot) {
  if (KVX::KVXTMPButton* button = GetButton(argButtonSlot)) KVX::KVXBadge::Remove(button);
}

void Elements_ZVM_Toolbar::SetVisibility(bool argVisible) {
  if (eng::LayoutRect* container = toolbarContainerRect.Get())
    container->GetSceneObject()->SetActive(argVisible);
}

float Elements_ZVM_Toolbar::GetHeight() const {
  // The bar's own height is left out on purpose: views above it place themselves by the
  // offset alone.
  constexpr float kHeightFactor = 0.0f;
  const eng::LayoutRect* container = toolbarContainerRect.Get();
  return container != nullptr ? container->Size().y * kHeightFactor : 0.0f;
}

void Elements_ZVM_Toolbar::HandleHandednessChanged(KVX::KVXHandedness updatedHandedness) {
  // LeftRightSwap exchanges places relative to where the buttons are now, so running it twice
  // restores the first arrangement. Ignoring a repeated handedness keeps the order from flipping
  // back.
  if (updatedHandedness == currentHandedness) return;
  currentHandedness = updatedHandedness;
  LeftRightSwap();
}

// Mirrors the order of the children of buttonParent by exchanging places between the first and
// last, the second and second last, and so on. With five children, 0 trades with 4 and 1 with 3,
// while 2 stays. Sibling order is untouched, which is what lets a second call undo the first.
void Elements_ZVM_Toolbar::LeftRightSwap() {
  eng::LayoutRect* parent = buttonParent.Get();
  if (parent == nullptr) return;
  eng::SceneObject* object = parent->GetSceneObject();
  const int count = object->ChildCount();
  if (count < 2) return;
  for (int i = 0; i < count / 2; ++i) {
    eng::LayoutRect* first = eng::LayoutRect::Of(object->GetChild(i));
    eng::LayoutRect* second = eng::LayoutRect::Of(object->GetChild(count - 1 - i));
    // A pair is skipped as a whole when either child has no layout rect, so no button is moved
    // onto a place that its partner still occupies.
    if (first == nullptr || second == nullptr) continue;
    const eng::Vector2 minA = first->AnchorMin();
    const eng::Vector2 maxA = first->AnchorMax();
    const eng::Vector2 positionA = first->AnchoredPosition();
    // Anchors and position change hands, but each child keeps its own pivot and size. The first
    // child's values were saved above because this call overwrites them before the second child
    // needs them.
    first->SetLayout(second->AnchorMin(), second->AnchorMax(), first->Pivot(),
                     second->AnchoredPosition(), first->SizeDelta());
    second->SetLayout(minA, maxA, second->Pivot(), positionA, second->SizeDelta());
  }
}

// Object pointers held by the elements need an entry here so that they can be redirected through
// the remap; a newly added pointer field has to be listed too. The flashing list is included
// because it points at the same buttons.
void Elements_ZVM_Toolbar::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(toolbarContainerRect);
  remap.Remap(buttonParent);
  remap.Remap(farLeftButton);
  remap.Remap(midLeftButton);
  remap.Remap(centerButton);
  remap.Remap(midRightButton);
  remap.Remap(farRightButton);
  for (eng::ObjPtr<KVX::KVXTMPButton>& button : flashingButtons) remap.Remap(button);
}

// A vertical bar moves to the other screen edge as a whole, so this replaces the base behaviour
// and neither swaps the buttons nor uses the stored handedness. The side is worked out afresh on
// each call, which makes repeated calls harmless.
void Elements_ZVM_Vertical_Toolbar::HandleHandednessChanged(KVX::KVXHandedness updatedHandedness) {
  eng::LayoutRect* container = toolbarContainerRect.Get();
  if (container == nullptr) return;
  const eng::Vector2 position = container->AnchoredPosition();
  // The sign of x depends on the side the bar is on now, so only the distance is kept. From x =
  // -40 on the right, the left side gets 40, and going back gives -40 again.
  const float x = std::fabs(position.x);
  Manager_ZVM_Standard_UI* ui = Manager_ZVM_Standard_UI::zvmInstance();
  const bool bannerAds = ui != nullptr && ui->ShouldCurrentLayoutEnableHeaderBannerAds();
  const KVX::KVXLayout& layout = KVX::KVXUIManager::currentLayout;
  const bool tablet = layout.IsDeviceMatch(KVX::KVXLayout::LayoutDevices::Tablet);
  const bool landscape = layout.IsOrientationMatch(KVX::KVXLayout::LayoutOrientations::Landscape);
  bool onLeft = updatedHandedness == KVX::KVXHandedness::Left;
  if (swapToolbarPositionAndHandedness) onLeft = !onLeft;
  eng::Vector2 anchorMin = container->AnchorMin();
  eng::Vector2 anchorMax = container->AnchorMax();
  const float side = onLeft ? 0.0f : 1.0f;
  anchorMin.x = side;
  anchorMax.x = side;
  if (bannerAds && tablet && landscape) anchorMax.y = VERTICAL_TOOLBAR_CONTAINER_OFFSET;
  // Anchors and pivot sit on the same edge, so x is the gap between that edge and the bar:
  // positive moves it inwards from the left, negative inwards from the right.
  container->SetLayout(anchorMin, anchorMax, {side, 0.5f}, {onLeft ? x : -x, position.y},
                       container->SizeDelta());
}

// Controller -------------------------------------------------------------------------------

Controller_ZVM_Toolbar::Controller_ZVM_Toolbar(const Controller_ZVM_Toolbar& other)
    : KVX::KVXIUpdatable(other),
      Cloneable(other),
      KVX::KVXIHandednessChangedHandler(other),
      KVX::KVXIPersistentUI(other),
      KVX::KVXIUIView(other),
      landscapeOffset(other.landscapeOffset),
      portraitOffset(other.portraitOffset),
      tabletLandscapeOffset(other.tabletLandscapeOffset),
      tabletPortraitOffset(other.tabletPortraitOffset),
      androidSafeAreaBufferOffset(other.androidSafeAreaBufferOffset),
      fadeInAndOut(other.fadeInAndOut),
      currentOrientation(other.currentOrientation) {}

void Controller_ZVM_Toolbar::HandleLayoutChanged(KVX::KVXLayout currentLayout) {
  const eng::ObjPtr<Controller_ZVM_Toolbar> self(this);
  // The base class goes first so that the offset below is applied to the newly displayed layout.
  // The orientation must also be stored before the offset is looked up, since the lookup uses it.
  KVXMultiLayoutUI::HandleLayoutChanged(currentLayout);
  if (!self) return;
  currentOrientation = currentLayout.orientation;
  ApplyOffsetToCurrentLayout();
}

void Controller_ZVM_Toolbar::HandleHandednessChanged(KVX::KVXHandedness updatedHandedness) {
  ForEachLayout([updatedHandedness](Elements_ZVM_Toolbar* elements) {
    elements->HandleHandednessChanged(updatedHandedness);
  });
}

// The container's own local scale is included, so 100 units at scale 1.2 count as 120; scales of
// its parents are not. Without a displayed layout or a container the width is 0.
float Controller_ZVM_Toolbar::GetWidth() {
  const Elements_ZVM_Toolbar* elements = currentlyDisplayedElement();
  const eng::LayoutRect* container =
      elements != nullptr ? elements->toolbarContainerRect.Get() : nullptr;
  return container != nullptr ? container->Size().x * container->LocalScale().x : 0.0f;
}

// GetHeight contributes 0, so in effect this is the bottom offset of the current orientation.
// ToggleToolbar uses it as the distance to slide.
float Controller_ZVM_Toolbar::GetTopPosition() {
  const Elements_ZVM_Toolbar* elements = currentlyDisplayedElement();
  const float height = elements != nullptr ? elements->GetHeight() : 0.0f;
  return height + GetOffsetForOrientation(currentOrientation).y;
}

// Orientation comes from the given layout, but the choice between phone and tablet offsets still
// comes from the running screen, not from the layout's device.
float Controller_ZVM_Toolbar::GetTopPositionForLayout(const KVX::KVXLayout& argLayout) {
  const Elements_ZVM_Toolbar* elements = GetMatchingLayout(argLayout);
  const float height = elements != nullptr ? elements->GetHeight() : 0.0f;
  return height + GetOffsetForOrientation(argLayout.orientation).y;
}

float Controller_ZVM_Toolbar::GetSidePanelSize() {
  // The offset's x is 0 in every orientation, so the result equals the width.
  return GetWidth() + GetOffsetForOrientation(currentOrientation).x;
}

bool Controller_ZVM_Toolbar::BlocksScreenPoint(const eng::Vector2& argScreenPoint,
                                               const eng::Camera* argUiCamera) {
  const Elements_ZVM_Toolbar* elements = currentlyDisplayedElement();
  const eng::LayoutRect* container =
      elements != nullptr ? elements->toolbarContainerRect.Get() : nullptr;
  return container != nullptr &&
         eng::RectUtility::RectangleContainsScreenPoint(*container, argScreenPoint, argUiCamera);
}

void Controller_ZVM_Toolbar::ApplyOffsetToCurrentLayout() {
  Elements_ZVM_Toolbar* elements = currentlyDisplayedElement();
  eng::LayoutRect* rect =
      elements != nullptr ? eng::LayoutRect::Of(elements->GetSceneObject()) : nullptr;
  // The offset moves the layout's own object, while the slide moves the controller's object above
  // it. Keeping the two apart lets a slide end at zero and still leave the bar at its offset.
  if (rect != nullptr) rect->SetAnchoredPosition(GetOffsetForOrientation(currentOrientation));
}

eng::Vector2 Controller_ZVM_Toolbar::GetOffsetForOrientation(
    KVX::KVXLayout::LayoutOrientations argOrientation) {
  const KVX::KVXAppScreenManager* screen = KVX::KVXAppScreenManager::instance().Get();
  const bool tablet = screen != nullptr && screen->isTablet();
  const bool landscape = argOrientation == KVX::KVXLayout::LayoutOrientations::Landscape;
  const float offset = landscape ? (tablet ? tabletLandscapeOffset : landscapeOffset)
                                 : (tablet ? tabletPortraitOffset : portraitOffset);
  // The configured offset is a minimum that the safe area can raise. With a safe area of 34, a
  // buffer of 10 and an offset of 20, the bar sits at 44; with an offset of 60 it stays at 60.
  const float floor = KVX::KVXUIManager::safeAreaBottomOffset + androidSafeAreaBufferOffset;
  return {0.0f, offset > floor ? offset : floor};
}

// Reverses the current state rather than taking a wanted one, so two calls in a row bring the bar
// back. The action runs when the slide completes.
void Controller_ZVM_Toolbar::ToggleToolbar(Action argOnComplete) {
  const eng::ObjPtr<Controller_ZVM_Toolbar> self(this);
  // Every slide shows the events playfield button again, while the events feature runs.
  if (ZVM::Events::Manager_ZVM_Events_Hub::IsFeatureAvailable()) {
    ZVM::Events::Manager_ZVM_Events_Hub* hub =
        ZVM::Events::Manager_ZVM_Events_Hub::instance().Get();
    if (ZVM::Events::UI::Controller_ZVM_Events_Playfield_Button* button =
            hub->eventsPlayfieldButton.Get()) {
      button->SetButtonVisible(true);
      if (!self) return;
    }
  }
  eng::LayoutRect* rect = eng::LayoutRect::Of(GetSceneObject());
  // The slide starts from wherever the bar is now, so a toggle in the middle of a slide turns
  // round without a jump.
  const eng::Vector2 start = rect != nullptr ? rect->AnchoredPosition() : eng::Vector2::Zero();
  // Flipped before anything else uses it: the target, the visibility, the fade and the completion
  // all read the new state. For a top position of 44, hiding aims at (0, -44) and showing at (0,
  // 0).
  isShowing_ = !isShowing_;
  const eng::Vector2 target =
      isShowing_ ? eng::Vector2::Zero() : eng::Vector2(0.0f, -GetTopPosition());
  PerformToggle(rect, start, target, std::move(argOnComplete));
}

void Controller_ZVM_Toolbar::PerformToggle(eng::LayoutRect* argRect, const eng::Vector2& argStart,
                                           const eng::Vector2& argTarget, Action argOnComplete) {
  using Tweener = KVX::KVXTweenerBase;
  const eng::ObjPtr<Controller_ZVM_Toolbar> self(this);
  const eng::ObjPtr<eng::LayoutRect> rect(argRect);
  // The previous slide must be ended before the new one is stored, so that two slides never drive
  // the same rect from here. Its completion can run outside code, hence the test that follows.
  CleanupRunningToggleTween();
  if (!self) return;
  // A finished hide leaves the containers inactive, so they have to be active again before the bar
  // slides in.
  if (isShowing_) {
    SetVisibility(true);
    if (!self) return;
  }
  auto slide = KVX::Animations::KVXAnchoredPositionTweener::GetPooledTween(
      argStart, argTarget, rect.Get(), TOGGLE_ANIMATION_DURATION, TOGGLE_ANIMATION_DELAY,
      Tweener::TweenEasing::IOSEaseInOut, nullptr, Tweener::PlayStyle::Once);
  // The slide owns its completion callback, so capturing a shared pointer to itself would keep it
  // alive for ever. The weak pointer still lets the completion recognise which slide it belongs
  // to.
  const std::weak_ptr<Tweener> weakSlide = slide;
  slide->SetOnTweenCompleted([self, weakSlide, onComplete = std::move(argOnComplete)] {
    if (Controller_ZVM_Toolbar* live = self.Get())
      live->OnToggleCompleted(weakSlide.lock(), onComplete);
  });
  toggleAnimation_ = slide;
  if (fadeInAndOut) {
    if (auto* group = GetSceneObject()->GetComponent<eng::CanvasGroup>()) {
      // The fade starts at the group's present alpha, so a reversal at 0.4 continues from 0.4. It
      // shares the slide's duration, delay and easing to stay in step with it.
      KVX::Animations::KVXCanvasGroupAlphaTweener::GetPooledTween(
          group->Alpha(), isShowing_ ? 1.0f : 0.0f, group, TOGGLE_ANIMATION_DURATION,
          TOGGLE_ANIMATION_DELAY, Tweener::TweenEasing::IOSEaseInOut, nullptr,
          Tweener::PlayStyle::Once)
          ->Start();
    }
  }
  slide->Start();
}

void Controller_ZVM_Toolbar::OnToggleCompleted(const std::shared_ptr<KVX::KVXTweenerBase>& argTween,
                                               const Action& argOnComplete) {
  const eng::ObjPtr<Controller_ZVM_Toolbar> self(this);
  // The containers are switched off only after a hide that was not cut short. When a show slide is
  // interrupted by a hide, isShowing_ is already false here, and without the flag the bar would
  // vanish before its hide slide began.
  if (!wasToggleInterrupted_ && !isShowing_) {
    SetVisibility(false);
    if (!self) return;
  }
  // Cleared before the action runs, because the action may toggle again and store a new slide that
  // must not be lost. The comparison leaves a different slide in place.
  if (toggleAnimation_ == argTween) toggleAnimation_.reset();
  if (argOnComplete) argOnComplete();
}

void Controller_ZVM_Toolbar::CleanupRunningToggleTween() {
  // The tween is moved into a local, which keeps it alive through its own completion and leaves
  // toggleAnimation_ empty while that runs.
  std::shared_ptr<KVX::KVXTweenerBase> running = std::move(toggleAnimation_);
  toggleAnimation_.reset();
  if (!running) return;
  const eng::ObjPtr<Controller_ZVM_Toolbar> self(this);
  wasToggleInterrupted_ = true;
  // The value is not sent to its end, since ToggleToolbar has already read the current position as
  // the next start. The flag set above tells the completion that this is an interruption.
  running->EndTween(false, true);
  running->Remove(false, false);
  if (self) wasToggleInterrupted_ = false;
}

// Ends a running slide on request and returns false when there is none. The interruption flag is
// left unset, so a hide ended this way still counts as a finished one and switches the containers
// off. After EndTween only the local pointer is used, as the completion may destroy the toolbar.
bool Controller_ZVM_Toolbar::EndCurrentToggleAnimationTween(bool argTweenValueToEnd) {
  std::shared_ptr<KVX::KVXTweenerBase> running = toggleAnimation_;
  if (!running) return false;
  running->EndTween(argTweenValueToEnd, true);
  running->Remove(false, false);
  return true;
}

void Controller_ZVM_Toolbar::SetButton(ZVMToolbarButtonSlot argButtonSlot,
                                       const eng::SpritePtr& argSprite, const std::string& argText,
                                       Action argCallback) {
  // The action is passed by copy to each layout. Moving it would leave the layouts after the first
  // with an empty action, and their buttons would not respond.
  ForEachLayout([&](Elements_ZVM_Toolbar* elements) {
    elements->SetButton(argButtonSlot, argSprite, argText, argCallback);
  });
}

void Controller_ZVM_Toolbar::SetButtonCallback(ZVMToolbarButtonSlot argButtonSlot,
                                               Action argCallback) {
  ForEachLayout([&](Elements_ZVM_Toolbar* elements) {
    elements->SetButtonCallback(argButtonSlot, argCallback);
  });
}

void Controller_ZVM_Toolbar::SetButtonSprite(ZVMToolbarButtonSlot argButtonSlot,
                                             const eng::SpritePtr& argSprite) {
  ForEachLayout(
      [&](Elements_ZVM_Toolbar* elements) { elements->SetButtonImage(argButtonSlot, argSprite); });
}

void Controller_ZVM_Toolbar::SetButtonInteractable(ZVMToolbarButtonSlot argButtonSlot,
                                                   bool argInteractable) {
  ForEachLayout([&](Elements_ZVM_Toolbar* elements) {
    elements->SetButtonInteractable(argButtonSlot, argInteractable);
  });
}

void Controller_ZVM_Toolbar::SetPressReleaseToolbarButtonCallbacks(
    ZVMToolbarButtonSlot argButtonSlot, Action argOnPress, Action argOnRelease) {
  ForEachLayout([&](Elements_ZVM_Toolbar* elements) {
    elements->SetPressReleaseToolbarButtonCallbacks(argButtonSlot, argOnPress, argOnRelease);
  });
}

void Controller_ZVM_Toolbar::SetAllButtonsInteractable(bool argInteractable) {
  const eng::ObjPtr<Controller_ZVM_Toolbar> self(this);
  for (ZVMToolbarButtonSlot slot : controller_zvm_toolbar_cpp::kAllSlots) {
    SetButtonInteractable(slot, argInteractable);
    // Tested after every slot, because a state change on one button may destroy the toolbar while
    // slots remain.
    if (!self) return;
  }
}

void Controller_ZVM_Toolbar::ShowToolbarButton(ZVMToolbarButtonSlot argButtonSlot, bool argShow) {
  ForEachLayout(
      [&](Elements_ZVM_Toolbar* elements) { elements->ShowToolbarButton(argButtonSlot, argShow); });
}

void Controller_ZVM_Toolbar::SetButtonFlashing(ZVMToolbarButtonSlot argButtonSlot,
                                               bool argFlashing) {
  ForEachLayout([&](Elements_ZVM_Toolbar* elements) {
    elements->SetButtonFlashing(argButtonSlot, argFlashing);
  });
}

void Controller_ZVM_Toolbar::SetData_Button_Flash(ZVMToolbarButtonSlot argButtonSlot,
                                                  const Data_Button_Flash& argData) {
  ForEachLayout([&](Elements_ZVM_Toolbar* elements) {
    elements->SetData_Button_Flash(argButtonSlot, argData);
  });
}

void Controller_ZVM_Toolbar::AttachButtonBadge(ZVMToolbarButtonSlot argButtonSlot,
                                               const KVX::KVXBadge* argBadgeTemplate) {
  ForEachLayout([&](Elements_ZVM_Toolbar* elements) {
    elements->AttachButtonBadge(argButtonSlot, argBadgeTemplate);
  });
}

void Controller_ZVM_Toolbar::RemoveButtonBadge(ZVMToolbarButtonSlot argButtonSlot) {
  ForEachLayout(
      [&](Elements_ZVM_Toolbar* elements) { elements->RemoveButtonBadge(argButtonSlot); });
}

void Controller_ZVM_Toolbar::SetVisibility(bool argVisible) {
  // Only the containers inside the layouts are switched, so the controller's own object stays
  // active and can slide the bar back in.
  ForEachLayout(
      [argVisible](Elements_ZVM_Toolbar* elements) { elements->SetVisibility(argVisible); });
}

// A slide still running is dropped without its completion: nothing is left to call back into.
void Controller_ZVM_Toolbar::OnDestroy() {
  if (std::shared_ptr<KVX::KVXTweenerBase> running = std::move(toggleAnimation_)) {
    running->ClearOnTweenCompleted();
    running->Remove(false, false);
  }
  toggleAnimation_.reset();
  KVXMultiLayoutUI::OnDestroy();
}

}  // namespace ZVM::Shell
