// The bubble shooter's two local records, plain MessagePack per signed-in user in the game
// features' store: "BubbleLocalGameData", the continue record (room id and the whole running
// game state), and "BubbleGameData", the start record with the applied logs. The running game
// is the one the game context's implementation holds (IBubbleRunningGame).
//
//   BubbleSave_Game_Data::SaveBubbleLocalGameData();
//   if (auto saved = BubbleSave_Game_Data::LoadBubbleLocalGameData(roomId))
//   Continue(saved->BubbleGameData);
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "games/rules/bubble/bubble_game.h"
#include "games/rules/bubble/bubble_records.h"
#include "games/session/common/save_game_data.h"

namespace Corvel::Game::Bubble {

// What a game implementation that runs a bubble game offers the save.
class IBubbleRunningGame {
 public:
  virtual ~IBubbleRunningGame() = default;
  // The running game state; none before a game is built.
  virtual std::shared_ptr<GameLogic::Bubble::Data::BubbleGameData> RunningBubbleGameData()
      const = 0;
  // The game screen hands over the state of the game it built.
  virtual void SetRunningBubbleGameData(
      std::shared_ptr<GameLogic::Bubble::Data::BubbleGameData> data) = 0;
  // The recorded game of a replay; none outside one.
  virtual std::shared_ptr<GameLogic::Bubble::GameData> RecordedBubbleGameData() const = 0;
};

class BubbleSave_Game_Data : public Save_Game_Data {
 public:
  static constexpr std::string_view BUBBLE_LOCAL_GAME_DATA = "BubbleLocalGameData";
  static constexpr std::string_view BUBBLE_GAME_DATA = "BubbleGameData";

  // The running game's start record, its ReplayTimeMs set to the time passed, with the same
  // log list; an empty record without a running game.
  static GameLogic::Bubble::GameData GetGameData();
  static GameLogic::Bubble::GameData GetGameData(GameLogic::Bubble::Data::BubbleGameData& running);
  static bool SaveGameData();
  static std::optional<GameLogic::Bubble::GameData> LoadGameData();
  static void DeleteBubbleGameData();

  // The game context's room id and the running game state; false without a running game.
  static bool SaveBubbleLocalGameData();
  // None when missing, unreadable (a warning) or saved for another room.
  static std::optional<GameLogic::Bubble::BubbleSave_Game_Data_Local> LoadBubbleLocalGameData(
      std::string_view roomId);
  static bool IsExistLocalData(std::string_view roomId) {
    return LoadBubbleLocalGameData(roomId).has_value();
  }
  // A record saved with the empty room id whose game is still undecided.
  static bool IsContinue();
  static void DeleteBubbleLocalGameData();

  // The running game of the game context's implementation, none when it runs no bubble game.
  static std::shared_ptr<GameLogic::Bubble::Data::BubbleGameData> RunningGameData();
};

}  // namespace Corvel::Game::Bubble
