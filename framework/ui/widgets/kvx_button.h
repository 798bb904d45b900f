// The framework's buttons over the engine's UI button: a label reference (KVXButton), colour
// transitions on extra graphics (KVXTMPButton), separate press and release events
// (KVXPressReleaseTMPButton), a graphic that only catches pointer input
// (KVXNonDrawableGraphic), the UI text under a framework name (KVXTouchable) and a colour
// asset that turns into a colour block (KVXStateColors).
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/text/label.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace KVX {

class KVXButton : public eng::Cloneable<KVXButton, eng::Button> {
 public:
  eng::ObjPtr<eng::Label> label;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override {
    eng::Button::RemapReferences(remap);
    remap.Remap(label);
  }
};

class KVXTMPButton : public eng::Cloneable<KVXTMPButton, eng::Button> {
 public:
  // A graphic that follows the button's state with colours of its own.
  struct TransitionTarget {
    eng::ObjPtr<eng::Graphic> graphic;
    eng::ColorBlock colors;
  };

  std::vector<TransitionTarget> additionalTransitionTargets;
  eng::ObjPtr<eng::Label> label;

  // The entry's colour for a state (normal 0 … disabled 4; opaque black for any other value),
  // before the multiplier.
  static eng::Color ColorForState(const eng::ColorBlock& colors, eng::SelectionState state);

 protected:
  void DoStateTransition(eng::SelectionState state, bool instant) override;
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// onPress on pointer down; onRelease on the pointer up or exit that ends that press (one
// release per press: a tap's up and the exit after it give one release).
class KVXPressReleaseTMPButton : public eng::Cloneable<KVXPressReleaseTMPButton, KVXTMPButton> {
 public:
  eng::UIEvent<> onPress;
  eng::UIEvent<> onRelease;
  bool isPressed() const { return isPressed_; }

  void OnPointerDown(eng::PointerEventData& data) override;
  void OnPointerUp(eng::PointerEventData& data) override;
  void OnPointerExit(eng::PointerEventData& data) override;

 private:
  void Release();
  bool isPressed_ = false;
};

// Takes pointer hits in its rectangle and is never drawn: its mesh is always empty, so it
// gives no geometry to draw or rebuild. An input blocker.
class KVXNonDrawableGraphic : public eng::Cloneable<KVXNonDrawableGraphic, eng::Graphic> {
 protected:
  void OnPopulateMesh(eng::UIMesh& mesh) const override { mesh.Clear(); }
};

class KVXTouchable : public eng::Cloneable<KVXTouchable, eng::Label> {};

// Colours authored as an asset; the pressed and selected colours, multiplier and fade
// duration of its colour block are the engine's defaults.
struct KVXStateColors {
  eng::Color normalColor = eng::Color::White();
  eng::Color highlightedColor = eng::Color::White();
  eng::Color disabledColor = eng::Color::White();

  operator eng::ColorBlock() const {  // NOLINT: converts implicitly, as the asset does
    eng::ColorBlock block;
    block.normalColor = normalColor;
    block.highlightedColor = highlightedColor;
    block.disabledColor = disabledColor;
    return block;
  }
};

}  // namespace KVX
