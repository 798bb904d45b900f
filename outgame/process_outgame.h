// The out-game flow driver's refreshes: each asks the game server through the network wrapper
// and applies a successful answer to the client data; none shows a box of its own (the
// wrapper has already reported a call that got no answer).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/runtime/date_time.h"

#include "engine/runtime/nullable.h"
#include "engine/tasks/task.h"
#include "foundation/core/singleton.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/reward_data.h"

namespace Corvel::Client::Network {
enum class Block_IndicatorType : int32_t;
}

namespace Corvel::Shared {
struct GameEnd;
struct Info_Special_Product;
struct Mission_Event;
struct Reward_Product;
struct Complete_Lobby_Quest;
struct Info_Cash_Mine;
}  // namespace Corvel::Shared

namespace Corvel::UIKit {
class UICorvelPopup;
}

namespace Corvel::Lobby {
struct Info_Corvel_Tour_Rank;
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
                                            eng::ObjPtr<eng::Transform> startPoint = {});
  // A legal text in the terms popup on the base layer: the title from the localization key,
  // the body as given ("TitleLocalizeKey", "ContentText"). Answers the popup; none (logged)
  // when its window cannot be opened.
  static UIKit::UICorvelPopup* OpenTermsPopup(std::string titleLocalizeKey, std::string text);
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

  // Queues the room's result leaderboard at the head of the event queue: from the detail when
  // given (opened by a game's end), else from the room id.
  static void ReserveOpenLeaderboard(std::string roomId, bool hideCloseButton,
                                     rt::Ref<Shared::Detail_Game_Room_Result> gameRoomResultDetail);
  // Queues the round completion of a multi-round lobby event at the head of the queue.
  static void ReserveComplete_Lobby_Multi_EventProcess(int32_t eventIndex);

  // The flows below open screens that come later. Until then each records its call in
  // FlowCalls as "Name(arguments)" and answers through the answer set for its name: it waits
  // for that answer, whose value is the flow's own result (or, for the waiting-advert popup,
  // whether its success action runs); without one it ends at once with true. Flows that record
  // a popup as opened or raise events do so as their screens will.
  using FlowAnswer = std::function<eng::task::Task<bool>()>;
  void SetFlowAnswer(const std::string& name, FlowAnswer answer);
  const std::vector<std::string>& FlowCalls() const { return _flows->calls; }

  // Records the offer popup as opened; ends once it has closed.
  eng::task::Task<void> OpenReservedSpecialProductPopup(int32_t productId, std::string guid);
  // Records the lobby event popup as opened; ends once it has closed.
  eng::task::Task<void> OpenReservedLobbyEventPopup(int32_t eventIndex, bool autoClose);
  eng::task::Task<void> OpenCorvelTourLeaderboardPopup(int32_t eventIndex, std::string guid);
  // Reloads the list of the player's game room results: the first page from the server
  // (applied on success and on NOT_FOUND_ROOM, the error box for other codes after onComplete,
  // which runs in every outcome). Without a connected server the call is recorded and answered
  // as the flows above.
  eng::task::Task<void> GetList_Game_Room_Result_Info(std::function<void()> onComplete);
  eng::task::Task<bool> Complete_Lobby_Multi_EventProcess(int32_t eventIndex, bool reserveCollect);
  eng::task::Task<void> CollectMultiEventPoint(int32_t eventIndex);
  eng::task::Task<void> OpenMultiEventCompleteRoundPopup(std::string resourceName, int32_t eventIndex);
  // The lobby event list; true when it was fetched.
  eng::task::Task<bool> GetLobbyEventListAsync();
  eng::task::Task<void> WebViewPurchase(rt::Ref<Shared::Info_Special_Product> productInfo, int32_t bundleId,
                                        bool reserveCollectCurrency,
                                        std::function<void(rt::Ref<Shared::Reward_Product>)> onComplete);
  eng::task::Task<void> OpenSpecialProductPopup(rt::Ref<Shared::Info_Special_Product> productInfo, int32_t bundleId,
                                                bool reserveCollectCurrency,
                                                std::function<void(rt::Ref<Shared::Reward_Product>)> onComplete);
  // Tells the server, without waiting, that the room's result notice was seen.
  void SendResult_Game_RoomNoticeCompleted(std::string roomId);
  // Queues the winners' tip of the finished room at the back of the queue.
  void ReserveWinnersTip(const Shared::GameEnd& gameEnd);
  // Queues, at the back, one cash-mine leaderboard per mine whose index and pickaxe gain are
  // both above 0.
  void ReserveCashMineLeaderboard(const rt::NList<std::tuple<int32_t, int32_t>>& mineGainPickax);
  // The rate-us prompt; ends when it closes.
  eng::task::Task<void> RateUsProcess();
  // The league lists.
  eng::task::Task<void> UpdateLeague();
  eng::task::Task<bool> TryCollectAllLeagueReward(bool showEffect);
  // Asks for an ad-entry ticket; hands its ad id (or 0) to onAdsId.
  eng::task::Task<bool> CanEnterFreeEntryLeague(int32_t leagueId, std::function<void(int64_t)> onAdsId);
  void SetFreeEntryAdsId(int64_t adsId) { _flows->freeEntryAdsId = adsId; }
  // The waiting-advert popup of the placement: onSuccess once the advert was watched, else
  // onFailed.
  eng::task::Task<void> ShowWaitingAdPopup(int32_t placement, std::function<void()> onSuccess,
                                           std::function<void()> onFailed);

  // The flows the lobby event handlers wait for. Like the flows above, each records its call
  // and answers through the answer set for its name until its screens come.
  //
  // The level-up: one step (its popup and claim) while the level record holds a full
  // experience bar, each step taking the record one level up; nothing without a record.
  eng::task::Task<void> LevelUp(rt::Ref<Shared::InfoLevel> infoLevel, bool byGameExp);
  eng::task::Task<void> Complete_Lobby_Level_Up_EventProcess();
  // The collect effects of a reward bundle, then its level-up and VIP follow-ups.
  eng::task::Task<void> Reward_Collect(UIKit::RewardData data);
  eng::task::Task<void> Exp_Collect_GameProcessAsync(std::shared_ptr<Shared::InfoLevel> infoLevel);
  // The unlock popup of newly added items; ends at once when there are none.
  eng::task::Task<void> OpenAchievementUnlockPopup();
  eng::task::Task<void> OpenWinnersTip(std::string roomId);
  // Completes the achievement's finished sub-quests; a success answer, or none when the
  // flow answers false.
  eng::task::Task<rt::Ref<Shared::Complete_Lobby_Quest>> LobbyAchieveMainAllComplete(int32_t questMainIndex,
                                                                                     std::function<void()> onComplete);
  eng::task::Task<void> OpenCashBackEventPopup(int32_t payBackId, bool skipShortCut);
  eng::task::Task<void> OpenCashBackChooseBonusPopup(int32_t payBackId);
  eng::task::Task<void> OpenReceiveCashBackPopup(int32_t payBackId);
  eng::task::Task<void> OpenCollect_Cash_BackPopup(int32_t payBackId, int32_t popupType);
  // The personal cash-back draw; true when it was drawn.
  eng::task::Task<bool> GetPayback_Personal(int32_t payBackId, bool receiveInstallments);
  eng::task::Task<void> CashMineMining(int32_t mineIdx, int32_t groupId, int32_t usedPickaxeCount, int32_t prevScore);
  eng::task::Task<void> Collect_Cash_Mine(int32_t mineIdx, int32_t groupId, std::function<void()> onComplete);
  eng::task::Task<void> OpenPopup_Recommend_Push();
  // The after-sign-up flow of a guest who became a member: re-enters the lobby with the
  // server and reserves its event popups again.
  eng::task::Task<void> AfterSaveAccountProcess();
  // The collection of an event popup's reward: sends the completion of its collectable
  // event, applies the result and closes the popup.
  eng::task::Task<void> OnCollectEventReward(eng::ObjPtr<UIKit::UICorvelPopup> popup, bool reserveCollect,
                                             int32_t subEventIndex);
  // None without a mine; Progressing until it is complete or its end date has passed; then
  // ExistsReward while it holds rewards not yet received, else NotExistsReward.
  enum class CashMineState : int32_t { None = 0, Progressing = 1, NotExistsReward = 2, ExistsReward = 3 };
  static CashMineState GetCashMineState(const Shared::Info_Cash_Mine* mine);

  // The flows behind the results tab's rows, recorded and answered as the flows above until
  // their screens come. Each completion callback runs in every outcome.
  enum class PreCollectAllState : int32_t { EmptyReward = 0, OnlyGemReward = 1, ContainCashReward = 2 };
  enum class Result_Game_RoomListAppendState : int32_t { CanRequestNextPage = 0, EndOfPage = 1 };
  // The page after the cursor of the last one, appended to the held results; CanRequestNextPage
  // when it was fetched, else EndOfPage (then the error box for codes other than
  // NOT_FOUND_ROOM). Without a connected server the call is recorded and answered as above.
  eng::task::Task<void> AppendList_Game_Room_Result_Info(int32_t lastFinType, rt::DateTime lastFinTime,
                                                         std::function<void(Result_Game_RoomListAppendState)> onComplete);
  eng::task::Task<void> Reward_Collect(std::string roomId, bool checkLocation, Shared::TUTORIAL_TYPE tutorialType,
                                       std::function<void(bool)> onCollectComplete, bool reserveCollect,
                                       bool watchedAds, int32_t leagueId);
  eng::task::Task<void> GetRefund(std::string roomId, bool checkLocation, std::function<void(bool)> onCollectComplete,
                                  bool reserveCollect, bool adRefund);
  // ContainCashReward when the flow answers true, else EmptyReward.
  eng::task::Task<PreCollectAllState> GetPreCollectAllReward();
  eng::task::Task<void> CollectAllReward(bool checkLocation, std::function<void(bool)> onComplete);
  eng::task::Task<void> OpenInvitePopup();
  // The advert gate of an advert-paid action: the rewarded advert of the placement, else the
  // waiting-advert popup of the same placement; true once either was watched. When both fail
  // it logs "播放广告失败" and answers false.
  eng::task::Task<bool> ShowRewardedAdOrWaitingPopup(int32_t placement);

  // The kind group of a reward type: CASH and REAL_CASH count as REAL_CASH, the three event
  // points as the first; every other type is its own group.
  static Shared::REWARD_TYPE GetRewardItemType(Shared::REWARD_TYPE type);
  // One entry per kind group, in the order the groups first occur, with the amounts added.
  static std::vector<Shared::ItemTypeValue> GetRewardSum(const std::vector<Shared::ItemTypeValue>& rewards);

  // The tour flows of the prizes ranking popups, recorded and answered as the flows above.
  using TourRanking = std::shared_ptr<const std::vector<std::shared_ptr<Lobby::Info_Corvel_Tour_Rank>>>;
  // The tour's ranking: from a connected server the answer's entries (the player's own
  // marked) and reward table are stored in the tour manager and passed on, none without an
  // answer, and an error box (onComplete not called) for an error code; without a connected
  // server the call is recorded and onComplete gets the tour manager's entries when fetched.
  eng::task::Task<void> GetDetail_Corvel_Tour(int32_t tourId, Shared::ENTRY_FEE_TYPE type,
                                              std::function<void(TourRanking)> onComplete);
  eng::task::Task<void> GetInfo_Corvel_Tour(std::function<void()> onComplete);
  // Claims the tour's reward when completeEventIndex names a tour, then closes the popup.
  eng::task::Task<void> OnReward_Collect_Corvel_Tour(eng::ObjPtr<UIKit::UICorvelPopup> popup, int32_t completeEventIndex);

 private:
  friend class ::Util::Runtime::Singleton<Process_Outgame>;
  Process_Outgame() = default;

  // Shared with a refresh in flight, which outlives a reset of the driver.
  struct State {
    bool isRefreshingWallet = false;
  };
  static eng::task::Task<void> RefreshWallet(std::shared_ptr<State> state);
  std::shared_ptr<State> _state = std::make_shared<State>();

  struct Flows {
    std::vector<std::string> calls;
    std::map<std::string, FlowAnswer> answers;
    int64_t freeEntryAdsId = 0;
  };
  // Records the call and waits for the answer set for the name (held by the flow, never
  // reached through the driver).
  static eng::task::Task<bool> RunFlow(std::shared_ptr<Flows> flows, std::string name, std::string arguments);
  std::shared_ptr<Flows> _flows = std::make_shared<Flows>();

 public:
  // The shop tab's web-view purchase of a deposit product; recorded and answered as the flows
  // above until the web-view payment screen comes.
  eng::task::Task<void> WebViewPurchase(int32_t productId, int32_t bundleId, bool reserveCollectCurrency,
                                        std::function<void(rt::Ref<Shared::Reward_Product>)> onComplete);
  // The shop's free bonuses, recorded and answered likewise until their flows come: the
  // daily time bonus and the reward of a watched advert.
  eng::task::Task<void> CollectTimeBonus();
  eng::task::Task<void> CollectAdReward();
};

}  // namespace Corvel::Outgame
