// The developer test scene: starts a game without the lobby. Its object's name picks the
// game; its buttons start a match (with an optional shared game record pasted as Base64 into
// the object named "InputField"), a replay of such a record, a tutorial or a league tutorial.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/scenes/shells/base_p_2_e_scene.h"

namespace Corvel::App {

class Scene_Test_Game : public Base_P_2_E_Scene {
 public:
  enum class GameType : int32_t { Rozed = 0, Solitaire = 1, Bubble = 2, Yacht = 3 };

  // Set from the object's name when it starts; none when the name is no game.
  std::optional<GameType> Game;

  void OnExit() override {}

  // Each returns whether it loaded the game scene.
  bool OnClickStart();
  bool OnClickReplay();
  bool OnClickTutorial();
  bool OnClickTutorialLeague();

  // The text of the object named "InputField"; none when it has no label or no text.
  std::optional<std::string> GetInputFieldString() const;
  // The shared record in the text (Base64 of its MessagePack form); none for text that is
  // not Base64 or does not decode.
  static std::shared_ptr<Shared::GameData> GetSharedGameData(const std::string& text);
  static void LoadGameScene();

 protected:
  void Start() override;

 private:
  bool StartMatch(bool replay);
  bool StartTutorial(bool league);
  // Sets the build's game code to the game's name; false without a game.
  bool SetGameCode() const;
};

}  // namespace Corvel::App
