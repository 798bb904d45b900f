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

#include "engine/runtime/event.h"
#include "engine/runtime/nullable.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"
#include "foundation/core/singleton.h"
#include "foundation/ui/ui_base.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/outgame_driver_port.h"
#include "ui/kit/reward_data.h"

namespace eng {
class Texture2D;
}

namespace Corvel::Client::Network {
enum class Block_IndicatorType : int32_t;
}

namespace Corvel::Shared {
class IProductInfo;
struct GameEnd;
struct Mission_Event;
struct Reward_Product;
struct Complete_Lobby_Event;
struct Reward_Level_Up;
struct VipInfo;
struct Complete_Lobby_Quest;
struct Complete_Lobby_Seasonal;
struct Currency_Info;
struct InfoItem;
struct Info_Cash_Mine;
struct Members_Cash_Mine;
}  // namespace Corvel::Shared

namespace Corvel::UIKit {
class UICorvel;
class UICorvelPopup;
}  // namespace Corvel::UIKit

namespace Corvel::Data {
class Info_Special_Product;
struct Data_FAQ_Category;
struct FAQData;
}  // namespace Corvel::Data

namespace Corvel::Lobby {
struct Info_Corvel_Tour_Rank;
}

namespace Corvel::Outgame {

class IUp_Post_LevelProcess;

class Process_Outgame : public ::Util::Runtime::Singleton<Process_Outgame> {
 public:
  static constexpr const char* MaxPickaxeAlarmKey = "MaxPickaxeAlarmKey";
  static constexpr int32_t AllSeasonalQuestMain = 0;
  static constexpr int32_t AllSeasonalQuestSub = 0;
  static constexpr int32_t DefaultQuestSub = 0;
  static constexpr int32_t CurrentQuestTabSub = -1;
  static constexpr const char* Popup_Recommend_PushKey = "Popup_Recommend_Push";

  // Raised after a level-up has been shown.
  rt::Event<> OnLevelUpComplete;
  // Raised when the player went to the store (or sent the form) from a rate-us popup.
  rt::Event<> OnRateUsComplete;

  using CompletionSource = std::shared_ptr<eng::task::TaskCompletionSource<void>>;
  // The rate-us popup on the base layer; completes the source (unless already complete) once
  // it has closed. Going to the store stamps the rate-us record (SetRateUsComplete).
  eng::task::Task<void> ShowRateUsPopup(CompletionSource tcs);
  eng::task::Task<void> ShowRateUsStorePopup(CompletionSource tcs) {
    return ShowRateUsPopup(std::move(tcs));
  }
  // The same with the customer-service form, whose submit stamps the record.
  eng::task::Task<void> ShowRateUsCSPopup(CompletionSource tcs);
  // Stamps the rate-us record of the local user data and raises OnRateUsComplete.
  void SetRateUsComplete();
  // Hands a non-empty random nickname from the server to onComplete; nothing otherwise.
  void GetRandomName(std::function<void(std::string)> onComplete);
  // Opens the server-supplied link of the key; a link that cannot be opened is logged.
  void OpenExternalLink(const std::string& key);
  // The terms-of-use and privacy-policy pages on the maker's web host.
  static void OpenTermsTOUPopup();
  static void OpenTermsPPPopup();
  // The fan-page popup on the base layer, not awaited.
  static void OpenFanPagePopup();
  // A customer-service e-mail with the player's account, device and balances.
  void OpenHelpCS(const std::string& categoryKey, const std::string& questionKey);
  void OpenHelpCS(const Data::Data_FAQ_Category* categoryData, const Data::FAQData* questionData);
  // The body of that e-mail.
  static std::string HelpCSBody();
  // Opens "mailto:" with the subject and body escaped; when the device cannot, a box says so.
  static void SendEmail(const std::string& email, const std::string& subject,
                        const std::string& body);
  static bool IsMailToIssueVersion() { return false; }
  // Form escaping with every blank written "%20".
  static std::string EscapeURL(const std::string& url);
  // Whether a popup other than the network indicator is open.
  static bool IsOpenedPopup();

  // The cash-ban notice (no close button); ends when it closes.
  static eng::task::Task<void> ShowCashBanUserPopup();
  // Warns once per installation, the first time the pickaxes reach the limit.
  static eng::task::Task<void> ShowMaxPickaxeAlarmPopup(int32_t currentPickaxeCount);

  // Shows the rewards later, in turn with the other queued work (see the short form below),
  // with the changed currency, level and items handed on to the collect.
  static void ReserveCollectCurrencyProcess(const std::vector<Shared::ItemTypeValue>& rewards,
                                            rt::Ref<Shared::Currency_Info> newCurrency_Info,
                                            rt::Ref<Shared::InfoLevel> newInfoLevel,
                                            rt::Ref<Shared::InfoItem> newInfoItem,
                                            eng::ObjPtr<eng::Transform> startPoint);

  // The quest and achievement lists; silent on failure. onComplete runs in every outcome for
  // the quests, only after a fetched list for the achievements.
  eng::task::Task<void> GetLobbyQuest(std::function<void()> onComplete);
  eng::task::Task<void> GetLobbyAchieve(std::function<void()> onComplete);
  // Collects a quest's reward (sub 0: the main reward, -1: every finished quest of the main
  // index): the answer is applied whatever its code; a refusal resyncs the wallet and calls
  // onFailed before its error box; no answer calls onFailed alone. A success shows the reward
  // and then the quest gauge's rise.
  eng::task::Task<void> Complete_Lobby_Quest(int32_t questMainIdex, int32_t questSubIndex,
                                             bool rewardAds, std::function<void()> onFailed,
                                             eng::ObjPtr<eng::Transform> startPoint = {});
  eng::task::Task<void> LobbyQuestTabComplete(int32_t questMainIndex,
                                              std::function<void()> onFailed);
  eng::task::Task<void> LobbyQuestMainComplete(int32_t questMainIndex,
                                               std::function<void()> onFailed);
  // Collects an achievement's reward; the answer (none without one). onComplete runs in
  // every outcome, before a refusal's error box.
  eng::task::Task<rt::Ref<Shared::Complete_Lobby_Quest>> LobbyComplete_Achieve(
      int32_t questMainIdex, int32_t questSubIndex, std::function<void()> onComplete,
      eng::ObjPtr<eng::Transform> startPoint = {});
  eng::task::Task<rt::Ref<Shared::Complete_Lobby_Quest>> LobbyAchieveMainComplete(
      int32_t questMainIndex, std::function<void()> onComplete);
  // Queues the achievement check once while the server counts finished achievements.
  static void Complete_Achieve();
  // The lobby's quest tab redraws its quest list; nothing while it is not there or locked.
  static void RefreshLobbyQuestInfo();

  // Seasonal quests. The completion sends the red-dot clear and the completion of the
  // indices (0, 0: every finished seasonal quest) behind a touch blocker, and hands any
  // answer to collectAction (onComplete only when there was none); nothing is applied.
  eng::task::Task<void> Complete_Lobby_Seasonal(
      int32_t questMainIdex, int32_t questSubIndex,
      std::function<bool(rt::Ref<Shared::Complete_Lobby_Seasonal>)> collectAction,
      std::function<void()> onComplete);
  // The same, answering the response (none without one).
  eng::task::Task<rt::Ref<Shared::Complete_Lobby_Seasonal>> RequestComplete_Lobby_Seasonal(
      int32_t questMainIdex, int32_t questSubIndex);
  eng::task::Task<rt::Ref<Shared::Complete_Lobby_Seasonal>> LobbySeasonalTabComplete();
  // Applies a completion's answer whatever its code: a refusal resyncs the wallet and calls
  // onComplete before its error box; a success calls onComplete, then queues the level-up check.
  eng::task::Task<void> ApplyComplete_Lobby_SeasonalReward(
      rt::Ref<Shared::Complete_Lobby_Seasonal> result, std::function<void()> onComplete);
  // The rewards of the seasonal track, one at a time, in order; a missing entry ends the
  // collection. Items show the unlock popup; currencies and experience are applied from
  // records built on the current values and fly to their targets.
  eng::task::Task<void> CollectSeasonalReward(
      std::vector<std::optional<Shared::ItemTypeValue>> rewards);
  static rt::Ref<Shared::InfoItem> CreateSeasonalRewardChangedItemInfo(
      const Shared::ItemTypeValue* reward);
  static rt::Ref<Shared::Currency_Info> CreateSeasonalRewardChangedCurrencyInfo(
      const Shared::ItemTypeValue* reward);
  static rt::Ref<Shared::InfoLevel> CreateSeasonalRewardChangedLevelInfo(
      const Shared::ItemTypeValue* reward);
  // The unlock popup of the items on the system layer, without its shortcut; ends when it
  // closes (at once for no items).
  static eng::task::Task<void> OpenSeasonalRewardItemPopup(
      std::vector<Shared::ChangeItem> rewardItem);

  // Lobby event rewards. The cash among the rewards as one CASH entry; none without cash.
  static std::optional<std::vector<Shared::ItemTypeValue>> GetCashRewardSum(
      const std::vector<Shared::ItemTypeValue>& rewards);
  // Sends an event's completion (denying cash a banned player may not receive) and applies
  // the answer whatever its code; a success shows the reward at once or reserves it, a
  // refusal shows its error box and then calls onFailed. True only when the completion went
  // through.
  eng::task::Task<bool> GetLobbyEventReward(int32_t eventIndex,
                                            std::vector<Shared::ItemTypeValue> rewards,
                                            bool reserveCollect, std::function<void()> onFailed,
                                            int32_t subEventIndex);
  eng::task::Task<void> ProcessLobbyEventRewardCollect(rt::Ref<Shared::Complete_Lobby_Event> result,
                                                       int32_t eventIndex);
  eng::task::Task<void> ReserveLobbyEventRewardCollect(rt::Ref<Shared::Complete_Lobby_Event> result,
                                                       int32_t eventIndex);
  eng::task::Task<void> PreLobbyEventRewardCollect(
      std::shared_ptr<const Shared::Mission_Event> eventMissionInfo);
  eng::task::Task<void> PostLobbyEventRewardCollect(
      std::shared_ptr<const Shared::Mission_Event> eventMissionInfo);
  // The round popup (head) and the gauge rise (head) of a multi-event; nothing for others.
  static void ReservePreLobbyEventRewardCollect(const Shared::Mission_Event* eventMissionInfo);
  static void ReservePostLobbyEventRewardCollect(const Shared::Mission_Event* eventMissionInfo);
  // Adds the index once, keeping the order of first insertion; creates the list when none.
  static void AddCompleteEvent_Level_UpIndex(std::shared_ptr<std::vector<int32_t>>& indices,
                                             int32_t masterEventIndex);
  // The points of the game's multi-events fly in (or are reserved), then the level-up check
  // is queued; nothing when the list holds no multi-event.
  eng::task::Task<void> CollectMultiEventPoint(std::vector<Shared::Mission_Event> eventMissionList,
                                               bool reserveCollect);
  // Completes the finished rounds one after the other while a completion goes through.
  eng::task::Task<void> RepeatComplete_Lobby_Multi_EventProcess(int32_t eventIndex);

  // One level: the level check and the level's popup, then the reward claim (given up for
  // cash the player may not receive, doubled after an advert). The level reached, or none
  // when a call got no answer (the chain ends there).
  eng::task::Task<rt::Ref<Shared::InfoLevel>> LevelUpOnce(rt::Ref<Shared::InfoLevel> infoLevel,
                                                          bool fromGameExp);
  // The level-up popup with the level and its rewards; true when the doubled reward was
  // chosen, false for the normal one and for a popup closed (or never opened) without a
  // choice.
  eng::task::Task<bool> OpenLevelUpPopupAsync(rt::Ref<Shared::InfoLevel> infoLevel,
                                              rt::Ref<Shared::Reward_Level_Up> reward);
  // The analytics and attribution events of a level reached.
  static void SendLevelUpLog(const Shared::InfoLevel* infoLevel);
  // The experience display after a level.
  eng::task::Task<void> Up_Post_Level(rt::Ref<Shared::InfoLevel> infoLevel);
  // The lobby's selected tab when it reacts to a new level; none without the tab container.
  static IUp_Post_LevelProcess* FindUnlockTarget();
  // One level from the lobby: the level check, then the level-up popup whose buttons claim
  // the reward (OnReward_Collect_Level_Up, normal or doubled); ends once the popup has closed.
  // A refused check takes the server's level for 390/391 and queues the after-level step.
  eng::task::Task<void> LevelUpProcess(rt::Ref<Shared::InfoLevel> infoLevel, bool levelUpByGameExp);
  // The claim of the level-up popup's button (started, not awaited): the reward, given up for
  // cash the player may not receive; on success the level, the after-level step ahead of the
  // level-up event completion at the head of the queue and the rewards reserved; on a refusal
  // its box. Always closes the popup.
  static void OnReward_Collect_Level_Up(UIKit::UICorvel* uiBase,
                                        rt::Ref<Shared::Reward_Level_Up> checkedReward,
                                        bool levelUpByGameExp, bool watchedAds);
  // The next level's rewards, from the pending ones or the server; none when unknown.
  eng::task::Task<std::optional<std::vector<Shared::ItemTypeValue>>> CheckReward_Level_Up();

  // VIP. The tier-down warning; true when it was fetched.
  eng::task::Task<bool> GetVIPTierDownInfo();
  // The VIP record, fetched only while the unlock red dot is on.
  eng::task::Task<void> GetLevelUpVIPInfo();
  // Fetches the record and the tier-down warning; when either came and the programme is
  // unlocked, queues the lounge at the head with the parameters and owners.
  eng::task::Task<void> OpenVIP(UIParams param, std::vector<eng::ObjPtr<UIKit::UICorvel>> owners);
  // Whether the programme has just been unlocked: only a locked player with the unlock red
  // dot asks the server.
  eng::task::Task<bool> CheckVipUnlocked();
  static eng::task::Task<void> OpenVipUnlockPopup();
  static eng::task::Task<void> OpenVipRankUp(rt::Ref<Shared::VipInfo> vipInfo);
  // The VIP-point gauge: nothing for an unchanged value, or a tier change from a record
  // already at its threshold.
  static eng::task::Task<void> IncreaseVipPoint(rt::Ref<Shared::VipInfo> prev,
                                                rt::Ref<Shared::VipInfo> current);
  static eng::task::Task<void> IncreaseVipPurchasePoint(rt::Ref<Shared::VipInfo> prev,
                                                        rt::Ref<Shared::VipInfo> current);
  // The VIP step after experience: true only when the unlock popup was shown.
  eng::task::Task<bool> IncreaseVip();
  // The level-up road (see LevelUp); false when a call got no answer and the chain ends.
  eng::task::Task<bool> RunLevelUp(rt::Ref<Shared::InfoLevel> infoLevel, bool fromGameExp);

  // The VIP record; true when it was fetched.
  eng::task::Task<bool> GetVIPInfo();
  // The exchange counters.
  eng::task::Task<void> GetInfo_Exchange();
  // Asks for the exchange terms and keeps nothing of them: a refusal shows its error box
  // (not awaited), no answer shows nothing, and no popup opens. The parameters and owners are
  // not read.
  eng::task::Task<void> OpenExchangePopup(UIParams param,
                                          std::vector<eng::ObjPtr<UIKit::UICorvel>> owners);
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
  // The same two checks for callers that take the answer in a callback, called once the
  // check (and the ban box) is over. Without a callback nothing is checked or shown.
  void CanUseCashProcess(std::function<void(bool)> onComplete);
  void CanGetRewardProcess(std::function<void(bool)> onComplete,
                           std::vector<Shared::ItemTypeValue> rewards);
  // Whether the player may deposit real money by purchaseType for the product: the cash check
  // above, then the device's location allowance for cash (whose refusal tells the player
  // GEO_NOT_CERTIFICATED without a reading, GEO_ILEGAL for a place that does not allow it).
  // Every deposit road asks it before it prepares anything with the server.
  eng::task::Task<bool> CanDepositProcess(Shared::PURCHASE_TYPE purchaseType, int32_t productId);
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
  static eng::task::Task<void> OpenLeaderboard(
      rt::Ref<Shared::Detail_Game_Room_Result> gameRoomResultDetail, bool hideClosebutton,
      std::function<void(bool)> onCollectComplete, std::function<void()> onClose,
      bool openedByGameEnd);
  // The same for a room id: its first result page is asked for (behind that touch blocker);
  // a refusal shows the error box of its code, no answer ends it.
  static eng::task::Task<void> OpenLeaderboard(
      std::string roomId, bool hideClosebutton, std::function<void(bool)> onCollectComplete,
      std::function<void()> onClose, Client::Network::Block_IndicatorType indicatorBlockType,
      bool openedByGameEnd);
  // The leaderboard's collect button, not awaited: by the room's status the refund (REFUND, or
  // CLOSE after a watched refund advert) or the prize (COLLECT, taking the win notice), reserved
  // unless the popup can play again; then the popup closes, or refreshes in place when it can
  // play again. Other popups, a skipped collect, no room and the other states only close.
  static void OnCollectLeaderboard(UIKit::UICorvelPopup* uiPopup,
                                   std::function<void(bool)> onCollectComplete);
  static eng::task::Task<void> CollectLeaderboard(eng::ObjPtr<UIKit::UICorvelPopup> uiPopup,
                                                  std::function<void(bool)> onCollectComplete);
  // Any CASH or REAL_CASH entry.
  static bool ContainsCash(const std::vector<Shared::ItemTypeValue>& rewards);

  bool IsRefreshingWallet() const { return _state->isRefreshingWallet; }

  // Queues the room's result leaderboard at the head of the event queue: from the detail when
  // given (opened by a game's end), else from the room id.
  static void ReserveOpenLeaderboard(std::string roomId, bool hideCloseButton,
                                     rt::Ref<Shared::Detail_Game_Room_Result> gameRoomResultDetail);
  // Queues the round completion of a multi-round lobby event at the head of the queue.
  static void ReserveComplete_Lobby_Multi_EventProcess(int32_t eventIndex);

  // Without a connected game server the server-backed flows below send nothing: the player
  // is shown the network error box and each flow takes its failure road (its failure callback,
  // false, none). The popups open with or without a server.
  //
  // Records the offer popup as opened and opens it on the base layer ("EventIndex"); ends once
  // it has closed.
  eng::task::Task<void> OpenReservedSpecialProductPopup(int32_t productId, std::string guid);
  // The held event's popup (by its kind and resource) on the base layer, marked as
  // opened; ends once it has closed, at once without a record or a template.
  eng::task::Task<void> OpenReservedLobbyEventPopup(int32_t eventIndex, bool autoClose);
  // The held tour's ranking popup of the template on the base layer ("EventIndex"), until it
  // closes; nothing for a tour not held or without a template.
  eng::task::Task<void> OpenCorvelTourLeaderboardPopup(int32_t eventIndex, std::string guid);
  // Reloads the list of the player's game room results: the first page from the server
  // (applied on success and on NOT_FOUND_ROOM, the error box for other codes after onComplete,
  // which runs in every outcome). Without a connected server onComplete runs, then the network
  // error box shows.
  eng::task::Task<void> GetList_Game_Room_Result_Info(std::function<void()> onComplete);
  // Completes a full round of the multi-event (the grand prize at the last round); true only
  // when the completion went through.
  eng::task::Task<bool> Complete_Lobby_Multi_EventProcess(int32_t eventIndex, bool reserveCollect);
  // The points of the held multi-event fly into its gauge; once they have arrived, its full
  // rounds are completed, and the fly-in ends however that ends.
  eng::task::Task<void> CollectMultiEventPoint(int32_t eventIndex);
  // The round popup of the resource on the base layer; ends once it has closed.
  eng::task::Task<void> OpenMultiEventCompleteRoundPopup(std::string resourceName,
                                                         int32_t eventIndex);
  // The lobby event list behind a touch blocker; true when it was fetched (a refusal shows
  // its error box).
  eng::task::Task<bool> GetLobbyEventListAsync();
  // Tells the server, without waiting, that the room's result notice was seen; the answer is
  // ignored. Without a connected server nothing is sent (a warning is logged).
  void SendResult_Game_RoomNoticeCompleted(std::string roomId);
  // While the bottom menu shows the results tab: the results list below the lobby's selected
  // tab reloads its first page (OnRefresh without the pull gesture). Missing pieces: nothing.
  static void RefreshTournamentResultList();
  // After a run of lost games: unless the dashboard locks "WINNERS_TIP", when the newest
  // "WinnersTip_Consecutive_Losses_Count" decided rows are all lost and untipped (a count of 0
  // passes at once), queues the tip of the newest decided room at the back.
  void ReserveWinnersTip(const Shared::GameEnd& gameEnd);
  // The decided rows of the held results, newest first.
  static std::vector<std::shared_ptr<Shared::Info_Game_Room_Result>>
  GetCompletedList_Game_Room_Result_Info();
  // Whether the first consecutiveCount rows are all there, lost (neither NONE nor COLLECT) and
  // untipped.
  static bool IsConsecutiveLosses(
      int32_t consecutiveCount,
      const std::vector<std::shared_ptr<Shared::Info_Game_Room_Result>>& rows);
  // Whether a row's prize holds bonus or real cash; by room id (false for a room not held);
  // without arguments whether any held row does.
  static bool ContainsCashInGameRoomReward(const Shared::Info_Game_Room_Result* resultInfo);
  static bool ContainsCashInGameRoomReward(const std::string& roomId);
  static bool ContainsCashInGameRoomReward();
  // Queues, at the back, one cash-mine leaderboard per held, unfinished mine whose index and
  // pickaxe gain are both above 0.
  void ReserveCashMineLeaderboard(const rt::NList<std::tuple<int32_t, int32_t>>& mineGainPickax);
  // The rate-us prompt (ShowRateUsPopup); ends when it closes.
  eng::task::Task<void> RateUsProcess();
  // The league lists: the lobby's league tab, when its container is up, refreshes its list
  // (no completion awaited).
  eng::task::Task<void> UpdateLeague();
  // Before a game, every room's prize at once: with cash among the held results the ban check
  // first; an error code shows its box (false); a success applies the currency and items and,
  // without the effect, sets the cash and gem displays at once (true).
  eng::task::Task<bool> TryCollectAllLeagueReward(bool showEffect);
  // Asks for an ad-entry ticket; hands its ad id (or 0) to onAdsId.
  eng::task::Task<bool> CanEnterFreeEntryLeague(int32_t leagueId,
                                                std::function<void(int64_t)> onAdsId);
  // The waiting-advert popup of the placement: onSuccess once the advert was watched, else
  // onFailed.
  eng::task::Task<void> ShowWaitingAdPopup(int32_t placement, std::function<void()> onSuccess,
                                           std::function<void()> onFailed);

  // The flows the lobby event handlers wait for.
  //
  // The level-up road: one level (LevelUpOnce) while the record holds a full bar and a pass
  // gains a level; then the level-up events' check, the achievement check and the lobby's
  // event refresh. Nothing without a record.
  eng::task::Task<void> LevelUp(rt::Ref<Shared::InfoLevel> infoLevel, bool byGameExp);
  // Reloads the events and reserves the popups of the finished level-up and level-blast
  // events, in that order of reservation, each at the head of the queue.
  eng::task::Task<void> Complete_Lobby_Level_Up_EventProcess();
  // The collect effects of a reward bundle, then its level-up, the VIP step and the new
  // items' check (with a fresh VIP notice after an unlock); a lost level call ends it.
  eng::task::Task<void> Reward_Collect(UIKit::RewardData data);
  // The collect effects alone, without the chain that follows them; neither form changes the
  // client data. CollectCurrency waits its turn behind the collects already showing;
  // ForceCollectCurrency runs beside them when the collect popup is open (and waits its turn
  // only when it is not).
  static eng::task::Task<void> CollectCurrency(UIKit::RewardData data);
  static eng::task::Task<void> CollectCurrency(UIKit::CurrencyInfo info);
  static eng::task::Task<void> ForceCollectCurrency(UIKit::RewardData data);
  static eng::task::Task<void> ForceCollectCurrency(UIKit::CurrencyInfo info);
  // The unlock popup of newly added items (OpenAchievementUnlockPopup).
  eng::task::Task<void> AddItem();
  // The last game's experience: the game-end level when not behind the record, then the
  // experience flown in through Reward_Collect (or only the VIP step and the items' check at
  // the maximum level or without game experience).
  eng::task::Task<void> Exp_Collect_GameProcessAsync(std::shared_ptr<Shared::InfoLevel> infoLevel);
  // The unlock popup of newly added items; ends at once when there are none.
  eng::task::Task<void> OpenAchievementUnlockPopup();
  // The tip from a connected server: success marks the room tipped and opens the tip popup
  // ("Profile", "TipText", "SubText") until it closes; "no more tips" marks it and opens
  // nothing; other outcomes leave it unmarked.
  eng::task::Task<void> OpenWinnersTip(std::string roomId);
  // Completes every finished sub quest of the achievement (see LobbyComplete_Achieve).
  eng::task::Task<rt::Ref<Shared::Complete_Lobby_Quest>> LobbyAchieveMainAllComplete(
      int32_t questMainIndex, std::function<void()> onComplete);
  // The personal cash-back popups, each on the base layer from the cash-back group of the
  // asset paths, until it closes (at once when it cannot open). The event popup takes the payback
  // under "EventIndex" and "SkipShortCut" (bool); the others take "PaybackId", the collect popup
  // also "PopupType".
  eng::task::Task<void> OpenCashBackEventPopup(int32_t payBackId, bool skipShortCut);
  eng::task::Task<void> OpenCashBackChooseBonusPopup(int32_t payBackId);
  eng::task::Task<void> OpenReceiveCashBackPopup(int32_t payBackId);
  static constexpr int32_t CashBackCollectPopupType = 0;
  static constexpr int32_t CashBackDrawPopupType = 1;
  eng::task::Task<void> OpenCollect_Cash_BackPopup(int32_t payBackId, int32_t popupType);
  // The collect popup of every payback that can be collected now, one after the other in the
  // container's order; a popup that cannot open is skipped.
  eng::task::Task<void> OpenCollect_Cash_BackPopup();
  // The confirmation of an immediate collect ("OnCollectImmediately"), not awaited.
  void OpenCashBackReconfirmPopup(int32_t payBackId, std::function<void()> onCollectImmediately);
  // The personal cash-back draw: a success is applied, the drawing popup shown, then the
  // drawn mileage (or the installment now due, when one is received and it has an amount)
  // collected as one CASH entry; true when it was drawn. An error code shows its box
  // (awaited). Without a connected server: the network error box, false.
  eng::task::Task<bool> GetPayback_Personal(int32_t payBackId, bool receiveInstallments);
  // One CASH entry of the mileage.
  static std::vector<Shared::ItemTypeValue> CreateCashbackRewardData(const rt::Decimal& mileage);
  // The payback's installment now due (counted from 1); (0, 0) for an unknown payback or a
  // number outside its list.
  static std::tuple<int32_t, rt::Decimal> GetCashbackInstallmentsInfo(int32_t paybackId);
  // After a purchase or a deposit: for each payback that can be collected now, a collect
  // event and, unless its lobby popup was opened already, its event popup, all at the tail
  // of the queue in that order.
  static void RefreshCollect_Cash_Back();
  // The mines, and a mine's leaderboard, from the server, not awaited: a success is applied and
  // then onComplete runs (with the answer for the leaderboard); no answer ends quietly, an error
  // code shows its box; neither calls onComplete. The leaderboard's onEnd runs last in every
  // outcome (answered, refused, lost, no server), once, so that a caller can release its
  // refreshing state. Without a connected server the mines are not asked for, and the
  // leaderboard ends after the network error box.
  void CashMineGetInfo(std::function<void()> onComplete);
  using CashMineLeaderBoard = std::function<void(const rt::Ref<Shared::Members_Cash_Mine>&)>;
  void CashMineGetLeaderBoard(int32_t mineIdx, int32_t groupId, CashMineLeaderBoard onComplete,
                              std::function<void()> onEnd = {});
  // A dig in the mine: on success the answer is applied and the mining result (the pickaxes
  // used, the score gained over prevScore, never below 0) shows, then the mine's leaderboard;
  // an error code shows its box; nothing opens after a failed dig, nor without a connected
  // server (the network error box).
  eng::task::Task<void> CashMineMining(int32_t mineIdx, int32_t groupId, int32_t usedPickaxeCount,
                                       int32_t prevScore);
  // The mine's share: on success applied and shown, then onComplete; a failure (its box for an
  // error code) never calls onComplete.
  eng::task::Task<void> Collect_Cash_Mine(int32_t mineIdx, int32_t groupId,
                                          std::function<void()> onComplete);
  // The cash mine's own popups, which the out-game flows open without knowing them: filled at
  // start-up. Each answers the popup opened (none when it could not open).
  struct CashMinePopups {
    std::function<UIKit::UICorvelPopup*(int32_t usedPickaxeCount, int32_t score)> openMiningResult;
    std::function<UIKit::UICorvelPopup*(int32_t mineIndex)> openLeaderboard;
  };
  static void SetCashMinePopups(CashMinePopups popups);
  // The push recommendation popup without parameters, until it closes.
  eng::task::Task<void> OpenPopup_Recommend_Push();
  // The collection of an event popup's reward: sends the completion of its collectable
  // event (GetLobbyEventReward with the popup's rewards, those of the sub event from 1 up),
  // then closes the popup; a popup with nothing to collect is only closed. Without a connected
  // server the network error box shows before the close.
  eng::task::Task<void> OnCollectEventReward(eng::ObjPtr<UIKit::UICorvelPopup> popup,
                                             bool reserveCollect, int32_t subEventIndex);
  // What an event popup offers to collect. The event popups live above the out-game flows:
  // they install the reader at start-up; without one, or for another popup, none.
  using EventPopupCollect = UIKit::EventPopupCollect;
  using EventPopupCollectReader = UIKit::EventPopupCollectReader;
  static void SetEventPopupCollectReader(EventPopupCollectReader reader);
  // See the port's CashMineState.
  using CashMineState = UIKit::CashMineState;
  static CashMineState GetCashMineState(const Shared::Info_Cash_Mine* mine);
  // The same for the held mine of the index (None for a mine not held).
  static CashMineState GetCashMineState(int32_t eventId);

  // The flows behind the results tab's rows. Each completion callback runs in every outcome.
  enum class PreCollectAllState : int32_t {
    EmptyReward = 0,
    OnlyGemReward = 1,
    ContainCashReward = 2
  };
  enum class Result_Game_RoomListAppendState : int32_t { CanRequestNextPage = 0, EndOfPage = 1 };
  // The page after the cursor of the last one, appended to the held results; CanRequestNextPage
  // when it was fetched, else EndOfPage (then the error box for codes other than
  // NOT_FOUND_ROOM). Without a connected server: EndOfPage, then the network error box.
  eng::task::Task<void> AppendList_Game_Room_Result_Info(
      int32_t lastFinType, rt::DateTime lastFinTime,
      std::function<void(Result_Game_RoomListAppendState)> onComplete);
  // A room's prize. From a connected server: a location check (the ban box for a banned
  // player, false, nothing sent), the collect behind its blocker, then on success the counted
  // league advert, the currency, the room marked collected, the items, the events and the
  // claim logged; rewards reserve the push recommendation (not for tutorial rooms) and are
  // shown at once (before the callback) or reserved (callback first), then the achievement
  // check and the cash mission; changed events give their points; cash schedules the
  // withdrawal reminder. Every failure calls back false before its box and applies nothing.
  eng::task::Task<void> Reward_Collect(std::string roomId, bool checkLocation,
                                       Shared::TUTORIAL_TYPE tutorialType,
                                       std::function<void(bool)> onCollectComplete,
                                       bool reserveCollect, bool watchedAds, int32_t leagueId);
  // A room's entry fee back (an advert refund applies its counters inside the blocker); the
  // currency, the room marked collected, the rewards shown or reserved, the achievement check.
  eng::task::Task<void> GetRefund(std::string roomId, bool checkLocation,
                                  std::function<void(bool)> onCollectComplete, bool reserveCollect,
                                  bool adRefund);
  // What collecting every room would give: ContainCashReward with any cash, else OnlyGemReward
  // with gems, else (and for every failure) EmptyReward; never a box.
  eng::task::Task<PreCollectAllState> GetPreCollectAllReward();
  // Every room's prize at once, as Reward_Collect does (always reserved), with the rate-us
  // prompt at the head for the first collectable room ranked within "Outgame_RateUs_Rank_Max".
  eng::task::Task<void> CollectAllReward(bool checkLocation, std::function<void(bool)> onComplete);
  // Once per installation: "Popup_Recommend_Push" is stored as 1, then, unless notifications
  // are enabled already, the recommendation is queued at the back.
  static void Popup_Reserve_Recommend_Push();
  // The withdrawal reminder: a random row of its group replaces one of the same id; a disabled
  // row only cancels.
  static void SendNotificationWithdrawAvailable();
  // What counts a prize won in a competition towards the cash missions, filled at start-up.
  static void SetCashMissionHost(std::function<void()> countAwardWon);
  // The invitation popup on the base layer with the lobby record's invite code, rewards and
  // maximum count, until it closes; at once (nothing opened) without the record's invitation.
  eng::task::Task<void> OpenInvitePopup();
  // A photo from the phone's gallery, cropped to the constant table's photo size, for
  // onLoadComplete. A denied permission shows a box (with the way to the settings page when
  // the device has one) and loads nothing; a first request the player refuses ends quietly,
  // as does a cancelled pick.
  static void LoadGallery(std::function<void(std::shared_ptr<eng::Texture2D>)> onLoadComplete);
  // The advert gate of an advert-paid action: the rewarded advert of the placement, else the
  // waiting-advert popup of the same placement; true once either was watched. When both fail
  // it logs "播放广告失败" and answers false.
  eng::task::Task<bool> ShowRewardedAdOrWaitingPopup(int32_t placement);

  // The kind group of a reward type: CASH and REAL_CASH count as REAL_CASH, the three event
  // points as the first; every other type is its own group.
  static Shared::REWARD_TYPE GetRewardItemType(Shared::REWARD_TYPE type);
  // One entry per kind group, in the order the groups first occur, with the amounts added;
  // none for no rewards.
  static std::optional<std::vector<Shared::ItemTypeValue>> GetRewardSum(
      const std::vector<Shared::ItemTypeValue>& rewards);
  // The first entry of the type in the list (made when missing), appended with value 0 when
  // there is none.
  static Shared::ItemTypeValue& FindReward(
      Shared::REWARD_TYPE itemType, std::optional<std::vector<Shared::ItemTypeValue>>& rewards);

  // The tour flows of the prizes ranking popups.
  using TourRanking =
      std::shared_ptr<const std::vector<std::shared_ptr<Lobby::Info_Corvel_Tour_Rank>>>;
  // The tour's ranking: from a connected server the answer's entries (the player's own
  // marked) and reward table are stored in the tour manager and passed on, none without an
  // answer, and an error box (onComplete not called) for an error code; without a connected
  // server none, after the network error box.
  eng::task::Task<void> GetDetail_Corvel_Tour(int32_t tourId, Shared::ENTRY_FEE_TYPE type,
                                              std::function<void(TourRanking)> onComplete);
  eng::task::Task<void> GetInfo_Corvel_Tour(std::function<void()> onComplete);
  // The tour list from a connected server, applied to the held tours before onComplete; no
  // answer ends it, an error code shows its box (onComplete not called).
  // Claims the tour's prize when completeEventIndex names a tour (cash among the collectable
  // rewards shows a banned player the ban box first), then refreshes the lobby's events and
  // closes the popup; index 0 only closes. A refused prize shows its box before the close.
  eng::task::Task<void> OnReward_Collect_Corvel_Tour(
      eng::ObjPtr<UIKit::UICorvelPopup> popup, int32_t completeEventIndex,
      std::vector<Shared::ItemTypeValue> collectableRewards = {});
  // The tour's prize alone, behind its blocker: on success applied, with rewards the push
  // recommendation and the reserved display; an error code shows its box. True on success.
  static eng::task::Task<bool> GetReward_Corvel_Tour(int32_t tourId);

 private:
  friend class ::Util::Runtime::Singleton<Process_Outgame>;
  Process_Outgame() = default;

  // Shared with a refresh in flight, which outlives a reset of the driver.
  struct State {
    bool isRefreshingWallet = false;
  };
  static eng::task::Task<void> RefreshWallet(std::shared_ptr<State> state);
  std::shared_ptr<State> _state = std::make_shared<State>();

  // --- The room leaderboard's flows ---
 public:
  // That page of the room, behind the Default touch blocker: onComplete gets the record on
  // success; with an error code (after its error box) or without an answer it gets none.
  eng::task::Task<void> GetDetail_Game_Room_Result(
      std::string roomId, int32_t paging,
      std::function<void(rt::Ref<Shared::Detail_Game_Room_Result>)> onComplete);
  // A player's replay of the room: the replay question with the player's name and score;
  // only its Ok starts the replay (StartReplay), whose outcome is then reported to the server
  // (a start 0, another version 901, unreadable data 902; nothing for the other outcomes).
  eng::task::Task<void> ShowReplay(std::string replayIndex,
                                   rt::Ref<Shared::Detail_Game_Room_Result> detail,
                                   std::string name, int32_t score, std::function<void()> onFailed);
  enum class ShowReplayResult : int32_t {
    Success = 0,
    NullServerResponse = 1,
    NotFoundGameModule = 2,
    FailedInvalidVersion = 3,
    FailedDataDeserialize = 4,
  };
  // Downloads the replay (behind its blocker) and hands it to the game context, which enters
  // the game in replay mode. No answer: NullServerResponse alone. A refusal or no game data:
  // the replay error box, then onFailed. No game module, another version when the answer asks
  // for the check, or data the game cannot read: their boxes, and no onFailed.
  static eng::task::Task<ShowReplayResult> StartReplay(
      std::string replayIndex, rt::Ref<Shared::Detail_Game_Room_Result> detail,
      std::function<void()> onFailed);
  // The pickaxes a game gained in a held mine fly in (CashMine, the held count as the result),
  // then the once-only pickaxe limit warning; nothing for a mine not held.
  eng::task::Task<void> CollectCashMinePickaxe(int32_t index, int32_t pickaxeCount);

  // --- The shop tab's flows ---
 public:
  using PurchaseComplete = std::function<void(rt::Ref<Shared::Reward_Product>)>;
  // The purchase of a product through the payment page (Setting_Payments::Url) in the web
  // view: the server prepares it (an error code shows its box), the page is shown once the
  // touch blocker has held while it loads, and only a message from the page's own origin
  // counts. "success" (any case) completes the purchase with the server, applies the answer,
  // reserves the rewards and the cash-backs when asked, reloads the offers and calls back
  // with the answer; a refused completion shows its box (reloading the offers for a missing
  // product or a used-up limit) and calls back with it; "cancel" and "error" show a box (not
  // awaited) and call back with none; other words end quietly. A page closed before it
  // answers calls back with none, as does a purchase without a connected server (after the
  // network error box). A page that cannot load (an HTTP error, or no page) or has not loaded
  // within PaymentPageLoadSeconds() of the clock is closed, shows the payment's failure box
  // (not awaited) and calls back with none.
  eng::task::Task<void> WebViewPurchase(int32_t productId, int32_t bundleId,
                                        bool reserveCollectCurrency, PurchaseComplete onComplete);
  // The longest the payment page may take to load: a native web view's own limit is a
  // minute or none, and a payment page that has not loaded in half a minute is not coming.
  static constexpr double kDefaultPaymentPageLoadSeconds = 30;
  static double PaymentPageLoadSeconds();
  // At least 0.1 s.
  static void SetPaymentPageLoadSeconds(double seconds);
  // Starts the purchase of a product, not awaited: the web-view purchase when the payment
  // settings ask for it, else OpenSpecialProductPopup.
  void OpenSpecialProductPaymentPopup(std::shared_ptr<const Shared::IProductInfo> productInfo,
                                      int32_t bundleId, bool reserveCollectCurrency,
                                      PurchaseComplete onComplete);
  // A free product is claimed (RequestFreeProduct); a paid one is prepared with the server:
  // the deposit limit explains itself in a box whose help button opens the support mail, a
  // missing card payment or a saved method the player may not use opens the card entry, a
  // saved method the saved-card popup; other refusals show their box. Ends once the popup
  // it opened has closed.
  eng::task::Task<void> OpenSpecialProductPopup(
      std::shared_ptr<const Shared::IProductInfo> productInfo, int32_t bundleId,
      bool reserveCollectCurrency, PurchaseComplete onComplete);
  // Claims a free product: nothing for a player barred from cash; a success plays its sound,
  // applies the answer, reserves the rewards (when asked), reloads the offers and queues the
  // cash-backs (when asked); refusals show their box (reloading the offers first for a missing
  // product, a used-up limit and the sequential offers' codes). onComplete gets every answer.
  eng::task::Task<void> RequestFreeProduct(int32_t productId, int32_t bundleId,
                                           bool reserveCollectCurrency,
                                           PurchaseComplete onComplete);
  // The product lists from the server, applied on success with the lobby's events refreshed
  // from the cache (and, for the first, the shop tab's banner); silent on failure.
  static eng::task::Task<void> RefreshSpecialOffer();
  static eng::task::Task<void> RefreshProduct_Shop();
  // The open lobby's shop tab refreshes its banner; nothing when the lobby is not open.
  static void RefreshShopTabBanner(bool useCachedInfo);
  // The offer the player turned down for good: the server is told without waiting, and the
  // offer is removed at once whatever it answers.
  static void ProductDenyPopUp(int32_t productId);
  // The purchase of a held offer, queued (at the head when raiseEventFirst): its handler
  // starts the purchase later. Nothing for a missing offer.
  static void Popup_Reserve_Special_Product_Payment(
      std::shared_ptr<Data::Info_Special_Product> productInfo, int32_t bundleId,
      PurchaseComplete onComplete, bool raiseEventFirst);
  // The purchases above for a held offer; a missing offer buys nothing and calls nobody.
  eng::task::Task<void> WebViewPurchase(std::shared_ptr<Data::Info_Special_Product> productInfo,
                                        int32_t bundleId, bool reserveCollectCurrency,
                                        PurchaseComplete onComplete);
  eng::task::Task<void> OpenSpecialProductPopup(
      std::shared_ptr<Data::Info_Special_Product> productInfo, int32_t bundleId,
      bool reserveCollectCurrency, PurchaseComplete onComplete);
  // After a level-up won in a game: the secret-pack offer is reserved, unless a tutorial runs
  // or the second tutorial has not ended yet.
  static void Popup_Reserve_Special_ProductOpenAfterEvent_End_Game();
  // Queues the popup of the first secret pack (its picture's popup, its cool time, opened-check
  // kept) behind what waits; false when there is none.
  static bool ReserveSecretPackProduct();
  // The time bonus: a 310 refusal still applies the answer (its remaining time) before its
  // box; a success plays "S_BONUSHIT", applies the answer and, with rewards, shows the daily
  // reward popup with the first one, then collects them; the achievement check follows.
  // Without a connected server only the network error box shows.
  eng::task::Task<void> CollectTimeBonus();
  // The reward of a watched advert: nothing is asked for when the player may not receive the
  // lobby record's advert reward; the answer is applied whatever its code (behind the
  // "CollectAdReward" blocker), then a success plays "S_BONUSHIT" and collects the rewards, a
  // refusal shows its box. Without a connected server, as the time bonus.
  eng::task::Task<void> CollectAdReward();
};

}  // namespace Corvel::Outgame
