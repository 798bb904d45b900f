// The shared input blocker: an image that takes pointer hits, placed by the window stack as
// the backmost child of the top window (shaded behind a popup, transparent behind a full
// screen), or over a whole layer while input is locked. What lands on it reaches nothing
// below; it is reported to InputManager instead.
#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/ui/pointer_event_data.h"

namespace eng {
class Image;
class SceneObject;
}  // namespace eng

class TransparentInputBG : public eng::Cloneable<TransparentInputBG>,
                           public eng::IPointerClickHandler,
                           public eng::IPointerDownHandler,
                           public eng::IPointerUpHandler,
                           public eng::IBeginDragHandler,
                           public eng::IDragHandler,
                           public eng::IEndDragHandler {
 public:
  // Re-parents the blocker under parent, shows it again, colours it (the authored colour
  // with isBlack, fully transparent otherwise; it takes hits either way), makes it the first
  // child with first or the last one without, and enables its image.
  void SetParent(eng::SceneObject* parent, bool isBlack, bool first);

  eng::Image* GetImage() const { return _image.Get(); }
  const eng::Color& BaseColor() const { return _baseColor; }

  void OnPointerClick(eng::PointerEventData& data) override;
  void OnPointerDown(eng::PointerEventData& data) override;
  void OnPointerUp(eng::PointerEventData& data) override;
  void OnBeginDrag(eng::PointerEventData& data) override;
  void OnDrag(eng::PointerEventData& data) override;
  void OnEndDrag(eng::PointerEventData& data) override;

 protected:
  void OnCreate() override;

 private:
  eng::ObjPtr<eng::Image> _image;
  eng::Color _baseColor;
};
