/*
 * Shows the board model's bubbles as pooled objects in _bubblesList and plays the board's answer
 * to events. InitBubbleMap fills the list, AttachBubble adds a landed shot, and Forget takes out
 * bubbles that pop or fall, so the list holds what later lookups, slides and highlights act on.
 * Cells become local positions by way of _startPos, which has to be taken from the zone before a
 * bubble is placed. AttachCompleteEvent runs a shot's aftermath in order: wobble started, matches
 * popped one by one, islands dropped, new rows pushed.
 */
#include "games/session/bubble/screen/bubble_map.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/format.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tween/tweener.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/core/manager_game_object_pool.h"
#include "foundation/ui/resolution_manager.h"
#include "foundation/util/queue_acting.h"
#include "games/session/bubble/screen/bubble.h"
#include "games/session/bubble/screen/bubble_sounds.h"
#include "games/session/bubble/screen/ui_bubble_score.h"
#include "games/session/common/game_settings.h"

namespace Game::Bubble {

namespace Data = Corvel::GameLogic::Bubble::Data;
using Pool = Util::ObjectPool::Manager_Game_Object_Pool;
using Settings = Corvel::Game::BubbleGameSetting;

namespace bubble_map_detail {

// Share of the bubble diameter by which GenerateLine lowers the board for one pushed row: with a
// diameter of 100, one row is 84.147 units and two are 168.294.
constexpr float kRowPitchFactor = 0.84147096f;

std::string NameOf(const Data::Position& pos) {
  return rt::Format("BUBBLE X_{0}_Y_{1}", pos.X, pos.Y);
}

eng::Ease EaseOf(const std::string& name, eng::Ease fallback) {
  return eng::EaseFromName(name).value_or(fallback);
}

}  // namespace bubble_map_detail

void BubbleMap::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_BubbleZone);
  remap.Remap(_scoreLayer);
}

void BubbleMap::BubbleScore(Bubble* bubble, int32_t points) {
  if (!bubble) return;
  auto* score =
      Pool::Instance()->Get<UIBubbleScore>(Settings::InstanceOrDefaults()->BubbleScorePrefab);
  if (!score) return;
  score->ScorePlay(_scoreLayer ? _scoreLayer.Get() : GetTransform(), bubble->GetTransform(),
                   points);
}

void BubbleMap::OnEnable() {
  SetResolutionWatch(true);
}

void BubbleMap::OnDisable() {
  SetResolutionWatch(false);
}

void BubbleMap::SetResolutionWatch(bool on) {
  using RenderManager::Runtime::Render::Common::ResolutionManager;
  if (on == _watchingResolution) return;
  _watchingResolution = on;
  if (on) {
    // Checked at the call: an earlier listener of the same change may destroy the board.
    _resolutionHandler = rt::Delegate<void()>([self = eng::ObjPtr<BubbleMap>(this)] {
      if (self) eng::task::Forget(RefreshLayout(self));
    });
    ResolutionManager::ScreenSizeChangedCallback() += _resolutionHandler;
  } else {
    ResolutionManager::ScreenSizeChangedCallback() -= _resolutionHandler;
    _resolutionHandler = {};
  }
}

eng::task::Task<void> BubbleMap::RefreshLayout(eng::ObjPtr<BubbleMap> self) {
  if (!self) co_return;
  if (eng::LayoutRect* zone = self->BubbleZone())
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(zone);
  // The corner is read only at the end of the frame, after the rebuild. The board may be gone by
  // then, so self is asked again.
  co_await eng::task::WaitForEndOfFrame();
  if (!self) co_return;
  self->TakeStartPos();
  for (const auto& shown : self->_bubblesList) {
    Bubble* bubble = shown.Get();
    if (!bubble || !bubble->BubbleData()) continue;
    const auto& data = bubble->BubbleData();
    bubble->GetTransform()->SetLocalPosition(self->GetLocalPosition(data->even, data->pos));
  }
}

void BubbleMap::TakeStartPos() {
  if (eng::LayoutRect* zone = BubbleZone()) {
    const eng::Rect rect = zone->GetRect();
    _startPos = eng::Vector3(rect.XMin(), rect.YMax(), 0.0f);
  }
}

eng::LayoutRect* BubbleMap::BubbleZone() const {
  return _BubbleZone ? _BubbleZone.Get() : eng::LayoutRect::Of(GetSceneObject());
}

void BubbleMap::InitBubbleMap(const Corvel::GameLogic::Bubble::InitBubbleEvent& e) {
  // The corner must be known before CreateBubble places anything, and the old bubbles go back to
  // the pool before new ones are fetched from it.
  TakeStartPos();
  BubbleClear();
  for (const auto& line : e.bubbles) {
    for (const BubbleRef& bubble : line) {
      if (bubble && bubble->pos.InBoard()) {
        if (Bubble* shown = CreateBubble(bubble))
          _bubblesList.push_back(eng::ObjPtr<Bubble>(shown));
      }
    }
  }
}

void BubbleMap::BubbleClear() {
  for (const auto& bubble : _bubblesList) {
    if (bubble) Pool::Instance()->Release(bubble.Get());
  }
  _bubblesList.clear();
}

// Fetches a pooled bubble and dresses it for its cell, but does not list it: the caller has to add
// it to _bubblesList. The data must not be null, while a null result means that the pool gave
// nothing.
Bubble* BubbleMap::CreateBubble(const BubbleRef& data) {
  Bubble* bubble = Pool::Instance()->Get<Bubble>(Settings::InstanceOrDefaults()->BubblePrefab);
  if (!bubble) return nullptr;
  bubble->GetTransform()->SetParent(GetTransform(), false);
  bubble->SetBall(data);
  bubble->GetTransform()->SetLocalPosition(GetLocalPosition(data->even, data->pos));
  bubble->GetTransform()->SetLocalScale(eng::Vector3::One());
  // A pooled picture may still carry the offset or scale of an earlier wobble, so it is centred
  // and set to full size again.
  if (auto* image = bubble->BubbleImage()) {
    image->GetTransform()->SetLocalPosition({});
    image->GetTransform()->SetLocalScale(eng::Vector3::One());
  }
  bubble->GetSceneObject()->SetName(bubble_map_detail::NameOf(data->pos));
  return bubble;
}

void BubbleMap::GenerateBubblesLine(const Corvel::GameLogic::Bubble::BubbleList& bubbles) {
  for (const BubbleRef& data : bubbles) {
    if (!data) continue;
    if (Bubble* shown = CreateBubble(data)) _bubblesList.push_back(eng::ObjPtr<Bubble>(shown));
  }
}

eng::task::Task<void> BubbleMap::GenerateLine(eng::ObjPtr<BubbleMap> self,
                                              Corvel::GameLogic::Bubble::BubbleList bubbles,
                                              eng::task::CancellationToken token) {
  if (!self) co_return;
  int32_t rows = 0;
  int32_t lastY = -1;
  // Counts changes of Y, not distinct values, so bubbles of one row have to stand together: Y 0,
  // 0, 1, 1 gives 2 rows, but 0, 1, 0 gives 3. Starting from -1 makes row 0 count.
  for (const BubbleRef& b : bubbles) {
    if (b && b->pos.Y != lastY) {
      ++rows;
      lastY = b->pos.Y;
    }
  }
  auto settings = Settings::InstanceOrDefaults();
  const float drop =
      settings->BubbleDiameter() * bubble_map_detail::kRowPitchFactor * static_cast<float>(rows);
  eng::SequencePtr push = eng::Sequence::Create();
  for (const auto& shown : self->_bubblesList) {
    if (!shown) continue;
    eng::Transform* t = shown->GetTransform();
    eng::Vector3 end = t->LocalPosition();
    end.y -= drop;
    push->Join(eng::UiTweens::LocalPosition(t, end, settings->lineGenerateDuration)
                   ->SetEase(eng::Ease::Linear)
                   .shared_from_this());
  }
  push->SetLink(self.Get());
  // A cancelled push first slides the board to its end, so no row is left half-way.
  try {
    co_await Corvel::Util::Ex_Tween_Awaiter::ToAwaiter(push, token);
  } catch (const rt::OperationCanceledException&) {
    co_return;
  }
  if (!self || token.IsCancellationRequested()) co_return;
  // The new bubbles appear straight at their cells, so they are created after the slide has
  // cleared that space.
  self->GenerateBubblesLine(bubbles);
  BubbleSounds::Play(BubbleSounds::Regen);
}

eng::Vector3 BubbleMap::GetLocalPosition(bool even, const Position& pos) const {
  const eng::Vector2 centre =
      Data::BubbleMap::GetLocalPosition(even, pos, Settings::InstanceOrDefaults()->bubbleRadius);
  // The model gives the centre relative to the zone's corner: with the corner at (-300, 500), a
  // centre of (50, -50) becomes (-250, 450).
  return {_startPos.x + centre.x, _startPos.y + centre.y, _startPos.z};
}

// Only the object is placed and listed; the model data is not touched. FindBubble compares
// BubbleData()->pos, so that position has to agree with pos or the bubble is not found at its
// cell.
void BubbleMap::AttachBubble(Bubble* bubble, bool even, const Position& pos) {
  if (!bubble) return;
  eng::LayoutRect* zone = BubbleZone();
  bubble->GetTransform()->SetParent(zone ? zone->GetTransform() : GetTransform(), true);
  bubble->GetTransform()->SetLocalPosition(GetLocalPosition(even, pos));
  bubble->GetTransform()->SetLocalScale(eng::Vector3::One());
  bubble->GetSceneObject()->SetName(bubble_map_detail::NameOf(pos));
  _bubblesList.push_back(eng::ObjPtr<Bubble>(bubble));
}

Bubble* BubbleMap::FindBubble(const Position& pos) const {
  for (const auto& shown : _bubblesList) {
    if (shown && shown->BubbleData() && shown->BubbleData()->pos == pos) return shown.Get();
  }
  return nullptr;
}

void BubbleMap::Forget(Bubble* bubble) {
  // Drops the bubble's entries and, in the same pass, those whose object is gone. The bubble is
  // not returned to the pool here. The list shrinks, so this must not be called from a loop over
  // _bubblesList.
  std::erase_if(_bubblesList,
                [bubble](const eng::ObjPtr<Bubble>& b) { return !b || b.Get() == bubble; });
}

std::vector<Bubble*> BubbleMap::GetFindBubble(Bubble* target) const {
  std::vector<Bubble*> result;
  if (!target || !target->BubbleData()) return result;
  const float range = Settings::InstanceOrDefaults()->BubbleFindRange;
  std::vector<Bubble*> frontier{target};
  // One pass per ring: a range of 2 gives two passes, and so does 1.5, since the count goes on
  // while it is below the range. Zero or less gives none.
  for (int ring = 0; static_cast<float>(ring) < range; ++ring) {
    std::vector<Bubble*> next;
    for (Bubble* b : frontier) {
      const auto& data = *b->BubbleData();
      const auto& offsets = Data::BubbleMap::Offsets(data.even);
      for (const Position& o : offsets) {
        const Position cell = data.pos + o;
        if (!cell.InBoard()) continue;
        Bubble* found = FindBubble(cell);
        if (!found || found == target) continue;
        // An inner ring's bubble can come up again in next; only result is kept free of
        // duplicates.
        next.push_back(found);
        if (std::find(result.begin(), result.end(), found) == result.end()) result.push_back(found);
      }
    }
    frontier = std::move(next);
  }
  return result;
}

eng::SequencePtr BubbleMap::AttachSequence(Bubble* target,
                                           const std::vector<Bubble*>& around) const {
  auto settings = Settings::InstanceOrDefaults();
  eng::SequencePtr sequence = eng::Sequence::Create();
  if (!target || !target->BubbleImage()) return sequence;
  // The reach is turned into world units because the distances below are taken between world
  // positions.
  const float range = GetTransform()
                          ->TransformVector(eng::Vector3(
                              settings->BubbleDiameter() * settings->BubbleFindRange, 0, 0))
                          .x;
  const eng::Vector3 from = target->BubbleImage()->GetTransform()->Position();
  const eng::Ease wobble =
      bubble_map_detail::EaseOf(settings->_bubbleAttachCurve, eng::Ease::OutQuad);
  for (Bubble* b : around) {
    eng::Image* image = b->BubbleImage();
    if (!image) continue;
    const eng::Vector3 to = image->GetTransform()->Position();
    const float distance = eng::Vector3::Distance(from, to);
    if (distance > range || range <= 0.0f) continue;
    // Strength falls from 1 at the target to 0 at the edge: at distance 50 and range 200, k is
    // 0.75, and a bubbleMovePow of 10 shifts the picture by 7.5 away from the target.
    const float k = 1.0f - distance / range;
    const eng::Vector3 u = (to - from).Normalized();
    eng::Transform* t = image->GetTransform();
    sequence->Join(
        eng::UiTweens::LocalPosition(t, t->LocalPosition() + u * (k * settings->bubbleMovePow),
                                     settings->_bubbleAttachDuration)
            ->SetEase(wobble)
            .shared_from_this());
    const float e = k * settings->bubbleScalePow + 1.0f;
    const auto& td = *target->BubbleData();
    const auto& bd = *b->BubbleData();
    // Bubbles of the same row are scaled along x; those with the same X and even flag in another
    // row, along y. The rest are only moved.
    if (bd.pos.Y == td.pos.Y) {
      sequence->Join(
          eng::UiTweens::Scale(t, eng::Vector3(e, 1.0f, 0.0f), settings->_bubbleAttachDuration));
    } else if (bd.even == td.even && bd.pos.X == td.pos.X) {
      sequence->Join(
          eng::UiTweens::Scale(t, eng::Vector3(1.0f, e, 0.0f), settings->_bubbleAttachDuration));
    }
  }
  return sequence;
}

eng::SequencePtr BubbleMap::ReturnSequence(const std::vector<Bubble*>& around) const {
  auto settings = Settings::InstanceOrDefaults();
  eng::SequencePtr sequence = eng::Sequence::Create();
  const eng::Ease back =
      bubble_map_detail::EaseOf(settings->_bubbleReturnCurve, eng::Ease::OutQuad);
  for (Bubble* b : around) {
    eng::Image* image = b->BubbleImage();
    if (!image) continue;
    eng::Transform* t = image->GetTransform();
    // The goals are fixed rest values, zero offset and full scale, so an offset left by an
    // overlapping wobble is taken out too.
    sequence->Join(eng::UiTweens::LocalPosition(t, {}, settings->_bubbleAttachReturnDuration)
                       ->SetEase(back)
                       .shared_from_this());
    sequence->Join(
        eng::UiTweens::Scale(t, eng::Vector3::One(), settings->_bubbleAttachReturnDuration));
  }
  return sequence;
}

eng::task::Task<void> BubbleMap::AttachDoTween(
    eng::ObjPtr<BubbleMap> self, std::shared_ptr<Corvel::GameLogic::Bubble::BubbleShootEvent> e,
    int ms, eng::task::CancellationToken token) {
  if (!self || !e) co_return;
  BubbleSounds::Play(BubbleSounds::Splice);
  // The shot bubble must already be in the list, since it is looked up by its cell. If it is not
  // there, the surroundings are empty and so is the sequence.
  Bubble* target = e->targetBubble ? self->FindBubble(e->targetBubble->pos) : nullptr;
  const std::vector<Bubble*> around = self->GetFindBubble(target);
  eng::SequencePtr sequence = self->AttachSequence(target, around);
  sequence->Append(self->ReturnSequence(around));
  sequence->SetLink(self.Get());
  auto registration = token.Register([sequence] { sequence->Kill(); });
  const int full = static_cast<int>(sequence->FullDuration() * 1000.0f);
  // Caps the wait at the tween's length: 500 with a 300 ms wobble waits 300. The values -1 and 0
  // pass through unchanged.
  if (full < ms) ms = full;
  if (ms == -1) {
    co_await sequence->AwaitCompletion();
  } else if (ms > 0) {
    co_await eng::task::DelayMs(ms, eng::task::DelayType::DeltaTime, token);
  }
  registration.Dispose();
}

eng::task::Task<void> BubbleMap::AttachCompleteEvent(
    eng::ObjPtr<BubbleMap> self, std::shared_ptr<Corvel::GameLogic::Bubble::BubbleShootEvent> e,
    std::shared_ptr<std::vector<eng::task::Task<void>>> popTasks,
    eng::task::CancellationToken token) {
  if (!self || !e) co_return;
  // Comes first, while the shot bubble is still listed; a wait of 0 lets the pops begin beside the
  // wobble.
  eng::task::Forget(AttachDoTween(self, e, 0, token));
  auto settings = Settings::InstanceOrDefaults();
  const std::vector<Data::eBubbleType> colors =
      e->targetBubble ? e->targetBubble->bubbleTypes : std::vector<Data::eBubbleType>{};
  // Islands fall only after a match; without one, bubbleFloatings is not looked at.
  if (!e->matchBubbles.empty()) {
    for (const auto& match : e->matchBubbles) {
      if (!self) co_return;
      Bubble* shown = match.bubble ? self->FindBubble(match.bubble->pos) : nullptr;
      if (!shown) continue;
      eng::ObjPtr<Bubble> kept(shown);
      // The delay stands before each pop that has a shown bubble: with 50 ms, three matches pop at
      // about 50, 100 and 150 ms. The bubble may vanish meanwhile, so it is held by ObjPtr.
      co_await eng::task::DelayMs(settings->BubblePopDelay, eng::task::DelayType::DeltaTime, token);
      if (!self || !kept) continue;
      auto pop = Bubble::BubblePop(kept, colors);
      if (popTasks) popTasks->push_back(pop);
      BubbleSounds::Play(BubbleSounds::Hit);
      self->BubbleScore(kept.Get(), match.point);
      // Leaves the list at once, while the pop still plays, so that lookups and the row push no
      // longer see it.
      self->Forget(kept.Get());
    }
    for (const auto& dropped : e->bubbleFloatings) {
      Bubble* shown = dropped.bubble ? self->FindBubble(dropped.bubble->pos) : nullptr;
      if (!shown) continue;
      shown->BubbleFloating();
      self->BubbleScore(shown, dropped.point);
      self->Forget(shown);
    }
  }
  // Comes last because the slide moves whatever is listed; popped and falling bubbles have left by
  // now and are not dragged along.
  if (self && e->newLineBubbles) co_await GenerateLine(self, *e->newLineBubbles, token);
}

// Sets the ring of each shown bubble that has data, so choosing a new row also clears the others.
// With enable false all these rings go off, whatever the row. Each overload answers to one kind
// and ignores the rest.
void BubbleMap::SetBubbleOutline(eBubbleOutLineType kind, int32_t row, bool enable) {
  if (kind != eBubbleOutLineType::Line) return;
  for (const auto& b : _bubblesList) {
    if (b && b->BubbleData()) b->SetEnableOutline(enable && b->BubbleData()->pos.Y == row);
  }
}

void BubbleMap::SetBubbleOutline(eBubbleOutLineType kind, Data::eBubbleType color, bool enable) {
  if (kind != eBubbleOutLineType::Color) return;
  for (const auto& b : _bubblesList) {
    if (!b || !b->BubbleData()) continue;
    const auto& types = b->BubbleData()->bubbleTypes;
    b->SetEnableOutline(enable && std::find(types.begin(), types.end(), color) != types.end());
  }
}

void BubbleMap::SetBubbleOutline(eBubbleOutLineType kind, const Position& pos, bool enable) {
  if (kind != eBubbleOutLineType::Pos) return;
  for (const auto& b : _bubblesList) {
    if (b && b->BubbleData()) b->SetEnableOutline(enable && b->BubbleData()->pos == pos);
  }
}

void BubbleMap::RefreshBubbleImage() {
  for (const auto& b : _bubblesList) {
    if (b) b->RefreshBall();
  }
}

}  // namespace Game::Bubble
