/*
 * Plays back a recorded game once the player has agreed to it. ShowReplay runs the steps in order:
 * the question, the fetch and start in StartReplay, then a report of the outcome to the server.
 * StartReplay turns every ending into a ShowReplayResult, and ReportedCode decides which of these
 * are reported. Once an answer has arrived, each failure shows its box and waits for it to close
 * before the result goes back, so the report follows the box.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "appcore/scenes/path_outgame_prefab.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/foundation_ports.h"
#include "net/protocol/game_room_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/outgame_flow_steps.h"
#include "outgame/process_outgame.h"
#include "outgame/replay_popups.h"
#include "ui/kit/game_session_port.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/box_ui_message2.h"

namespace Corvel::Outgame {

namespace replay_flows {
using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;
using Result = Process_Outgame::ShowReplayResult;

// The OK box of a replay that could not start; the message is the localised text of the key,
// formatted with the argument when there is one. Ends once it has closed.
eng::task::Task<void> ReplayBox(std::string messageKey, std::string argument) {
  auto* box = UIKit::Manager_UI_Popup::GetMessageBox2_Ok(true, UIKit::TipType::None);
  if (!box) co_return;
  box->SetTitleLocalizeKey("error_popup_title");
  // An empty argument selects the plain text; "Module Not Found", for instance, goes through the
  // formatting call instead.
  box->SetMessage(argument.empty() ? Util::FoundationPorts::GetString(messageKey)
                                   : Util::FoundationPorts::GetStringFormat(messageKey, argument));
  box->SetOkButtonLocalizeKey("error_popup_button");
  co_await box->GetResultAsync();
}
// The reason is not a localisation key: it is put as it stands into the translated failure text.
eng::task::Task<void> ReplayFailBox(std::string reason) {
  return ReplayBox("error_popup_replay_fail_text", std::move(reason));
}

// The replay question filled with the watched player's name and score; None when it cannot
// open, else its answer once it has closed.
eng::task::Task<UIKit::eBox_UI_Message2_Result> AskReplay(std::string name, int32_t score) {
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  const std::string guid = prefabs ? prefabs->UIConfirmReplayPopup : std::string();
  auto* popup = UIManager::Instance()->Add<UI::Popup::Popup_UI_Common_Replay>(guid, eUILayer::BASE);
  // ShowReplay goes on for Ok alone, so a popup that cannot open counts as a refusal.
  if (!popup) co_return UIKit::eBox_UI_Message2_Result::None;
  using Util::FoundationPorts;
  popup->SetTitle(FoundationPorts::GetString("replay_popup_title"));
  popup->SetText(FoundationPorts::GetStringFormat("replay_popup_02_text", name));
  popup->SetBottomText(FoundationPorts::GetString("replay_popup_01_text"));
  popup->SetButton(FoundationPorts::GetString("replay_popup_button"));
  popup->SetScoreText(FoundationPorts::GetString("replay_popup_score"));
  popup->SetScore(Util::Extension::ToCommaString(score));
  co_return co_await popup->GetResultAsync();
}

// The code the server is told for an outcome; none for outcomes it is not told of.
std::optional<Shared::ErrorCode> ReportedCode(Result result) {
  // NullServerResponse and NotFoundGameModule fall to the default and are not reported. A version
  // mismatch, by contrast, reaches the server as REPLAY_DATA_INVALID_VERSION.
  switch (result) {
    case Result::Success:
      return Shared::ErrorCode::SUCCESS;
    case Result::FailedInvalidVersion:
      return Shared::ErrorCode::REPLAY_DATA_INVALID_VERSION;
    case Result::FailedDataDeserialize:
      return Shared::ErrorCode::REPLAY_DATA_DESEIALIZE_FAIL;
    default:
      return std::nullopt;
  }
}
}  // namespace replay_flows

eng::task::Task<void> Process_Outgame::ShowReplay(std::string replayIndex,
                                                  rt::Ref<Shared::Detail_Game_Room_Result> detail,
                                                  std::string name, int32_t score,
                                                  std::function<void()> onFailed) {
  // Declining ends the flow here without onFailed, since nothing was tried.
  if (co_await replay_flows::AskReplay(name, score) != UIKit::eBox_UI_Message2_Result::Ok)
    co_return;
  // The index is copied, not moved, because the report below needs it again.
  const ShowReplayResult result =
      co_await StartReplay(replayIndex, std::move(detail), std::move(onFailed));
  const auto code = replay_flows::ReportedCode(result);
  // The connection is tested again because it may have gone while the replay was fetched or a box
  // was open; the report is then dropped quietly.
  if (!code || !flow_steps::Connected()) co_return;
  co_await replay_flows::Wrapper::Instance()->ReplayResult(rt::NStr(replayIndex),
                                                           static_cast<int32_t>(*code));
}

// Calls onFailed when the server cannot be reached or its answer holds no usable data. The other
// failures speak through the returned result alone, so a caller that must know every outcome has
// to read that.
eng::task::Task<Process_Outgame::ShowReplayResult> Process_Outgame::StartReplay(
    std::string replayIndex, rt::Ref<Shared::Detail_Game_Room_Result> detail,
    std::function<void()> onFailed) {
  using Result = ShowReplayResult;
  if (!co_await flow_steps::ServerReachable("StartReplay")) {
    if (onFailed) onFailed();
    co_return Result::NullServerResponse;
  }
  rt::Ref<Shared::Data_Game_Replay> response;
  {
    // The response is declared outside this scope so that it outlives the indicator, which is gone
    // before a box below can open.
    UIKit::Block_Indicator indicator("StartReplay");
    response = co_await replay_flows::Wrapper::Instance()->GetReplayData(rt::NStr(replayIndex));
  }
  if (!response) co_return Result::NullServerResponse;
  // Also guards the uses of gameData further down, which dereference it without another test.
  if (response->errorCode != Shared::ErrorCode::SUCCESS || !response->gameData) {
    co_await replay_flows::ReplayFailBox("Invalid GameData");
    if (onFailed) onFailed();
    co_return Result::NullServerResponse;
  }
  const std::optional<int32_t> version = UIKit::GameSessionPort::ModuleVersion();
  // No version means there is no game module to play the data, so this comes before the comparison
  // that needs the number.
  if (!version) {
    co_await replay_flows::ReplayFailBox("Module Not Found");
    co_return Result::NotFoundGameModule;
  }
  // The versions must be equal, but only if the server asks for the check. With data of version 3
  // and a module of version 5, the flag ends the flow here; without it the replay is started.
  if (response->needCheckVersion && response->gameData->version != *version) {
    co_await replay_flows::ReplayFailBox("Invalid Verison");
    co_return Result::FailedInvalidVersion;
  }
  // The replay mode keeps the room's result record beside the room it came from.
  if (UIKit::GameSessionPort::StartReplay(*response->gameData, response->roomId.Value(),
                                          std::move(detail)))
    co_return Result::Success;
  // Here the first argument is itself the message key, so the box shows that text and not the
  // replay failure text.
  co_await replay_flows::ReplayBox("Unknown_Error", {});
  co_return Result::FailedDataDeserialize;
}

}  // namespace Corvel::Outgame
