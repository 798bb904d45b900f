// A stand-in for the out-game flow driver behind UIKit::OutgameDriverPort, for the account
// screens' tests: it answers what those screens ask of the driver (a random nickname, a gallery
// picture, the level-up rewards, the achievement check) and records each call in order, so a
// test sees what the screen asked of the driver. Any other member is a failure of the test: the
// account screens have no business calling it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ui/kit/outgame_driver_port.h"

namespace outgame_driver_double {

namespace Client = Corvel::Client;
namespace Data = Corvel::Data;
namespace Outgame = Corvel::Outgame;
namespace Shared = Corvel::Shared;
using Corvel::UIKit::CashMineState;
using Corvel::UIKit::EventPopupCollectReader;
using Corvel::UIKit::RewardData;
using Corvel::UIKit::UICorvelPopup;

// Two kinds of member live here. The ones the account screens may use record the call and answer
// from the public fields, which are read at the time of the call, so a test can change an answer
// between two calls. The rest go through Unexpected, which records the call too and fails the
// test, then give back an empty or false value so that the screen's code runs on to its end.
class OutgameDriverDouble : public Corvel::UIKit::IOutgameDriver {
 public:
  // Each call the screens made, by member name, in order.
  std::vector<std::string> calls;
  // What GetRandomName answers; absent: no answer, as when the server gives no name.
  std::optional<std::string> randomName;
  // What LoadGallery hands back; absent: the callback is not called, as when the gallery is
  // closed without a pick.
  std::optional<std::shared_ptr<eng::Texture2D>> galleryPicture;
  // What CheckReward_Level_Up answers (absent: the rewards could not be read).
  std::optional<std::vector<Corvel::Shared::ItemTypeValue>> levelUpRewards =
      std::vector<Corvel::Shared::ItemTypeValue>{};

  // Matches the whole member name. With LoadGallery, GetRandomName, LoadGallery recorded, asking
  // for LoadGallery gives 2 and asking for Complete_Achieve gives 0. Calls that went through
  // Unexpected are counted as well, and overloads share one name, so both forms of OpenLeaderboard
  // add to the same count.
  int CallsOf(const std::string& name) const {
    int count = 0;
    // The comparison binds tighter than the conditional, and the conditional tighter than the
    // addition, so this adds 1 for a match and 0 otherwise.
    for (const std::string& call : calls) count += call == name ? 1 : 0;
    return count;
  }

  // The callback runs inside this call, before it returns, so the screen has its picture by the
  // time its next statement runs.
  void LoadGallery(std::function<void(std::shared_ptr<eng::Texture2D>)> onLoadComplete) override {
    // Recorded before the callback, so that a driver call made from within the callback lands
    // after this one in the list.
    calls.push_back("LoadGallery");
    // An absent picture and a null picture differ: absent skips the callback, while an optional
    // that holds a null pointer still calls it, with null. The second test is there because
    // calling an empty std::function throws.
    if (galleryPicture && onLoadComplete) onLoadComplete(*galleryPicture);
  }
  eng::task::Task<std::optional<std::vector<Corvel::Shared::ItemTypeValue>>> CheckReward_Level_Up()
      override {
    // The default answer is a list with nothing in it, which means the rewards were read and there
    // are none. A test that wants the failed read has to reset the optional itself.
    calls.push_back("CheckReward_Level_Up");
    // The field is a member, so it is copied into the result and not moved from; a second call
    // gets the same answer.
    co_return levelUpRewards;
  }
  // Nothing to answer here: the record in calls is all a test can check, for instance with
  // CallsOf.
  void Complete_Achieve() override { calls.push_back("Complete_Achieve"); }
  void GetRandomName(std::function<void(std::string)> onComplete) override {
    // As in LoadGallery, the record precedes the callback to keep the order of nested calls.
    calls.push_back("GetRandomName");
    // The name is copied into the callback's by-value parameter, so the field keeps it and
    // repeated requests get the same one. With no name set, the screen's callback stays uncalled
    // and the call is still recorded.
    if (randomName && onComplete) onComplete(*randomName);
  }

  // From here on the members are those that fail the test. What they return only satisfies the
  // signature; a test should not read it as the driver's answer.
  bool IsOpenedPopup() override {
    Unexpected("IsOpenedPopup");
    return false;
  }
  eng::task::Task<void> UpdateWallet() override {
    Unexpected("UpdateWallet");
    // This statement is what makes the member a coroutine. Without a co_return or co_await in the
    // body it would be an ordinary function that runs off its end without returning a Task, which
    // is undefined behaviour.
    co_return;
  }
  eng::task::Task<void> UpdateLeague() override {
    Unexpected("UpdateLeague");
    co_return;
  }
  eng::task::Task<bool> CanUseCashProcess() override {
    Unexpected("CanUseCashProcess");
    // A value-initialized bool is false, so a screen that gets here is told that it can't go on.
    co_return bool{};
  }
  eng::task::Task<bool> TryCollectAllLeagueReward(bool /*showEffect*/) override {
    Unexpected("TryCollectAllLeagueReward");
    co_return bool{};
  }
  // The callback is dropped, so code that waits for an ads id gets only the false result.
  eng::task::Task<bool> CanEnterFreeEntryLeague(int32_t /*leagueId*/,
                                                std::function<void(int64_t)> /*onAdsId*/) override {
    Unexpected("CanEnterFreeEntryLeague");
    co_return bool{};
  }
  // Neither callback is run: the task finishes, yet the caller hears of no success and no failure.
  eng::task::Task<void> ShowWaitingAdPopup(int32_t /*placement*/,
                                           std::function<void()> /*onSuccess*/,
                                           std::function<void()> /*onFailed*/) override {
    Unexpected("ShowWaitingAdPopup");
    co_return;
  }
  eng::task::Task<bool> CanGetRewardProcess(
      std::vector<Shared::ItemTypeValue> /*rewards*/) override {
    Unexpected("CanGetRewardProcess");
    co_return bool{};
  }
  eng::task::Task<void> Reward_Collect(RewardData /*data*/) override {
    Unexpected("Reward_Collect");
    co_return;
  }
  // An ordinary function with no result, so the recorded name and the failure are its whole
  // effect.
  void ReserveCollectCurrencyProcess(std::vector<Shared::ItemTypeValue> /*rewards*/) override {
    Unexpected("ReserveCollectCurrencyProcess");
  }
  // Records the same name as the overload with one parameter, so the list of calls doesn't tell
  // which of the two was used.
  void ReserveCollectCurrencyProcess(std::vector<Shared::ItemTypeValue> /*rewards*/,
                                     rt::Ref<Shared::Currency_Info> /*changedCurrency*/,
                                     rt::Ref<Shared::InfoLevel> /*changedLevel*/,
                                     rt::Ref<Shared::InfoItem> /*changedItem*/) override {
    Unexpected("ReserveCollectCurrencyProcess");
  }
  eng::task::Task<void> FanpageBonusReward(
      std::vector<Shared::ItemTypeValue> /*rewards*/) override {
    Unexpected("FanpageBonusReward");
    co_return;
  }
  eng::task::Task<void> Exp_Collect_GameProcessAsync(
      std::shared_ptr<Shared::InfoLevel> /*infoLevel*/) override {
    Unexpected("Exp_Collect_GameProcessAsync");
    co_return;
  }
  eng::task::Task<void> LevelUp(rt::Ref<Shared::InfoLevel> /*infoLevel*/,
                                bool /*byGameExp*/) override {
    Unexpected("LevelUp");
    co_return;
  }
  eng::task::Task<void> Complete_Lobby_Level_Up_EventProcess() override {
    Unexpected("Complete_Lobby_Level_Up_EventProcess");
    co_return;
  }
  // Null stands for no target. The failure is already reported at this point, so a crash on that
  // null in the caller would come after the message that explains it.
  Outgame::IUp_Post_LevelProcess* FindUnlockTarget() override {
    Unexpected("FindUnlockTarget");
    return nullptr;
  }
  eng::task::Task<void> OpenAchievementUnlockPopup() override {
    Unexpected("OpenAchievementUnlockPopup");
    co_return;
  }
  // Hands back a default-constructed Ref and leaves onComplete uncalled, so no quest result is
  // made up for the caller.
  eng::task::Task<rt::Ref<Shared::Complete_Lobby_Quest>> LobbyAchieveMainAllComplete(
      int32_t /*questMainIndex*/, std::function<void()> /*onComplete*/) override {
    Unexpected("LobbyAchieveMainAllComplete");
    co_return rt::Ref<Shared::Complete_Lobby_Quest>{};
  }
  eng::task::Task<void> RateUsProcess() override {
    Unexpected("RateUsProcess");
    co_return;
  }
  // The handler is not kept, so no event can reach it through this double, and
  // RemoveRateUsCompleteHandler has nothing to undo.
  void AddRateUsCompleteHandler(const rt::Event<>::Handler& /*handler*/) override {
    Unexpected("AddRateUsCompleteHandler");
  }
  void RemoveRateUsCompleteHandler(const rt::Event<>::Handler& /*handler*/) override {
    Unexpected("RemoveRateUsCompleteHandler");
  }
  eng::task::Task<void> OpenPopup_Recommend_Push() override {
    Unexpected("OpenPopup_Recommend_Push");
    co_return;
  }
  eng::task::Task<void> GetLobbyQuest(std::function<void()> /*onComplete*/) override {
    Unexpected("GetLobbyQuest");
    co_return;
  }
  // The task ends normally without running onFailed, so the end of the task says nothing about a
  // quest being completed. The two quest members below behave alike.
  eng::task::Task<void> Complete_Lobby_Quest(int32_t /*questMainIdex*/, int32_t /*questSubIndex*/,
                                             bool /*rewardAds*/,
                                             std::function<void()> /*onFailed*/) override {
    Unexpected("Complete_Lobby_Quest");
    co_return;
  }
  eng::task::Task<void> LobbyQuestTabComplete(int32_t /*questMainIndex*/,
                                              std::function<void()> /*onFailed*/) override {
    Unexpected("LobbyQuestTabComplete");
    co_return;
  }
  eng::task::Task<void> LobbyQuestMainComplete(int32_t /*questMainIndex*/,
                                               std::function<void()> /*onFailed*/) override {
    Unexpected("LobbyQuestMainComplete");
    co_return;
  }
  eng::task::Task<rt::Ref<Shared::Complete_Lobby_Seasonal>> RequestComplete_Lobby_Seasonal(
      int32_t /*questMainIdex*/, int32_t /*questSubIndex*/) override {
    Unexpected("RequestComplete_Lobby_Seasonal");
    co_return rt::Ref<Shared::Complete_Lobby_Seasonal>{};
  }
  eng::task::Task<rt::Ref<Shared::Complete_Lobby_Seasonal>> LobbySeasonalTabComplete() override {
    Unexpected("LobbySeasonalTabComplete");
    co_return rt::Ref<Shared::Complete_Lobby_Seasonal>{};
  }
  // Both the result and onComplete are ignored: no reward is applied and a caller that relies on
  // the callback doesn't continue.
  eng::task::Task<void> ApplyComplete_Lobby_SeasonalReward(
      rt::Ref<Shared::Complete_Lobby_Seasonal> /*result*/,
      std::function<void()> /*onComplete*/) override {
    Unexpected("ApplyComplete_Lobby_SeasonalReward");
    co_return;
  }
  eng::task::Task<void> CollectSeasonalReward(
      std::vector<std::optional<Shared::ItemTypeValue>> /*rewards*/) override {
    Unexpected("CollectSeasonalReward");
    co_return;
  }
  eng::task::Task<void> OnCollectEventReward(eng::ObjPtr<UICorvelPopup> /*popup*/,
                                             bool /*reserveCollect*/,
                                             int32_t /*subEventIndex*/) override {
    Unexpected("OnCollectEventReward");
    co_return;
  }
  // The reader is discarded when the call returns; no later member of this double consults it.
  void SetEventPopupCollectReader(EventPopupCollectReader /*reader*/) override {
    Unexpected("SetEventPopupCollectReader");
  }
  eng::task::Task<bool> GetLobbyEventListAsync() override {
    Unexpected("GetLobbyEventListAsync");
    co_return bool{};
  }
  eng::task::Task<void> OpenReservedLobbyEventPopup(int32_t /*eventIndex*/,
                                                    bool /*autoClose*/) override {
    Unexpected("OpenReservedLobbyEventPopup");
    co_return;
  }
  // False here comes with a failed test, so it can't pass unnoticed as a refused event.
  eng::task::Task<bool> Complete_Lobby_Multi_EventProcess(int32_t /*eventIndex*/,
                                                          bool /*reserveCollect*/) override {
    Unexpected("Complete_Lobby_Multi_EventProcess");
    co_return bool{};
  }
  void ReserveComplete_Lobby_Multi_EventProcess(int32_t /*eventIndex*/) override {
    Unexpected("ReserveComplete_Lobby_Multi_EventProcess");
  }
  eng::task::Task<void> CollectMultiEventPoint(int32_t /*eventIndex*/) override {
    Unexpected("CollectMultiEventPoint");
    co_return;
  }
  eng::task::Task<void> OpenMultiEventCompleteRoundPopup(std::string /*resourceName*/,
                                                         int32_t /*eventIndex*/) override {
    Unexpected("OpenMultiEventCompleteRoundPopup");
    co_return;
  }
  eng::task::Task<void> OpenLeaderboard(
      rt::Ref<Shared::Detail_Game_Room_Result> /*gameRoomResultDetail*/, bool /*hideClosebutton*/,
      std::function<void(bool)> /*onCollectComplete*/, std::function<void()> /*onClose*/,
      bool /*openedByGameEnd*/) override {
    Unexpected("OpenLeaderboard");
    co_return;
  }
  // This overload finds the room by its id where the one above takes a finished result. Both
  // record OpenLeaderboard and both drop their callbacks.
  eng::task::Task<void> OpenLeaderboard(std::string /*roomId*/, bool /*hideClosebutton*/,
                                        std::function<void(bool)> /*onCollectComplete*/,
                                        std::function<void()> /*onClose*/,
                                        Client::Network::Block_IndicatorType /*indicatorBlockType*/,
                                        bool /*openedByGameEnd*/) override {
    Unexpected("OpenLeaderboard");
    co_return;
  }
  void ReserveOpenLeaderboard(
      std::string /*roomId*/, bool /*hideCloseButton*/,
      rt::Ref<Shared::Detail_Game_Room_Result> /*gameRoomResultDetail*/) override {
    Unexpected("ReserveOpenLeaderboard");
  }
  eng::task::Task<void> GetList_Game_Room_Result_Info(
      std::function<void()> /*onComplete*/) override {
    Unexpected("GetList_Game_Room_Result_Info");
    co_return;
  }
  eng::task::Task<void> OpenCorvelTourLeaderboardPopup(int32_t /*eventIndex*/,
                                                       std::string /*guid*/) override {
    Unexpected("OpenCorvelTourLeaderboardPopup");
    co_return;
  }
  eng::task::Task<void> GetInfo_Corvel_Tour(std::function<void()> /*onComplete*/) override {
    Unexpected("GetInfo_Corvel_Tour");
    co_return;
  }
  void SendResult_Game_RoomNoticeCompleted(std::string /*roomId*/) override {
    Unexpected("SendResult_Game_RoomNoticeCompleted");
  }
  void ReserveWinnersTip(const Shared::GameEnd& /*gameEnd*/) override {
    Unexpected("ReserveWinnersTip");
  }
  eng::task::Task<void> OpenWinnersTip(std::string /*roomId*/) override {
    Unexpected("OpenWinnersTip");
    co_return;
  }
  eng::task::Task<void> OpenCashBackEventPopup(int32_t /*payBackId*/,
                                               bool /*skipShortCut*/) override {
    Unexpected("OpenCashBackEventPopup");
    co_return;
  }
  eng::task::Task<void> OpenCashBackChooseBonusPopup(int32_t /*payBackId*/) override {
    Unexpected("OpenCashBackChooseBonusPopup");
    co_return;
  }
  eng::task::Task<void> OpenReceiveCashBackPopup(int32_t /*payBackId*/) override {
    Unexpected("OpenReceiveCashBackPopup");
    co_return;
  }
  eng::task::Task<void> OpenCollect_Cash_BackPopup(int32_t /*payBackId*/,
                                                   int32_t /*popupType*/) override {
    Unexpected("OpenCollect_Cash_BackPopup");
    co_return;
  }
  eng::task::Task<bool> GetPayback_Personal(int32_t /*payBackId*/,
                                            bool /*receiveInstallments*/) override {
    Unexpected("GetPayback_Personal");
    co_return bool{};
  }
  // Not a coroutine, so it returns directly. The mine is not dereferenced, which means a null
  // pointer does no harm here, and the state handed back is value-initialized whatever the mine
  // holds.
  CashMineState GetCashMineState(const Shared::Info_Cash_Mine* /*mine*/) override {
    Unexpected("GetCashMineState");
    return CashMineState{};
  }
  eng::task::Task<void> CashMineMining(int32_t /*mineIdx*/, int32_t /*groupId*/,
                                       int32_t /*usedPickaxeCount*/,
                                       int32_t /*prevScore*/) override {
    Unexpected("CashMineMining");
    co_return;
  }
  eng::task::Task<void> Collect_Cash_Mine(int32_t /*mineIdx*/, int32_t /*groupId*/,
                                          std::function<void()> /*onComplete*/) override {
    Unexpected("Collect_Cash_Mine");
    co_return;
  }
  void ReserveCashMineLeaderboard(
      const rt::NList<std::tuple<int32_t, int32_t>>& /*mineGainPickax*/) override {
    Unexpected("ReserveCashMineLeaderboard");
  }
  eng::task::Task<void> OpenReservedSpecialProductPopup(int32_t /*productId*/,
                                                        std::string /*guid*/) override {
    Unexpected("OpenReservedSpecialProductPopup");
    co_return;
  }
  // The purchase callback isn't run, so no purchase is reported as done or failed; the same holds
  // for OpenSpecialProductPopup.
  eng::task::Task<void> WebViewPurchase(std::shared_ptr<Data::Info_Special_Product> /*productInfo*/,
                                        int32_t /*bundleId*/, bool /*reserveCollectCurrency*/,
                                        PurchaseComplete /*onComplete*/) override {
    Unexpected("WebViewPurchase");
    co_return;
  }
  eng::task::Task<void> OpenSpecialProductPopup(
      std::shared_ptr<Data::Info_Special_Product> /*productInfo*/, int32_t /*bundleId*/,
      bool /*reserveCollectCurrency*/, PurchaseComplete /*onComplete*/) override {
    Unexpected("OpenSpecialProductPopup");
    co_return;
  }

 private:
  // The one path for calls that don't belong to the account screens. ADD_FAILURE is non-fatal: it
  // marks the test as failed and returns here, so the calling member still produces its value and
  // further wrong calls are reported too.
  void Unexpected(const std::string& name) {
    // Kept in the same list as the permitted calls, so the order in which a wrong call came is
    // preserved.
    calls.push_back(name);
    // GoogleTest reports this line as the place of the failure whichever member was called, so the
    // name in the message is what identifies it.
    ADD_FAILURE() << "the account screens asked the out-game driver for " << name;
  }
};

// Fills the port with a fresh double and hands it back; the port keeps it alive.
inline std::shared_ptr<OutgameDriverDouble> InstallOutgameDriverDouble() {
  // Each installation starts with an empty list of calls and the default answers. The returned
  // pointer shares the object with the port, so a test can set the answers after installing and
  // read the calls later. A pointer kept from an earlier installation shows nothing of what is
  // asked of the new one.
  auto driver = std::make_shared<OutgameDriverDouble>();
  Corvel::UIKit::OutgameDriverPort::Set(driver);
  return driver;
}

}  // namespace outgame_driver_double
