// The event system: turns the frame's touches (or the mouse) into pointer events on UI
// elements. Runs in the PointerDispatch phase while an EventSystem is live.
//
// Hit testing: among the live graphics that take hits, on canvases in a screen mode or with
// a camera, not under a canvas group that blocks nothing and not clipped away by a mask, the
// one whose rectangle holds the point wins by canvas sorting order, then by draw order
// (later in the hierarchy, deeper and later siblings, on top).
//
// Per pointer: down goes to the nearest down handler above the hit (or, failing that, the
// nearest click handler, which becomes the press); a drag handler above the hit gets
// initialize-potential-drag. Moving farther than the drag threshold (pixels × dpi / 160,
// at least the pixels) begins a drag on it; from then the press, if it is another object,
// gets up and loses its click, so a button inside a scroll view hands the drag to the view.
// Release sends up to the press, click when the release lands on the press's click
// handler and no drag began, and, for a drag in progress, drop to the nearest drop handler
// above the object under the pointer, then end-drag to the dragged object. Enter and exit
// follow the object under the pointer.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/pointer_event_data.h"

namespace eng {

class EventSystem : public Cloneable<EventSystem> {
 public:
  EventSystem() = default;

  // The first live event system, or nullptr.
  static EventSystem* Current();

  int PixelDragThreshold() const { return pixel_drag_threshold_; }
  void SetPixelDragThreshold(int pixels) { pixel_drag_threshold_ = pixels; }
  // The threshold in screen pixels for the current dpi.
  float EffectiveDragThreshold() const;
  // When set, the pixel threshold is taken as given, already fitted to the screen's density
  // by whoever wrote it; off by default.
  bool DragThresholdIsScreenFitted() const { return drag_threshold_screen_fitted_; }
  void SetDragThresholdIsScreenFitted(bool value) { drag_threshold_screen_fitted_ = value; }

  SceneObject* CurrentSelectedGameObject() const { return selected_.Get(); }
  // A new selection: the old object's deselect handlers, then the new one's select handlers,
  // are told. Asked again from inside those handlers it is refused with a warning (the
  // selection being made stands); selecting the selected object again tells nobody.
  void SetSelectedGameObject(SceneObject* object);
  // Whether a pointer is over a UI element that takes hits (any pointer when id < 0... the
  // mouse when −1).
  bool IsPointerOverGameObject(int pointer_id = -1) const;
  bool AlreadySelecting() const { return selecting_; }

  // Every hit at a screen point, best first.
  static std::vector<RaycastResult> RaycastAll(const Vector2& screen_point);
  // The best hit, or an invalid result.
  static RaycastResult Raycast(const Vector2& screen_point);

  // Processes the frame's input now (the frame's PointerDispatch does this).
  void Process();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ProcessPress(PointerEventData& data, bool pressed, bool released);
  void ProcessMove(PointerEventData& data);
  void ProcessDrag(PointerEventData& data);
  void HandleEnterExit(PointerEventData& data, SceneObject* target);
  PointerEventData& DataFor(int pointer_id);
  // Whether a handler stopped this system (disabled it, deactivated or destroyed its object)
  // during the current Process: the pass sends nothing more.
  bool Halted() const { return clear_pending_ || !IsActiveAndEnabled(); }

  int pixel_drag_threshold_ = 10;
  bool drag_threshold_screen_fitted_ = false;
  // Set while Process calls handlers, which hold references into pointers_: a disable then
  // only marks the pointers for clearing, which Process does once no handler is running.
  bool dispatching_ = false;
  bool clear_pending_ = false;
  ObjPtr<SceneObject> selected_;
  bool selecting_ = false;
  std::map<int, PointerEventData> pointers_;
};

// Sending events by hand (what the event system uses).
class ExecuteEvents {
 public:
  // The object itself or the nearest ancestor with a live component implementing Handler.
  template <class Handler>
  static SceneObject* GetEventHandler(SceneObject* object) {
    for (SceneObject* o = object; o; o = ParentOf(o)) {
      if (HasHandler<Handler>(o)) return o;
    }
    return nullptr;
  }
  template <class Handler>
  static bool HasHandler(SceneObject* object) {
    return !Handlers<Handler>(object).empty();
  }
  // Calls fn on every live component of object implementing Handler (catch-and-log each);
  // returns whether there was any.
  // A handler that destroys or disables the object (or a later handler's component) stops
  // the event for the components it put out of play.
  template <class Handler>
  static bool Execute(SceneObject* object, const std::function<void(Handler&)>& fn) {
    if (!object) return false;
    std::vector<ObjPtr<Component>> components;
    for (Component* c : LiveComponents(object)) {
      if (dynamic_cast<Handler*>(c)) components.emplace_back(c);
    }
    for (const ObjPtr<Component>& component : components) {
      Component* c = component.Get();
      if (!c || !c->IsActiveAndEnabled()) continue;
      Handler* handler = dynamic_cast<Handler*>(c);
      Invoke([&] { fn(*handler); });
    }
    return !components.empty();
  }
  // Execute on the nearest handler up from object; returns the object that handled it.
  template <class Handler>
  static SceneObject* ExecuteHierarchy(SceneObject* object,
                                       const std::function<void(Handler&)>& fn) {
    SceneObject* target = GetEventHandler<Handler>(object);
    if (target) Execute<Handler>(target, fn);
    return target;
  }

 private:
  static SceneObject* ParentOf(SceneObject* object);
  static std::vector<Component*> LiveComponents(SceneObject* object);
  static void Invoke(const std::function<void()>& fn);
  template <class Handler>
  static std::vector<Handler*> Handlers(SceneObject* object) {
    std::vector<Handler*> found;
    if (!object) return found;
    for (Component* c : LiveComponents(object)) {
      if (auto* h = dynamic_cast<Handler*>(c)) found.push_back(h);
    }
    return found;
  }
};

}  // namespace eng
