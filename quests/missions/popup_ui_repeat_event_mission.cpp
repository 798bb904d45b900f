/*
 * Shows a repeating event mission in a popup: the progress of the current round, its reward, the
 * grand prize and, in the fuller popup, a scrolling list of sub-missions. Init looks the master
 * event up by index and keeps it in _masterMission_Event, which the mission list and the
 * collectable rewards are then built from, so it has to be set before either of them. The scroll
 * controller turns its data list into boxed rows, and each row cell unboxes its mission and words
 * the goal through GetGoalTypeDesc. Collecting hands the popup to the out-game driver.
 */
#include "quests/missions/popup_ui_repeat_event_mission.h"

#include <algorithm>
#include <utility>

#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/tasks/forget.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/slider.h"
#include "foundation/core/arg_parser.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/outgame_driver_port.h"

namespace Corvel::UI::Popup {

namespace {

using Util::FoundationPorts;
using Goal = Shared::EVENT_GOAL_TYPE;

// An unset reference is skipped, here and in SetText, so a layout may leave out optional parts.
void SetActive(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetText(const eng::ObjPtr<eng::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// The keys of a goal type that shows the goal value: the one and the many form.
struct ValueKeys {
  const char* one;
  const char* many;
};

}  // namespace

// Picks a text key by goal type, then by count: below 2, zero and negatives included, the singular
// text is used and the count is not passed to it. For example, RANK with value "3" and count 5
// formats the rankovercount text with "3" and 5. A goal type without a case gives an empty string.
std::string GetGoalTypeDesc(Goal goalType, const std::string& goalValue, int32_t goalCount) {
  const bool one = goalCount < 2;
  auto withValue = [&](ValueKeys keys) {
    return one ? FoundationPorts::GetStringFormat(keys.one, goalValue)
               : FoundationPorts::GetStringFormat(keys.many, goalValue, goalCount);
  };
  // The play goals: no argument for one, the goal count for many.
  auto withCount = [&](ValueKeys keys) {
    return one ? FoundationPorts::GetString(keys.one)
               : FoundationPorts::GetStringFormat(keys.many, goalCount);
  };
  switch (goalType) {
    case Goal::GEM:
      return withValue({"mission_repeat_popup_condition_prizegem_01",
                        "mission_repeat_popup_condition_prizegemcount_01"});
    case Goal::CASH:
      return withValue({"mission_repeat_popup_condition_prizecash_01",
                        "mission_repeat_popup_condition_prizecashcount_01"});
    case Goal::RANK:
      // A rank above 1 takes the "rankover" texts; rank 1 takes the plain ones. The fallback of 0
      // sends a value that doesn't parse to the plain texts too.
      if (::Util::Runtime::ArgParser::ToInt(goalValue, 0) > 1) {
        return withValue({"mission_repeat_popup_condition_rankover_01",
                          "mission_repeat_popup_condition_rankovercount_01"});
      }
      return withValue({"mission_repeat_popup_condition_rank_01",
                        "mission_repeat_popup_condition_rankcount_01"});
    case Goal::SCORE:
      return withValue({"mission_repeat_popup_condition_score_01",
                        "mission_repeat_popup_condition_scorecount_01"});
    case Goal::PLAY:
      return withCount({"mission_repeat_popup_condition_play_01",
                        "mission_repeat_popup_condition_playcount_01"});
    case Goal::GEMPLAY:
      return withCount({"mission_repeat_popup_condition_playgem_01",
                        "mission_repeat_popup_condition_playgemcount_01"});
    case Goal::CASHPLAY:
      return withCount({"mission_repeat_popup_condition_playcash_01",
                        "mission_repeat_popup_condition_playcashcount_01"});
    default:
      return {};
  }
}

// --- The mission list ---

void Item_UI_Repeat_Event_Mission_List::SetData(const CellDatas& datas) {
  InfinityCell::SetData(datas);
  // With no data, or a box holding another type, the cell returns early and its labels keep the
  // text they had.
  if (datas.empty()) return;
  const Shared::Mission_Event* mission = datas.front().TryGet<Shared::Mission_Event>();
  if (!mission) return;
  SetText(DescText,
          GetGoalTypeDesc(mission->eventType, mission->goalValue.Value(), mission->targetValue));
  SetText(PrizeEventItemCountText,
          mission->rewards.empty() ? std::string("0") : mission->rewards[0].value.ToString());
}

// The base remaps its own references first. A reference field added to this class needs its own
// line here, or it is never passed to the remap.
void Item_UI_Repeat_Event_Mission_List::RemapReferences(const eng::ObjectRemap& remap) {
  InfinityCell::RemapReferences(remap);
  remap.Remap(DescText);
  remap.Remap(PrizeEventItemImage);
  remap.Remap(PrizeEventItemCountText);
}

// Appends to the rows already held, so adding the same list twice doubles it; nothing is drawn
// until AddChild runs.
void Controller_UI_Repeat_Event_Mission_Infinity_Scroll_View::Add(
    const std::vector<Shared::Mission_Event>& list) {
  _dataList.insert(_dataList.end(), list.begin(), list.end());
}

// Clears the view's children only; _dataList is kept, so the same rows can be added again.
void Controller_UI_Repeat_Event_Mission_Infinity_Scroll_View::Clear(bool destroy) {
  if (InfinityScrollView* view = ScrollView()) view->ChildClear(destroy);
}

// Builds one row per mission, all from the view's first prefab. Measuring and adding rows can run
// code that destroys the view, so the handle is tested after each such call before the view is
// used again.
void Controller_UI_Repeat_Event_Mission_Infinity_Scroll_View::AddChild() {
  InfinityScrollView* view = ScrollView();
  if (!view || view->m_Prefabs.empty()) return;
  const eng::ObjPtr<InfinityScrollView> alive(view);
  const CellAsset row = view->m_Prefabs.front();
  const eng::Rect last = view->TemplateRect(row);
  if (!alive) return;
  // A copy: a row's measuring call may destroy the list, or reload it.
  const std::vector<Shared::Mission_Event> rows = _dataList;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Only the last row carries the measured template rect, the others an empty one: with 3 rows,
    // that is index 2.
    view->AddChild(row, i + 1 == rows.size() ? last : eng::Rect(), {rt::Box(rows[i])});
    if (!alive) return;
  }
}

void Controller_UI_Repeat_Event_Mission_Infinity_Scroll_View::EndScrollCallback(
    std::function<void()> callback) {
  // Replaces the callback set before; without a view the new one is dropped.
  if (InfinityScrollView* view = ScrollView()) view->m_EndScrollCallback = std::move(callback);
}

const std::map<int32_t, eng::ObjPtr<InfinityCell>>*
Controller_UI_Repeat_Event_Mission_Infinity_Scroll_View::GetDraws() const {
  InfinityScrollView* view = ScrollView();
  // Points into the view's own map, so the result must not be kept beyond the view's life; null
  // without a view.
  return view ? &view->DrawObject() : nullptr;
}

// --- The league-play popup ---

void Popup_UI_Repeat_Event_League_Play_Mission::Init(int32_t eventIndex) {
  // Reset before the early return below, so a reopened popup accepts a collect click again.
  _collecting = false;
  const auto& container =
      Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info();
  _masterMission_Event = container ? container->GetData(eventIndex) : nullptr;
  if (!_masterMission_Event) return;
  // A copy, so the rest of Init reads one consistent state even if a call below replaces the
  // member.
  const Shared::Mission_Event master = *_masterMission_Event;
  SetEndTime(master.eventEndTime);
  SetMissionList();

  // An event without a grand prize counts as not collected.
  bool grandPrizeCollected = false;
  if (!master.rewards.empty()) {
    if (GrandPrize) GrandPrize->Set(&master.rewards[0]);
    grandPrizeCollected = master.IsGrandPrizeCollected();
  } else {
    SetText(GrandPrizeText, "0");
  }
  if (GrandPrizeCompleteAniamtor) {
    const std::string& state =
        grandPrizeCollected ? GrandPrizeCompleteAnimationKey : GrandPrizeProgressAnimationKey;
    if (!state.empty()) GrandPrizeCompleteAniamtor->Play(state);
  }
  SetText(CollectButtonText,
          FoundationPorts::GetString(grandPrizeCollected ? CloseButtonKey : CollectButtonKey));
  // The current round is still open, so it is not counted: round 3 of 5 shows 2 collected. Once
  // the grand prize is collected all rounds count, and the clamp keeps round 0 from showing -1.
  const int32_t collected =
      grandPrizeCollected ? master.multiRoundMax : std::max(0, master.multiRoundCurrent - 1);
  SetText(GiftCollectedText,
          FoundationPorts::GetStringFormat(CollectedTextKey, collected, master.multiRoundMax));

  // A round goal of 0 is a reached goal: the bar shows full.
  const int32_t goal = master.targetValue;
  // Progress beyond the goal is capped: 7 of 5 shows as 5 of 5 with a ratio of 1.
  const int32_t cur = std::min(master.currentValue, goal);
  const float ratio = goal > 0 ? static_cast<float>(cur) / static_cast<float>(goal) : 1.0f;
  if (ProgressGaugeSlider) ProgressGaugeSlider->SetValue(ratio);
  SetActive(ProgressGaugeFx, ratio > 0);
  SetText(ProgressText, FoundationPorts::GetStringFormat(ProgressTextKey, cur, goal));

  if (!master.multiRoundRewards.empty()) {
    SetNextPrizeRoot(master);
    if (CurrentStepPrize) CurrentStepPrize->Set(&master.multiRoundRewards[0]);
  }
  SetCollectableRewardInfo();
  SetTermsLink(master.termsText.Value(), master.termsUrl.Value());
}

// Rebuilds the list from scratch, so repeated calls don't add rewards twice. A CompleteEventIndex
// of 0 means there is nothing to collect.
void Popup_UI_Repeat_Event_League_Play_Mission::SetCollectableRewardInfo() {
  _collectableRewardList.clear();
  CompleteEventIndex = 0;
  if (!_masterMission_Event) return;
  const Shared::Mission_Event& master = *_masterMission_Event;
  if (master.IsGrandPrizeCollected() || master.multiRoundRewards.empty()) return;
  // Uses the uncapped value, so overshooting the goal counts as reaching it.
  if (master.currentValue >= master.targetValue) {
    _collectableRewardList.insert(_collectableRewardList.end(), master.multiRoundRewards.begin(),
                                  master.multiRoundRewards.end());
    // The last round adds the grand prize after the round's own rewards: at round 5 of 5 with the
    // goal reached both are listed, at round 4 only the round's. CollectsGrandPrize can switch
    // this off.
    if (CollectsGrandPrize() && master.multiRoundCurrent >= master.multiRoundMax &&
        !master.rewards.empty()) {
      _collectableRewardList.insert(_collectableRewardList.end(), master.rewards.begin(),
                                    master.rewards.end());
    }
  }
  CompleteEventIndex = _collectableRewardList.empty() ? 0 : master.eventIndex;
}

void Popup_UI_Repeat_Event_League_Play_Mission::OnClickCollect() {
  // One collection per opening: the flow closes the popup.
  if (_collecting) return;
  // Set before the task starts, so a second click while it runs is ignored. The task is not
  // awaited, and only Init clears the flag.
  _collecting = true;
  eng::task::Forget(UIKit::OutgameDriverPort::Get().OnCollectEventReward(
      eng::ObjPtr<UIKit::UICorvelPopup>(this), true, 0));
}

void Popup_UI_Repeat_Event_League_Play_Mission::RemapReferences(const eng::ObjectRemap& remap) {
  Popup_UI_Base_Event::RemapReferences(remap);
  remap.Remap(GrandPrize);
  remap.Remap(GrandPrizeText);
  remap.Remap(GiftCollectedText);
  remap.Remap(CurrentStepPrize);
  remap.Remap(ProgressGaugeSlider);
  remap.Remap(ProgressGaugeFx);
  remap.Remap(ProgressText);
  remap.Remap(GrandPrizeCompleteAniamtor);
  remap.Remap(CollectButtonText);
}

// --- The repeat mission popup ---

void Popup_UI_Repeat_Event_Mission::SetMissionList() {
  // A missing container or sub-event list still goes on with an empty list, which clears rows left
  // from an earlier event.
  if (!MissionScroll || !_masterMission_Event) return;
  std::vector<Shared::Mission_Event> missions;
  const auto& container =
      Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info();
  if (container) {
    if (auto subs = container->GetSubEventList(_masterMission_Event->eventIndex)) {
      for (const auto& sub : *subs)
        if (sub) missions.push_back(*sub);
    }
  }
  MissionScroll->Set(std::move(missions));
  // Clearing after Set is fine because Clear leaves the data list alone; the old rows have to go
  // before the reload builds new ones.
  MissionScroll->Clear(true);
  MissionScroll->ReLoadData(true);
}

void Popup_UI_Repeat_Event_Mission::SetNextPrizeRoot(const Shared::Mission_Event& master) {
  // Hidden in the last round, as no further prize follows: shown at round 4 of 5, hidden at 5 of
  // 5.
  SetActive(NextPrizeRoot, master.multiRoundCurrent < master.multiRoundMax);
}

void Popup_UI_Repeat_Event_Mission::OpenInfoPopup() {
  const auto paths = App::Path_Outgame_Prefab::Instance();
  if (!paths || !UIManager::IsValidInstance()) return;
  UIParams params;
  // The key constants are passed as they are; no text is looked up here.
  params.Set("INFO_TITLE", std::string(InfoTitleKey));
  params.Set("INFO_DESC", std::string(InfoDescKey));
  UIManager::Instance()->Add<UIBase>(paths->Popup_UI_Common_Guide, eUILayer::BASE, &params);
}

void Popup_UI_Repeat_Event_Mission::RemapReferences(const eng::ObjectRemap& remap) {
  Popup_UI_Repeat_Event_League_Play_Mission::RemapReferences(remap);
  remap.Remap(NextPrizeRoot);
  remap.Remap(MissionScroll);
}

}  // namespace Corvel::UI::Popup
