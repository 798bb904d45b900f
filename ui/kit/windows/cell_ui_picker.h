// The per-item component of a wheel-style picker: each frame it measures how far its item's
// centre is from the picker's focus band (vertically, in the band's parent space) and tells
// the picker when the item enters the band, while it moves inside it and when it leaves.
// Subclasses restyle the item in the three focus hooks.
//
// Order of the calls: on entry the picker hears OnFocusIn before the cell's own hook runs;
// while focussing and on leaving, the cell's own hook runs first. Release destroys only this
// component (at the frame's end, as every destroy), and its destruction reports OnRelease.
// A picker that goes away before its cells is not called any more: the cell watches the
// listener's life token.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/runtime/life_token.h"

namespace eng {
class LayoutRect;
}

namespace Corvel::UI {

class IPickerCell;

// The picker as its cells see it.
class IPickEventListener {
 public:
  virtual ~IPickEventListener() = default;
  virtual void OnFocusIn(IPickerCell* cell) = 0;
  virtual void OnFocusOut(IPickerCell* cell) = 0;
  virtual void OnFocussing(IPickerCell* cell, float distance) = 0;
  virtual void OnRelease(IPickerCell* cell) = 0;
  // Expires when the listener is destroyed.
  std::weak_ptr<const void> ListenerLife() const { return _listenerLife.Watch(); }

 private:
  rt::LifeToken _listenerLife;
};

// A cell as its picker sees it.
class IPickerCell {
 public:
  virtual ~IPickerCell() = default;
  virtual void Set(eng::LayoutRect* focusRangeRect, eng::Component* targetComponent,
                   IPickEventListener* eventListener) = 0;
  virtual void Release() = 0;
  virtual eng::Component* TargetComponent() const = 0;
};

class Cell_UI_Picker : public eng::Cloneable<Cell_UI_Picker>, public IPickerCell {
 public:
  // Measuring starts in the frame after this one.
  void Set(eng::LayoutRect* focusRangeRect, eng::Component* targetComponent,
           IPickEventListener* eventListener) override;
  void Release() override;
  eng::Component* TargetComponent() const override { return _thisComponent.Get(); }

  bool IsInRange() const { return _isInRange; }
  // The rectangle's centre in its parent's space.
  static eng::Vector3 GetCenterPosition(const eng::LayoutRect* rect);
  // The absolute vertical distance between this cell's centre and the target's, in the
  // target's parent space.
  float GetDistance(const eng::LayoutRect* target) const;
  // The same against the band, positive when the cell's centre lies above the band's.
  float GetSignedDistance() const;
  // Half the cell's height plus half the band's.
  float GetMaxDistance() const;
  // The distance and the maximum compared as whole numbers, truncated.
  bool IsInRange(float distance) const;

 protected:
  virtual void OnFocusIn() {}
  virtual void OnFocusOut() {}
  virtual void OnFocussing(float distance) { (void)distance; }

  void OnCreate() override;
  void Update() override;
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  float SignedDistance(const eng::LayoutRect* target) const;
  // The listener while it lives.
  IPickEventListener* Listener() const;

  eng::ObjPtr<eng::LayoutRect> _thisRect;
  eng::ObjPtr<eng::LayoutRect> _focusRect;
  eng::ObjPtr<eng::Component> _thisComponent;
  IPickEventListener* _eventListener = nullptr;
  std::weak_ptr<const void> _listenerLife;
  bool _isInRange = false;
  int _measureFromFrame = 0;
};

}  // namespace Corvel::UI
