#include "outgame/outgame_flow_steps.h"

#include "net/wrapper/wrapper_magic_onion_service.h"
#include "outgame/process_outgame.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/box_ui_message2.h"

namespace Corvel::Outgame::flow_steps {

bool Connected() {
  using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;
  return Wrapper::IsValidInstance() && Wrapper::Instance()->IsValid();
}

eng::task::Task<void> AwaitErrorBox(Shared::ErrorCode code) {
  auto* box = UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(code, eUILayer::SYSTEM, {}, {}, true);
  if (box) co_await box->GetResultAsync();
}

}  // namespace Corvel::Outgame::flow_steps

namespace Corvel::Outgame {

bool Process_Outgame::RecordsFlow(const std::string& name) const {
  if (!flow_steps::Connected()) return true;
  const auto answer = _flows->answers.find(name);
  return answer != _flows->answers.end() && answer->second;
}

}  // namespace Corvel::Outgame
