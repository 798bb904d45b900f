/*
 * Requests the leaderboard of a cash mine group without making the caller wait, stores the answer
 * in the client info and then hands it to a callback. Without a usable connection the request goes
 * through RunFlow by name instead.
 */
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "data/client/manager_client_info.h"
#include "foundation/ui/ui_base.h"
#include "net/protocol/vip_records.h"
#include "net/wrapper/wrapper_magic_onion_service.h"
#include "outgame/process_outgame.h"
#include "ui/kit/manager_ui_popup.h"

namespace Corvel::Outgame {

namespace cash_mine_board {

using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;

// The order matters: Instance() is dereferenced only after IsValidInstance() has confirmed there
// is one.
bool Connected() { return Wrapper::IsValidInstance() && Wrapper::Instance()->IsValid(); }

// onEnd runs when the request ends however it ends, also when the task is dropped.
struct EndGuard {
  std::function<void()> onEnd;
  ~EndGuard() {
    if (!onEnd) return;
    const std::function<void()> run = std::move(onEnd);
    run();
  }
};

}  // namespace cash_mine_board

void Process_Outgame::CashMineGetLeaderBoard(int32_t mineIdx, int32_t groupId, CashMineLeaderBoard onLeaderboard,
                                             std::function<void()> onEnd) {
  // Captureless: the arguments live in the coroutine's frame, not in the lambda.
  auto request = [](std::shared_ptr<Flows> flows, int32_t mine, int32_t group, CashMineLeaderBoard onAnswer,
                    std::function<void()> atEnd) -> eng::task::Task<void> {
    // Declared before the other locals, so it is destroyed after them, and onEnd follows onAnswer.
    cash_mine_board::EndGuard end{std::move(atEnd)};
    if (!cash_mine_board::Connected()) {
      // The arguments travel as one text: mine 3 and group 7 become "3, 7". This path skips
      // onAnswer but still ends with onEnd.
      co_await RunFlow(flows, "CashMineGetLeaderBoard", std::to_string(mine) + ", " + std::to_string(group));
      co_return;
    }
    auto response = co_await cash_mine_board::Wrapper::Instance()->CashMineGetLeaderBoard(mine, group);
    if (!response) co_return;
    if (response->errorCode != Shared::ErrorCode::SUCCESS) {
      auto* box = UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(response->errorCode, eUILayer::SYSTEM, {}, {}, true);
      if (box) co_await box->GetResultAsync();
      co_return;
    }
    // Applied first, so the callback already finds the new data in the client info.
    Data::Manager_Client_Info::Instance().Apply(response);
    if (onAnswer) onAnswer(response);
  };
  eng::task::Forget(request(_flows, mineIdx, groupId, std::move(onLeaderboard), std::move(onEnd)));
}

}  // namespace Corvel::Outgame
