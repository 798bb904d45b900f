#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/detail/component_kind.h"
#include "engine/ui/detail/ui_registry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_system.h"

namespace eng {

namespace event_system_detail {

ui_detail::LiveList<EventSystem>& Live() {
  static ui_detail::LiveList<EventSystem> list;
  return list;
}

constexpr int kMousePointer = -1;
constexpr float kDoubleClickSeconds = 0.3f;

// A point carried down the hierarchy in each object's local space.
Vector3 IntoChild(const Transform& child, const Vector3& parent_point) {
  Vector3 p = Quaternion::Inverse(child.LocalRotation()) * (parent_point - child.LocalPosition());
  const Vector3& s = child.LocalScale();
  return Vector3(s.x != 0.0f ? p.x / s.x : 1e30f, s.y != 0.0f ? p.y / s.y : 1e30f,
                 s.z != 0.0f ? p.z / s.z : 0.0f);
}

struct Walker {
  std::vector<RaycastResult>& hits;
  Vector2 screen;
  int draw_order = 0;

  void Walk(SceneObject* object, const Vector3& local, int sorting, bool blocks) {
    LayoutRect* rect = LayoutRect::Of(object);
    bool contains = rect && rect->GetRect().Contains(Vector2(local.x, local.y));
    bool hit_here = false;
    int count = object->ComponentCount();
    for (int i = 0; i < count; ++i) {
      Component* component = object->GetComponentAt(i);
      if (component == object->GetTransform()) continue;
      uint32_t kind = ui_detail::KindOf(component);
      if (kind & ui_detail::kGraphic) {
        auto* graphic = static_cast<Graphic*>(component);
        ++draw_order;
        if (graphic->IsActiveAndEnabled() && graphic->RaycastTarget() && contains &&
            graphic->IsRaycastLocationValid(Vector2(local.x, local.y))) {
          hit_here = true;
        }
      } else if (kind & ui_detail::kLabel) {
        auto* label = static_cast<Label*>(component);
        ++draw_order;
        if (label->IsActiveAndEnabled() && label->RaycastTarget() && contains) hit_here = true;
      } else if (kind & ui_detail::kCanvas) {
        auto* canvas = static_cast<Canvas*>(component);
        if (!canvas->IsActiveAndEnabled()) return;
        if (canvas->OverrideSorting()) sorting = canvas->SortingOrder();
      } else if (kind & ui_detail::kCanvasGroup) {
        auto* group = static_cast<CanvasGroup*>(component);
        if (group->IsActiveAndEnabled())
          blocks = group->IgnoreParentGroups() ? group->BlocksRaycasts()
                                               : blocks && group->BlocksRaycasts();
      } else if (kind & ui_detail::kRectMask) {
        auto* mask = static_cast<RectMask*>(component);
        if (mask->IsActiveAndEnabled() && !mask->ClipRect().Contains(Vector2(local.x, local.y)))
          return;
      }
    }
    if (hit_here && blocks) {
      RaycastResult result;
      result.object = object;
      result.sorting_order = sorting;
      result.depth = draw_order;
      result.world_position = object->GetTransform()->TransformPoint(local);
      result.screen_position = screen;
      hits.push_back(result);
    }
    int children = object->ChildCount();
    for (int i = 0; i < children; ++i) {
      SceneObject* child = object->GetChild(i);
      if (!child->ActiveSelf()) continue;
      Walk(child, IntoChild(*child->GetTransform(), local), sorting, blocks);
    }
  }
};

// Where the screen point meets the canvas's plane, in world space.
bool WorldPointOnCanvas(const Canvas& canvas, const Vector2& screen, Vector3& world) {
  Camera* camera = canvas.EventCamera();
  if (!camera) {
    world = Vector3(screen.x, screen.y, 0.0f);
    // An overlay canvas lies in the screen's plane; its own z does not matter.
    if (LayoutRect* rect = canvas.GetLayoutRect()) world.z = rect->Position().z;
    return true;
  }
  Vector3 near = camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, camera->NearClipPlane()));
  Vector3 far = camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, camera->FarClipPlane()));
  Transform* plane = canvas.GetTransform();
  Vector3 normal = plane->Forward();
  Vector3 direction = far - near;
  float denominator = Vector3::Dot(normal, direction);
  if (denominator == 0.0f) return false;
  float t = Vector3::Dot(normal, plane->Position() - near) / denominator;
  if (t < 0.0f || t > 1.0f) return false;
  world = near + direction * t;
  return true;
}

}  // namespace event_system_detail

EventSystem* EventSystem::Current() {
  const auto& live = event_system_detail::Live().Items();
  return live.empty() ? nullptr : live.front();
}

void EventSystem::OnEnable() {
  event_system_detail::Live().Add(this);
  UiSystem::EnsureHooked();
}

void EventSystem::OnDisable() {
  event_system_detail::Live().Remove(this);
  // Pointers held when the system goes away end without events.
  if (dispatching_) {
    clear_pending_ = true;
  } else {
    pointers_.clear();
  }
}

float EventSystem::EffectiveDragThreshold() const {
  if (drag_threshold_screen_fitted_) return static_cast<float>(pixel_drag_threshold_);
  float dpi = Screen::dpi();
  float scale = dpi > 160.0f ? dpi / 160.0f : 1.0f;
  return static_cast<float>(pixel_drag_threshold_) * scale;
}

void EventSystem::SetSelectedGameObject(SceneObject* object) {
  if (selecting_) {
    Log::Warning("Attempting to select while already selecting an object.");
    return;
  }
  const ObjPtr<SceneObject> previous = selected_;
  if (previous.Get() == object) return;
  const ObjPtr<EventSystem> self(this);
  const ObjPtr<SceneObject> next(object);
  selecting_ = true;
  ExecuteEvents::Execute<IDeselectHandler>(previous.Get(),
                                           [](IDeselectHandler& handler) { handler.OnDeselect(); });
  if (!self.IsAlive()) return;
  selected_ = next;
  ExecuteEvents::Execute<ISelectHandler>(next.Get(),
                                         [](ISelectHandler& handler) { handler.OnSelect(); });
  if (self.IsAlive()) selecting_ = false;
}

bool EventSystem::IsPointerOverGameObject(int pointer_id) const {
  auto it = pointers_.find(pointer_id);
  return it != pointers_.end() && it->second.pointerEnter.Get() != nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screen_point) {
  std::vector<RaycastResult> hits;
  event_system_detail::Walker walker{hits, screen_point};
  for (Canvas* canvas : std::vector<Canvas*>(Canvas::AllCanvases())) {
    if (!canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) continue;
    Vector3 world;
    if (!event_system_detail::WorldPointOnCanvas(*canvas, screen_point, world)) continue;
    SceneObject* root = canvas->GetSceneObject();
    walker.Walk(root, root->GetTransform()->InverseTransformPoint(world), canvas->SortingOrder(),
                true);
  }
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
    return a.sorting_order != b.sorting_order ? a.sorting_order > b.sorting_order
                                              : a.depth > b.depth;
  });
  return hits;
}

RaycastResult EventSystem::Raycast(const Vector2& screen_point) {
  std::vector<RaycastResult> hits = RaycastAll(screen_point);
  return hits.empty() ? RaycastResult() : hits.front();
}

PointerEventData& EventSystem::DataFor(int pointer_id) {
  auto [it, added] = pointers_.try_emplace(pointer_id);
  if (added) it->second.pointerId = pointer_id;
  return it->second;
}

void EventSystem::HandleEnterExit(PointerEventData& data, SceneObject* target) {
  SceneObject* entered = data.pointerEnter.Get();
  if (entered == target) return;
  // Exit the old chain up to the common ancestor, enter the new one below it.
  SceneObject* common = nullptr;
  for (SceneObject* a = entered; a && !common; a = a->Parent()) {
    if (target && target->IsChildOf(a)) common = a;
  }
  for (SceneObject* o = entered; o && o != common; o = o->Parent()) {
    ExecuteEvents::Execute<IPointerExitHandler>(
        o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    if (Halted()) return;
  }
  data.pointerEnter = target;
  std::vector<SceneObject*> chain;
  for (SceneObject* o = target; o && o != common; o = o->Parent()) chain.push_back(o);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    ExecuteEvents::Execute<IPointerEnterHandler>(
        *it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    if (Halted()) return;
  }
}

void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released) {
  // Handlers may destroy what was hit; what they leave is asked for again after them.
  const ObjPtr<SceneObject> hit(data.pointerCurrentRaycast.object);
  SceneObject* current = hit.Get();
  if (pressed) {
    data.eligibleForClick = true;
    data.delta = Vector2::Zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    HandleEnterExit(data, current);
    if (Halted()) return;
    ObjPtr<SceneObject> down_object = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        current, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    if (Halted()) return;
    current = hit.Get();
    SceneObject* pressed_object = down_object.Get();
    if (!down_object.WasAssigned())
      pressed_object = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    if (selected_.Get() && selected_.Get() != pressed_object) selected_ = nullptr;
    float now = Time::UnscaledTime() > 0.0 ? static_cast<float>(Time::UnscaledTime()) : 0.0f;
    if (pressed_object && pressed_object == data.pointerClick.Get() &&
        now - data.clickTime < event_system_detail::kDoubleClickSeconds) {
      ++data.clickCount;
    } else {
      data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = pressed_object;
    data.rawPointerPress = current;
    data.pointerClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    if (SceneObject* drag = data.pointerDrag.Get()) {
      ExecuteEvents::Execute<IInitializePotentialDragHandler>(
          drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
  }
  if (released) {
    if (SceneObject* press = data.pointerPress.Get()) {
      ExecuteEvents::Execute<IPointerUpHandler>(press,
                                                [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
      if (Halted()) return;
      current = hit.Get();
    }
    SceneObject* click_handler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    SceneObject* press = data.pointerPress.Get();
    if (press && press == click_handler && data.eligibleForClick) {
      ExecuteEvents::Execute<IPointerClickHandler>(
          press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
      if (Halted()) return;
    }
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    if (data.pointerDrag.Get() && data.dragging) {
      ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit.Get(),
                                                    [&](IDropHandler& h) { h.OnDrop(data); });
      if (Halted()) return;
      if (SceneObject* drag = data.pointerDrag.Get()) {
        ExecuteEvents::Execute<IEndDragHandler>(drag,
                                                [&](IEndDragHandler& h) { h.OnEndDrag(data); });
      }
    }
    data.dragging = false;
    data.pointerDrag = nullptr;
  }
}

void EventSystem::ProcessMove(PointerEventData& data) {
  HandleEnterExit(data, data.pointerCurrentRaycast.object);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
  SceneObject* drag = data.pointerDrag.Get();
  if (!drag || !data.IsPointerMoving()) return;
  if (!data.dragging) {
    float threshold = EffectiveDragThreshold();
    bool far_enough = !data.useDragThreshold ||
                      (data.pressPosition - data.position).SqrMagnitude() >= threshold * threshold;
    if (!far_enough) return;
    ExecuteEvents::Execute<IBeginDragHandler>(drag,
                                              [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    if (Halted()) return;
    data.dragging = true;
  }
  if (SceneObject* press = data.pointerPress.Get(); press && press != drag) {
    ExecuteEvents::Execute<IPointerUpHandler>(press,
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    if (Halted()) return;
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  if (SceneObject* still = data.pointerDrag.Get()) {
    ExecuteEvents::Execute<IDragHandler>(still, [&](IDragHandler& h) { h.OnDrag(data); });
  }
}

void EventSystem::Process() {
  if (dispatching_) return;  // a handler asking for input again within the dispatch
  const std::vector<Touch> touches = Input::Touches();
  Vector2 mouse = Input::MousePosition();
  bool mouse_down = Input::GetMouseButtonDown(0);
  bool mouse_up = Input::GetMouseButtonUp(0);
  Vector2 scroll = Input::MouseScrollDelta();
  auto mouse_data = pointers_.find(event_system_detail::kMousePointer);
  bool mouse_moved = mouse_data == pointers_.end() ? (mouse != Vector2::Zero())
                                                   : !(mouse_data->second.position == mouse);
  bool use_mouse =
      touches.empty() && (mouse_down || mouse_up || mouse_moved || scroll.SqrMagnitude() > 0.0f);
  if (touches.empty() && !use_mouse) return;
  Canvas::ForceUpdateCanvases();

  // Handlers run with references into pointers_ held; one that switches this system off
  // (or destroys it) ends the pass after the step it ran in.
  const ObjPtr<EventSystem> self(this);
  dispatching_ = true;
  clear_pending_ = false;
  const auto stopped = [&] { return !self.IsAlive() || Halted(); };
  // A press handler may destroy the object hit; the moves after it then see nothing hit.
  const auto press = [&](PointerEventData& data, bool pressed, bool released) {
    const ObjPtr<SceneObject> hit(data.pointerCurrentRaycast.object);
    ProcessPress(data, pressed, released);
    if (!hit.IsAlive()) data.pointerCurrentRaycast.object = nullptr;
  };
  [&] {
    for (const Touch& touch : touches) {
      PointerEventData& data = DataFor(touch.fingerId);
      data.position = touch.position;
      data.delta = touch.phase == TouchPhase::Began ? Vector2::Zero() : touch.deltaPosition;
      data.button = PointerButton::Left;
      data.pointerCurrentRaycast = Raycast(touch.position);
      bool pressed = touch.phase == TouchPhase::Began;
      bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
      press(data, pressed, released);
      if (stopped()) return;
      if (!released) {
        ProcessMove(data);
        if (stopped()) return;
        ProcessDrag(data);
        if (stopped()) return;
      } else {
        HandleEnterExit(data, nullptr);
        if (stopped()) return;
        pointers_.erase(touch.fingerId);
      }
    }
    if (!use_mouse) return;
    PointerEventData& data = DataFor(event_system_detail::kMousePointer);
    data.delta = mouse - data.position;
    data.position = mouse;
    data.button = PointerButton::Left;
    data.pointerCurrentRaycast = Raycast(mouse);
    press(data, mouse_down, mouse_up);
    if (stopped()) return;
    ProcessMove(data);
    if (stopped()) return;
    if (Input::GetMouseButton(0)) {
      ProcessDrag(data);
      if (stopped()) return;
    }
    if (scroll.SqrMagnitude() > 0.0f) {
      data.scrollDelta = scroll;
      ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.object,
                                                      [&](IScrollHandler& h) { h.OnScroll(data); });
    }
  }();
  if (!self.IsAlive()) return;  // destroyed by a handler: its pointers went with it
  dispatching_ = false;
  if (clear_pending_) {
    clear_pending_ = false;
    pointers_.clear();
  }
}

// ---- ExecuteEvents

SceneObject* ExecuteEvents::ParentOf(SceneObject* object) {
  return object->Parent();
}

std::vector<Component*> ExecuteEvents::LiveComponents(SceneObject* object) {
  std::vector<Component*> live;
  if (!object || !object->IsAlive() || !object->ActiveInHierarchy()) return live;
  int count = object->ComponentCount();
  for (int i = 0; i < count; ++i) {
    Component* c = object->GetComponentAt(i);
    if (c && c->IsActiveAndEnabled()) live.push_back(c);
  }
  return live;
}

void ExecuteEvents::Invoke(const std::function<void()>& fn) {
  CatchAndLog(fn);
}

}  // namespace eng
