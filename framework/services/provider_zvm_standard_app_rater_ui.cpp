/*
 * Builds the rating prompt as a message box and reports the player's choice through one callback.
 * The texts are looked up by key, the app title is put into the message, and the box goes to the
 * UI manager. Both buttons and the cancel action share one callback holder and one tick flag, kept
 * alive by the closures after the method has returned.
 */
#include "framework/services/provider_zvm_standard_app_rater_ui.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/math/color.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "framework/ui/views/kvx_ui_manager.h"

namespace ZVM::UI {

namespace provider_zvm_standard_app_rater_ui_detail {

std::string Translated(const char* key) {
  return KVX::Localization::KVXLocalization::GetTranslatedValue(
      KVX::Localization::LocKeyFromName(key));
}

const eng::Color BLUE{0.0f, 0.0f, 1.0f, 1.0f};
const eng::Color GREEN{0.0f, 1.0f, 0.0f, 1.0f};

}  // namespace provider_zvm_standard_app_rater_ui_detail

// False means there is no UI manager: nothing is shown and the callback is never called.
bool Provider_ZVM_Standard_App_Rater_UI::ShowInGameAppRaterPrompt(Answer argOnPromptClosed) {
  namespace d = provider_zvm_standard_app_rater_ui_detail;
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  if (ui == nullptr) return false;
  std::string appTitle;
  if (KVX::KVXAppManager* app = KVX::KVXAppManager::instance().Get()) appTitle = app->GetAppTitle();
  std::string message = d::Translated("ZVM_RATE_PROMPT_MESSAGE");
  // Replaces the first {0}; with the title "Chess", "Rate {0}!" becomes "Rate Chess!". Without an
  // app manager the title is empty.
  if (const std::size_t at = message.find("{0}"); at != std::string::npos)
    message.replace(at, 3, appTitle);
  // One answer, whichever button or the cancel ends the box.
  auto answer = std::make_shared<Answer>(std::move(argOnPromptClosed));
  auto dontShowAgain = std::make_shared<bool>(false);
  const auto reply = [answer](bool rated, bool ticked) {
    // Emptied before the call, so a second or nested reply finds nothing to run.
    const Answer once = std::move(*answer);
    *answer = nullptr;
    if (once) once(rated, ticked);
  };
  KVX::KVXMessageBoxConfig config;
  config.headerText = d::Translated("ZVM_RATE_PROMPT_TITLE");
  config.bodyText = message;
  config.iconResourceName = IMAGE_NAME;
  config.button1Text = d::Translated("ZVM_LATER");
  config.button1Color = d::BLUE;
  config.checkBoxText = d::Translated("ZVM_RATE_PROMPT_DONT_SHOW_AGAIN");
  config.checkBoxChecked = false;
  config.checkBoxChangedAction = [dontShowAgain](bool isOn) { *dontShowAgain = isOn; };
  config.button1Action = [reply, dontShowAgain] { reply(false, *dontShowAgain); };
  config.button2Text = d::Translated("ZVM_RATE_PROMPT_YES_BUTTON");
  config.button2Color = d::GREEN;
  // Yes reports the tick as false, even if the box was ticked.
  config.button2Action = [reply] { reply(true, false); };
  config.cancelAction = [reply, dontShowAgain] { reply(false, *dontShowAgain); };
  ui->ShowMessageBox(config);
  return true;
}

}  // namespace ZVM::UI
