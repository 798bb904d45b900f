// The shared set-up of the bubble game screen tests: a real scene, the real rules and the
// bubble game implementation in the game context with a game start of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/session/bubble/screen/tests/bubble_scene.h"
#include "games/session/bubble/screen/ui_bubble_main_game.h"

namespace Corvel::App {
class BubbleGameImpl;
}  // namespace Corvel::App

namespace Corvel::Game {
class Context_Game;
class Popup_Continue_Game;
}  // namespace Corvel::Game

namespace eng {
class Label;
}  // namespace eng

namespace ui_bubble_main_game_fixture {

using namespace bubble_scene;
namespace Bb = Corvel::GameLogic::Bubble;
using Corvel::Game::Context_Game;
using Game::Bubble::UIBubbleMainGame;

class UIBubbleMainGameTest : public ::testing::Test {
 protected:
  UIBubbleMainGameTest();
  ~UIBubbleMainGameTest() override;
  void SetUp() override;
  void Match();
  UIBubbleMainGame* Open(int minutes = 2, eng::SceneObject* object = nullptr);
  static eng::Vector3 Aim(double degrees);
  std::vector<std::string> LogKinds() const;

  // A game played a little, saved to its local save and closed; then the data of the save.
  std::shared_ptr<Data::BubbleGameData> PlayedAndSaved();
  static Corvel::Game::Popup_Continue_Game* ContinuePopup();
  static bool Played(const std::string& code);

  int ShownHP(UIBubbleMainGame* window) const;

  BubbleScene scene_;
  std::shared_ptr<Corvel::App::BubbleGameImpl> impl_;
  eng::Label* remainText_ = nullptr;
  eng::Label* pointText_ = nullptr;
};

}  // namespace ui_bubble_main_game_fixture
