/*
 * Turns the pointer hits that land on the blocker's image into InputManager calls, and places the
 * blocker where the window stack wants it. OnCreate keeps the image and its authored colour, and
 * SetParent works from both on each move. The handlers share one forwarding helper.
 */
#include "foundation/ui/transparent_input_bg.h"

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "foundation/ui/input_manager.h"

void TransparentInputBG::OnCreate() {
  _image = GetSceneObject()->GetComponent<eng::Image>();
  if (_image) _baseColor = _image->GetColor();
}

void TransparentInputBG::SetParent(eng::SceneObject* parent, bool isBlack, bool first) {
  eng::SceneObject* self = GetSceneObject();
  self->SetParent(parent, false);
  // Switching off and then on ends active whatever the state before, so a blocker hidden by
  // UIManager::SetTransBack shows again.
  self->SetActive(false);
  self->SetActive(true);
  if (_image) {
    // Starts from the colour kept by OnCreate, not the image's present one, so a transparent
    // placement does not lose the shade for the next popup.
    eng::Color color = _baseColor;
    if (!isBlack) color.a = 0.0f;
    _image->SetColor(color);
  }
  if (first) {
    self->SetAsFirstSibling();
  } else {
    self->SetAsLastSibling();
  }
  if (_image) _image->SetEnabled(true);
}

namespace transparent_input_bg_detail {

// With no manager instance the event is dropped.
void Forward(void (InputManager::*raise)(eng::PointerEventData&), eng::PointerEventData& data) {
  if (InputManager* manager = InputManager::Instance()) (manager->*raise)(data);
}

}  // namespace transparent_input_bg_detail

void TransparentInputBG::OnPointerClick(eng::PointerEventData& data) {
  transparent_input_bg_detail::Forward(&InputManager::OnPointerClick, data);
}
void TransparentInputBG::OnPointerDown(eng::PointerEventData& data) {
  transparent_input_bg_detail::Forward(&InputManager::OnPointerDown, data);
}
void TransparentInputBG::OnPointerUp(eng::PointerEventData& data) {
  transparent_input_bg_detail::Forward(&InputManager::OnPointerUp, data);
}
void TransparentInputBG::OnBeginDrag(eng::PointerEventData& data) {
  transparent_input_bg_detail::Forward(&InputManager::OnBeginDrag, data);
}
void TransparentInputBG::OnDrag(eng::PointerEventData& data) {
  transparent_input_bg_detail::Forward(&InputManager::OnDrag, data);
}
void TransparentInputBG::OnEndDrag(eng::PointerEventData& data) {
  transparent_input_bg_detail::Forward(&InputManager::OnEndDrag, data);
}
