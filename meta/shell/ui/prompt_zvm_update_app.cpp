/*
 * Decides whether to offer an app update, shows the message box for it and records the answer.
 * AttemptToShow asks ShouldShow and on true calls Show; the button actions write the count and
 * date that ShouldShow reads on a later attempt. LoadMyData and SaveMyData carry that state
 * between runs, so loading has to precede the first attempt for earlier answers to count. The box
 * can outlive the prompt, so its actions reach the prompt through a shared pointer.
 */
#include "meta/shell/ui/prompt_zvm_update_app.h"

#include <string>

#include "engine/core/object.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/format.h"
#include "framework/core/app/kvx_android_platform.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/storage/kvx_storage_interfaces.h"
#include "framework/core/util/kvx_util_android.h"
#include "framework/core/util/kvx_util_device.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace ZVM::Shell {

static std::string UpdatePromptText(std::string_view key) {
  return KVX::Localization::KVXLocalization::GetTranslatedValue(
      KVX::Localization::LocKeyFromName(key));
}

bool Prompt_ZVM_Update_App::AttemptToShow() {
  const bool show = ShouldShow();
  if (show) Show();
  return show;
}

// Not a pure query: a version newer than the remembered one is stored and resets the count and
// date. With 5.0 remembered and 6.0 on offer it returns true at once, even after three refusals of
// 5.0.
bool Prompt_ZVM_Update_App::ShouldShow() {
  const rt::Version update = GetUpdateVersion();
  if (GetCurrentVersion() >= update) return false;
  if (!currentUpdatePromptVersion.has_value() || *currentUpdatePromptVersion < update) {
    currentUpdatePromptVersion = update;
    timesPrompted = 0;
    scheduledTime = rt::DateTime();
    return true;
  }
  // Counts 0, 1 and 2 go on to the date check; 3, reached by three refusals or one acceptance,
  // ends the offer until a newer version appears.
  if (timesPrompted > MAX_PROMPT_COUNT - 1) return false;
  return scheduledTime <= KVX::KVXDateTime::Now();
}

rt::Version Prompt_ZVM_Update_App::GetCurrentVersion() const {
  if (KVX::kvx_android_platform::IsAndroid())
    return rt::Version(KVX::KVXUtil::AndroidGetVersionCode(), 0);
  // Elsewhere there is no version code: the major part of the app's own version stands in.
  const std::string& full = KVX::KVXUtil::versionFull();
  // Cuts the text before its second dot: "4.7.1" gives "4.7", then 4.0. With fewer dots find
  // yields npos and the whole text is parsed; text that does not parse counts as 0.0.
  const std::optional<rt::Version> parsed =
      rt::Version::Parse(full.substr(0, full.find('.', full.find('.') + 1)));
  return rt::Version(parsed.has_value() ? parsed->Major() : 0, 0);
}

void Prompt_ZVM_Update_App::Show() {
  KVX::KVXAppManager* app = KVX::KVXAppManager::instance().Get();
  const std::string title = app != nullptr ? app->GetAppTitle() : std::string();
  const std::string storeId = app != nullptr ? app->GetAppStoreID() : std::string();
  Manager_ZVM_Standard_UI* standardUI = Manager_ZVM_Standard_UI::zvmInstance();

  KVX::KVXMessageBoxConfig config;
  config.headerText = UpdatePromptText("ZVM_UPDATE_APP_PROMPT_TITLE");
  config.bodyText =
      rt::Format(rt::Culture::Current(), UpdatePromptText("ZVM_UPDATE_APP_PROMPT_MESSAGE"), title);
  config.iconResourceName =
      standardUI != nullptr ? standardUI->GetMessageBoxAppIcon() : std::string();
  // A local copy keeps the check after ShowMessageBox valid even if this object, and self_ with
  // it, is gone by then.
  const std::shared_ptr<Prompt_ZVM_Update_App*> self = self_;
  config.button1Text = UpdatePromptText("ZVM_UPDATE_APP_PROMPT_NO_BUTTON");
  config.button1Color = eng::Color(0.0f, 0.0f, 1.0f, 1.0f);
  config.button1Action = [self] {
    if (*self == nullptr) return;
    (*self)->timesPrompted += 1;
    (*self)->scheduledTime = KVX::KVXDateTime::Now().Date().AddDays(1);
  };
  config.button2Text = UpdatePromptText("ZVM_UPDATE_APP_PROMPT_YES_BUTTON");
  config.button2Color = eng::Color(0.0f, 1.0f, 0.0f, 1.0f);
  // Holds its own store id, so the page opens even when an onPromptAccepted listener destroys the
  // prompt; the second check then skips the writes.
  config.button2Action = [self, storeId] {
    if (*self == nullptr) return;
    (*self)->onPromptAccepted.Trigger();
    KVX::KVXUtil::LaunchAppStorePage(storeId);
    if (*self == nullptr) return;
    (*self)->timesPrompted = MAX_PROMPT_COUNT;
    (*self)->scheduledTime = rt::DateTime();
  };
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  if (ui != nullptr) ui->ShowMessageBox(config);
  if (*self == nullptr) return;
  onPromptShown.Trigger();
}

void Prompt_ZVM_Update_App::LoadMyData(KVX::KVXIStorageReader* reader) {
  const rt::NStr version = reader->GetString(UPDATE_PROMPT_VERSION_KEY, rt::NStr("0.0"));
  // With no version left here, ShouldShow treats the next update as new.
  currentUpdatePromptVersion =
      version.IsNull() ? std::nullopt : rt::Version::Parse(version.Value());
  timesPrompted = reader->GetInt(UPDATE_PROMPT_COUNT_KEY, 0);
  scheduledTime = reader->GetDateTime(UPDATE_PROMPT_FUTURE_DATE_KEY, rt::DateTime());
}

void Prompt_ZVM_Update_App::SaveMyData(KVX::KVXIStorageWriter* writer) const {
  if (currentUpdatePromptVersion.has_value())
    writer->SetString(UPDATE_PROMPT_VERSION_KEY, rt::NStr(currentUpdatePromptVersion->ToString()));
  writer->SetInt(UPDATE_PROMPT_COUNT_KEY, timesPrompted);
  writer->SetDateTime(UPDATE_PROMPT_FUTURE_DATE_KEY, scheduledTime);
}

}  // namespace ZVM::Shell
