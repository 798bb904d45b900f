/*
 * Offers the player a quick match in the lobby: it waits, asks the server for a league, slides a
 * card in and enters one of the league's rooms if the player accepts. The panel owns the state
 * machine and updates it each frame; the states replace one another through GoTo and share the
 * time-out count and first-request flag in StateParams. Matching_Show is also the card's listener,
 * so taps on the card come back to the state that opened it. The states' coroutines can outlive
 * the panel, so they check their cancellation token after waiting, before they touch the panel or
 * switch state.
 */
#include "lobby/quick_match.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "appcore/services/manager_localize.h"
#include "data/client/client_ports.h"
#include "data/client/info_runtime.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/info/helper_league_info.h"
#include "data/info/league_info.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/utf16.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tween/tweener.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/manager_event.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "framework/core/base/debug_log.h"
#include "lobby/list_ui_lobby_league.h"
#include "net/protocol/lobby_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_ui_popup.h"

namespace Corvel::Lobby {

namespace {

using Quick = Shared::League_Quick_Result;

}  // namespace

// ---- the card ----

class LeagueGo::Relay final : public LeagueList::IEventListener {
 public:
  // The banner controllers are given this relay and not the card itself. It holds the card by
  // handle, so an event that arrives after the card is gone does nothing.
  explicit Relay(LeagueGo* card) : card_(card) {}
  void OnStartRemove(const LeagueRef& league) override {
    if (LeagueGo* card = card_.Get()) card->OnStartRemove(league);
  }
  void OnRemove(const LeagueRef& league) override {
    if (LeagueGo* card = card_.Get()) card->OnRemove(league);
  }
  void OnClicked_EnterGame(const LeagueRef& league) override {
    if (LeagueGo* card = card_.Get()) card->OnClicked_EnterGame(league);
  }
  void OnClicked_OpenLeaguePopup(const LeagueRef& league) override {
    if (LeagueGo* card = card_.Get()) card->OnClicked_OpenLeaguePopup(league);
  }
  void OnUnlock(const LeagueRef& league) override {
    if (LeagueGo* card = card_.Get()) card->OnUnlock(league);
  }
  void OnClicked_CreateRoom(const LeagueRef& league) override {
    if (LeagueGo* card = card_.Get()) card->OnClicked_CreateRoom(league);
  }
  void OnClicked_JoinRoom(const LeagueRef& league) override {
    if (LeagueGo* card = card_.Get()) card->OnClicked_JoinRoom(league);
  }

 private:
  eng::ObjPtr<LeagueGo> card_;
};

// Copies only the references and sprites set in the template. The offer, listener, relay,
// controllers and close binding belong to one card and are not carried over.
LeagueGo::LeagueGo(const LeagueGo& other)
    : Cloneable(other),
      GaugeTimeLeft(other.GaugeTimeLeft),
      TimeText(other.TimeText),
      RoomType(other.RoomType),
      PrizeIcon(other.PrizeIcon),
      PrizeIconCash(other.PrizeIconCash),
      PrizeIconGem(other.PrizeIconGem),
      CloseButton(other.CloseButton) {}

void LeagueGo::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(GaugeTimeLeft);
  remap.Remap(TimeText);
  remap.Remap(RoomType);
  remap.Remap(PrizeIcon);
  remap.Remap(CloseButton);
}

// Builds the controllers on first use. The flag is set before the attempt, so a failed build is
// not repeated; callers get null whenever the controllers are not alive.
const LeagueList::BannerControllers* LeagueGo::Controllers() {
  if (!_controllersMade) {
    _controllersMade = true;
    if (eng::SceneObject* object = GetSceneObject())
      _controllers = LeagueList::LeagueBannerControllerPorts::Make(*object);
  }
  return _controllers.IsAlive() ? &_controllers : nullptr;
}

void LeagueGo::OnOpen(std::shared_ptr<Quick> league, const LeagueRef& info,
                      std::shared_ptr<IListener> listener, float waitTime, float showTime) {
  League = std::move(league);
  _listener = std::move(listener);
  _showTime = showTime;
  // The countdown starts full at waitTime, but UpdateTimer leaves it alone until showTime has run
  // out.
  _totalTime = _leftTime = waitTime;
  BindClose();
  InitUI(info);
}

void LeagueGo::BindClose() {
  // The card is opened again for later offers, and a second binding would make one tap cancel
  // twice. Without a button the flag stays unset, so the next opening tries again.
  if (_closeBound || !CloseButton) return;
  _closeBound = true;
  CloseButton->OnClick().AddListener(rt::Delegate<void()>::Bind(this, &LeagueGo::OnClickClose));
}

void LeagueGo::InitUI(const LeagueRef& info) {
  eng::ObjPtr<LeagueGo> self(this);
  _info = info;
  ShowGauge();
  if (RoomType && info) {
    // The key ends in the group's name in lower case: a group named "Abc" would give
    // "lobby_league_group_abc".
    RoomType->SetText(Manager_Localize::Instance().GetString(
        "lobby_league_group_" + rt::u16::ToLowerInvariant(rt::ToString(info->Group))));
  }
  const LeagueList::BannerControllers* controllers = Controllers();
  if (controllers) {
    if (!_relay) _relay = std::make_shared<Relay>(this);
    // This local reference keeps the relay alive through the loop even if a controller's call
    // destroys the card that owns it.
    const std::shared_ptr<LeagueList::IEventListener> relay = _relay;
    for (LeagueList::IBannerController* each :
         {static_cast<LeagueList::IBannerController*>(controllers->m_Background),
          static_cast<LeagueList::IBannerController*>(controllers->m_PrizePool),
          controllers->m_EntryFee, controllers->m_PlayButton, controllers->m_MultiEvent}) {
      // A controller's call-out may end the card: the rest is skipped.
      if (!self || !_controllers.IsAlive()) return;
      each->Set(info, relay);
    }
    if (!self || !_controllers.IsAlive()) return;
  }
  if (eng::Image* icon = PrizeIcon.Get()) {
    // The prize pool controller is asked first, so the icon agrees with the amount it shows;
    // without controllers the prize is worked out from the league. Anything but a cash prize,
    // including none, gets the gem icon.
    const Shared::ItemTypeValue* prize =
        controllers ? _controllers.m_PrizePool->GetPrize() : LeagueList::GetShownPrize(info.get());
    icon->SetSprite(prize && prize->type == Shared::REWARD_TYPE::CASH ? PrizeIconCash
                                                                      : PrizeIconGem);
  }
}

// The listener is the state that opened the card, so dropping it here also ends the card's hold on
// that state.
void LeagueGo::Release() {
  League.reset();
  _listener.reset();
}

void LeagueGo::OnClickClose() {
  // The local copy keeps the listener alive during the call: Matching_Show::OnCancel closes the
  // panel, which releases this card and resets _listener.
  if (auto listener = _listener) listener->OnCancel();
}

void LeagueGo::OnClicked_EnterGame(const LeagueRef&) {
  DebugLog::Log("OnClicked_EnterGame");
  // Held across the call: the listener may release or destroy the card.
  if (auto listener = _listener) listener->OnEnter(this);
}

// Entering the game is the one controller event the card acts on; this and the following ones are
// only logged.
void LeagueGo::OnStartRemove(const LeagueRef&) {
  DebugLog::Log("OnStartRemove");
}
void LeagueGo::OnRemove(const LeagueRef&) {
  DebugLog::Log("OnRemove");
}
void LeagueGo::OnClicked_OpenLeaguePopup(const LeagueRef&) {
  DebugLog::Log("OnClicked_OpenLeaguePopup");
}
void LeagueGo::OnUnlock(const LeagueRef&) {
  DebugLog::Log("OnUnlock");
}
void LeagueGo::OnClicked_CreateRoom(const LeagueRef&) {
  DebugLog::Log("OnClicked_CreateRoom");
}
void LeagueGo::OnClicked_JoinRoom(const LeagueRef&) {
  DebugLog::Log("OnClicked_JoinRoom");
}

void LeagueGo::UpdateTimer(float deltaTime) {
  // The frame that uses up the show time returns without passing its remainder on, so the
  // countdown begins with the next frame.
  if (_showTime > 0.0f) {
    _showTime -= deltaTime;
    return;
  }
  _leftTime = std::max(0.0f, _leftTime - deltaTime);
  ShowGauge();
}

void LeagueGo::ShowGauge() {
  // With 2.5 s left of 10 the gauge is at 0.25 and the text, rounded up, reads 3, so 0 appears
  // only once the time is up. A zero total gives an empty gauge instead of a division by zero.
  const float ratio =
      (_leftTime <= 0.0f || _totalTime <= 0.0f) ? 0.0f : std::min(1.0f, _leftTime / _totalTime);
  if (GaugeTimeLeft) GaugeTimeLeft->SetValueWithoutNotify(ratio);
  if (TimeText) TimeText->SetText(std::to_string(static_cast<int>(std::ceil(_leftTime))));
}

// ---- the machine ----

void Updater_Matching::Release() {
  // A switch may be pending, so the next state is cancelled along with the current one; both can
  // hold the panel's raw pointer.
  if (const auto& state = CurrentState()) state->Cancel();
  if (const auto& state = NextState()) state->Cancel();
}

void Updater_Matching::OnUserInput() {
  // The shared pointer is copied so that the state survives its own handler if that handler
  // switches to another state.
  if (auto state = CurrentState()) state->OnUserInput();
}

void Updater_Matching::OnSelectTab() {
  if (auto state = CurrentState()) state->OnSelectedTab();
}

State_Matching::State_Matching(League_UI_LobbyMatch* ui, Updater_Matching* updater,
                               StateParams param)
    : _ui(ui),
      _matchingUpdater(updater),
      _param(param),
      _nextUpdateTimer(eng::Time::TimeSinceStart() + UpdateInterval) {}

State_Matching::~State_Matching() {
  _cancellationTokenSource.Cancel();
}

// Called when the panel lets the machine go. A coroutine may still hold this state, so the raw
// pointers are cleared as well as the token cancelled.
void State_Matching::Cancel() {
  _cancellationTokenSource.Cancel();
  _ui = nullptr;
  _matchingUpdater = nullptr;
}

void State_Matching::OnUpdate() {
  const double now = eng::Time::TimeSinceStart();
  if (now <= _nextUpdateTimer) return;
  // The next tick is counted from now and is passed as one fixed interval, so a long frame counts
  // as a single tick and is not made up for.
  _nextUpdateTimer = now + UpdateInterval;
  OnUpdateInterval(UpdateInterval);
}

void State_Matching::OnExit() {
  // Leaving a state stops its pending coroutine, which would otherwise resume and switch the
  // machine a second time.
  _cancellationTokenSource.Cancel();
}

void State_Matching::OnSelectedTab() {
  _param.CurrenctTimeOutCount = 0;
  _param.IsFirstRequire = true;
  GoTo<Matching_Wait>();
}

// An offer may be shown only on the League tab with no popup open, or with the loading indicator
// as the only one. The indicator together with a second popup already blocks it.
bool State_Matching::CheckCondition() {
  if (Bottom_Common_Menu::GetCurrentTabType() != eLobbyTabType::League) return false;
  const std::vector<UIBase*> popups = UIManager::Instance()->GetOpenedPopup();
  if (popups.empty()) return true;
  return popups.size() == 1 && dynamic_cast<UIKit::Indicator_UI*>(popups.front()) != nullptr;
}

float Matching_Wait::GetWaitingSec(bool isFirst) {
  auto& settings = Data::Manager_Client_Info::Instance().Info_Server_Setting();
  const int32_t seconds =
      isFirst ? settings.QuickResultRequestSec() : settings.QuickResultRequestPeriodSec();
  // Only a positive server setting counts; at 0 or below the constant table decides, and without
  // the table the wait is 15 s.
  if (seconds > 0) return static_cast<float>(seconds);
  const auto& constants = Data::Manager_Table_Data::Instance().Container_Constant_Data();
  return static_cast<float>(constants ? constants->GetInt("Matching_Induction_Popup_WaitSec", 15)
                                      : 15);
}

int32_t Matching_Wait::GetTimeOutLimitCount() {
  const int32_t limit =
      Data::Manager_Client_Info::Instance().Info_Server_Setting().QuickResultToastAFK();
  // Unlike the waiting time, 0 is a valid limit here: a count of 0 already reaches it, so
  // Matching_Wait moves to Matching_Expire_Wait on its first tick and no offer is requested. A
  // negative value falls back to the table, then to 5.
  if (limit >= 0) return limit;
  const auto& constants = Data::Manager_Table_Data::Instance().Container_Constant_Data();
  return constants ? constants->GetInt("Matching_Induction_Popup_TimeOutLimit", 5) : 5;
}

void Matching_Wait::OnEnter() {
  WaitingSec = GetWaitingSec(_param.IsFirstRequire);
  TimeOutLimit = GetTimeOutLimitCount();
  _timer = 0.0f;
}

void Matching_Wait::OnUpdateInterval(float interval) {
  // The limit is tested before anything else, so a player who let that many offers pass is not
  // asked again until the count is reset.
  if (_param.CurrenctTimeOutCount >= TimeOutLimit) {
    GoTo<Matching_Expire_Wait>();
  } else if (!CheckCondition()) {
    // The wait must be unbroken: leaving the tab or opening a popup starts it again from zero.
    _timer = 0.0f;
  } else if (_timer >= WaitingSec) {
    // Later waits use the server's period setting instead of the first-request one.
    _param.IsFirstRequire = false;
    GoTo<Matching_Show>();
  } else {
    _timer += interval;
  }
}

std::shared_ptr<Data::LeagueInfo> Matching_Show::GetLeagueInfo(
    const std::shared_ptr<Quick>& league) {
  Shared::LOBBY_CLASSIFICATION_TYPE type = Shared::LOBBY_CLASSIFICATION_TYPE::CASH;
  // A league the client already knows keeps the lobby type of its own record.
  if (auto known = Data::Helper_League_Info::GetLeagueInfo(league->Id)) {
    type = known->LobbyType;
  } else if (Data::Manager_Client_Info::Instance().Info_User_Local().LobbyClassificationType() ==
             Shared::LOBBY_CLASSIFICATION_TYPE::CASH) {
    type = Shared::LOBBY_CLASSIFICATION_TYPE::GEM;
  }
  auto info = Data::LeagueInfo::Create(league, Util::FoundationPorts::CurrentServerTime());
  if (info) info->SetLobbyType(type);
  return info;
}

void Matching_Show::OnEnter() {
  auto self = std::static_pointer_cast<Matching_Show>(shared_from_this());
  const eng::task::CancellationToken token = _cancellationTokenSource.Token();
  const bool withSpinAndGo = Data::ClientPorts::CanUseLocationCheckContentsUI(
      Data::AllowLocationContentsType::CashSpinGo, false);
  // The lambda captures nothing and takes its values as parameters: those are copied into the
  // coroutine's frame, while captures would die with the lambda object at the end of OnEnter. The
  // shared self keeps the state alive across the waits.
  auto routine = [](std::shared_ptr<Matching_Show> self, bool withSpinAndGo,
                    eng::task::CancellationToken token) -> eng::task::Task<void> {
    auto answer =
        co_await Client::Network::Wrapper_Magic_Onion_Service::Instance()->GetQuickResultCashLeague(
            withSpinAndGo);
    // The state may have been left during the request; a late answer is then dropped without
    // touching the quick match record.
    if (token.IsCancellationRequested()) co_return;
    std::shared_ptr<Quick> league;
    // A successful answer without rooms counts as no offer, since there would be nothing to enter.
    if (answer && answer->errorCode == Shared::ErrorCode::SUCCESS && answer->League_Quick_Result &&
        !answer->League_Quick_Result->RoomIds.empty()) {
      league = answer->League_Quick_Result;
    }
    auto& quick = Data::Manager_Client_Info::Instance().Info_Quick_Matching_League();
    std::shared_ptr<Data::LeagueInfo> info;
    // An offer that cannot be read is treated as none, so the machine goes on waiting.
    try {
      if (league) info = GetLeagueInfo(league);
    } catch (const std::exception& failure) {
      DebugLog::LogError(std::string("Matching_Show: ") + failure.what());
    }
    if (!info || !Data::Helper_League_Info::CanShowLeagueInfo(info.get()) || !self->_ui) {
      // The record is cleared so that no earlier offer stays in it.
      quick->Set(nullptr);
      self->template GoTo<Matching_Wait>();
      co_return;
    }
    quick->Apply(info);
    // An offer the card cannot draw is dropped like an unshowable one; the machine waits again.
    try {
      self->_ui->Open(league, info, std::shared_ptr<LeagueGo::IListener>(self));
    } catch (const std::exception& failure) {
      DebugLog::LogError(std::string("Matching_Show: ") + failure.what());
      // When cancelled, the panel and the machine have already moved on, so neither is touched.
      if (token.IsCancellationRequested()) co_return;
      if (self->_ui) self->_ui->Close();
      quick->Set(nullptr);
      self->template GoTo<Matching_Wait>();
      co_return;
    }
    if (token.IsCancellationRequested() || !self->_ui) co_return;
    // The sum matches the time the panel keeps the card up: a show time of 0.5 s and a toast time
    // of 10 s give 10.5 s. The panel slides the card out by itself, so Close is not called here.
    const double wait =
        self->_ui->GetUiShowTime() + static_cast<double>(league->QuickResultToastTime);
    if (co_await eng::task::SuppressCancellationThrow(eng::task::Delay(wait, token))) co_return;
    if (token.IsCancellationRequested()) co_return;
    // Only an offer that ran out unanswered is counted. Matching_Wait compares the count with its
    // limit.
    self->_param.CurrenctTimeOutCount += 1;
    self->template GoTo<Matching_Wait>();
  };
  eng::task::Forget(routine(self, withSpinAndGo, token));
}

void Matching_Show::OnUpdateInterval(float) {
  // Leaving the tab or opening a popup withdraws the offer at once, and this does not count as a
  // time-out.
  if (CheckCondition()) return;
  if (_ui) _ui->Close();
  GoTo<Matching_Wait>();
}

void Matching_Show::OnEnter(LeagueGo* card) {
  if (!card || !card->IsValid()) return;
  std::deque<std::string> rooms;
  // The rooms and the league are taken from the card before Close below, which releases the card
  // and clears its League.
  for (const auto& room : card->League->RoomIds) rooms.push_back(room);
  GoTo<Matching_Enter>(card->League, std::move(rooms), int64_t{0});
  if (_ui) _ui->Close();
}

void Matching_Show::OnCancel() {
  if (_ui) _ui->Close();
  GoTo<Matching_Wait>();
}

Matching_Enter::Matching_Enter(League_UI_LobbyMatch* ui, Updater_Matching* updater,
                               StateParams param, std::shared_ptr<Quick> league,
                               std::deque<std::string> rooms, int64_t preShownAdsId)
    : State_Matching(ui, updater, param),
      _targetLeague(std::move(league)),
      _roomIdContainer(std::move(rooms)),
      _preShownAdsId(preShownAdsId) {}

// Tries one room per state: a failed entry goes to a new Matching_Enter with the rooms left. With
// rooms A and B, A is tried first, a room not found leads to a state holding only B, and if B
// fails too the next state has none and shows the failure box.
void Matching_Enter::OnEnter() {
  auto self = std::static_pointer_cast<Matching_Enter>(shared_from_this());
  auto routine = [](std::shared_ptr<Matching_Enter> self,
                    eng::task::CancellationToken token) -> eng::task::Task<void> {
    if (co_await eng::task::SuppressCancellationThrow(
            eng::task::NextFrame(eng::FramePhase::TaskUpdate, token)))
      co_return;
    if (self->_roomIdContainer.empty()) {
      auto* box = UIKit::Manager_UI_Popup::GetErrorMessageBox_OK("lobby_league_MatchingGuide_Fail",
                                                                 std::string{});
      // If the box cannot be made there is nothing to wait for, and the machine goes straight back
      // to waiting.
      if (!box) {
        self->template GoTo<Matching_Wait>();
        co_return;
      }
      co_await box->Await();
      if (token.IsCancellationRequested()) co_return;
      self->template GoTo<Matching_Wait>();
      co_return;
    }
    auto event = std::make_shared<Outgame::Event::Game_Quick_Start>();
    event->League = self->_targetLeague;
    event->RoomId = self->_roomIdContainer.front();
    // The room is removed before the attempt, so a retry cannot pick it again.
    self->_roomIdContainer.pop_front();
    event->PreShownAdsId = self->_preShownAdsId;
    // Shared by the callback and the coroutine, so either may outlast the other.
    auto answered = std::make_shared<bool>(false);
    // The event's callback holds the state weakly, so an event kept longer than the state does not
    // keep it alive.
    std::weak_ptr<Matching_Enter> weak = self;
    event->CompleteCallback = [weak,
                               answered](Outgame::Event::Game_Quick_Start::CallbackParam result) {
      *answered = true;
      auto state = weak.lock();
      if (!state || state->Cancelled()) return;
      using R = Outgame::Event::Game_Quick_Start::HandleResult;
      using E = Shared::ErrorCode;
      // On success no switch is made and the machine stays in this state.
      if (result.HandleResult == R::Success && result.ErrorCode == E::SUCCESS) return;
      if (result.ErrorCode == E::NOT_FOUND_ROOM || result.ErrorCode == E::ALREADY_IN_THIS_ROOM ||
          result.ErrorCode == E::FAILED_TO_ENTER_ROOM_ROLLBACK) {
        // These room errors move on to the next room and carry the ad's id along, while the
        // failure below retries with 0.
        state->template GoTo<Matching_Enter>(state->_targetLeague, state->_roomIdContainer,
                                             result.AdsId);
      } else if (result.HandleResult == R::ReqSpinAndGoFailed) {
        state->template GoTo<Matching_Enter>(state->_targetLeague, state->_roomIdContainer,
                                             int64_t{0});
      } else {
        state->template GoTo<Matching_Wait>();
      }
    };
    // A quick start refused by the queue, or ended without an answer (cancelled, dropped),
    // would leave the machine here for good: go back to waiting instead.
    co_await Outgame::Event::Manager_Event::Instance()->RaiseEventWithAwaiter(event);
    // If the callback has run, it has already chosen the next step, and a second switch here would
    // override it.
    if (token.IsCancellationRequested() || *answered) co_return;
    self->template GoTo<Matching_Wait>();
  };
  eng::task::Forget(routine(self, _cancellationTokenSource.Token()));
}

void Matching_Expire_Wait::OnEnter() {
  TimeOutLimit = Matching_Wait::GetTimeOutLimitCount();
}

void Matching_Expire_Wait::OnUpdateInterval(float) {
  // A touch only resets the parameters; the return to waiting happens here, on the next tick that
  // finds the count below the limit.
  if (_param.CurrenctTimeOutCount < TimeOutLimit) GoTo<Matching_Wait>();
}

void Matching_Expire_Wait::OnUserInput() {
  _param.Reset();
}

void Matching_Expire_Wait::OnSelectedTab() {
  _param.CurrenctTimeOutCount = 0;
  _param.IsFirstRequire = true;
  GoTo<Matching_Wait>();
}

// ---- the panel ----

League_UI_LobbyMatch::~League_UI_LobbyMatch() {
  *_alive = false;
  ReleaseMachine();
  KillSlide();
}

// Runs at the exit and again in the destructor; the second run finds nothing left to do. The tab
// listener goes first, so no tab change can reach a machine that is being released.
void League_UI_LobbyMatch::ReleaseMachine() {
  if (_registered) {
    if (auto* menu = Bottom_Common_Menu::Opened()) menu->RemoveTabChangedListener(this);
    _registered = false;
  }
  if (_updater) _updater->Release();
  _updater.reset();
}

void League_UI_LobbyMatch::OnEnter() {
  UICorvel::OnEnter();
  SetRootPosition(Out.Position);
  _showing = false;
  _updater = std::make_unique<Updater_Matching>();
  auto first = std::make_shared<Matching_Wait>(this, _updater.get(), StateParams{});
  _updater->SetCurrentState(first);
  // The first state is put in place directly, so its OnEnter is called by hand.
  first->OnEnter();
  Data::Helper_League_Info::CheckIfNewDay();
  auto routine = [](League_UI_LobbyMatch* self, std::shared_ptr<bool> alive,
                    eng::task::CancellationToken token) -> eng::task::Task<void> {
    if (co_await eng::task::SuppressCancellationThrow(
            eng::task::NextFrame(eng::FramePhase::TaskUpdate, token)))
      co_return;
    // The coroutine holds a raw panel pointer, so the shared flag is read before it: the panel may
    // have been destroyed during the frame, or exited and lost its machine.
    if (!*alive || !self->_updater) co_return;
    if (auto* menu = Bottom_Common_Menu::Opened()) {
      menu->AddTabChangedListener(self);
      self->_registered = true;
    }
  };
  eng::task::Forget(routine(this, _alive, GetCancellationTokenOnEnter()));
}

void League_UI_LobbyMatch::OnUpdate(float deltaTime) {
  UICorvel::OnUpdate(deltaTime);
  // The update below may destroy the panel; this copy of the flag can still be read afterwards,
  // when the member cannot.
  const std::shared_ptr<bool> alive = _alive;
  if (_showing && eng::Time::TimeSinceStart() >= _hideAt) {
    _showing = false;
    // The slide out starts from the full In position even if the slide in has not finished.
    SetRootPosition(In.Position);
    SlideTo(Out, true);
  }
  if (_updater) _updater->Update();
  if (!*alive) return;
  // The machine is tested again because its own update may have led to its release.
  if (_updater && eng::Input::TouchCount() > 0) _updater->OnUserInput();
}

void League_UI_LobbyMatch::OnExit() {
  UICorvel::OnExit();
  // The states are cancelled before the card is closed. Close lets a slide out that is under way
  // finish, so KillSlide has to stop it afterwards.
  ReleaseMachine();
  Close();
  KillSlide();
}

void League_UI_LobbyMatch::OnTabChanged(eLobbyTabType tab) {
  if (tab == eLobbyTabType::League && _updater) _updater->OnSelectTab();
}

void League_UI_LobbyMatch::Open(std::shared_ptr<Quick> league,
                                const std::shared_ptr<Data::LeagueInfo>& info,
                                std::shared_ptr<LeagueGo::IListener> listener) {
  // Read before the league is moved into the card, which leaves this pointer empty.
  const float wait = league ? static_cast<float>(league->QuickResultToastTime) : 0.0f;
  if (Card) Card->OnOpen(std::move(league), info, std::move(listener), wait, GetUiShowTime());
  _showing = true;
  // Opened at 100 s with a show time of 0.5 s and a wait of 10 s, the card starts to leave at
  // 110.5 s.
  _hideAt = eng::Time::TimeSinceStart() + GetUiShowTime() + wait;
  SetRootPosition(Out.Position);
  SlideTo(In, false);
}

void League_UI_LobbyMatch::Close() {
  if (Card) Card->Release();
  // Cleared so that OnUpdate does not start another slide out for a card already closed.
  _showing = false;
  // A slide-out under way finishes; a showing still sliding in or waiting goes out at once.
  if (_slidingOut && _slide && _slide->IsActive()) return;
  KillSlide();
  SetRootPosition(Out.Position);
}

void League_UI_LobbyMatch::SetRootPosition(eng::Vector2 position) {
  if (Root) Root->SetAnchoredPosition(position);
}

void League_UI_LobbyMatch::KillSlide() {
  if (_slide && _slide->IsActive()) _slide->Kill();
  _slide.reset();
  _slidingOut = false;
}

void League_UI_LobbyMatch::SlideTo(const TweenInfo& to, bool slidingOut) {
  // This also clears _slidingOut, so the new value is set only at the end, once the tween exists.
  KillSlide();
  eng::LayoutRect* root = Root.Get();
  if (!root) return;
  // Without a duration the panel is placed at once and no tween is kept.
  if (to.Duration <= 0.0f) {
    root->SetAnchoredPosition(to.Position);
    return;
  }
  eng::ObjPtr<eng::LayoutRect> target(root);
  auto tween = eng::Tweens::To<eng::Vector2>(
      [target] { return target ? target->AnchoredPosition() : eng::Vector2(); },
      [target](eng::Vector2 value) {
        if (target) target->SetAnchoredPosition(value);
      },
      to.Position, to.Duration);
  // The tween is tied to the root's life, and its accessors also check their handle, so the root
  // may be destroyed in the middle of a slide.
  tween->SetLink(root);
  // An empty curve in the template means a linear slide.
  if (to.Curve.Length() > 0) {
    tween->SetEase(to.Curve);
  } else {
    tween->SetEase(eng::Ease::Linear);
  }
  _slide = tween;
  _slidingOut = slidingOut;
}

}  // namespace Corvel::Lobby
