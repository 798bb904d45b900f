#include "testing/ui_driver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_utility.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_receiver.h"

namespace testing_support {

namespace ui_driver_detail {

std::string Number(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", std::fabs(value) < 0.05f ? 0.0f : value);
  return buffer;
}

}  // namespace ui_driver_detail

eng::SceneObject* UiDriver::Find(std::string_view path_or_name) const {
  eng::Canvas::ForceUpdateCanvases();
  return eng::SceneObject::FindInWorld(path_or_name);
}

eng::Rect UiDriver::ScreenRect(const eng::SceneObject& object) const {
  eng::LayoutRect* rect = eng::LayoutRect::Of(&object);
  if (!rect) return eng::Rect();
  eng::Camera* camera = eng::RectUtility::EventCameraFor(*rect);
  float x_min = 1e30f, y_min = 1e30f, x_max = -1e30f, y_max = -1e30f;
  for (const eng::Vector3& corner : rect->WorldCorners()) {
    eng::Vector2 p = eng::RectUtility::WorldToScreenPoint(camera, corner);
    x_min = std::min(x_min, p.x);
    y_min = std::min(y_min, p.y);
    x_max = std::max(x_max, p.x);
    y_max = std::max(y_max, p.y);
  }
  return eng::Rect::MinMaxRect(x_min, y_min, x_max, y_max);
}

eng::Vector2 UiDriver::ScreenCenter(const eng::SceneObject& object) const {
  return ScreenRect(object).Center();
}

bool UiDriver::Tap(std::string_view path_or_name) {
  eng::SceneObject* target = Find(path_or_name);
  if (!target || !eng::LayoutRect::Of(target)) return false;
  eng::Vector2 at = ScreenCenter(*target);
  eng::RaycastResult hit = eng::EventSystem::Raycast(at);
  if (!hit.IsValid() || !(hit.object->IsChildOf(target) || target->IsChildOf(hit.object)))
    return false;
  TapAt(at);
  return true;
}

void UiDriver::TapAt(const eng::Vector2& screen) {
  eng::Input::InjectTouch(finger_, eng::TouchPhase::Began, screen);
  frames_.Tick();
  eng::Input::InjectTouch(finger_, eng::TouchPhase::Ended, screen);
  frames_.Tick();
}

void UiDriver::Drag(const eng::Vector2& from, const eng::Vector2& to, int frames) {
  Drag(from, to, frames, {});
}

void UiDriver::Drag(const eng::Vector2& from, const eng::Vector2& to, int frames,
                    const std::function<void()>& held) {
  frames = std::max(1, frames);
  eng::Input::InjectTouch(finger_, eng::TouchPhase::Began, from);
  frames_.Tick();
  for (int i = 1; i <= frames; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(frames);
    eng::Input::InjectTouch(finger_, eng::TouchPhase::Moved, from + (to - from) * t);
    frames_.Tick();
  }
  if (held) held();
  eng::Input::InjectTouch(finger_, eng::TouchPhase::Ended, to);
  frames_.Tick();
}

bool UiDriver::Swipe(std::string_view path_or_name, const eng::Vector2& delta, int frames) {
  eng::SceneObject* target = Find(path_or_name);
  if (!target || !eng::LayoutRect::Of(target)) return false;
  eng::Vector2 from = ScreenCenter(*target);
  Drag(from, from + delta, frames);
  return true;
}

bool UiDriver::TypeText(std::string_view path_or_name, const std::string& text) {
  eng::SceneObject* target = Find(path_or_name);
  if (!target) return false;
  for (int i = 0; i < target->ComponentCount(); ++i) {
    if (auto* receiver = dynamic_cast<eng::ITextReceiver*>(target->GetComponentAt(i))) {
      receiver->ReceiveText(text);
      frames_.Tick();
      return true;
    }
  }
  if (auto* label = target->GetComponentInChildren<eng::Label>()) {
    label->SetText(text);
    frames_.Tick();
    return true;
  }
  return false;
}

void UiDriver::PressBack() {
  eng::Input::InjectBack();
  frames_.Tick();
}

std::string UiDriver::Dump() const {
  eng::Canvas::ForceUpdateCanvases();
  std::string out;
  std::function<void(const eng::SceneObject&)> visit = [&](const eng::SceneObject& object) {
    out += object.Path();
    out += object.ActiveInHierarchy() ? " active=1" : " active=0";
    if (eng::LayoutRect::Of(&object)) {
      eng::Rect r = ScreenRect(object);
      out += " rect=(" + ui_driver_detail::Number(r.x) + ", " + ui_driver_detail::Number(r.y) +
             ", " + ui_driver_detail::Number(r.width) + ", " + ui_driver_detail::Number(r.height) +
             ")";
    }
    if (auto* label = object.GetComponent<eng::Label>()) out += " text=\"" + label->Text() + "\"";
    if (auto* control = object.GetComponent<eng::Selectable>()) {
      out += control->IsInteractable() ? " interactable=1" : " interactable=0";
    }
    out += "\n";
    for (int i = 0; i < object.ChildCount(); ++i) visit(*object.GetChild(i));
  };
  for (eng::Canvas* canvas : eng::Canvas::AllCanvases()) {
    if (canvas->IsRootCanvas()) visit(*canvas->GetSceneObject());
  }
  return out;
}

}  // namespace testing_support
