/*
 * Forwards the calls that the UI kit makes on UIKit::IOutgameDriver to Process_Outgame, so that
 * interface users need only the port header and not the outgame process itself.
 * InstallOutgameDriverPort puts a Driver into UIKit::OutgameDriverPort, and from then on a call
 * through the port reaches a Driver override, which passes it to a static function of
 * Process_Outgame or to its Instance(). The driver keeps no state and awaits nothing: a returned
 * task is the very task Process_Outgame made. Two methods add a condition of their own, the longer
 * ReserveCollectCurrencyProcess and RemoveRateUsCompleteHandler.
 */
#include "outgame/outgame_driver_port_fill.h"

#include <memory>
#include <utility>

#include "outgame/process_outgame.h"
#include "ui/kit/outgame_driver_port.h"

namespace Corvel::Outgame {

namespace outgame_driver_port_fill {

// Has no fields, so two drivers behave alike and one may replace another at any time. Instance()
// is looked up anew in each call that needs it and never cached, so the driver cannot hold on to
// an old process object. Parameters taken by value are normally moved onward, which leaves the
// override's own copy spent; read a parameter before the forwarding call if you add code that
// needs it.
class Driver final : public UIKit::IOutgameDriver {
 public:
  void LoadGallery(std::function<void(std::shared_ptr<eng::Texture2D>)> onLoadComplete) override {
    // The class name in front is needed: the override has the same name, so an unqualified call
    // would resolve to the override and recurse without end. The same holds for the other
    // forwarders here.
    Process_Outgame::LoadGallery(std::move(onLoadComplete));
  }
  // The optional is passed back as it comes, so a caller must tell three results apart: no value,
  // a value holding an empty list, and a value holding rewards.
  eng::task::Task<std::optional<std::vector<Shared::ItemTypeValue>>> CheckReward_Level_Up()
      override {
    return Process_Outgame::Instance().CheckReward_Level_Up();
  }
  void Complete_Achieve() override { Process_Outgame::Complete_Achieve(); }
  // Gives its answer through the callback rather than a task, so the caller has nothing to await
  // and must keep whatever onComplete captures alive until it runs.
  void GetRandomName(std::function<void(std::string)> onComplete) override {
    Process_Outgame::Instance().GetRandomName(std::move(onComplete));
  }
  bool IsOpenedPopup() override { return Process_Outgame::IsOpenedPopup(); }
  eng::task::Task<void> UpdateWallet() override {
    return Process_Outgame::Instance().UpdateWallet();
  }
  eng::task::Task<void> UpdateLeague() override {
    return Process_Outgame::Instance().UpdateLeague();
  }
  eng::task::Task<bool> CanUseCashProcess() override {
    return Process_Outgame::Instance().CanUseCashProcess();
  }
  eng::task::Task<bool> TryCollectAllLeagueReward(bool showEffect) override {
    return Process_Outgame::Instance().TryCollectAllLeagueReward(showEffect);
  }
  // Two results travel by separate ways: the bool through the task and an int64_t through onAdsId.
  // The driver does not order them against each other, so a caller should not assume from this
  // code that the callback has run before the task ends.
  eng::task::Task<bool> CanEnterFreeEntryLeague(int32_t leagueId,
                                                std::function<void(int64_t)> onAdsId) override {
    return Process_Outgame::Instance().CanEnterFreeEntryLeague(leagueId, std::move(onAdsId));
  }
  // Success and failure are both std::function<void()>, so swapping them would still compile;
  // their order has to match the interface and Process_Outgame alike.
  eng::task::Task<void> ShowWaitingAdPopup(int32_t placement, std::function<void()> onSuccess,
                                           std::function<void()> onFailed) override {
    return Process_Outgame::Instance().ShowWaitingAdPopup(placement, std::move(onSuccess),
                                                          std::move(onFailed));
  }
  eng::task::Task<bool> CanGetRewardProcess(std::vector<Shared::ItemTypeValue> rewards) override {
    return Process_Outgame::Instance().CanGetRewardProcess(std::move(rewards));
  }
  eng::task::Task<void> Reward_Collect(UIKit::RewardData data) override {
    return Process_Outgame::Instance().Reward_Collect(std::move(data));
  }
  // This overload hands over even an empty list, unlike the longer one below, which stops on it.
  void ReserveCollectCurrencyProcess(std::vector<Shared::ItemTypeValue> rewards) override {
    Process_Outgame::ReserveCollectCurrencyProcess(std::move(rewards));
  }
  void ReserveCollectCurrencyProcess(std::vector<Shared::ItemTypeValue> rewards,
                                     rt::Ref<Shared::Currency_Info> changedCurrency,
                                     rt::Ref<Shared::InfoLevel> changedLevel,
                                     rt::Ref<Shared::InfoItem> changedItem) override {
    // An empty reward list ends the call here, and the changed currency, level and item are
    // dropped with it. For example, no rewards plus a non-null changedCurrency reserves nothing,
    // so a caller cannot use this overload to pass on changed values alone.
    if (rewards.empty()) return;
    // The five arguments select a different Process_Outgame overload from the one-argument call
    // above. The interface has no counterpart for the fifth, so callers through the port always
    // get nullptr there. rewards goes in as a named value while the three references are moved.
    Process_Outgame::ReserveCollectCurrencyProcess(rewards, std::move(changedCurrency),
                                                   std::move(changedLevel), std::move(changedItem),
                                                   nullptr);
  }
  eng::task::Task<void> FanpageBonusReward(std::vector<Shared::ItemTypeValue> rewards) override {
    return Process_Outgame::Instance().FanpageBonusReward(std::move(rewards));
  }
  eng::task::Task<void> Exp_Collect_GameProcessAsync(
      std::shared_ptr<Shared::InfoLevel> infoLevel) override {
    return Process_Outgame::Instance().Exp_Collect_GameProcessAsync(std::move(infoLevel));
  }
  // Takes an rt::Ref where Exp_Collect_GameProcessAsync takes a std::shared_ptr to the same
  // InfoLevel type. The driver does not convert between the two, so a caller must already hold the
  // right kind of pointer.
  eng::task::Task<void> LevelUp(rt::Ref<Shared::InfoLevel> infoLevel, bool byGameExp) override {
    return Process_Outgame::Instance().LevelUp(std::move(infoLevel), byGameExp);
  }
  eng::task::Task<void> Complete_Lobby_Level_Up_EventProcess() override {
    return Process_Outgame::Instance().Complete_Lobby_Level_Up_EventProcess();
  }
  // Returns a plain pointer, so no ownership passes to the caller through this call: it must not
  // delete the result.
  Outgame::IUp_Post_LevelProcess* FindUnlockTarget() override {
    return Process_Outgame::FindUnlockTarget();
  }
  eng::task::Task<void> OpenAchievementUnlockPopup() override {
    return Process_Outgame::Instance().OpenAchievementUnlockPopup();
  }
  // Shared::Complete_Lobby_Quest is a type, while Complete_Lobby_Quest below is a method of this
  // class. The Shared qualifier keeps them apart; without it the name would find the method.
  eng::task::Task<rt::Ref<Shared::Complete_Lobby_Quest>> LobbyAchieveMainAllComplete(
      int32_t questMainIndex, std::function<void()> onComplete) override {
    return Process_Outgame::Instance().LobbyAchieveMainAllComplete(questMainIndex,
                                                                   std::move(onComplete));
  }
  eng::task::Task<void> RateUsProcess() override {
    return Process_Outgame::Instance().RateUsProcess();
  }
  eng::task::Task<void> OpenPopup_Recommend_Push() override {
    return Process_Outgame::Instance().OpenPopup_Recommend_Push();
  }
  eng::task::Task<void> GetLobbyQuest(std::function<void()> onComplete) override {
    return Process_Outgame::Instance().GetLobbyQuest(std::move(onComplete));
  }
  // The two leading indexes are both int32_t, so the compiler cannot catch a swap. A call with (2,
  // 5, ...) means main index 2 and sub index 5, and the forwarding call must keep that order.
  eng::task::Task<void> Complete_Lobby_Quest(int32_t questMainIdex, int32_t questSubIndex,
                                             bool rewardAds,
                                             std::function<void()> onFailed) override {
    return Process_Outgame::Instance().Complete_Lobby_Quest(questMainIdex, questSubIndex, rewardAds,
                                                            std::move(onFailed));
  }
  eng::task::Task<void> LobbyQuestTabComplete(int32_t questMainIndex,
                                              std::function<void()> onFailed) override {
    return Process_Outgame::Instance().LobbyQuestTabComplete(questMainIndex, std::move(onFailed));
  }
  eng::task::Task<void> LobbyQuestMainComplete(int32_t questMainIndex,
                                               std::function<void()> onFailed) override {
    return Process_Outgame::Instance().LobbyQuestMainComplete(questMainIndex, std::move(onFailed));
  }
  // Only hands back the result; the driver does not go on to apply it.
  // ApplyComplete_Lobby_SeasonalReward takes a reference of this same type, so the caller makes
  // that second call itself. LobbySeasonalTabComplete returns the same type too.
  eng::task::Task<rt::Ref<Shared::Complete_Lobby_Seasonal>> RequestComplete_Lobby_Seasonal(
      int32_t questMainIdex, int32_t questSubIndex) override {
    return Process_Outgame::Instance().RequestComplete_Lobby_Seasonal(questMainIdex, questSubIndex);
  }
  eng::task::Task<rt::Ref<Shared::Complete_Lobby_Seasonal>> LobbySeasonalTabComplete() override {
    return Process_Outgame::Instance().LobbySeasonalTabComplete();
  }
  eng::task::Task<void> ApplyComplete_Lobby_SeasonalReward(
      rt::Ref<Shared::Complete_Lobby_Seasonal> result, std::function<void()> onComplete) override {
    return Process_Outgame::Instance().ApplyComplete_Lobby_SeasonalReward(std::move(result),
                                                                          std::move(onComplete));
  }
  // Entries may be empty optionals. They are not filtered out here, so the list arrives with its
  // length and positions unchanged.
  eng::task::Task<void> CollectSeasonalReward(
      std::vector<std::optional<Shared::ItemTypeValue>> rewards) override {
    return Process_Outgame::Instance().CollectSeasonalReward(std::move(rewards));
  }
  eng::task::Task<void> OnCollectEventReward(eng::ObjPtr<UIKit::UICorvelPopup> popup,
                                             bool reserveCollect, int32_t subEventIndex) override {
    return Process_Outgame::Instance().OnCollectEventReward(std::move(popup), reserveCollect,
                                                            subEventIndex);
  }
  // Goes to a static function, so the reader can be set without this call going through
  // Instance().
  void SetEventPopupCollectReader(UIKit::EventPopupCollectReader reader) override {
    Process_Outgame::SetEventPopupCollectReader(std::move(reader));
  }
  eng::task::Task<bool> GetLobbyEventListAsync() override {
    return Process_Outgame::Instance().GetLobbyEventListAsync();
  }
  eng::task::Task<void> OpenReservedLobbyEventPopup(int32_t eventIndex, bool autoClose) override {
    return Process_Outgame::Instance().OpenReservedLobbyEventPopup(eventIndex, autoClose);
  }
  eng::task::Task<bool> Complete_Lobby_Multi_EventProcess(int32_t eventIndex,
                                                          bool reserveCollect) override {
    return Process_Outgame::Instance().Complete_Lobby_Multi_EventProcess(eventIndex,
                                                                         reserveCollect);
  }
  void ReserveComplete_Lobby_Multi_EventProcess(int32_t eventIndex) override {
    Process_Outgame::ReserveComplete_Lobby_Multi_EventProcess(eventIndex);
  }
  eng::task::Task<void> CollectMultiEventPoint(int32_t eventIndex) override {
    return Process_Outgame::Instance().CollectMultiEventPoint(eventIndex);
  }
  eng::task::Task<void> OpenMultiEventCompleteRoundPopup(std::string resourceName,
                                                         int32_t eventIndex) override {
    return Process_Outgame::Instance().OpenMultiEventCompleteRoundPopup(std::move(resourceName),
                                                                        eventIndex);
  }
  // The two OpenLeaderboard overloads are told apart by their first argument, a result already in
  // hand or a room id, and by indicatorBlockType, which only the room id form takes. Both are
  // static calls that still return a task.
  eng::task::Task<void> OpenLeaderboard(
      rt::Ref<Shared::Detail_Game_Room_Result> gameRoomResultDetail, bool hideClosebutton,
      std::function<void(bool)> onCollectComplete, std::function<void()> onClose,
      bool openedByGameEnd) override {
    return Process_Outgame::OpenLeaderboard(std::move(gameRoomResultDetail), hideClosebutton,
                                            std::move(onCollectComplete), std::move(onClose),
                                            openedByGameEnd);
  }
  eng::task::Task<void> OpenLeaderboard(std::string roomId, bool hideClosebutton,
                                        std::function<void(bool)> onCollectComplete,
                                        std::function<void()> onClose,
                                        Client::Network::Block_IndicatorType indicatorBlockType,
                                        bool openedByGameEnd) override {
    // indicatorBlockType stands before openedByGameEnd, so the flag is the sixth argument here but
    // the fifth in the overload above.
    return Process_Outgame::OpenLeaderboard(std::move(roomId), hideClosebutton,
                                            std::move(onCollectComplete), std::move(onClose),
                                            indicatorBlockType, openedByGameEnd);
  }
  void ReserveOpenLeaderboard(
      std::string roomId, bool hideCloseButton,
      rt::Ref<Shared::Detail_Game_Room_Result> gameRoomResultDetail) override {
    Process_Outgame::ReserveOpenLeaderboard(std::move(roomId), hideCloseButton,
                                            std::move(gameRoomResultDetail));
  }
  eng::task::Task<void> GetList_Game_Room_Result_Info(std::function<void()> onComplete) override {
    return Process_Outgame::Instance().GetList_Game_Room_Result_Info(std::move(onComplete));
  }
  eng::task::Task<void> OpenCorvelTourLeaderboardPopup(int32_t eventIndex,
                                                       std::string guid) override {
    return Process_Outgame::Instance().OpenCorvelTourLeaderboardPopup(eventIndex, std::move(guid));
  }
  eng::task::Task<void> GetInfo_Corvel_Tour(std::function<void()> onComplete) override {
    return Process_Outgame::Instance().GetInfo_Corvel_Tour(std::move(onComplete));
  }
  void SendResult_Game_RoomNoticeCompleted(std::string roomId) override {
    Process_Outgame::Instance().SendResult_Game_RoomNoticeCompleted(std::move(roomId));
  }
  // gameEnd is passed on by reference and the driver makes no copy, so the caller's object must
  // stay alive at least until this call returns.
  void ReserveWinnersTip(const Shared::GameEnd& gameEnd) override {
    Process_Outgame::Instance().ReserveWinnersTip(gameEnd);
  }
  eng::task::Task<void> OpenWinnersTip(std::string roomId) override {
    return Process_Outgame::Instance().OpenWinnersTip(std::move(roomId));
  }
  eng::task::Task<void> OpenCashBackEventPopup(int32_t payBackId, bool skipShortCut) override {
    return Process_Outgame::Instance().OpenCashBackEventPopup(payBackId, skipShortCut);
  }
  eng::task::Task<void> OpenCashBackChooseBonusPopup(int32_t payBackId) override {
    return Process_Outgame::Instance().OpenCashBackChooseBonusPopup(payBackId);
  }
  eng::task::Task<void> OpenReceiveCashBackPopup(int32_t payBackId) override {
    return Process_Outgame::Instance().OpenReceiveCashBackPopup(payBackId);
  }
  eng::task::Task<void> OpenCollect_Cash_BackPopup(int32_t payBackId, int32_t popupType) override {
    return Process_Outgame::Instance().OpenCollect_Cash_BackPopup(payBackId, popupType);
  }
  eng::task::Task<bool> GetPayback_Personal(int32_t payBackId, bool receiveInstallments) override {
    return Process_Outgame::Instance().GetPayback_Personal(payBackId, receiveInstallments);
  }
  // Answers at once, without a task. The mine is a borrowed pointer that the driver neither keeps
  // nor frees.
  UIKit::CashMineState GetCashMineState(const Shared::Info_Cash_Mine* mine) override {
    return Process_Outgame::GetCashMineState(mine);
  }
  eng::task::Task<void> CashMineMining(int32_t mineIdx, int32_t groupId, int32_t usedPickaxeCount,
                                       int32_t prevScore) override {
    return Process_Outgame::Instance().CashMineMining(mineIdx, groupId, usedPickaxeCount,
                                                      prevScore);
  }
  eng::task::Task<void> Collect_Cash_Mine(int32_t mineIdx, int32_t groupId,
                                          std::function<void()> onComplete) override {
    return Process_Outgame::Instance().Collect_Cash_Mine(mineIdx, groupId, std::move(onComplete));
  }
  void ReserveCashMineLeaderboard(
      const rt::NList<std::tuple<int32_t, int32_t>>& mineGainPickax) override {
    Process_Outgame::Instance().ReserveCashMineLeaderboard(mineGainPickax);
  }
  eng::task::Task<void> OpenReservedSpecialProductPopup(int32_t productId,
                                                        std::string guid) override {
    return Process_Outgame::Instance().OpenReservedSpecialProductPopup(productId, std::move(guid));
  }
  // Has the same parameters as OpenSpecialProductPopup, so the two are easily mistaken for each
  // other. productInfo is shared, and moving it hands this call's share to the process without
  // touching the caller's own.
  eng::task::Task<void> WebViewPurchase(std::shared_ptr<Data::Info_Special_Product> productInfo,
                                        int32_t bundleId, bool reserveCollectCurrency,
                                        PurchaseComplete onComplete) override {
    return Process_Outgame::Instance().WebViewPurchase(
        std::move(productInfo), bundleId, reserveCollectCurrency, std::move(onComplete));
  }
  eng::task::Task<void> OpenSpecialProductPopup(
      std::shared_ptr<Data::Info_Special_Product> productInfo, int32_t bundleId,
      bool reserveCollectCurrency, PurchaseComplete onComplete) override {
    return Process_Outgame::Instance().OpenSpecialProductPopup(
        std::move(productInfo), bundleId, reserveCollectCurrency, std::move(onComplete));
  }
  // Subscribes straight to the process's OnRateUsComplete event; the driver keeps no list of its
  // own. Each handler added here should therefore be taken off again through
  // RemoveRateUsCompleteHandler by its watcher.
  void AddRateUsCompleteHandler(const rt::Event<>::Handler& handler) override {
    Process_Outgame::Instance().OnRateUsComplete += handler;
  }
  // A watcher may outlive the driver at shutdown: nothing is created to remove it from.
  void RemoveRateUsCompleteHandler(const rt::Event<>::Handler& handler) override {
    // The validity test must come before Instance(). With no process there is no subscription left
    // to remove, so returning without doing anything is the complete answer.
    if (Process_Outgame::IsValidInstance()) Process_Outgame::Instance().OnRateUsComplete -= handler;
  }
};

}  // namespace outgame_driver_port_fill

// Must run before UI code expects to reach this driver through the port. The port is given a
// shared_ptr to a new Driver, and nothing here keeps a second reference to it.
void InstallOutgameDriverPort() {
  UIKit::OutgameDriverPort::Set(std::make_shared<outgame_driver_port_fill::Driver>());
}

}  // namespace Corvel::Outgame
