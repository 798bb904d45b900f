// What a pointer event carries, and the handler interfaces components implement to receive
// them. The event system sends each event to the nearest object up the hierarchy from the
// one hit that has a live component implementing the handler.
#pragma once

#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace eng {

class SceneObject;

enum class PointerButton { Left, Right, Middle };

struct RaycastResult {
  SceneObject* object = nullptr;
  int sorting_order = 0;
  int depth = 0;  // draw order within the canvases, later on top
  Vector3 world_position;
  Vector2 screen_position;
  bool IsValid() const { return object != nullptr; }
};

class PointerEventData {
 public:
  int pointerId = 0;
  PointerButton button = PointerButton::Left;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;
  int clickCount = 0;
  float clickTime = 0.0f;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  ObjPtr<SceneObject> pointerEnter;
  ObjPtr<SceneObject> pointerPress;
  ObjPtr<SceneObject> rawPointerPress;
  ObjPtr<SceneObject> pointerDrag;
  ObjPtr<SceneObject> pointerClick;
  // Set by a handler to stop the event at itself (the default) or not.
  bool used = false;
  void Use() { used = true; }
  bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
};

// Told when the event system's selected object becomes the handler's object, and when it
// stops being it.
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};
class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};
// Called on the nearest handler above the object under the pointer when a drag ends there,
// before the end of the drag goes to the dragged object.
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(PointerEventData& data) = 0;
};
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& data) = 0;
};

}  // namespace eng
