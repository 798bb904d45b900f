// The focus overlay of the tutorials: a dark layer with holes (rectangular or round, with a
// frame) placed over what the player should look at. A hole can catch the touches on it and
// report them, so a tutorial waits for the player to touch exactly there.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/graphics/material.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"

namespace eng {
class LayoutRect;
class Sprite;
class SceneObject;
}  // namespace eng

namespace Corvel::Data {

class Unit_UI_Focus : public eng::Cloneable<Unit_UI_Focus>, public eng::IPointerClickHandler {
 public:
  enum class eShape : int32_t { Rect = 0, Round = 1 };
  struct Sprites_Shape {
    eShape Shape = eShape::Rect;
    std::string Mask;
    std::string Frame;
  };
  class IClickListener {
   public:
    virtual ~IClickListener() = default;
    virtual void OnClick(int32_t id) = 0;
  };

  std::vector<Sprites_Shape> ShapeResources;
  // The hole's rectangle and its mask image (on this component's object).
  eng::ObjPtr<eng::LayoutRect> Focus;
  eng::ObjPtr<eng::Image> FocusImage;
  eng::ObjPtr<eng::SceneObject> Frame;
  eng::ObjPtr<eng::Image> FrameImage;

  int32_t Id() const { return _id; }
  void Init(int32_t id, IClickListener* listener);
  // The frame is shown exactly when frame is true.
  void SetShape(eShape shape, bool frame);
  eShape Shape() const { return _shape; }
  // False, with an error log, while the hole has no size.
  bool CanClick() const;
  void SetRaycast(bool raycast);
  bool CatchesTouches() const;
  // Both stop the hole catching touches.
  void SetFocus(float x, float y, float w, float h);
  // Fitted onto rect (sizeX/sizeY force that extent when not 0), then moved by the offset.
  void SetFocus(eng::LayoutRect* rect, float offsetX, float offsetY, float sizeX, float sizeY);
  void OnClickFocus();
  void OnPointerClick(eng::PointerEventData&) override { OnClickFocus(); }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  // By name through the resource loader; none when it has none.
  static std::shared_ptr<eng::Sprite> LoadSprite(const std::string& name);

  int32_t _id = 0;
  eShape _shape = eShape::Rect;
  IClickListener* _listener = nullptr;
};

// The dark overlay image with holes: it draws only where no hole's mask has written the
// stencil, so each time it is drawn it hands out a copy of its usual material that compares
// the stencil with "not equal".
class UI_Cutout_Mask : public eng::Cloneable<UI_Cutout_Mask, eng::Image> {
 public:
  static constexpr const char* kStencilCompName = "_StencilComp";
  // The engine's stencil comparison NotEqual.
  static constexpr float kStencilNotEqual = 6.0f;
  static constexpr const char* kDefaultMaterialName = "UI/Default";

  std::shared_ptr<eng::Material> GetMaterialForRendering() const;
};

class UIFocus : public eng::Cloneable<UIFocus>, public Unit_UI_Focus::IClickListener {
 public:
  eng::ObjPtr<eng::SceneObject> BlackImg;
  std::vector<eng::ObjPtr<Unit_UI_Focus>> Units;

  // Holes get the ids 1..n in array order, sizeless, without actions; the overlay hides.
  void Reset();
  void ClearFocus();
  bool IsDark() const;
  Unit_UI_Focus* Find(int32_t key) const;

  // False with the error "Not Found Focus Of Key ({0})" when there is no hole of that key.
  bool TryFocus(int32_t key, eng::LayoutRect* rect, float x, float y, float w, float h);
  bool TryFocus(int32_t key, float x, float y, float w, float h);
  bool TryFocusRound(int32_t key, eng::LayoutRect* rect, float x, float y, float w, float h);
  bool TryFocusRound(int32_t key, float x, float y, float w, float h);
  // The hole catches touches and reports them to action (may be empty); false without a
  // hole or while it has no size.
  bool TrySetCallback(int32_t key, std::function<void()> action);
  void OnClick(int32_t id) override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  Unit_UI_Focus* Show(int32_t key, Unit_UI_Focus::eShape shape, bool frame);

  std::map<int32_t, eng::ObjPtr<Unit_UI_Focus>> _focusUnitContainer;
  std::map<int32_t, std::function<void()>> _callbackContainer;
};

}  // namespace Corvel::Data
