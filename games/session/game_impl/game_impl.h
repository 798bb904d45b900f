// The game implementations through which the game context reaches a game: its module, its
// saved and continued data and its replay data. The build's game code picks the
// implementation, one per game: game type 1 (ROZED) gives RozedGameImpl, 2 (SOLITAIRE)
// SolitaireGameImpl, 3 (BUBBLE) BubbleGameImpl and 4 (YACHT, the five-dice game's code
// "Yacht") YachtGameImpl.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/client/game_code.h"
#include "games/session/bubble/data/bubble_save_game_data.h"
#include "games/session/common/context_game.h"

namespace Corvel::GameLogic::Rozed {
struct GameData;
}
namespace Corvel::GameLogic::Solitaire {
struct GameData;
struct Data_Initialize;
}  // namespace Corvel::GameLogic::Solitaire
namespace Corvel::GameLogic::Yacht {
struct GameData;
struct Data_Initialize;
}  // namespace Corvel::GameLogic::Yacht

namespace Corvel::App {

class GameImpl : public Game::IGameImpl {};

class RozedGameImpl final : public GameImpl {
 public:
  std::shared_ptr<GameLogic::Common::ICorvelModule> GetModule() override;
  void Reset() override { RozedGameData.reset(); }
  void SetReplayData(const Shared::GameData& shared) override;
  void SetData_Continue(const std::string& roomId) override;
  bool IsExistLocalData(const std::string& roomId) override;
  // Stores the held record under the room; without one, the record of a new match made by the
  // Rozed session's match builder (nothing stored while none is installed).
  void Save(const std::string& roomId) override;
  using NewMatchMaker = std::function<std::shared_ptr<GameLogic::Rozed::GameData>()>;
  static void SetNewMatchMaker(NewMatchMaker maker);
  void SetGameData(const Shared::GameData& shared, bool clearLogs) override;
  std::shared_ptr<Shared::GameData> SharedGameData() const override;

  std::shared_ptr<GameLogic::Rozed::GameData> RozedGameData;
};

// The recorded game of a replay (BubbleGameData) and the running game's state
// (BubbleLocalGameData), which the game screen builds or continues and the local save keeps.
class BubbleGameImpl final : public GameImpl, public Game::Bubble::IBubbleRunningGame {
 public:
  std::shared_ptr<GameLogic::Common::ICorvelModule> GetModule() override;
  void Reset() override {
    BubbleGameData.reset();
    BubbleLocalGameData.reset();
  }
  void SetReplayData(const Shared::GameData& shared) override;
  void SetData_Continue(const std::string& roomId) override;
  bool IsExistLocalData(const std::string& roomId) override;
  // The bubble shooter saves as it plays: nothing here.
  void Save(const std::string&) override {}
  void SetGameData(const Shared::GameData& shared, bool clearLogs) override;
  // The running game's record when a game runs, else the recorded one.
  std::shared_ptr<Shared::GameData> SharedGameData() const override;
  std::shared_ptr<GameLogic::Bubble::Data::BubbleGameData> RunningBubbleGameData() const override {
    return BubbleLocalGameData;
  }
  void SetRunningBubbleGameData(
      std::shared_ptr<GameLogic::Bubble::Data::BubbleGameData> data) override {
    BubbleLocalGameData = std::move(data);
  }
  std::shared_ptr<GameLogic::Bubble::GameData> RecordedBubbleGameData() const override {
    return BubbleGameData;
  }

  std::shared_ptr<GameLogic::Bubble::GameData> BubbleGameData;
  std::shared_ptr<GameLogic::Bubble::Data::BubbleGameData> BubbleLocalGameData;
};

class SolitaireGameImpl final : public GameImpl {
 public:
  std::shared_ptr<GameLogic::Common::ICorvelModule> GetModule() override;
  void Reset() override { SolitaireGameData.reset(); }
  void SetReplayData(const Shared::GameData& shared) override;
  void SetData_Continue(const std::string& roomId) override;
  bool IsExistLocalData(const std::string& roomId) override;
  void Save(const std::string& roomId) override;
  void SetGameData(const Shared::GameData& shared, bool clearLogs) override;
  std::shared_ptr<Shared::GameData> SharedGameData() const override;

  static std::shared_ptr<GameLogic::Solitaire::Data_Initialize> CreateData_Initialize();

  std::shared_ptr<GameLogic::Solitaire::GameData> SolitaireGameData;
};

class YachtGameImpl final : public GameImpl {
 public:
  std::shared_ptr<GameLogic::Common::ICorvelModule> GetModule() override;
  void Reset() override { YachtGameData.reset(); }
  void SetReplayData(const Shared::GameData& shared) override;
  void SetData_Continue(const std::string& roomId) override;
  bool IsExistLocalData(const std::string& roomId) override;
  void Save(const std::string& roomId) override;
  void SetGameData(const Shared::GameData& shared, bool clearLogs) override;
  std::shared_ptr<Shared::GameData> SharedGameData() const override;

  static std::shared_ptr<GameLogic::Yacht::Data_Initialize> CreateData_Initialize();

  std::shared_ptr<GameLogic::Yacht::GameData> YachtGameData;
};

class Factory_Game_Impl {
 public:
  // The five-dice game's game type, as the data layer reads it from the "Yacht" game code.
  static constexpr int32_t YachtGameType = static_cast<int32_t>(Data::YachtGameType);
  // A new implementation for the game type; none for any other value.
  static std::shared_ptr<Game::IGameImpl> Create(int32_t gameType);
  // For the build's game code parsed as a game type; none when it names no game type.
  static std::shared_ptr<Game::IGameImpl> CreateForCurrentGame();
  // The game type a game code names ("Rozed" 1, "Solitaire" 2, "Bubble" 3, "Yacht" 4, ignoring
  // case).
  static std::optional<int32_t> ParseGameType(std::string_view code);
};

}  // namespace Corvel::App
