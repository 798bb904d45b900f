// What the lobby and the out-game flows ask of the game being played or watched, whose
// context lives with the games above them: the composition root fills the port at start-up.
// Unfilled, each call logs an error and answers false or none, so no replay starts.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Corvel::Shared {
struct GameData;
struct Detail_Game_Room_Result;
}  // namespace Corvel::Shared

namespace Corvel::UIKit {

class IGameSessionPort {
 public:
  virtual ~IGameSessionPort() = default;
  // Whether the current game is a tutorial game (not a how-to-play guide).
  virtual bool IsTutorial() = 0;
  // Whether the current game is a match of the tutorial league.
  virtual bool IsTutorialLeague() = 0;
  // The rules version of the current game's module; none without a module.
  virtual std::optional<int32_t> ModuleVersion() = 0;
  // Enters the game to watch the record again as a replay of the room, keeping the room's
  // result record it was started from; false, with the game not entered, when the record does
  // not decode.
  virtual bool StartReplay(const Shared::GameData& data, const std::string& roomId,
                           std::shared_ptr<Shared::Detail_Game_Room_Result> resultDetail) = 0;
  // Enters the playable tutorial; enterByGameGuide when the how-to-play guide asked for it.
  virtual void StartTutorial(bool enterByGameGuide) = 0;
};

class GameSessionPort {
 public:
  GameSessionPort() = delete;
  static void Set(std::shared_ptr<IGameSessionPort> port);
  // Null until filled.
  static IGameSessionPort* Get();

  // The port's answers; without one an error is logged and the answer is false or none.
  static bool IsTutorial();
  static bool IsTutorialLeague();
  static std::optional<int32_t> ModuleVersion();
  static bool StartReplay(const Shared::GameData& data, const std::string& roomId,
                          std::shared_ptr<Shared::Detail_Game_Room_Result> resultDetail);
  // False, with the error logged and no game entered, without a port.
  static bool StartTutorial(bool enterByGameGuide);
};

}  // namespace Corvel::UIKit
