// Moves a vertically scrolling view's content by code: to the top, centre or bottom of the
// list, to an anchored position, or so that a child of the content comes to the view's top,
// centre or bottom. A move is immediate or a glide that covers a fixed share of the remaining
// distance each frame; a drag on the view cancels it. Targets are clamped into the scrollable
// range; a rect outside the content is ignored.
//
//   mover->OnCompleteMove().AddListener(...);
//   mover->MoveToRect(row, Scroll_UI_Move::MoveAnchor::Top, true);
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/ui_event.h"

namespace eng {
class LayoutRect;
class ScrollView;
}  // namespace eng

namespace Corvel::UI::Component {

class Scroll_UI_Move : public eng::Cloneable<Scroll_UI_Move>,
                       public eng::IBeginDragHandler,
                       public eng::IDragHandler,
                       public eng::IEndDragHandler {
 public:
  enum class MoveAnchor : int32_t { Top = 0, Center = 1, Bottom = 2 };

  // A snapshot of one rectangle.
  struct CachedRect {
    eng::ObjPtr<eng::LayoutRect> RectTransform;
    eng::Rect Rect;
    eng::Vector2 AnchorMin;
    eng::Vector2 AnchorMax;
    eng::Vector2 Pivot;
    eng::Matrix4x4 WorldToLocalMatrix;

    void UpdateRect();
    eng::Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(const eng::Vector2& position) const;
    float Width() const { return Rect.width; }
    float Height() const { return Rect.height; }
  };

  float DecelerationRate = 10.0f;

  eng::UIEvent<>& OnStartMove() { return EventOnStartMove; }
  eng::UIEvent<>& OnUpdateMove() { return EventOnUpdateMove; }
  eng::UIEvent<>& OnCompleteMove() { return EventOnCompleteMove; }
  eng::UIEvent<>& OnCancelMove() { return EventOnCancelMove; }

  void MoveToTop(bool lerp);
  void MoveToCenter(bool lerp);
  void MoveToBottom(bool lerp);
  void MoveToRect(eng::LayoutRect* rect, MoveAnchor anchor, bool lerp);
  void MoveTo(const eng::Vector2& anchoredPosition, bool lerp, bool forceUpdateRect);
  void CancelMove(bool complete);

  bool IsMoving() const { return _isMoving; }
  const eng::Vector2& TargetPosition() const { return _targetPosition; }
  // Re-reads both snapshots after rebuilding the content's layout.
  void UpdateRect();

  void OnBeginDrag(eng::PointerEventData& data) override;
  void OnDrag(eng::PointerEventData& data) override;
  void OnEndDrag(eng::PointerEventData& data) override;

  CachedRect ContentRect;
  CachedRect ScrollRect;

 protected:
  void OnCreate() override;
  void Update() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  bool IsVertical() const;
  eng::Vector2 GetTopAnchoredPosition() const;
  eng::Vector2 GetAnchoredPosition(MoveAnchor anchor, const eng::Vector2& offset) const;
  eng::Vector2 Clamp(const eng::Vector2& position) const;
  eng::Vector2 GetLocalPosition(eng::LayoutRect* rect, MoveAnchor anchor) const;
  void StartMove(const eng::Vector2& target, bool lerp);
  void CompleteMove();
  void DragCancel();

  eng::UIEvent<> EventOnStartMove;
  eng::UIEvent<> EventOnUpdateMove;
  eng::UIEvent<> EventOnCompleteMove;
  eng::UIEvent<> EventOnCancelMove;
  eng::ObjPtr<eng::ScrollView> _scrollView;
  bool _isMoving = false;
  bool _lerp = false;
  eng::Vector2 _targetPosition;
};

}  // namespace Corvel::UI::Component
