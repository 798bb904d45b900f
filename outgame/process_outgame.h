// The out-game flow driver's refreshes: each asks the game server through the network wrapper
// and applies a successful answer to the client data; none shows a box of its own (the
// wrapper has already reported a call that got no answer).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector3.h"

#include "engine/tasks/task.h"
#include "foundation/core/singleton.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/shared_values.h"

namespace Corvel::Client::Network {
enum class Block_IndicatorType : int32_t;
}

namespace Corvel::Outgame {

class Process_Outgame : public ::Util::Runtime::Singleton<Process_Outgame> {
 public:
  // The VIP record; true when it was fetched.
  eng::task::Task<bool> GetVIPInfo();
  // The exchange counters.
  eng::task::Task<void> GetInfo_Exchange();
  // The wallet; ends at once while another refresh runs.
  eng::task::Task<void> UpdateWallet();
  // The league lists of one lobby kind (the light lobby refresh); silent on failure.
  eng::task::Task<void> GetLeagueInfo(Shared::LOBBY_CLASSIFICATION_TYPE lobbyType);

  // Opens the fan-page bonus popup with the first reward and ends once it has closed;
  // nothing for an empty list (or when the popup's window cannot be opened).
  eng::task::Task<void> FanpageBonusReward(std::vector<Shared::ItemTypeValue> rewards);
  // Whether the player may receive the rewards now: true without cash among them, else the
  // answer of CanUseCashProcess.
  eng::task::Task<bool> CanGetRewardProcess(std::vector<Shared::ItemTypeValue> rewards);
  // Whether the player may use cash: true unless under a cash ban, which shows the ban box
  // (awaited) and answers false.
  eng::task::Task<bool> CanUseCashProcess();
  // Shows the rewards being collected later, in turn with the other queued work: a
  // Reward_Collect event with them at the head of the event queue, and for rewards holding
  // cash an Up_Recommend_Sign with the player's current cash at its back. Nothing for no
  // rewards.
  static void ReserveCollectCurrencyProcess(std::vector<Shared::ItemTypeValue> rewards,
                                            std::optional<eng::Vector3> startPoint = std::nullopt);
  // The room's result leaderboard on the base layer, set up with the detail and the flags;
  // ends once it has closed. Nothing without a detail, while a leaderboard is open, or when
  // its window cannot be opened.
  static eng::task::Task<void> OpenLeaderboard(rt::Ref<Shared::Detail_Game_Room_Result> gameRoomResultDetail,
                                               bool hideClosebutton, std::function<void(bool)> onCollectComplete,
                                               std::function<void()> onClose, bool openedByGameEnd);
  // The same for a room id: its first result page is asked for (behind that touch blocker);
  // a refusal shows the error box of its code, no answer ends it.
  static eng::task::Task<void> OpenLeaderboard(std::string roomId, bool hideClosebutton,
                                               std::function<void(bool)> onCollectComplete,
                                               std::function<void()> onClose,
                                               Client::Network::Block_IndicatorType indicatorBlockType,
                                               bool openedByGameEnd);
  // Any CASH or REAL_CASH entry.
  static bool ContainsCash(const std::vector<Shared::ItemTypeValue>& rewards);

  bool IsRefreshingWallet() const { return _state->isRefreshingWallet; }

 private:
  friend class ::Util::Runtime::Singleton<Process_Outgame>;
  Process_Outgame() = default;

  // Shared with a refresh in flight, which outlives a reset of the driver.
  struct State {
    bool isRefreshingWallet = false;
  };
  static eng::task::Task<void> RefreshWallet(std::shared_ptr<State> state);
  std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Corvel::Outgame
