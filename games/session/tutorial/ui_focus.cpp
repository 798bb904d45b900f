/*
 * Runs the dark tutorial overlay and its holes. UIFocus::Reset numbers the holes, and the TryFocus
 * calls look one up by that number, switch the dark image on, set shape and frame, and then place
 * the hole. Placing turns touch catching off, so TrySetCallback has to come after it. A touch then
 * goes from the hole's pointer event through its listener to UIFocus::OnClick, which runs the
 * action stored under the hole's id.
 */
#include "games/session/tutorial/ui_focus.h"

#include "appcore/scenes/settings_misc.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/runtime/format.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "foundation/resources/resources_loader.h"
#include "games/session/tutorial/detail/rect_fit.h"

namespace Corvel::Data {

void Unit_UI_Focus::Init(int32_t id, IClickListener* listener) {
  _id = id;
  // The listener is a plain pointer that the hole does not own, so it has to outlive the hole's
  // use of it.
  _listener = listener;
}

void Unit_UI_Focus::SetShape(eShape shape, bool frame) {
  _shape = shape;
  // The first entry for the shape wins. Without an entry, or when a sprite cannot be loaded, the
  // image keeps the sprite it had.
  for (const Sprites_Shape& resource : ShapeResources) {
    if (resource.Shape != shape) continue;
    if (FocusImage) {
      if (auto sprite = LoadSprite(resource.Mask)) FocusImage->SetSprite(std::move(sprite));
    }
    if (FrameImage) {
      if (auto sprite = LoadSprite(resource.Frame)) FrameImage->SetSprite(std::move(sprite));
    }
    break;
  }
  if (FrameImage) {
    auto misc = App::Settings_Misc::Instance();
    // The colour is chosen by the hole's id, so Init has to run first. Without a settings
    // instance, the default value of a fresh settings object is used.
    FrameImage->SetColor(misc ? misc->GetFrameColor(_id) : App::Settings_Misc().FocusFrameColor);
  }
  if (Frame) Frame->SetActive(frame);
}

std::shared_ptr<eng::Sprite> Unit_UI_Focus::LoadSprite(const std::string& name) {
  if (name.empty() || !ResourcesLoader::IsValidInstance()) return nullptr;
  return ResourcesLoader::Instance()->GetSprite(name);
}

bool Unit_UI_Focus::CanClick() const {
  // Only a hole with both extents at zero counts as sizeless: 0 by 0 is refused, 200 by 0 is
  // accepted.
  if (!Focus || (Focus->Size().x == 0 && Focus->Size().y == 0)) {
    eng::Log::Error(rt::Format("focus.sizeDelta.x == 0 && focus.sizeDelta.y == 0 ({0})", _id));
    return false;
  }
  return true;
}

void Unit_UI_Focus::SetRaycast(bool raycast) {
  if (FocusImage) FocusImage->SetRaycastTarget(raycast);
}

bool Unit_UI_Focus::CatchesTouches() const {
  return FocusImage && FocusImage->RaycastTarget();
}

// Position is in the parent's local space and w and h are the resulting extents whatever the
// anchors are. Reset passes four zeros, which leaves a hole that CanClick refuses.
void Unit_UI_Focus::SetFocus(float x, float y, float w, float h) {
  SetRaycast(false);
  if (!Focus) return;
  Focus->GetTransform()->SetLocalPosition({x, y, 0.0f});
  Focus->SetSizeWithCurrentAnchors(eng::LayoutRect::Axis::Horizontal, w);
  Focus->SetSizeWithCurrentAnchors(eng::LayoutRect::Axis::Vertical, h);
}

void Unit_UI_Focus::SetFocus(eng::LayoutRect* rect, float offsetX, float offsetY, float sizeX,
                             float sizeY) {
  SetRaycast(false);
  if (!Focus || !rect) return;
  FitOnto(*rect, *Focus, {sizeX, sizeY});
  eng::Transform* transform = Focus->GetTransform();
  const eng::Vector3 local = transform->LocalPosition();
  // The offset is added to the fitted place, so a hole fitted at local (100, 50) with offset (0,
  // -30) ends at (100, 20).
  transform->SetLocalPosition({local.x + offsetX, local.y + offsetY, 0.0f});
}

void Unit_UI_Focus::OnClickFocus() {
  if (_listener) _listener->OnClick(_id);
}

void Unit_UI_Focus::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Focus);
  remap.Remap(FocusImage);
  remap.Remap(Frame);
  remap.Remap(FrameImage);
  // The pointer would still lead to the source's overlay, so a copied hole reports nothing until
  // Init gives it a listener.
  _listener = nullptr;
}

void UIFocus::Reset() {
  _focusUnitContainer.clear();
  for (std::size_t i = 0; i < Units.size(); ++i) {
    Unit_UI_Focus* unit = Units[i].Get();
    if (!unit) continue;
    // Keys follow the array position, not the number of usable holes: with an empty second entry
    // among three, the keys are 1 and 3.
    const int32_t id = static_cast<int32_t>(i) + 1;
    unit->Init(id, this);
    unit->SetFocus(0, 0, 0, 0);
    _focusUnitContainer[id] = Units[i];
    // An action left from an earlier step must not answer touches on the hole's next use.
    _callbackContainer.erase(id);
  }
  ClearFocus();
}

void UIFocus::ClearFocus() {
  if (BlackImg) BlackImg->SetActive(false);
}

bool UIFocus::IsDark() const {
  return BlackImg && BlackImg->ActiveSelf();
}

Unit_UI_Focus* UIFocus::Find(int32_t key) const {
  auto it = _focusUnitContainer.find(key);
  return it == _focusUnitContainer.end() ? nullptr : it->second.Get();
}

Unit_UI_Focus* UIFocus::Show(int32_t key, Unit_UI_Focus::eShape shape, bool frame) {
  // The lookup comes before the dark image is switched on, so an unknown key leaves the overlay as
  // it was.
  Unit_UI_Focus* unit = Find(key);
  if (!unit) {
    eng::Log::Error(rt::Format("Not Found Focus Of Key ({0})", key));
    return nullptr;
  }
  if (BlackImg) BlackImg->SetActive(true);
  unit->SetShape(shape, frame);
  return unit;
}

bool UIFocus::TryFocus(int32_t key, eng::LayoutRect* rect, float x, float y, float w, float h) {
  Unit_UI_Focus* unit = Show(key, Unit_UI_Focus::eShape::Rect, false);
  if (unit) unit->SetFocus(rect, x, y, w, h);
  // The result only says that the key exists. With a null rect the overlay still darkens, the hole
  // stays where it was, and this returns true.
  return unit != nullptr;
}

bool UIFocus::TryFocus(int32_t key, float x, float y, float w, float h) {
  Unit_UI_Focus* unit = Show(key, Unit_UI_Focus::eShape::Rect, false);
  if (unit) unit->SetFocus(x, y, w, h);
  return unit != nullptr;
}

bool UIFocus::TryFocusRound(int32_t key, eng::LayoutRect* rect, float x, float y, float w,
                            float h) {
  // The round form shows the frame, while the rectangular form hides it.
  Unit_UI_Focus* unit = Show(key, Unit_UI_Focus::eShape::Round, true);
  if (unit) unit->SetFocus(rect, x, y, w, h);
  return unit != nullptr;
}

bool UIFocus::TryFocusRound(int32_t key, float x, float y, float w, float h) {
  Unit_UI_Focus* unit = Show(key, Unit_UI_Focus::eShape::Round, true);
  if (unit) unit->SetFocus(x, y, w, h);
  return unit != nullptr;
}

bool UIFocus::TrySetCallback(int32_t key, std::function<void()> action) {
  Unit_UI_Focus* unit = Find(key);
  if (!unit) {
    eng::Log::Error(rt::Format("Not Found Focus Of Key ({0})", key));
    return false;
  }
  // Checked before anything is stored, so a refused call keeps the previous action and touch
  // setting.
  if (!unit->CanClick()) return false;
  unit->SetRaycast(true);
  // An empty action is kept too: the hole then takes touches, and OnClick returns without doing
  // anything.
  _callbackContainer[key] = std::move(action);
  return true;
}

void UIFocus::OnClick(int32_t id) {
  auto it = _callbackContainer.find(id);
  if (it == _callbackContainer.end() || !it->second) return;
  auto action = it->second;  // the action may tear the overlay down
  action();
}

void UIFocus::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(BlackImg);
  for (auto& unit : Units) remap.Remap(unit);
  // Both maps are filled at run time for the source's holes, so a copied overlay finds no hole
  // until its own Reset.
  _focusUnitContainer.clear();
  _callbackContainer.clear();
}

std::shared_ptr<eng::Material> UI_Cutout_Mask::GetMaterialForRendering() const {
  const std::shared_ptr<eng::Material>& usual = GetMaterial();
  // The usual material may be shared with other images, so the stencil setting goes on a copy.
  // Changing the shared one would cut holes into those images as well.
  auto material = usual ? std::make_shared<eng::Material>(*usual)
                        : std::make_shared<eng::Material>(kDefaultMaterialName);
  material->SetFloat(kStencilCompName, kStencilNotEqual);
  return material;
}

}  // namespace Corvel::Data
