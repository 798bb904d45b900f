/*
 * Keeps a list of records, spawns or releases their views, and places them along one axis for the
 * folded and unfolded states. Settings does the signed geometry, each ItemHolder owns the link
 * between a record and its view, and the layout drives both through Spawn, SetPositionInfo,
 * BuildLayout and UpdateRect, in that order. Spawning has to run in list order, because a holder's
 * positions are computed from those of an earlier one. State changes go through Assign, whose
 * listeners may destroy the layout, so code that continues afterwards checks its result first. The
 * animation itself is left to the subclass hooks.
 */
#include "ui/kit/widgets/layout_ui_fold.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "foundation/util/extension_components.h"

namespace Corvel::UI::Component::FoldLayout {

using Direction = Setting_Layout::Direction;
using Anchor = Setting_Layout::Anchor;

// ---- geometry --------------------------------------------------------------------------------

float Setting_Layout::SignedBeginBorder() const {
  // Offsets carry the sign of the unfold direction: Down and Left run negative, Up and Right
  // positive. A top border of 10 unfolding Down gives -10, the first item's position.
  switch (UnfoldDirection) {
    case Direction::Down:
      return -static_cast<float>(Border.top);
    case Direction::Up:
      return static_cast<float>(Border.bottom);
    case Direction::Left:
      return -static_cast<float>(Border.right);
    case Direction::Right:
      return static_cast<float>(Border.left);
  }
  return 0.0f;
}

// The border on the far side, signed the same way as the begin border so that the two can be
// added.
float Setting_Layout::SignedEndBorder() const {
  switch (UnfoldDirection) {
    case Direction::Down:
      return -static_cast<float>(Border.bottom);
    case Direction::Up:
      return static_cast<float>(Border.top);
    case Direction::Left:
      return -static_cast<float>(Border.left);
    case Direction::Right:
      return static_cast<float>(Border.right);
  }
  return 0.0f;
}

float Setting_Layout::BeginBorder() const {
  return std::fabs(SignedBeginBorder());
}
float Setting_Layout::EndBorder() const {
  return std::fabs(SignedEndBorder());
}

float Setting_Layout::SignedSpacing() const {
  return UnfoldDirection == Direction::Down || UnfoldDirection == Direction::Left ? -Spacing
                                                                                  : Spacing;
}

float Setting_Layout::UnsignedSpacing() const {
  return std::fabs(Spacing);
}

// Uses the size delta as the full main-axis length. That holds because ApplyItemLayout gives both
// anchors the same value on that axis; a missing view or rectangle counts as 0.
float Setting_Layout::GetSignedSize(const IItem* item) const {
  const eng::LayoutRect* rect = item ? item->RectTransform() : nullptr;
  if (!rect) return 0.0f;
  const eng::Vector2 size = rect->SizeDelta();
  switch (UnfoldDirection) {
    case Direction::Down:
      return -size.y;
    case Direction::Up:
      return size.y;
    case Direction::Left:
      return -size.x;
    case Direction::Right:
      return size.x;
  }
  return 0.0f;
}

float Setting_Layout::GetSize(const IItem* item) const {
  return std::fabs(GetSignedSize(item));
}

float Setting_Layout::GetSignedMaxDistance(const IItem* item) const {
  const eng::LayoutRect* rect = item ? item->RectTransform() : nullptr;
  // Without an item the far edge is just the two borders, the extent of an empty layout.
  if (!rect) return SignedBeginBorder() + SignedEndBorder();
  // Position plus size is the far edge only because ApplyItemLayout puts the pivot on the item's
  // starting edge. Unfolding Down, an item at -10 that is 40 high ends at -50.
  return MainAxis(rect->AnchoredPosition()) + GetSignedSize(item);
}

float Setting_Layout::GetMaxDistance(const IItem* item) const {
  return std::fabs(GetSignedMaxDistance(item));
}

float Setting_Layout::GetSignedMinDistance(const IItem* item) const {
  const eng::LayoutRect* rect = item ? item->RectTransform() : nullptr;
  return rect ? MainAxis(rect->AnchoredPosition()) : SignedBeginBorder();
}

float Setting_Layout::GetMinDistance(const IItem* item) const {
  return std::fabs(GetSignedMinDistance(item));
}

eng::Vector2 Setting_Layout::BeginPosition() const {
  const bool stretch = AlignAnchor == Anchor::Stretch;
  if (IsVertical()) {
    // A stretched item is pivoted at its cross-axis centre, so unequal side borders shift it by
    // half their difference. Left 10 and right 20 give -5: in a parent 200 wide, the 170 wide item
    // then spans 10 to 180.
    return {stretch ? static_cast<float>(Border.left - Border.right) * 0.5f : 0.0f,
            SignedBeginBorder()};
  }
  return {SignedBeginBorder(),
          stretch ? static_cast<float>(Border.bottom - Border.top) * 0.5f : 0.0f};
}

eng::Vector2 Setting_Layout::WithMainAxis(eng::Vector2 value, float main) const {
  if (IsVertical()) {
    value.y = main;
  } else {
    value.x = main;
  }
  return value;
}

// Measures from where the item's rectangle stands now, so the item must already be in place. A far
// edge of -50 with spacing 5, unfolding Down, gives -55.
eng::Vector2 Setting_Layout::GetNextPosition(const IItem* item) const {
  if (!item || !item->RectTransform()) return BeginPosition();
  return WithMainAxis(BeginPosition(), GetSignedMaxDistance(item) + SignedSpacing());
}

// Steps from a given position instead of the item's own, so target positions can be worked out
// while the view is still elsewhere or moving. A missing view takes no room and leaves the
// position unchanged.
eng::Vector2 Setting_Layout::GetNextPosition(const eng::Vector2& current, const IItem* item) const {
  if (!item || !item->RectTransform()) return current;
  return WithMainAxis(current, MainAxis(current) + SignedSpacing() + GetSignedSize(item));
}

eng::Vector2 Setting_Layout::Resize(const eng::Vector2& size, float newSize) const {
  return WithMainAxis(size, newSize);
}

void Setting_Layout::ApplyItemLayout(IItem* item) const {
  eng::LayoutRect* rect = item ? item->RectTransform() : nullptr;
  if (!rect) return;
  eng::Vector2 point;
  // The point serves as anchor and pivot, and lies on the edge the stack starts from: the top for
  // Down, the right for Left. Stretch takes the same last branch as Center, which gives it the
  // centred pivot that BeginPosition relies on.
  switch (UnfoldDirection) {
    case Direction::Down:
      point = AlignAnchor == Anchor::Min   ? eng::Vector2{0, 1}
              : AlignAnchor == Anchor::Max ? eng::Vector2{1, 1}
                                           : eng::Vector2{0.5f, 1};
      break;
    case Direction::Up:
      point = AlignAnchor == Anchor::Min   ? eng::Vector2{0, 0}
              : AlignAnchor == Anchor::Max ? eng::Vector2{1, 0}
                                           : eng::Vector2{0.5f, 0};
      break;
    case Direction::Left:
      point = AlignAnchor == Anchor::Min   ? eng::Vector2{1, 1}
              : AlignAnchor == Anchor::Max ? eng::Vector2{1, 0}
                                           : eng::Vector2{1, 0.5f};
      break;
    case Direction::Right:
      point = AlignAnchor == Anchor::Min   ? eng::Vector2{0, 1}
              : AlignAnchor == Anchor::Max ? eng::Vector2{0, 0}
                                           : eng::Vector2{0, 0.5f};
      break;
  }
  if (AlignAnchor != Anchor::Stretch) {
    rect->SetAnchorMin(point);
    rect->SetAnchorMax(point);
    rect->SetPivot(point);
    return;
  }
  // Stretched across the cross axis, inside the side borders.
  eng::Vector2 size = rect->SizeDelta();
  switch (UnfoldDirection) {
    case Direction::Down:
      rect->SetAnchorMin({0, 1});
      rect->SetAnchorMax({1, 1});
      break;
    case Direction::Up:
      rect->SetAnchorMin({0, 0});
      rect->SetAnchorMax({1, 0});
      break;
    case Direction::Left:
      rect->SetAnchorMin({1, 0});
      rect->SetAnchorMax({1, 1});
      break;
    case Direction::Right:
      rect->SetAnchorMin({0, 0});
      rect->SetAnchorMax({0, 1});
      break;
  }
  rect->SetPivot(point);
  // Between stretched anchors a negative size delta is an inset, so side borders of 10 and 20 give
  // -30. The main-axis size is left as the view had it.
  if (IsVertical()) {
    size.x = -static_cast<float>(Border.left + Border.right);
  } else {
    size.y = -static_cast<float>(Border.top + Border.bottom);
  }
  rect->SetSizeDelta(size);
}

// ---- tween options ---------------------------------------------------------------------------

float TweenOption::GetDuration(int count, float curveValue) const {
  // A base of 0.2 and 0.05 per item give 0.4 for 4 items; a curve value of 0.5 then halves it to
  // 0.2.
  float duration = BaseDuration + DurationPerCount * static_cast<float>(count);
  // A curve with fewer than two keys counts as not set and leaves the duration unscaled.
  if (DurationCurve.Length() >= 2) duration *= DurationCurve.Evaluate(curveValue);
  return duration;
}

float TweenOption::GetDelay(float curveValue) const {
  float delay = Delay;
  if (DelayCurve.Length() >= 2) delay *= DelayCurve.Evaluate(curveValue);
  return delay;
}

eng::Tween& TweenOption::SetOptions(eng::Tween& tween, float curveValue) const {
  // A custom curve with at least two keys takes precedence over the named ease.
  if (MoveCurve.Length() > 1) {
    tween.SetEase(MoveCurve);
  } else {
    tween.SetEase(MoveEase);
  }
  tween.SetDelay(GetDelay(curveValue));
  return tween;
}

// ---- holders ---------------------------------------------------------------------------------

ItemHolder::ItemHolder(std::shared_ptr<const IItemData> data, IItemSpawner* spawner)
    : Data(std::move(data)), Spawner(spawner) {}

// Leaves the spawned view alone: it shows the old data until the next Generate. Release uses the
// spawner stored here, so the new one must be able to take back a view made earlier.
void ItemHolder::Update(std::shared_ptr<const IItemData> data, IItemSpawner* spawner) {
  Data = std::move(data);
  Spawner = spawner;
}

eng::LayoutRect* ItemHolder::Generate() {
  // OnCreate runs once per spawned view, while SetData below runs on each call, which is how a
  // reused view receives updated data.
  if (!SpawnedItem && Spawner && Data) {
    SpawnedItem = Spawner->Create(*Data);
    if (SpawnedItem) SpawnedItem->OnCreate();
  }
  if (!SpawnedItem) return nullptr;
  if (Data) SpawnedItem->SetData(*Data);
  return SpawnedItem->RectTransform();
}

void ItemHolder::Release() {
  // The pointer is cleared before any outside code runs, so a nested Release finds nothing to do.
  IItem* item = std::exchange(SpawnedItem, nullptr);
  if (!item) return;
  // Moves are stopped before the view goes back, so that no tween keeps shifting a view this
  // holder no longer owns.
  if (eng::LayoutRect* rect = item->RectTransform()) eng::TweenManager::Kill(rect, false);
  if (Spawner) Spawner->Release(item);
  item->OnRelease();
}

void ItemHolder::SetPositionInfo(const eng::Vector2& foldPosition,
                                 const eng::Vector2& unfoldPosition) {
  FoldPosition = foldPosition;
  UnfoldPosition = unfoldPosition;
}

void ItemHolder::SetFoldPosition() {
  if (SpawnedItem && SpawnedItem->RectTransform())
    SpawnedItem->RectTransform()->SetAnchoredPosition(FoldPosition);
}

void ItemHolder::SetUnfoldPosition() {
  if (SpawnedItem && SpawnedItem->RectTransform())
    SpawnedItem->RectTransform()->SetAnchoredPosition(UnfoldPosition);
}

// ---- the layout ------------------------------------------------------------------------------

Layout_UI_Fold::Layout_UI_Fold(const Layout_UI_Fold& other)
    : eng::Behaviour(other),
      MinimumItemCount(other.MinimumItemCount),
      FoldOnBegin(other.FoldOnBegin),
      Settings(other.Settings),
      FoldTweenOption(other.FoldTweenOption),
      UnfoldTweenOption(other.UnfoldTweenOption),
      EventOnStateChanged(other.EventOnStateChanged) {}

// Takes the layout's own rectangle as root and starts with an empty list. Listeners are told of
// None here, before Start does the first Reload.
void Layout_UI_Fold::OnCreate() {
  _root = eng::LayoutRect::Of(GetSceneObject());
  _holders.clear();
  Assign(State::None);
}

void Layout_UI_Fold::Start() {
  Reload();
}

void Layout_UI_Fold::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_root);
}

void Layout_UI_Fold::OnRectSizeChanged() {
  _onRectTransformChanged.Invoke();
}

bool Layout_UI_Fold::Assign(State state) {
  // The handle is taken before the event, since a listener may destroy this object. The state is
  // stored first as well, so a listener that calls GetState sees the new value.
  eng::ObjPtr<Layout_UI_Fold> self(this);
  _state = state;
  EventOnStateChanged.Invoke(state);
  return self.IsAlive();
}

void Layout_UI_Fold::SetState(State state) {
  Assign(state);
}

// Repositions and resizes for the views that exist now; it spawns and releases none and raises no
// state event.
void Layout_UI_Fold::Rebuild() {
  BuildLayout();
  UpdateRect();
}

void Layout_UI_Fold::Add(std::shared_ptr<const IItemData> data, IItemSpawner* spawner) {
  _holders.push_back(std::make_shared<ItemHolder>(std::move(data), spawner));
}

void Layout_UI_Fold::Remove(const std::function<bool(const IItemData&)>& match, bool reload) {
  auto found = std::find_if(_holders.begin(), _holders.end(), [&](const HolderPtr& holder) {
    return holder->Data && match(*holder->Data);
  });
  if (found == _holders.end()) return;
  // This copy keeps the holder alive past the erase. Erasing first means the list no longer
  // contains it when the spawner and view callbacks run. Only the first match is removed.
  HolderPtr holder = *found;
  _holders.erase(found);
  holder->Release();
  if (reload) Reload();
}

void Layout_UI_Fold::RemoveAll(const std::function<bool(const ItemHolder&)>& match, bool reload) {
  // Releases are put off until the erase is done, because they call outside code that must not
  // meet the list half compacted.
  std::vector<HolderPtr> removed;
  std::erase_if(_holders, [&](const HolderPtr& holder) {
    if (!match(*holder)) return false;
    removed.push_back(holder);
    return true;
  });
  if (removed.empty()) return;
  for (const HolderPtr& holder : removed) holder->Release();
  if (reload) Reload();
}

IItem* Layout_UI_Fold::Find(const std::function<bool(const IItemData&)>& match) const {
  for (const HolderPtr& holder : _holders) {
    // The search ends at the first matching record, so null can also mean that the record exists
    // but has no view, as for surplus items while folded.
    if (holder->Data && match(*holder->Data)) return holder->SpawnedItem;
  }
  return nullptr;
}

int Layout_UI_Fold::FindIndex(const std::function<bool(const IItemData&)>& match) const {
  for (std::size_t i = 0; i < _holders.size(); ++i) {
    if (_holders[i]->Data && match(*_holders[i]->Data)) return static_cast<int>(i);
  }
  return -1;
}

IItem* Layout_UI_Fold::GetAt(int index) const {
  if (index < 0 || index >= ItemCount()) return nullptr;
  return _holders[static_cast<std::size_t>(index)]->SpawnedItem;
}

void Layout_UI_Fold::Clear() {
  // The list is emptied before any view is released, so callbacks see no holders. State and
  // rectangle stay as they were.
  std::vector<HolderPtr> holders = std::move(_holders);
  _holders.clear();
  for (const HolderPtr& holder : holders) holder->Release();
}

int Layout_UI_Fold::FoldItemCount() const {
  // Five items with a minimum of 2 give 3; one item gives 0, not -1.
  return std::max(0, ItemCount() - MinimumItemCount);
}

void Layout_UI_Fold::CancelProcess(State state) {
  if (state == State::Folding) CancelFolding();
  if (state == State::Unfolding) CancelUnfolding();
}

void Layout_UI_Fold::Reload() {
  // Remembered because the reset to None wipes it. The reset is needed: with the state still at
  // Fold, FoldImmediately would only raise the event and rebuild nothing.
  const State before = _state;
  if (!Assign(State::None)) return;
  switch (before) {
    case State::None:
      FoldOnBegin ? FoldImmediately() : UnfoldImmediately();
      break;
    case State::Fold:
      FoldImmediately();
      break;
    case State::Unfold:
      UnfoldImmediately();
      break;
    case State::Folding:
      // Cancelled explicitly, because the state is already None and the CancelProcess call inside
      // FoldImmediately would find nothing to cancel.
      CancelFolding();
      FoldImmediately();
      break;
    case State::Unfolding:
      CancelUnfolding();
      UnfoldImmediately();
      break;
  }
}

void Layout_UI_Fold::Reload(bool fold) {
  const State before = _state;
  if (!Assign(State::None)) return;
  // A move still running would settle the layout in its own state afterwards.
  CancelProcess(before);
  fold ? FoldImmediately() : UnfoldImmediately();
}

// Does nothing when already folded or folding, and stops an opposite move before starting its own.
// From None it animates too.
void Layout_UI_Fold::Fold() {
  switch (_state) {
    case State::Fold:
    case State::Folding:
      return;
    case State::Unfolding:
      CancelUnfolding();
      break;
    default:
      break;
  }
  // The state is set before the tweens start, and a listener that destroyed the layout ends the
  // call here.
  if (!Assign(State::Folding)) return;
  PlayFoldTween();
}

void Layout_UI_Fold::Unfold() {
  switch (_state) {
    case State::Unfold:
    case State::Unfolding:
      return;
    case State::Folding:
      CancelFolding();
      break;
    default:
      break;
  }
  if (!Assign(State::Unfolding)) return;
  PlayUnfoldTween();
}

void Layout_UI_Fold::FoldImmediately() {
  // Already folded: listeners are told again, but views, positions and rectangle are not touched.
  // Reload goes through None to force the full pass.
  if (_state == State::Fold) {
    Assign(State::Fold);
    return;
  }
  CancelProcess(_state);
  // Views must exist before they can be placed, and be placed before the rectangle is updated. The
  // state comes last, so listeners see a finished layout and nothing here runs after one destroys
  // it.
  SetFold();
  BuildLayout();
  UpdateRect();
  Assign(State::Fold);
}

void Layout_UI_Fold::UnfoldImmediately() {
  if (_state == State::Unfold) {
    Assign(State::Unfold);
    return;
  }
  CancelProcess(_state);
  // Spawns the surplus views that folding released; the rest follows the same order as in
  // FoldImmediately.
  SetUnfold();
  BuildLayout();
  UpdateRect();
  Assign(State::Unfold);
}

// The view is not entered in the holder list, so positions, sizes and Clear pass it by; the caller
// has to hand it back through ReleaseItem with its spawner. Returns null without a spawner or when
// Create yields nothing.
IItem* Layout_UI_Fold::SpawnItem(const IItemData& data, IItemSpawner* spawner) {
  if (!spawner) return nullptr;
  IItem* item = spawner->Create(data);
  if (!item) return nullptr;
  item->OnCreate();
  item->SetData(data);
  if (eng::LayoutRect* rect = item->RectTransform()) {
    rect->SetParent(_root.Get(), false);
    Util::Extension::SetInit(rect);
  }
  Settings.ApplyItemLayout(item);
  return item;
}

void Layout_UI_Fold::ReleaseItem(IItem* item, IItemSpawner* spawner) {
  if (spawner && item) spawner->Release(item);
}

void Layout_UI_Fold::Spawn(std::size_t index) {
  ItemHolder& holder = *_holders[index];
  // Read before Generate, which may create the view. Parenting and anchors are applied to a new
  // view only, while the data, sibling order and stored positions are refreshed for a reused one
  // too.
  const bool had = holder.SpawnedItem != nullptr;
  eng::LayoutRect* rect = holder.Generate();
  if (!holder.SpawnedItem) return;
  if (!had && rect) {
    rect->SetParent(_root.Get(), false);
    Util::Extension::SetInit(rect);
    Settings.ApplyItemLayout(holder.SpawnedItem);
  }
  SetLastSibling(holder.SpawnedItem);
  SetPositionInfo(index);
}

void Layout_UI_Fold::SetPositionInfo(std::size_t index) {
  ItemHolder& holder = *_holders[index];
  if (!holder.SpawnedItem) return;
  // Walks back to the nearest earlier holder with a view and builds on its stored positions, which
  // must be set already. For index 0 the loop body never runs and the begin position applies.
  for (std::size_t p = index; p-- > 0;) {
    const ItemHolder& previous = *_holders[p];
    if (!previous.SpawnedItem) continue;
    const eng::Vector2 unfold =
        Settings.GetNextPosition(previous.UnfoldPosition, previous.SpawnedItem);
    // Surplus items fold onto the last kept one. Unfolding Down with top border 10, items 40 high,
    // spacing 5 and a minimum of 2, the first three unfold to -10, -55 and -100 and fold to -10,
    // -55 and -55.
    const bool stays = static_cast<int>(p + 1) < MinimumItemCount;
    holder.SetPositionInfo(stays ? unfold : previous.FoldPosition, unfold);
    return;
  }
  holder.SetPositionInfo(Settings.BeginPosition(), Settings.BeginPosition());
}

// Puts the views at their unfolded places one after another, each following the far edge of the
// one before. Records without a view leave no gap.
void Layout_UI_Fold::BuildLayout() {
  eng::Vector2 running = Settings.BeginPosition();
  for (const HolderPtr& holder : _holders) {
    IItem* item = holder->SpawnedItem;
    if (!item || !item->RectTransform()) continue;
    item->RectTransform()->SetAnchoredPosition(running);
    running = Settings.GetNextPosition(item);
  }
}

void Layout_UI_Fold::SetFold() {
  int counter = 0;
  for (std::size_t i = 0; i < _holders.size(); ++i) {
    // Counts records, not views: one whose spawner returns nothing still uses up a place. A
    // minimum of 0 releases every view.
    if (counter < MinimumItemCount) {
      Spawn(i);
      ++counter;
    } else {
      _holders[i]->Release();
    }
  }
}

void Layout_UI_Fold::SetUnfold() {
  // Ascending order matters, since each Spawn reads the positions stored for earlier holders.
  for (std::size_t i = 0; i < _holders.size(); ++i) Spawn(i);
}

// Counts spawned views only, so the surplus has to be spawned before this gives the unfolded size.
// Borders of 10 and 10, three items of 40 and spacing 5 give 150; with no views just the borders
// remain.
float Layout_UI_Fold::GetExpectedFullSize() const {
  float size = Settings.BeginBorder();
  int counted = 0;
  for (const HolderPtr& holder : _holders) {
    if (!holder->SpawnedItem) continue;
    size += Settings.GetSize(holder->SpawnedItem);
    ++counted;
  }
  // One spacing per gap between counted items.
  if (counted > 1) size += Settings.UnsignedSpacing() * static_cast<float>(counted - 1);
  return size + Settings.EndBorder();
}

float Layout_UI_Fold::GetExpectedMinimumSize() const {
  float size = Settings.BeginBorder();
  int counted = 0;
  for (const HolderPtr& holder : _holders) {
    // Stops after the first MinimumItemCount views. With the same numbers and a minimum of 2 the
    // result is 105.
    if (counted >= MinimumItemCount) break;
    if (!holder->SpawnedItem) continue;
    size += Settings.GetSize(holder->SpawnedItem);
    ++counted;
  }
  if (counted > 1) size += Settings.UnsignedSpacing() * static_cast<float>(counted - 1);
  return size + Settings.EndBorder();
}

float Layout_UI_Fold::GetFoldDuration(float curveTime) const {
  return FoldTweenOption.GetDuration(ItemCount() - MinimumItemCount, curveTime);
}

float Layout_UI_Fold::GetUnfoldDuration(float curveTime) const {
  return UnfoldTweenOption.GetDuration(ItemCount() - MinimumItemCount, curveTime);
}

// Changes the size along the unfold axis only and keeps the cross-axis size; without a root it
// does nothing.
void Layout_UI_Fold::SetRootMainSize(float size) {
  if (eng::LayoutRect* root = _root.Get())
    root->SetSizeDelta(Settings.Resize(root->SizeDelta(), size));
}

float Layout_UI_Fold::RootMainSize() const {
  // Reads 0 when there is no root, so callers need no check of their own.
  return _root ? Settings.MainAxis(_root->SizeDelta()) : 0.0f;
}

}  // namespace Corvel::UI::Component::FoldLayout
