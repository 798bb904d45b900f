// The dice game's toolbar: the shell's toolbar with a settings and a die-face preview button,
// placed beside the board by orientation, device and handedness, and mirrored for left- or
// right-handed play in landscape on phones.
#pragma once

#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "framework/core/kvx_handedness.h"
#include "framework/ui/views/kvx_layout.h"
#include "meta/shell/ui/controller_zvm_toolbar.h"

namespace eng {
class Button;
}

namespace KVX {
class KVXBadge;
}

namespace Rollmere {

class Elements_Roll_Mere_Toolbar
    : public eng::Cloneable<Elements_Roll_Mere_Toolbar, ZVM::Shell::Elements_ZVM_Toolbar> {
 public:
  bool isCovering() const override { return false; }
  bool constrainToSafeArea() const override { return false; }
  eng::Transform* GetPresentationTarget() override { return GetTransform(); }
  const KVX::KVXPresentationParams* GetPresentationParams() override { return nullptr; }
  // The shell's button swap unless the buttons stand in a column; then, in a landscape phone
  // layout, the bar's rectangle goes to the left half for right-handed play, else the right.
  void HandleHandednessChanged(KVX::KVXHandedness handedness) override;

  // Each replaces the button's click listeners by the action; nothing without the button.
  void SetSettingsButtonAction(std::function<void()> action);
  void SetPreviewButtonAction(std::function<void()> action);
  void SetAuxiliaryButtonsInteractable(bool interactable);
  void SetPreviewDiceFacesButtonActive(bool active);
  void AttachSettingsButtonBadge(const KVX::KVXBadge* badgeTemplate);
  void RemoveSettingsButtonBadge();

  eng::ObjPtr<eng::Button> settingsButton;
  eng::ObjPtr<eng::Button> previewDiceFacesButton;
  bool buttonsAreVertical = false;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Controller_Roll_Mere_Toolbar
    : public eng::Cloneable<Controller_Roll_Mere_Toolbar, ZVM::Shell::Controller_ZVM_Toolbar> {
 public:
  // The shell's set-up, then each dice layout's settings and preview buttons wired.
  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  // The settings menu of the dice UI manager.
  void OnSettingsButtonPressed();
  // The dice UI manager's die-face preview.
  void OnDicePreviewButtonPressed();
  void SetAuxiliaryButtonsInteractable(bool interactable);
  void SetPreviewDiceFacesButtonActive(bool active);
  void AttachSettingsButtonBadge(const KVX::KVXBadge* badgeTemplate);
  void RemoveSettingsButtonBadge();
  // Beside the board, never closer to a screen edge than its safe-area inset plus the buffer:
  // portrait above the bottom inset; landscape tablets at the right edge; landscape phones at
  // the left edge for right-handed play, at the right edge for left-handed play.
  eng::Vector2 GetOffsetForOrientation(KVX::KVXLayout::LayoutOrientations argOrientation) override;
  // The offset for the case, with the insets and the handedness given.
  eng::Vector2 OffsetFor(bool landscape, bool tablet, KVX::KVXHandedness handedness,
                         float leftInset, float rightInset, float bottomInset) const;

 private:
  void ForEachDiceLayout(const std::function<void(Elements_Roll_Mere_Toolbar*)>& action);
};

}  // namespace Rollmere
