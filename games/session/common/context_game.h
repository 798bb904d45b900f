// The game context: the process-wide record of the game being played or watched. It holds the
// game-start response, the end data of the last finished game, the mode (a match, a replay or
// a tutorial) and the game implementation through which the session reaches the game's
// module, its saved and continued data and its replay data.
//
// The implementations themselves live with the game scenes above this library; the context
// asks for its first one through the maker the application installs (SetGameImplMaker), and
// tells the lobby which tab the next lobby should open on through SetLobbyTabHook.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/core/singleton.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/lobby_records.h"

namespace Corvel::GameLogic::Common {
class ICorvelModule;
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
  // Holds the record of the room's saved local game; none when nothing is saved.
  virtual void SetData_Continue(const std::string& roomId) = 0;
  virtual bool IsExistLocalData(const std::string& roomId) = 0;
  // Stores a fresh game under the room id.
  virtual void Save(const std::string& roomId) = 0;
  virtual void SetGameData(const Shared::GameData& shared, bool clearLogs) = 0;
  // The game record of the running game as the shared record, none without one.
  virtual std::shared_ptr<Shared::GameData> SharedGameData() const = 0;
};

enum class eGameModeType : int32_t { Match = 0, Replay = 1, Tutorial = 2 };

class Base_Game_Mode {
 public:
  virtual ~Base_Game_Mode() = default;
  virtual eGameModeType Type() const = 0;
};

class Match final : public Base_Game_Mode {
 public:
  Match(Shared::LEAGUE_CATEGORY category, std::shared_ptr<Shared::Result_Res_Spin_And_Go> spinResult)
      : Category(category), Result_Spin_And_Go(std::move(spinResult)) {}
  eGameModeType Type() const override { return eGameModeType::Match; }

  Shared::LEAGUE_CATEGORY Category;
  std::shared_ptr<Shared::Result_Res_Spin_And_Go> Result_Spin_And_Go;
};

class Replay final : public Base_Game_Mode {
 public:
  eGameModeType Type() const override { return eGameModeType::Replay; }
};

class Tutorial final : public Base_Game_Mode {
 public:
  // A tutorial mode with IsTutorial set.
  static std::shared_ptr<Tutorial> CreateTutorial(bool isHowToPlay);
  eGameModeType Type() const override { return eGameModeType::Tutorial; }

  bool IsTutorial = false;
  bool IsHowToPlay = false;
};

struct Info_Game_Start {
  std::shared_ptr<Shared::GameStart> GameStartResponse;
};

struct Info_Game_End {
  // The game record of the last finished game, or none.
  std::shared_ptr<Shared::GameData> EndGameData;
};

class Context_Game : public ::Util::Runtime::Singleton<Context_Game> {
 public:
  using GameImplMaker = std::function<std::shared_ptr<IGameImpl>()>;
  // Told when a mode starts: true for a replay (the lobby keeps its current tab), false for a
  // match or a tutorial (no tab requested).
  using LobbyTabHook = std::function<void(bool replay)>;

  // Installed by the application at start-up (and by tests); the context takes its first
  // implementation from it when it is created.
  static void SetGameImplMaker(GameImplMaker maker);
  static void SetLobbyTabHook(LobbyTabHook hook);

  Info_Game_Start& GameStart() { return _gameStart; }
  Info_Game_End& GameEnd() { return _gameEnd; }
  // The current game-start response, or none.
  const std::shared_ptr<Shared::GameStart>& GameStartResponse() const { return _gameStart.GameStartResponse; }

  const std::shared_ptr<Base_Game_Mode>& Mode() const { return _mode; }
  bool IsReplay() const { return _mode && _mode->Type() == eGameModeType::Replay; }
  bool IsTutorial() const;
  // The mode when it is a T, else none.
  template <class T>
  std::shared_ptr<T> GetMode() const {
    return std::dynamic_pointer_cast<T>(_mode);
  }

  // Stores the mode and tells the lobby hook of its start.
  void SetMode(std::shared_ptr<Base_Game_Mode> mode);
  void SetGameImpl(std::shared_ptr<IGameImpl> impl) { _gameImpl = std::move(impl); }
  const std::shared_ptr<IGameImpl>& GetGameImpl() const { return _gameImpl; }

  // Forgets the start and end data and the implementation's records.
  void ClearCache();
  // Resets the cache, switches to replay mode and hands the record to the implementation to
  // play back. False (and nothing started) without an implementation; a record that does
  // not decode raises the decoder's error, leaving the context in replay mode with no data.
  bool StartReplay(const Shared::GameData& data);

 private:
  friend class ::Util::Runtime::Singleton<Context_Game>;
  Context_Game();

  Info_Game_Start _gameStart;
  Info_Game_End _gameEnd;
  std::shared_ptr<Base_Game_Mode> _mode;
  std::shared_ptr<IGameImpl> _gameImpl;
};

}  // namespace Corvel::Game
