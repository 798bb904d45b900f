/*
 * Runs the bumblebee board: a stage of cells that the player opens for tickets, or for a watched
 * advert when tickets run short. OpenAsync fetches the board from the server, adds the popup and
 * hands over to Init, which fills the cells. Touches keep one selected cell; releasing it sends
 * the play request, and an accepted answer goes through the reward steps and, if the stage is
 * finished, on to the next board. The long steps are detached coroutines that hold the popup
 * through an ObjPtr and test it after waits, because the popup may be destroyed in between. The
 * ticket balance is read from the shared client data, so changes must be applied there before the
 * cost is drawn again.
 */
#include "games/minigames/bumblebee_ui.h"

#include <functional>
#include <memory>
#include <utility>

#include "appcore/scenes/settings_outgame.h"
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
#include "engine/runtime/format.h"
#include "engine/runtime/named_enum.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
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
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/target_ui_currency.h"

namespace Corvel::MiniGame {

namespace {

using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;
using Local = Data::Info_User_Local;

void Sound(const char* code) {
  UIKit::Manager_Sound::Instance().PlaySound(code, 1.0f);
}

// An unassigned or destroyed reference is skipped, so a board without this part still works.
void ShowBoardPart(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (eng::SceneObject* target = object.Get()) target->SetActive(active);
}

float TouchedSpeed() {
  // Registration comes before the lookup. If there is still no instance, a default-constructed
  // setting supplies the speed.
  Setting_Bumblebee::Register();
  const auto settings = Setting_Bumblebee::Instance();
  return settings ? settings->TouchedSpeed : Setting_Bumblebee().TouchedSpeed;
}

int32_t Tickets() {
  return Data::Manager_Client_Info::Instance().Info_User_Currency().Ticket();
}

// Returns a reference, so the advert count written through it changes the shared data and not a
// copy.
Local& LocalInfo() {
  return Data::Manager_Client_Info::Instance().Info_User_Local();
}

void ShowError(Shared::ErrorCode code) {
  UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(code, eUILayer::SYSTEM);
}

// Adds an advert's extra prize into the changed balances by its type.
void AddExtra(Shared::Currency_Info& currency, const Shared::ItemTypeValue& extra) {
  switch (extra.type) {
    case Shared::REWARD_TYPE::GEM:
      // Gems and tickets are whole numbers, so the fraction is cut off, not rounded: 2.9 adds 2.
      currency.gem += rt::Decimal::ToInt64(rt::Decimal::Truncate(extra.value));
      break;
    case Shared::REWARD_TYPE::TICKET:
      currency.ticket +=
          static_cast<int32_t>(rt::Decimal::ToInt64(rt::Decimal::Truncate(extra.value)));
      break;
    default:
      // Any type other than gems and tickets lands here and raises both cash and cash_bonus by the
      // full value.
      currency.cash = currency.cash + extra.value;
      currency.cash_bonus = currency.cash_bonus + extra.value;
      break;
  }
}

Bee_UI_Bumblebee* OpenBeePopup(UIManager* ui, const std::string& guid,
                               const rt::Ref<Shared::Bee_Res_Minigame_Play_Bumble>& resPlay) {
  if (!ui) return nullptr;
  // The lambda captures the response by value, which keeps it alive for as long as the parameter
  // callback exists.
  return ui->AddWithParam<Bee_UI_Bumblebee>(
      guid, [resPlay](UIParams& params) { params.Set(Bee_UI_Bumblebee::ParamReward, resPlay); },
      eUILayer::BASE);
}

// Ends the wait on a choice, on closing without one, or when the popup is gone. A null popup
// therefore ends it at once, and being tested first it also guards the two reads after it.
std::function<bool()> ChoiceMade(eng::ObjPtr<Bee_UI_Bumblebee> popup) {
  return [popup] { return !popup || popup->Selected || !popup->IsOpened(); };
}

// The flag is shared with the event callback, which may outlive the waiting coroutine. A destroyed
// board ends the wait too.
std::function<bool()> Finished(std::shared_ptr<bool> finished, eng::ObjPtr<Bumblebee_UI> self) {
  return [finished, self] { return *finished || !self; };
}

}  // namespace

void Bumblebee_UI::Open() {
  eng::task::Forget(OpenAsync(Shared::MINIGAME_ID::BUMBLEBEE_7_19));
}

eng::task::Task<void> Bumblebee_UI::OpenAsync(Shared::MINIGAME_ID id) {
  // Lives in the coroutine's frame, so it lasts across the request below and is released on each
  // early return.
  UIKit::Block_Indicator block(UIKit::IndicatorOption::Default(), "OpenAsync");
  Wrapper* wrapper = Wrapper::Instance();
  if (!wrapper) co_return;
  // The board is fetched before the popup is added, so a failed request opens no empty window.
  const rt::Ref<Shared::Bee_Res_Minigame_Component_Bumble> response =
      co_await wrapper->GetMinigameComponentBumbleBee(id);
  if (!response) co_return;
  if (!Util::Extension::IsSuccess(response)) {
    ShowError(response->errorCode);
    co_return;
  }
  Path_Minigame_Resources::Register();
  const auto paths = Path_Minigame_Resources::Instance();
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  if (!paths || !ui) {
    eng::Log::Warning(std::string("[Bumblebee_UI] no popup to open") +
                      (paths ? "" : " (no paths)") + (ui ? "" : " (no window stack)"));
    co_return;
  }
  Bumblebee_UI* popup = ui->Add<Bumblebee_UI>(paths->Bumblebee, eUILayer::BASE);
  if (!popup) co_return;
  // Init receives the response already loaded and runs detached; this coroutine ends without
  // waiting for it.
  eng::task::Forget(Init(eng::ObjPtr<Bumblebee_UI>(popup), id, response));
}

// The parameters are taken by value because a coroutine copies them into its frame; references
// could dangle after the first wait.
eng::task::Task<void> Bumblebee_UI::Init(
    eng::ObjPtr<Bumblebee_UI> self, Shared::MINIGAME_ID id,
    rt::Ref<Shared::Bee_Res_Minigame_Component_Bumble> component) {
  UIKit::Block_Indicator block(UIKit::IndicatorOption::Clean(), "Init");
  Sound("S_MINIGAME_BUMBLEBEE_INTRO");
  Mini_Game_Popup_Manager::Instance()->SetMiniGameWatchADCache();
  // Must precede InitStage, which builds the key of the stage's top reward from this id.
  self->_currenctMinigameId = id;
  self->InitStage(component);
  // The reset sound and animation are for an untouched board. A list with one opened cell returns
  // here, while a null or empty list goes on.
  if (!component || (!component->userComponents.IsNull() && component->userComponents.size() > 0))
    co_return;
  Sound("S_MINIGAME_BUMBLEBEE_RESET");
  self->PlayStageClear(component->currentStage);
  // Keeps the block object alive for another 1.5 seconds after the animation starts.
  co_await eng::task::DelayMs(1500);
}

void Bumblebee_UI::OnEnter() {
  // Taken before the base call, so that if the popup is destroyed during it, the test below
  // returns before a member is touched.
  eng::ObjPtr<Bumblebee_UI> self(this);
  UIMiniGame::OnEnter();
  if (!self) return;
  // Clears what an earlier showing may have left: a held press, a selected cell or an unused
  // advert ticket.
  _isDown = false;
  _selected = nullptr;
  currentAdTciket = false;
  if (UIManager::IsValidInstance()) {
    if (TransparentInputBG* back = UIManager::Instance()->InputBg())
      back->SetParent(GetSceneObject(), false, true);
  }
}

void Bumblebee_UI::OnExit() {
  UIMiniGame::OnExit();
}

void Bumblebee_UI::OnClickGuide() {
  if (!GuidePopup.empty() && UIManager::IsValidInstance())
    UIManager::Instance()->Add<UIBase>(GuidePopup, eUILayer::BASE);
}

// Returns the first entry with this number, or null. The pointer leads into StageInfos and holds
// just while that list isn't changed.
const Bumblebee_UI::StageInfo* Bumblebee_UI::FindStage(int32_t stage) const {
  for (const StageInfo& info : StageInfos) {
    if (info.Stage == stage) return &info;
  }
  return nullptr;
}

void Bumblebee_UI::InitStage(rt::Ref<Shared::Bee_Res_Minigame_Component_Bumble> component) {
  _resMinigameComponent = std::move(component);
  // The cells are hidden first and UpdateCell shows those of the current stage again. Without this
  // the previous stage's cells would stay visible beneath the new ones.
  for (Cell_Bumblebee* cell : GetSceneObject()->GetComponentsInChildren<Cell_Bumblebee>(false)) {
    cell->GetSceneObject()->SetActive(false);
  }
  if (!_resMinigameComponent) return;
  // The key joins the id and the stage with an underscore, so it ends in "_2" for stage 2.
  const std::string key =
      rt::Format("{0}_{1}", rt::ToString(_currenctMinigameId), _resMinigameComponent->currentStage);
  // Stays 0 when the table or the row is missing, and the stage's reward then shows zero.
  float maxRewards = 0;
  if (const auto& table = Data::Manager_Table_Data::Instance().Container_MiniGame_MaxRewards()) {
    if (const auto row = table->GetData(key)) maxRewards = row->MaxRewards;
  }
  if (UIKit::Amount_UI_Currency* amount = StageReward.Get())
    amount->Set(Shared::REWARD_TYPE::CASH, rt::Decimal(maxRewards));
  UpdateCell(_resMinigameComponent->currentStage, _resMinigameComponent->currentStageComponentCount,
             _resMinigameComponent->userComponents);
  SetTicket(_resMinigameComponent->ticket);
}

void Bumblebee_UI::UpdateCell(int32_t stage, int32_t count,
                              const rt::NList<Shared::Component_Bumble_Bee>& components) {
  const StageInfo* info = FindStage(stage);
  if (!info) {
    DebugLog::LogError("stageInfo == null");
    return;
  }
  const int32_t cells = static_cast<int32_t>(info->Cells.size());
  // The server's count must match the cells laid out for the stage. On a mismatch nothing is
  // shown, as InitStage has already hidden the cells: 9 against 12 leaves the board empty.
  if (count != cells) {
    DebugLog::LogErrorFormat("Invalid Count {0}!={1}", count, cells);
    return;
  }
  for (int32_t i = 0; i < cells; ++i) {
    Cell_Bumblebee* cell = info->Cells[static_cast<std::size_t>(i)].Get();
    // A missing cell is skipped, but its number stays used, so the later cells keep their
    // coordinates.
    if (!cell) continue;
    // The server counts cells from 1: index 0 is coordinate 1.
    const int32_t coordinate = i + 1;
    // Stays null for a cell without an entry, and Init is given that null. With duplicate
    // coordinates the first entry wins.
    const Shared::Component_Bumble_Bee* found = nullptr;
    if (!components.IsNull()) {
      for (const Shared::Component_Bumble_Bee& entry : components) {
        if (entry.coordinate == coordinate) {
          found = &entry;
          break;
        }
      }
    }
    cell->GetSceneObject()->SetActive(true);
    cell->Init(this, this, found, Cell_Bumblebee::InitData{coordinate});
  }
}

bool Bumblebee_UI::HasWatchAd() const {
  return LocalInfo().MiniGameWatchAdCount(Local::MiniGame::Undersea) <
         Local::MiniGameWatchAdMaxCount;
}

// Shows the cost of the next play against the current balance. With 3 tickets and a cost of 5 it
// is a lack and "x5" gets the lack colour; with 5 it isn't. An advert ticket not yet used is
// dropped here.
void Bumblebee_UI::SetTicket(int32_t ticket) {
  currentAdTciket = false;
  const int32_t balance = Tickets();
  isLack = balance < ticket;
  ShowBoardPart(TicketLack, isLack);
  const std::string cost = rt::Format("x{0}", ticket);
  TicketText.SetText(isLack ? LackColored(cost) : cost);
  // The advert button replaces the normal cost just while tickets are short and views are left;
  // exactly one of the two parts is switched on.
  const bool ad = isLack && HasWatchAd();
  ShowBoardPart(AdCost, ad);
  ShowBoardPart(normalCost, !ad);
  // Sends the balance, not the cost, to the currency displays.
  UIKit::Target_UI_Currency::NotifySetValue(App::CurrencyEffectType::Ticket, rt::Decimal(balance),
                                            rt::Box());
}

bool Bumblebee_UI::IsEnoughTicket() const {
  const int32_t cost = _resMinigameComponent ? _resMinigameComponent->ticket : 0;
  // While tickets are short and adverts are left, a watched advert alone decides. With 0 tickets
  // and a cost of 1 this is false until WatchAdTicket sets the flag. With no views left the
  // balance decides.
  if (Tickets() < cost && HasWatchAd()) return currentAdTciket;
  return Tickets() >= cost;
}

// --- touches ---

void Bumblebee_UI::PlayClickSound(Cell_Bumblebee* cell) {
  Sound(!IsEnoughTicket() || (cell && cell->IsRewared()) ? "S_MINIGAME_BUMBLEBEE_CLICKDISABLE"
                                                         : "S_MINIGAME_BUMBLEBEE_CLICK");
}

void Bumblebee_UI::OnPointerDown(Cell_Bumblebee* cell) {
  _isDown = true;
  _selected = cell;
  // An opened cell still becomes the selected one, but is passed as inactive.
  OnSelect(cell, cell && !cell->IsRewared());
  PlayClickSound(cell);
}

void Bumblebee_UI::OnPointerEnter(Cell_Bumblebee* cell) {
  // Entering a cell counts just during a press, so sliding a held finger moves the selection
  // along.
  if (!_isDown) return;
  _selected = cell;
  OnSelect(cell, cell && !cell->IsRewared());
  PlayClickSound(cell);
}

void Bumblebee_UI::OnPointerExit(Cell_Bumblebee*) {
  if (!_isDown) return;
  // The cell left is taken from _selected, not from the argument. Clearing it means that a release
  // between cells starts nothing.
  if (Cell_Bumblebee* selected = _selected.Get()) OnSelect(selected, false);
  _selected = nullptr;
}

void Bumblebee_UI::OnPointerUp(Cell_Bumblebee*) {
  _isDown = false;
  // Acts on the cell selected last, wherever the release was reported.
  if (Cell_Bumblebee* selected = _selected.Get()) {
    eng::task::Forget(
        ProcPointUp(eng::ObjPtr<Bumblebee_UI>(this), eng::ObjPtr<Cell_Bumblebee>(selected)));
  }
}

void Bumblebee_UI::OnSelect(Cell_Bumblebee* cell, bool active) {
  if (!cell) {
    DebugLog::Log("bumblebeeCell == null");
    return;
  }
  // One effect object serves all the cells, so it is moved onto the cell before it plays. Without
  // one, the cell's own touch reaction still runs.
  if (MiniGame::CellFx* fx = CellFx.Get()) {
    fx->GetSceneObject()->GetTransform()->SetPosition(
        cell->GetSceneObject()->GetTransform()->Position());
    fx->OnSelectFx(cell, active, !IsEnoughTicket());
  }
  cell->OnTouch(active, TouchedSpeed());
}

void Bumblebee_UI::OnSelectedFx(Cell_Bumblebee* cell) {
  if (MiniGame::CellFx* fx = CellFx.Get()) {
    fx->GetSceneObject()->GetTransform()->SetPosition(
        cell->GetSceneObject()->GetTransform()->Position());
    fx->OnSelectedFx(cell);
  }
  Sound("S_MINIGAME_BUMBLEBEE_CLICKOPEN");
}

eng::task::Task<void> Bumblebee_UI::ProcPointUp(eng::ObjPtr<Bumblebee_UI> self,
                                                eng::ObjPtr<Cell_Bumblebee> cell) {
  cell->OnTouch(true, 2 * TouchedSpeed());
  rt::Ref<Shared::Bee_Res_Minigame_Play_Bumble> result;
  // An opened cell or an unpaid play sends no request. result stays null, and the cell is merely
  // released below.
  if (!cell->IsRewared() && self->IsEnoughTicket()) {
    result = co_await ReqPlayBumbleBee(self, cell->Data().Coordinate);
    // The popup or the cell can be destroyed while the request is under way.
    if (!self || !cell) co_return;
  }
  // Comes before the test of result, so the cell is released after a refused or failed play too.
  self->OnSelect(cell.Get(), false);
  if (!result) co_return;
  // The advert is counted as used once the server has accepted the play. A failed request returns
  // above, so the ticket stays available for another try.
  if (self->currentAdTciket) {
    self->currentAdTciket = false;
    Local& local = LocalInfo();
    local.SetMiniGameWatchAdCount(Local::MiniGame::Undersea,
                                  local.MiniGameWatchAdCount(Local::MiniGame::Undersea) + 1);
  }
  eng::task::Forget(MinigamePlayBumbleBee(self, cell, result));
}

eng::task::Task<rt::Ref<Shared::Bee_Res_Minigame_Play_Bumble>> Bumblebee_UI::ReqPlayBumbleBee(
    eng::ObjPtr<Bumblebee_UI> self, int32_t coordinate) {
  Wrapper* wrapper = Wrapper::Instance();
  if (!wrapper || !self->_resMinigameComponent) co_return nullptr;
  // The arguments are read from self before the wait; after it self isn't used, so it needs no
  // second test here.
  const rt::Ref<Shared::Bee_Res_Minigame_Play_Bumble> response =
      co_await wrapper->MinigamePlayBumbleBee(self->_currenctMinigameId,
                                              self->_resMinigameComponent->currentStage, coordinate,
                                              self->currentAdTciket);
  if (!response) co_return nullptr;
  if (!Util::Extension::IsSuccess(response)) {
    ShowError(response->errorCode);
    co_return nullptr;
  }
  // The answer must describe the cell that was asked for. Otherwise it is dropped as null, and no
  // reward is shown on the wrong cell.
  if (!response->bumbleBeeComponent || response->bumbleBeeComponent->coordinate != coordinate) {
    DebugLog::LogError("invalid bumbleBeeComponent");
    co_return nullptr;
  }
  co_return response;
}

void Bumblebee_UI::PlayBoardState(const std::string& state) {
  if (eng::Animator* animator = BoardAnimator.Get()) animator->Play(state, kBoardLayer, 0.0f);
}

// Stage 1 has its own animation; each other stage shares the second.
void Bumblebee_UI::PlayStageClear(int32_t stage) {
  PlayBoardState(stage == 1 ? "UI_Mission_Bumblebee_change_clear_1"
                            : "UI_Mission_Bumblebee_change_clear_2");
}

eng::task::Task<void> Bumblebee_UI::MinigamePlayBumbleBee(
    eng::ObjPtr<Bumblebee_UI> self, eng::ObjPtr<Cell_Bumblebee> cell,
    rt::Ref<Shared::Bee_Res_Minigame_Play_Bumble> resPlay) {
  UIKit::Block_Indicator block(UIKit::IndicatorOption::Clean(), 10.0, "MinigamePlayBumbleBee");
  // ProcSelect takes block by reference, which holds because this frame owns it and waits here.
  // False means the board was destroyed meanwhile.
  if (!co_await ProcSelect(self, cell, resPlay, block)) co_return;
  const rt::Ref<Shared::Bee_Res_Minigame_Component_Bumble> next =
      co_await ProcNextStage(self, resPlay);
  // A null next is the normal end of a play that doesn't finish the stage, and also the result of
  // a failed fetch; the board then stays as it is.
  if (!self || !next) co_return;
  self->PlayBoardState("UI_Mission_Bumblebee_change");
  co_await eng::task::DelayMs(200);
  if (!self) co_return;
  // The cells are swapped 200 ms into the change animation, and the clear animation follows 200 ms
  // later. Swapping earlier would show the new board before the change has begun.
  self->InitStage(next);
  co_await eng::task::DelayMs(200);
  if (!self) co_return;
  Sound("S_MINIGAME_BUMBLEBEE_RESET");
  self->PlayStageClear(next->currentStage);
  co_await eng::task::DelayMs(1500);
}

eng::task::Task<bool> Bumblebee_UI::ProcSelect(
    eng::ObjPtr<Bumblebee_UI> self, eng::ObjPtr<Cell_Bumblebee> cell,
    rt::Ref<Shared::Bee_Res_Minigame_Play_Bumble> resPlay, UIKit::Block_Indicator& block) {
  if (resPlay->isNextStage) Sound("S_MINIGAME_BUMBLEBEE_HITBEE");
  if (cell) {
    self->OnSelectedFx(cell.Get());
    cell->SetReward(resPlay->bumbleBeeComponent.get());
  }
  auto& client = Data::Manager_Client_Info::Instance();
  // The balances are applied before SetTicket, which reads them back; the other way round the cost
  // would be judged against the old balance.
  if (resPlay->changedCurrency) client.Apply(resPlay->changedCurrency);
  if (resPlay->changedItem) client.Apply(resPlay->changedItem);
  if (self->_resMinigameComponent) self->SetTicket(self->_resMinigameComponent->ticket);
  // The delay is set in seconds: 0.5 waits 500 ms.
  co_await eng::task::DelayMs(static_cast<int>(self->SelectDelaySec * 1000));
  if (!self) co_return false;

  std::vector<Shared::ItemTypeValue> rewards;
  Manager_CashMission::Instance()->UpdateCashMission(CashMissionType::PlaySmallGames, 1, false);
  const rt::NList<Shared::ItemTypeValue> opened = resPlay->bumbleBeeComponent->rewards;
  if (!resPlay->isNextStage) {
    // An ordinary cell's rewards go straight on to the collecting step. A finished stage asks the
    // player first, in the branch below.
    if (!opened.IsNull()) rewards.assign(opened.begin(), opened.end());
  } else {
    co_await eng::task::DelayMs(static_cast<int>(self->BeeSelectDelaySec * 1000));
    if (!self) co_return false;
    UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
    eng::ObjPtr<Bee_UI_Bumblebee> popup(OpenBeePopup(ui, self->BeePopup, resPlay));
    if (popup) {
      // Both fields are set before the wait, so a popup that is closed without a choice reads as
      // Normal.
      popup->Selected = false;
      popup->adsType = AdsType::Normal;
    }
    Sound("S_MINIGAME_BUMBLEBEE_CONGRAT");
    // Lifts the input block early, because the player has to answer the popup while this coroutine
    // waits.
    block.Dispose();
    co_await eng::task::DelayMs(static_cast<int>(self->BeeRewardDelaySec * 1000));
    co_await eng::task::WaitUntil(std::function<bool()>(ChoiceMade(popup)));
    co_await eng::task::DelayMs(1);
    AdsType chosen = AdsType::Normal;
    rt::Ref<Shared::ItemTypeValue> doubled;
    if (popup) {
      chosen = popup->Selected ? popup->adsType : AdsType::Normal;
      // Read before Remove, since the popup may be gone afterwards.
      doubled = popup->DoubleReward;
      if (popup->IsOpened()) {
        popup->Remove();
        co_await popup->Await();
      }
    }
    if (!self) co_return false;
    // With Multiple, the first extra prize is added to the response's balances, which were already
    // applied above without it; the raised figures go to the collecting step. The reward list then
    // holds just the doubled prize and not the opened cell's list.
    if (chosen == AdsType::Multiple) {
      if (resPlay->changedCurrency && !resPlay->adsExtraRewards.IsNull() &&
          resPlay->adsExtraRewards.size() > 0) {
        AddExtra(*resPlay->changedCurrency, resPlay->adsExtraRewards[0]);
      }
      if (doubled) rewards.push_back(*doubled);
    } else if (!opened.IsNull()) {
      rewards.assign(opened.begin(), opened.end());
    }
  }

  Outgame::Process_Outgame::ReserveCollectCurrencyProcess(
      rewards, resPlay->changedCurrency, resPlay->changedLevel, resPlay->changedItem, {});
  // Raised after the collecting step is reserved; the wait below ends when this callback runs. If
  // the event is refused or there is no manager, the flag is set directly, as the wait would
  // otherwise last until the board is destroyed.
  auto finished = std::make_shared<bool>(false);
  if (Outgame::Event::Manager_Event::IsValidInstance()) {
    auto callback = std::make_shared<Outgame::Event::Callback_Event>();
    callback->Callback = [finished] { *finished = true; };
    if (!Outgame::Event::Manager_Event::Instance()->RaiseEvent(callback)) *finished = true;
  } else {
    *finished = true;
  }
  co_await eng::task::WaitUntil(std::function<bool()>(Finished(finished, self)));
  co_return static_cast<bool>(self);
}

// Returns null when the stage goes on, when there is no service and when the request fails; a
// refused request also shows its error. The caller treats them all alike and leaves the board
// unchanged.
eng::task::Task<rt::Ref<Shared::Bee_Res_Minigame_Component_Bumble>> Bumblebee_UI::ProcNextStage(
    eng::ObjPtr<Bumblebee_UI> self, rt::Ref<Shared::Bee_Res_Minigame_Play_Bumble> resPlay) {
  if (!resPlay->isNextStage) co_return nullptr;
  Wrapper* wrapper = Wrapper::Instance();
  if (!wrapper) co_return nullptr;
  const rt::Ref<Shared::Bee_Res_Minigame_Component_Bumble> response =
      co_await wrapper->GetMinigameComponentBumbleBee(self->_currenctMinigameId);
  if (!response) co_return nullptr;
  if (!Util::Extension::IsSuccess(response)) {
    ShowError(response->errorCode);
    co_return nullptr;
  }
  co_return response;
}

void Bumblebee_UI::OnClickedWatchAD() {
  // Ignores the tap unless tickets are short and views are left, and also while an advert ticket
  // is waiting to be used or an advert is running.
  if (!isLack || !HasWatchAd() || currentAdTciket || WatchingAd()) return;
  eng::task::Forget(WatchAdTicket(eng::ObjPtr<Bumblebee_UI>(this)));
}

eng::task::Task<void> Bumblebee_UI::WatchAdTicket(eng::ObjPtr<Bumblebee_UI> self) {
  const bool watched = co_await WatchGameAdvert(
      Plugins::RewardedPlacement::AddUnderseaMiniGameCount, eng::ObjPtr<UIMiniGame>(self.Get()));
  // Just grants the ticket. The view is counted in ProcPointUp once a play has used it.
  if (watched && self) self->currentAdTciket = true;
}

void Bumblebee_UI::RemapReferences(const eng::ObjectRemap& remap) {
  UIMiniGame::RemapReferences(remap);
  // The cell references sit inside the stage entries, so they need a loop of their own beside the
  // direct fields.
  for (StageInfo& info : StageInfos) {
    for (auto& cell : info.Cells) remap.Remap(cell);
  }
  remap.Remap(StageReward);
  remap.Remap(BoardAnimator);
  TicketText.Remap(remap);
  remap.Remap(TicketLack);
  remap.Remap(Deco7Cell);
  remap.Remap(CellFx);
  remap.Remap(normalCost);
  remap.Remap(AdCost);
}

}  // namespace Corvel::MiniGame
