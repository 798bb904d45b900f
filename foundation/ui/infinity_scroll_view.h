// A recycling list: every cell is laid out once as a rectangle, and live cell objects exist
// only for the cells inside (or next to) the visible part of the scroll area, taken from and
// given back to a pool per cell asset as the user scrolls. Vertical or horizontal, in lines
// of several cells, from any corner; jumps or glides to a cell, snaps to the cell nearest
// the centre when a drag ends, and reports drags.
//
// The view sits on an element with an eng::ScrollView (the viewport); its child "Content"
// holds the cells. InfinityCell is the base of cell components, InfinityScrollViewController
// the base of the controllers that fill a list.
//
// Cell callbacks (SetRectCalculator, SetData, OnNormalize), the drag callbacks and the
// listeners may destroy the list: the view stops at once and touches nothing of itself.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/instance_pool.h"
#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/runtime/box.h"
#include "engine/ui/pointer_event_data.h"

namespace eng {
class LayoutRect;
class ObjectTemplate;
class SceneObject;
class ScrollView;
}  // namespace eng

class InfinityScrollView;

using CellAsset = std::shared_ptr<eng::ObjectTemplate>;
using CellDatas = std::vector<rt::Box>;

class IInfinityScrollListener {
 public:
  virtual ~IInfinityScrollListener() = default;
  virtual void OnScrollEnd() = 0;
  virtual void OnLerpEnd() = 0;
};

class InfinityCell : public eng::Behaviour {
 public:
  eng::LayoutRect* RectTrans();
  // −1 until the cell is first given an index; kept while the cell waits in the pool.
  int32_t Index() const { return m_Index; }
  void SetIndex(int32_t index) { m_Index = index; }
  InfinityScrollView* ScrollView() const { return m_InfinityScrollView.Get(); }
  void SetScrollView(InfinityScrollView* view) { m_InfinityScrollView = view; }

  // On a measuring instance, with an item's data, before its size is taken.
  virtual void SetRectCalculator(const CellDatas& /*datas*/) {}
  // When a live cell is given an item.
  virtual void SetData(const CellDatas& /*datas*/) {}
  // A by-name message to the list's message object ("Null MessageObj" when it has none).
  virtual void SendMessageObject(const std::string& funcName);
  // On every live cell after every scroll change: 0 at the viewport's start edge, 1 at its far
  // edge.
  virtual void OnNormalize(float /*normalize*/, eng::Vector2 /*scrollPadding*/) {}
  void OnSelect() {}

 private:
  eng::ObjPtr<eng::LayoutRect> m_RectTransform;
  int32_t m_Index = -1;
  eng::ObjPtr<InfinityScrollView> m_InfinityScrollView;
};

class InfinityScrollView : public eng::Behaviour,
                           public eng::IBeginDragHandler,
                           public eng::IDragHandler,
                           public eng::IEndDragHandler {
 public:
  enum class ScrollDirection : int32_t { Horizontal = 0, Vertical = 1 };
  enum class eAnchor : int32_t { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class eMoveAnchor : int32_t { FIRST = 0, CENTER = 1, LAST = 2 };
  enum class eSnappingType : int32_t { NONE = 0, SNAPPING = 1 };

  struct ScrollContentPadding {
    float StartPadding = 0.0f;
    float EndPadding = 0.0f;
  };
  struct CellView {
    eng::Rect rect;
    CellAsset prefab;
    CellDatas datas;
  };
  using Callback = std::function<void()>;

  // Authored settings.
  std::string CellPrefix;
  ScrollDirection m_ScrollDirection = ScrollDirection::Horizontal;
  eAnchor m_StartAnchor = eAnchor::UpperLeft;
  int32_t m_ColumOrRow = 1;
  eng::Vector2 m_padding;
  std::vector<CellAsset> m_Prefabs;
  bool m_bSetDragAuto = false;
  bool mbSortSilbing = false;
  eng::Vector2 m_ScrollPadding;
  ScrollContentPadding scrollContentPadding;
  eSnappingType m_Snapping = eSnappingType::NONE;
  int32_t _SnappingSearchMinOffset = 0;
  int32_t _SnappingSearchMaxOffset = 0;
  float m_EndScrollMargin = 0.0f;
  float decelerationRate = 10.0f;
  float ScrollEndVelocity = 20.0f;

  Callback m_SnapComplateCallback;
  Callback m_BeginScrollCallback, m_ScrollCallback, m_EndScrollCallback, m_EndLeftScrollCallback,
      m_EndRightScrollCallback;

  eng::ScrollView* Scroll() const { return m_ScrollRect.Get(); }
  eng::LayoutRect* ScrollRectTransform() const { return m_ScrollRectTransform.Get(); }
  eng::LayoutRect* ContentsRectTransform() const { return m_ContentRectTransform.Get(); }
  eng::SceneObject* Content() const { return m_Content.Get(); }
  const std::map<int32_t, eng::ObjPtr<InfinityCell>>& DrawObject() const { return m_DrawObject; }
  const std::vector<CellView>& CellArray() const { return m_CellViewArray; }
  eng::SceneObject* MessageObj() const { return m_messageObj.Get(); }
  void SetMessageObj(eng::SceneObject* object);
  int32_t CurIndex() const { return m_CurIndex; }
  int32_t MaxIndex() const { return static_cast<int32_t>(m_CellViewArray.size()) - 1; }
  int32_t DataCount() const { return m_DataCount; }
  float MaxWidth() const { return m_MaxWidth; }
  float MaxHeight() const { return m_MaxHeight; }
  eng::Vector2 EndScrollPos() const { return m_EndScrollPos; }
  int32_t StartIdx() const { return mStartIdx; }
  int32_t EndIdx() const { return mEndIdx; }
  bool IsGliding() const { return m_lerp; }

  void Initalize();
  void AddChild(const CellAsset& prefab, eng::Rect rect, CellDatas datas);
  // The end padding is added to the content once per fill, however often this is called.
  void ReLoadData(bool resetPosition = false, int32_t startSnapIdx = 0);
  void ChildClear(bool destory = false);
  void Clear();
  void OnDestory() { Clear(); }
  void MoveIndex(int32_t i, eMoveAnchor moveAnchor = eMoveAnchor::CENTER, bool lerp = true);
  eng::Vector2 GetScrollPosition(eMoveAnchor moveAnchor) const;
  eng::Vector2 MoveIndexPos(int32_t i, eMoveAnchor moveAnchor) const;
  int32_t GetCellBinarySearch(float position, int32_t startIndex, int32_t endIndex) const;
  eng::Vector2 GetAnchor() const;
  template <class T>
  T* GetCurIdxComponent() const {
    auto it = m_DrawObject.find(m_CurIndex);
    return it != m_DrawObject.end() && it->second ? it->second->template GetComponent<T>()
                                                  : nullptr;
  }
  void AddListener(IInfinityScrollListener* listener) { _listeners.push_back(listener); }
  void RemoveListener(IInfinityScrollListener* listener);

  void OnValueChanged(eng::Vector2 position);
  void OnBeginDrag(eng::PointerEventData& data) override;
  void OnDrag(eng::PointerEventData& data) override;
  void OnEndDrag(eng::PointerEventData& data) override;

  eng::SceneObject* Spawn(const CellAsset& asset);
  // The size of a cell of that asset as laid out in the asset (position 0): what a list gives
  // its last row so that the list ends on a whole template. The empty rectangle when the asset
  // gives no cell.
  eng::Rect TemplateRect(const CellAsset& asset);
  void Recycle(eng::SceneObject* object, bool destory = false);
  void SortSibling();

  // Pull-to-load: how far the content is pulled past its far end along the scroll axis (the
  // content's position minus its scrollable length; above 0 past the end).
  float Overscroll() const;
  // Stops the movement and turns the scroll view's dragging and inertia off, or on again.
  void SetScrollingEnabled(bool enabled);
  // Keeps the content at position after each frame's updates (the cells follow it) until
  // released.
  void HoldPosition(eng::Vector2 position);
  void ReleasePosition() { _held = false; }
  bool IsHoldingPosition() const { return _held; }

 protected:
  void Update() override;
  void LateUpdate() override;

 private:
  bool IsVertical() const { return m_ScrollDirection == ScrollDirection::Vertical; }
  bool IsUpper() const {
    return m_StartAnchor == eAnchor::UpperLeft || m_StartAnchor == eAnchor::UpperRight;
  }
  bool IsLeft() const {
    return m_StartAnchor == eAnchor::UpperLeft || m_StartAnchor == eAnchor::LowerLeft;
  }
  bool KnownAnchor() const;
  eng::Vector2 ViewportSize() const;
  eng::Vector2 ContentSize() const;
  eng::Vector2 GetCreateRect(eng::Vector2 size) const;
  eng::Vector2 GetEndScrollPos() const;
  // Returns false when the view was destroyed by a cell's callback.
  bool CreateChild(int32_t index, const CellView& view);
  void SetContentPosition(eng::Vector2 position);
  void OnScrollEnd();
  void Notify(void (IInfinityScrollListener::*event)());

  eng::ObjPtr<eng::ScrollView> m_ScrollRect;
  eng::ObjPtr<eng::LayoutRect> m_ScrollRectTransform;
  eng::ObjPtr<eng::LayoutRect> m_ContentRectTransform;
  std::vector<IInfinityScrollListener*> _listeners;
  int32_t m_DataCount = 0;
  std::map<int32_t, eng::ObjPtr<InfinityCell>> m_DrawObject;
  eng::ObjPtr<eng::SceneObject> m_messageObj;
  eng::ObjPtr<eng::SceneObject> m_Content;
  float m_MaxWidth = 0.0f;
  float m_MaxHeight = 0.0f;
  std::vector<CellView> m_CellViewArray;
  eng::Vector2 m_EndScrollPos;
  int32_t mStartIdx = 0;
  int32_t mEndIdx = 0;
  int32_t m_CurIndex = 0;
  bool m_lerp = false;
  eng::Vector2 m_lerpTo;
  bool _ScrollEnd = false;
  bool _ScrollEndEvent = false;
  float _deceleration = 0.0f;
  // Whether the end padding of the current fill is in the content size already.
  bool _endPaddingApplied = false;
  bool _held = false;
  eng::Vector2 _heldPosition;
  // Both pool maps of the list: idle cells per asset, first in first out, and the cells
  // handed out.
  eng::InstancePool m_ObjectPool{eng::InstancePool::Order::FirstInFirstOut};
};

class InfinityScrollViewController : public eng::Behaviour {
 public:
  InfinityScrollView* ScrollView() const { return m_InfinityScrollView.Get(); }
  int32_t DataCount() const { return m_DataCount; }
  void SetDataCount(int32_t count) { m_DataCount = count; }
  int32_t startSnapIdx = 0;

  // Clear, AddChild, then the view's reload: the end padding is added once.
  void ReLoadData(bool resetPosition = false);
  // m_DataCount cells of the view's first asset, measured, without data.
  virtual void AddChild();

 protected:
  void OnCreate() override;

  eng::ObjPtr<InfinityScrollView> m_InfinityScrollView;
  int32_t m_DataCount = 0;
};
