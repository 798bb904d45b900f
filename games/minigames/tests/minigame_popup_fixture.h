// The popup stack of the mini-games' tests: the general popup stack with the real out-game
// driver behind it, plus the mini-game top bar template and the lobby's event queue with its
// collects recorded.
#pragma once

#include <memory>
#include <string>

#include "events/queue/tests/reward_collect_recorder.h"
#include "games/minigames/ui_mini_game.h"
#include "outgame/process_outgame.h"
#include "ui/kit/tests/popup_stack_fixture.h"

namespace minigame_popup_fixture {

using namespace window_stack_fixture;
using popup_stack_fixture::CollectPort;
using popup_stack_fixture::RecordedAnimator;
using popup_stack_fixture::StateRecorder;
using reward_collect_recorder::CollectRecorder;
namespace N = Corvel::Client::Network;
namespace K = Corvel::UIKit;

class MiniGamePopupTest : public popup_stack_fixture::PopupStackTest {
 protected:
  void SetUp() override;

  // The mini-game top bar: the common bar's amounts and targets, its own ticket text and
  // display, a back control and a withdrawal mask.
  void MissionTopBar(const std::string& guid);
  // The event queue handling its default queue, with collects recorded.
  void StartEvents();

  std::shared_ptr<CollectRecorder> collects_;
};

}  // namespace minigame_popup_fixture
