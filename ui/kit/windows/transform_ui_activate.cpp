/*
 * Lifts a rectangle out of its parent and later puts it back from a record taken beforehand.
 * ActivateTransform fills the record, adds the optional click action and moves the element;
 * ReleaseActivate undoes these from the same record. The caller keeps the record in between, as
 * nothing is stored here.
 */
#include "ui/kit/windows/transform_ui_activate.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"

namespace Corvel::UI {

namespace {

Transform_UI_Activate::RectTransformData CaptureRectData(const eng::LayoutRect& rect) {
  const eng::Vector2 anchored = rect.AnchoredPosition();
  return {rect.AnchorMin(), rect.AnchorMax(),
          eng::Vector3(anchored.x, anchored.y, rect.LocalPosition().z), rect.SizeDelta(),
          rect.LocalScale()};
}

// Anchors come first, because the anchored position and the size delta are measured from them.
// Depth is set through the local position, read back only after x and y are in place.
void RestoreRectData(eng::LayoutRect& rect, const Transform_UI_Activate::RectTransformData& data) {
  rect.SetAnchorMin(data.anchorMin);
  rect.SetAnchorMax(data.anchorMax);
  rect.SetAnchoredPosition(eng::Vector2(data.anchoredPosition3D.x, data.anchoredPosition3D.y));
  eng::Vector3 local = rect.LocalPosition();
  local.z = data.anchoredPosition3D.z;
  rect.SetLocalPosition(local);
  rect.SetSizeDelta(data.sizeDelta);
  rect.SetLocalScale(data.localScale);
}

}  // namespace

Transform_UI_Activate::ActivateInfo Transform_UI_Activate::ActivateTransform(
    eng::LayoutRect* activeTransform, eng::Transform* rootTransform, int sibling,
    rt::Delegate<void()> btnAction) {
  ActivateInfo info;
  // The empty record makes a later ReleaseActivate return at once.
  if (!activeTransform) return info;
  info.ActiveTransform = activeTransform;
  info.RootTransform = rootTransform;
  info.PrevParentTransform = activeTransform->Parent();
  info.SiblingIndex = activeTransform->SiblingIndex();
  if (btnAction) {
    if (auto* button = activeTransform->GetComponent<eng::Button>()) {
      info.ActiveTransformBtn = button;
      info.BtnCallBack = btnAction;
      // Removing before adding keeps the action from running twice per click if it was already
      // registered.
      button->OnClick().RemoveListener(btnAction);
      button->OnClick().AddListener(btnAction);
    }
  }
  // Must be captured before the move: keeping the place on screen under a new parent rewrites
  // these local values.
  info.PrevData = CaptureRectData(*activeTransform);
  activeTransform->SetParent(rootTransform, true);
  if (sibling == -1) {
    activeTransform->SetAsLastSibling();
  } else {
    activeTransform->SetSiblingIndex(sibling);
  }
  return info;
}

void Transform_UI_Activate::ReleaseActivate(ActivateInfo& info) {
  eng::LayoutRect* rect = info.ActiveTransform.Get();
  if (!rect) return;
  if (eng::Button* button = info.ActiveTransformBtn.Get()) {
    if (info.BtnCallBack) button->OnClick().RemoveListener(info.BtnCallBack);
  }
  info.ActiveTransformBtn = nullptr;
  info.BtnCallBack = {};
  rect->SetParent(info.PrevParentTransform.Get(), true);
  rect->SetSiblingIndex(info.SiblingIndex);
  // Comes last, since SetParent has just recomputed the values that are restored here.
  RestoreRectData(*rect, info.PrevData);
}

}  // namespace Corvel::UI
