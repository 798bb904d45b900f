// What the quests, the account screens and the event queue's handlers and popups ask of the
// out-game flow driver, which sits above all of them: the driver fills the port at start-up
// (the composition root installs it). The members keep the driver's own names and contracts;
// see the driver for what each does.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/runtime/event.h"
#include "engine/runtime/nullable.h"
#include "engine/tasks/task.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/reward_data.h"

namespace eng {
class Texture2D;
}

namespace Corvel::Client::Network {
enum class Block_IndicatorType : int32_t;
}

namespace Corvel::Shared {
struct GameEnd;
struct Mission_Event;
struct Reward_Product;
struct Complete_Lobby_Quest;
struct Complete_Lobby_Seasonal;
struct Info_Cash_Mine;
}  // namespace Corvel::Shared

namespace Corvel::Data {
class Info_Special_Product;
}

namespace Corvel::Outgame {
class IUp_Post_LevelProcess;
}

namespace Corvel::UIKit {

class UICorvelPopup;

// None without a mine or once its share was received; a settled mine is ExistsReward with a
// share, else NotExistsReward; one past its end not yet settled is NotExistsReward; else
// Progressing.
enum class CashMineState : int32_t {
  None = 0,
  Progressing = 1,
  NotExistsReward = 2,
  ExistsReward = 3
};

// What an event popup offers to collect. The event popups install the reader at start-up;
// without one, or for another popup, none.
struct EventPopupCollect {
  int32_t completeEventIndex = 0;
  std::vector<Shared::ItemTypeValue> rewards;
};
using EventPopupCollectReader =
    std::function<std::optional<EventPopupCollect>(UICorvelPopup& popup, int32_t subEventIndex)>;

class IOutgameDriver {
 public:
  using PurchaseComplete = std::function<void(rt::Ref<Shared::Reward_Product>)>;

  virtual ~IOutgameDriver() = default;

  // Account and profile.
  virtual void LoadGallery(std::function<void(std::shared_ptr<eng::Texture2D>)> onLoadComplete) = 0;
  virtual eng::task::Task<std::optional<std::vector<Shared::ItemTypeValue>>>
  CheckReward_Level_Up() = 0;
  virtual void Complete_Achieve() = 0;
  virtual void GetRandomName(std::function<void(std::string)> onComplete) = 0;
  virtual bool IsOpenedPopup() = 0;

  // Wallet, league and entry.
  virtual eng::task::Task<void> UpdateWallet() = 0;
  virtual eng::task::Task<void> UpdateLeague() = 0;
  virtual eng::task::Task<bool> CanUseCashProcess() = 0;
  virtual eng::task::Task<bool> TryCollectAllLeagueReward(bool showEffect) = 0;
  virtual eng::task::Task<bool> CanEnterFreeEntryLeague(int32_t leagueId,
                                                        std::function<void(int64_t)> onAdsId) = 0;
  virtual eng::task::Task<void> ShowWaitingAdPopup(int32_t placement,
                                                   std::function<void()> onSuccess,
                                                   std::function<void()> onFailed) = 0;

  // Rewards and levels.
  virtual eng::task::Task<bool> CanGetRewardProcess(std::vector<Shared::ItemTypeValue> rewards) = 0;
  virtual eng::task::Task<void> Reward_Collect(RewardData data) = 0;
  virtual void ReserveCollectCurrencyProcess(std::vector<Shared::ItemTypeValue> rewards) = 0;
  // With the changed records: the counters end at the new balances and a new level follows.
  virtual void ReserveCollectCurrencyProcess(std::vector<Shared::ItemTypeValue> rewards,
                                             rt::Ref<Shared::Currency_Info> changedCurrency,
                                             rt::Ref<Shared::InfoLevel> changedLevel,
                                             rt::Ref<Shared::InfoItem> changedItem) = 0;
  virtual eng::task::Task<void> FanpageBonusReward(std::vector<Shared::ItemTypeValue> rewards) = 0;
  virtual eng::task::Task<void> Exp_Collect_GameProcessAsync(
      std::shared_ptr<Shared::InfoLevel> infoLevel) = 0;
  virtual eng::task::Task<void> LevelUp(rt::Ref<Shared::InfoLevel> infoLevel, bool byGameExp) = 0;
  virtual eng::task::Task<void> Complete_Lobby_Level_Up_EventProcess() = 0;
  virtual Outgame::IUp_Post_LevelProcess* FindUnlockTarget() = 0;
  virtual eng::task::Task<void> OpenAchievementUnlockPopup() = 0;
  virtual eng::task::Task<rt::Ref<Shared::Complete_Lobby_Quest>> LobbyAchieveMainAllComplete(
      int32_t questMainIndex, std::function<void()> onComplete) = 0;

  // Rate-us and push.
  virtual eng::task::Task<void> RateUsProcess() = 0;
  // OnRateUsComplete of the driver; a handler removed after the driver is gone is dropped.
  virtual void AddRateUsCompleteHandler(const rt::Event<>::Handler& handler) = 0;
  virtual void RemoveRateUsCompleteHandler(const rt::Event<>::Handler& handler) = 0;
  virtual eng::task::Task<void> OpenPopup_Recommend_Push() = 0;

  // Quests and the seasonal pass.
  virtual eng::task::Task<void> GetLobbyQuest(std::function<void()> onComplete) = 0;
  virtual eng::task::Task<void> Complete_Lobby_Quest(int32_t questMainIdex, int32_t questSubIndex,
                                                     bool rewardAds,
                                                     std::function<void()> onFailed) = 0;
  virtual eng::task::Task<void> LobbyQuestTabComplete(int32_t questMainIndex,
                                                      std::function<void()> onFailed) = 0;
  virtual eng::task::Task<void> LobbyQuestMainComplete(int32_t questMainIndex,
                                                       std::function<void()> onFailed) = 0;
  virtual eng::task::Task<rt::Ref<Shared::Complete_Lobby_Seasonal>> RequestComplete_Lobby_Seasonal(
      int32_t questMainIdex, int32_t questSubIndex) = 0;
  virtual eng::task::Task<rt::Ref<Shared::Complete_Lobby_Seasonal>> LobbySeasonalTabComplete() = 0;
  virtual eng::task::Task<void> ApplyComplete_Lobby_SeasonalReward(
      rt::Ref<Shared::Complete_Lobby_Seasonal> result, std::function<void()> onComplete) = 0;
  virtual eng::task::Task<void> CollectSeasonalReward(
      std::vector<std::optional<Shared::ItemTypeValue>> rewards) = 0;

  // Lobby events, multi-events and their popups.
  virtual eng::task::Task<void> OnCollectEventReward(eng::ObjPtr<UICorvelPopup> popup,
                                                     bool reserveCollect,
                                                     int32_t subEventIndex) = 0;
  virtual void SetEventPopupCollectReader(EventPopupCollectReader reader) = 0;
  virtual eng::task::Task<bool> GetLobbyEventListAsync() = 0;
  virtual eng::task::Task<void> OpenReservedLobbyEventPopup(int32_t eventIndex, bool autoClose) = 0;
  virtual eng::task::Task<bool> Complete_Lobby_Multi_EventProcess(int32_t eventIndex,
                                                                  bool reserveCollect) = 0;
  virtual void ReserveComplete_Lobby_Multi_EventProcess(int32_t eventIndex) = 0;
  virtual eng::task::Task<void> CollectMultiEventPoint(int32_t eventIndex) = 0;
  virtual eng::task::Task<void> OpenMultiEventCompleteRoundPopup(std::string resourceName,
                                                                 int32_t eventIndex) = 0;

  // Leaderboards, results and tours.
  virtual eng::task::Task<void> OpenLeaderboard(
      rt::Ref<Shared::Detail_Game_Room_Result> gameRoomResultDetail, bool hideClosebutton,
      std::function<void(bool)> onCollectComplete, std::function<void()> onClose,
      bool openedByGameEnd) = 0;
  virtual eng::task::Task<void> OpenLeaderboard(
      std::string roomId, bool hideClosebutton, std::function<void(bool)> onCollectComplete,
      std::function<void()> onClose, Client::Network::Block_IndicatorType indicatorBlockType,
      bool openedByGameEnd) = 0;
  virtual void ReserveOpenLeaderboard(
      std::string roomId, bool hideCloseButton,
      rt::Ref<Shared::Detail_Game_Room_Result> gameRoomResultDetail) = 0;
  virtual eng::task::Task<void> GetList_Game_Room_Result_Info(std::function<void()> onComplete) = 0;
  virtual eng::task::Task<void> OpenCorvelTourLeaderboardPopup(int32_t eventIndex,
                                                               std::string guid) = 0;
  virtual eng::task::Task<void> GetInfo_Corvel_Tour(std::function<void()> onComplete) = 0;
  virtual void SendResult_Game_RoomNoticeCompleted(std::string roomId) = 0;
  virtual void ReserveWinnersTip(const Shared::GameEnd& gameEnd) = 0;
  virtual eng::task::Task<void> OpenWinnersTip(std::string roomId) = 0;

  // Cash back, cash mine.
  virtual eng::task::Task<void> OpenCashBackEventPopup(int32_t payBackId, bool skipShortCut) = 0;
  virtual eng::task::Task<void> OpenCashBackChooseBonusPopup(int32_t payBackId) = 0;
  virtual eng::task::Task<void> OpenReceiveCashBackPopup(int32_t payBackId) = 0;
  virtual eng::task::Task<void> OpenCollect_Cash_BackPopup(int32_t payBackId,
                                                           int32_t popupType) = 0;
  virtual eng::task::Task<bool> GetPayback_Personal(int32_t payBackId,
                                                    bool receiveInstallments) = 0;
  virtual CashMineState GetCashMineState(const Shared::Info_Cash_Mine* mine) = 0;
  virtual eng::task::Task<void> CashMineMining(int32_t mineIdx, int32_t groupId,
                                               int32_t usedPickaxeCount, int32_t prevScore) = 0;
  virtual eng::task::Task<void> Collect_Cash_Mine(int32_t mineIdx, int32_t groupId,
                                                  std::function<void()> onComplete) = 0;
  virtual void ReserveCashMineLeaderboard(
      const rt::NList<std::tuple<int32_t, int32_t>>& mineGainPickax) = 0;

  // Products.
  virtual eng::task::Task<void> OpenReservedSpecialProductPopup(int32_t productId,
                                                                std::string guid) = 0;
  virtual eng::task::Task<void> WebViewPurchase(
      std::shared_ptr<Data::Info_Special_Product> productInfo, int32_t bundleId,
      bool reserveCollectCurrency, PurchaseComplete onComplete) = 0;
  virtual eng::task::Task<void> OpenSpecialProductPopup(
      std::shared_ptr<Data::Info_Special_Product> productInfo, int32_t bundleId,
      bool reserveCollectCurrency, PurchaseComplete onComplete) = 0;
};

class OutgameDriverPort {
 public:
  OutgameDriverPort() = delete;
  static void Set(std::shared_ptr<IOutgameDriver> port);
  // Null until filled.
  static IOutgameDriver* Find();
  // The filled port; the start-up fills it before any screen or handler runs, so an empty one
  // is a wiring fault: logged, then the process ends.
  static IOutgameDriver& Get();
};

}  // namespace Corvel::UIKit
