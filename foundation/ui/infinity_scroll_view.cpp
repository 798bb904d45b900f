/*
 * Turns a list of cell rectangles into a small set of pooled, live cells that follows the scroll
 * position. A fill runs ChildClear, then AddChild per item, which measures a borrowed instance and
 * stores only its rectangle, asset and data, then ReLoadData. Each change of position goes through
 * OnValueChanged, which finds the visible index range by binary search, recycles cells outside it
 * and spawns the ones that are not live yet. MoveIndex, the glide in Update, the held position in
 * LateUpdate and the snap after a drag all set the content position and call OnValueChanged
 * themselves. Code that runs callbacks takes a self pointer first and checks it afterwards, before
 * touching another member.
 */
#include "foundation/ui/infinity_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/object_template.h"
#include "engine/core/log.h"
#include "engine/core/message_registry.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/runtime/delegate.h"
#include "engine/runtime/format.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"

namespace infinity_scroll_view_detail {

// Runs a stored callback; false when it destroyed the view.
bool Fire(const eng::ObjPtr<InfinityScrollView>& self,
          const InfinityScrollView::Callback& callback) {
  // An unset callback counts as a survived one, so callers can simply carry on.
  if (!callback) return true;
  // The copy keeps the running function alive if the callback replaces its own slot or destroys
  // the view that holds it.
  const InfinityScrollView::Callback copy = callback;
  eng::CatchAndLog(copy);
  return self.IsAlive();
}

// An exact test of all four fields: {0, 0, 0, 50} is not zero, so AddChild takes it as given,
// width 0 included.
bool IsZero(const eng::Rect& rect) {
  return rect.x == 0 && rect.y == 0 && rect.width == 0 && rect.height == 0;
}

}  // namespace infinity_scroll_view_detail

eng::LayoutRect* InfinityCell::RectTrans() {
  // Looked up on first use and then kept; a failed lookup is tried again on the next call.
  if (!m_RectTransform) m_RectTransform = eng::LayoutRect::Of(GetSceneObject());
  return m_RectTransform.Get();
}

void InfinityCell::SendMessageObject(const std::string& funcName) {
  InfinityScrollView* view = ScrollView();
  // A cell that was never attached to a list takes this path too, for instance one that has only
  // been used for measuring.
  if (!view || !view->MessageObj()) {
    eng::Log::Error("Null MessageObj");
    return;
  }
  eng::SendMessage(view->MessageObj(), funcName);
}

// The start corner in anchor units, (0, 0) being lower left and (1, 1) upper right. Any value
// outside the four corners gives the centre, and the layout code tests for that case with
// KnownAnchor.
eng::Vector2 InfinityScrollView::GetAnchor() const {
  switch (m_StartAnchor) {
    case eAnchor::UpperLeft:
      return {0, 1};
    case eAnchor::UpperRight:
      return {1, 1};
    case eAnchor::LowerLeft:
      return {0, 0};
    case eAnchor::LowerRight:
      return {1, 0};
  }
  return {0.5f, 0.5f};
}

bool InfinityScrollView::KnownAnchor() const {
  // The anchor is an authored number, so it can hold a value that no enumerator names.
  const auto value = static_cast<int32_t>(m_StartAnchor);
  return value >= 0 && value <= 3;
}

// Applies direction, anchor and snapping to the scroll view and content once, so those settings
// must be in place before the call. An existing "Content" child is reused.
void InfinityScrollView::Initalize() {
  m_ScrollRect = GetSceneObject()->GetComponent<eng::ScrollView>();
  m_ScrollRectTransform = eng::LayoutRect::Of(GetSceneObject());
  if (m_ScrollRect)
    m_ScrollRect->OnValueChanged().AddListener(rt::Bind(this, &InfinityScrollView::OnValueChanged));
  eng::SceneObject* content = GetSceneObject()->FindChild("Content");
  if (!content) {
    content = eng::SceneObject::Create("Content");
    content->SetParent(GetSceneObject(), false);
  }
  m_Content = content;
  m_ContentRectTransform = content->GetOrAddComponent<eng::LayoutRect>();
  // Anchors and pivot share the start corner, so the content's anchored position is its offset
  // from there and 0 means unscrolled.
  const eng::Vector2 corner = GetAnchor();
  m_ContentRectTransform->SetAnchorMin(corner);
  m_ContentRectTransform->SetAnchorMax(corner);
  m_ContentRectTransform->SetPivot(corner);
  if (!m_ScrollRect) return;
  m_ScrollRect->SetViewport(m_ScrollRectTransform.Get());
  m_ScrollRect->SetContent(m_ContentRectTransform.Get());
  m_ScrollRect->SetVertical(IsVertical());
  m_ScrollRect->SetHorizontal(m_ScrollDirection == ScrollDirection::Horizontal);
  // A snapping list keeps the movement type the scroll view already has.
  if (m_Snapping != eSnappingType::SNAPPING)
    m_ScrollRect->SetMovementType(eng::ScrollView::MovementType::Elastic);
}

eng::Vector2 InfinityScrollView::ViewportSize() const {
  return m_ScrollRectTransform ? m_ScrollRectTransform->Size() : eng::Vector2();
}

eng::Vector2 InfinityScrollView::ContentSize() const {
  return m_ContentRectTransform ? m_ContentRectTransform->SizeDelta() : eng::Vector2();
}

// Adds an item at the end without leaving a live cell behind: the instance spawned here only
// serves for measuring and goes back to the pool. Of a non-zero rect only the width and height
// count; its x and y are replaced by the computed position.
void InfinityScrollView::AddChild(const CellAsset& prefab, eng::Rect rect, CellDatas datas) {
  if (!prefab) {
    eng::Log::Error("InfinityScrollView.AddChild: the cell asset is missing");
    return;
  }
  const eng::ObjPtr<InfinityScrollView> self(this);
  eng::SceneObject* instance = Spawn(prefab);
  if (!instance) return;
  eng::LayoutRect* cellRect = eng::LayoutRect::Of(instance);
  if (!cellRect) {
    Recycle(instance);
    return;
  }
  instance->SetParent(m_Content.Get(), true);
  // The data goes in before the rebuild, so a cell whose size depends on its content is measured
  // with that content.
  if (auto* cell = instance->GetComponent<InfinityCell>()) {
    eng::CatchAndLog([&] { cell->SetRectCalculator(datas); });
    if (!self) return;
  }
  eng::LayoutRebuilder::ForceRebuildLayoutImmediate(cellRect);
  if (infinity_scroll_view_detail::IsZero(rect)) {
    const eng::Vector2 measured = cellRect->Size();
    rect.width = measured.x;
    rect.height = measured.y;
  }
  // Must come before the push_back: GetCreateRect takes the current array size as the index of the
  // new cell.
  const eng::Vector2 position = GetCreateRect({rect.width, rect.height});
  m_CellViewArray.push_back(
      CellView{{position.x, position.y, rect.width, rect.height}, prefab, std::move(datas)});
  // Offsets are negative for some corners, hence the absolute values. A cell at y −65 with height
  // 50 makes the content at least 115 high.
  m_MaxWidth = std::max(m_MaxWidth, std::abs(position.x) + std::abs(rect.width));
  m_MaxHeight = std::max(m_MaxHeight, std::abs(position.y) + std::abs(rect.height));
  if (m_ContentRectTransform) m_ContentRectTransform->SetSizeDelta({m_MaxWidth, m_MaxHeight});
  // The size just set comes from the cells alone and drops any end padding added earlier, so the
  // next ReLoadData has to add it again.
  _endPaddingApplied = false;
  m_EndScrollPos = GetEndScrollPos();
  Recycle(instance);
}

// Places cell S from cells already laid out: in the first line after its predecessor, in later
// lines after the cell one line back (S − C). Vertical from UpperLeft with 2 per line, start
// padding 10, padding (5, 5) and 100×50 cells gives (0, −10), (105, −10), (0, −65), (105, −65).
eng::Vector2 InfinityScrollView::GetCreateRect(eng::Vector2 /*size*/) const {
  const int32_t S = static_cast<int32_t>(m_CellViewArray.size());
  // At least one cell per line, which also keeps the division below from dividing by 0.
  const int32_t C = std::max(1, m_ColumOrRow);
  const int32_t q = S / C;
  const float start = scrollContentPadding.StartPadding;
  eng::Vector2 origin;
  // Only the first line adds the start padding; later lines inherit it through the position of the
  // cell they follow.
  if (S < C) {
    if (IsVertical()) {
      origin = {0, IsUpper() ? -start : start};
    } else if (m_ScrollDirection == ScrollDirection::Horizontal) {
      origin = {IsLeft() ? start : -start, 0};
    }
  }
  const bool known =
      KnownAnchor() && (IsVertical() || m_ScrollDirection == ScrollDirection::Horizontal);
  if (S == 0 || !known) return origin;
  const eng::Rect& R = m_CellViewArray[q == 0 ? S - 1 : S - C].rect;
  const float Rx = std::abs(R.x), Ry = std::abs(R.y), Rw = std::abs(R.width),
              Rh = std::abs(R.height);
  const float ox = IsLeft() ? 1.0f : -1.0f;   // outward along x
  const float oy = IsUpper() ? -1.0f : 1.0f;  // outward along y
  if (IsVertical()) {
    if (q == 0) return {origin.x + ox * (Rx + Rw + m_padding.x), origin.y};
    return {origin.x + ox * Rx, origin.y + oy * (Ry + Rh + m_padding.y)};
  }
  if (q == 0) return {origin.x, origin.y + oy * (Ry + Rh + m_padding.y)};
  return {origin.x + ox * (Rx + Rw + m_padding.x), origin.y + oy * Ry};
}

// The content position at which its far edge meets the viewport's. The sign follows the direction
// the content travels: up is positive for an upper anchor, left is negative for a left one.
eng::Vector2 InfinityScrollView::GetEndScrollPos() const {
  const eng::Vector2 c = ContentSize();
  const eng::Vector2 v = ViewportSize();
  if (!KnownAnchor()) return {};
  if (IsVertical())
    return IsUpper() ? eng::Vector2{c.x - v.x, c.y - v.y} : eng::Vector2{c.x - v.x, -(c.y - v.y)};
  if (m_ScrollDirection == ScrollDirection::Horizontal) {
    return IsLeft() ? eng::Vector2{-(c.x - v.x), c.y - v.y} : eng::Vector2{c.x - v.x, c.y - v.y};
  }
  return {};
}

// Shows the current fill. Cells that are already live are not given their data again, so changed
// data needs ChildClear and a new fill first.
void InfinityScrollView::ReLoadData(bool resetPosition, int32_t startSnapIdx) {
  const eng::ObjPtr<InfinityScrollView> self(this);
  if (m_ContentRectTransform && !_endPaddingApplied) {
    eng::Vector2 size = m_ContentRectTransform->SizeDelta();
    if (IsVertical()) {
      size.y += scrollContentPadding.EndPadding;
    } else {
      size.x += scrollContentPadding.EndPadding;
    }
    m_ContentRectTransform->SetSizeDelta(size);
    _endPaddingApplied = true;
  }
  m_DataCount = static_cast<int32_t>(m_CellViewArray.size());
  if (resetPosition) SetContentPosition({0, 0});
  OnValueChanged(m_ContentRectTransform ? m_ContentRectTransform->AnchoredPosition()
                                        : eng::Vector2());
  if (!self) return;
  // startSnapIdx matters only here; in an empty list MoveIndex rejects it and nothing moves.
  if (m_Snapping == eSnappingType::SNAPPING) {
    MoveIndex(startSnapIdx, eMoveAnchor::CENTER, false);
    if (!self) return;
  }
  // Comes after the end padding is in, so padding alone can make the content large enough to drag.
  if (m_bSetDragAuto && m_ScrollRect) {
    const eng::Vector2 content = ContentSize();
    const eng::Vector2 view = ViewportSize();
    m_ScrollRect->SetHorizontal(content.x > view.x);
    m_ScrollRect->SetVertical(content.y > view.y);
  }
}

void InfinityScrollView::SetContentPosition(eng::Vector2 position) {
  if (m_ContentRectTransform) m_ContentRectTransform->SetAnchoredPosition(position);
}

// Brings the live cells in line with the content's actual position. The argument is used only when
// the anchor is not one of the four corners.
void InfinityScrollView::OnValueChanged(eng::Vector2 position) {
  if (!m_ContentRectTransform) return;
  const eng::ObjPtr<InfinityScrollView> self(this);
  mStartIdx = mEndIdx = 0;
  const eng::Vector2 content = m_ContentRectTransform->AnchoredPosition();
  const float v = IsVertical() ? content.y : content.x;
  float D = 0.0f;
  if (!KnownAnchor()) {
    D = IsVertical() ? position.y : position.x;
  } else if (IsVertical() ? IsUpper() : !IsLeft()) {
    D = v >= 0 ? v : 0.0f;
  } else {
    D = v <= 0 ? std::abs(v) : 0.0f;
  }
  const int32_t N = static_cast<int32_t>(m_CellViewArray.size());
  const eng::Vector2 view = ViewportSize();
  int32_t end = 0;
  if (IsVertical()) {
    mStartIdx = GetCellBinarySearch(D, 0, N);
    end = GetCellBinarySearch(D + view.y, 0, N);
  } else {
    // A horizontal list starts one viewport width early, so cells just scrolled out stay live.
    // With no cells the upper bound is −1 and the search returns 0.
    mStartIdx = GetCellBinarySearch(D - view.x, 0, N - 1);
    end = GetCellBinarySearch(D + view.x, 0, N - 1);
  }
  // The search finds the first cell of the last visible line; adding a line's worth covers the
  // rest of it. With 2 per line and a hit at 2, cells 2 and 3 are included, capped at N.
  mEndIdx = std::min(end + std::max(1, m_ColumOrRow), N);
  // Recycling comes before creating, so the loop below can reuse the instances released here.
  for (auto it = m_DrawObject.begin(); it != m_DrawObject.end();) {
    if (it->first < mStartIdx || it->first > mEndIdx) {
      if (InfinityCell* cell = it->second.Get()) Recycle(cell->GetSceneObject());
      it = m_DrawObject.erase(it);
    } else {
      ++it;
    }
  }
  for (int32_t i = mStartIdx; i < mEndIdx; ++i) {
    if (!CreateChild(i, m_CellViewArray[static_cast<std::size_t>(i)])) return;
  }
  const float extent = IsVertical() ? view.y : view.x;
  // A copy: a cell's callback may change the live set.
  const auto live = m_DrawObject;
  for (const auto& [index, cellPtr] : live) {
    InfinityCell* cell = cellPtr.Get();
    if (!cell) continue;
    const eng::Vector2 at =
        cell->RectTrans() ? cell->RectTrans()->AnchoredPosition() : eng::Vector2();
    // A cell 300 from the start with D = 200 and a viewport of 400 gets 0.25. A viewport without
    // extent gives 0 instead of a division by zero.
    const float n = extent != 0 ? (std::abs(IsVertical() ? at.y : at.x) - D) / extent : 0.0f;
    eng::CatchAndLog([&] { cell->OnNormalize(n, m_ScrollPadding); });
    if (!self) return;
  }
}

// Returns the first index in [startIndex, endIndex) whose far edge is at or past position, or
// endIndex if none is. Far edges must not decrease with the index. With edges 60, 60, 115, 115,
// position 60 gives 0 and 61 gives 2.
int32_t InfinityScrollView::GetCellBinarySearch(float position, int32_t startIndex,
                                                int32_t endIndex) const {
  if (!IsVertical() && m_ScrollDirection != ScrollDirection::Horizontal) return 0;
  while (startIndex < endIndex) {
    const int32_t mid = (startIndex + endIndex) / 2;
    const eng::Rect& r = m_CellViewArray[static_cast<std::size_t>(mid)].rect;
    const float key =
        IsVertical() ? std::abs(r.y) + std::abs(r.height) : std::abs(r.x) + std::abs(r.width);
    if (position <= key) {
      endIndex = mid;
    } else {
      startIndex = mid + 1;
    }
  }
  return startIndex;
}

bool InfinityScrollView::CreateChild(int32_t index, const CellView& view) {
  // An index that is already live keeps its cell, so scrolling within the range does not call
  // SetData again.
  if (m_DrawObject.count(index)) return true;
  const eng::ObjPtr<InfinityScrollView> self(this);
  eng::SceneObject* instance = Spawn(view.prefab);
  // True only means that the view still exists; an asset that yields no instance leaves a gap and
  // the remaining cells are still created.
  if (!instance) return true;
  if (eng::LayoutRect* rect = eng::LayoutRect::Of(instance)) {
    // A cell stretched over its parent takes the viewport's size. This has to be tested before the
    // anchors are overwritten below.
    if (rect->AnchorMin() == eng::Vector2(0, 0) && rect->AnchorMax() == eng::Vector2(1, 1)) {
      rect->SetSizeDelta(ViewportSize());
    }
    const eng::Vector2 corner = GetAnchor();
    rect->SetAnchorMin(corner);
    rect->SetAnchorMax(corner);
    rect->SetPivot(corner);
    instance->SetParent(m_Content.Get(), true);
    rect->SetLocalScale(eng::Vector3(1, 1, 1));
    // The pivot is now the same corner as the content's, so the signed offsets from GetCreateRect
    // serve directly as the local position.
    rect->SetLocalPosition(eng::Vector3(view.rect.x, view.rect.y, 0));
  } else {
    instance->SetParent(m_Content.Get(), true);
  }
  InfinityCell* cell = instance->GetComponent<InfinityCell>();
  if (!cell) return true;
  cell->SetScrollView(this);
  cell->SetIndex(index);
  instance->SetName(
      rt::Format("{0}_Cell_{1}", CellPrefix.empty() ? view.prefab->Name() : CellPrefix, index));
  // Registered before SetData, so if that callback triggers another scroll pass, the index is
  // found live and no second cell is spawned for it.
  m_DrawObject[index] = cell;
  if (mbSortSilbing) SortSibling();
  eng::CatchAndLog([&] { cell->SetData(view.datas); });
  if (!self) return false;
  // Activated only after SetData, so the cell already has its data when it appears.
  instance->SetActive(true);
  return self.IsAlive();
}

void InfinityScrollView::SortSibling() {
  int sibling = 0;
  // The map is ordered by index, so sibling order follows cell order. Dead cells use up no number.
  for (const auto& [index, cell] : m_DrawObject) {
    if (cell) cell->GetSceneObject()->SetSiblingIndex(sibling++);
  }
}

eng::Rect InfinityScrollView::TemplateRect(const CellAsset& asset) {
  eng::Rect rect;
  if (eng::SceneObject* measure = Spawn(asset)) {
    if (eng::LayoutRect* layout = eng::LayoutRect::Of(measure)) {
      const eng::Vector2 size = layout->Size();
      rect.width = size.x;
      rect.height = size.y;
    }
    Recycle(measure);
  }
  return rect;
}

// The instance comes as the pool hands it out; parenting and activating it is up to the caller.
eng::SceneObject* InfinityScrollView::Spawn(const CellAsset& asset) {
  return m_ObjectPool.Take(asset).instance;
}

void InfinityScrollView::Recycle(eng::SceneObject* object, bool destory) {
  if (!object) return;
  if (destory) {
    // The pool lets go of the object before it is destroyed, so it keeps no entry for a dead one.
    m_ObjectPool.Forget(object);
    eng::DestroyImmediate(object);
    return;
  }
  // An object the pool does not take back is left as it is, parent and active state included.
  if (!m_ObjectPool.Give(object)) return;
  // Idle cells wait under the list itself, inactive, so Content holds no pooled leftovers.
  object->SetParent(GetSceneObject(), false);
  object->SetActive(false);
}

// Empties the fill but leaves the content position and current index alone; resetting the position
// is up to ReLoadData.
void InfinityScrollView::ChildClear(bool destory) {
  // Iterates over a copy, so the live map can change while cells are being recycled or destroyed.
  const auto live = m_DrawObject;
  for (const auto& [index, cell] : live) {
    if (cell) Recycle(cell->GetSceneObject(), destory);
  }
  m_DrawObject.clear();
  m_CellViewArray.clear();
  m_MaxWidth = m_MaxHeight = 0.0f;
  if (m_ContentRectTransform) m_ContentRectTransform->SetSizeDelta({0, 0});
  _endPaddingApplied = false;
}

// Touches only the pool; the cell rectangles and the live map are ChildClear's job.
void InfinityScrollView::Clear() {
  m_ObjectPool.Clear();
}

// Removes one registration, so a listener added twice has to be removed twice. An unknown listener
// is ignored.
void InfinityScrollView::RemoveListener(IInfinityScrollListener* listener) {
  auto it = std::find(_listeners.begin(), _listeners.end(), listener);
  if (it != _listeners.end()) _listeners.erase(it);
}

// Jumps to cell i, or starts a glide that Update carries out. An index outside the list is ignored
// and fires no callback.
void InfinityScrollView::MoveIndex(int32_t i, eMoveAnchor moveAnchor, bool lerp) {
  if (i < 0 || i >= static_cast<int32_t>(m_CellViewArray.size())) return;
  const eng::ObjPtr<InfinityScrollView> self(this);
  // Leftover inertia would otherwise go on moving the content away from the target.
  if (m_ScrollRect) m_ScrollRect->StopMovement();
  const eng::Vector2 target = MoveIndexPos(i, moveAnchor);
  if (lerp) {
    _deceleration = 0.0f;
    m_lerpTo = target;
    m_lerp = true;
  } else {
    SetContentPosition(target);
    OnValueChanged(target);
    if (!self) return;
  }
  m_CurIndex = i;
  // Runs as soon as the index is recorded, which for a glide is at its start; arrival is reported
  // through OnLerpEnd.
  infinity_scroll_view_detail::Fire(self, m_SnapComplateCallback);
}

// The viewport point a cell is lined up with, measured from the start edge. In a vertical 400×200
// viewport FIRST is (200, 0), CENTER (200, 100) and LAST (200, 200).
eng::Vector2 InfinityScrollView::GetScrollPosition(eMoveAnchor moveAnchor) const {
  const eng::Vector2 v = ViewportSize();
  if (moveAnchor == eMoveAnchor::CENTER) return {0.5f * v.x, 0.5f * v.y};
  if (IsVertical()) {
    if (moveAnchor == eMoveAnchor::FIRST) return {0.5f * v.x, 0};
    if (moveAnchor == eMoveAnchor::LAST) return {0.5f * v.x, v.y};
  } else if (m_ScrollDirection == ScrollDirection::Horizontal) {
    if (moveAnchor == eMoveAnchor::FIRST) return {0, 0.5f * v.y};
    if (moveAnchor == eMoveAnchor::LAST) return {v.x, 0.5f * v.y};
  }
  return {};
}

// The content position that puts the matching point of cell i on the viewport point p; the cross
// axis keeps its current value. For an upper anchor, a cell at y −300 with height 50 centred in a
// viewport of 200 gives 300 − (100 − 25) = 225.
eng::Vector2 InfinityScrollView::MoveIndexPos(int32_t i, eMoveAnchor moveAnchor) const {
  if (i < 0 || i >= static_cast<int32_t>(m_CellViewArray.size()) || !KnownAnchor()) return {};
  const eng::Rect& r = m_CellViewArray[static_cast<std::size_t>(i)].rect;
  const eng::Vector2 p = GetScrollPosition(moveAnchor);
  eng::Vector2 a;
  // The same point within the cell: its middle, its far edge, or 0 for FIRST.
  if (moveAnchor == eMoveAnchor::CENTER) a = {0.5f * r.width, 0.5f * r.height};
  if (moveAnchor == eMoveAnchor::LAST) a = {r.width, r.height};
  const eng::Vector2 c = ContentSize();
  const eng::Vector2 v = ViewportSize();
  const eng::Vector2 current =
      m_ContentRectTransform ? m_ContentRectTransform->AnchoredPosition() : eng::Vector2();
  const bool clamp = m_Snapping != eSnappingType::SNAPPING;
  auto axis = [&](bool shorter, float t, float lo, float hi) {
    // Content shorter than the viewport stays at 0. This also guarantees lo ≤ hi, which std::clamp
    // requires.
    if (shorter) return 0.0f;
    // Snapping skips the clamp so that the first and last cells can reach the centre too, even if
    // that leaves a gap at the edge.
    return clamp ? std::clamp(t, lo, hi) : t;
  };
  if (IsVertical()) {
    if (IsUpper()) return {current.x, axis(c.y < v.y, -r.y - (p.y - a.y), 0, c.y - v.y)};
    return {current.x, axis(c.y < v.y, (p.y - a.y) - r.y, -(c.y - v.y), 0)};
  }
  if (m_ScrollDirection != ScrollDirection::Horizontal) return {};
  if (IsLeft()) return {axis(c.x < v.x, (p.x - a.x) - r.x, -(c.x - v.x), 0), current.y};
  return {axis(c.x < v.x, -r.x - (p.x - a.x), 0, c.x - v.x), current.y};
}

void InfinityScrollView::Update() {
  if (!m_lerp) return;
  const eng::ObjPtr<InfinityScrollView> self(this);
  // The fraction itself grows each frame. At rate 10 and 0.02 s per frame it is 0.2, 0.4, 0.6, so
  // a distance of 100 shrinks to 80, 48, 19.2; at 1 the target is reached.
  _deceleration = std::clamp(_deceleration + decelerationRate * eng::Time::DeltaTime(), 0.0f, 1.0f);
  const eng::Vector2 position =
      m_ContentRectTransform ? m_ContentRectTransform->AnchoredPosition() : eng::Vector2();
  const eng::Vector2 next = position + (m_lerpTo - position) * _deceleration;
  SetContentPosition(next);
  OnValueChanged(next);
  if (!self || _deceleration < 1.0f) return;
  Notify(&IInfinityScrollListener::OnLerpEnd);
  if (!self) return;
  SetContentPosition(m_lerpTo);
  m_lerp = false;
}

void InfinityScrollView::Notify(void (IInfinityScrollListener::*event)()) {
  const eng::ObjPtr<InfinityScrollView> self(this);
  // A copy, so listeners may add or remove themselves during the call; one added now is first
  // called at the next event.
  const std::vector<IInfinityScrollListener*> listeners = _listeners;
  for (IInfinityScrollListener* listener : listeners) {
    eng::CatchAndLog([&] { (listener->*event)(); });
    if (!self) return;
  }
}

// A drag takes over from a running glide and re-arms the end-of-scroll event for LateUpdate.
void InfinityScrollView::OnBeginDrag(eng::PointerEventData& /*data*/) {
  const eng::ObjPtr<InfinityScrollView> self(this);
  if (!infinity_scroll_view_detail::Fire(self, m_BeginScrollCallback)) return;
  m_lerp = false;
  _ScrollEnd = false;
  _ScrollEndEvent = false;
}

void InfinityScrollView::OnDrag(eng::PointerEventData& /*data*/) {
  const eng::ObjPtr<InfinityScrollView> self(this);
  // The order matters: once the callback has destroyed the view, the content member must not be
  // read.
  if (!infinity_scroll_view_detail::Fire(self, m_ScrollCallback) || !m_ContentRectTransform) return;
  const eng::Vector2 p = m_ContentRectTransform->AnchoredPosition();
  const eng::Vector2 e = m_EndScrollPos;
  const float m = m_EndScrollMargin;
  bool end = false;
  bool endRight = false;
  if (IsVertical() && KnownAnchor()) {
    end = IsUpper() ? p.y >= e.y + m : p.y <= e.y + m;
  } else if (m_ScrollDirection == ScrollDirection::Horizontal && KnownAnchor()) {
    end = IsLeft() ? p.x >= e.x + m : p.x <= e.x + m;
    endRight = !end && (IsLeft() ? p.x <= -m : p.x >= m);
  }
  // No state is kept between drag events, so these callbacks repeat on every event for which the
  // condition holds.
  if (end) {
    if (!infinity_scroll_view_detail::Fire(self, m_EndScrollCallback)) return;
    infinity_scroll_view_detail::Fire(self, m_EndLeftScrollCallback);
  } else if (endRight) {
    infinity_scroll_view_detail::Fire(self, m_EndRightScrollCallback);
  }
}

void InfinityScrollView::OnEndDrag(eng::PointerEventData& /*data*/) {
  _ScrollEnd = true;
}

void InfinityScrollView::LateUpdate() {
  // Runs after the frame's Update, so whatever moved the content there is overridden and the cells
  // are brought along.
  if (_held && m_ContentRectTransform &&
      m_ContentRectTransform->AnchoredPosition() != _heldPosition) {
    const eng::ObjPtr<InfinityScrollView> self(this);
    SetContentPosition(_heldPosition);
    OnValueChanged(_heldPosition);
    if (!self) return;
  }
  // Reports the end once per drag: OnEndDrag arms it, and OnBeginDrag clears both flags.
  if (!_ScrollEnd || _ScrollEndEvent) return;
  // After release the content may coast, so the event waits until the speed drops to
  // ScrollEndVelocity. Without a scroll view it fires at once.
  if (m_ScrollRect && m_ScrollRect->Velocity().Magnitude() > ScrollEndVelocity) return;
  const eng::ObjPtr<InfinityScrollView> self(this);
  OnScrollEnd();
  if (self) _ScrollEndEvent = true;
}

void InfinityScrollView::OnScrollEnd() {
  const eng::ObjPtr<InfinityScrollView> self(this);
  Notify(&IInfinityScrollListener::OnScrollEnd);
  if (!self || m_Snapping != eSnappingType::SNAPPING) return;
  if (!IsVertical() && m_ScrollDirection != ScrollDirection::Horizontal) {
    MoveIndex(m_CurIndex, eMoveAnchor::CENTER, true);
    return;
  }
  const eng::Vector2 position =
      m_ContentRectTransform ? m_ContentRectTransform->AnchoredPosition() : eng::Vector2();
  const eng::Vector2 view = ViewportSize();
  // The distance from the content's start to the viewport's centre, so the search picks the cell
  // under the centre, or the next one if the centre falls in a gap.
  const float D =
      IsVertical() ? std::abs(position.y) + 0.5f * view.y : std::abs(position.x) + 0.5f * view.x;
  // The authored offsets may point outside the cells: the search stays within 0 … N.
  const int32_t N = static_cast<int32_t>(m_CellViewArray.size());
  // With 10 cells and offsets 2 and −3 the search covers 2 to 7, which limits where the list can
  // come to rest.
  const int32_t low = std::clamp(_SnappingSearchMinOffset, 0, N);
  const int32_t high = std::clamp(N + _SnappingSearchMaxOffset, low, N);
  // In an empty list this gives −1, which MoveIndex ignores.
  MoveIndex(std::min(GetCellBinarySearch(D, low, high), N - 1), eMoveAnchor::CENTER, true);
}

void InfinityScrollViewController::OnCreate() {
  m_InfinityScrollView = GetSceneObject()->GetComponent<InfinityScrollView>();
  if (m_InfinityScrollView) m_InfinityScrollView->Initalize();
}

void InfinityScrollViewController::ReLoadData(bool resetPosition) {
  InfinityScrollView* view = m_InfinityScrollView.Get();
  if (!view) return;
  const eng::ObjPtr<InfinityScrollViewController> self(this);
  view->ChildClear(false);
  AddChild();
  // The overridable AddChild may have destroyed this controller, so self is tested before the
  // member is read.
  if (!self || !m_InfinityScrollView) return;
  view->ReLoadData(resetPosition, startSnapIdx);
}

void InfinityScrollViewController::AddChild() {
  InfinityScrollView* view = m_InfinityScrollView.Get();
  if (!view || view->m_Prefabs.empty()) return;
  const eng::ObjPtr<InfinityScrollView> alive(view);
  // Read once: a cell's measuring call may destroy the list and this controller with it.
  const int32_t count = m_DataCount;
  for (int32_t i = 0; i < count && alive; ++i)
    view->AddChild(view->m_Prefabs.front(), eng::Rect(), {});
}

// With content 500 and viewport 200 the scrollable length is 300, so an upper-anchored list at y
// 340 gives 40 and at 240 gives −60, the distance still to go.
float InfinityScrollView::Overscroll() const {
  if (!m_ContentRectTransform) return 0.0f;
  const eng::Vector2 p = m_ContentRectTransform->AnchoredPosition();
  const eng::Vector2 c = ContentSize();
  const eng::Vector2 v = ViewportSize();
  if (IsVertical()) return (IsUpper() ? p.y : -p.y) - (c.y - v.y);
  return (IsLeft() ? -p.x : p.x) - (c.x - v.x);
}

void InfinityScrollView::SetScrollingEnabled(bool enabled) {
  eng::ScrollView* scroll = m_ScrollRect.Get();
  if (!scroll) return;
  // Stopped first, so no old velocity is left for when scrolling is enabled again. A glide in
  // Update is separate and keeps running.
  scroll->StopMovement();
  scroll->SetEnabled(enabled);
}

// Only records the position; LateUpdate moves the content there.
void InfinityScrollView::HoldPosition(eng::Vector2 position) {
  _held = true;
  _heldPosition = position;
}

void InfinityScrollView::SetMessageObj(eng::SceneObject* object) {
  m_messageObj = object;
}
