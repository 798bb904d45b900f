/*
 * Slides the items beyond MinimumItemCount one by one and fits the root rectangle around whatever
 * is spawned. Each fold or unfold starts one tween per moving item; the tweens of a run share a
 * counter, and the one that finishes last settles the state. While a run is under way Update
 * refits the rectangle every frame. Folding releases an item when its move completes, so unfolding
 * has to spawn the empty holders before it can move anything.
 */
#include "ui/kit/widgets/layout_ui_overlap_fold.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/util/extension_components.h"

namespace Corvel::UI::Component {

using FoldLayout::HolderPtr;
using FoldLayout::State;

namespace {
float OverlapDistance(const eng::Vector2& a, const eng::Vector2& b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}
}  // namespace

void Layout_UI_Overlap_Fold::Update() {
  // A completed move sets the flag, so the rectangle is fitted once more even when that same
  // completion has already ended the fold process.
  if (!IsInFoldProcess() && !_forceUpdateRectOnce) return;
  _forceUpdateRectOnce = false;
  UpdateRect();
  Util::Extension::ForceRebuildLayoutImmediate(Root());
}

// Holders without a spawned item don't count, so the rectangle shrinks as items are released. With
// a begin border of 10, item distances of 60 and 110 and an end border of 10, the size is 120.
void Layout_UI_Overlap_Fold::UpdateRect() {
  float extent = Settings.BeginBorder();
  for (const HolderPtr& holder : HolderContainer()) {
    if (holder->SpawnedItem)
      extent = std::max(extent, Settings.GetMaxDistance(holder->SpawnedItem));
  }
  SetRootMainSize(extent + Settings.EndBorder());
}

void Layout_UI_Overlap_Fold::SetLastSibling(FoldLayout::IItem* item) {
  if (!item || !item->RectTransform()) return;
  if (Reverse) {
    item->RectTransform()->SetAsFirstSibling();
  } else {
    item->RectTransform()->SetAsLastSibling();
  }
}

float Layout_UI_Overlap_Fold::GetMaxDistance() const {
  auto& holders = const_cast<Layout_UI_Overlap_Fold*>(this)->HolderContainer();
  if (holders.empty()) return 0.0f;
  return OverlapDistance(holders.back()->UnfoldPosition, holders.back()->FoldPosition);
}

// The result isn't clamped. If the last holder unfolds at 400 and folds at 0, the distance is 400;
// folding from 400 to an Offset of 20, that is to -20, gives 420 / 400 = 1.05.
float Layout_UI_Overlap_Fold::GetCurveTime(const FoldLayout::ItemHolder& holder,
                                           const eng::Vector2& target) const {
  const float distance = GetMaxDistance();
  if (distance <= 0.0f || !holder.SpawnedItem || !holder.SpawnedItem->RectTransform()) return 0.0f;
  return OverlapDistance(holder.SpawnedItem->RectTransform()->AnchoredPosition(), target) /
         distance;
}

void Layout_UI_Overlap_Fold::PlayFoldTween() {
  // Shared by the completion callbacks, which run after this method has returned. Each run makes
  // its own counter, so what a cancelled run left uncounted can't disturb the next.
  auto counter = std::make_shared<int>(0);
  int moves = 0;
  const eng::ObjPtr<Layout_UI_Overlap_Fold> self(this);
  for (const HolderPtr& holder : HolderContainer()) {
    FoldLayout::IItem* item = holder->SpawnedItem;
    if (!item || !item->RectTransform()) continue;
    // The items that stay are counted too, which is why the callbacks compare against minimum + 1
    // and not 1.
    const int read = (*counter)++;
    if (read < MinimumItemCount) {
      holder->SetFoldPosition();
      continue;
    }
    const eng::Vector2 target = Settings.WithMainAxis(holder->FoldPosition, -Offset);
    const float curve = GetCurveTime(*holder, target);
    const float duration = GetFoldDuration(curve);
    auto tween = eng::UiTweens::AnchorPos(item->RectTransform(), target, duration);
    std::weak_ptr<FoldLayout::ItemHolder> weak = holder;
    tween->OnStart([weak, duration] {
      if (auto h = weak.lock(); h && h->SpawnedItem) h->SpawnedItem->OnStartMove(true, duration);
    });
    tween->OnComplete([self, weak, counter, minimum = MinimumItemCount] {
      auto h = weak.lock();
      // The item hears of the end of its move before Release gives it back.
      if (h && h->SpawnedItem) h->SpawnedItem->OnCompleteMove();
      if (h) h->Release();
      // With 5 items and a minimum of 2, the three moves read 5, 4 and 3 here, and 3 == 2 + 1
      // marks the last. The count goes down even if the holder is gone, or the run would never
      // settle.
      const int before = (*counter)--;
      if (!self) return;
      self->_forceUpdateRectOnce = true;
      if (before == minimum + 1) self->SetState(State::Fold);
    });
    FoldTweenOption.SetOptions(*tween, curve);
    ++moves;
  }
  // Nothing beyond the minimum: nothing moves, so the fold is done.
  if (moves == 0) SetState(State::Fold);
}

void Layout_UI_Overlap_Fold::PlayUnfoldTween() {
  auto& holders = HolderContainer();
  // Remembers which items this call spawned, since only those are put at the starting point below;
  // the others keep the position they have.
  std::vector<bool> fresh(holders.size(), false);
  for (std::size_t i = 0; i < holders.size(); ++i) {
    if (holders[i]->SpawnedItem) continue;
    Spawn(i);
    holders[i]->SetFoldPosition();
    fresh[i] = true;
  }
  auto counter = std::make_shared<int>(0);
  int moves = 0;
  const eng::ObjPtr<Layout_UI_Overlap_Fold> self(this);
  for (std::size_t i = 0; i < holders.size(); ++i) {
    const HolderPtr& holder = holders[i];
    FoldLayout::IItem* item = holder->SpawnedItem;
    if (!item || !item->RectTransform()) continue;
    const int read = (*counter)++;
    eng::LayoutRect* rect = item->RectTransform();
    if (read < MinimumItemCount) {
      Util::Extension::SetActive(rect, true);
      holder->SetUnfoldPosition();
      continue;
    }
    // A new item starts from under the others; one a cancelled fold left on its way goes on
    // from where it stands.
    if (fresh[i]) {
      // Stays inactive until its own tween starts and OnStart switches it on.
      Util::Extension::SetActive(rect, false);
      rect->SetAnchoredPosition(Settings.WithMainAxis(rect->AnchoredPosition(), -Offset));
    }
    // Taken after the item has been placed, because the share is measured from its current
    // position.
    const float curve = GetCurveTime(*holder, holder->UnfoldPosition);
    const float duration = GetUnfoldDuration(curve);
    auto tween = eng::UiTweens::AnchorPos(rect, holder->UnfoldPosition, duration);
    std::weak_ptr<FoldLayout::ItemHolder> weak = holder;
    tween->OnStart([weak, duration] {
      auto h = weak.lock();
      if (!h || !h->SpawnedItem) return;
      Util::Extension::SetActive(h->SpawnedItem->RectTransform(), true);
      h->SpawnedItem->OnStartMove(false, duration);
    });
    tween->OnComplete([self, weak, counter, minimum = MinimumItemCount] {
      if (auto h = weak.lock(); h && h->SpawnedItem) h->SpawnedItem->OnCompleteMove();
      const int before = (*counter)--;
      if (!self) return;
      self->_forceUpdateRectOnce = true;
      if (before == minimum + 1) self->SetState(State::Unfold);
    });
    UnfoldTweenOption.SetOptions(*tween, curve);
    ++moves;
  }
  // Without a move no completion callback will come, so the state is settled here.
  if (moves == 0) SetState(State::Unfold);
}

// Every spawned item is told of the cancel, including those within the minimum that had no tween.
// Nothing is moved or released, so a following run picks the items up where they stand.
void Layout_UI_Overlap_Fold::CancelMoves() {
  for (const HolderPtr& holder : HolderContainer()) {
    FoldLayout::IItem* item = holder->SpawnedItem;
    if (!item) continue;
    item->OnCancelMove();
    if (item->RectTransform()) eng::TweenManager::Kill(item->RectTransform(), false);
  }
}

void Layout_UI_Overlap_Fold::CancelFolding() {
  CancelMoves();
}
void Layout_UI_Overlap_Fold::CancelUnfolding() {
  CancelMoves();
}

}  // namespace Corvel::UI::Component
