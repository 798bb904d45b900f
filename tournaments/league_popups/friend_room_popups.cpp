/*
 * Runs the two popups through which a player hosts or joins a friend battle. On entry each takes
 * the league and the list's listener from its parameters and resets its controls; button handlers
 * then work on those fields. The host's path depends on whether the league's friend timer allows a
 * room: if so a player count sets the stake, otherwise a countdown is shown. Pressing play first
 * records the host or guest choice in the client's friend-battle state, then closes the popup and
 * passes the league to the listener if it still lives.
 */
#include "tournaments/league_popups/friend_room_popups.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_time.h"
#include "data/client/info_runtime.h"
#include "data/client/info_user_lobby.h"
#include "data/client/manager_client_info.h"
#include "data/info/league_info.h"
#include "data/tables/manager_table_data.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/text/label.h"
#include "engine/tween/tweener.h"
#include "engine/ui/selectable.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_components.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/foundation_ports.h"
#include "foundation/util/util.h"
#include "lobby/list_ui_lobby_league.h"
#include "services/device_utilities.h"
#include "services/plugins/invite_game_link.h"
#include "tournaments/league_popups/popup_ui_league_reward.h"
#include "ui/kit/component_corvel_timer.h"
#include "ui/kit/manager_ui_popup.h"

namespace Corvel::UI {

namespace friend_room {

// Both overloads and RoomSetText skip a null handle, so a popup asset may leave out a part without
// each caller checking for it.
void RoomShow(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}
template <class T>
void RoomShow(const eng::ObjPtr<T>& component, bool active) {
  if (component) component->GetSceneObject()->SetActive(active);
}
void RoomSetText(const eng::ObjPtr<eng::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}
std::string DataKey() {
  return Popup_UI_League_Reward::ParamKey(Popup_UI_League_Reward::Param::Data);
}
std::string ListenerKey() {
  return Popup_UI_League_Reward::ParamKey(Popup_UI_League_Reward::Param::OnClickListener);
}

// The search goes on after the inserted text, so a replacement that contains the pattern is not
// replaced again and the loop ends. The pattern must not be empty, since an empty one is found at
// every position.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace friend_room

using namespace friend_room;

// --- Create room ---

void Popup_UI_League_Create_Room::OnEnter() {
  // The handle is tested after the base call, so a popup destroyed during that call has none of
  // its fields touched.
  eng::ObjPtr<Popup_UI_League_Create_Room> self(this);
  UIKit::UICorvelPopup::OnEnter();
  if (!self) return;
  _data = GetParam<std::shared_ptr<Data::LeagueInfo>>(DataKey());
  _listener = GetParam<std::shared_ptr<Lobby::LeagueList::IEventListener>>(ListenerKey());
  // A reused popup starts again from the template's stake, not from the last league's fee.
  if (_templateDefaultGem < 0) _templateDefaultGem = useDefaultGem;
  // The negative start value of _templateDefaultGem lets only the first entry capture the asset's
  // stake. With a template of 100, a league fee of 30 gives a stake of 30 and a total of 60 for
  // two players; a later league without a fee goes back to 100 and 200.
  useDefaultGem = _templateDefaultGem;
  _useGem = _templateDefaultGem * 2;
  if (_data && _data->EntryFeeGem() > 0) {
    useDefaultGem = _data->EntryFeeGem();
    _useGem = _data->EntryFeeGem() * 2;
  }
  Init();
}

void Popup_UI_League_Create_Room::OnExit() {
  // The fade is stopped before the base exit, so it doesn't go on recolouring the label of a
  // closed popup.
  if (_copyTween) _copyTween->Kill();
  _copyTween = nullptr;
  UIKit::UICorvelPopup::OnExit();
}

// The base handler runs first and may already have destroyed the popup, so Remove is called only
// while the handle is live. The key press counts as handled either way.
bool Popup_UI_League_Create_Room::OnBackButton() {
  eng::ObjPtr<Popup_UI_League_Create_Room> self(this);
  UIKit::UICorvelPopup::OnBackButton();
  if (self) Remove();
  return true;
}

// Needs _data and the stake already set by OnEnter. It fills the texts common to both cases, then
// shows either the player choice or the countdown and hides the other.
void Popup_UI_League_Create_Room::Init() {
  // Only a negative timer allows a room; zero still counts as waiting, and so does a missing
  // league.
  _isCreatable = _data && _data->FriendLeagueTimer() < 0;
  const auto& lobby = Data::Manager_Client_Info::Instance().Info_User_Lobby().Get();
  if (lobby && lobby->inviteInfo)
    RoomSetText(textInviteCode, lobby->inviteInfo->myInviteCode.Value());
  ShowCopied(false);
  // The effect label's own colour is where the fade ends, and the same colour with alpha 0 is
  // where it starts: (1, 1, 1, 1) gives (1, 1, 1, 0).
  if (_copiedText && _copiedTextEffect) {
    _copiedTextColor = _copiedTextEffect->GetColor();
    _copiedTextStartColor =
        eng::Color(_copiedTextColor.r, _copiedTextColor.g, _copiedTextColor.b, 0.0f);
  }
  // The on and off lists may differ in length, so the loop runs to the longer one and each list is
  // checked before it is indexed.
  const std::size_t labels = std::max(listOnText.size(), listOffText.size());
  for (std::size_t i = 0; i < labels; ++i) {
    const std::string text = Util::FoundationPorts::GetStringFormat(
        "lobby_league_popup_friends_players", static_cast<int32_t>(i + 2));
    if (i < listOnText.size()) RoomSetText(listOnText[i], text);
    if (i < listOffText.size()) RoomSetText(listOffText[i], text);
  }
  if (_isCreatable) {
    RoomShow(_SelectPlayerInvalid, false);
    RoomShow(_SelectPlayerAreaTitle, true);
    RoomShow(_SelectPlayerArea, true);
    // Selecting the first choice through the click handler sets the count, highlight, total and
    // text together. _isCreatable must be set by now, or the handler returns at once.
    OnClickedSelectPlayer(0);
    if (_playButtonAnimator) _playButtonAnimator->SetEnabled(true);
    RoomShow(_createTimer, false);
    return;
  }
  RoomShow(_SelectPlayerAreaTitle, false);
  RoomShow(_SelectPlayerArea, false);
  RoomShow(_SelectPlayerInvalid, true);
  if (_playButtonAnimator) _playButtonAnimator->SetEnabled(false);
  RoomShow(_createTimer, true);
  if (_createTimer) {
    int32_t wait = 0;
    if (_data) {
      // Rounding up keeps the countdown from ending early: 59.2 seconds left starts it at 60. The
      // cap comes before the cast because converting a double beyond the int32_t range is
      // undefined. An end time already past gives 0.
      const double seconds =
          (_data->FriendLeagueEndTimeUtc - Game::Manager_Time::Instance().GetCurrentTime())
              .TotalSeconds();
      wait = seconds > 0 ? static_cast<int32_t>(std::min<double>(
                               std::ceil(seconds), std::numeric_limits<int32_t>::max()))
                         : 0;
    }
    _createTimer->StartTimer(wait, nullptr);
  }
}

// Turns a button index into the count, the stake and the highlight. With a fee of 30, index 1
// means 3 players and 90 gems. The total is worked out from useDefaultGem each time, so repeated
// clicks don't add up.
void Popup_UI_League_Create_Room::OnClickedSelectPlayer(int32_t idx) {
  if (!_isCreatable) return;
  for (std::size_t i = 0; i < listSelectPlayerOn.size(); ++i)
    RoomShow(listSelectPlayerOn[i], static_cast<int32_t>(i) == idx);
  _playerCount = idx + 2;
  _useGem = useDefaultGem * (idx + 2);
  RoomSetText(textUseGem, Util::Extension::ToGemText(_useGem));
}

void Popup_UI_League_Create_Room::OnClickedRules() {
  const auto paths = App::Path_Outgame_Prefab::Instance();
  if (!paths || !UIManager::IsValidInstance()) return;
  UIParams params;
  params.Set(Popup_UI_League_Rules::ParamKey(Popup_UI_League_Rules::Param::RuleType),
             rt::Box(Shared::LEAGUE_CATEGORY::FRIENDS));
  params.Set(Popup_UI_League_Rules::ParamKey(Popup_UI_League_Rules::Param::Command),
             rt::Box(Popup_UI_League_Rules::Command::None));
  UIManager::Instance()->Add<Popup_UI_League_Rules>(paths->Popup_UI_League_Rules, eUILayer::BASE,
                                                    &params);
}

// The plain label and the effect label are never meant to show together: one flag drives both, in
// opposite senses.
void Popup_UI_League_Create_Room::ShowCopied(bool effect) {
  RoomShow(_copiedText, !effect);
  RoomShow(_copiedTextEffect, effect);
}

void Popup_UI_League_Create_Room::OnClickedCopyCode() {
  const auto& lobby = Data::Manager_Client_Info::Instance().Info_User_Lobby().Get();
  if (!lobby || !lobby->inviteInfo) return;
  Plugins::Clipboard::SetText(lobby->inviteInfo->myInviteCode.Value());
  ShowCopied(true);
  if (!_copiedTextEffect) return;
  // A second press during the fade stops the running tween first; otherwise two tweens would write
  // the same label's colour.
  if (_copyTween) _copyTween->Kill();
  eng::Label* label = _copiedTextEffect.Get();
  label->SetColor(_copiedTextStartColor);
  eng::ObjPtr<eng::Label> handle(label);
  eng::ObjPtr<Popup_UI_League_Create_Room> self(this);
  // The callbacks hold object handles instead of raw pointers, because the label or the popup may
  // be gone when a later frame runs them. When the fade completes, the plain label comes back.
  auto tween =
      eng::Tweens::To<eng::Color>([handle] { return handle ? handle->GetColor() : eng::Color(); },
                                  [handle](const eng::Color& color) {
                                    if (handle) handle->SetColor(color);
                                  },
                                  _copiedTextColor, CopyEffectSeconds);
  tween->SetLink(label);
  tween->OnComplete([self] {
    if (self) self->ShowCopied(false);
  });
  _copyTween = tween;
}

std::string Popup_UI_League_Create_Room::InviteCode() const {
  const auto& lobby = Data::Manager_Client_Info::Instance().Info_User_Lobby().Get();
  return lobby && lobby->inviteInfo ? lobby->inviteInfo->myInviteCode.Value() : std::string();
}

// Builds one share text from the constant table. A missing table or key leaves an empty text, not
// a failure.
std::string Popup_UI_League_Create_Room::ShareText(const char* key,
                                                   const std::string& argument) const {
  const auto& constants = Data::Manager_Table_Data::Instance().Container_Constant_Data();
  std::string text =
      constants ? constants->GetString(key, rt::NStr(std::string())).Value() : std::string();
  // The game name must go in before formatting, because {GameName} is a named mark and not a
  // numbered argument. "Play {GameName} with {0}" gets the name here and the invitation code from
  // Format.
  ReplaceAll(text, "{GameName}", Util::Util::GetGameName(Util::FoundationPorts::GameCode()));
  // The table's text is the pattern; one that is no valid pattern is shown as it stands.
  try {
    return rt::Format(text, argument);
  } catch (const std::exception& error) {
    eng::Log::Warning(std::string("[Popup_UI_League_Create_Room] ") + key +
                      " is used as it stands: " + error.what());
    return text;
  }
}

std::string Popup_UI_League_Create_Room::GetTitleText() const {
  return ShareText(ShareTitleKey, std::string());
}
std::string Popup_UI_League_Create_Room::GetSubjectText() const {
  return ShareText(ShareSubjectKey, InviteCode());
}
std::string Popup_UI_League_Create_Room::GetMessageText() const {
  return ShareText(ShareTextKey, InviteCode());
}
// The room link the attribution plug-in made for the player's code at sign-in; empty while
// none has been made.
std::string Popup_UI_League_Create_Room::GetUrl() const {
  return Plugins::Deeplink::InviteGameLink::GetInviteGameLink();
}

void Popup_UI_League_Create_Room::OnClickedShare() {
  Plugins::ShareInfo info;
  info.Title = GetTitleText();
  info.Subject = GetSubjectText();
  info.Message = GetMessageText();
  info.Url = GetUrl();
  Plugins::ShareDialog::ShareChooser(info, nullptr);
}

void Popup_UI_League_Create_Room::OnClickedEnterGame() {
  if (!_isCreatable || !_data) return;
  // The player count is recorded before the popup closes, so it is in place when the listener
  // starts the game.
  Data::Manager_Client_Info::Instance().Info_User_Friend_Battle().SetHostInfo(_playerCount);
  // The closing callback captures copies instead of the popup, which may no longer exist when it
  // runs. The listener stays weak, so a league list that has gone away is skipped, while the
  // league is kept alive by the shared pointer.
  std::weak_ptr<Lobby::LeagueList::IEventListener> listener = _listener;
  std::shared_ptr<Data::LeagueInfo> league = _data;
  Remove([listener, league] {
    if (auto live = listener.lock()) live->OnClicked_EnterGame(league);
  });
}

// --- Join room ---

void Popup_UI_League_Join_Room::OnEnter() {
  eng::ObjPtr<Popup_UI_League_Join_Room> self(this);
  UIKit::UICorvelPopup::OnEnter();
  if (!self) return;
  _data = GetParam<std::shared_ptr<Data::LeagueInfo>>(DataKey());
  _listener = GetParam<std::shared_ptr<Lobby::LeagueList::IEventListener>>(ListenerKey());
  // A reused popup must not show the code typed last time, so the field is emptied before it takes
  // input.
  if (inputJoinCode.GetComponent()) {
    inputJoinCode.SetText(std::string());
    inputJoinCode.SetInteractable(true);
  }
  // Set directly, so the button starts disabled even if clearing an already empty field raises no
  // change event.
  if (playButton) Util::Extension::SetButtonEnable(playButton.Get(), false, false);
}

bool Popup_UI_League_Join_Room::OnBackButton() {
  eng::ObjPtr<Popup_UI_League_Join_Room> self(this);
  UIKit::UICorvelPopup::OnBackButton();
  if (self) Remove();
  return true;
}

// Any non-empty text enables play; the form of the code is checked only on the press, in
// OnClickedEnterGame.
void Popup_UI_League_Join_Room::OnValueChanged(const std::string& text) {
  if (playButton) Util::Extension::SetButtonEnable(playButton.Get(), !text.empty(), false);
}

void Popup_UI_League_Join_Room::OnClickedEnterGame() {
  if (!_data || !inputJoinCode.GetComponent()) return;
  const std::string code = inputJoinCode.GetText();
  if (code.empty()) return;
  // A malformed code stops here: the popup stays open with the text still in the field, and no
  // guest info is recorded.
  if (!Data::Info_User_Friend_Battle::IsWellFormedInviteCode(code)) {
    // Typed text is the player's own: only its length goes to the log.
    eng::Log::Info(rt::Format("[Join Room] code refused: {0} characters", code.size()));
    UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(InvalidCodeTextKey);
    return;
  }
  // The code is stored before the popup closes, because the listener is handed only the league and
  // not the code.
  Data::Manager_Client_Info::Instance().Info_User_Friend_Battle().SetGuestInfo(code, std::string());
  std::weak_ptr<Lobby::LeagueList::IEventListener> listener = _listener;
  std::shared_ptr<Data::LeagueInfo> league = _data;
  Remove([listener, league] {
    if (auto live = listener.lock()) live->OnClicked_EnterGame(league);
  });
}

}  // namespace Corvel::UI
