/*
 * Holds the short outgame flows: rating popups, external links, support mail, and a few notices
 * and checks. Most open one popup or address and log an error or show a message when that fails.
 * The rating flow links its steps through a shared completion source, which the popup helper
 * completes on close so that RateUsProcess can resume. Support mail is built in stages, from
 * HelpCSBody through OpenHelpCS to SendEmail, which escapes the text and opens a mailto address.
 */
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "account/rate_us/rate_us_popups.h"
#include "appcore/scenes/object_setting_scriptable.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_time.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/device_info.h"
#include "data/info/container_external_links.h"
#include "data/info_user_account.h"
#include "data/tables/help_question_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/link_address.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/form_url.h"
#include "engine/tasks/forget.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "foundation/util/util.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/process_outgame.h"
#include "outgame/shop_flow_port.h"
#include "services/open_url.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/box_ui_message2.h"

namespace Corvel::Outgame {

namespace small_flows {

// Takes a pointer to member so that one null check serves each prefab field. Without a prefab
// table the result is an empty string, which callers pass on to the UI manager as it is.
std::string PrefabGuid(std::string App::Path_Outgame_Prefab::*field) {
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  return prefabs ? (*prefabs).*field : std::string();
}

// Completes the source once the popup has closed (or at once when it could not open).
eng::task::Task<void> AwaitThenComplete(eng::ObjPtr<UIKit::UICorvelPopup> popup,
                                        Process_Outgame::CompletionSource tcs) {
  // A null popup skips the wait but still completes the source; otherwise a caller awaiting it
  // would never resume.
  if (popup) co_await popup->Await();
  if (tcs) tcs->TrySetResult();
}

}  // namespace small_flows

// Waits on the source rather than on the popup task, which runs detached. The source is shared
// because both this coroutine and the popup's need it.
eng::task::Task<void> Process_Outgame::RateUsProcess() {
  auto tcs = std::make_shared<eng::task::TaskCompletionSource<void>>();
  eng::task::Forget(ShowRateUsPopup(tcs));
  co_await tcs->Task();
}

// Not a coroutine itself: the popup is added and its callbacks are set during the call, and only
// the waiting is left to the returned task.
eng::task::Task<void> Process_Outgame::ShowRateUsPopup(CompletionSource tcs) {
  auto* popup = UIManager::Instance()->Add<Account::Popup_UI_Rate_Us_Open>(
      small_flows::PrefabGuid(&App::Path_Outgame_Prefab::Popup_UI_Rate_Us_Open), eUILayer::BASE);
  if (!popup) eng::Log::Error("Process_Outgame.ShowRateUsPopup: the popup cannot be opened");
  // The callbacks capture nothing and reach the process through Instance(), so they hold no
  // pointer to this object.
  if (popup) popup->SetOnOpenStore([] { Instance().SetRateUsComplete(); });
  // A review the store cannot show offers the rating again.
  if (popup) popup->SetRateUsProcess([] { return Instance().RateUsProcess(); });
  return small_flows::AwaitThenComplete(eng::ObjPtr<UIKit::UICorvelPopup>(popup), std::move(tcs));
}

// Works like ShowRateUsPopup, but completion is recorded on submit and there is no callback that
// starts the rating again.
eng::task::Task<void> Process_Outgame::ShowRateUsCSPopup(CompletionSource tcs) {
  auto* popup = UIManager::Instance()->Add<Account::Popup_UI_Rate_Us_CS>(
      small_flows::PrefabGuid(&App::Path_Outgame_Prefab::Popup_UI_Rate_Us_CS), eUILayer::BASE);
  if (!popup) eng::Log::Error("Process_Outgame.ShowRateUsCSPopup: the popup cannot be opened");
  if (popup) popup->SetOnSubmit([] { Instance().SetRateUsComplete(); });
  return small_flows::AwaitThenComplete(eng::ObjPtr<UIKit::UICorvelPopup>(popup), std::move(tcs));
}

void Process_Outgame::SetRateUsComplete() {
  Data::Info_User_Local& local = Data::Manager_Client_Info::Instance().Info_User_Local();
  // The record is edited as a copy and written back with SetRateUs before the event fires, so
  // listeners that read it find the new time.
  Events::RateUsData record = local.RateUs();
  record.UpdateLogTime(App::Manager_Time::Instance().GetCurrentTime());
  local.SetRateUs(record);
  OnRateUsComplete.Invoke();
}

void Process_Outgame::GetRandomName(std::function<void(std::string)> onComplete) {
  // The callback is a parameter and not a capture: parameters are moved into the coroutine frame,
  // while captures would die with the lambda object when GetRandomName returns, possibly before
  // the name arrives.
  auto body = [](std::function<void(std::string)> done) -> eng::task::Task<void> {
    const std::string name =
        co_await Client::Network::Wrapper_Magic_Onion_Service::Instance()->GetRandomNickName();
    // An empty name drops the callback without notice, so callers cannot count on being called.
    if (!name.empty() && done) done(name);
  };
  eng::task::Forget(body(std::move(onComplete)));
}

void Process_Outgame::OpenExternalLink(const std::string& key) {
  const auto& links = Data::Manager_Client_Info::Instance().Container_External_Links();
  const bool known = links && links->ContainsKey(key);
  // An unknown key still goes to Open, as an empty address; known only decides which error is
  // logged.
  const std::string url = known ? links->Get(key) : std::string();
  if (Plugins::OpenUrl::Open(url)) return;
  if (known) {
    // Logs the address through LinkSchemeAndHost rather than in full, which keeps the raw link out
    // of the log text.
    eng::Log::Error("[UIOpenURLOnClick] Cannot Open URL : Key=" + key +
                    " Url=" + eng::LinkSchemeAndHost(url));
  } else {
    eng::Log::Error("[UIOpenURLOnClick] Cannot Open URL : Key " + key + " Not Found.");
  }
}

void Process_Outgame::OpenTermsTOUPopup() {
  const auto settings = App::Object_Setting_Scriptable::Instance();
  // The page name is joined straight onto the configured base with no separator added, so the
  // setting has to end with one. The privacy page below relies on the same rule.
  eng::Application::OpenURL((settings ? settings->TermsOfUse_Url : std::string()) +
                            "Terms_and_Conditions.html");
}

void Process_Outgame::OpenTermsPPPopup() {
  const auto settings = App::Object_Setting_Scriptable::Instance();
  eng::Application::OpenURL((settings ? settings->PrivacyPolicy_Url : std::string()) +
                            "Privacy_Policy.html");
}

void Process_Outgame::OpenFanPagePopup() {
  if (!UIManager::Instance()->Add<UIKit::UICorvelPopup>(
          small_flows::PrefabGuid(&App::Path_Outgame_Prefab::Popup_UI_Fan_Page), eUILayer::BASE)) {
    eng::Log::Error("Process_Outgame.OpenFanPagePopup: the popup cannot be opened");
  }
}

// Builds plain text, one field per line, after the localized introduction. The user id appears
// only when signed in, and missing device data leaves the value blank but keeps its label.
std::string Process_Outgame::HelpCSBody() {
  using Util::FoundationPorts;
  Data::Manager_Client_Info& info = Data::Manager_Client_Info::Instance();
  std::string body = FoundationPorts::GetString("cs_email_text");
  const auto& account = info.Info_User_Account();
  if (account && account->IsSignIn()) body += "User ID : " + account->accountUlid + "\n";
  body += "Device ID :  " + Data::DeviceInfo::GetDeviceId() + "\n";
  const auto device = Data::DeviceInfo::GetDeviceInfo();
  body += "Device Type : " + (device ? device->DeviceModel.Value() : std::string()) + "\n";
  body += "OS Version : " + (device ? device->OperatingSystem.Value() : std::string()) + "\n";
  body += "Build Version : " + (device ? device->ClientVersion.Value() : std::string()) + "\n";
  // Balances and level are added only once lobby data is present. If the level record alone is
  // missing, experience and level are written as 0.
  if (info.Info_User_Lobby().Get()) {
    const Data::Info_User_Currency& currency = info.Info_User_Currency();
    const auto level = info.Info_User_Level().Get();
    body += rt::Format("Cash Balance : {0}", currency.Cash()) + "\n";
    body += rt::Format("Gem Balance : {0}", currency.Gem()) + "\n";
    body += rt::Format("Experience : {0}", level ? level->curExp : 0) + "\n";
    body += rt::Format("Level : {0}", level ? level->level : 0) + "\n";
  }
  return body;
}

void Process_Outgame::OpenHelpCS(const std::string&, const std::string&) {
  const auto settings = App::Object_Setting_Scriptable::Instance();
  // Without a settings object, the address comes from the default value of a newly constructed
  // one.
  const std::string email = settings ? settings->CustomerServiceCenter_Email
                                     : App::Object_Setting_Scriptable().CustomerServiceCenter_Email;
  const std::string subject = Util::FoundationPorts::GetStringFormat(
      "cs_email_title", Corvel::Util::Util::GetGameName(Util::FoundationPorts::GameCode()));
  SendEmail(email, subject, HelpCSBody());
}

void Process_Outgame::OpenHelpCS(const Data::Data_FAQ_Category*, const Data::FAQData*) {
  // The string literals select the string overload, so this call does not recurse, and both
  // overloads produce the same mail.
  OpenHelpCS("", "");
}

void Process_Outgame::SendEmail(const std::string& email, const std::string& subject,
                                const std::string& body) {
  // Subject and body are escaped because a raw ampersand or line break in them would cut the query
  // short; the body has a line break after each field. The address itself goes in unescaped.
  const std::string url =
      "mailto:" + email + "?subject=" + EscapeURL(subject) + "&body=" + EscapeURL(body);
  if (Plugins::OpenUrl::Open(url)) return;
  auto* box = UIKit::Manager_UI_Popup::GetMessageBox2_Ok(true, UIKit::TipType::None);
  if (!box) return;
  box->SetTitleLocalizeKey("error_popup_title");
  box->SetMessage("Cannot Send Email");
  box->SetOkButtonLocalizeKey("error_popup_button");
  // This function is not a coroutine and cannot await the box, so its result is let go.
  box->Forget();
}

// Form escaping writes a space as a plus sign, which mail programs may show literally, so each
// plus becomes %20. A real plus is already %2B by then and is not affected: "a b+c" turns into
// "a+b%2Bc" and then "a%20b%2Bc".
std::string Process_Outgame::EscapeURL(const std::string& url) {
  std::string escaped = rt::FormUrl::Escape(url);
  std::string out;
  out.reserve(escaped.size());
  for (const char c : escaped) {
    if (c == '+') {
      out += "%20";
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// A lone Indicator_UI does not count as an open popup. With two or more entries the answer is true
// without looking at their types, even if one is an indicator.
bool Process_Outgame::IsOpenedPopup() {
  if (!UIManager::IsValidInstance()) return false;
  const std::vector<UIBase*> popups = UIManager::Instance()->GetOpenedPopup();
  if (popups.empty()) return false;
  if (popups.size() >= 2) return true;
  return dynamic_cast<UIKit::Indicator_UI*>(popups.front()) == nullptr;
}

eng::task::Task<void> Process_Outgame::ShowCashBanUserPopup() {
  auto* box = UIKit::Manager_UI_Popup::GetMessageBox2_Ok(false, UIKit::TipType::None);
  if (!box) co_return;
  box->SetTitleLocalizeKey("cashban_popup_title");
  box->SetMessage(Util::FoundationPorts::GetString("cashban_popup_text"));
  co_await box->GetResultAsync();
}

// Shows the limit warning once per stored settings. The count must reach the limit: with a limit
// of 100, a count of 99 returns early and leaves the flag unset, while 100 goes on.
eng::task::Task<void> Process_Outgame::ShowMaxPickaxeAlarmPopup(int32_t currentPickaxeCount) {
  eng::StoredSettings& settings = eng::StoredSettings::Shared();
  if (settings.GetInt(MaxPickaxeAlarmKey, 0) == 1) co_return;
  const auto& constants = Data::Manager_Table_Data::Instance().Container_Constant_Data();
  // The fallback of 100 covers both a missing constants table and a missing entry in it.
  const int32_t limit = constants ? constants->GetInt("cashmine_pickaxe_limit", 100) : 100;
  if (currentPickaxeCount < limit) co_return;
  // The flag is saved before the box is requested, so a second call during the wait returns early.
  // It also stays set if the box cannot be created.
  settings.SetInt(MaxPickaxeAlarmKey, 1);
  settings.Save();
  auto* box = UIKit::Manager_UI_Popup::GetErrorMessageBox_OK("event_cashmine_pickaxe_limit_warning",
                                                             "", eUILayer::SYSTEM);
  if (!box) co_return;
  co_await box->GetResultAsync();
}

eng::task::Task<void> Process_Outgame::ShowWaitingAdPopup(int32_t placement,
                                                          std::function<void()> onSuccess,
                                                          std::function<void()> onFailed) {
  // The answer has three states: true runs onSuccess, false runs onFailed, and no value is logged
  // and then treated as false. So at most one callback runs, after the popup has finished.
  const std::optional<bool> answer = co_await WaitingAdPort::ShowWaitingAdPopup(placement);
  // A popup that cannot open never shows a video.
  if (!answer) eng::Log::Error("Process_Outgame.ShowWaitingAdPopup: the popup cannot be opened");
  const bool watched = answer.value_or(false);
  if (watched && onSuccess) onSuccess();
  if (!watched && onFailed) onFailed();
}

}  // namespace Corvel::Outgame
