#include "events/popups/scrolled_multi_event_popups.h"

#include <algorithm>

#include "data/client/manager_client_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/time.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/ui_manager.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::UI::Popup {

namespace golden_key_popup {

float Height(const eng::LayoutRect* rect) { return rect ? rect->SizeDelta().y : 0.0f; }

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Moves the carpet's y, held by handle.
std::function<void(float)> CarpetMover(eng::ObjPtr<eng::LayoutRect> carpet) {
  return [carpet](float y) {
    if (carpet) carpet->SetAnchoredPosition({carpet->AnchoredPosition().x, y});
  };
}

}  // namespace golden_key_popup

float Key_UI_Multi_Event_Popup_Golden::ToGaugeRatio(const Shared::Mission_Event& master) {
  const float rounds = static_cast<float>(master.multiRoundRewardsTotal.size());
  if (rounds <= 0.0f) return 0.0f;
  float ratio = 0.0f;
  for (const Shared::Reward_Multi_Event_Round_Goal& goal : master.multiRoundRewardsTotal) {
    if (goal.round < master.multiRoundCurrent) {
      ratio += 1.0f / rounds;
    } else if (goal.round == master.multiRoundCurrent) {
      const float share = master.targetValue <= 0 ? 1.0f
                                                  : static_cast<float>(master.currentValue) /
                                                        static_cast<float>(master.targetValue);
      ratio += share / rounds;
    }
  }
  return ratio;
}

bool Key_UI_Multi_Event_Popup_Golden::IsProgressFull() const {
  const Shared::Mission_Event* master = MasterMission_Event();
  return master && master->currentValue >= master->targetValue;
}

void Key_UI_Multi_Event_Popup_Golden::OnEnter() {
  // The master first, so that the open animation sees its progress.
  int32_t eventIndex = 0;
  if (TryGetParam("EventIndex", eventIndex)) {
    const auto& missions = Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info();
    _masterMission_Event = missions ? missions->GetData(eventIndex) : nullptr;
  }
  eng::ObjPtr<Key_UI_Multi_Event_Popup_Golden> self(this);
  Popup_UI_Base_Multi_Event::OnEnter();
  if (!self || !MasterMission_Event()) return;
  InitTower();
}

std::string Key_UI_Multi_Event_Popup_Golden::GetOpenAnimationClipName() const {
  return IsProgressFull() ? ProgressFullAnimationClipName : Popup_UI_Base_Multi_Event::GetOpenAnimationClipName();
}

std::string Key_UI_Multi_Event_Popup_Golden::GetOpenAnimationStateName() const {
  return IsProgressFull() ? ProgressFullAnimationStateName : Popup_UI_Base_Multi_Event::GetOpenAnimationStateName();
}

void Key_UI_Multi_Event_Popup_Golden::InitTower() {
  if (IsProgressFull()) PlaySoundCode(ProgressFullSound);
  SetCacheCanvasRect();
  CreateContents();
  SetTowerButton();
  eng::task::Forget(ScrollAsync(eng::ObjPtr<Key_UI_Multi_Event_Popup_Golden>(this)));
}

void Key_UI_Multi_Event_Popup_Golden::OnUpdate(float deltaTime) {
  Popup_UI_Base_Multi_Event::OnUpdate(deltaTime);
  ScrollBg();
}

void Key_UI_Multi_Event_Popup_Golden::OnExit() {
  Popup_UI_Base_Multi_Event::OnExit();
  auto& sound = UIKit::Manager_Sound::Instance();
  if (!ProgressFullSound.empty() && sound.IsPlayingSound(false, ProgressFullSound)) sound.StopEfx(ProgressFullSound);
}

void Key_UI_Multi_Event_Popup_Golden::SetProgressGauge() {
  const Shared::Mission_Event* master = MasterMission_Event();
  if (!master) return;
  if (ProgressGaugeSlider) ProgressGaugeSlider->SetValue(ToGaugeRatio(*master));
  if (ProgressText) {
    ProgressText->SetText(std::to_string(master->currentValue) + "/" + std::to_string(master->targetValue));
  }
  if (CurrentRewardAmount && !master->multiRoundRewards.empty()) CurrentRewardAmount->Set(&master->multiRoundRewards[0]);
}

void Key_UI_Multi_Event_Popup_Golden::SetCacheCanvasRect() {
  if (_canvasRect) return;
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  eng::Canvas* canvas = ui ? ui->GetCanvas(eUILayer::BASE) : nullptr;
  if (canvas) _canvasRect = eng::ObjPtr<eng::LayoutRect>(canvas->GetLayoutRect());
}

void Key_UI_Multi_Event_Popup_Golden::ClearContents() {
  // A reused popup builds its tower again from nothing.
  for (auto& row : _roundList) {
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
  for (int32_t round = rounds; round >= 1; --round) {
    Event::RoundUnit* row = loader->Instantiate<Event::RoundUnit>(Mid, content);
    if (!row) continue;
    row->Init(round, master);
    _roundList.emplace_back(row);
    rowHeight = row->GetHeight();
    heightSum += rowHeight;
  }
  _bottom = eng::ObjPtr<eng::LayoutRect>(loader->Instantiate<eng::LayoutRect>(Bottom, content));
  SetGaugeBar(heightSum, rowHeight);
  CreateMarker(heightSum);
  SetCarpet();
}

void Key_UI_Multi_Event_Popup_Golden::SetGaugeBar(float heightSum, float rowHeight) {
  if (!GaugeRoot) return;
  GaugeRoot->GetSceneObject()->SetAsLastSibling();
  const eng::Vector2 position = GaugeRoot->AnchoredPosition();
  GaugeRoot->SetAnchoredPosition({position.x, golden_key_popup::Height(_bottom.Get()) - 0.5f * rowHeight});
  GaugeRoot->SetSizeDelta({GaugeRoot->SizeDelta().x, heightSum});
}

void Key_UI_Multi_Event_Popup_Golden::CreateMarker(float heightSum) {
  if (!GaugeMarker) return;
  const int32_t rounds = static_cast<int32_t>(MasterMission_Event()->multiRoundRewardsTotal.size());
  eng::SceneObject* parent = GaugeMarker->GetSceneObject()->GetTransform()->Parent()
                                 ? GaugeMarker->GetSceneObject()->GetTransform()->Parent()->GetSceneObject()
                                 : nullptr;
  const float x = GaugeMarker->AnchoredPosition().x;
  for (int32_t i = 1; i < rounds; ++i) {
    eng::SceneObject* copy = eng::Instantiate(GaugeMarker->GetSceneObject(), parent);
    copy->SetActive(true);
    auto* rect = copy->GetComponent<eng::LayoutRect>();
    rect->SetAnchoredPosition({x, static_cast<float>(i) / static_cast<float>(rounds) * heightSum});
    _markers.emplace_back(rect);
  }
}

float Key_UI_Multi_Event_Popup_Golden::GaugeBarPosY(float ratio) const {
  if (!GaugeRoot) return 0.0f;
  return golden_key_popup::Height(GaugeRoot.Get()) * ratio + GaugeRoot->AnchoredPosition().y;
}

float Key_UI_Multi_Event_Popup_Golden::ToRatio(float y) const {
  const float canvas = _canvasRect ? _canvasRect->GetRect().height : 0.0f;
  const float content = Scroll && Scroll->Content() ? golden_key_popup::Height(Scroll->Content()) : 0.0f;
  if (content - canvas == 0.0f) return 0.0f;
  return (y - 0.5f * canvas) / (content - canvas);
}

void Key_UI_Multi_Event_Popup_Golden::SetCarpet() {
  if (!CarpetRoot) return;
  const Shared::Mission_Event& master = *MasterMission_Event();
  const float rounds = static_cast<float>(std::max<std::size_t>(master.multiRoundRewardsTotal.size(), 1));
  CarpetRoot->GetSceneObject()->SetAsLastSibling();
  const eng::Vector2 position = CarpetRoot->AnchoredPosition();
  CarpetRoot->SetAnchoredPosition({position.x, GaugeBarPosY(static_cast<float>(master.multiRoundCurrent - 1) / rounds)});
}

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
    const float t = golden_key_popup::Clamp01(1.0f - v);
    const float y = (canvas - h) + (0.0f - (canvas - h)) * t;
    layer->SetAnchoredPosition({layer->AnchoredPosition().x, y});
  }
}

eng::task::Task<void> Key_UI_Multi_Event_Popup_Golden::ScrollAsync(eng::ObjPtr<Key_UI_Multi_Event_Popup_Golden> self) {
  co_await eng::task::NextFrame();
  if (!self) co_return;
  if (self->Scroll && self->ProgressGaugeSlider) {
    const float target = self->ToRatio(self->GaugeBarPosY(self->ProgressGaugeSlider->Value()));
    self->Scroll->SetVerticalNormalizedPosition(golden_key_popup::Clamp01(target));
  }
  co_await eng::task::DelayMs(500);
  if (!self || !self->CanCollect() || !self->CarpetRoot || !self->MasterMission_Event()) co_return;
  const Shared::Mission_Event& master = *self->MasterMission_Event();
  const float rounds = static_cast<float>(std::max<std::size_t>(master.multiRoundRewardsTotal.size(), 1));
  const float start = self->CarpetRoot->AnchoredPosition().y;
  const float end = self->GaugeBarPosY(static_cast<float>(master.multiRoundCurrent) / rounds);
  co_await DoScroll(self, golden_key_popup::CarpetMover(self->CarpetRoot), start, end, 1.0f);
}

eng::task::Task<void> Key_UI_Multi_Event_Popup_Golden::DoScroll(eng::ObjPtr<Key_UI_Multi_Event_Popup_Golden> self,
                                                                 std::function<void(float)> apply, float start,
                                                                 float end, float duration) {
  const eng::AnimationCurve curve = eng::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  float elapsed = 0.0f;
  while (elapsed < duration) {
    if (!self) co_return;
    apply(start + (end - start) * golden_key_popup::Clamp01(curve.Evaluate(elapsed / duration)));
    co_await eng::task::NextFrame();
    elapsed += eng::Time::DeltaTime();
  }
}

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

}  // namespace Corvel::UI::Popup
