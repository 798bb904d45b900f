// A stack of item views along one axis that folds down to its first MinimumItemCount items or
// unfolds to show them all, at once or animated. Each item is a data record (IItemData) that a
// caller-supplied spawner (IItemSpawner) turns into a view (IItem) and takes back; the layout
// keeps one ItemHolder per record and decides which views exist, where each sits folded and
// unfolded, and how large its own rectangle is. The variants animate the fold: the mask
// layout resizes its rectangle under a clipping mask, the overlap layout slides the surplus
// items under or over the first ones (layout_ui_mask_fold.h, layout_ui_overlap_fold.h).
//
//   layout->UpdateDatas(banners, &spawner, [](const Banner& a, const Banner& b) { return a.id ==
//   b.id; }); layout->Reload(storedFolded); layout->Unfold();                      // Unfolding,
//   then Unfold when the tweens end
//
// Sizes count the spacing once per gap between items. Every state assignment raises
// OnStateChanged, also when the value does not change; a listener may destroy the layout.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_event.h"

namespace Corvel::UI::Component::FoldLayout {

enum class State : int32_t { None = 0, Fold = 1, Unfold = 2, Folding = 3, Unfolding = 4 };

class IItemData {
 public:
  virtual ~IItemData() = default;
  // The item's object template, for spawners.
  virtual std::string PrefabGuid() const = 0;
};

class IItem {
 public:
  virtual ~IItem() = default;
  virtual eng::LayoutRect* RectTransform() const = 0;
  virtual const IItemData* Data() const = 0;
  virtual void SetData(const IItemData& data) = 0;
  virtual void OnCreate() = 0;
  virtual void OnStartMove(bool fold, float duration) = 0;
  virtual void OnCompleteMove() = 0;
  virtual void OnCancelMove() = 0;
  virtual void OnRelease() = 0;
};

class IItemSpawner {
 public:
  virtual ~IItemSpawner() = default;
  virtual IItem* Create(const IItemData& data) = 0;
  virtual void Release(IItem* item) = 0;
};

class ILayout {
 public:
  virtual ~ILayout() = default;
  virtual State GetState() const = 0;
  virtual void Fold() = 0;
  virtual void Unfold() = 0;
  virtual void FoldImmediately() = 0;
  virtual void UnfoldImmediately() = 0;
  virtual eng::UIEvent<State>& OnStateChanged() = 0;
  virtual void Reload() = 0;
};

struct Setting_Layout {
  enum class Direction : int32_t { Down = 0, Up = 1, Left = 2, Right = 3 };
  enum class Anchor : int32_t { Stretch = 0, Min = 1, Center = 2, Max = 3 };

  eng::RectOffset Border;
  float Spacing = 0.0f;
  Direction UnfoldDirection = Direction::Down;
  Anchor AlignAnchor = Anchor::Stretch;

  bool IsVertical() const {
    return UnfoldDirection == Direction::Down || UnfoldDirection == Direction::Up;
  }
  float SignedBeginBorder() const;
  float SignedEndBorder() const;
  float BeginBorder() const;
  float EndBorder() const;
  float SignedSpacing() const;
  float UnsignedSpacing() const;
  float GetSignedSize(const IItem* item) const;
  float GetSize(const IItem* item) const;
  // The item's far edge on the main axis.
  float GetSignedMaxDistance(const IItem* item) const;
  float GetMaxDistance(const IItem* item) const;
  float GetSignedMinDistance(const IItem* item) const;
  float GetMinDistance(const IItem* item) const;
  eng::Vector2 BeginPosition() const;
  eng::Vector2 GetNextPosition(const IItem* item) const;
  eng::Vector2 GetNextPosition(const eng::Vector2& current, const IItem* item) const;
  // The size with its main-axis component replaced.
  eng::Vector2 Resize(const eng::Vector2& size, float newSize) const;
  float MainAxis(const eng::Vector2& value) const { return IsVertical() ? value.y : value.x; }
  eng::Vector2 WithMainAxis(eng::Vector2 value, float main) const;
  // Anchors and pivot by direction and anchor; stretched items keep the side borders.
  void ApplyItemLayout(IItem* item) const;
};

struct TweenOption {
  float Delay = 0.0f;
  eng::AnimationCurve DelayCurve;
  float BaseDuration = 0.0f;
  float DurationPerCount = 0.0f;
  eng::AnimationCurve DurationCurve;
  eng::Ease MoveEase = eng::Ease::Linear;
  eng::AnimationCurve MoveCurve;

  float GetDuration(int count, float curveValue) const;
  float GetDelay(float curveValue) const;
  eng::Tween& SetOptions(eng::Tween& tween, float curveValue) const;
};

// One data record of the list and the view made for it while it is spawned.
class ItemHolder {
 public:
  ItemHolder(std::shared_ptr<const IItemData> data, IItemSpawner* spawner);

  std::shared_ptr<const IItemData> Data;
  IItemSpawner* Spawner = nullptr;
  IItem* SpawnedItem = nullptr;
  eng::Vector2 FoldPosition;
  eng::Vector2 UnfoldPosition;

  void Update(std::shared_ptr<const IItemData> data, IItemSpawner* spawner);
  // Spawns the view when there is none, then hands it the data; the view's rectangle.
  eng::LayoutRect* Generate();
  // Kills the view's moves without completing them and gives it back to its spawner.
  void Release();
  void SetPositionInfo(const eng::Vector2& foldPosition, const eng::Vector2& unfoldPosition);
  void SetFoldPosition();
  void SetUnfoldPosition();
};

using HolderPtr = std::shared_ptr<ItemHolder>;

class Layout_UI_Fold : public eng::Behaviour, public ILayout, public eng::IRectSizeChangedHandler {
 public:
  Layout_UI_Fold() = default;
  Layout_UI_Fold(const Layout_UI_Fold& other);

  int32_t MinimumItemCount = 0;
  bool FoldOnBegin = true;
  Setting_Layout Settings;
  TweenOption FoldTweenOption;
  TweenOption UnfoldTweenOption;

  ILayout* Layout() { return this; }
  eng::UIEvent<State>& OnStateChanged() override { return EventOnStateChanged; }
  eng::UIEvent<>& OnRectTransformChanged() { return _onRectTransformChanged; }
  eng::LayoutRect* Root() const { return _root.Get(); }
  void SetRoot(eng::LayoutRect* root) { _root = root; }
  std::vector<HolderPtr>& HolderContainer() { return _holders; }

  State GetState() const override { return _state; }
  // Stores the state and raises OnStateChanged with it.
  void SetState(State state);
  bool IsInFoldProcess() const { return _state == State::Folding || _state == State::Unfolding; }

  void Rebuild();
  // Appends a holder; nothing spawns and nothing reloads.
  void Add(std::shared_ptr<const IItemData> data, IItemSpawner* spawner);
  // Merges a new sequence: a holder whose data the finder matches is reused (its view and
  // positions kept), the others are made; holders left over give their views back. State,
  // positions and rectangle are the caller's to reload.
  template <class T>
  void UpdateDatas(const std::vector<T>& datas, IItemSpawner* spawner,
                   const std::function<bool(const T& existing, const T& incoming)>& finder) {
    std::vector<HolderPtr> old = std::move(_holders);
    _holders.clear();
    for (const T& data : datas) {
      auto match = std::find_if(old.begin(), old.end(), [&](const HolderPtr& holder) {
        const T* existing = dynamic_cast<const T*>(holder->Data.get());
        return existing && finder(*existing, data);
      });
      auto record = std::make_shared<const T>(data);
      if (match != old.end()) {
        HolderPtr holder = *match;
        old.erase(match);
        holder->Update(std::move(record), spawner);
        _holders.push_back(std::move(holder));
      } else {
        _holders.push_back(std::make_shared<ItemHolder>(std::move(record), spawner));
      }
    }
    for (const HolderPtr& holder : old) holder->Release();
  }
  void Remove(const std::function<bool(const IItemData&)>& match, bool reload);
  void RemoveAll(const std::function<bool(const ItemHolder&)>& match, bool reload);
  IItem* Find(const std::function<bool(const IItemData&)>& match) const;
  int FindIndex(const std::function<bool(const IItemData&)>& match) const;
  IItem* GetAt(int index) const;
  void Clear();
  // None, then folded or unfolded at once as FoldOnBegin or the current state says.
  void Reload() override;
  // None, then folded (true) or unfolded at once; a running fold or unfold is cancelled.
  void Reload(bool fold);
  // A free-standing view outside the list, laid out as the list's items are.
  IItem* SpawnItem(const IItemData& data, IItemSpawner* spawner);
  void ReleaseItem(IItem* item, IItemSpawner* spawner);
  int ItemCount() const { return static_cast<int>(_holders.size()); }
  int FoldItemCount() const;
  int MinItemCount() const { return MinimumItemCount; }
  bool HasItemUnderMinimumCount() const { return MinimumItemCount >= ItemCount(); }

  void Fold() override;
  void Unfold() override;
  void FoldImmediately() override;
  void UnfoldImmediately() override;

  float GetExpectedFullSize() const;
  float GetExpectedMinimumSize() const;
  float GetFoldDuration(float curveTime) const;
  float GetUnfoldDuration(float curveTime) const;

  void OnRectSizeChanged() override;

 protected:
  virtual void UpdateRect() = 0;
  virtual void SetLastSibling(IItem* item) = 0;
  virtual void PlayFoldTween() = 0;
  virtual void PlayUnfoldTween() = 0;
  virtual void CancelFolding() = 0;
  virtual void CancelUnfolding() = 0;

  void OnCreate() override;
  void Start() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

  void Spawn(std::size_t index);
  void SetPositionInfo(std::size_t index);
  void BuildLayout();
  void SetFold();
  void SetUnfold();
  // Cancels a running fold or unfold, as the state says.
  void CancelProcess(State state);
  // Sets the main-axis size of Root.
  void SetRootMainSize(float size);
  float RootMainSize() const;

 private:
  // Sets the state; false when a listener destroyed the layout.
  bool Assign(State state);

  eng::UIEvent<State> EventOnStateChanged;
  eng::UIEvent<> _onRectTransformChanged;
  eng::ObjPtr<eng::LayoutRect> _root;
  std::vector<HolderPtr> _holders;
  State _state = State::None;
};

}  // namespace Corvel::UI::Component::FoldLayout
