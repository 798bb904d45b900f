/*
 * Watches drags on a scroll view and decides when an indicator is made, when it counts as pulled
 * far enough and when the content is held. Start finds the scroll view, measures the viewport and
 * fixes the direction, from which the begin and end edges follow. OnBeginDrag may create an
 * indicator, OnDrag reports whether one is in view, and OnEndDrag starts the hold that LateUpdate
 * maintains until Release. The edge tests compare against the stored viewport rectangle, so it
 * must be current.
 */
#include "ui/kit/widgets/view_ui_refresh_scroll.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/util/extension_layout.h"

namespace Corvel::UI::Component {

void View_UI_Refresh_Scroll::Start() {
  _scrollRect = GetComponent<eng::ScrollView>();
  eng::ScrollView* scroll = _scrollRect.Get();
  if (!scroll) return;
  // CanUseIndicator demands elastic movement, which lets the content be pulled past its edge.
  scroll->SetMovementType(eng::ScrollView::MovementType::Elastic);
  UpdateViewPortRect();
  // Vertical wins if both axes are on, though CanUseIndicator then refuses indicators anyway.
  if (scroll->Vertical()) {
    _direction =
        Reverse ? RefreshScrollDirection::BottomToTop : RefreshScrollDirection::TopToBottom;
  } else if (scroll->Horizontal()) {
    _direction =
        Reverse ? RefreshScrollDirection::RightToLeft : RefreshScrollDirection::LeftToRight;
  } else {
    _direction = RefreshScrollDirection::TopToBottom;
  }
}

// The rectangle is stored, not measured on each drag: call this again after the viewport moves or
// changes size, or the edge tests use the old place.
void View_UI_Refresh_Scroll::UpdateViewPortRect() {
  if (!_scrollRect) _scrollRect = GetComponent<eng::ScrollView>();
  if (_scrollRect && _scrollRect->Viewport())
    _worldViewPortRect = Util::Extension::WorldRect(_scrollRect->Viewport());
}

bool View_UI_Refresh_Scroll::CanUseIndicator() const {
  const eng::ScrollView* scroll = _scrollRect.Get();
  // The last condition asks for exactly one scrolling axis; with both or neither there is no
  // single pair of edges to pull from.
  return scroll && scroll->Content() && scroll->Viewport() &&
         scroll->GetMovementType() == eng::ScrollView::MovementType::Elastic &&
         scroll->Horizontal() != scroll->Vertical();
}

View_UI_Refresh_Scroll::Edge View_UI_Refresh_Scroll::BeginEdge() const {
  switch (_direction) {
    case RefreshScrollDirection::BottomToTop:
      return Edge::Bottom;
    case RefreshScrollDirection::LeftToRight:
      return Edge::Left;
    case RefreshScrollDirection::RightToLeft:
      return Edge::Right;
    default:
      return Edge::Top;
  }
}

View_UI_Refresh_Scroll::Edge View_UI_Refresh_Scroll::EndEdge() const {
  switch (BeginEdge()) {
    case Edge::Top:
      return Edge::Bottom;
    case Edge::Bottom:
      return Edge::Top;
    case Edge::Left:
      return Edge::Right;
    default:
      return Edge::Left;
  }
}

// True when the drag pulls inwards from the edge and leaves the content's edge at or inside the
// viewport's. With the view's top at 1000 and a delta of -5, a content top of 1000 moves to 995
// and passes; one at 1200, mid-list, moves to 1195 and fails. Callers check CanUseIndicator first,
// as the content is used unchecked.
bool View_UI_Refresh_Scroll::ExpectSpace(Edge edge, const eng::Vector2& delta) const {
  // The content's world rectangle moved by the drag, against the viewport's.
  eng::Rect content = Util::Extension::WorldRect(_scrollRect->Content());
  content.x += delta.x;
  content.y += delta.y;
  const eng::Rect& view = _worldViewPortRect;
  switch (edge) {
    case Edge::Top:
      return delta.y < 0 && content.YMax() <= view.YMax();
    case Edge::Bottom:
      return delta.y > 0 && content.YMin() >= view.YMin();
    case Edge::Left:
      return delta.x > 0 && content.XMin() >= view.XMin();
    case Edge::Right:
      return delta.x < 0 && content.XMax() <= view.XMax();
  }
  return false;
}

eng::LayoutRect* View_UI_Refresh_Scroll::Prepare(const std::string& guid, Edge edge) {
  eng::LayoutRect* content = _scrollRect->Content();
  ResourcesLoader* loader = ResourcesLoader::Instance();
  if (!loader) return nullptr;
  eng::LayoutRect* indicator = nullptr;
  // A failed load is logged and gives null, so the drag goes on without an indicator.
  try {
    indicator = loader->Instantiate<eng::LayoutRect>(guid, content->GetSceneObject());
  } catch (const std::exception& failure) {
    eng::Log::Exception(failure);
  }
  if (!indicator) return nullptr;
  // A layout group would place the indicator as one more list item; ignoring layout keeps it at
  // the edge set below.
  if (content->GetComponent<eng::LayoutGroup>() && !indicator->GetComponent<eng::LayoutElement>()) {
    indicator->GetSceneObject()->AddComponent<eng::LayoutElement>()->SetIgnoreLayout(true);
  }
  // The anchor is the middle of the content's edge and the pivot the indicator's opposite side, so
  // the indicator sits just outside. At the top, its bottom middle (0.5, 0) lies on the content's
  // top middle (0.5, 1).
  eng::Vector2 anchor{0.5f, 1.0f}, pivot{0.5f, 0.0f};
  switch (edge) {
    case Edge::Top:
      break;
    case Edge::Bottom:
      anchor = {0.5f, 0.0f};
      pivot = {0.5f, 1.0f};
      break;
    case Edge::Left:
      anchor = {0.0f, 0.5f};
      pivot = {1.0f, 0.5f};
      break;
    case Edge::Right:
      anchor = {1.0f, 0.5f};
      pivot = {0.0f, 0.5f};
      break;
  }
  indicator->SetAnchorMin(anchor);
  indicator->SetAnchorMax(anchor);
  indicator->SetPivot(pivot);
  indicator->SetAnchoredPosition({0, 0});
  return indicator;
}

// Testing the outer side is enough, because the inner side is fixed to the content. With the
// view's top at 1000 and an indicator 80 high, the content's top must come down to 920.
bool View_UI_Refresh_Scroll::InView(const eng::LayoutRect* indicator, Edge edge) const {
  const eng::Rect rect = Util::Extension::WorldRect(indicator);
  const eng::Rect& view = _worldViewPortRect;
  switch (edge) {
    case Edge::Top:
      return rect.YMax() <= view.YMax();
    case Edge::Bottom:
      return rect.YMin() >= view.YMin();
    case Edge::Left:
      return rect.XMin() >= view.XMin();
    case Edge::Right:
      return rect.XMax() <= view.XMax();
  }
  return false;
}

bool View_UI_Refresh_Scroll::IsBeginIndicatorCondition() const {
  return CanUseIndicator() && UseBeginIndicator && _beginIndicator &&
         InView(_beginIndicator.Get(), BeginEdge());
}

bool View_UI_Refresh_Scroll::IsEndIndicatorCondition() const {
  return CanUseIndicator() && UseEndIndicator && _endIndicator &&
         InView(_endIndicator.Get(), EndEdge());
}

void View_UI_Refresh_Scroll::OnBeginDrag(eng::PointerEventData& data) {
  _isDragging = true;
  if (CanUseIndicator()) {
    if (UseBeginIndicator && !BeginIndicatorGuid.empty() && ExpectSpace(BeginEdge(), data.delta)) {
      // An indicator made by an earlier drag is used again. The begin edge is tried first, and one
      // drag start prepares at most one indicator.
      if (!_beginIndicator) _beginIndicator = Prepare(BeginIndicatorGuid, BeginEdge());
    } else if (UseEndIndicator && !EndIndicatorGuid.empty() && ExpectSpace(EndEdge(), data.delta)) {
      if (!_endIndicator) _endIndicator = Prepare(EndIndicatorGuid, EndEdge());
    }
  }
  _onBeginDrag.Invoke();
}

void View_UI_Refresh_Scroll::OnDrag(eng::PointerEventData&) {
  _onDrag.Invoke(IsBeginIndicatorCondition() || IsEndIndicatorCondition());
}

void View_UI_Refresh_Scroll::OnEndDrag(eng::PointerEventData&) {
  _isDragging = false;
  // A hold listener may destroy this component, so the handle is checked before the last event is
  // raised.
  eng::ObjPtr<View_UI_Refresh_Scroll> self(this);
  const bool begin = IsBeginIndicatorCondition();
  // The begin edge wins if both indicators are in view, so one release raises one hold event.
  const bool end = !begin && IsEndIndicatorCondition();
  if (begin || end) {
    _isIndicatorProcess = true;
    // Saved before the scroll view is stopped and disabled; LateUpdate puts the content back here
    // each frame.
    _stopPosition = _scrollRect->Content()->AnchoredPosition();
    _scrollRect->StopMovement();
    _scrollRect->SetEnabled(false);
    (begin ? _onHoldBeginIndicator : _onHoldEndIndicator).Invoke();
  }
  if (self) _onEndDrag.Invoke();
}

void View_UI_Refresh_Scroll::LateUpdate() {
  // While held, the content stays where it was let go.
  if (_isIndicatorProcess && _scrollRect && _scrollRect->Content()) {
    _scrollRect->Content()->SetAnchoredPosition(_stopPosition);
  }
}

void View_UI_Refresh_Scroll::Release() {
  // Without clearing this, LateUpdate would keep forcing the content back to the held position
  // even with the scroll view enabled.
  _isIndicatorProcess = false;
  if (_scrollRect) _scrollRect->SetEnabled(true);
}

}  // namespace Corvel::UI::Component
