// Lifting an element out of its place to the top of another (an overlay's root, above a dimmed
// background) and putting it back exactly where and as it was.
//
//   auto info = Transform_UI_Activate::ActivateTransform(button, overlayRoot, -1, OnTutorialTap);
//   ...
//   Transform_UI_Activate::ReleaseActivate(info);
#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/runtime/delegate.h"

namespace eng {
class Button;
class LayoutRect;
class Transform;
}  // namespace eng

namespace Corvel::UI {

class Transform_UI_Activate {
 public:
  struct RectTransformData {
    eng::Vector2 anchorMin;
    eng::Vector2 anchorMax;
    eng::Vector3 anchoredPosition3D;
    eng::Vector2 sizeDelta;
    eng::Vector3 localScale;
  };
  struct ActivateInfo {
    eng::ObjPtr<eng::LayoutRect> ActiveTransform;
    eng::ObjPtr<eng::Transform> RootTransform;
    eng::ObjPtr<eng::Transform> PrevParentTransform;
    RectTransformData PrevData;
    int SiblingIndex = 0;
    rt::Delegate<void()> BtnCallBack;
    eng::ObjPtr<eng::Button> ActiveTransformBtn;
  };

  // Moves activeTransform under rootTransform, keeping its place on screen, as the last
  // child for sibling -1, else at index sibling. With btnAction and a button on the element,
  // the action is on the button's click once.
  static ActivateInfo ActivateTransform(eng::LayoutRect* activeTransform,
                                        eng::Transform* rootTransform, int sibling,
                                        rt::Delegate<void()> btnAction = {});
  // Takes the action off the button and puts the element back under its parent, at its
  // index, with its rectangle data; nothing when the element was destroyed.
  static void ReleaseActivate(ActivateInfo& info);
};

}  // namespace Corvel::UI
