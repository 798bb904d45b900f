// The game context: the process-wide record of the game being played or watched. It holds the
// mode (a scored match, a replay or a tutorial), the game-start record and the continue count
// of the current game, its reserved game end, and the game implementation through which the
// session reaches the game's module, its local save, its continued data and its replay data.
//
// Starting: StartMatch, StartReplay and StartTutorial set the mode and ask the state machine
// to enter the game; at app start ProcContinueGame decides between resending a reserved end,
// continuing the local save, ending the room as forfeited and starting it afresh.
//
// Ending: RequestGameEnd reserves the end (memory and the "ReserveData" file) and sends it
// through the mode. Only an accepted end deletes the reserve and continue files and queues an
// end-game event that the lobby raises through FlushEventQueue when it is entered. While one
// end is being sent a second request reserves anew but starts no send (the first answer
// decides): when that answer accepted the end of the same room, the second is settled from it
// (its callbacks hear that answer) and nothing more is sent; otherwise it goes out then.
// Without a connection the failure callback runs and the reserve stays for the start-up check.
//
// The implementations and the state machine live above this library: the application
// installs the implementation maker (SetGameImplMaker), the lobby-tab hook (SetLobbyTabHook)
// and the enter-game hook (SetEnterGameHook).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/task.h"
#include "foundation/core/singleton.h"
#include "games/session/common/game_records.h"
#include "net/protocol/base_response.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/lobby_records.h"

namespace Corvel::GameLogic::Common {
class ICorvelModule;
}

namespace Corvel::Outgame::Event {
class IEvent;
}

namespace Corvel::Game {

// What the session asks of a game.
class IGameImpl {
 public:
  virtual ~IGameImpl() = default;
  // A new game-logic module of the game.
  virtual std::shared_ptr<GameLogic::Common::ICorvelModule> GetModule() = 0;
  // Forgets the held game record(s).
  virtual void Reset() = 0;
  // Holds the game record decoded from the shared record's bytes; the decoder's error reaches
  // the caller.
  virtual void SetReplayData(const Shared::GameData& shared) = 0;
  // Holds the record of the room's saved local game; none when nothing is saved. A save that
  // does not decode raises.
  virtual void SetData_Continue(const std::string& roomId) = 0;
  virtual bool IsExistLocalData(const std::string& roomId) = 0;
  // Stores a fresh game under the room id.
  virtual void Save(const std::string& roomId) = 0;
  virtual void SetGameData(const Shared::GameData& shared, bool clearLogs) = 0;
  // The game record of the running game as the shared record, none without one.
  virtual std::shared_ptr<Shared::GameData> SharedGameData() const = 0;
};

enum class eGameModeType : int32_t { Match = 0, Replay = 1, Tutorial = 2 };

// The game end handed to a mode.
struct GameEndData {
  Param_End_Game EndGameReserveData;
  bool IsSkipTutorial = false;
};

// A mode's answer: the response (empty when none came) and, by its kind, the game-end or the
// tutorial-completion record it is.
struct ModeResponse {
  rt::Ref<Shared::Base_Response> Response;
  rt::Ref<Shared::GameEnd> GameEnd;
  rt::Ref<Shared::Complete_Res_Tutorial> TutorialComplete;

  bool IsSuccess() const { return Response && Response->errorCode == Shared::ErrorCode::SUCCESS; }
};

using GameEndAnswer = eng::task::Task<ModeResponse>;

class IMode {
 public:
  virtual ~IMode() = default;
  virtual eGameModeType Type() const = 0;
  // The server's answer to the end (empty when none came).
  virtual GameEndAnswer ReqGameEnd(GameEndData data) = 0;
};

// A scored match: the end goes out as "TutorialGameEnd" for the tutorial league (4),
// "FreeRollGameEnd" for free rolls (8) and "GameEnd" otherwise.
class Match final : public IMode {
 public:
  Match(Shared::LEAGUE_CATEGORY category,
        std::shared_ptr<Shared::Result_Res_Spin_And_Go> spinResult)
      : LeagueCategory(category), Result_Spin_And_Go(std::move(spinResult)) {}
  eGameModeType Type() const override { return eGameModeType::Match; }
  GameEndAnswer ReqGameEnd(GameEndData data) override;

  Shared::LEAGUE_CATEGORY LeagueCategory;
  std::shared_ptr<Shared::Result_Res_Spin_And_Go> Result_Spin_And_Go;
};

// A finished game watched again: nothing is sent.
class Replay final : public IMode {
 public:
  Replay() = default;
  explicit Replay(std::string roomId,
                  std::shared_ptr<Shared::Detail_Game_Room_Result> resultDetail = nullptr)
      : ReplayRoomId(std::move(roomId)), ReplayResultDetail(std::move(resultDetail)) {}
  eGameModeType Type() const override { return eGameModeType::Replay; }
  GameEndAnswer ReqGameEnd(GameEndData data) override;

  std::string ReplayRoomId;
  // The watched room's result record, as the leaderboard that started the replay held it.
  std::shared_ptr<Shared::Detail_Game_Room_Result> ReplayResultDetail;
  int64_t ReplayTargetTimeMS = 0;
};

// A tutorial game: its end is the tutorial completion, with the skip flag.
class Tutorial final : public IMode {
 public:
  // A tutorial mode with IsTutorial set.
  static std::shared_ptr<Tutorial> CreateTutorial(bool isHowToPlay);
  eGameModeType Type() const override { return eGameModeType::Tutorial; }
  GameEndAnswer ReqGameEnd(GameEndData data) override;

  bool IsTutorial = false;
  bool IsHowToPlay = false;
};

struct Info_Game_Start {
  std::shared_ptr<Shared::GameStart> GameStartResponse;
  int32_t ContinueCount = 0;

  void SetGameStartResponse(std::shared_ptr<Shared::GameStart> response) {
    GameStartResponse = std::move(response);
  }
  void SetContinue(int32_t count) { ContinueCount = count; }
};

struct Info_Game_End {
  bool IsSent = false;
  // Counts the reservations, so that an accepted send knows whether a newer end took the file.
  uint64_t Serial = 0;
  // The reserved end, or none.
  std::shared_ptr<Param_End_Game> EndGameData;
  // The room whose end the server accepted since the game started, and its answer: a later
  // end of that room is answered with it and not sent again.
  std::string AcceptedRoomId;
  std::optional<ModeResponse> Accepted;

  // Keeps a new end (not yet sent) and writes it to the reserve file.
  void Reserve(const std::string& roomId, int32_t score, rt::Ref<Shared::GameData> gameData,
               ResultAttrMap resultAttrs, MissionAttrMap missionAttrs, int32_t continueCount);
  bool CanSend() const { return EndGameData && !IsSent; }
};

class Context_Game : public ::Util::Runtime::Singleton<Context_Game> {
 public:
  using GameImplMaker = std::function<std::shared_ptr<IGameImpl>()>;
  // Told when a game starts: true when the lobby is to come back to the tab it shows now (a
  // replay), false when it is to open on no tab (Max).
  using LobbyTabHook = std::function<void(bool keepCurrentTab)>;
  using CompleteCallback = std::function<void()>;
  using FailCallback = std::function<void()>;
  // The world record (none when the answer names no holder) and the personal record.
  using RecordCallback =
      std::function<void(const std::optional<Info_World_Record>&, const Info_Personal_Record&)>;

  // Installed by the application at start-up (and by tests); the context takes its first
  // implementation from the maker when it is created.
  static void SetGameImplMaker(GameImplMaker maker);
  static void SetLobbyTabHook(LobbyTabHook hook);
  // Asks the state machine to enter the game scene.
  static void SetEnterGameHook(std::function<void()> enterGame);
  // A new implementation from the installed maker (none without one).
  static std::shared_ptr<IGameImpl> MakeGameImpl();

  Info_Game_Start& GameStart() { return _gameStart; }
  Info_Game_End& GameEnd() { return _gameEnd; }
  // The current game-start response, or none.
  const std::shared_ptr<Shared::GameStart>& GameStartResponse() const {
    return _gameStart.GameStartResponse;
  }

  const std::shared_ptr<IMode>& Mode() const { return _mode; }
  // The start record's room id; "" without one.
  std::string RoomId() const;
  bool IsReplay() const { return _mode && _mode->Type() == eGameModeType::Replay; }
  bool IsTutorial() const;
  bool IsEnterByGameGuide() const;
  bool IsTutorialLeague() const;
  // The mode when it is a T, else none.
  template <class T>
  std::shared_ptr<T> GetMode() const {
    return std::dynamic_pointer_cast<T>(_mode);
  }
  template <class T>
  std::shared_ptr<T> GetGameImpl() const {
    return std::dynamic_pointer_cast<T>(_gameImpl);
  }

  void SetMode(std::shared_ptr<IMode> mode) { _mode = std::move(mode); }
  void SetGameImpl(std::shared_ptr<IGameImpl> impl) { _gameImpl = std::move(impl); }
  const std::shared_ptr<IGameImpl>& GetGameImpl() const { return _gameImpl; }
  std::shared_ptr<GameLogic::Common::ICorvelModule> GetModule() const;

  // A fresh local save of the room's game; nothing for an empty room id.
  void SaveCurrentGame(const std::string& roomId);
  // Forgets the start and end data and the implementation's records.
  void ResetCache();

  // A scored match: writes the continue file (count 0) and a fresh local save of the room,
  // asks the lobby to open on no tab, and enters the game.
  void StartMatch(Shared::LEAGUE_CATEGORY category,
                  std::shared_ptr<Shared::Result_Res_Spin_And_Go> spinResult,
                  std::shared_ptr<Shared::GameStart> gameStart);
  // A replay of the record: false, with "StartReplay::Deserialize Fail \n{0}" logged and the
  // game not entered, when the record does not decode (the mode stays the new replay).
  // The replay mode keeps the room's result record it was started from.
  bool StartReplay(const Shared::GameData& data, const std::string& roomId = {},
                   std::shared_ptr<Shared::Detail_Game_Room_Result> resultDetail = nullptr);
  void StartTutorial(bool isHowToPlay);

  // Continue handling at app start.
  void SaveContinueCount(const std::string& roomId);
  Data_Game_Continue UpdateData_Continue(const std::string& roomId);
  // Continues the room's local save (count raised by 1); a save that does not decode logs
  // "StartContinueGame::Deserialize Fail \n{0}" and enters nothing.
  // True when the game was entered.
  bool StartContinueGame(const Shared::Game_In_Progress& progress, const rt::DateTime& expireDate);
  // True when the game scene is to be loaded.
  eng::task::Task<bool> ProcContinueGame(Shared::Game_In_Progress progress,
                                         Shared::GameResume resume);

  // Reserves and sends the end of the current game. In a replay or a game-guide tutorial it
  // does nothing. The callbacks run on the answer: completion (then the record callback for a
  // game end) on success, failure on an error answer, no answer or no connection.
  void RequestGameEnd(int32_t score, rt::Ref<Shared::GameData> gameData, ResultAttrMap resultAttrs,
                      MissionAttrMap missionAttrs, CompleteCallback onComplete,
                      RecordCallback onRecord, bool isSkipTutorial, bool showGuidePopup,
                      FailCallback onFail);
  // Sends a reserved or forfeited end as a match of the category; the context's mode stays.
  GameEndAnswer RequestGameEnd(Shared::LEAGUE_CATEGORY category, Param_End_Game record);
  // Whether a reserved end of the in-progress room was found (and resent; an accepted resend
  // deletes the reserve and continue files). A reserve marked accepted is not sent again: its
  // files are deleted again.
  eng::task::Task<bool> IsExistReservedEndGameData(Shared::Game_In_Progress progress);
  // Whether an end is being sent now.
  bool IsSendingGameEnd() const { return _sending; }

  // The game instances call this just before they leave the game.
  void OnBackToLobby() { ReserveReplayGameEndEvent(); }
  // Once per replay: queues an end-game event with the replay's room id.
  void ReserveReplayGameEndEvent();
  // Raises the queued events, oldest first, on the event manager and empties the queue.
  void FlushEventQueue();
  std::size_t QueuedEventCount() const;
  // Shows the "game_end" interstitial once six or more games were played, then calls back.
  void ShowGameEndInterstitialAd(std::function<void()> callback);

 private:
  friend class ::Util::Runtime::Singleton<Context_Game>;
  Context_Game();

  static eng::task::Task<void> ReqGameEndInternal(CompleteCallback onComplete,
                                                  RecordCallback onRecord, FailCallback onFail,
                                                  bool isSkipTutorial, bool showGuidePopup);
  // What the server said to a sent end: the room sent, and the accepting answer (none for a
  // refused, lost or unsent end).
  struct SentGameEnd {
    std::string roomId;
    std::optional<ModeResponse> accepted;
  };
  static eng::task::Task<SentGameEnd> SendReservedGameEnd(CompleteCallback onComplete,
                                                          RecordCallback onRecord,
                                                          FailCallback onFail, bool isSkipTutorial,
                                                          bool showGuidePopup);
  // A game end requested while another was being sent: it goes out once that one is answered,
  // unless that answer accepted the end of the same room.
  struct PendingGameEnd {
    CompleteCallback onComplete;
    RecordCallback onRecord;
    FailCallback onFail;
    bool isSkipTutorial = false;
    bool showGuidePopup = false;
    std::string roomId;
    // The reservation it made.
    uint64_t serial = 0;
  };
  // The waiting end of the room whose end the server has just accepted: its callbacks hear that
  // answer, the room's files go, and nothing more is sent.
  static void SettleFromAccepted(PendingGameEnd pending, const ModeResponse& accepted);
  // The same for an end of a room whose end was accepted earlier, on the next frame (as a sent
  // end's callbacks never run inside the request).
  static eng::task::Task<void> SettleLater(PendingGameEnd pending, ModeResponse accepted);
  static eng::task::Task<void> ShowGameEndInterstitial(std::function<void()> callback);
  // The server has the room's end: its reserve and continue files go. A file that cannot be
  // deleted is reported, and a reserve left behind is marked accepted, so that the next start
  // does not send that end again.
  static void ForgetAcceptedEnd(const std::string& roomId);
  void Queue(std::shared_ptr<Outgame::Event::IEvent> event);
  void EnterGame();
  void SetLobbyTab(bool keepCurrentTab);

  Info_Game_Start _gameStart;
  Info_Game_End _gameEnd;
  std::shared_ptr<IMode> _mode;
  std::shared_ptr<IGameImpl> _gameImpl;
  std::deque<std::shared_ptr<Outgame::Event::IEvent>> _gameContextEventQueue;
  bool _sending = false;
  std::optional<PendingGameEnd> _pendingEnd;
};

}  // namespace Corvel::Game
