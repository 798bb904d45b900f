/*
 * Drives the tournament leaderboard popup from one room result: Init turns the result into sorted
 * row entries, hands them to the scroll list and picks texts, buttons, banner and sound by room
 * status. After opening, a touch blocker stays up while earned event points and pickaxes are
 * collected and the winner ceremony starts. Refresh and append share one sequence counter, so a
 * reply to an older request, or one that comes after exit, is dropped. Collect and advert actions
 * run as coroutines behind one running flag; collecting and refunding end in a callback taken from
 * the popup parameters. The popup can be destroyed during an await or a callback, so its handle is
 * checked again afterwards.
 */
#include "tournaments/leaderboard/popup_ui_leaderboard.h"

#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "account/profile/message_ui_ceremony.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_haptic.h"
#include "appcore/services/manager_time.h"
#include "cash/missions/manager_cash_mission.h"
#include "data/client/ad_placements.h"
#include "data/client/game_info.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_local.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_game_room_result_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "data/info/helper_league_info.h"
#include "data/info/league_containers.h"
#include "data/info/league_info.h"
#include "data/info_user_account.h"
#include "data/tables/content_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/assets/object_template.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/manager_event.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_components.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/manager_lobby_event.h"
#include "outgame/process_outgame.h"
#include "services/device_utilities.h"
#include "services/manager_advertisement.h"
#include "services/manager_analytics.h"
#include "services/plugins_provider.h"
#include "tournaments/help/guide_popups.h"
#include "tournaments/leaderboard/banner_ui_leaderboard_my_ranking.h"
#include "tournaments/leaderboard/controller_ui_leaderboard_infinity_scroll_view.h"
#include "tournaments/results/component_ui_leaderboard_ranking.h"
#include "ui/kit/component_corvel_timer.h"
#include "ui/kit/currency_effect_ports.h"
#include "ui/kit/currency_gauge_ports.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/player_ui_sound.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"

namespace Corvel::UI::Popup {

namespace leaderboard_popup {

using Shared::GameRoomStatus;
using Shared::LEAGUE_CATEGORY;
using Shared::PlayerStatus;

void Show(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}
// Switches the component's whole scene object, not the component alone, so everything beneath it
// appears or disappears too. Unset references are skipped, which lets the layout code call this
// without testing each one.
template <class T>
void Show(const eng::ObjPtr<T>& component, bool active) {
  if (component) component->GetSceneObject()->SetActive(active);
}
void SetText(const eng::ObjPtr<eng::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}
void Enable(const eng::ObjPtr<eng::Button>& button, bool enable) {
  if (button) Util::Extension::SetButtonEnable(button.Get(), enable, true);
}
// The listener keeps an object handle instead of the raw popup pointer, so a click that arrives
// after the popup is gone does nothing. An unset button is skipped.
void Bind(const eng::ObjPtr<eng::Button>& button, Popup_UI_Leaderboard* popup,
          void (Popup_UI_Leaderboard::*handler)()) {
  if (!button) return;
  eng::ObjPtr<Popup_UI_Leaderboard> self(popup);
  Util::Extension::SetOnClickListener(button.Get(), [self, handler] {
    if (self) (self.Get()->*handler)();
  });
}

// NONE counts as complete, so a popup without a detail takes the finished-room path. The answer
// gates tie marks, placeholder rows, paging, the free roll text and the reward effect; a status
// added here changes all of them.
bool IsCompleteRoomStatus(GameRoomStatus status) {
  return status == GameRoomStatus::NONE || status == GameRoomStatus::CLOSE ||
         status == GameRoomStatus::COLLECT;
}
bool IsInvalidStatus(GameRoomStatus status) {
  return status == GameRoomStatus::FAILED_TO_FIND || status == GameRoomStatus::REFUND ||
         status == GameRoomStatus::INVALID_GAME;
}

// Text keys and sound code for one room status. The members point at string literals, so copies
// stay valid without owning anything; the texts go through GetString or on to the guide popup as
// keys.
struct StatusLayout {
  const char* title;
  const char* okText;
  const char* okSound;
  bool invalidNote;
  const char* infoTitle;
  const char* infoText;
};

// One table for both the popup and its info button, so the title and the explanation cannot drift
// apart. REFUND differs from the two invalid statuses just in its button text. NONE, CLOSE and
// unlisted statuses share the default row.
StatusLayout LayoutOf(GameRoomStatus status) {
  switch (status) {
    case GameRoomStatus::COLLECT:
      return {"leaderboard_popup_title",
              "leaderboard_popup_collect_button",
              "UI_BUTTON_POSITIVE",
              false,
              "lobby_league_info_popup_title",
              "lobby_league_info_popup_text"};
    case GameRoomStatus::PENDING:
      return {"leaderboard_info_popup_pending_title",
              "leaderboard_popup_close_button",
              "UI_BUTTON_NEGATIVE",
              false,
              "leaderboard_info_popup_pending_title",
              "leaderboard_info_popup_pending_text"};
    case GameRoomStatus::FAILED_TO_FIND:
    case GameRoomStatus::INVALID_GAME:
      return {"results_banner_invalid_text",
              "leaderboard_popup_close_button",
              "UI_BUTTON_NEGATIVE",
              true,
              "leaderboard_info_popup_invalid_title",
              "leaderboard_info_popup_invalid_text"};
    case GameRoomStatus::REFUND:
      return {"results_banner_invalid_text",
              "results_banner_invalid_button",
              "UI_BUTTON_NEGATIVE",
              true,
              "leaderboard_info_popup_invalid_title",
              "leaderboard_info_popup_invalid_text"};
    default:
      return {"leaderboard_popup_title",
              "leaderboard_popup_close_button",
              "UI_BUTTON_NEGATIVE",
              false,
              "lobby_league_info_popup_title",
              "lobby_league_info_popup_text"};
  }
}

// Whole seconds from now until the time, rounded up; 0 or less once it has passed.
int32_t SecondsUntil(const rt::DateTime& time) {
  // With 12.3 seconds left this gives 13, so a countdown built on it does not end before the time
  // is reached. A time equal to now, or past, gives exactly 0, which callers read as already open.
  const double seconds = (time - Game::Manager_Time::Instance().GetCurrentTime()).TotalSeconds();
  if (seconds <= 0) return 0;
  // The cap is applied before the cast, since converting a double beyond the int32_t range is
  // undefined behaviour. A time centuries ahead therefore yields the largest int32_t.
  return static_cast<int32_t>(
      std::min<double>(std::ceil(seconds), std::numeric_limits<int32_t>::max()));
}

// Wait before a refresh or append started from the list sends its request. A caller that passes no
// start step waits one frame instead.
constexpr double kSequenceStartDelay = 0.5;
// Log text, Chinese for "failed to play the advert", written when the Spin and Go advert was not
// watched to its end.
constexpr const char* kAdvertFailed = "播放广告失败";

// Names which of the two sets of stored Spin and Go counters a league uses. The index is what the
// advert check takes, the flag is what selects the getters and setters.
struct SpinGoSet {
  bool twoDollars;
  int index;
};
// The one matching league id gives index 1. Every other id falls into the second set with index 2,
// so a call makes sense just for a Spin and Go league.
SpinGoSet SpinGoSetOf(int32_t leagueId) {
  const bool two = leagueId == Data::Info_User_Local::RozedLeagueSpinGoTwoDollars;
  return {two, two ? 1 : 2};
}
int32_t SpinGoBattleCount(const SpinGoSet& set) {
  auto& local = Data::Manager_Client_Info::Instance().Info_User_Local();
  return set.twoDollars ? local.LeagueSpinGoBattleCountID1001016()
                        : local.LeagueSpinGoBattleCountID1001017();
}
rt::DateTime SpinGoNextOpen(const SpinGoSet& set) {
  auto& local = Data::Manager_Client_Info::Instance().Info_User_Local();
  return set.twoDollars ? local.LeagueSpinGoNextOpenTimeID1001016()
                        : local.LeagueSpinGoNextOpenTimeID1001017();
}

}  // namespace leaderboard_popup

using namespace leaderboard_popup;

// What the rows and the list hold of the popup: calls reach it while it lives.
class Popup_UI_Leaderboard::RowListener final
    : public Results::Component_UI_Leaderboard_Ranking::IListener {
 public:
  // Holds a handle, not ownership: the list shares this listener and may keep it longer than the
  // popup lives. Each forwarded call tests the handle first and is dropped once the popup is gone.
  explicit RowListener(Popup_UI_Leaderboard* popup) : _popup(popup) {}
  void OnClickShowReplay(std::string replayIndex, std::string name, int32_t score) override {
    if (_popup) _popup->OnClickShowReplay(std::move(replayIndex), std::move(name), score);
  }
  void OnCeremonyEnter(Results::Component_UI_Leaderboard_Ranking* row) override {
    if (_popup) _popup->OnCeremonyEnter(row);
  }
  void OnCeremonyUpdate(Results::Component_UI_Leaderboard_Ranking* row) override {
    if (_popup) _popup->OnCeremonyUpdate(row);
  }

 private:
  eng::ObjPtr<Popup_UI_Leaderboard> _popup;
};

// --- Entering, opening and leaving ---

void Popup_UI_Leaderboard::OnEnter() {
  // Takes away a blocker left from an earlier entry before adding a new one; overwriting the
  // pointer alone would leave the old blocker with no one here to remove it.
  RemoveTouchDisabler();
  _touchDisabler =
      UIKit::Manager_Indicator::Add(UIKit::IndicatorOption::Clean(), TouchDisablerName);
  // The base call may run code that destroys the popup, so a handle is taken before it and tested
  // before any member is touched again.
  eng::ObjPtr<Popup_UI_Leaderboard> self(this);
  UICorvelPopup::OnEnter();
  if (!self) return;
  // Clearing the last sound lets the first layout after an entry play its sound even if it is the
  // same one as last time.
  _preLeaderboardSound.clear();
  _rankWinCeremony = nullptr;
  // Made once and reused on later entries, since it holds nothing but the handle to this same
  // popup.
  if (!_rowListener) _rowListener = std::make_shared<RowListener>(this);
  Bind(OkButton, this, &Popup_UI_Leaderboard::OnClickOk);
  // Both buttons share one handler, which decides by the room status and not by the button
  // pressed. Showing either of them is therefore purely a matter of looks.
  Bind(CollectButton, this, &Popup_UI_Leaderboard::OnClickOk);
  Bind(RefundButton, this, &Popup_UI_Leaderboard::OnClickRefund);
  // The loop goes over addresses of the members, so it binds the popup's own references without
  // copying the handles. All five lead to the same replay action.
  for (const auto* button : {&PlayAgainButton, &FreeEntryPlayAgainButton, &FreeRollFreeButton,
                             &FreeRollGemButton, &FreeRollCashButton}) {
    Bind(*button, this, &Popup_UI_Leaderboard::OnClickPlayAgain);
  }
  Bind(PlayAgainPendingButton, this, &Popup_UI_Leaderboard::OnClickedPendingButton);
  Bind(SpinGoCashButton, this, &Popup_UI_Leaderboard::OnClickSpinGoWatachAd);
  Bind(CloseButton, this, &Popup_UI_Leaderboard::OnClickClose);
  Bind(InfoPopupButton, this, &Popup_UI_Leaderboard::OpenInfoPopup);
  if (CloseWindowButton) {
    if (auto* button = CloseWindowButton->GetComponent<eng::Button>()) {
      Util::Extension::SetOnClickListener(button, [self] {
        if (self) self->OnClickClose();
      });
    }
  }
  if (Controller_UI_Leaderboard_Infinity_Scroll_View* list =
          LeaderboardScrollViewController.Get()) {
    list->StopRefreshing();
    list->StopAppending();
    // The list is emptied before the callbacks are set, so rows from an earlier entry are gone
    // before Init fills it.
    list->Clear(true);
    list->RefreshScrollCallback([self] {
      if (self) self->OnRefreshRequested();
    });
    list->AppendScrollCallback([self] {
      if (self) self->OnAppendRequested();
    });
    list->RefreshReadyCallback(
        [] { Game::Manager_Haptic::Instance().PlayHapticData("Refreshing_Common"); });
    // Begin-drag listeners are added under an id rather than replaced, so the one from an earlier
    // entry is removed first. Otherwise one drag would run the handler twice.
    if (_dragListener) list->RemoveBeginDragScrollCallback(_dragListener);
    _dragListener = list->BeginDragScrollCallback([self] {
      if (self) self->OnBeginDrag();
      // A page that failed is asked for again once the player moves the list.
      if (!self || !self->_appendFailed) return;
      // The flag is cleared before appending is allowed again, so one failure leads to one retry
      // and not to a new one with every drag.
      self->_appendFailed = false;
      if (self->LeaderboardScrollViewController)
        self->LeaderboardScrollViewController->SetAppendState(true);
    });
  }
  Show(RewardFxRoot, false);
}

void Popup_UI_Leaderboard::OnOpen() {
  eng::ObjPtr<Popup_UI_Leaderboard> self(this);
  UICorvelPopup::OnOpen();
  if (!self) return;
  // The blocker is passed along as its own shared reference. The coroutine can then remove it even
  // when the popup has been destroyed or has been given a newer blocker.
  eng::task::Forget(AfterPopupOpenProcess(self, _touchDisabler));
}

void Popup_UI_Leaderboard::OnExit() {
  // Raising the counter orphans requests still under way: one started with id 4 finds 5 when its
  // reply comes and returns without touching the emptied list.
  ++_sequence;
  _actionRunning = false;
  if (Controller_UI_Leaderboard_Infinity_Scroll_View* list =
          LeaderboardScrollViewController.Get()) {
    list->StopRefreshing();
    list->StopAppending();
    list->Clear(true);
    // The listener id is handed back while the list can still be reached. It is set to 0 below,
    // which OnEnter reads as nothing to remove.
    if (_dragListener) list->RemoveBeginDragScrollCallback(_dragListener);
  }
  _dragListener = 0;
  RemoveToolTip();
  UICorvelPopup::OnExit();
}

void Popup_UI_Leaderboard::OnDestroy() {
  // Covers a popup destroyed before its opening coroutine got to remove the blocker; without this,
  // touches could stay blocked after the popup is gone.
  RemoveTouchDisabler();
  UICorvelPopup::OnDestroy();
}

// Can be called repeatedly: the pointer is cleared after the removal, so a second call finds
// nothing to do.
void Popup_UI_Leaderboard::RemoveTouchDisabler() {
  if (_touchDisabler) UIKit::Manager_Indicator::Remove(_touchDisabler);
  _touchDisabler = nullptr;
}

// Runs the opening steps in a fixed order: event points, pickaxes, ceremony. Static and fed by a
// handle, it can outlive the popup; every step tests the handle because each await before it may
// have ended the popup.
eng::task::Task<void> Popup_UI_Leaderboard::AfterPopupOpenProcess(
    eng::ObjPtr<Popup_UI_Leaderboard> self, std::shared_ptr<UIKit::Disabler_Touch> blocker) {
  // The opener fills the popup right after adding it: the steps read what Init kept.
  co_await eng::task::NextFrame();
  // A step that fails skips the ones after it; the popup stays usable.
  try {
    // The event points the game earned fly into the gauge; the popup gone, nothing follows.
    if (self && self->_isEventLeague) {
      if (const auto mission = self->EventMission()) {
        co_await Outgame::Process_Outgame::Instance().CollectMultiEventPoint(mission->eventIndex);
        // The mission is looked up again instead of reusing the one from before the await, so the
        // gauge is drawn from the data as it stands after collecting.
        if (self) self->RefreshEventGaugeUI(self->EventMission().get());
      }
    }
    if (self) {
      // A copy in the coroutine's own frame: a new Init clears and refills the member, and the
      // popup may be destroyed, while a collect step is awaited. Looping over the member would
      // then use dead iterators.
      const std::vector<std::tuple<int32_t, int32_t>> pickaxes = self->_mineGainPickax;
      for (const auto& [mineIndex, count] : pickaxes) {
        // Entries with no mine or no count are passed over. From (3, 2), (0, 5) and (4, 0), just
        // the first leads to a collect step.
        if (mineIndex == 0 || count == 0) continue;
        co_await Outgame::Process_Outgame::Instance().CollectCashMinePickaxe(mineIndex, count);
        if (!self) break;
      }
    }
    if (self) self->ShowCeremony();
  } catch (const std::exception& failure) {
    eng::Log::Exception(failure);
  }
  // The blocker goes in every outcome; a later entry's blocker is its own.
  UIKit::Manager_Indicator::Remove(blocker);
  if (self && self->_touchDisabler == blocker) self->_touchDisabler = nullptr;
}

namespace leaderboard_popup {

// A weak reference, so noting a game end does not keep it alive. The static sits inside a function
// and is created at the first use.
std::weak_ptr<Shared::GameEnd>& NotedGameEnd() {
  static std::weak_ptr<Shared::GameEnd> noted;
  return noted;
}

}  // namespace leaderboard_popup

// To have an effect this must be called before Init, with the same object that Init then gets as
// its detail. A later call replaces the earlier note.
void Popup_UI_Leaderboard::NoteGameEnd(const rt::Ref<Shared::GameEnd>& gameEnd) {
  leaderboard_popup::NotedGameEnd() = gameEnd;
}

// --- Event gauge ---

std::shared_ptr<const Shared::Mission_Event> Popup_UI_Leaderboard::EventMission() const {
  // Relies on _isEventLeague and _masterEventIndex, both set by SetEventGaugeUI. The result is
  // null for other leagues, and callers must handle that.
  if (!_isEventLeague) return nullptr;
  const auto& missions = Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info();
  return missions ? missions->GetData(_masterEventIndex) : nullptr;
}

void Popup_UI_Leaderboard::SetEventGaugeUI() {
  const Outgame::LobbyEvent::ILobbyEventLeagueInfo* info =
      _leagueInfo ? Outgame::LobbyEvent::Manager_Lobby_Event::Instance().GetEventLeagueRewardInfo(
                        _leagueInfo.get())
                  : nullptr;
  // Must be set before EventMission is called below, since that method returns null while the flag
  // is false. The same goes for the event index.
  _isEventLeague = info != nullptr;
  std::shared_ptr<const Shared::Mission_Event> mission;
  if (info) {
    _masterEventIndex = info->MasterEventIndex();
    mission = EventMission();
  }
  // The gauge is kept for multi-event missions. Other event leagues still keep _isEventLeague set,
  // so their points are collected after opening although no gauge is shown.
  if (!mission || mission->eventType != Shared::EVENT_GOAL_TYPE::MULTI_EVENT) {
    Show(EventGaugeRoot, false);
    return;
  }
  Show(EventGaugeRoot, true);
  auto* gauge = dynamic_cast<UIKit::IGauge_UI_Lobby_Event*>(_eventGauge.Get());
  // A gauge is rebuilt just when none exists or it belongs to another event. A refresh of the same
  // room thus keeps its gauge object and does not load the template again.
  if (!gauge || !gauge->Mission() || gauge->Mission()->eventIndex != mission->eventIndex) {
    AddEventGaugeComponent(*mission);
  }
  if (auto* made = dynamic_cast<UIKit::IGauge_UI_Lobby_Event*>(_eventGauge.Get())) {
    made->Init(UIKit::EventGaugeParentType::Leaderboard);
  }
  RefreshEventGaugeUI(mission.get());
}

// Replaces the gauge object. The old one is destroyed and the member cleared first, so any early
// return or exception leaves no gauge rather than a stale one.
void Popup_UI_Leaderboard::AddEventGaugeComponent(const Shared::Mission_Event& mission) {
  if (_eventGauge) Util::Extension::DettachAndDestory(_eventGauge->GetSceneObject());
  _eventGauge = nullptr;
  UIKit::ILobbyEventCurrency* lobby = UIKit::CurrencyEffectPorts::LobbyEvent();
  const std::string guid =
      lobby ? lobby->GetLobbyEventGaugeGuid(mission.resourceName.Value()) : std::string();
  // Without a template the gauge steps are skipped.
  if (guid.empty() || !ResourcesLoader::IsValidInstance()) return;
  try {
    ResourcesLoader* loader = ResourcesLoader::Instance();
    if (!loader->Load<eng::ObjectTemplate>(guid)) return;
    eng::SceneObject* made = loader->Instantiate<eng::SceneObject>(guid, EventGaugeRoot.Get());
    if (!made) return;
    // The template's own type is not known here, so the components of the new object are searched
    // for the gauge interface. If several match, the last one is kept.
    for (eng::Component* component : made->GetComponents<eng::Component>()) {
      if (dynamic_cast<UIKit::IGauge_UI_Lobby_Event*>(component)) _eventGauge = component;
    }
  } catch (const std::exception& failure) {
    eng::Log::Exception(failure);
  }
}

// Used both at layout time and after the points were collected. A missing mission or a grand prize
// already taken hides the whole gauge root.
void Popup_UI_Leaderboard::RefreshEventGaugeUI(const Shared::Mission_Event* mission) {
  if (!mission || mission->IsGrandPrizeCollected()) {
    Show(EventGaugeRoot, false);
    return;
  }
  Show(EventGaugeRoot, true);
  if (auto* gauge = dynamic_cast<UIKit::IGauge_UI_Lobby_Event*>(_eventGauge.Get())) {
    UIKit::ILobbyEventCurrency* lobby = UIKit::CurrencyEffectPorts::LobbyEvent();
    // The lobby's last known event value is preferred, and the mission's current value stands in
    // when no lobby port is registered.
    gauge->Refresh(*mission,
                   lobby ? lobby->GetLastMission_EventValue(*mission) : mission->currentValue);
  }
}

// --- Filling ---

void Popup_UI_Leaderboard::Init(rt::Ref<Shared::Detail_Game_Room_Result> detail,
                                bool hideClosebutton, std::function<void(bool)> onCollectComplete,
                                std::function<void()> onClose, bool resetPosition,
                                bool openedByGameEnd) {
  // Init can run many times on one popup, because a refresh feeds its new detail through here.
  // State from the previous detail is therefore reset or rebuilt, starting with the advert refund
  // flag.
  adsRefund = false;
  _detail = std::move(detail);
  _hideCloseButton = hideClosebutton;
  _onCollectComplete = std::move(onCollectComplete);
  _onClose = std::move(onClose);
  _openedByGameEnd = openedByGameEnd;
  const std::string code = Util::FoundationPorts::GameCode();
  _pauseTimeKey = "Outgame_Leaderboard_" + code + "_Player_Pause_Time";
  const auto& constants = Data::Manager_Table_Data::Instance().Container_Constant_Data();
  // Stays 0 when the table or the key is missing, and 0 turns the paused display off in
  // CreateLeaderboardResultInfo.
  _pauseTimeValue = constants ? constants->GetInt(_pauseTimeKey, 0) : 0;
  const auto& account = Data::Manager_Client_Info::Instance().Info_User_Account();
  _myUlid = account ? std::string(account->accountUlid) : std::string();
  _leagueInfo = _detail ? Data::Helper_League_Info::GetLeagueInfo(_detail->leagueId) : nullptr;
  _mineGainPickax.clear();
  // Pickaxes are taken over just when the noted game end is the very object shown, compared by
  // address. A detail fetched later by a refresh is another object, so the same gain is not
  // collected again.
  if (const auto gameEnd = leaderboard_popup::NotedGameEnd().lock();
      gameEnd && _detail &&
      static_cast<const Shared::Detail_Game_Room_Result*>(gameEnd.get()) == _detail.get()) {
    for (const auto& pair : gameEnd->mineGainPickax) _mineGainPickax.push_back(pair);
  }
  SetEventGaugeUI();
  const rt::DateTime now = Game::Manager_Time::Instance().GetCurrentTime();
  // Built before the list, because AddLeaderboardResultInfo puts this same object in the player's
  // row. The banner and the row then share one entry.
  _myRankInfo = _detail ? CreateLeaderboardResultInfo(_detail->myRoomResult.get(), now) : nullptr;
  SetLeaderboardResultInfoList();
  SetLeaderboardResultListUI(resetPosition);
  SetUILayout();
  // A location check is wanted when real money is involved: a cash entry fee above zero, or a cash
  // prize on the player's own row. Free entry with a cash prize of 5 sets the flag; with no cash
  // prize it stays false.
  _checkLocation = false;
  if (_detail) {
    if (_detail->entryfeeRealCash + _detail->entryfeeBonusCash > rt::Decimal::Zero) {
      _checkLocation = true;
    } else {
      // Needs the list filled above. SetLeaderboardResultInfoList creates the vector even without
      // a detail, so the pointer is valid here.
      for (const auto& entry : *_entries) {
        if (entry->IsMe && entry->prizeCash > rt::Decimal::Zero) _checkLocation = true;
      }
    }
  }
  eng::task::Forget(LayoutNextFrame(eng::ObjPtr<Popup_UI_Leaderboard>(this)));
  if (_detail && _detail->tutorialType == Shared::TUTORIAL_TYPE::T2 &&
      Plugins::PluginsProvider::IsValidInstance()) {
    Plugins::PluginsProvider::Instance()->AddEvent("second_tutorialgame_leaderboard", "", "");
  }
}

// Builds a made-up finished room and sends it through the normal Init. The empty room id makes
// refresh and append stop early, and the tutorial type turns off tie marks and replay buttons.
void Popup_UI_Leaderboard::InitTutorial(Shared::GameRoomStatus gameRoomStatus,
                                        const std::vector<Shared::Result_Game_Room>& results) {
  auto detail = rt::New<Shared::Detail_Game_Room_Result>();
  std::string code = Util::FoundationPorts::GameCode();
  // The game code is upper-cased to match the enum names when parsed. If it does not parse, the
  // detail keeps its default game type.
  std::transform(code.begin(), code.end(), code.begin(),
                 [](unsigned char c) { return std::toupper(c); });
  Shared::GameType type{};
  if (rt::TryParse(code, type)) detail->gameType = type;
  detail->roomId = rt::NStr(std::string());
  detail->gameRoomStatus = gameRoomStatus;
  detail->roomCompleted = true;
  detail->tutorialType = Shared::TUTORIAL_TYPE::T2;
  // The capacity equals the number of results, so no placeholder rows are added even for an
  // unfinished status.
  detail->roomCapacity = static_cast<int32_t>(results.size());
  for (const auto& result : results) detail->gameRoomResult.Add(result);
  detail->lastRewardRank = 3;
  // Passing true hides the close button, which also makes OnBackButton ignore the back key during
  // the tutorial.
  Init(std::move(detail), true, nullptr, nullptr, true, false);
}

// Sizes are settled at the end of the frame, after Init has set texts and visibility. The root is
// rebuilt first, so that the banner and the scroll area are adjusted to the new layout.
eng::task::Task<void> Popup_UI_Leaderboard::LayoutNextFrame(
    eng::ObjPtr<Popup_UI_Leaderboard> self) {
  co_await eng::task::WaitForEndOfFrame();
  if (!self) co_return;
  if (self->PopupRoot) eng::LayoutRebuilder::ForceRebuildLayoutImmediate(self->PopupRoot.Get());
  if (self->MyRankingBanner) self->MyRankingBanner->SetScrollRectHeight();
  if (self->LeaderboardScrollViewController)
    self->LeaderboardScrollViewController->ForceRefreshScrollRect();
}

// Copies the shared result into a row entry and adds what the rows need. A missing result or
// detail gives null, which callers check or store as no rank.
std::shared_ptr<Info_UI_Leaderboard_Result> Popup_UI_Leaderboard::CreateLeaderboardResultInfo(
    const Shared::Result_Game_Room* result, rt::DateTime now) const {
  if (!result || !_detail) return nullptr;
  auto entry = std::make_shared<Info_UI_Leaderboard_Result>();
  static_cast<Shared::Result_Game_Room&>(*entry) = *result;
  entry->RoomId = _detail->roomId.Value();
  entry->GameRoomStatus = _detail->gameRoomStatus;
  // An empty own id matches nobody; without that test, results with an empty account id would be
  // marked as the player's.
  entry->IsMe = !_myUlid.empty() && result->accountUlid.Value() == _myUlid;
  entry->IsTie = IsTieRank(result->rank);
  entry->PlayerStatus = result->playerStatus;
  // The pause is worked out here from the time since entry. With a limit of 60, a player who
  // entered 75 seconds ago, or exactly 60, is shown as paused, while 59 stays playing.
  if (result->playerStatus == PlayerStatus::NOW_PLAYING && _pauseTimeValue >= 1 &&
      (now - result->entered_at).TotalSeconds() >= _pauseTimeValue) {
    entry->PlayerStatus = PlayerStatus::PAUSED;
  }
  return entry;
}

// Starts a fresh vector instead of clearing the old one, so entries already handed to the list are
// not changed beneath it. Ties are marked just for finished rooms outside the tutorial.
void Popup_UI_Leaderboard::SetLeaderboardResultInfoList() {
  _entries = std::make_shared<Entries>();
  if (!_detail) return;
  if (!_detail->gameRoomResult.empty()) {
    AddLeaderboardResultInfo(*_detail, IsCompleteRoomStatus(_detail->gameRoomStatus) &&
                                           _detail->tutorialType == Shared::TUTORIAL_TYPE::NONE);
  }
  CreateDummyLeaderboardResultInfoList();
}

void Popup_UI_Leaderboard::AddLeaderboardResultInfo(const Shared::Detail_Game_Room_Result& page,
                                                    bool checkTies) {
  // The tie ranks of this page must be known before its entries are made, since
  // CreateLeaderboardResultInfo asks IsTieRank.
  SetTieRankList(page, checkTies);
  const rt::DateTime now = Game::Manager_Time::Instance().GetCurrentTime();
  for (const Shared::Result_Game_Room& result : page.gameRoomResult) {
    if (_myRankInfo && !_myUlid.empty() && result.accountUlid.Value() == _myUlid) {
      // The player's entry was created before this page's ties were known, so its flag is worked
      // out again here. Pushing the existing object keeps the row and the banner in step.
      _myRankInfo->IsTie = IsTieRank(_myRankInfo->rank);
      _entries->push_back(_myRankInfo);
      continue;
    }
    if (auto entry = CreateLeaderboardResultInfo(&result, now))
      _entries->push_back(std::move(entry));
  }
  SortEntries();
}

// Notes each rank whose score was already seen on this page. Scores 900, 700, 700 with ranks 1, 2,
// 2 give the list {2}. Both sets start empty per page; entries of earlier pages keep the flag they
// were given.
void Popup_UI_Leaderboard::SetTieRankList(const Shared::Detail_Game_Room_Result& page,
                                          bool checkTies) {
  _tieRankList.clear();
  _tieScoreCheck.clear();
  if (!checkTies) return;
  for (const Shared::Result_Game_Room& result : page.gameRoomResult) {
    // The score is looked up before it is inserted below; the other order would make every score
    // look like a repeat. The find keeps a rank from being listed twice when three or more share a
    // score.
    if (_tieScoreCheck.count(result.score) &&
        std::find(_tieRankList.begin(), _tieRankList.end(), result.rank) == _tieRankList.end()) {
      _tieRankList.push_back(result.rank);
    }
    _tieScoreCheck.insert(result.score);
  }
}

// Unranked rows and free roll leagues are never tied, whatever the scores say.
bool Popup_UI_Leaderboard::IsTieRank(int32_t rank) const {
  if (rank < 1 || _tieRankList.empty()) return false;
  if (_leagueInfo && _leagueInfo->Category() == LEAGUE_CATEGORY::FREE_ROLL) return false;
  return std::find(_tieRankList.begin(), _tieRankList.end(), rank) != _tieRankList.end();
}

void Popup_UI_Leaderboard::SortEntries() {
  auto key = [](const Info_UI_Leaderboard_Result& entry) {
    // Ranks below 1 mean unranked and sort last: 3, -1, 1 becomes 1, 3, -1.
    return entry.rank < 1 ? std::numeric_limits<int32_t>::max() : entry.rank;
  };
  // Among equal ranks the player's own row comes first. The sort is stable, so other rows with the
  // same rank keep the order in which they arrived.
  std::stable_sort(_entries->begin(), _entries->end(), [&](const auto& a, const auto& b) {
    if (key(*a) != key(*b)) return key(*a) < key(*b);
    return a->IsMe && !b->IsMe;
  });
}

// Fills the open seats of an unfinished room. With a capacity of 5 and 3 results, two placeholder
// rows follow the real ones; a full room adds none.
void Popup_UI_Leaderboard::CreateDummyLeaderboardResultInfoList() {
  if (!_detail || IsCompleteRoomStatus(_detail->gameRoomStatus) || _detail->roomCapacity < 1)
    return;
  const auto results = static_cast<int32_t>(_detail->gameRoomResult.size());
  for (int32_t i = results; i < _detail->roomCapacity; ++i) {
    auto placeholder = std::make_shared<Info_UI_Leaderboard_Result>();
    // A rank of -1 marks the row as unranked, so a later sort keeps it at the bottom.
    placeholder->rank = -1;
    placeholder->photoIdx = -1;
    placeholder->PlayerStatus = _detail->gameRoomStatus == GameRoomStatus::PENDING
                                    ? PlayerStatus::SEARCHING_FOR_OPPONENT
                                    : PlayerStatus::FAILED_TO_FIND;
    _entries->push_back(std::move(placeholder));
  }
}

// Hands the current entries to the list. The steps keep their order: the old ceremony is hidden,
// data and paging are set, and then the rows are cleared and loaded again before the list is
// moved.
void Popup_UI_Leaderboard::SetLeaderboardResultListUI(bool resetPosition) {
  Controller_UI_Leaderboard_Infinity_Scroll_View* list = LeaderboardScrollViewController.Get();
  if (!list) return;
  const int32_t pagingRows = _detail ? _detail->pagingRows : 0;
  _appendFailed = false;
  HideCeremony();
  list->Set(_entries, _rowListener, pagingRows);
  // A full page suggests that more rows follow. With 20 rows per page, 20 results allow appending
  // and 13 do not; a paging size of 0 switches it off.
  list->SetAppendState(_detail && IsCompleteRoomStatus(_detail->gameRoomStatus) &&
                       pagingRows >= 1 &&
                       static_cast<int32_t>(_detail->gameRoomResult.size()) >= pagingRows);
  list->Clear(true);
  list->ReLoadData(false);
  list->MoveCenter(resetPosition);
}

// --- Layout ---

int32_t Popup_UI_Leaderboard::GetTitleTrophyVisibleMinRank() const {
  // Despite the name, callers use this as the highest rank number that still counts as rewarded. A
  // detail without a last rewarded rank falls back to the default.
  if (!_detail || _detail->lastRewardRank < 1) return DefaultTitleTrophyVisibleMinRank;
  return _detail->lastRewardRank;
}

// Sets everything that depends on the room status. Called from Init after the entries exist,
// because the ranking banner needs both the player's entry and the list.
void Popup_UI_Leaderboard::SetUILayout() {
  const GameRoomStatus status = _detail ? _detail->gameRoomStatus : GameRoomStatus::NONE;
  const StatusLayout layout = LayoutOf(status);
  Show(InvalidGameBottomDesc, layout.invalidNote);
  SetText(OkButtonText, Util::FoundationPorts::GetString(layout.okText));
  if (OkButtonPlayer_Sound) OkButtonPlayer_Sound->SoundCode = layout.okSound;
  SetText(TitleText, Util::FoundationPorts::GetString(layout.title));
  const bool freeRollText = _leagueInfo && _leagueInfo->Category() == LEAGUE_CATEGORY::FREE_ROLL &&
                            IsCompleteRoomStatus(status);
  Show(_DescriptionText, freeRollText);
  if (freeRollText)
    SetText(_DescriptionText,
            Util::FoundationPorts::GetString("leaderboard_popup_freeroll_top_text"));
  Show(CloseWindowButton, !_hideCloseButton);
  SetMyRankingUI();
  if (RoomIdText) {
    RoomIdText->SetText(Util::FoundationPorts::GetStringFormat(
        "leaderboard_popup_roomid", _detail ? _detail->roomId.Value() : std::string()));
  }
  SetBottomButtons();
}

void Popup_UI_Leaderboard::SetMyRankingUI() {
  if (MyRankingBanner) {
    // The banner appears just from a minimum rank on; a better rank, or no result, clears it.
    // Clearing matters on refresh, when the rank may have moved above that limit.
    if (_myRankInfo && _myRankInfo->rank >= MyRankingUiVisibleMinRank) {
      MyRankingBanner->SetMyRankingBanner(LeaderboardScrollViewController.Get(),
                                          rt::Box(_myRankInfo));
    } else {
      MyRankingBanner->Clear();
    }
  }
  const GameRoomStatus status = _detail ? _detail->gameRoomStatus : GameRoomStatus::NONE;
  const int32_t rewardRank = GetTitleTrophyVisibleMinRank();
  // The reward effect needs a finished room and a rank from 1 to the last rewarded one. With three
  // rewarded ranks, rank 3 shows it and rank 4 does not.
  Show(RewardFxRoot, _myRankInfo && IsCompleteRoomStatus(status) && _myRankInfo->rank >= 1 &&
                         _myRankInfo->rank <= rewardRank);
  PlaySoundEffect();
}

// Picks a sound by status first and by rank second. Invalid rooms count as lost, and a missing
// result gives rank 0, which also counts as lost.
void Popup_UI_Leaderboard::PlaySoundEffect() {
  const GameRoomStatus status = _detail ? _detail->gameRoomStatus : GameRoomStatus::NONE;
  std::string sound;
  if (IsInvalidStatus(status)) {
    sound = "S_LEADERBOARD_LOSE";
  } else if (status == GameRoomStatus::NONE || status == GameRoomStatus::PENDING) {
    sound = "S_LEADERBOARD_WAITING";
  } else {
    const int32_t rank = _myRankInfo ? _myRankInfo->rank : 0;
    sound = rank >= 1 && rank <= GetTitleTrophyVisibleMinRank() ? "S_LEADERBOARD_WIN"
                                                                : "S_LEADERBOARD_LOSE";
  }
  // A refresh runs the layout again, so the same outcome stays silent. A change, say from waiting
  // to won, plays the new sound.
  if (sound == _preLeaderboardSound) return;
  _preLeaderboardSound = sound;
  UIKit::Manager_Sound::Instance().PlaySound(sound, 1.0f);
}

// --- Refresh and append ---

void Popup_UI_Leaderboard::OnRefreshRequested() {
  Refresh([]() -> eng::task::Task<void> { co_await eng::task::Delay(kSequenceStartDelay); });
}

void Popup_UI_Leaderboard::OnAppendRequested() {
  Append([]() -> eng::task::Task<void> { co_await eng::task::Delay(kSequenceStartDelay); });
}

// Taking the next number makes this the current request, and any refresh or append still running
// becomes outdated. If a refresh holds 7 and an append then takes 8, the refresh's reply is
// ignored.
void Popup_UI_Leaderboard::Refresh(StartStep onBeginRefresh) {
  eng::task::Forget(RefreshSequence(eng::ObjPtr<Popup_UI_Leaderboard>(this), ++_sequence,
                                    std::move(onBeginRefresh)));
}

void Popup_UI_Leaderboard::Append(StartStep onBeginAppend) {
  eng::task::Forget(AppendSequence(eng::ObjPtr<Popup_UI_Leaderboard>(this), ++_sequence,
                                   std::move(onBeginAppend)));
}

// The id is compared when the reply arrives, not when the request is sent, since exit or a newer
// request may happen in between.
Popup_UI_Leaderboard::PageCompletion Popup_UI_Leaderboard::RefreshCompletion(
    eng::ObjPtr<Popup_UI_Leaderboard> self, uint64_t id) {
  return [self, id](rt::Ref<Shared::Detail_Game_Room_Result> record) {
    if (!self || self->_sequence != id) return;
    // Comes before the record is checked, so the list leaves its refreshing state after a failed
    // request too. The rows shown so far then stay.
    if (auto* list = self->LeaderboardScrollViewController.Get()) list->StopRefreshing();
    if (!record) return;
    // The new detail replaces all rows through Init. The close button setting and the game-end
    // origin are carried over, because the replay buttons depend on the latter.
    self->Init(std::move(record), self->_hideCloseButton, nullptr, nullptr, false,
               self->_openedByGameEnd);
  };
}

// Adds the rows of one more page to the existing entries. The detail is left as it is, so title
// and buttons keep showing the state of the first page.
Popup_UI_Leaderboard::PageCompletion Popup_UI_Leaderboard::AppendCompletion(
    eng::ObjPtr<Popup_UI_Leaderboard> self, uint64_t id) {
  return [self, id](rt::Ref<Shared::Detail_Game_Room_Result> record) {
    if (!self || self->_sequence != id) return;
    Controller_UI_Leaderboard_Infinity_Scroll_View* list =
        self->LeaderboardScrollViewController.Get();
    if (list) list->StopAppending();
    if (!list) return;
    // Only a page that arrived moves the page counter on: a failed one is asked for again, at
    // the player's next move of the list rather than at once.
    if (!record) {
      self->_appendFailed = true;
      list->SetAppendState(false);
      return;
    }
    ++list->currentPage;
    self->AddLeaderboardResultInfo(*record,
                                   IsCompleteRoomStatus(record->gameRoomStatus) &&
                                       record->tutorialType == Shared::TUTORIAL_TYPE::NONE);
    // The paging size of the latest page is taken over before the reload, and the same size
    // decides below whether yet another page may follow.
    list->SetPageRow(record->pagingRows);
    list->ReLoadData(false);
    list->MoveAfterAppend();
    list->SetAppendState(record->pagingRows >= 1 &&
                         static_cast<int32_t>(record->gameRoomResult.size()) >= record->pagingRows);
  };
}

// Reloads page 1 of the room. Without a room id, as in the tutorial, nothing is requested and the
// list is simply put back in place.
eng::task::Task<void> Popup_UI_Leaderboard::RefreshSequence(eng::ObjPtr<Popup_UI_Leaderboard> self,
                                                            uint64_t id, StartStep start) {
  const std::string roomId = self->_detail ? self->_detail->roomId.Value() : std::string();
  if (roomId.empty()) {
    if (auto* list = self->LeaderboardScrollViewController.Get()) {
      list->StopRefreshing();
      list->MoveCenter(false);
    }
    co_return;
  }
  if (start) {
    co_await start();
  } else {
    co_await eng::task::NextFrame();
  }
  // The start step takes time, in which the popup may have closed or a newer request begun.
  // Stopping here saves a request whose reply would be dropped anyway.
  if (!self || self->_sequence != id) co_return;
  co_await Outgame::Process_Outgame::Instance().GetDetail_Game_Room_Result(
      roomId, 1, RefreshCompletion(self, id));
}

eng::task::Task<void> Popup_UI_Leaderboard::AppendSequence(eng::ObjPtr<Popup_UI_Leaderboard> self,
                                                           uint64_t id, StartStep start) {
  const std::string roomId = self->_detail ? self->_detail->roomId.Value() : std::string();
  if (roomId.empty()) {
    if (auto* list = self->LeaderboardScrollViewController.Get()) {
      list->StopAppending();
      list->MoveCenter(false);
    }
    co_return;
  }
  if (start) {
    co_await start();
  } else {
    co_await eng::task::NextFrame();
  }
  if (!self || self->_sequence != id) co_return;
  auto* list = self->LeaderboardScrollViewController.Get();
  // The counter still names the last page that arrived, since AppendCompletion raises it on
  // success. From page 1 this asks for 2, and after a failure asks for 2 again.
  const int32_t page = (list ? list->currentPage : 1) + 1;
  co_await Outgame::Process_Outgame::Instance().GetDetail_Game_Room_Result(
      roomId, page, AppendCompletion(self, id));
}

// --- Bottom buttons ---

bool Popup_UI_Leaderboard::AdRefundPossible() const {
  // An advert refund needs a closed room that was neither collected nor refunded, a league that
  // allows it, and refunds left for the user. It is asked both when the buttons are laid out and
  // again at the click.
  if (!_detail || _detail->gameRoomStatus != GameRoomStatus::CLOSE || _detail->hasCollected ||
      _detail->hasRefunded) {
    return false;
  }
  Data::Manager_Client_Info& info = Data::Manager_Client_Info::Instance();
  const auto& extensions = info.Container_League_Extension_Info();
  return extensions && extensions->LeagueAdRefundAvailable(_detail->leagueId) &&
         info.Info_User_Ad_Refund().HasAdRefund();
}

// Sets the visibility of all bottom buttons from the current detail, in two layouts: a plain one
// with a single main button, and one with replay buttons after a finished game.
void Popup_UI_Leaderboard::SetBottomButtons() {
  Data::Manager_Client_Info& info = Data::Manager_Client_Info::Instance();
  const GameRoomStatus status = _detail ? _detail->gameRoomStatus : GameRoomStatus::NONE;
  const LEAGUE_CATEGORY category =
      _leagueInfo ? _leagueInfo->Category()
                  : static_cast<LEAGUE_CATEGORY>(_detail ? _detail->category : 0);
  // Replay is offered when the popup was opened by the end of a game, outside the tutorial, in a
  // known league that is neither a friends nor a time-guaranteed one. The league test also
  // protects the pointer used below.
  _canPlayAgain = _openedByGameEnd && _detail &&
                  _detail->tutorialType == Shared::TUTORIAL_TYPE::NONE && _leagueInfo &&
                  category != LEAGUE_CATEGORY::FRIENDS &&
                  category != LEAGUE_CATEGORY::TIME_GUARANTEED;
  const bool adRefund = AdRefundPossible();
  const bool collectAdvert =
      _detail && static_cast<LEAGUE_CATEGORY>(_detail->category) != LEAGUE_CATEGORY::FREE_ENTRY &&
      info.Info_User_Local().NeedLeagueCollectAd();
  if (!_canPlayAgain) {
    // At user level 1 the collect button takes the place of the OK button for every status. The
    // click still closes the popup unless the room has something to collect or refund.
    if (info.GetUserLevel() == 1) {
      Show(OkButton, false);
      Show(CollectButton, true);
    } else {
      Show(OkButton, status != GameRoomStatus::COLLECT);
      Show(CollectButton, status == GameRoomStatus::COLLECT);
      Show(AdIcon, collectAdvert);
    }
    for (const auto* button :
         {&CloseButton, &PlayAgainButton, &PlayAgainPendingButton, &FreeEntryPlayAgainButton}) {
      Show(*button, false);
    }
    Show(FreeRollButtonRoot, false);
    Show(VipBenefitRoot, false);
    Show(SpinGoBtn, false);
  } else {
    Show(OkButton, false);
    Show(CollectButton, status == GameRoomStatus::COLLECT);
    Show(AdIcon, collectAdvert);
    // The close button gives way when the player still has something to take: a prize, a refund or
    // an advert refund.
    Show(CloseButton,
         status != GameRoomStatus::REFUND && status != GameRoomStatus::COLLECT && !adRefund);
    Show(VipBenefitRoot, _leagueInfo->HasVipBenefitFreeEnter());
    SetPlayAgainButtons();
  }
  const bool isRefund = status == GameRoomStatus::REFUND;
  const bool isCollect = status == GameRoomStatus::COLLECT;
  // The refund button serves both kinds of refund; its advert parts are shown just for the advert
  // one. Collecting comes first if the room has a prize.
  const bool refundShown = (adRefund || isRefund) && !isCollect;
  Show(RefundButton, refundShown);
  for (const auto& object : RefundAdsObjs) Show(object, adRefund);
  if (adRefund && AdRefundCountText) {
    const auto& refund = info.Info_User_Ad_Refund().Get();
    AdRefundCountText->SetText(rt::Format("({0} / {1})", refund ? refund->refundCount : 0,
                                          refund ? refund->refundMax : 0));
  }
  // In the plain layout the refund button replaces the OK button, which was shown further up. This
  // line therefore has to come after the layout branches.
  if (refundShown && !_canPlayAgain) Show(OkButton, false);
}

// Shows the buttons of one league kind and hides the others. SPIN_N_GO comes last because
// SetSpinGoBtn may hide its button again and show the ordinary replay button instead.
void Popup_UI_Leaderboard::SetPlayAgainButtons() {
  if (!_leagueInfo) return;
  const LEAGUE_CATEGORY category = _leagueInfo->Category();
  Show(SpinGoBtn, category == LEAGUE_CATEGORY::SPIN_N_GO);
  Show(FreeEntryPlayAgainButton, category == LEAGUE_CATEGORY::FREE_ENTRY);
  Show(FreeRollButtonRoot, category == LEAGUE_CATEGORY::FREE_ROLL);
  const bool other = category != LEAGUE_CATEGORY::FREE_ENTRY &&
                     category != LEAGUE_CATEGORY::FREE_ROLL &&
                     category != LEAGUE_CATEGORY::SPIN_N_GO;
  // An ordinary league shows one of two buttons: replay while entry is possible, otherwise the
  // pending one, whose click explains the limit.
  Show(PlayAgainButton, other && _leagueInfo->IsAvailableEntry());
  Show(PlayAgainPendingButton, other && !_leagueInfo->IsAvailableEntry());
  if (category == LEAGUE_CATEGORY::FREE_ENTRY) SetFreeEntryButton();
  if (category == LEAGUE_CATEGORY::FREE_ROLL) SetFreeRollBtn();
  if (category == LEAGUE_CATEGORY::SPIN_N_GO) {
    Show(SpinGoWatchAd, false);
    SetSpinGoBtn();
  }
}

// Chooses one of four states in this order: free entry, no entry left, advert entry still cooling
// down, advert entry ready. The parts are hidden first, so each branch shows just its own.
void Popup_UI_Leaderboard::SetFreeEntryButton() {
  if (!_leagueInfo) return;
  Show(FreeEntryPlayAgainTextRoot, false);
  Show(FreeEntryAdPlayRoot, false);
  Show(FreeEntryCoolTimerText, false);
  const auto& freeEntry = _leagueInfo->Info_Free_Entry();
  if (!freeEntry) return;
  if (freeEntry->IsAvailableFreeEntry()) {
    Enable(FreeEntryPlayAgainButton, true);
    Show(FreeEntryPlayAgainTextRoot, true);
    return;
  }
  if (!freeEntry->IsAvailableAdsEntry()) {
    Enable(FreeEntryPlayAgainButton, false);
    return;
  }
  const int32_t wait = SecondsUntil(freeEntry->nextAvilableAdsTime);
  if (wait > 0) {
    Enable(FreeEntryPlayAgainButton, false);
    Show(FreeEntryCoolTimerText, true);
    if (FreeEntryCoolTimerText) {
      eng::ObjPtr<Popup_UI_Leaderboard> self(this);
      // When the countdown ends, the whole choice is made again rather than just enabling the
      // button, so other changes made meanwhile are picked up.
      FreeEntryCoolTimerText->StartTimer(wait, [self] {
        if (self) self->SetFreeEntryButton();
      });
    }
    return;
  }
  Enable(FreeEntryPlayAgainButton, true);
  Show(FreeEntryAdPlayRoot, true);
}

void Popup_UI_Leaderboard::SetFreeRollBtn() {
  if (!_leagueInfo) return;
  // Three buttons exist for the kind of fee, and the pointers select one set of button, text and
  // timer. Gems are the default; no fee selects the free set and a cash league the cash set.
  const eng::ObjPtr<eng::Button>* button = &FreeRollGemButton;
  const eng::ObjPtr<eng::Label>* text = &FreeRollGemPlayText;
  const eng::ObjPtr<Component_Corvel_Timer>* timer = &FreeRollGemTimer;
  if (!_leagueInfo->HasEntryFee()) {
    button = &FreeRollFreeButton, text = &FreeRollFreePlayText, timer = &FreeRollFreeTimer;
  } else if (_leagueInfo->IsCashLeague()) {
    button = &FreeRollCashButton, text = &FreeRollCashPlayText, timer = &FreeRollCashTimer;
  }
  for (const auto* each : {&FreeRollFreeButton, &FreeRollGemButton, &FreeRollCashButton})
    Show(*each, each == button);
  const auto& freeRoll = _leagueInfo->Info_Free_Roll();
  // Missing free roll data counts as used up, so the button is locked, though no countdown starts
  // because there is no settlement time.
  const bool usedUp = !freeRoll || freeRoll->enablePlayCount < 1;
  Show(*text, !usedUp);
  Show(*timer, usedUp);
  if (*button) (*button)->SetInteractable(!usedUp);
  if (usedUp && *timer && freeRoll) {
    eng::ObjPtr<Popup_UI_Leaderboard> self(this);
    (*timer)->StartTimer(SecondsUntil(freeRoll->settlementDateTime), [self] {
      if (self) self->SetFreeRollBtn();
    });
  }
}

// While the set's battle count is above 0 and its opening time lies ahead, the button shows an
// advert offer or a countdown. Otherwise the Spin and Go button gives way to ordinary replay.
void Popup_UI_Leaderboard::SetSpinGoBtn() {
  if (!_leagueInfo) return;
  const SpinGoSet set = SpinGoSetOf(_leagueInfo->Id());
  const int32_t wait = SecondsUntil(SpinGoNextOpen(set));
  if (SpinGoBattleCount(set) > 0 && wait > 0) {
    const bool needsAdvert =
        Data::Manager_Client_Info::Instance().Info_User_Local().NeedLeagueSpinGoCollectAd(
            set.index);
    Show(SpinGoWatchAd, needsAdvert);
    Show(CashTimer, !needsAdvert);
    Enable(SpinGoCashButton, needsAdvert);
    const eng::ObjPtr<Component_Corvel_Timer>& timer = needsAdvert ? SpinGoCashTimer : CashTimer;
    if (timer) {
      eng::ObjPtr<Popup_UI_Leaderboard> self(this);
      // One more than the remaining seconds, so that the opening time has surely passed when the
      // callback runs. With 4.2 seconds left, wait is 5 and the timer gets 6; the next call then
      // sees 0 and opens replay.
      timer->StartTimer(wait + 1, [self] {
        if (self) self->SetSpinGoBtn();
      });
    }
    return;
  }
  Show(SpinGoWatchAd, false);
  Show(CashTimer, false);
  Enable(SpinGoCashButton, false);
  Show(SpinGoBtn, false);
  if (SpinGoCashTimer) SpinGoCashTimer->StartTimer(0, nullptr);
  Show(PlayAgainButton, _leagueInfo->IsAvailableEntry());
}

// Swaps the detail and lays out just the bottom buttons. Rows, title, banner and sound stay as
// they were; a full change goes through Init.
void Popup_UI_Leaderboard::ApplyChangedDetail_Game_Room_Result(
    rt::Ref<Shared::Detail_Game_Room_Result> detail) {
  _detail = std::move(detail);
  SetBottomButtons();
}

// --- Button actions ---

bool Popup_UI_Leaderboard::HasCollectCallback() const {
  // The parameter can exist and still hold an empty function, so both are tested. Calling an empty
  // std::function would throw.
  CollectCallback callback;
  return TryGetParam(CollectCallbackParam, callback) && callback;
}

void Popup_UI_Leaderboard::InvokeCollectCallback() {
  CollectCallback callback;
  if (TryGetParam(CollectCallbackParam, callback) && callback) callback(this);
}

// The room status decides: a prize starts CollectTask, a refund goes straight to the callback, and
// anything else, including no detail, closes the popup. With a prize or refund but no callback,
// the press does nothing.
void Popup_UI_Leaderboard::OnClickOk() {
  const GameRoomStatus status = _detail ? _detail->gameRoomStatus : GameRoomStatus::NONE;
  if (status == GameRoomStatus::COLLECT) {
    if (!HasCollectCallback() || _actionRunning) return;
    // Set before the task starts, so a second press during the advert or the collect is ignored.
    _actionRunning = true;
    eng::task::Forget(CollectTask(eng::ObjPtr<Popup_UI_Leaderboard>(this), false));
    return;
  }
  if (status == GameRoomStatus::REFUND) {
    if (!HasCollectCallback() || _actionRunning) return;
    // Set before the callback is called, so the callback can already read the right value from the
    // popup.
    _skipCollect = false;
    // The callback may close or destroy the popup.
    InvokeCollectCallback();
    return;
  }
  Remove();
}

// Collects the prize, with an advert first where one is due. Each way out while the popup lives
// clears the running flag, because a flag left set would block the popup's later actions.
eng::task::Task<void> Popup_UI_Leaderboard::CollectTask(eng::ObjPtr<Popup_UI_Leaderboard> self,
                                                        bool skipCollect) {
  // Own reference to the detail: a refresh during the advert may replace the popup's one, and the
  // popup itself may go.
  const rt::Ref<Shared::Detail_Game_Room_Result> detail = self->_detail;
  if (static_cast<LEAGUE_CATEGORY>(detail->category) == LEAGUE_CATEGORY::LEAGUE_TUTORIAL) {
    Plugins::Manager_Analytics::LogEvent("complete_guide",
                                         {{"guide_step", std::string("claim_voziz_reward")}});
  }
  Data::Manager_Client_Info& info = Data::Manager_Client_Info::Instance();
  std::vector<Data::GameRoomResultRef> current, completed;
  if (const auto& results = info.Container_Game_Room_Result_Info()) {
    results->GetList_Game_Room_Result_Info(info.Info_User_Block().IsCashBan(), current, completed);
  }
  // The prize must still be among the user's current results, matched by league id. If it is not
  // found, the press ends without an advert or a callback.
  const auto room = std::find_if(current.begin(), current.end(), [&](const auto& entry) {
    return entry && entry->league_id == detail->leagueId;
  });
  if (room == current.end()) {
    if (self) self->_actionRunning = false;
    co_return;
  }
  const bool noAdsInfo = !Data::Helper_League_Info::GetLeagueAdsInfo(detail->leagueId);
  // An advert is shown when the league has advert data, the room is not a free entry one and the
  // user is due one. If any of these fails, collecting goes on at once.
  if (!noAdsInfo &&
      static_cast<LEAGUE_CATEGORY>((*room)->category) != LEAGUE_CATEGORY::FREE_ENTRY &&
      info.Info_User_Local().NeedLeagueCollectAd()) {
    const bool watched = co_await Outgame::Process_Outgame::Instance().ShowRewardedAdOrWaitingPopup(
        static_cast<int32_t>(Plugins::RewardedPlacement::enter_cash_league_collect));
    if (!watched) {
      // The popup stays usable: the next press may try again.
      if (self) self->_actionRunning = false;
      co_return;
    }
    if (!self) co_return;
  }
  if (!self->HasCollectCallback()) {
    if (self) self->_actionRunning = false;
    co_return;
  }
  self->_skipCollect = skipCollect;
  // The collect is counted by the flow once the server granted it (CountCollect).
  self->InvokeCollectCallback();
  if (self) self->_actionRunning = false;
}

std::function<void()> Popup_UI_Leaderboard::CountCollect(
    const rt::Ref<Shared::Detail_Game_Room_Result>& detail) {
  // A win is the player's own first place: the room's last rewarded rank says nothing of it.
  const bool won = detail && detail->myRoomResult && detail->myRoomResult->rank == 1;
  // The closure captures the finished yes or no and neither the detail nor the popup, so it can
  // run after both are gone. Every collect raises the count; the two win missions move just for
  // first place.
  return [won] {
    Data::Info_User_Local& local = Data::Manager_Client_Info::Instance().Info_User_Local();
    local.SetLeagueCollectCount(local.LeagueCollectCount() + 1);
    if (!won) return;
    if (Manager_CashMission* missions = Manager_CashMission::Instance()) {
      missions->UpdateCashMission(CashMissionType::ClaimWinReward, 1, false);
      missions->UpdateCashMission(CashMissionType::ClaimWinRewardDaily, 1, false);
    }
  };
}

// In a closed room the button means an advert refund, checked again here since the remaining
// refunds may have changed after layout. In a refund room it acts like the OK button.
void Popup_UI_Leaderboard::OnClickRefund() {
  const GameRoomStatus status = _detail ? _detail->gameRoomStatus : GameRoomStatus::NONE;
  if (status == GameRoomStatus::CLOSE) {
    if (!AdRefundPossible() || _actionRunning) return;
    _actionRunning = true;
    eng::task::Forget(AdRefundTask(eng::ObjPtr<Popup_UI_Leaderboard>(this)));
    return;
  }
  if (status == GameRoomStatus::REFUND) OnClickOk();
}

eng::task::Task<void> Popup_UI_Leaderboard::AdRefundTask(eng::ObjPtr<Popup_UI_Leaderboard> self) {
  const bool watched = co_await Outgame::Process_Outgame::Instance().ShowRewardedAdOrWaitingPopup(
      static_cast<int32_t>(Plugins::RewardedPlacement::refund));
  if (!self) co_return;
  if (watched && self->HasCollectCallback()) {
    self->_skipCollect = false;
    // Lets the callback tell an advert refund from a normal one, so it has to be set before the
    // call. Init sets it back to false.
    self->adsRefund = true;
    self->InvokeCollectCallback();
  }
  if (self) self->_actionRunning = false;
}

void Popup_UI_Leaderboard::OnClickPlayAgain() {
  // League id and info are copied before Remove, which may end the popup. The closure handed on
  // below captures just the id and touches no popup member.
  const int32_t leagueId = _detail ? _detail->leagueId : 0;
  std::shared_ptr<Data::LeagueInfo> league = _leagueInfo;
  Remove();
  Data::Manager_Client_Info::Instance().GameInfo().InterstitialAdvertisement(
      [leagueId] {
        auto enter = std::make_shared<Outgame::Event::Event_Enter_Game>();
        enter->LeagueId = leagueId;
        enter->IsRaisedbyPlayAgain = true;
        enter->Entry = Outgame::Event::Event_Enter_Game::EntryPoint::PlayAgain;
        Outgame::Event::Manager_Event::Instance()->RaiseEventFirst(std::move(enter));
      },
      std::move(league), nullptr);
}

// With no battles counted the button simply replays. Otherwise it starts the advert, provided one
// is due; if not, the press is ignored.
void Popup_UI_Leaderboard::OnClickSpinGoWatachAd() {
  if (!_leagueInfo || _actionRunning) return;
  const SpinGoSet set = SpinGoSetOf(_leagueInfo->Id());
  if (SpinGoBattleCount(set) < 1) {
    OnClickPlayAgain();
    return;
  }
  if (!Data::Manager_Client_Info::Instance().Info_User_Local().NeedLeagueSpinGoCollectAd(set.index))
    return;
  _actionRunning = true;
  eng::task::Forget(SpinGoAdTask(eng::ObjPtr<Popup_UI_Leaderboard>(this)));
}

eng::task::Task<void> Popup_UI_Leaderboard::SpinGoAdTask(eng::ObjPtr<Popup_UI_Leaderboard> self) {
  // The set is worked out before the await, so the right counters are changed even if the popup is
  // destroyed or shows another league by then.
  const SpinGoSet set = SpinGoSetOf(self->_leagueInfo->Id());
  const bool watched = co_await Plugins::Manager_Advertisement::instance().ShowRewardedVideoAsync(
      Plugins::RewardedPlacement::LeagueSpinGoLeague);
  if (!watched) {
    eng::Log::Error(kAdvertFailed);
    if (self) self->_actionRunning = false;
    co_return;
  }
  Data::Info_User_Local& local = Data::Manager_Client_Info::Instance().Info_User_Local();
  // Counts the advert and sets the battle count to 0 and the opening time to the earliest date.
  // Either reset alone makes SetSpinGoBtn take its open branch. This happens before the popup
  // check, so a watched advert counts even when the popup is gone.
  if (set.twoDollars) {
    local.SetLeagueSpinGoWatchAdCountID1001016(local.LeagueSpinGoWatchAdCountID1001016() + 1);
    local.SetLeagueSpinGoBattleCountID1001016(0);
    local.SetLeagueSpinGoNextOpenTimeID1001016(rt::DateTime::MinValue());
  } else {
    local.SetLeagueSpinGoWatchAdCountID1001017(local.LeagueSpinGoWatchAdCountID1001017() + 1);
    local.SetLeagueSpinGoBattleCountID1001017(0);
    local.SetLeagueSpinGoNextOpenTimeID1001017(rt::DateTime::MinValue());
  }
  if (!self) co_return;
  self->_actionRunning = false;
  // Laid out again from the counters just written, so the Spin and Go button is replaced by
  // ordinary replay if entry is possible.
  if (self->_canPlayAgain) self->SetPlayAgainButtons();
  if (Manager_CashMission* missions = Manager_CashMission::Instance())
    missions->RefreshLobbySpinGoButtonInfo();
}

// Clears the reference after removing the tip, so it can be called before each new tip and again
// on exit.
void Popup_UI_Leaderboard::RemoveToolTip() {
  if (PendingToolTip) PendingToolTip->Remove();
  PendingToolTip = nullptr;
}

// Explains why replay is not possible now, with the league's limit of pending rooms filled into
// the text. An earlier tip goes first, so repeated presses do not pile tips up.
void Popup_UI_Leaderboard::OnClickedPendingButton() {
  RemoveToolTip();
  if (!PlayAgainPendingButton) return;
  auto* target = PlayAgainPendingButton->GetSceneObject()->GetComponent<eng::LayoutRect>();
  const int32_t limit = _leagueInfo ? _leagueInfo->LimitPendingRoomCount() : 0;
  Popup_UI_Tool_Tip* tip = Popup_UI_Tool_Tip::GetUITooltip(
      target,
      Util::FoundationPorts::GetStringFormat("lobby_league_banner_limit_play_button_tooltip",
                                             limit),
      eUILayer::SYSTEM, eng::HorizontalTextAlignment::Center, false, 0.0f, false);
  PendingToolTip = tip;
  if (tip && UIManager::IsValidInstance()) {
    if (TransparentInputBG* back = UIManager::Instance()->InputBg())
      back->SetParent(tip->GetSceneObject(), false, true);
  }
}

void Popup_UI_Leaderboard::OpenInfoPopup() {
  // Without a detail CLOSE is used, which gives the general league explanation. The two values
  // passed on are text keys, not translated texts.
  const StatusLayout layout = LayoutOf(_detail ? _detail->gameRoomStatus : GameRoomStatus::CLOSE);
  const auto paths = App::Path_Outgame_Prefab::Instance();
  if (!paths || !UIManager::IsValidInstance()) return;
  UIParams params;
  params.Set("INFO_TITLE", std::string(layout.infoTitle));
  params.Set("INFO_DESC", std::string(layout.infoText));
  UIManager::Instance()->Add<Popup_UI_Common_Guide>(paths->Popup_UI_Common_Guide, eUILayer::BASE,
                                                    &params);
}

void Popup_UI_Leaderboard::OnClickCopyRoomId() {
  if (!RoomIdText || !_detail) return;
  Plugins::Clipboard::SetText(_detail->roomId.Value());
}

// Opens the replay of one row. When the flow calls back, the list is refreshed with no start step,
// so the request goes out after one frame and not after the usual delay.
void Popup_UI_Leaderboard::OnClickShowReplay(std::string replayIndex, std::string name,
                                             int32_t score) {
  eng::ObjPtr<Popup_UI_Leaderboard> self(this);
  eng::task::Forget(Outgame::Process_Outgame::Instance().ShowReplay(std::move(replayIndex), _detail,
                                                                    std::move(name), score, [self] {
                                                                      if (self)
                                                                        self->Refresh(nullptr);
                                                                    }));
}

// --- Winner ceremony ---

void Popup_UI_Leaderboard::OnCeremonyEnter(Results::Component_UI_Leaderboard_Ranking* row) {
  // Remembers the entry for ShowCeremony, which runs at the end of the opening steps. A ceremony
  // row has to be entered before that, or no message appears. A later row replaces an earlier one.
  if (row) _rankWinCeremony = row->ResultInfo();
}

// Keeps the message attached to its row while the list scrolls. Nothing is done while the message
// is hidden.
void Popup_UI_Leaderboard::OnCeremonyUpdate(Results::Component_UI_Leaderboard_Ranking* row) {
  if (!row || !_ceremonyMessage || !_ceremonyMessage->GetSceneObject()->ActiveSelf()) return;
  auto* rect = row->GetSceneObject()->GetComponent<eng::LayoutRect>();
  eng::SceneObject* parent = _ceremonyMessage->GetSceneObject()->Parent();
  if (!rect || !parent) return;
  // The row's top-left corner in the message parent's space, then the offset.
  const eng::Vector3 topLeft = rect->WorldCorners()[1];
  const eng::Vector3 local = parent->GetTransform()->InverseTransformPoint(topLeft);
  // With the corner at (10, 200) and an offset of (5, -20), the message is placed at (15, 180).
  // Depth is fixed to 0, so it stays in its parent's plane.
  _ceremonyMessage->GetSceneObject()->GetTransform()->SetLocalPosition(
      eng::Vector3(local.x + _ceremonyOffset.x, local.y + _ceremonyOffset.y, 0.0f));
}

// Shows the message of the remembered entry and schedules its fade at once, with a delay. Missing
// table data gives null messages but does not stop the sequence.
void Popup_UI_Leaderboard::ShowCeremony() {
  if (!_rankWinCeremony || !_ceremonyMessage) return;
  const auto& ceremonies = Data::Manager_Table_Data::Instance().Container_Ceremony_Data();
  auto basic = ceremonies ? ceremonies->GetMigration(_rankWinCeremony->ceremoneyIdx,
                                                     Data::eCeremonyType::Ceremony)
                          : nullptr;
  auto special = ceremonies ? ceremonies->GetMigration(_rankWinCeremony->ceremoneySpecial,
                                                       Data::eCeremonyType::SpecialAll)
                            : nullptr;
  _ceremonyMessage->SetMessage(std::move(basic), std::move(special), false);
  if (eng::Animator* anim = CeremonyAnim.Get(); anim && !CeremonyOpenAnimKey.empty())
    anim->Play(CeremonyOpenAnimKey);
  eng::ObjPtr<Popup_UI_Leaderboard> self(this);
  _ceremonyMessage->FadeOut(_ceremonyFadeOutDeley, _ceremonyFadeOutDuration, [self] {
    if (self) self->EndCeremony();
  });
  eng::Log::Info("[Popup_UI_Leaderboard] ceremony message on");
}

// A drag ends the ceremony early by starting the same fade without delay. If the fade has already
// begun it is left to run, so repeated drags do not restart it.
void Popup_UI_Leaderboard::OnBeginDrag() {
  if (!_rankWinCeremony || !_ceremonyMessage || _ceremonyMessage->IsFadeOutStart()) return;
  eng::ObjPtr<Popup_UI_Leaderboard> self(this);
  _ceremonyMessage->FadeOut(0.0f, _ceremonyFadeOutDuration, [self] {
    if (self) self->EndCeremony();
  });
}

// Marks the entry as having had its ceremony and forgets it, so a later drag finds nothing to
// fade.
void Popup_UI_Leaderboard::EndCeremony() {
  if (_rankWinCeremony) _rankWinCeremony->IsCeremony = true;
  _rankWinCeremony = nullptr;
}

// Stops a running fade before hiding the message, so that no old animation goes on while the list
// gets new rows. The remembered entry is left untouched.
void Popup_UI_Leaderboard::HideCeremony() {
  if (!_ceremonyMessage) return;
  _ceremonyMessage->OnTweenKill();
  _ceremonyMessage->GetSceneObject()->SetActive(false);
  eng::Log::Info("[Popup_UI_Leaderboard] ceremony message off");
}

// Reports the key as handled in every case, so it does not reach what lies behind the popup. While
// touches are blocked or the close button is hidden, the key has no further effect.
bool Popup_UI_Leaderboard::OnBackButton() {
  if (IsActivateDisabler_Touch()) return true;
  if (_hideCloseButton) return true;
  eng::ObjPtr<Popup_UI_Leaderboard> self(this);
  UICorvelPopup::OnBackButton();
  // Closing resumes the awaiters, which may destroy this popup: nothing follows.
  if (self) OnClickClose();
  return true;
}

}  // namespace Corvel::UI::Popup
