/*
 * Drives the dice board's toolbar: wires its settings and dice-preview buttons, switches and
 * badges them, mirrors the bar for the player's hand and works out how far it is offset from the
 * screen edges. The controller passes each state change to every dice layout it holds, so a layout
 * that is not on screen stays in step with the others. Taps travel the other way, from a layout's
 * button through a callback set in Init to the controller, which asks the running game UI to open
 * the menu or popup. Init has to run before the buttons respond.
 */
#include "games/dice/screens/board/controller_roll_mere_toolbar.h"

#include <algorithm>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "framework/core/app/kvx_app_screen_manager.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "framework/ui/widgets/kvx_badge.h"
#include "games/dice/app/settings_roll_mere_user.h"
#include "games/dice/screens/manager_roll_mere_ui.h"

namespace Rollmere {
namespace {

// Replaces whatever the button did before, so setting an action twice still gives one call per
// tap. An empty action leaves the button with no listener.
void SetAction(eng::Button* button, std::function<void()> action) {
  if (button == nullptr) return;
  button->OnClick().RemoveAllListeners();
  if (action) button->OnClick().AddListener([action = std::move(action)] { action(); });
}

}  // namespace

void Elements_Roll_Mere_Toolbar::HandleHandednessChanged(KVX::KVXHandedness handedness) {
  // The base call may destroy this object, so the handle is tested before any member is touched
  // again.
  const eng::ObjPtr<Elements_Roll_Mere_Toolbar> self(this);
  // Vertical bars skip the base class's handling but still reach the mirroring below.
  if (!buttonsAreVertical) {
    Elements_ZVM_Toolbar::HandleHandednessChanged(handedness);
    if (!self) return;
  }
  const KVX::KVXLayout& layout = KVX::KVXUIManager::currentLayout;
  // Only landscape phones mirror the bar, matching OffsetFor, where handedness matters in that
  // case alone.
  if (layout.IsOrientationMatch(KVX::KVXLayout::LayoutOrientations::Landscape) &&
      layout.IsDeviceMatch(KVX::KVXLayout::LayoutDevices::Phone)) {
    Manager_Roll_Mere_UI::MirrorRectTransformHorizontal(GetComponent<eng::LayoutRect>(),
                                                        handedness == KVX::KVXHandedness::Right);
  }
}

void Elements_Roll_Mere_Toolbar::SetSettingsButtonAction(std::function<void()> action) {
  SetAction(settingsButton.Get(), std::move(action));
}

void Elements_Roll_Mere_Toolbar::SetPreviewButtonAction(std::function<void()> action) {
  SetAction(previewDiceFacesButton.Get(), std::move(action));
}

void Elements_Roll_Mere_Toolbar::SetAuxiliaryButtonsInteractable(bool interactable) {
  if (eng::Button* button = settingsButton.Get()) button->SetInteractable(interactable);
  if (eng::Button* button = previewDiceFacesButton.Get()) button->SetInteractable(interactable);
}

void Elements_Roll_Mere_Toolbar::SetPreviewDiceFacesButtonActive(bool active) {
  eng::Button* button = previewDiceFacesButton.Get();
  if (button == nullptr) return;
  // The button's parent is toggled rather than the button, so anything else under that parent
  // shows and hides with it. A button without a parent is left as it is.
  if (eng::SceneObject* parent = button->GetSceneObject()->Parent()) parent->SetActive(active);
}

void Elements_Roll_Mere_Toolbar::AttachSettingsButtonBadge(const KVX::KVXBadge* badgeTemplate) {
  if (eng::Button* button = settingsButton.Get()) KVX::KVXBadge::Attach(badgeTemplate, button);
}

void Elements_Roll_Mere_Toolbar::RemoveSettingsButtonBadge() {
  if (eng::Button* button = settingsButton.Get()) KVX::KVXBadge::Remove(button);
}

void Elements_Roll_Mere_Toolbar::RemapReferences(const eng::ObjectRemap& remap) {
  // The base remaps its own references first; a new object handle added to this class needs its
  // own line here.
  Elements_ZVM_Toolbar::RemapReferences(remap);
  remap.Remap(settingsButton);
  remap.Remap(previewDiceFacesButton);
}

void Controller_Roll_Mere_Toolbar::ForEachDiceLayout(
    const std::function<void(Elements_Roll_Mere_Toolbar*)>& action) {
  ForEachLayout([&](ZVM::Shell::Elements_ZVM_Toolbar* layout) {
    // Layouts of another toolbar type are skipped, so callers never receive null.
    if (auto* dice = dynamic_cast<Elements_Roll_Mere_Toolbar*>(layout)) action(dice);
  });
}

void Controller_Roll_Mere_Toolbar::Init(const KVX::KVXLayout& currentLayout,
                                        const KVX::KVXLayout& supportedLayouts) {
  const eng::ObjPtr<Controller_Roll_Mere_Toolbar> self(this);
  Controller_ZVM_Toolbar::Init(currentLayout, supportedLayouts);
  if (!self) return;
  ForEachDiceLayout([self](Elements_Roll_Mere_Toolbar* layout) {
    // The callback holds an object handle instead of a raw pointer, so a tap arriving after the
    // controller is gone does nothing.
    layout->SetSettingsButtonAction([self] {
      if (self) self->OnSettingsButtonPressed();
    });
    layout->SetPreviewButtonAction([self] {
      if (self) self->OnDicePreviewButtonPressed();
    });
  });
}

void Controller_Roll_Mere_Toolbar::OnSettingsButtonPressed() {
  // Without a running game UI the tap is ignored.
  if (auto ui = Manager_Roll_Mere_UI::gameInstance()) ui->TryShowSettingsMenu();
}

void Controller_Roll_Mere_Toolbar::OnDicePreviewButtonPressed() {
  if (auto ui = Manager_Roll_Mere_UI::gameInstance()) ui->TryShowDiceFacePreviewPopup();
}

void Controller_Roll_Mere_Toolbar::SetAuxiliaryButtonsInteractable(bool interactable) {
  ForEachDiceLayout([interactable](Elements_Roll_Mere_Toolbar* layout) {
    layout->SetAuxiliaryButtonsInteractable(interactable);
  });
}

void Controller_Roll_Mere_Toolbar::SetPreviewDiceFacesButtonActive(bool active) {
  ForEachDiceLayout([active](Elements_Roll_Mere_Toolbar* layout) {
    layout->SetPreviewDiceFacesButtonActive(active);
  });
}

void Controller_Roll_Mere_Toolbar::AttachSettingsButtonBadge(const KVX::KVXBadge* badgeTemplate) {
  ForEachDiceLayout([badgeTemplate](Elements_Roll_Mere_Toolbar* layout) {
    layout->AttachSettingsButtonBadge(badgeTemplate);
  });
}

void Controller_Roll_Mere_Toolbar::RemoveSettingsButtonBadge() {
  ForEachDiceLayout(
      [](Elements_Roll_Mere_Toolbar* layout) { layout->RemoveSettingsButtonBadge(); });
}

// Takes the larger of the layout's own offset and the inset plus buffer. With a landscape offset
// of 40, a right inset of 44 and a buffer of 10, a left-handed phone gets x = -54; with no inset
// it gets -40. Portrait moves up by y only, and landscape tablets shift left whatever the
// handedness.
eng::Vector2 Controller_Roll_Mere_Toolbar::OffsetFor(bool landscape, bool tablet,
                                                     KVX::KVXHandedness handedness, float leftInset,
                                                     float rightInset, float bottomInset) const {
  const float k = androidSafeAreaBufferOffset;
  if (!landscape)
    return {0.0f, std::max(tablet ? tabletPortraitOffset : portraitOffset, bottomInset + k)};
  if (tablet) return {-std::max(tabletLandscapeOffset, rightInset + k), 0.0f};
  if (handedness == KVX::KVXHandedness::Left) {
    // Kept clear of the cut-out on the right: the buffer adds to the inset, as on every side.
    return {-std::max(landscapeOffset, rightInset + k), 0.0f};
  }
  return {std::max(landscapeOffset, leftInset + k), 0.0f};
}

// The orientation comes from the caller, not from the current layout, while handedness and insets
// are read at the time of the call.
eng::Vector2 Controller_Roll_Mere_Toolbar::GetOffsetForOrientation(
    KVX::KVXLayout::LayoutOrientations argOrientation) {
  bool tablet = false;
  if (auto ui = Manager_Roll_Mere_UI::gameInstance()) {
    tablet = ui->IsTabletScreen();
  } else if (const KVX::KVXAppScreenManager* screen = KVX::KVXAppScreenManager::instance().Get()) {
    tablet = screen->isTablet();
  }
  return OffsetFor(argOrientation == KVX::KVXLayout::LayoutOrientations::Landscape, tablet,
                   Settings_Roll_Mere_User::instance().handednessPreference,
                   KVX::KVXUIManager::safeAreaLeftOffset, KVX::KVXUIManager::safeAreaRightOffset,
                   KVX::KVXUIManager::safeAreaBottomOffset);
}

}  // namespace Rollmere
