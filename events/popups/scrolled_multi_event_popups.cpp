/*
 * Drives two scrolling event popups that stack one row per round, highest round first, and derive
 * the gauge, scroll position and background from the master mission. On enter, each runs the base
 * enter, stops if the popup or its master is gone, builds its rows, then starts a task that waits
 * a frame before it scrolls. The progress slider links these steps: its value, a share of the
 * climb, is turned into a height on the gauge and then into a scroll position. The row and prize
 * classes in between show a round's state. Handles are tested again after each wait, as the popup
 * may have been destroyed meanwhile.
 */
#include "events/popups/scrolled_multi_event_popups.h"

#include <algorithm>

#include "data/client/manager_client_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/time.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::UI::Popup {

namespace golden_key_popup {

// A missing rectangle counts as height 0, so an absent bottom piece simply adds nothing to the
// positions worked out from it.
float Height(const eng::LayoutRect* rect) {
  return rect ? rect->SizeDelta().y : 0.0f;
}

float Clamp01(float value) {
  return std::clamp(value, 0.0f, 1.0f);
}

// Moves the carpet's y, held by handle.
std::function<void(float)> CarpetMover(eng::ObjPtr<eng::LayoutRect> carpet) {
  // The lambda holds its own copy of the handle, so a carpet destroyed in mid-slide turns the call
  // into a no-op. The x is read afresh each time and stays as it was.
  return [carpet](float y) {
    if (carpet) carpet->SetAnchoredPosition({carpet->AnchoredPosition().x, y});
  };
}

}  // namespace golden_key_popup

// Example: 4 rounds, the current one is 3 and stands at 50 of 100. Rounds 1 and 2 add 0.25 each,
// round 3 adds 0.5 / 4 = 0.125 and round 4 nothing, so the result is 0.625.
float Key_UI_Multi_Event_Popup_Golden::ToGaugeRatio(const Shared::Mission_Event& master) {
  const float rounds = static_cast<float>(master.multiRoundRewardsTotal.size());
  // Leaves before the divisions below when the event has no rounds.
  if (rounds <= 0.0f) return 0.0f;
  float ratio = 0.0f;
  for (const Shared::Reward_Multi_Event_Round_Goal& goal : master.multiRoundRewardsTotal) {
    if (goal.round < master.multiRoundCurrent) {
      ratio += 1.0f / rounds;
    } else if (goal.round == master.multiRoundCurrent) {
      // The cast to float matters: an integer division would give 0 until the goal is reached. A
      // goal of 0 or less is caught first, so it is not used as a divisor.
      const float share = master.targetValue <= 0 ? 1.0f
                                                  : static_cast<float>(master.currentValue) /
                                                        static_cast<float>(master.targetValue);
      ratio += share / rounds;
    }
  }
  return ratio;
}

// Decides the open animation and the full-progress sound, so the master has to be taken before
// either is asked for. Without a master the answer is false, which selects the base popup's
// animation.
bool Key_UI_Multi_Event_Popup_Golden::IsProgressFull() const {
  const Shared::Mission_Event* master = MasterMission_Event();
  return master && master->currentValue >= master->targetValue;
}

void Key_UI_Multi_Event_Popup_Golden::OnEnter() {
  // The master first, so that the open animation sees its progress.
  TakeMasterFromParam();
  // The handle turns empty if the popup is destroyed during the base enter. It must be tested
  // before any member is touched, hence its place first in the condition below.
  eng::ObjPtr<Key_UI_Multi_Event_Popup_Golden> self(this);
  Popup_UI_Base_Multi_Event::OnEnter();
  if (!self || !MasterMission_Event()) return;
  InitTower();
}

std::string Key_UI_Multi_Event_Popup_Golden::GetOpenAnimationClipName() const {
  return IsProgressFull() ? ProgressFullAnimationClipName
                          : Popup_UI_Base_Multi_Event::GetOpenAnimationClipName();
}

std::string Key_UI_Multi_Event_Popup_Golden::GetOpenAnimationStateName() const {
  return IsProgressFull() ? ProgressFullAnimationStateName
                          : Popup_UI_Base_Multi_Event::GetOpenAnimationStateName();
}

// Needs a master: CreateContents and its helpers dereference it without a test, relying on the
// check in OnEnter. The rows must exist before ScrollAsync starts, since it measures the content
// they fill.
void Key_UI_Multi_Event_Popup_Golden::InitTower() {
  if (IsProgressFull()) PlaySoundCode(ProgressFullSound);
  SetCacheCanvasRect();
  CreateContents();
  SetTowerButton();
  eng::task::Forget(ScrollAsync(eng::ObjPtr<Key_UI_Multi_Event_Popup_Golden>(this)));
}

// The background is placed again on each update, so it follows the scroll view whether a drag or
// code moved it. No scroll listener is needed here.
void Key_UI_Multi_Event_Popup_Golden::OnUpdate(float deltaTime) {
  Popup_UI_Base_Multi_Event::OnUpdate(deltaTime);
  ScrollBg();
}

void Key_UI_Multi_Event_Popup_Golden::OnExit() {
  // Taken first: the exit may destroy the popup.
  const std::string fullSound = ProgressFullSound;
  Popup_UI_Base_Multi_Event::OnExit();
  auto& sound = UIKit::Manager_Sound::Instance();
  // Works on the local copy alone, as the popup may be gone by now. The sound is stopped only
  // while it is playing, so that it does not outlast the popup.
  if (!fullSound.empty() && sound.IsPlayingSound(false, fullSound)) sound.StopEfx(fullSound);
}

// The slider value set here is also the input of ScrollAsync, which reads it back to find where to
// scroll. The text shows the raw counts of the current goal, not the share of the whole tower.
void Key_UI_Multi_Event_Popup_Golden::SetProgressGauge() {
  const Shared::Mission_Event* master = MasterMission_Event();
  if (!master) return;
  if (ProgressGaugeSlider) ProgressGaugeSlider->SetValue(ToGaugeRatio(*master));
  if (ProgressText) {
    ProgressText->SetText(std::to_string(master->currentValue) + "/" +
                          std::to_string(master->targetValue));
  }
  if (CurrentRewardAmount && !master->multiRoundRewards.empty())
    CurrentRewardAmount->Set(&master->multiRoundRewards[0]);
}

void Key_UI_Multi_Event_Popup_Golden::SetCacheCanvasRect() {
  // Looked up once and then kept. If the UI manager or canvas was not there, the handle stays
  // empty, the height readers use 0, and the next enter tries again.
  if (_canvasRect) return;
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  eng::Canvas* canvas = ui ? ui->GetCanvas(eUILayer::BASE) : nullptr;
  if (canvas) _canvasRect = eng::ObjPtr<eng::LayoutRect>(canvas->GetLayoutRect());
}

void Key_UI_Multi_Event_Popup_Golden::ClearContents() {
  // A reused popup builds its tower again from nothing.
  for (auto& row : _roundList) {
    // Destroyed at once rather than deferred, so that the old rows are gone before CreateContents
    // puts new ones under the same content object. A handle that is already empty is skipped.
    if (row) eng::DestroyImmediate(row->GetSceneObject());
  }
  for (auto& marker : _markers) {
    if (marker) eng::DestroyImmediate(marker->GetSceneObject());
  }
  for (auto* piece : {&_top, &_bottom}) {
    if (*piece) eng::DestroyImmediate((*piece)->GetSceneObject());
  }
  _roundList.clear();
  _markers.clear();
  _top = {};
  _bottom = {};
}

void Key_UI_Multi_Event_Popup_Golden::CreateContents() {
  ClearContents();
  if (!Scroll || !Scroll->Content()) {
    eng::Log::Error("Scroll == null");
    return;
  }
  const Shared::Mission_Event& master = *MasterMission_Event();
  eng::SceneObject* content = Scroll->Content()->GetSceneObject();
  ResourcesLoader* loader = ResourcesLoader::Instance();
  _top = eng::ObjPtr<eng::LayoutRect>(loader->Instantiate<eng::LayoutRect>(Top, content));
  float heightSum = 0.0f;
  float rowHeight = 0.0f;
  const int32_t rounds = static_cast<int32_t>(master.multiRoundRewardsTotal.size());
  // Counts down because children are added in order and the first one stands highest: with 3
  // rounds the rows are created as 3, 2, 1. The top piece comes before the loop and the bottom
  // piece after it for the same reason.
  for (int32_t round = rounds; round >= 1; --round) {
    Event::RoundUnit* row = loader->Instantiate<Event::RoundUnit>(Mid, content);
    if (!row) continue;
    row->Init(round, master);
    _roundList.emplace_back(row);
    // Holds the height of the last row created, normally round 1, the one next to the bottom
    // piece. SetGaugeBar needs that row's height to place the gauge's foot.
    rowHeight = row->GetHeight();
    heightSum += rowHeight;
  }
  _bottom = eng::ObjPtr<eng::LayoutRect>(loader->Instantiate<eng::LayoutRect>(Bottom, content));
  // The order counts: the bottom piece must exist because its height is read here, and the gauge
  // must have its size and position before SetCarpet, which goes through GaugeBarPosY.
  SetGaugeBar(heightSum, rowHeight);
  CreateMarker(heightSum);
  SetCarpet();
}

void Key_UI_Multi_Event_Popup_Golden::SetGaugeBar(float heightSum, float rowHeight) {
  if (!GaugeRoot) return;
  GaugeRoot->GetSceneObject()->SetAsLastSibling();
  const eng::Vector2 position = GaugeRoot->AnchoredPosition();
  // The half-row shift makes a finished round land on the middle of its row. With a bottom piece
  // of 200 and three rows of 300, the gauge starts at 200 - 150 = 50 and is 900 high; one round
  // done gives 50 + 300 = 350, which is 200 + 150, the middle of row 1.
  GaugeRoot->SetAnchoredPosition(
      {position.x, golden_key_popup::Height(_bottom.Get()) - 0.5f * rowHeight});
  GaugeRoot->SetSizeDelta({GaugeRoot->SizeDelta().x, heightSum});
}

void Key_UI_Multi_Event_Popup_Golden::CreateMarker(float heightSum) {
  if (!GaugeMarker) return;
  const int32_t rounds = static_cast<int32_t>(MasterMission_Event()->multiRoundRewardsTotal.size());
  eng::SceneObject* parent =
      GaugeMarker->GetSceneObject()->GetTransform()->Parent()
          ? GaugeMarker->GetSceneObject()->GetTransform()->Parent()->GetSceneObject()
          : nullptr;
  const float x = GaugeMarker->AnchoredPosition().x;
  // N rounds have N - 1 inner boundaries, so neither end of the gauge gets a marker. With 4 rounds
  // and a height of 1200 the copies stand at 300, 600 and 900.
  for (int32_t i = 1; i < rounds; ++i) {
    eng::SceneObject* copy = eng::Instantiate(GaugeMarker->GetSceneObject(), parent);
    // The copy is switched on explicitly, so the marker it is made from can itself be inactive.
    copy->SetActive(true);
    auto* rect = copy->GetComponent<eng::LayoutRect>();
    rect->SetAnchoredPosition({x, static_cast<float>(i) / static_cast<float>(rounds) * heightSum});
    _markers.emplace_back(rect);
  }
}

// Ratio 0 gives the gauge's foot and 1 its upper end. The result depends on the size and position
// set by SetGaugeBar, so call it only after that.
float Key_UI_Multi_Event_Popup_Golden::GaugeBarPosY(float ratio) const {
  if (!GaugeRoot) return 0.0f;
  return golden_key_popup::Height(GaugeRoot.Get()) * ratio + GaugeRoot->AnchoredPosition().y;
}

// With a canvas of 1000 and content of 3000, y = 1500 gives (1500 - 500) / 2000 = 0.5. A y of 500
// gives 0 and 2500 gives 1; heights nearer to the ends fall outside 0 to 1, and the caller clamps
// them.
float Key_UI_Multi_Event_Popup_Golden::ToRatio(float y) const {
  const float canvas = _canvasRect ? _canvasRect->GetRect().height : 0.0f;
  const float content =
      Scroll && Scroll->Content() ? golden_key_popup::Height(Scroll->Content()) : 0.0f;
  // Content exactly as high as the canvas has nothing to scroll, and the division below would be
  // by zero.
  if (content - canvas == 0.0f) return 0.0f;
  return (y - 0.5f * canvas) / (content - canvas);
}

// The carpet rests at the end of the last finished round: in round 3 of 4 the ratio is 2 / 4 =
// 0.5. The count of rounds is raised to at least 1 to keep the division valid. Being made last
// sibling after the gauge, it follows both rows and gauge.
void Key_UI_Multi_Event_Popup_Golden::SetCarpet() {
  if (!CarpetRoot) return;
  const Shared::Mission_Event& master = *MasterMission_Event();
  const float rounds =
      static_cast<float>(std::max<std::size_t>(master.multiRoundRewardsTotal.size(), 1));
  CarpetRoot->GetSceneObject()->SetAsLastSibling();
  const eng::Vector2 position = CarpetRoot->AnchoredPosition();
  CarpetRoot->SetAnchoredPosition(
      {position.x, GaugeBarPosY(static_cast<float>(master.multiRoundCurrent - 1) / rounds)});
}

// One condition drives both objects in opposite ways, so the two are not shown together.
void Key_UI_Multi_Event_Popup_Golden::SetTowerButton() {
  if (PlayNow) PlayNow->SetActive(!CanCollect());
  if (Collect) Collect->SetActive(CanCollect());
}

void Key_UI_Multi_Event_Popup_Golden::ScrollBg() {
  if (!Scroll) return;
  const float v = Scroll->VerticalNormalizedPosition();
  const float canvas = _canvasRect ? _canvasRect->GetRect().height : 0.0f;
  for (const auto& layer : BgArray) {
    if (!layer) continue;
    const float h = golden_key_popup::Height(layer.Get());
    // Clamped because a scroll view can report a position beyond 0 to 1 while it is dragged past
    // its end, which would push the layer off the canvas edge.
    const float t = golden_key_popup::Clamp01(1.0f - v);
    // Moves the layer by its own excess over the canvas. With a canvas of 1000 and a layer of
    // 1600, y is -600 at the top (v = 1), -300 halfway and 0 at the bottom. A layer shorter than
    // the content therefore moves less than the rows do.
    const float y = (canvas - h) + (0.0f - (canvas - h)) * t;
    layer->SetAnchoredPosition({layer->AnchoredPosition().x, y});
  }
}

// Static and given a handle, so that nothing is reached through a bare this after a wait. Each
// co_await must be followed by a new test of self.
eng::task::Task<void> Key_UI_Multi_Event_Popup_Golden::ScrollAsync(
    eng::ObjPtr<Key_UI_Multi_Event_Popup_Golden> self) {
  // The rows were only just created; waiting a frame lets the layout settle before the content
  // height is read in ToRatio.
  co_await eng::task::NextFrame();
  if (!self) co_return;
  if (self->Scroll && self->ProgressGaugeSlider) {
    const float target = self->ToRatio(self->GaugeBarPosY(self->ProgressGaugeSlider->Value()));
    self->Scroll->SetVerticalNormalizedPosition(golden_key_popup::Clamp01(target));
  }
  co_await eng::task::DelayMs(500);
  // Whether the prize can be collected is asked after the pause, so a change during that half
  // second counts.
  if (!self || !self->CanCollect() || !self->CarpetRoot || !self->MasterMission_Event()) co_return;
  const Shared::Mission_Event& master = *self->MasterMission_Event();
  const float rounds =
      static_cast<float>(std::max<std::size_t>(master.multiRoundRewardsTotal.size(), 1));
  const float start = self->CarpetRoot->AnchoredPosition().y;
  // One round above the place chosen by SetCarpet: in round 3 of 4 the carpet goes from ratio 0.5
  // to 0.75. Start and end are plain numbers, so the slide no longer needs the master reference
  // once it is waiting.
  const float end = self->GaugeBarPosY(static_cast<float>(master.multiRoundCurrent) / rounds);
  co_await DoScroll(self, golden_key_popup::CarpetMover(self->CarpetRoot), start, end, 1.0f);
}

// The handle serves only to end the loop when the popup goes away; the movement itself is left to
// apply. Both are taken by value because the coroutine keeps running after the call that started
// it has returned.
eng::task::Task<void> Key_UI_Multi_Event_Popup_Golden::DoScroll(
    eng::ObjPtr<Key_UI_Multi_Event_Popup_Golden> self, std::function<void(float)> apply,
    float start, float end, float duration) {
  const eng::AnimationCurve curve = eng::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  float elapsed = 0.0f;
  while (elapsed < duration) {
    if (!self) co_return;
    // The curve turns the share of time passed into a share of the distance, slow at both ends.
    // Halfway through, a move from 100 to 300 is at 200.
    apply(start + (end - start) * golden_key_popup::Clamp01(curve.Evaluate(elapsed / duration)));
    co_await eng::task::NextFrame();
    elapsed += eng::Time::DeltaTime();
  }
}

// Points the handles of a cloned popup at the clone's own objects. A new template handle has to be
// added here too, including one nested in a struct, as with Title. The canvas, rows and markers
// are not listed, as they are filled in at run time.
void Key_UI_Multi_Event_Popup_Golden::RemapReferences(const eng::ObjectRemap& remap) {
  Cloneable::RemapReferences(remap);
  remap.Remap(Title.TitleDescText);
  remap.Remap(Scroll);
  for (auto& layer : BgArray) remap.Remap(layer);
  remap.Remap(GaugeRoot);
  remap.Remap(GaugeMarker);
  remap.Remap(CarpetRoot);
  remap.Remap(ProgressGaugeSlider);
  remap.Remap(ProgressText);
  remap.Remap(CurrentRewardAmount);
  remap.Remap(PlayNow);
  remap.Remap(Collect);
}

// --- Golden-key box ---

const Prize_UI_Multi_Event_Popup_Golden_Keyr_Round::Resource_Icon*
Prize_UI_Multi_Event_Popup_Golden_Keyr_Round::IconOf(int32_t round) const {
  // The first matching entry wins if a round is listed twice. The returned pointer refers into
  // Icons, so it is valid only as long as that list is not changed.
  for (const Resource_Icon& icon : Icons) {
    if (icon.Round == round) return &icon;
  }
  return Icons.empty() ? nullptr : &Icons.front();
}

void Prize_UI_Multi_Event_Popup_Golden_Keyr_Round::Init(
    int32_t round, eRoundState state, int32_t missionCurrentValue, int32_t targetValue,
    const std::vector<Shared::ItemTypeValue>& rewardItemList) {
  Prize_UI_Base_Multi_Event_Popup_Round::Init(round, state, missionCurrentValue, targetValue,
                                              rewardItemList);
  // Only a received round counts as opened; a current round whose goal is reached still shows the
  // closed box.
  const bool opened = state == eRoundState::Received;
  if (OpenFx) OpenFx->SetActive(opened);
  const Resource_Icon* icon = IconOf(round);
  // IconOf returns null only for an empty list; the box then keeps the picture it already has.
  if (!ImageBox || !icon) return;
  ImageBox->SetSprite(
      ResourcesLoader::Instance()->Load<eng::Sprite>(opened ? icon->Open : icon->Default));
}

void Prize_UI_Multi_Event_Popup_Golden_Keyr_Round::RemapReferences(const eng::ObjectRemap& remap) {
  Cloneable::RemapReferences(remap);
  remap.Remap(ImageBox);
  remap.Remap(OpenFx);
}

// --- Cash-out elevator ---

namespace elevator_popup {

void Show(const eng::ObjPtr<eng::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// One of three pictures, by a number mod 3.
void Building(const eng::ObjPtr<eng::SceneObject>& one, const eng::ObjPtr<eng::SceneObject>& two,
              const eng::ObjPtr<eng::SceneObject>& three, int32_t number) {
  // In C++ the remainder of a negative number is negative, so 3 is added and the remainder taken
  // again: -1 gives -1, then 2, and 5 gives 2. The pick is thus 0, 1 or 2 and exactly one picture
  // is chosen.
  const int32_t pick = ((number % 3) + 3) % 3;
  Show(one, pick == 0);
  Show(two, pick == 1);
  Show(three, pick == 2);
}

// The lowest y of the rectangle's world corners and its world height.
std::pair<float, float> WorldSpan(const eng::LayoutRect* rect) {
  if (!rect) return {0.0f, 0.0f};
  // Goes through the corners for both extremes, so their order does not matter. Corners at y 100
  // and 700 give a low of 100 and a height of 600.
  const auto corners = rect->WorldCorners();
  float low = corners[0].y;
  float high = corners[0].y;
  for (const auto& corner : corners) {
    low = std::min(low, corner.y);
    high = std::max(high, corner.y);
  }
  return {low, high - low};
}

}  // namespace elevator_popup

// The prefab carries two full prize sets. Only the chosen one is filled in; the other is hidden
// through its root, so its own parts can keep old values.
void Prize_UI_Multi_Event_Popup_Cashout_Elevator::Init(
    eRoundState state, bool topFloor, const std::vector<Shared::ItemTypeValue>& rewards) {
  const Prize_UI_Cashout_Elevator& prize = topFloor ? TopFloorPrize : NormalPrize;
  elevator_popup::Show(TopFloorRoot, topFloor);
  elevator_popup::Show(NormalRoot, !topFloor);
  elevator_popup::Show(prize.PrizeFxRoot, state == eRoundState::Current);
  elevator_popup::Show(prize.CompleteRoot, state == eRoundState::Received);
  const std::string& animation = state == eRoundState::Current ? ProgressAnimKey : IdleAnimKey;
  if (Anim && !animation.empty()) Anim->Play(animation);
  // Only the first reward is displayed. An empty list leaves the amount as it was.
  if (prize.Prize && !rewards.empty()) prize.Prize->Set(&rewards.front());
  eng::task::Forget(
      Rebuild(eng::ObjPtr<Prize_UI_Multi_Event_Popup_Cashout_Elevator>(this), topFloor));
}

eng::task::Task<void> Prize_UI_Multi_Event_Popup_Cashout_Elevator::Rebuild(
    eng::ObjPtr<Prize_UI_Multi_Event_Popup_Cashout_Elevator> self, bool topFloor) {
  // The layout is rebuilt a frame later, after the amount and the active objects have changed. The
  // prize rectangle is looked up through self only after the test, as the floor may be destroyed
  // in that frame.
  co_await eng::task::NextFrame();
  if (!self) co_return;
  const auto& rect = topFloor ? self->TopFloorPrize.PrizeRect : self->NormalPrize.PrizeRect;
  if (rect) eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rect.Get());
}

void Prize_UI_Multi_Event_Popup_Cashout_Elevator::RemapReferences(const eng::ObjectRemap& remap) {
  Prize_UI_Base_Multi_Event_Popup_Round::RemapReferences(remap);
  remap.Remap(NormalRoot);
  remap.Remap(TopFloorRoot);
  remap.Remap(Anim);
  // Both sets are remapped, because which one is used is known only when Init runs.
  for (Prize_UI_Cashout_Elevator* prize : {&NormalPrize, &TopFloorPrize}) {
    remap.Remap(prize->Prize);
    remap.Remap(prize->PrizeFxRoot);
    remap.Remap(prize->CompleteRoot);
    remap.Remap(prize->PrizeRect);
  }
}

void Top_UI_Multi_Event_Popup_Cashout_Elevator::SetBuilding(int32_t rounds) {
  // The extra 1 continues the floors' cycle, where floor n uses n mod 3. With 5 floors the top
  // floor takes 5 mod 3 = 2, the third picture, and the roof 6 mod 3 = 0, the first.
  elevator_popup::Building(BuildingType1, BuildingType2, BuildingType3, rounds + 1);
}

void Top_UI_Multi_Event_Popup_Cashout_Elevator::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(BuildingType1);
  remap.Remap(BuildingType2);
  remap.Remap(BuildingType3);
}

void Unit_UI_Multi_Event_Popup_Cashout_Elevator_Round::Init(
    int32_t round, int32_t currentRound, bool topFloor,
    const Shared::Reward_Multi_Event_Round_Goal* goal) {
  _round = round;
  elevator_popup::Building(BuildingType1, BuildingType2, BuildingType3, round);
  if (RoundText) RoundText->SetText(std::to_string(round));
  if (RoundPrize) {
    // A round without a goal entry becomes an empty list, so the floor still gets its state and
    // animation while its amount stays untouched.
    const std::vector<Shared::ItemTypeValue> rewards =
        goal ? std::vector<Shared::ItemTypeValue>(goal->rewards.begin(), goal->rewards.end())
             : std::vector<Shared::ItemTypeValue>();
    RoundPrize->Init(List_UI_Round_Prize::GetState(round, currentRound), topFloor, rewards);
  }
}

float Unit_UI_Multi_Event_Popup_Cashout_Elevator_Round::Height() const {
  return RootRect ? RootRect->SizeDelta().y : 0.0f;
}

void Unit_UI_Multi_Event_Popup_Cashout_Elevator_Round::RemapReferences(
    const eng::ObjectRemap& remap) {
  remap.Remap(RootRect);
  remap.Remap(BuildingType1);
  remap.Remap(BuildingType2);
  remap.Remap(BuildingType3);
  remap.Remap(RoundText);
  remap.Remap(RoundPrize);
}

void Elevator_UI_Multi_Event_Popup_Cashout::OnEnter() {
  eng::ObjPtr<Elevator_UI_Multi_Event_Popup_Cashout> self(this);
  Popup_UI_Base_Multi_Event::OnEnter();
  if (!self || !MasterMission_Event()) return;
  if (!_canvasRect) {
    UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
    eng::Canvas* canvas = ui ? ui->GetCanvas(eUILayer::BASE) : nullptr;
    if (canvas) _canvasRect = eng::ObjPtr<eng::LayoutRect>(canvas->GetLayoutRect());
  }
  // CreateContents also sets the slider, whose value ScrollAsync reads, so it has to run first.
  CreateContents();
  eng::task::Forget(ScrollAsync(self));
}

void Elevator_UI_Multi_Event_Popup_Cashout::CreateContents() {
  if (!Scroll || !Scroll->Content()) {
    eng::Log::Error("Scroll == null");
    return;
  }
  // The listener of an earlier opening is taken off before its rows are destroyed. Otherwise a
  // reused popup would collect one more listener each time ScrollAsync adds one.
  if (_onScrolled) Scroll->OnValueChanged().RemoveListener(_onScrolled);
  // A reused popup builds its floors again from nothing.
  for (auto& row : _roundList) {
    if (row) eng::DestroyImmediate(row->GetSceneObject());
  }
  _roundList.clear();
  if (_top) eng::DestroyImmediate(_top->GetSceneObject());
  _top = {};
  const Shared::Mission_Event& master = *MasterMission_Event();
  const int32_t rounds = static_cast<int32_t>(master.multiRoundRewardsTotal.size());
  eng::SceneObject* content = Scroll->Content()->GetSceneObject();
  ResourcesLoader* loader = ResourcesLoader::Instance();
  _top = eng::ObjPtr<Top_UI_Multi_Event_Popup_Cashout_Elevator>(
      loader->Instantiate<Top_UI_Multi_Event_Popup_Cashout_Elevator>(Top, content));
  if (_top) _top->SetBuilding(rounds);
  float heightSum = 0.0f;
  for (int32_t round = rounds; round >= 1; --round) {
    auto* row = loader->Instantiate<Unit_UI_Multi_Event_Popup_Cashout_Elevator_Round>(Mid, content);
    if (!row) continue;
    // The highest round is the top floor and gets the special prize set. With a single round that
    // is round 1.
    row->Init(round, master.multiRoundCurrent, round == rounds, master.GetRoundInfo(round));
    _roundList.emplace_back(row);
    heightSum += row->Height();
  }
  if (GaugeRoot) {
    GaugeRoot->GetSceneObject()->SetAsLastSibling();
    GaugeRoot->SetSizeDelta({GaugeRoot->SizeDelta().x, heightSum});
  }
  if (ProgressGaugeSlider) {
    const float height = GaugeRoot ? GaugeRoot->SizeDelta().y : 0.0f;
    // Turns the lowest allowed handle height into a ratio. With a minimum of 55 and a gauge 1100
    // high it is 0.05, so progress of 0.02 is shown as 0.05 while 0.3 stays. A gauge without
    // height gives 0 instead of a division by zero.
    const float least = height > 0.0f ? MinHandleRectPosY / height : 0.0f;
    ProgressGaugeSlider->SetValue(
        std::max(Key_UI_Multi_Event_Popup_Golden::ToGaugeRatio(master), least));
  }
}

void Elevator_UI_Multi_Event_Popup_Cashout::SetProgressGauge() {
  const Shared::Mission_Event* master = MasterMission_Event();
  // The slider is left alone here because its lower limit depends on the gauge height, known only
  // once CreateContents has built the floors.
  if (!master || !ProgressText) return;
  ProgressText->SetText(Util::FoundationPorts::GetStringFormat(
      "mission_repeat_progress_text", master->currentValue, master->targetValue));
}

void Elevator_UI_Multi_Event_Popup_Cashout::SetTitleSub(Shared::EVENT_GOAL_TYPE type) {
  using Shared::EVENT_GOAL_TYPE;
  std::string first;
  std::string second;
  switch (type) {
    case EVENT_GOAL_TYPE::PLAY:
    case EVENT_GOAL_TYPE::LEAGUEPLAY:
      first = "mission_multi_event_point_desc_play_league_1";
      second = "mission_multi_event_point_desc_play_league_2";
      break;
    case EVENT_GOAL_TYPE::ENTRY_FEE_CASH:
    case EVENT_GOAL_TYPE::ENTRY_FEE_GEM:
      first = "score_cashoutelevator_popup_entry_fee_title_desc_text";
      break;
    case EVENT_GOAL_TYPE::WIN_PRIZE_CASH:
    case EVENT_GOAL_TYPE::WIN_PRIZE_GEM:
      first = "score_cashoutelevator_popup_win_prize_title_desc_text";
      break;
    default:
      break;
  }
  // A goal type without any subtitle key hides the whole block. With one key, the loop below hides
  // just the line whose key is empty.
  if (first.empty() && second.empty()) {
    elevator_popup::Show(TitleSubRoot, false);
    return;
  }
  // The pairs hold pointers, so the labels and keys themselves are used, not copies.
  for (auto [text, key] : {std::pair{&TitleSub1, &first}, std::pair{&TitleSub2, &second}}) {
    if (!*text) continue;
    (*text)->GetSceneObject()->SetActive(!key->empty());
    if (!key->empty()) (*text)->SetText(Util::FoundationPorts::GetString(*key));
  }
}

void Elevator_UI_Multi_Event_Popup_Cashout::SetEventPointDesc() {
  using Shared::EVENT_GOAL_TYPE;
  const auto sub = GetSubMission();
  if (!sub) return;
  SetTitleSub(sub->eventType);
  const EVENT_GOAL_TYPE type = sub->eventType;
  const bool play = type == EVENT_GOAL_TYPE::PLAY || type == EVENT_GOAL_TYPE::LEAGUEPLAY;
  elevator_popup::Show(PlayLeagueDescRoot, play);
  elevator_popup::Show(EventPointRatioDescRoot, !play);
  // The point ratio does not apply to play goals, so its labels, currency and text are left
  // untouched.
  if (play) return;
  const bool entryFee =
      type == EVENT_GOAL_TYPE::ENTRY_FEE_CASH || type == EVENT_GOAL_TYPE::ENTRY_FEE_GEM;
  const bool winPrize =
      type == EVENT_GOAL_TYPE::WIN_PRIZE_CASH || type == EVENT_GOAL_TYPE::WIN_PRIZE_GEM;
  // For any other goal type both labels stay as they are.
  if (entryFee || winPrize) {
    elevator_popup::Show(EntryFeeLableImage, entryFee);
    elevator_popup::Show(WinPrizeLableImage, winPrize);
  }
  if (CurrencyRatio) {
    const bool cash =
        type == EVENT_GOAL_TYPE::ENTRY_FEE_CASH || type == EVENT_GOAL_TYPE::WIN_PRIZE_CASH;
    // Shows how much of the currency the sub mission asks for, while the text below gives its
    // first reward's value. A target of 10 in cash with a first reward of 5 reads as cash 10
    // beside a text built with 5. Types that are not cash are shown as gems.
    CurrencyRatio->Set(cash ? Shared::REWARD_TYPE::CASH : Shared::REWARD_TYPE::GEM,
                       rt::Decimal(sub->targetValue));
  }
  if (!sub->rewards.empty() && EventPointRatio) {
    EventPointRatio->SetText(
        Util::FoundationPorts::GetStringFormat(EventPointRatioKey, sub->rewards[0].value));
  }
}

float Elevator_UI_Multi_Event_Popup_Cashout::GaugeBarPosY(float ratio) const {
  if (!GaugeRoot) return 0.0f;
  // Unlike the tower's gauge, this one keeps the y given in the template; only its height is set
  // from the floors.
  return GaugeRoot->SizeDelta().y * ratio + GaugeRoot->AnchoredPosition().y;
}

float Elevator_UI_Multi_Event_Popup_Cashout::ToRatio(float y) const {
  const float canvas = _canvasRect ? _canvasRect->GetRect().height : 0.0f;
  const float content = Scroll && Scroll->Content() ? Scroll->Content()->SizeDelta().y : 0.0f;
  if (content - canvas == 0.0f) return 0.0f;
  return (y - 0.5f * canvas) / (content - canvas);
}

void Elevator_UI_Multi_Event_Popup_Cashout::ScrollBg() {
  if (!Scroll) return;
  const float v = Scroll->VerticalNormalizedPosition();
  const float canvas = _canvasRect ? _canvasRect->GetRect().height : 0.0f;
  for (const auto& layer : BgArray) {
    if (!layer) continue;
    const float h = layer->SizeDelta().y;
    const float t = golden_key_popup::Clamp01(1.0f - v);
    // Same path as the tower's background in a shorter form. With a canvas of 1000, a layer of
    // 1500 and v = 0.4, t is 0.6 and y is -500 * 0.4 = -200.
    layer->SetAnchoredPosition({layer->AnchoredPosition().x, (canvas - h) * (1.0f - t)});
  }
}

eng::task::Task<void> Elevator_UI_Multi_Event_Popup_Cashout::ScrollAsync(
    eng::ObjPtr<Elevator_UI_Multi_Event_Popup_Cashout> self) {
  co_await eng::task::NextFrame();
  if (!self || !self->Scroll || !self->Scroll->Content()) co_return;
  // Both heights are taken in world units, so content and viewport can be compared even if their
  // scales differ.
  const float content = elevator_popup::WorldSpan(self->Scroll->Content()).second;
  const float viewport = elevator_popup::WorldSpan(self->Scroll->Viewport()).second;
  if (content <= viewport) co_return;  // it fits: no scroll at all
  const float value = self->ProgressGaugeSlider ? self->ProgressGaugeSlider->Value() : 0.0f;
  self->Scroll->SetVerticalNormalizedPosition(
      golden_key_popup::Clamp01(self->ToRatio(self->GaugeBarPosY(value))));
  // Called once by hand because the listener is added only afterwards and would miss the jump just
  // made.
  self->ScrollBg();
  eng::ObjPtr<Elevator_UI_Multi_Event_Popup_Cashout> held = self;
  // The lambda captures a handle, so a scroll event after the popup's end does nothing. The
  // delegate is kept in a member because CreateContents needs that same one to remove it.
  self->_onScrolled = rt::Delegate<void(eng::Vector2)>([held](eng::Vector2) {
    if (held) held->ScrollBg();
  });
  self->Scroll->OnValueChanged().AddListener(self->_onScrolled);
}

void Elevator_UI_Multi_Event_Popup_Cashout::RemapReferences(const eng::ObjectRemap& remap) {
  Cloneable::RemapReferences(remap);
  remap.Remap(Scroll);
  for (auto& layer : BgArray) remap.Remap(layer);
  remap.Remap(GaugeRoot);
  remap.Remap(ProgressGaugeSlider);
  remap.Remap(ProgressText);
  remap.Remap(EntryFeeLableImage);
  remap.Remap(WinPrizeLableImage);
  remap.Remap(TitleSubRoot);
  remap.Remap(TitleSub1);
  remap.Remap(TitleSub2);
}

}  // namespace Corvel::UI::Popup
