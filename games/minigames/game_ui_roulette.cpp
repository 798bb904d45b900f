/*
 * Runs a popup with three prize wheels, one selected at a time. Opening fetches the data of all
 * machines before the popup is added, picks a starting machine and hands both to Init. Changing
 * tabs updates the marks, the price and the button, and slides the machines along an arc so that
 * the selected one rests at the origin. A spin, by ticket or advert, is one long coroutine: it
 * gets the result from the server, turns the wheel to it, then runs the claim and the collection,
 * with the top bar switched off throughout. Last results are kept outside the popup, so a reopened
 * wheel stands where it stopped.
 */
#include "games/minigames/game_ui_roulette.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "appcore/scenes/settings_outgame.h"
#include "appcore/services/manager_haptic.h"
#include "appcore/services/manager_localize.h"
#include "cash/missions/data_cash_exchange.h"
#include "cash/missions/manager_cash_mission.h"
#include "cash/missions/mini_game_popup_manager.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/runtime/named_enum.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "events/queue/general_events.h"
#include "events/queue/manager_event.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_checks.h"
#include "framework/core/base/debug_log.h"
#include "games/minigames/minigame_rewards.h"
#include "games/minigames/minigame_settings.h"
#include "games/minigames/path_minigame_resources.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/process_outgame.h"
#include "services/manager_advertisement.h"
#include "shop/ads/advertising_reward_collection.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/player_ui_sound.h"
#include "ui/kit/popups/box_ui_message2.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/target_ui_currency.h"

namespace Corvel::MiniGame {

namespace {

using Id = Shared::MINIGAME_ID;
using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;
using Local = Data::Info_User_Local;

// Returns a copy, and default values when no settings can be loaded, so callers need no null
// check. A coroutine that holds the copy works with the same values from start to end.
Setting_Roulette_Game WheelSettings() {
  Setting_Roulette_Game::Register();
  const auto settings = Setting_Roulette_Game::Instance();
  return settings ? *settings : Setting_Roulette_Game();
}
int32_t RouletteTickets() {
  return Data::Manager_Client_Info::Instance().Info_User_Currency().Ticket();
}
void RouletteSound(const char* code) {
  UIKit::Manager_Sound::Instance().PlaySound(code, 1.0f);
}
void ShowMark(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (eng::SceneObject* target = object.Get()) target->SetActive(active);
}
const char* MachineSpinSound(Id id, int32_t curveIndex) {
  // Index 1 selects the alternative sound and any other index the standard one. SpinTask passes
  // the index of the curve it drew, so sound and motion are chosen together.
  const bool alt = curveIndex == 1;
  if (id == Id::ROULETTE_BRONZE)
    return alt ? "S_MINIGAME_ROULETTE_SPINBRONZE_ALT_1" : "S_MINIGAME_ROULETTE_SPINBRONZE";
  if (id == Id::ROULETTE_SILVER)
    return alt ? "S_MINIGAME_ROULETTE_SPINSILVER_ALT_1" : "S_MINIGAME_ROULETTE_SPINSILVER";
  return alt ? "S_MINIGAME_ROULETTE_SPINGOLD_ALT_1" : "S_MINIGAME_ROULETTE_SPINGOLD";
}
// The advert counter of a machine: bronze counts on the silver turntable's, silver on the gold
// one's; gold has none.
bool AdCounter(Id id, Local::MiniGame& game) {
  // On false the output is left untouched, so callers must test the result before they read it.
  if (id == Id::ROULETTE_BRONZE) {
    game = Local::MiniGame::SilverTurntable;
    return true;
  }
  if (id == Id::ROULETTE_SILVER) {
    game = Local::MiniGame::GoldTurntable;
    return true;
  }
  return false;
}

std::vector<Shared::ItemTypeValue> RewardList(const rt::NList<Shared::ItemTypeValue>& list) {
  return list.IsNull() ? std::vector<Shared::ItemTypeValue>() : list.Items();
}

void LogRewardPlayed() {
  DebugLog::Log("小游戏领奖动画结束");
}

// True when the response failed; the error box is awaited first.
eng::task::Task<bool> HandleError(rt::Ref<Shared::Roulette_Res_Minigame_Component> response) {
  if (Util::Extension::IsSuccess(response)) co_return false;
  // No answer at all counts as a failure too, but there is no code to show, so no box opens.
  if (!response) co_return true;
  eng::ObjPtr<UIKit::Ok_UI_Message_Box_2> box(
      UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(response->errorCode));
  if (box) co_await box->Await();
  co_return true;
}

}  // namespace

// The top bar takes touches again on every way out of a spin.
struct Game_UI_Roulette::TopBarBack {
  // Held weakly, because the guard may be destroyed after the popup has gone; then there is
  // nothing to restore.
  eng::ObjPtr<Game_UI_Roulette> popup;
  ~TopBarBack() {
    if (popup) popup->SetTopBarInteractable(true);
  }
};

// Shared by all instances and kept until the program ends. Init reads it to place the wheels, and
// SpinTask writes to it.
std::map<Shared::MINIGAME_ID, int32_t>& Game_UI_Roulette::LastResults() {
  static std::map<Shared::MINIGAME_ID, int32_t> results;
  return results;
}

void Game_UI_Roulette::Open() {
  // NONE leaves the choice of machine to GetPlayableHighestRouletteId.
  eng::task::Forget(GetMinigameRoulette(Id::NONE));
}

// Picks the dearest machine the player can pay for among those costing at most 2 tickets. With
// costs 1, 2, 3 and 5 tickets, the one costing 3 is passed over and the one costing 2 is chosen.
// With no tickets nothing qualifies and the cheapest is returned. An empty map gives bronze.
Shared::MINIGAME_ID Game_UI_Roulette::GetPlayableHighestRouletteId(const MachineMap& map) {
  std::vector<std::pair<Id, int32_t>> costs;
  for (const auto& [id, info] : map) costs.emplace_back(id, info ? info->ticket : 0);
  if (costs.empty()) return Id::ROULETTE_BRONZE;
  // Sorted from dear to cheap, so the first match is the highest and the last element is the
  // cheapest. Equal costs keep the order of the map.
  std::stable_sort(costs.begin(), costs.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  const int32_t tickets = RouletteTickets();
  for (const auto& [id, cost] : costs) {
    if (cost <= tickets && cost <= 2) return id;
  }
  return costs.back().first;
}

eng::task::Task<void> Game_UI_Roulette::GetMinigameRoulette(Shared::MINIGAME_ID selectedID) {
  UIKit::Block_Indicator block(UIKit::IndicatorOption::Default(), "GetMinigameRoulette");
  Wrapper* wrapper = Wrapper::Instance();
  if (!wrapper) co_return;
  MachineMap map;
  for (Id id : {Id::ROULETTE_BRONZE, Id::ROULETTE_SILVER, Id::ROULETTE_GOLD}) {
    const rt::Ref<Shared::Roulette_Res_Minigame_Component> response =
        co_await wrapper->GetMinigameComponent_Roulette(id);
    // One failed machine abandons the whole opening, so Init gets data for all three or is not
    // called.
    if (co_await HandleError(response)) co_return;
    map[id] = response;
  }
  // Can only be decided here, since the choice compares the costs of all machines.
  if (selectedID == Id::NONE) selectedID = GetPlayableHighestRouletteId(map);
  Path_Minigame_Resources::Register();
  const auto paths = Path_Minigame_Resources::Instance();
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  if (!paths || !ui) {
    eng::Log::Warning("[Game_UI_Roulette] no popup to open");
    co_return;
  }
  UIParams params;
  Game_UI_Roulette* popup = ui->Add<Game_UI_Roulette>(paths->RouletteGame, eUILayer::BASE, &params);
  if (!popup) co_return;
  Mini_Game_Popup_Manager::Instance()->SetMiniGameWatchADCache();
  // The data comes in through Init rather than through the parameters, so OnEnter must not rely on
  // it.
  popup->Init(selectedID, std::move(map));
}

void Game_UI_Roulette::OnEnter() {
  eng::ObjPtr<Game_UI_Roulette> self(this);
  UIMiniGame::OnEnter();
  // The base call may have closed the popup, hence the check through a weak reference.
  if (!self) return;
  if (UIManager::IsValidInstance()) {
    if (TransparentInputBG* back = UIManager::Instance()->InputBg())
      back->SetParent(GetSceneObject(), false, true);
  }
}

void Game_UI_Roulette::OnExit() {
  eng::ObjPtr<Game_UI_Roulette> self(this);
  UIMiniGame::OnExit();
  if (!self) return;
  // The tooltip is a separate popup on the system layer and would otherwise stay on screen.
  RemoveTooltip();
}

// An unknown machine or one without data costs 0, so it does not count as short of tickets.
int32_t Game_UI_Roulette::Cost(Id id) const {
  const auto found = _rouletteInfoContainer.find(id);
  return found != _rouletteInfoContainer.end() && found->second ? found->second->ticket : 0;
}

MiniGame::Machine_UI_Roulette* Game_UI_Roulette::GetMachine(Id id) const {
  for (const Transfom_Machine& machine : Transfom_Machines) {
    if (machine.MINIGAME_ID == id) return machine.Machine_UI_Roulette.Get();
  }
  return nullptr;
}

// The result points into the popup's own list, or is null when no tab has this id; callers test
// for null.
const Game_UI_Roulette::Define_Button* Game_UI_Roulette::GetButtonDef(Id id) const {
  for (const Define_Button& button : Define_Buttons) {
    if (button.MINIGAME_ID == id) return &button;
  }
  return nullptr;
}

void Game_UI_Roulette::Init(Shared::MINIGAME_ID selectedID, MachineMap map) {
  // Stored first, because the wheels and Cost below read from it.
  _rouletteInfoContainer = std::move(map);
  for (const Transfom_Machine& machine : Transfom_Machines) {
    if (!machine.Machine_UI_Roulette) continue;
    const auto last = LastResults().find(machine.MINIGAME_ID);
    const auto info = _rouletteInfoContainer.find(machine.MINIGAME_ID);
    const rt::NList<Shared::Component_Roulette> components =
        info != _rouletteInfoContainer.end() && info->second
            ? info->second->components
            : rt::NList<Shared::Component_Roulette>();
    // A machine with no data gets an empty list, and -1 stands for no earlier result.
    machine.Machine_UI_Roulette->Init(components, last != LastResults().end() ? last->second : -1);
  }
  using Listener = rt::Delegate<void()>;
  const std::pair<Id, void (Game_UI_Roulette::*)()> tabs[] = {
      {Id::ROULETTE_BRONZE, &Game_UI_Roulette::OnClickButtonBronze},
      {Id::ROULETTE_SILVER, &Game_UI_Roulette::OnClickButtonSilver},
      {Id::ROULETTE_GOLD, &Game_UI_Roulette::OnClickButtonGold}};
  for (const auto& [id, handler] : tabs) {
    const Define_Button* tab = GetButtonDef(id);
    if (!tab || !tab->Button) continue;
    // Clears the button first, so a second Init does not leave two handlers that both run on one
    // press.
    tab->Button->OnClick().RemoveAllListeners();
    tab->Button->OnClick().AddListener(Listener::Bind(this, handler));
  }
  // The old id is read before it is overwritten, because both the tab mark and the swipe need the
  // two ends of the change.
  const Id old = _seletedID;
  _seletedID = selectedID;
  ChangeUI(old, selectedID);
  // The last argument asks for direct placement, so the popup opens with the machines already in
  // position.
  StartSwipe(old, selectedID, true);
  SetTicket(Cost(selectedID));
  SetMaxReward(selectedID);
  RouletteSound("S_MINIGAME_ROULETTE_INTRO");
}

void Game_UI_Roulette::ChangeMachine(Shared::MINIGAME_ID id) {
  // A press on the tab already selected does nothing, not even a sound.
  if (id == _seletedID) return;
  RouletteSound("S_MINIGAME_ROULETTE_TIERCHANGE");
  // The indicator is given the same length as the swipe that starts below.
  UIKit::Manager_Indicator::Add(UIKit::IndicatorOption::Clean(), WheelSettings().SwipeTime,
                                "ChangeMachine");
  const Id old = _seletedID;
  // Must be set before ChangeUI, which updates the spin button through HasWatchAd, and that reads
  // _seletedID rather than an argument.
  _seletedID = id;
  ChangeUI(old, id);
  StartSwipe(old, id, false);
  SetTicket(Cost(id));
  SetMaxReward(id);
}

// The old mark goes off before the new one goes on, so when both ids are equal, as Init may pass
// them, the mark still ends up shown.
void Game_UI_Roulette::ChangeUI(Shared::MINIGAME_ID oldID, Shared::MINIGAME_ID newID) {
  if (const Define_Button* tab = GetButtonDef(oldID)) ShowMark(tab->Selected, false);
  if (const Define_Button* tab = GetButtonDef(newID)) ShowMark(tab->Selected, true);
  UpdateSpinButton(newID);
}

bool Game_UI_Roulette::HasWatchAd() const {
  Local::MiniGame game;
  // A machine without an advert counter, such as gold, offers no advert however few tickets there
  // are.
  if (!AdCounter(_seletedID, game)) return false;
  return Data::Manager_Client_Info::Instance().Info_User_Local().MiniGameWatchAdCount(game) <
         Local::MiniGameWatchAdMaxCount;
}

// Shows the advert button only when tickets are short and an advert is left. At a cost of 2 with 1
// ticket, silver with adverts left shows the advert button, while gold shows the ticket button
// with its disabled clip.
void Game_UI_Roulette::UpdateSpinButton(Shared::MINIGAME_ID id) {
  const bool lack = RouletteTickets() < Cost(id);
  const bool ad = lack && HasWatchAd();
  ShowMark(ticketBtn, !ad);
  ShowMark(ticketAdBtn, ad);
  // The clips below are for the ticket button, which is hidden in this case.
  if (ad) return;
  if (eng::Animator* animator = Animator.Get()) {
    animator->Play(lack ? "UI_Mission_Roulette_Btn_Disable" : "UI_Mission_Roulette_Btn_Idle", 0,
                   0.0f);
  }
}

// Turns a slot number into an angle in radians; the factor is pi / 180. With a StartAngle of 90
// and an Angle of 30, slot 1 lies at 120 degrees, about 2.094. Negative slots lie on the other
// side of the start.
float Game_UI_Roulette::GetMachineRad(int32_t i) const {
  const Setting_Roulette_Game settings = WheelSettings();
  return (settings.StartAngle + settings.Angle * static_cast<float>(i)) * 0.017453292f;
}

// Gives a point on the circle relative to the one at StartAngle, so slot 0 is exactly the origin.
// With a Rad of 100 and a StartAngle of 90, an angle of 120 degrees gives about (-50, -13.4).
eng::Vector3 Game_UI_Roulette::GetMachinePosition(float a) const {
  const Setting_Roulette_Game settings = WheelSettings();
  const float a0 = settings.StartAngle * 0.017453292f;
  return {settings.Rad * (std::cos(a) - std::cos(a0)), settings.Rad * (std::sin(a) - std::sin(a0)),
          0.0f};
}

void Game_UI_Roulette::StartSwipe(Shared::MINIGAME_ID oldID, Shared::MINIGAME_ID newID,
                                  bool isInit) {
  eng::ObjPtr<Game_UI_Roulette> self(this);
  for (const Transfom_Machine& machine : Transfom_Machines) {
    if (!machine.Machine_UI_Roulette) continue;
    // Both numbers come from the enum values, so the spacing of the ids decides the spacing of the
    // machines. Their sum is the machine's id minus the new id, which puts the selected machine in
    // slot 0. If the ids were 1, 2, 3, a change from 1 to 3 gives -2, and machine 3 moves from
    // slot 2 to slot 0.
    const int32_t diff = static_cast<int32_t>(oldID) - static_cast<int32_t>(newID);
    const int32_t currIndex =
        static_cast<int32_t>(machine.MINIGAME_ID) - static_cast<int32_t>(oldID);
    eng::task::Forget(SwipeTransform(
        self, isInit, eng::ObjPtr<eng::Transform>(machine.Machine_UI_Roulette->GetTransform()),
        diff, currIndex));
  }
}

// Moves one machine along the arc in ten straight pieces whose ends lie on the circle. One direct
// line would cut across the arc. At the start of the popup a single piece of zero length sets the
// end position at once.
eng::task::Task<void> Game_UI_Roulette::SwipeTransform(eng::ObjPtr<Game_UI_Roulette> self,
                                                       bool isInit,
                                                       eng::ObjPtr<eng::Transform> transform,
                                                       int32_t diff, int32_t currIndex) {
  const Setting_Roulette_Game settings = WheelSettings();
  const int split = isInit ? 1 : 10;
  const float start = self->GetMachineRad(currIndex);
  const float delta = self->GetMachineRad(currIndex + diff) - start;
  const float duration = settings.SwipeTime;
  // With a SwipeTime of 0.5 each of the ten pieces takes 0.05 seconds, and the first runs between
  // the curve's values at 0 and 0.1.
  const float per = duration / static_cast<float>(split);
  float time = 0;
  for (int segment = 0; segment < split; ++segment) {
    // A duration of zero counts as finished, which avoids the division and puts the machine at its
    // end position.
    const float easedFrom = duration > 0 ? settings.SwipeCurve.Evaluate(time / duration) : 1.0f;
    const eng::Vector3 from = self->GetMachinePosition(start + delta * easedFrom);
    time += per;
    const float easedTo = duration > 0 ? settings.SwipeCurve.Evaluate(time / duration) : 1.0f;
    const eng::Vector3 to = self->GetMachinePosition(start + delta * easedTo);
    const float length = isInit ? 0.0f : per;
    float elapsed = 0;
    // A piece of zero length skips the loop, so elapsed / length is never computed with a zero
    // divisor.
    while (elapsed < length) {
      elapsed += eng::Time::DeltaTime();
      if (!transform) co_return;
      transform->SetLocalPosition(
          eng::Vector3::Lerp(from, to, std::clamp(elapsed / length, 0.0f, 1.0f)));
      co_await eng::task::NextFrame();
      // The popup or the machine may have gone during the frame. Both are needed afterwards, the
      // popup for computing the next piece.
      if (!self || !transform) co_return;
    }
    if (!transform) co_return;
    // Ends each piece exactly on its point, whatever the last frame's time step was.
    transform->SetLocalPosition(to);
  }
}

void Game_UI_Roulette::SetTicket(int32_t cost) {
  std::string text = Manager_Localize::Instance().GetStringFormat("minigame_ticket", cost);
  // A price above the balance takes the lack colour. The state of the button is not set here;
  // UpdateSpinButton does that.
  if (RouletteTickets() < cost) text = LackColored(text);
  TicketText.SetText(text);
  UIKit::Target_UI_Currency::NotifySetValue(App::CurrencyEffectType::Ticket,
                                            rt::Decimal(RouletteTickets()), rt::Box());
}

void Game_UI_Roulette::SetMaxReward(Shared::MINIGAME_ID id) {
  // Remains 0 when the table or the row for this machine is missing.
  float value = 0;
  if (const auto& table = Data::Manager_Table_Data::Instance().Container_MiniGame_MaxRewards()) {
    if (const auto row = table->GetData(rt::ToString(id))) value = row->MaxRewards;
  }
  if (!maxRewardText.GetComponent()) return;
  // The table value is converted by the exchange rate and shown behind the symbol of the player's
  // region.
  auto& currency = UIKit::Manager_Currency::Instance();
  maxRewardText.SetText(currency.ConfirmTheRegion().MonetarySymbol +
                        rt::Format("{0}", currency.ExchangeRateConversion(value)));
}

void Game_UI_Roulette::SetTopBarInteractable(bool interactable) {
  if (Top_UI_Mission_Menu* bar = MissionMenuTop()) bar->CG()->SetInteractable(interactable);
}

// A spin switches the bar off, so OnClickedWatchAD uses this to tell that one is running. A
// missing bar counts as interactable and does not block adverts.
bool Game_UI_Roulette::TopBarInteractable() {
  Top_UI_Mission_Menu* bar = MissionMenuTop();
  return !bar || bar->CG()->Interactable();
}

void Game_UI_Roulette::OnClickSpin() {
  // The machine is passed by value, so a later change of tab does not alter which wheel this spin
  // belongs to.
  eng::task::Forget(SpinTask(eng::ObjPtr<Game_UI_Roulette>(this), _seletedID, false));
}

eng::task::Task<void> Game_UI_Roulette::SpinTask(eng::ObjPtr<Game_UI_Roulette> self,
                                                 Shared::MINIGAME_ID selectedID, bool watchedAds) {
  UIKit::Block_Indicator block(UIKit::IndicatorOption::Clean(), "SpinTask");
  // Created before the bar is switched off, so each early return and the normal end give it back.
  // The popup reference inside it is weak.
  TopBarBack topBarBack{self};
  self->SetTopBarInteractable(false);
  DebugLog::Log("小游戏动画开始");
  RouletteSound("S_MINIGAME_ROULETTE_CLICK");
  ::Game::Manager_Haptic::Instance().PlayHapticData("OutGame_LuckyWheel_StartButton");
  if (eng::Animator* animator = self->Animator.Get())
    animator->Play("UI_Mission_Roulette_Btn_Push", 0, 0.0f);
  const int32_t cost = self->Cost(selectedID);
  // A start paid by an advert skips the ticket check, since it is offered precisely when tickets
  // are short.
  if (RouletteTickets() < cost && !watchedAds) {
    DebugLog::Log("小游戏门票不足，广告观看失败");
    co_return;
  }
  Wrapper* wrapper = Wrapper::Instance();
  if (!wrapper) co_return;
  const rt::Ref<Shared::Gacha_Res_Minigame_Play> result =
      co_await wrapper->PlayMinigameGacha(selectedID, watchedAds);
  if (!self) co_return;
  if (!Util::Extension::IsSuccess(result)) {
    // Shown without waiting for it to close; a missing answer shows nothing.
    if (result) UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(result->errorCode, eUILayer::SYSTEM);
    co_return;
  }
  // Comes before SetTicket, which reads the balance to colour the price and to update the ticket
  // displays.
  if (result->changedCurrency) Data::Manager_Client_Info::Instance().Apply(result->changedCurrency);
  self->SetTicket(cost);
  self->SetMaxReward(selectedID);
  eng::ObjPtr<MiniGame::Machine_UI_Roulette> machine(self->GetMachine(selectedID));
  const Setting_Roulette_Game settings = WheelSettings();
  eng::AnimationCurve curve;
  // Fills the curve and returns its index, which also selects the sound just below.
  const int32_t curveIndex = settings.GetRandomCurve(curve);
  std::shared_ptr<UIKit::Player_Sound> spinSound =
      UIKit::Manager_Sound::Instance().PlaySound(MachineSpinSound(selectedID, curveIndex), 1.0f);
  // The server counts prizes from 1 and the wheel from 0, so an idx of 3 becomes target 2.
  // LastResults keeps the value counted from 0, as Init expects.
  const int32_t target = result->idx - 1;
  // Without a machine the animations are skipped, but the prize is still claimed further down.
  if (machine) {
    co_await machine->PlaySpinAnim();
    if (!self) co_return;
  }
  // Recorded before the wheel turns, so if the popup is closed during the turn the next one still
  // opens on this result.
  LastResults()[selectedID] = target;
  if (machine) {
    co_await machine->Spin(target, curve);
    if (!self) co_return;
  }
  if (spinSound) spinSound->Release();
  RouletteSound("S_MINIGAME_ROULETTE_SPINSTOP");
  RouletteSound("S_MINIGAME_ROULETTE_SPINHIT");
  ::Game::Manager_Haptic::Instance().PlayHapticData("OutGame_LuckyWheel_Result");
  if (machine) {
    co_await machine->PlayWinAnim();
    if (!self) co_return;
  }
  // The touch block keeps a second spin out while the wheel turns; the claim asks for the
  // player's touch, so the block goes before it opens (else it covers the claim until it lapses).
  block.Dispose();
  UI::Popup::AdvertisingRewardCollectionParam param;
  param.rewards = RewardList(result->rewards);
  param.adsExtraRewards = RewardList(result->adsExtraRewards);
  param.miniGameType = MiniGameType::Turntable;
  param.MINIGAME_ID = static_cast<int32_t>(selectedID);
  // The advert offer in the claim depends on whether the server sent extra rewards; a null list
  // counts as none.
  param.hasAds = !param.adsExtraRewards.empty();
  // The claim may return other rewards than were drawn, so its result is what the collection step
  // receives.
  const std::vector<Shared::ItemTypeValue> rewards =
      co_await AwaitRewardClaim(OpenRewardClaim(self->AdvertisingRewardCollectionPopup, param),
                                result->changedCurrency, param);
  // The player may have left during the claim; then neither the collection nor the mission
  // progress below is run by this task.
  if (!self) co_return;
  Outgame::Process_Outgame::ReserveCollectCurrencyProcess(
      rewards, result->changedCurrency, result->changedLevel, result->changedItem, {});
  co_await CollectionPlayed(&LogRewardPlayed);
  if (!self) co_return;
  if (machine) machine->PlayIdleAnim();
  // Uses the current selection and not the machine that was spun, because the tab may have changed
  // once the touch block was gone.
  self->UpdateSpinButton(self->_seletedID);
  DebugLog::Log("小游戏奖励领取结束");
  Outgame::Process_Outgame::Complete_Achieve();
  Manager_CashMission::Instance()->UpdateCashMission(CashMissionType::PlaySmallGames, 1, false);
}

void Game_UI_Roulette::OnClickedWatchAD() {
  // Three cases are refused: no advert left for the selected machine, a spin under way, and an
  // advert already running.
  if (!HasWatchAd() || !TopBarInteractable() || WatchingAd()) return;
  eng::task::Forget(WatchAd(eng::ObjPtr<Game_UI_Roulette>(this)));
}

eng::task::Task<void> Game_UI_Roulette::WatchAd(eng::ObjPtr<Game_UI_Roulette> self) {
  // Read before the wait, so placement and counter below belong to the machine that was selected
  // when the advert began.
  const Id id = self->_seletedID;
  // The second placement serves silver. Gold does not get here from the button, because HasWatchAd
  // is false for it.
  const Plugins::RewardedPlacement placement =
      id == Id::ROULETTE_BRONZE ? Plugins::RewardedPlacement::AddSilverTurntableMiniGameCount
                                : Plugins::RewardedPlacement::AddGoldTurntableMiniGameCount;
  const bool watched = co_await WatchGameAdvert(placement, eng::ObjPtr<UIMiniGame>(self.Get()));
  // An advert that was not watched to its reward changes no counter and starts no spin.
  if (!watched || !self) co_return;
  Local::MiniGame game;
  if (AdCounter(id, game)) {
    Local& local = Data::Manager_Client_Info::Instance().Info_User_Local();
    local.SetMiniGameWatchAdCount(game, local.MiniGameWatchAdCount(game) + 1);
  }
  eng::task::Forget(SpinTask(self, self->_seletedID, true));
}

void Game_UI_Roulette::OnClickGuide() {
  // Repeated presses would otherwise stack tooltips, with only the newest one remembered for
  // removal.
  RemoveTooltip();
  _tooltip = UI::Popup_UI_Tool_Tip::GetUITooltip(
      InfoButtonRect.Get(), Manager_Localize::Instance().GetString("minigame_roulette_text"),
      eUILayer::SYSTEM, eng::HorizontalTextAlignment::Left, false, 0.0f, false);
  if (UI::Popup_UI_Tool_Tip* tip = _tooltip.Get(); tip && UIManager::IsValidInstance()) {
    // Moves the shared input background from this popup, where OnEnter put it, to the tooltip.
    if (TransparentInputBG* back = UIManager::Instance()->InputBg())
      back->SetParent(tip->GetSceneObject(), false, true);
  }
}

void Game_UI_Roulette::RemoveTooltip() {
  if (UI::Popup_UI_Tool_Tip* tip = _tooltip.Get()) tip->Remove();
  // Cleared after removal, so calling this again, as OnExit does, finds nothing left to remove.
  _tooltip = nullptr;
}

void Game_UI_Roulette::RemapReferences(const eng::ObjectRemap& remap) {
  UIMiniGame::RemapReferences(remap);
  // Walks the list by reference, since a copy of each entry would take the new pointer and be
  // thrown away.
  for (Transfom_Machine& machine : Transfom_Machines) remap.Remap(machine.Machine_UI_Roulette);
  for (Define_Button& button : Define_Buttons) {
    remap.Remap(button.Button);
    remap.Remap(button.Selected);
  }
  TicketText.Remap(remap);
  remap.Remap(Animator);
  remap.Remap(InfoButtonRect);
  remap.Remap(ticketBtn);
  remap.Remap(ticketAdBtn);
  maxRewardText.Remap(remap);
  remap.Remap(_tooltip);
}

}  // namespace Corvel::MiniGame
