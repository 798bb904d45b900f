/*
 * Tracks which seasonal row is in force and tells listeners when it changes, and separately turns
 * push messages into an in-game VIP banner and taps on the victory banner into a lobby tab change.
 * Start-up, scene changes and a chosen code all pass through one setter, which notifies only when
 * the row differs. A push travels from the notification service through the default event queue to
 * ShowVIP, which matches its text against the notice settings. Manager_In_Game_Notice::Init
 * subscribes to pushes and opens the banners, so notices need it to have run; it may run again.
 */
#include "lobby/manager_seasonal_ui.h"

#include <algorithm>

#include "appcore/scenes/path_outgame_prefab.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log_shape.h"
#include "events/queue/general_events.h"
#include "events/queue/manager_event.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/ui_manager.h"
#include "framework/core/base/debug_log.h"
#include "lobby/settings_seasonal.h"
#include "services/plugins_provider.h"
#include "ui/kit/game_session_port.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::Lobby {

namespace {
std::string CodeOf(const Manager_Seasonal_UI::Row& row) {
  return row ? row->SeasonalCode : std::string();
}
}  // namespace

void Manager_Seasonal_UI::Init() {
  _initialized = true;
  SetCurrenctData(GetActivatedData());
}

// The table is read again here, so a season that starts or ends during play takes effect at the
// next scene change. This also replaces a row chosen through SetSeasonalCode.
void Manager_Seasonal_UI::OnSceneChanged() {
  ++_sceneChanges;
  SetCurrenctData(GetActivatedData());
}

// The first activated row in table order wins when several are active; null means no season.
Manager_Seasonal_UI::Row Manager_Seasonal_UI::GetActivatedData() const {
  const auto& table = Data::Manager_Table_Data::Instance().Container_Seasonal_Define_Data();
  if (!table) return nullptr;
  for (const auto& row : table->GetValueList()) {
    if (row && row->IsActivated()) return row;
  }
  return nullptr;
}

// Rows are compared by identity, not by SeasonalCode, so another row object with the same code
// counts as a change. The new row is stored before the listeners are called, so one that reads
// SeasonalData sees the same row it is passed as new.
void Manager_Seasonal_UI::SetCurrenctData(Row selectedData) {
  if (selectedData == SeasonalData) return;
  Row old = SeasonalData;
  SeasonalData = selectedData;
  DebugLog::Log("[Manager_Seasonal_UI] OnChaged (" + CodeOf(old) + ")=>(" + CodeOf(selectedData) +
                ")");
  OnChanged(old, selectedData);
}

// Takes the row by its code without asking whether it is activated. Without a table the current
// season is cleared.
void Manager_Seasonal_UI::SetSeasonalCode(const std::string& code) {
  const auto& table = Data::Manager_Table_Data::Instance().Container_Seasonal_Define_Data();
  SetCurrenctData(table ? table->GetDataByCode(code) : nullptr);
}

// Listeners are held as plain pointers and not owned, so each must be removed before it is
// destroyed. Null and repeated additions are ignored, which keeps a listener from being called
// twice for one change.
void Manager_Seasonal_UI::AddListener(ISeasonalListener* listener) {
  if (!listener || std::find(_container.begin(), _container.end(), listener) != _container.end())
    return;
  _container.push_back(listener);
}

void Manager_Seasonal_UI::RemoveListener(ISeasonalListener* listener) {
  // Cleared rather than erased: a walk in progress keeps its places.
  std::replace(_container.begin(), _container.end(), listener,
               static_cast<ISeasonalListener*>(nullptr));
}

void Manager_Seasonal_UI::OnChanged(const Row& oldValue, const Row& newValue) {
  // By index: a listener may add or remove listeners (itself included) meanwhile.
  for (size_t i = 0; i < _container.size(); ++i) {
    // A listener added during the walk is reached too, since the size is read on every turn; one
    // removed meanwhile is null here and skipped.
    if (ISeasonalListener* listener = _container[i])
      listener->OnChanged(oldValue.get(), newValue.get());
  }
  _container.erase(std::remove(_container.begin(), _container.end(), nullptr), _container.end());
}

// Entering a game switches the seasonal UI off during a tutorial, and leaving one switches it on
// again. A move between two non-game scenes leaves the flag as it was.
void Manager_Seasonal_UI::OnChange(bool currentIsGame, bool nextIsGame) {
  if (nextIsGame) SetActive(CheckActive());
  if (currentIsGame) SetActive(true);
}

bool Manager_Seasonal_UI::CheckActive() {
  return !(UIKit::GameSessionPort::IsTutorial() || UIKit::GameSessionPort::IsTutorialLeague());
}

void Manager_Seasonal_UI::SetActive(bool active) {
  DebugLog::Log(std::string("[Manager_Seasonal_UI] SetActive (") + (active ? "True" : "False") +
                ")");
  _isActive = active;
}

bool Manager_Seasonal_UI::OpenCommonLobby() {
  std::string path = CommonLobby;
  if (path.empty()) {
    if (auto settings = Settings_Seasonal::Load()) path = settings->CommonLobby;
  }
  if (path.empty() || !ResourcesLoader::IsValidInstance()) return false;
  std::string guid = ResourcesLoader::Instance()->GetPathToGUID(path);
  // A path without a GUID serves as the key itself.
  if (guid.empty()) guid = path;
  return UIManager::Instance()->Add<UIKit::UICorvel>(guid, eUILayer::BASE) != nullptr;
}

void Manager_In_Game_Notice::Init() {
  ++_inits;
  // The old subscription is dropped before _pushListener is overwritten, as that handle is what
  // removes it. Otherwise a second Init would leave two listeners, and one push would be handled
  // twice. The service is held weakly, so there is nothing to remove once it is gone.
  if (auto previous = _pushSource.lock()) previous->RemoveMessageListener(_pushListener);
  _pushSource.reset();
  if (auto* plugins = Plugins::PluginsProvider::Instance()) {
    if (std::shared_ptr<eng::sdk::NotificationSdk> push = plugins->GetPushMessageService()) {
      _pushListener = push->AddMessageListener(
          [](const void* sender, const eng::sdk::NotificationSdk::Message& message) {
            Manager_In_Game_Notice::Instance().OnReceive(sender, message);
          });
      _pushSource = push;
    }
  }
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  const auto paths = App::Path_Outgame_Prefab::Instance();
  // The push subscription made above stands even when the banners cannot be opened.
  if (!ui || !paths || !ResourcesLoader::IsValidInstance()) return;
  auto open = [&](const std::string& path) -> UIBase* {
    if (path.empty()) return nullptr;
    std::string guid = ResourcesLoader::Instance()->GetPathToGUID(path);
    if (guid.empty()) guid = path;
    return ui->Add<UIBase>(guid, eUILayer::BASE);
  };
  // An empty path or a popup of another class leaves the handle null, so users of the banners test
  // for that.
  _uiVictoryNotice = dynamic_cast<Notice_UI_Victory*>(open(paths->Notice_UI_Victory));
  _uiCommonNotice = dynamic_cast<Notice_UI_Victory*>(open(paths->UICommonNotice));
  _uiVIPNotice = dynamic_cast<UIKit::Base_UI_Top_Notice*>(open(paths->m_VIP.UIVIPNotice));
  HookVictoryAction();
}

// Needs both the banner and the action, and does nothing until both are there. _hooked remembers
// the banner already served, so repeated calls do not add a second listener and one tap moves the
// tab once; a new banner is hooked afresh. The action is looked up at tap time, so replacing it
// needs no new hook.
void Manager_In_Game_Notice::HookVictoryAction() {
  Notice_UI_Victory* banner = _uiVictoryNotice.Get();
  if (!banner || !_victoryAction || _hooked.Get() == banner) return;
  _hooked = banner;
  banner->MoveToResultTab().AddListener([](eLobbyTabType tab) {
    Manager_In_Game_Notice::Instance().MoveToTab(static_cast<int>(tab));
  });
}

bool Manager_In_Game_Notice::MoveToTab(int tab) {
  // Copied: the action may replace itself or tear down the lobby.
  std::function<void(int)> action = _victoryAction;
  if (!action) return false;
  action(tab);
  return true;
}

void Manager_In_Game_Notice::StartPooling() {
  ++_poolings;
  if (Notice_UI_Victory* common = _uiCommonNotice.Get()) common->StartPooling();
  if (Notice_UI_Victory* victory = _uiVictoryNotice.Get()) victory->StartPooling();
}

void Manager_In_Game_Notice::OnReceive(const void* sender,
                                       const eng::sdk::NotificationSdk::Message& message) {
  (void)sender;
  DebugLog::Log("### MessageReceivedEventArgs Message Type : " + message.MessageType);
  DebugLog::Log("### MessageReceivedEventArgs Message From : " + message.From);
  if (message.MessageType == "send_event")
    DebugLog::Log("### MessageReceivedEventArgs Message Success");
  if (!message.Notification_) return;
  // A push's words may name a player or a balance: the log shows their lengths.
  DebugLog::Log("### MessageReceivedEventArgs Message Notification Title : " +
                eng::LogShape("title", message.Notification_->Title));
  DebugLog::Log("### MessageReceivedEventArgs Message Notification Body : " +
                eng::LogShape("body", message.Notification_->Body));
  auto event = std::make_shared<Outgame::Event::Callback_Event>();
  // The callback runs from the queue after this call may have returned, so it keeps its own copy
  // of the text instead of a reference into the message.
  const std::string body = message.Notification_->Body;
  event->Callback = [body] { Manager_In_Game_Notice::Instance().ShowVIP(body); };
  if (auto* events = Outgame::Event::Manager_Event::Instance()) events->RaiseEvent(event);
}

void Manager_In_Game_Notice::ShowVIP(const std::string& body) {
  // The settings given at start-up, else the shared settings asset.
  std::shared_ptr<const UIKit::Setting_Top_Notice> settings = _topNotice;
  if (!settings) settings = UIKit::Setting_Top_Notice::Instance();
  if (!settings) return;
  // One push is one notice, however many of the VIP patterns it matches.
  if (settings->Matches(body, UIKit::eNoticeType::VIP).empty()) return;
  // The banner is looked up before the sound is played, so no alarm is heard without a notice to
  // show.
  UIKit::Base_UI_Top_Notice* banner = _uiVIPNotice.Get();
  if (!banner) return;
  UIKit::Manager_Sound::Instance().PlaySound("S_VIP_ALARMRANK", 1.0f);
  // The text is passed as a std::string inside std::any, so the banner must cast it back to
  // exactly that type.
  banner->OnShow({std::any(body)});
}

}  // namespace Corvel::Lobby
