/*
 * Drives the cash mine: fetching its info and leaderboard, mining, and collecting the reward. Each
 * request passes its answer through a shared check that shows the error box, then applies it to
 * the client info, and only then runs callbacks or popups. The popups are opened through functions
 * registered with SetCashMinePopups, which has to happen before mining gets that far or those
 * steps are skipped. Info and leaderboard requests are started and forgotten, while mining and
 * collecting are awaited by their caller.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "data/client/manager_client_info.h"
#include "engine/tasks/forget.h"
#include "net/protocol/vip_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/outgame_flow_steps.h"
#include "outgame/process_outgame.h"
#include "ui/kit/reward_data.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::Outgame {

namespace cash_mine_flows {
using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;

// One shared set, created on first use and returned by reference so that SetCashMinePopups can
// assign through it. Until then its openers are tested for being set before each call.
Process_Outgame::CashMinePopups& Popups() {
  static Process_Outgame::CashMinePopups popups;
  return popups;
}

// Whether the answer is a success; an error code shows its box first.
template <class T>
eng::task::Task<bool> Fetched(const rt::Ref<T>& response) {
  // A null answer counts as a failure but shows no box, as there is no code to show. The answer is
  // taken by reference, so the caller must keep it alive until this task ends; callers here await
  // it at once on a local.
  if (!response) co_return false;
  if (response->errorCode == Shared::ErrorCode::SUCCESS) co_return true;
  co_await flow_steps::AwaitErrorBox(response->errorCode);
  co_return false;
}

eng::task::Task<void> GetInfo(std::function<void()> onComplete) {
  rt::Ref<Shared::CashMine> response = co_await Wrapper::Instance()->CashMineGetInfo();
  if (!co_await Fetched(response)) co_return;
  Data::Manager_Client_Info::Instance().Apply(response);
  if (onComplete) onComplete();
}

// onEnd runs when the request ends however it ends, also when the task is dropped.
struct EndGuard {
  std::function<void()> onEnd;
  ~EndGuard() {
    if (!onEnd) return;
    // Moved to a local before the call, so the member no longer holds the callback while it runs.
    // The callback must not throw, since an exception leaving a destructor terminates the program.
    const std::function<void()> run = std::move(onEnd);
    run();
  }
};

// The popup until it closes; at once when it did not open.
eng::task::Task<void> AwaitClose(UIKit::UICorvelPopup* popup) {
  if (popup) co_await popup->Await();
}
}  // namespace cash_mine_flows

void Process_Outgame::SetCashMinePopups(CashMinePopups popups) {
  cash_mine_flows::Popups() = std::move(popups);
}

void Process_Outgame::CashMineGetInfo(std::function<void()> onComplete) {
  // Without a connection nothing is sent, no box appears and onComplete is not called.
  if (!flow_steps::Connected()) return;
  eng::task::Forget(cash_mine_flows::GetInfo(std::move(onComplete)));
}

void Process_Outgame::CashMineGetLeaderBoard(int32_t mineIdx, int32_t groupId,
                                             CashMineLeaderBoard onComplete,
                                             std::function<void()> onEnd) {
  // Captureless: the arguments live in the coroutine's frame, not in the lambda.
  auto request = [](int32_t mine, int32_t group, CashMineLeaderBoard onAnswer,
                    std::function<void()> atEnd) -> eng::task::Task<void> {
    // Stands ahead of the reachability check so that onEnd also runs when the server cannot be
    // reached.
    cash_mine_flows::EndGuard end{std::move(atEnd)};
    if (!co_await flow_steps::ServerReachable("CashMineGetLeaderBoard")) co_return;
    rt::Ref<Shared::Members_Cash_Mine> response =
        co_await cash_mine_flows::Wrapper::Instance()->CashMineGetLeaderBoard(mine, group);
    if (!co_await cash_mine_flows::Fetched(response)) co_return;
    Data::Manager_Client_Info::Instance().Apply(response);
    if (onAnswer) onAnswer(response);
  };
  eng::task::Forget(request(mineIdx, groupId, std::move(onComplete), std::move(onEnd)));
}

eng::task::Task<void> Process_Outgame::CashMineMining(int32_t mineIdx, int32_t groupId,
                                                      int32_t usedPickaxeCount, int32_t prevScore) {
  if (!co_await flow_steps::ServerReachable("CashMineMining")) co_return;
  rt::Ref<Shared::Members_Cash_Mine> response =
      co_await cash_mine_flows::Wrapper::Instance()->CashMineMining(mineIdx, groupId);
  if (!co_await cash_mine_flows::Fetched(response)) co_return;
  Data::Manager_Client_Info::Instance().Apply(response);
  const int32_t score = response->infoMine ? response->infoMine->myScore : 0;
  // The gain is the new score less the one the caller had before mining: 150 after 120 gives 30.
  // If the answer has no infoMine the score counts as 0, and the clamp turns 0 - 120 into 0
  // instead of a negative gain.
  const int32_t gained = std::max(0, score - prevScore);
  // Copied: the popups may be replaced while one of them is shown.
  const CashMinePopups popups = cash_mine_flows::Popups();
  if (popups.openMiningResult)
    co_await cash_mine_flows::AwaitClose(popups.openMiningResult(usedPickaxeCount, gained));
  // Opened after the result popup has closed, or straight away if there was none.
  if (popups.openLeaderboard) co_await cash_mine_flows::AwaitClose(popups.openLeaderboard(mineIdx));
}

eng::task::Task<void> Process_Outgame::Collect_Cash_Mine(int32_t mineIdx, int32_t groupId,
                                                         std::function<void()> onComplete) {
  if (!co_await flow_steps::ServerReachable("Collect_Cash_Mine")) co_return;
  rt::Ref<Shared::Collect_Cash_Mine> response =
      co_await cash_mine_flows::Wrapper::Instance()->Collect_Cash_Mine(mineIdx, groupId);
  if (!co_await cash_mine_flows::Fetched(response)) co_return;
  Data::Manager_Client_Info::Instance().Apply(response);
  co_await Instance().Reward_Collect(UIKit::RewardData::Create(
      response->rewards, response->changedCurrency, response->changedLevel, response->changedItem));
  // Reached only after a successful claim whose reward display has finished; a failed claim
  // returns earlier without calling it.
  if (onComplete) onComplete();
}

}  // namespace Corvel::Outgame
