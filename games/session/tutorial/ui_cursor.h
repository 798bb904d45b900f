// The tutorial's pointing hand: placed over a rectangle, flipped, patrolling towards a target,
// and optionally catching touches with an action.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_event_data.h"

namespace eng {
class Image;
class LayoutRect;
class SceneObject;
}  // namespace eng

namespace Corvel::Data {

class UICursor : public eng::Cloneable<UICursor> {
 public:
  eng::ObjPtr<eng::Image> ButtonColider;
  eng::ObjPtr<eng::LayoutRect> CursorTransform;
  eng::ObjPtr<eng::LayoutRect> CursorRotation;
  eng::ObjPtr<eng::SceneObject> ImgStatic;
  eng::ObjPtr<eng::SceneObject> ImgNormal;

  // Fits the cursor onto rect, moved by (x, y); rebind stops a patrol and shows the normal
  // picture. Clears the click action.
  void SetCursor(eng::LayoutRect* rect, float x, float y, bool rebind);
  // False (nothing stored) while the cursor is hidden.
  bool TrySetClickCallback(std::function<void()> action);
  void FlipCursor(bool flip);
  // Moves towards target over 1.5 s, again and again, with the static picture.
  void Patrol(eng::LayoutRect* target);
  void OnClick();
  bool IsShown() const;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
  void OnDestroy() override;

 private:
  void StopPatrol();

  eng::ObjPtr<eng::LayoutRect> _CursorOrigin;
  std::function<void()> _clickCallback;
};

// On the cursor's touch collider: hands its clicks to the cursor above it.
class Cursor_Click_Relay : public eng::Cloneable<Cursor_Click_Relay>,
                           public eng::IPointerClickHandler {
 public:
  void OnPointerClick(eng::PointerEventData& data) override;
};

}  // namespace Corvel::Data
