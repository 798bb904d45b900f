// The lobby service and its generated client: entering the lobby, notices, lobby events,
// raffles, quests, the mini-games, attendance and other rewards, leagues and matching, games in
// every mode from start to result, prizes and refunds, room results, the tour, replays,
// profiles, support, location checks, the wallet, VIP, the gem exchange, paybacks, the cash
// mine, the cash bounce-back and gift claims. Each client method sends one unary call
// ("ILobbyService/GameEnd") and yields the decoded answer, as the shop client does
// (shop_service.h).
//
// The six test operations (CheatClearMatchDatabase, TestFunc, TestGame, Cheat_DeleteAccount,
// Cheat_SkipAttendance, Cheat_ResetAdRefund) are sent only by Development and QA builds: in a
// Live build their tasks fail with rt::InvalidOperationException and nothing is sent. The
// authorization key of CheatClearMatchDatabase comes from the caller (the client holds none)
// and travels as Corvel::Wire::SecretText, which never shows as text.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/net/message_pack_resolver.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/dictionary.h"
#include "engine/runtime/nullable.h"
#include "engine/runtime/ref.h"
#include "engine/tasks/task.h"
#include "net/protocol/account_records.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/event_records.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/minigame_records.h"
#include "net/protocol/quest_records.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/tour_records.h"
#include "net/protocol/vip_records.h"
#include "net/wire/client_options.h"
#include "net/wire/secret_text.h"

namespace Corvel::Shared {

// Declares the lobby's remote operations twice: as pure virtual methods that callers can program
// against, and as a final client that sends them. Arguments go in by value and the result comes
// back as a task around a reference to the answer record, so no method hands back a result
// directly. The client's own state is its options plus a read-only set of method descriptors
// shared with its clones. A new operation needs a pure virtual here, an override in the client and
// a descriptor at the matching position in ClientCore. Related calls are tied together by the ids
// passed to them, such as the room id that goes into GameStart, GameEnd and Collect.
class ILobbyService {
 public:
  // The part of the call path before the slash, as in "ILobbyService/GameEnd". It is wire text as
  // well as a C++ name, so renaming the class must not change this string.
  static constexpr const char* kServiceName = "ILobbyService";
  // Wraps the record type T, so a declaration names just the record it yields. The record names
  // carry Shared:: because several methods share a name with their answer, GameStart and Refund
  // among them: inside the class the method hides the type, and the unqualified name would no
  // longer mean the record.
  template <class T>
  using Answer = eng::task::Task<rt::Ref<T>>;
  using Rewards = rt::NList<ItemTypeValue>;
  // The game-end maps: result attributes by id, and counts of quest attainments reached in the
  // game. An empty map travels as an empty map, an absent one as nil.
  using AttributeCounts = std::optional<rt::Dictionary<int32_t, int32_t>>;
  using AttainmentCounts = std::optional<rt::Dictionary<QUEST_GAME_ATTAIN, int32_t>>;

  // Lets a client be destroyed through a pointer to the interface.
  virtual ~ILobbyService() = default;
  // The lobby, notices, events, raffles, quests, mini-games and reward claims.
  virtual Answer<Shared::LobbyInfo> LobbyEnter(LOBBY_CLASSIFICATION_TYPE type) = 0;
  // A separate operation with its own, different answer record, so code that handles LobbyEnter's
  // answer cannot take this one unchanged.
  virtual Answer<Shared::Lite_Lobby_Info> LobbyEnter_Lite(LOBBY_CLASSIFICATION_TYPE type) = 0;
  // The flag is phrased as a refusal: true turns the reward down, false accepts it. The rewardDeny
  // and rewardGiveup flags further down have the same sense, so a variable meaning "accept" has to
  // be negated before it is passed.
  virtual Answer<Shared::PushReward> ReceivePushReward(bool denyReward) = 0;
  virtual Answer<Shared::NoticeList> GetNotice() = 0;
  virtual Answer<Shared::LobbyEvent> GetLobbyEvent() = 0;
  virtual Answer<Shared::LobbyQuest> GetLobbyQuest() = 0;
  // Yields the same record type as GetLobbyQuest. The type does not tell the two answers apart, so
  // the caller has to remember which call an answer belongs to.
  virtual Answer<Shared::LobbyQuest> GetLobbyAchieve() = 0;
  virtual Answer<Shared::UserEvents> GetEventList() = 0;
  virtual Answer<Shared::Complete_Lobby_Event> Complete_Lobby_Event(int32_t event_idx,
                                                                    bool rewardDeny) = 0;
  // The sub-event comes after the flag, not beside the event index. Because bool and int32_t
  // convert into each other silently, a call written as (7, 2, true) compiles but means rewardDeny
  // = true and subEvent_idx = 1.
  virtual Answer<Shared::Complete_Lobby_Event> Complete_Lobby_Event_V2(int32_t event_idx,
                                                                       bool rewardDeny,
                                                                       int32_t subEvent_idx) = 0;
  virtual Answer<Shared::Tickets_Raffle> GetTickets_Raffle(int32_t eventIdx) = 0;
  // Takes a 64-bit ticket id, while GetTickets_Raffle takes a 32-bit event index and yields the
  // same record. An event index passed here by mistake widens without a compile error.
  virtual Answer<Shared::Tickets_Raffle> EnterRaffleEvent(int64_t ticketId) = 0;
  virtual Answer<Shared::Reward_Claim_Raffle> Reward_Claim_Raffle(int32_t claimId) = 0;
  // Takes the claimant's details in a record next to the claim id and answers with a bare
  // Base_Response, whereas Reward_Claim_Raffle sends the id alone and yields a record of its own.
  virtual Answer<Shared::Base_Response> Reward_Claim_RaffleOffline(
      int32_t claimId, rt::Ref<Info_Raffle_Claim> claimInfo) = 0;
  virtual Answer<Shared::Spin_Event_Mission_Roulette> EventRoulette(int32_t eventIndex,
                                                                    int32_t rouletteKind) = 0;
  virtual Answer<Shared::Complete_Lobby_Quest> Complete_Lobby_Quest(int32_t questIdx,
                                                                    int32_t subIdx,
                                                                    bool rewardedAds) = 0;
  // Has exactly the parameters and answer type of Complete_Lobby_Quest, so the compiler cannot
  // notice when one is called in place of the other. The name alone selects the operation that is
  // sent.
  virtual Answer<Shared::Complete_Lobby_Quest> Complete_Lobby_Quest_V2(int32_t questIdx,
                                                                       int32_t subIdx,
                                                                       bool rewardedAds) = 0;
  // Seasonal quests use the same index pair as ordinary ones but have no rewardedAds flag and a
  // separate answer type.
  virtual Answer<Shared::Complete_Lobby_Seasonal> Complete_Lobby_Seasonal(int32_t questIdx,
                                                                          int32_t subIdx) = 0;
  // The four component queries take the same MINIGAME_ID type but yield unrelated records, so the
  // caller must pick the method that fits the game; the id does not select the answer type.
  virtual Answer<Shared::Roulette_Res_Minigame_Component> GetMinigameComponentRoulette(
      MINIGAME_ID minigameId) = 0;
  virtual Answer<Shared::Card_Res_Minigame_Component_Lucky> GetMinigameComponentLuckyCard(
      MINIGAME_ID minigameId) = 0;
  virtual Answer<Shared::Bee_Res_Minigame_Component_Bumble> GetMinigameComponentBumbleBee(
      MINIGAME_ID minigameId) = 0;
  virtual Answer<Shared::Slice_Res_Minigame_Component_Fruit> GetMinigameComponentFruitSlice(
      MINIGAME_ID minigameId) = 0;
  virtual Answer<Shared::Gacha_Res_Minigame_Play> MinigamePlayGacha(MINIGAME_ID minigameId) = 0;
  // Adds watchAds to MinigamePlayGacha and keeps its answer type, so both can share one result
  // handler.
  virtual Answer<Shared::Gacha_Res_Minigame_Play> MinigamePlayGacha_V2(MINIGAME_ID minigameId,
                                                                       bool watchAds) = 0;
  // The caller supplies the reward list; it is an input of the call, not something read from the
  // answer.
  virtual Answer<Shared::Gacha_Res_Minigame_Play> MinigameGachaAdsReward(MINIGAME_ID minigameId,
                                                                         Rewards rewards) = 0;
  // Differs from the other two ad rewards: it sends the board component itself in place of a
  // Rewards list, and it answers with the Bumble Bee play record.
  virtual Answer<Shared::Bee_Res_Minigame_Play_Bumble> MinigameGetBumbleBeeAdsReward(
      MINIGAME_ID minigameId, rt::Ref<Component_Bumble_Bee> componentBee) = 0;
  // Answers with the Gacha play record although it belongs to Fruit Slice, so its result goes to
  // the code that handles gacha plays and not to the code for MinigameClearFruitSlice. The ticket
  // number says which play the reward is for.
  virtual Answer<Shared::Gacha_Res_Minigame_Play> MinigameGetFruitSliceAdsReward(
      MINIGAME_ID minigameId, int64_t minigamePlayTicketNumber, Rewards rewards) = 0;
  virtual Answer<Shared::Bee_Res_Minigame_Play_Bumble> MinigamePlayBumbleBee(
      MINIGAME_ID minigameId, int32_t stage, int32_t componentCoord) = 0;
  // Stage and coordinate are neighbouring int32_t values, so swapping them compiles. Keep the
  // order stage, then componentCoord, then the ad flag.
  virtual Answer<Shared::Bee_Res_Minigame_Play_Bumble> MinigamePlayBumbleBee_V2(
      MINIGAME_ID minigameId, int32_t stage, int32_t componentCoord, bool watchAds) = 0;
  virtual Answer<Shared::Slice_Res_Minigame_Start_Fruit> MinigameStartFruitSlice(
      MINIGAME_ID minigameId) = 0;
  // Starting and clearing are separate calls with separate answer records. This one takes no
  // ticket number, while MinigameClearFruitSlice needs one to name the play it closes.
  virtual Answer<Shared::Slice_Res_Minigame_Start_Fruit> MinigameStartFruitSlice_V2(
      MINIGAME_ID minigameId, bool watchAds) = 0;
  // Closes one play, identified by its 64-bit ticket number, and reports the indices of the
  // components the player got. Keep the ticket in an int64_t all the way, since an int32_t would
  // cut off large values.
  virtual Answer<Shared::Slice_Res_Minigame_Clear_Fruit> MinigameClearFruitSlice(
      MINIGAME_ID minigameId, int64_t minigamePlayTicketNumber,
      rt::NList<int32_t> userGetComponentsIdx) = 0;
  virtual Answer<Shared::Attendance_Basic> GetAttendanceInfo() = 0;
  // Three int32_t values in a row identify the attendance entry, in the order template, index,
  // day. The compiler accepts them in any order.
  virtual Answer<Shared::Reward_Basic_Attendance> GetReward_Attendance(int32_t attandanceTemplate,
                                                                       int32_t attandanceIndex,
                                                                       int32_t attandanceDay,
                                                                       bool receiveSkip) = 0;
  // Two flags follow one another here, receiveSkip first and watchedAds second. Swapping them
  // compiles and changes the meaning of the request, so pass named variables where possible.
  virtual Answer<Shared::Reward_Basic_Attendance> GetReward_Attendance_V2(
      int32_t attandanceTemplate, int32_t attandanceIndex, int32_t attandanceDay, bool receiveSkip,
      bool watchedAds) = 0;
  virtual Answer<Shared::Reward_Daily> GetReward_Daily() = 0;
  virtual Answer<Shared::Reward_Ad_View> GetReward_Ad_View(rt::NStr adsSupply) = 0;
  // Takes the code alone, with no say about the reward; UsePromoCode adds that decision. Both
  // yield Reward_Promo, so the record type does not show whether a code was checked or used.
  virtual Answer<Shared::Reward_Promo> CheckPromoCode(rt::NStr promoCode) = 0;
  virtual Answer<Shared::Reward_Promo> UsePromoCode(rt::NStr promoCode, bool rewardGiveup) = 0;
  virtual Answer<Shared::Reward_Promo> GetReferralReward(bool rewardGiveup) = 0;
  // Takes no decision about the reward, while the GetReward_Level_Up methods do. All four yield
  // the same record type.
  virtual Answer<Shared::Reward_Level_Up> CheckReward_Level_Up() = 0;
  virtual Answer<Shared::Reward_Level_Up> GetReward_Level_Up(bool rewardDeny) = 0;
  virtual Answer<Shared::Reward_Level_Up> GetReward_Level_Up_V2(bool rewardDeny,
                                                                bool watchedAds) = 0;
  // Identical in signature to GetReward_Level_Up_V2. Replacing one with the other is a change of
  // remote operation that no type check will point out.
  virtual Answer<Shared::Reward_Level_Up> GetReward_Level_Up_V3(bool rewardDeny,
                                                                bool watchedAds) = 0;
  // Leagues, games, results and the meta-game.
  virtual Answer<Shared::ListLeague> GetLeagueList(LOBBY_CLASSIFICATION_TYPE type) = 0;
  // The flag asks for Spin and Go results to be included with the cash league results.
  virtual Answer<Shared::League_Res_Quick_Result> GetQuickResultCashLeague(bool withSpinAndGo) = 0;
  virtual Answer<Shared::Components_Res_Spin_And_Go> GetLeagueSpinAndGoComponents(
      int32_t leagueId) = 0;
  // Looks up a result by room, while GetLeagueSpinAndGoComponents and
  // GetLeagueWinner_Spin_And_Go_Tops go by league. The key types differ, a string against an
  // int32_t.
  virtual Answer<Shared::Result_Res_Spin_And_Go> GetLeagueResult_Spin_And_Go(rt::NStr roomId) = 0;
  virtual Answer<Shared::Winners_Res_Spin_And_Go_Top> GetLeagueWinner_Spin_And_Go_Tops(
      int32_t leagueId) = 0;
  virtual Answer<Shared::Game_In_Progress> GetGame_In_Progress() = 0;
  // Names the room to continue; GetGame_In_Progress takes no arguments and so can be called
  // without knowing one.
  virtual Answer<Shared::GameResume> GameResume(rt::NStr roomId) = 0;
  virtual Answer<Shared::League_Res_Ads_For_Free_Entry> AdsForFreeEntryLeague(int32_t leagueId) = 0;
  virtual Answer<Shared::MatchInfo> Match(int32_t leagueId, bool extraJoin) = 0;
  // The ad-based way into a match. It has no extraJoin choice, and it identifies the ad by a
  // 64-bit id together with its supply string, the same pair that GameQuickStartByAds takes.
  virtual Answer<Shared::MatchInfo> MatchByAds(int32_t leagueId, int64_t adsId,
                                               rt::NStr adsSupply) = 0;
  // Keep the parameter a SecretText: turning it into an ordinary string would let the key show up
  // as text wherever the arguments are printed.
  virtual Answer<Shared::Base_Response> CheatClearMatchDatabase(
      Corvel::Wire::SecretText authKey) = 0;
  // Tutorial, practice, friend and free roll games are started from a league id, unlike GameStart,
  // which takes a room id. All of these starts yield the same GameStart record.
  virtual Answer<Shared::GameStart> TutorialGameStart(int32_t leagueId) = 0;
  // Mirrors GameEnd parameter for parameter, so ending a game through the wrong one of the three
  // End methods still compiles. The caller has to remember the mode in which the game was started.
  virtual Answer<Shared::GameEnd> TutorialGameEnd(rt::NStr roomId, int32_t score,
                                                  rt::Ref<GameData> gameData, int32_t continueCount,
                                                  AttributeCounts atts,
                                                  AttainmentCounts missionAtts) = 0;
  virtual Answer<Shared::Complete_Res_Tutorial> TutorialComplete(bool skip) = 0;
  // Reports a single step, while TutorialComplete closes the whole tutorial, with skip telling
  // whether it was skipped.
  virtual Answer<Shared::Update_Res_Tutorial> TutorialStepUpdate(TutorialStep tutorialStep) = 0;
  virtual Answer<Shared::GameStart> PracticeGameStart(int32_t leagueId) = 0;
  virtual Answer<Shared::GameStart> FriendGameStart(int32_t leagueId, int32_t capacity) = 0;
  // Joins by invite code alone; the league and the capacity are given just by the player who calls
  // FriendGameStart.
  virtual Answer<Shared::GameStart> FriendGameJoin(rt::NStr inviteCode) = 0;
  virtual Answer<Shared::GameStart> FreeRollGameStart(int32_t leagueId) = 0;
  // The free roll counterpart of GameEnd. Among the modes with a start of their own, tutorial and
  // free roll also have an end of their own; practice and friend games have none in this
  // interface.
  virtual Answer<Shared::GameEnd> FreeRollGameEnd(rt::NStr roomId, int32_t score,
                                                  rt::Ref<GameData> gameData, int32_t continueCount,
                                                  AttributeCounts atts,
                                                  AttainmentCounts missionAtts) = 0;
  // Takes a room, not a league, so the caller must already hold a room id when it gets here.
  virtual Answer<Shared::GameStart> GameStart(rt::NStr roomId) = 0;
  virtual Answer<Shared::GameStart> GameQuickStart(rt::NStr roomId) = 0;
  virtual Answer<Shared::GameStart> GameQuickStartByAds(rt::NStr roomId, int64_t adsId,
                                                        rt::NStr adsSupply) = 0;
  // Yields just a Base_Response, so it can confirm a start but does not deliver the start data;
  // that comes from the calls yielding GameStart.
  virtual Answer<Shared::Base_Response> GameStartCheck(rt::NStr roomId) = 0;
  // Both count maps are optionals, and a bare {} argument makes an empty optional, not an empty
  // map. Passing {} for atts therefore sends nil; to send an empty map, pass a constructed
  // Dictionary. Score and continueCount are both int32_t with gameData between them, which keeps
  // them from being swapped unnoticed.
  virtual Answer<Shared::GameEnd> GameEnd(rt::NStr roomId, int32_t score,
                                          rt::Ref<GameData> gameData, int32_t continueCount,
                                          AttributeCounts atts, AttainmentCounts missionAtts) = 0;
  virtual Answer<Shared::Collect> Collect(rt::NStr roomId) = 0;
  // Collects for one room, with the ad flag added; CollectAll takes no room and no flag.
  virtual Answer<Shared::Collect> Collect_V2(rt::NStr roomId, bool watchAds) = 0;
  virtual Answer<Shared::Collect> CollectAll() = 0;
  // Shares its signature and answer type with CollectAll, so the two are easy to confuse. The
  // record alone does not say which call produced it.
  virtual Answer<Shared::Collect> PreCollectAll() = 0;
  virtual Answer<Shared::Refund> Refund(rt::NStr roomId) = 0;
  // Yields AdRefund where Refund yields its own record, so the two ways of refunding a room need
  // separate handling.
  virtual Answer<Shared::AdRefund> RefundByAd(rt::NStr roomId) = 0;
  virtual Answer<Shared::Elo_Game_Room_Avg> Elo_Game_Room_Avg(int32_t leagueId,
                                                              rt::NStr roomId) = 0;
  // The time is sent together with an int32_t that qualifies it, so the two values have to be
  // chosen as a pair.
  virtual Answer<Shared::List_Game_Room_Result_Info> Result_Game_Room(int32_t finTimeType,
                                                                      rt::DateTime finTime) = 0;
  // Results come in pages for one room, so a full list can take several calls with the same roomId
  // and different paging values.
  virtual Answer<Shared::Detail_Game_Room_Result> Detail_Game_Room_Result(rt::NStr roomId,
                                                                          int32_t paging) = 0;
  virtual Answer<Shared::Base_Response> Result_Game_RoomNoticeCompleted(rt::NStr roomId) = 0;
  virtual Answer<Shared::Info_Corvel_Tour> Info_Corvel_Tour() = 0;
  virtual Answer<Shared::Detail_Corvel_Tour> Detail_Corvel_Tour(int32_t corvelTourId) = 0;
  virtual Answer<Shared::Reward_Corvel_Tour> CorvelTourGetReward(int32_t corvelTourId) = 0;
  // Yields a NoticeInfo, not the NoticeList of GetNotice, despite the similar name.
  virtual Answer<Shared::NoticeInfo> Info_Get_Notice() = 0;
  // The replay index is a string, not a number. ReplayResult takes the same key, so keep it with
  // the replay data until the outcome is reported.
  virtual Answer<Shared::Data_Game_Replay> GetReplayData(rt::NStr replayIndex) = 0;
  virtual Answer<Shared::Base_Response> ReplayResult(rt::NStr replayIndex, int32_t errorCode) = 0;
  virtual Answer<Shared::Profile_Res_User> GetProfile_User(rt::NStr targetAccountUlid) = 0;
  virtual Answer<Shared::Base_Response> Support(rt::NStr email, rt::NStr text) = 0;
  virtual Answer<Shared::Base_Response> HelpUsImprove(rt::NStr text) = 0;
  virtual Answer<Shared::Info_User_GEO> GetInfo_User_GEO() = 0;
  virtual Answer<Shared::Base_Response> UpdateInfo_User_GEO(rt::NStr country, rt::NStr state,
                                                            bool isCert) = 0;
  // Replaces the three separate values of UpdateInfo_User_GEO with one record. The small v in the
  // name belongs to the operation's name, so do not change it to match the _V2 methods.
  virtual Answer<Shared::Base_Response> UpdateInfo_User_GEO_v2(rt::Ref<GEOInfo> geoInfo) = 0;
  virtual Answer<Shared::Info_Withdrawal> Account_UnregInfo() = 0;
  // Takes the email address as part of the request, while Account_UnregInfo takes nothing and
  // yields the withdrawal information. Calling this one asks for the account itself to be
  // unregistered.
  virtual Answer<Shared::Account_Unreg> Account_Unreg(rt::NStr email) = 0;
  virtual Answer<Shared::MyWallet> GetMyWallet() = 0;
  // Has a setter's name but yields a reward record, so the answer has to be looked at and not just
  // checked for success.
  virtual Answer<Shared::Reward_Rate> SetRateUs() = 0;
  virtual Answer<Shared::Base_Response> SetFAQAnswer(rt::NStr faqCategory, rt::NStr faqQuestion,
                                                     bool like) = 0;
  virtual Answer<Shared::Base_Response> ClearReddot(RedDotType dotType) = 0;
  virtual Answer<Shared::VipInfo> VipInfo() = 0;
  virtual Answer<Shared::Info_Vip_Tier_Down> VipTierDownWarning() = 0;
  // The three collecting calls yield the same record type as VipInfo, so one handler can show the
  // VIP state after a query or a collection.
  virtual Answer<Shared::VipInfo> VipCollectAttendancePoint() = 0;
  virtual Answer<Shared::VipInfo> VipCollectPayedEntryFee() = 0;
  virtual Answer<Shared::VipInfo> VipCollectAll() = 0;
  virtual Answer<Shared::Info_Exchange> GetInfo_Exchange() = 0;
  // The target amount is a Decimal and the gems are whole numbers. The answer has the type of
  // GetInfo_Exchange, so the same code can refresh the exchange view after either call.
  virtual Answer<Shared::Info_Exchange> ExchangeReq(rt::Decimal targetBC, int32_t sourceGem) = 0;
  virtual Answer<Shared::Mileage_Received_Vip> GetLastMonthMileage() = 0;
  virtual Answer<Shared::Payback_Personal> Payback_PersonalReq(int32_t paybackId,
                                                               bool receiveInstallments) = 0;
  virtual Answer<Shared::Response_User_Item> GetUserItem() = 0;
  virtual Answer<Shared::Base_Response> ProductExposure(int32_t productId) = 0;
  // Names the bundle first and then the product's place in its sequence. Both are int32_t, so a
  // swapped pair compiles.
  virtual Answer<Shared::Base_Response> ProductBundleExposure(int32_t bundleId,
                                                              int32_t sequentialProduct) = 0;
  virtual Answer<Shared::Base_Response> ProductDenyPopUp(int32_t productId) = 0;
  virtual Answer<Shared::WinnersTip> GetWinnersTip() = 0;
  // One operation serves two policy texts: true asks for one and false for the other, and both
  // arrive as a Policy record.
  virtual Answer<Shared::Policy> GetTOUORPP(bool isTou) = 0;
  virtual Answer<Shared::CashMine> CashMineGetInfo() = 0;
  virtual Answer<Shared::Members_Cash_Mine> CashMineGetLeaderBoard(int32_t mineIdx,
                                                                   int32_t groupId) = 0;
  // Takes the same mine and group pair as the leaderboard query and yields the same member record,
  // so the board can be redrawn from this answer. Mine comes before group in all three calls that
  // take the pair.
  virtual Answer<Shared::Members_Cash_Mine> CashMineMining(int32_t mineIdx, int32_t groupId) = 0;
  virtual Answer<Shared::Collect_Cash_Mine> Collect_Cash_Mine(int32_t mineIdx, int32_t groupId) = 0;
  virtual Answer<Shared::Info_Res_Vip_Cash_Bounce_Back> GetCashBounceBackInfo() = 0;
  virtual Answer<Shared::Info_Res_Vip_Cash_Bounce_Back_Pot> CashBounceBackPotInfo() = 0;
  virtual Answer<Shared::Info_Res_Vip_Cash_Bounce_Back_Next_Pot> CashBounceBackNextPotInfo() = 0;
  // The date is passed as text and not as the rt::DateTime used by Result_Game_Room, so the caller
  // hands over a string that identifies the pot.
  virtual Answer<Shared::Pot_Res_Vip_Cash_Bounce_Back_Claim> CashBounceBackClaim(
      rt::NStr potDateStr) = 0;
  virtual Answer<Shared::Res_Claim_Gift_Reward> ClaimGiftReward(Rewards rewards) = 0;
  // Takes a reward list like ClaimGiftReward, even though the parameter's name is singular. The
  // suffix is part of the operation's name; there is no ClaimTimeGift beside it.
  virtual Answer<Shared::Res_Claim_Gift_Reward> ClaimTimeGift_V2(Rewards reward) = 0;
  // The test operations are declared in all builds, so code that calls them compiles for Live too.
  // The refusal there shows up as a failed task, which callers have to handle at run time.
  virtual Answer<Shared::Base_Response> TestFunc() = 0;
  virtual Answer<Shared::GameStart> TestGame(int32_t seed) = 0;
  virtual Answer<Shared::Base_Response> Cheat_DeleteAccount(rt::NStr targetAccountUlid) = 0;
  virtual Answer<Shared::Base_Response> Cheat_SkipAttendance() = 0;
  virtual Answer<Shared::AdRefund> Cheat_ResetAdRefund() = 0;
};

// Implements the whole interface. A pure virtual left without an override would make this class
// abstract, so a forgotten method is a compile error wherever a client is constructed; the order
// of the descriptors in ClientCore has no such check in these declarations.
class LobbyServiceClient final : public ILobbyService {
 public:
  // One method descriptor per operation, in the interface's order; built once per client
  // and shared by its clones.
  struct ClientCore;

  // Builds the descriptors with the given serializer and keeps the options. The serializer is
  // chosen once here: Clone accepts none, so a different serializer needs a newly constructed
  // client.
  LobbyServiceClient(Corvel::Wire::ClientOptions options,
                     const eng::MessagePackSerializerOptions& serializer);
  // Gives up this client's share of the core. The descriptors live on while a clone, or anyone who
  // copied the pointer from Core(), still holds them.
  ~LobbyServiceClient() override;

  // A client with other options that shares this one's descriptors.
  std::shared_ptr<LobbyServiceClient> Clone(Corvel::Wire::ClientOptions options) const;
  // The reference is valid as long as this client is, so copy the options if they must outlive it.
  // There is no setter: other options mean another client, made with Clone.
  const Corvel::Wire::ClientOptions& Options() const { return options_; }
  // Returns the owning pointer by reference. Copying it keeps the descriptors alive beyond the
  // client, and comparing the pointers of two clients shows whether they share a core.
  const std::shared_ptr<const ClientCore>& Core() const { return core_; }

  // From here on the signatures repeat the interface, and override turns any mismatch into a
  // compile error. Answer, Rewards and the count maps are inherited aliases: in a definition
  // outside the class, a leading return type must be written LobbyServiceClient::Answer<...>,
  // while the parameters can use the short names.
  Answer<Shared::LobbyInfo> LobbyEnter(LOBBY_CLASSIFICATION_TYPE type) override;
  Answer<Shared::Lite_Lobby_Info> LobbyEnter_Lite(LOBBY_CLASSIFICATION_TYPE type) override;
  Answer<Shared::PushReward> ReceivePushReward(bool denyReward) override;
  Answer<Shared::NoticeList> GetNotice() override;
  Answer<Shared::LobbyEvent> GetLobbyEvent() override;
  Answer<Shared::LobbyQuest> GetLobbyQuest() override;
  Answer<Shared::LobbyQuest> GetLobbyAchieve() override;
  Answer<Shared::UserEvents> GetEventList() override;
  Answer<Shared::Complete_Lobby_Event> Complete_Lobby_Event(int32_t event_idx,
                                                            bool rewardDeny) override;
  Answer<Shared::Complete_Lobby_Event> Complete_Lobby_Event_V2(int32_t event_idx, bool rewardDeny,
                                                               int32_t subEvent_idx) override;
  Answer<Shared::Tickets_Raffle> GetTickets_Raffle(int32_t eventIdx) override;
  Answer<Shared::Tickets_Raffle> EnterRaffleEvent(int64_t ticketId) override;
  Answer<Shared::Reward_Claim_Raffle> Reward_Claim_Raffle(int32_t claimId) override;
  Answer<Shared::Base_Response> Reward_Claim_RaffleOffline(
      int32_t claimId, rt::Ref<Info_Raffle_Claim> claimInfo) override;
  Answer<Shared::Spin_Event_Mission_Roulette> EventRoulette(int32_t eventIndex,
                                                            int32_t rouletteKind) override;
  Answer<Shared::Complete_Lobby_Quest> Complete_Lobby_Quest(int32_t questIdx, int32_t subIdx,
                                                            bool rewardedAds) override;
  // Must be sent under its own name and descriptor. With the same signature as
  // Complete_Lobby_Quest, a body copied from that method and left unchanged would compile and call
  // the wrong operation.
  Answer<Shared::Complete_Lobby_Quest> Complete_Lobby_Quest_V2(int32_t questIdx, int32_t subIdx,
                                                               bool rewardedAds) override;
  Answer<Shared::Complete_Lobby_Seasonal> Complete_Lobby_Seasonal(int32_t questIdx,
                                                                  int32_t subIdx) override;
  Answer<Shared::Roulette_Res_Minigame_Component> GetMinigameComponentRoulette(
      MINIGAME_ID minigameId) override;
  Answer<Shared::Card_Res_Minigame_Component_Lucky> GetMinigameComponentLuckyCard(
      MINIGAME_ID minigameId) override;
  Answer<Shared::Bee_Res_Minigame_Component_Bumble> GetMinigameComponentBumbleBee(
      MINIGAME_ID minigameId) override;
  Answer<Shared::Slice_Res_Minigame_Component_Fruit> GetMinigameComponentFruitSlice(
      MINIGAME_ID minigameId) override;
  Answer<Shared::Gacha_Res_Minigame_Play> MinigamePlayGacha(MINIGAME_ID minigameId) override;
  Answer<Shared::Gacha_Res_Minigame_Play> MinigamePlayGacha_V2(MINIGAME_ID minigameId,
                                                               bool watchAds) override;
  Answer<Shared::Gacha_Res_Minigame_Play> MinigameGachaAdsReward(MINIGAME_ID minigameId,
                                                                 Rewards rewards) override;
  Answer<Shared::Bee_Res_Minigame_Play_Bumble> MinigameGetBumbleBeeAdsReward(
      MINIGAME_ID minigameId, rt::Ref<Component_Bumble_Bee> componentBee) override;
  Answer<Shared::Gacha_Res_Minigame_Play> MinigameGetFruitSliceAdsReward(
      MINIGAME_ID minigameId, int64_t minigamePlayTicketNumber, Rewards rewards) override;
  Answer<Shared::Bee_Res_Minigame_Play_Bumble> MinigamePlayBumbleBee(
      MINIGAME_ID minigameId, int32_t stage, int32_t componentCoord) override;
  Answer<Shared::Bee_Res_Minigame_Play_Bumble> MinigamePlayBumbleBee_V2(MINIGAME_ID minigameId,
                                                                        int32_t stage,
                                                                        int32_t componentCoord,
                                                                        bool watchAds) override;
  Answer<Shared::Slice_Res_Minigame_Start_Fruit> MinigameStartFruitSlice(
      MINIGAME_ID minigameId) override;
  Answer<Shared::Slice_Res_Minigame_Start_Fruit> MinigameStartFruitSlice_V2(MINIGAME_ID minigameId,
                                                                            bool watchAds) override;
  Answer<Shared::Slice_Res_Minigame_Clear_Fruit> MinigameClearFruitSlice(
      MINIGAME_ID minigameId, int64_t minigamePlayTicketNumber,
      rt::NList<int32_t> userGetComponentsIdx) override;
  Answer<Shared::Attendance_Basic> GetAttendanceInfo() override;
  Answer<Shared::Reward_Basic_Attendance> GetReward_Attendance(int32_t attandanceTemplate,
                                                               int32_t attandanceIndex,
                                                               int32_t attandanceDay,
                                                               bool receiveSkip) override;
  Answer<Shared::Reward_Basic_Attendance> GetReward_Attendance_V2(int32_t attandanceTemplate,
                                                                  int32_t attandanceIndex,
                                                                  int32_t attandanceDay,
                                                                  bool receiveSkip,
                                                                  bool watchedAds) override;
  Answer<Shared::Reward_Daily> GetReward_Daily() override;
  Answer<Shared::Reward_Ad_View> GetReward_Ad_View(rt::NStr adsSupply) override;
  Answer<Shared::Reward_Promo> CheckPromoCode(rt::NStr promoCode) override;
  Answer<Shared::Reward_Promo> UsePromoCode(rt::NStr promoCode, bool rewardGiveup) override;
  Answer<Shared::Reward_Promo> GetReferralReward(bool rewardGiveup) override;
  Answer<Shared::Reward_Level_Up> CheckReward_Level_Up() override;
  Answer<Shared::Reward_Level_Up> GetReward_Level_Up(bool rewardDeny) override;
  Answer<Shared::Reward_Level_Up> GetReward_Level_Up_V2(bool rewardDeny, bool watchedAds) override;
  // The same care applies here, as GetReward_Level_Up_V2 accepts identical arguments and yields
  // the same record.
  Answer<Shared::Reward_Level_Up> GetReward_Level_Up_V3(bool rewardDeny, bool watchedAds) override;
  Answer<Shared::ListLeague> GetLeagueList(LOBBY_CLASSIFICATION_TYPE type) override;
  Answer<Shared::League_Res_Quick_Result> GetQuickResultCashLeague(bool withSpinAndGo) override;
  Answer<Shared::Components_Res_Spin_And_Go> GetLeagueSpinAndGoComponents(
      int32_t leagueId) override;
  Answer<Shared::Result_Res_Spin_And_Go> GetLeagueResult_Spin_And_Go(rt::NStr roomId) override;
  Answer<Shared::Winners_Res_Spin_And_Go_Top> GetLeagueWinner_Spin_And_Go_Tops(
      int32_t leagueId) override;
  Answer<Shared::Game_In_Progress> GetGame_In_Progress() override;
  Answer<Shared::GameResume> GameResume(rt::NStr roomId) override;
  Answer<Shared::League_Res_Ads_For_Free_Entry> AdsForFreeEntryLeague(int32_t leagueId) override;
  Answer<Shared::MatchInfo> Match(int32_t leagueId, bool extraJoin) override;
  Answer<Shared::MatchInfo> MatchByAds(int32_t leagueId, int64_t adsId,
                                       rt::NStr adsSupply) override;
  // Takes the secret by value, so the client receives it for this call and has no field in which
  // to keep it.
  Answer<Shared::Base_Response> CheatClearMatchDatabase(Corvel::Wire::SecretText authKey) override;
  Answer<Shared::GameStart> TutorialGameStart(int32_t leagueId) override;
  Answer<Shared::GameEnd> TutorialGameEnd(rt::NStr roomId, int32_t score,
                                          rt::Ref<GameData> gameData, int32_t continueCount,
                                          AttributeCounts atts,
                                          AttainmentCounts missionAtts) override;
  Answer<Shared::Complete_Res_Tutorial> TutorialComplete(bool skip) override;
  Answer<Shared::Update_Res_Tutorial> TutorialStepUpdate(TutorialStep tutorialStep) override;
  Answer<Shared::GameStart> PracticeGameStart(int32_t leagueId) override;
  Answer<Shared::GameStart> FriendGameStart(int32_t leagueId, int32_t capacity) override;
  Answer<Shared::GameStart> FriendGameJoin(rt::NStr inviteCode) override;
  Answer<Shared::GameStart> FreeRollGameStart(int32_t leagueId) override;
  // Of the three End methods with identical parameters, this one must use the free roll
  // descriptor; nothing in the types would reveal a mix-up.
  Answer<Shared::GameEnd> FreeRollGameEnd(rt::NStr roomId, int32_t score,
                                          rt::Ref<GameData> gameData, int32_t continueCount,
                                          AttributeCounts atts,
                                          AttainmentCounts missionAtts) override;
  // The method hides the record of the same name throughout this class as well, which is why
  // Shared:: is needed on the overrides that yield a GameStart.
  Answer<Shared::GameStart> GameStart(rt::NStr roomId) override;
  Answer<Shared::GameStart> GameQuickStart(rt::NStr roomId) override;
  Answer<Shared::GameStart> GameQuickStartByAds(rt::NStr roomId, int64_t adsId,
                                                rt::NStr adsSupply) override;
  Answer<Shared::Base_Response> GameStartCheck(rt::NStr roomId) override;
  Answer<Shared::GameEnd> GameEnd(rt::NStr roomId, int32_t score, rt::Ref<GameData> gameData,
                                  int32_t continueCount, AttributeCounts atts,
                                  AttainmentCounts missionAtts) override;
  Answer<Shared::Collect> Collect(rt::NStr roomId) override;
  Answer<Shared::Collect> Collect_V2(rt::NStr roomId, bool watchAds) override;
  Answer<Shared::Collect> CollectAll() override;
  Answer<Shared::Collect> PreCollectAll() override;
  Answer<Shared::Refund> Refund(rt::NStr roomId) override;
  Answer<Shared::AdRefund> RefundByAd(rt::NStr roomId) override;
  Answer<Shared::Elo_Game_Room_Avg> Elo_Game_Room_Avg(int32_t leagueId, rt::NStr roomId) override;
  Answer<Shared::List_Game_Room_Result_Info> Result_Game_Room(int32_t finTimeType,
                                                              rt::DateTime finTime) override;
  Answer<Shared::Detail_Game_Room_Result> Detail_Game_Room_Result(rt::NStr roomId,
                                                                  int32_t paging) override;
  Answer<Shared::Base_Response> Result_Game_RoomNoticeCompleted(rt::NStr roomId) override;
  Answer<Shared::Info_Corvel_Tour> Info_Corvel_Tour() override;
  Answer<Shared::Detail_Corvel_Tour> Detail_Corvel_Tour(int32_t corvelTourId) override;
  Answer<Shared::Reward_Corvel_Tour> CorvelTourGetReward(int32_t corvelTourId) override;
  Answer<Shared::NoticeInfo> Info_Get_Notice() override;
  Answer<Shared::Data_Game_Replay> GetReplayData(rt::NStr replayIndex) override;
  Answer<Shared::Base_Response> ReplayResult(rt::NStr replayIndex, int32_t errorCode) override;
  Answer<Shared::Profile_Res_User> GetProfile_User(rt::NStr targetAccountUlid) override;
  Answer<Shared::Base_Response> Support(rt::NStr email, rt::NStr text) override;
  Answer<Shared::Base_Response> HelpUsImprove(rt::NStr text) override;
  Answer<Shared::Info_User_GEO> GetInfo_User_GEO() override;
  Answer<Shared::Base_Response> UpdateInfo_User_GEO(rt::NStr country, rt::NStr state,
                                                    bool isCert) override;
  Answer<Shared::Base_Response> UpdateInfo_User_GEO_v2(rt::Ref<GEOInfo> geoInfo) override;
  Answer<Shared::Info_Withdrawal> Account_UnregInfo() override;
  Answer<Shared::Account_Unreg> Account_Unreg(rt::NStr email) override;
  Answer<Shared::MyWallet> GetMyWallet() override;
  Answer<Shared::Reward_Rate> SetRateUs() override;
  Answer<Shared::Base_Response> SetFAQAnswer(rt::NStr faqCategory, rt::NStr faqQuestion,
                                             bool like) override;
  Answer<Shared::Base_Response> ClearReddot(RedDotType dotType) override;
  Answer<Shared::VipInfo> VipInfo() override;
  Answer<Shared::Info_Vip_Tier_Down> VipTierDownWarning() override;
  Answer<Shared::VipInfo> VipCollectAttendancePoint() override;
  Answer<Shared::VipInfo> VipCollectPayedEntryFee() override;
  Answer<Shared::VipInfo> VipCollectAll() override;
  Answer<Shared::Info_Exchange> GetInfo_Exchange() override;
  Answer<Shared::Info_Exchange> ExchangeReq(rt::Decimal targetBC, int32_t sourceGem) override;
  Answer<Shared::Mileage_Received_Vip> GetLastMonthMileage() override;
  Answer<Shared::Payback_Personal> Payback_PersonalReq(int32_t paybackId,
                                                       bool receiveInstallments) override;
  Answer<Shared::Response_User_Item> GetUserItem() override;
  Answer<Shared::Base_Response> ProductExposure(int32_t productId) override;
  Answer<Shared::Base_Response> ProductBundleExposure(int32_t bundleId,
                                                      int32_t sequentialProduct) override;
  Answer<Shared::Base_Response> ProductDenyPopUp(int32_t productId) override;
  Answer<Shared::WinnersTip> GetWinnersTip() override;
  Answer<Shared::Policy> GetTOUORPP(bool isTou) override;
  Answer<Shared::CashMine> CashMineGetInfo() override;
  Answer<Shared::Members_Cash_Mine> CashMineGetLeaderBoard(int32_t mineIdx,
                                                           int32_t groupId) override;
  Answer<Shared::Members_Cash_Mine> CashMineMining(int32_t mineIdx, int32_t groupId) override;
  Answer<Shared::Collect_Cash_Mine> Collect_Cash_Mine(int32_t mineIdx, int32_t groupId) override;
  Answer<Shared::Info_Res_Vip_Cash_Bounce_Back> GetCashBounceBackInfo() override;
  Answer<Shared::Info_Res_Vip_Cash_Bounce_Back_Pot> CashBounceBackPotInfo() override;
  Answer<Shared::Info_Res_Vip_Cash_Bounce_Back_Next_Pot> CashBounceBackNextPotInfo() override;
  Answer<Shared::Pot_Res_Vip_Cash_Bounce_Back_Claim> CashBounceBackClaim(
      rt::NStr potDateStr) override;
  Answer<Shared::Res_Claim_Gift_Reward> ClaimGiftReward(Rewards rewards) override;
  Answer<Shared::Res_Claim_Gift_Reward> ClaimTimeGift_V2(Rewards reward) override;
  // The build check for this and the other test operations belongs in their bodies, since the
  // declarations are the same in all builds. It has to come before the send, so that a refused
  // call leaves nothing on the wire.
  Answer<Shared::Base_Response> TestFunc() override;
  Answer<Shared::GameStart> TestGame(int32_t seed) override;
  Answer<Shared::Base_Response> Cheat_DeleteAccount(rt::NStr targetAccountUlid) override;
  Answer<Shared::Base_Response> Cheat_SkipAttendance() override;
  Answer<Shared::AdRefund> Cheat_ResetAdRefund() override;

 private:
  // Used for cloning: it takes over an existing core and builds no descriptors. Being private, it
  // keeps outside code from pairing options with an arbitrary core, and it also means
  // std::make_shared cannot call it, so the object has to be created inside a member.
  LobbyServiceClient(Corvel::Wire::ClientOptions options, std::shared_ptr<const ClientCore> core);

  // Belongs to this client alone, so two clones can run with different options at the same time.
  Corvel::Wire::ClientOptions options_;
  // Shared with clones and const, so no client can alter the descriptors another one is using. A
  // shared_ptr can hold the type while it is merely declared, which keeps the descriptors'
  // definition out of this header.
  std::shared_ptr<const ClientCore> core_;
};

}  // namespace Corvel::Shared
