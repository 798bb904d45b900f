// What the two handlers that start a new match from the lobby share: the checks before a
// start (currency, category with free entry and rewarded adverts, cash permission and
// location), the start request for each league category, the reaction to every start error
// (error box, money-shortage popup, silent return) and the hand-over of a started game to
// the game context. The subclasses choose the checks and their order and report the outcome.
//
// Every operation is a task of its own that holds what it needs (no member coroutine runs on
// a bare handler); the handler object only keeps the entry point of the current handling.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "data/tables/location_tables.h"
#include "engine/runtime/decimal.h"
#include "engine/tasks/task.h"
#include "events/queue/event_base.h"
#include "events/queue/event_catalogue.h"
#include "net/protocol/error_code.h"
#include "net/protocol/reward_records.h"

namespace Corvel::Data {
class LeagueInfo;
}
namespace Corvel::Shared {
struct GameStart;
struct MatchInfo;
struct Result_Res_Spin_And_Go;
struct rakeback_product;
}  // namespace Corvel::Shared

namespace Corvel::Outgame::Event {

class EnterGameCore {
 public:
  using LeagueRef = std::shared_ptr<Data::LeagueInfo>;
  using EntryPoint = Event_Enter_Game::EntryPoint;

  struct StartGameResult {
    rt::Ref<Shared::MatchInfo> MatchInfo;
    rt::Ref<Shared::GameStart> GameStart;
  };

  // The test game seed of the testers' options (0 in live builds), filled at start-up.
  static void SetTestGameSeedSource(std::function<int32_t()> source);
  static int32_t TestGameSeed();

  static Shared::GPS_CERT_LOCATION GetEnterGameGpsCertLocation(
      Data::AllowLocationContentsType leagueContentsType);
  static rt::Decimal GetCurrentRakebackAccum();

  static eng::task::Task<bool> CheckCurrency(LeagueRef leagueInfo);
  static eng::task::Task<bool> HasEnoughLeagueReward(LeagueRef leagueInfo);
  static eng::task::Task<bool> CheckCategory(LeagueRef leagueInfo, int64_t preShownAdsId,
                                             std::function<void(int64_t)> onFreeEntryComplete);
  static eng::task::Task<bool> CanEnterFreeEntryState(
      LeagueRef leagueInfo, int64_t preShownAdsId,
      std::function<void(int64_t)> onFreeEntryComplete);
  static eng::task::Task<bool> CheckContentsRestriction(LeagueRef leagueInfo);

  // The entry point is the handling's: a matching refused for a short fee names it to the
  // money-shortage popup.
  static eng::task::Task<StartGameResult> ReqStartGame(LeagueRef leagueInfo, int64_t adsId,
                                                       EntryPoint entryPoint);
  static eng::task::Task<rt::Ref<Shared::MatchInfo>> TryMatchGame(LeagueRef leagueInfo,
                                                                  EntryPoint entryPoint);
  static eng::task::Task<rt::Ref<Shared::GameStart>> StartGame(
      rt::Ref<Shared::MatchInfo> matchInfo);
  static eng::task::Task<rt::Ref<Shared::GameStart>> StartTutorialLeague(LeagueRef leagueInfo);
  static eng::task::Task<rt::Ref<Shared::GameStart>> StartGameNoMatch(LeagueRef leagueInfo);
  static eng::task::Task<rt::Ref<Shared::GameStart>> StartGameFreeRoll(LeagueRef leagueInfo);
  static eng::task::Task<rt::Ref<Shared::GameStart>> StartGameByAds(LeagueRef leagueInfo,
                                                                    int64_t adsId);

  // The money-shortage popup for the league, after an awaited wallet refresh.
  static eng::task::Task<void> ShowNotEnoughCurrencyMoveShop(LeagueRef leagueInfo,
                                                             EntryPoint entryPoint);
  static eng::task::Task<void> AwaitRakebackCollect(rt::Ref<Shared::rakeback_product> product);
  // The league list and wallet refreshes, then the error box of the code, awaited.
  static eng::task::Task<void> ShowErrorBox(Shared::ErrorCode code);

  // The base's reaction to a start answer: SUCCESS, or the answer's code after its reaction.
  static eng::task::Task<Shared::ErrorCode> BaseGameStartError(LeagueRef leagueInfo,
                                                               rt::Ref<Shared::GameStart> gameStart,
                                                               EntryPoint entryPoint);
  // Hands a started game to the game context; the error reaction is the caller's.
  static eng::task::Task<Shared::ErrorCode> HandOver(
      LeagueRef leagueInfo, rt::Ref<Shared::GameStart> gameStart,
      rt::Ref<Shared::Result_Res_Spin_And_Go> spinAndGoResult);
};

template <class T>
class Base_Handler_Enter_Game_Handler : public Base_Handler<T>, public EnterGameCore {
 public:
  void SetEntryPoint(EntryPoint entryPoint) { _entryPoint = entryPoint; }
  EntryPoint CurrentEntryPoint() const { return _entryPoint; }

  // The reaction to the start answer; the quick start has its own.
  virtual eng::task::Task<Shared::ErrorCode> HandleGameStartError(
      LeagueRef leagueInfo, rt::Ref<Shared::GameStart> gameStart) {
    return BaseGameStartError(std::move(leagueInfo), std::move(gameStart), _entryPoint);
  }

  // The error reaction, then the hand-over: SUCCESS when the game was handed over.
  static eng::task::Task<Shared::ErrorCode> HandleGameStart(
      std::shared_ptr<Base_Handler_Enter_Game_Handler> self, LeagueRef leagueInfo,
      rt::Ref<Shared::GameStart> gameStart,
      rt::Ref<Shared::Result_Res_Spin_And_Go> spinAndGoResult) {
    const Shared::ErrorCode error = co_await self->HandleGameStartError(leagueInfo, gameStart);
    if (error != Shared::ErrorCode::SUCCESS) co_return error;
    co_return co_await HandOver(std::move(leagueInfo), std::move(gameStart),
                                std::move(spinAndGoResult));
  }

 private:
  EntryPoint _entryPoint = EntryPoint::LeagueTab;
};

}  // namespace Corvel::Outgame::Event
