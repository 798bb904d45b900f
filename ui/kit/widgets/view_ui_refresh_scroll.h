// Pull-to-refresh on a scroll view: a drag past the list's first item (the begin edge) or its
// last (the end edge) shows an indicator just outside that edge of the content; letting go
// while the indicator is fully in view holds the content there, freezes the scroll view and
// raises the hold event, and the owner calls Release once it has refreshed.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/ui_event.h"

namespace eng {
class LayoutRect;
class ScrollView;
}  // namespace eng

namespace Corvel::UI::Component {

// The list's direction, as the scrollbar directions number them.
enum class RefreshScrollDirection : int32_t {
  LeftToRight = 0,
  RightToLeft = 1,
  BottomToTop = 2,
  TopToBottom = 3
};

class View_UI_Refresh_Scroll : public eng::Behaviour,
                               public eng::IBeginDragHandler,
                               public eng::IDragHandler,
                               public eng::IEndDragHandler {
 public:
  bool Reverse = false;
  bool UseBeginIndicator = true;
  bool UseEndIndicator = false;
  // Object-template GUIDs of the two indicators.
  std::string BeginIndicatorGuid, EndIndicatorGuid;

  eng::UIEvent<>& OnHoldBeginIndicator() { return _onHoldBeginIndicator; }
  eng::UIEvent<>& OnHoldEndIndicator() { return _onHoldEndIndicator; }
  eng::UIEvent<>& OnBeginDrag() { return _onBeginDrag; }
  eng::UIEvent<>& OnEndDrag() { return _onEndDrag; }
  // Each drag step, with whether an indicator is fully in view (deep enough to hold).
  eng::UIEvent<bool>& OnDrag() { return _onDrag; }

  // Ends the hold: the scroll view moves again.
  void Release();
  // Measures the viewport's world rectangle again.
  void UpdateViewPortRect();

  bool IsHolding() const { return _isIndicatorProcess; }
  RefreshScrollDirection Direction() const { return _direction; }
  eng::LayoutRect* BeginIndicator() const { return _beginIndicator.Get(); }
  eng::LayoutRect* EndIndicator() const { return _endIndicator.Get(); }
  bool CanUseIndicator() const;
  bool IsBeginIndicatorCondition() const;
  bool IsEndIndicatorCondition() const;

  void OnBeginDrag(eng::PointerEventData& data) override;
  void OnDrag(eng::PointerEventData& data) override;
  void OnEndDrag(eng::PointerEventData& data) override;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  enum class Edge { Top, Bottom, Left, Right };
  Edge BeginEdge() const;
  Edge EndEdge() const;
  bool ExpectSpace(Edge edge, const eng::Vector2& delta) const;
  eng::LayoutRect* Prepare(const std::string& guid, Edge edge);
  bool InView(const eng::LayoutRect* indicator, Edge edge) const;

  eng::UIEvent<> _onHoldBeginIndicator, _onHoldEndIndicator, _onBeginDrag, _onEndDrag;
  eng::UIEvent<bool> _onDrag;
  eng::ObjPtr<eng::LayoutRect> _beginIndicator, _endIndicator;
  eng::ObjPtr<eng::ScrollView> _scrollRect;
  eng::Rect _worldViewPortRect;
  bool _isDragging = false;
  bool _isIndicatorProcess = false;
  eng::Vector2 _stopPosition;
  RefreshScrollDirection _direction = RefreshScrollDirection::TopToBottom;
};

}  // namespace Corvel::UI::Component
