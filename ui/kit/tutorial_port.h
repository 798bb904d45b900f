// What the screens above the kit ask of the scripted tutorials, which live with the games above
// them: the tutorials fill the port at start-up (the composition root installs it).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Corvel::UIKit {

class ITutorialPort {
 public:
  using CompleteCallback = std::function<void(bool isSkip)>;
  virtual ~ITutorialPort() = default;
  // Starts the tutorial of the table's index over the current screen; onComplete hears at its
  // end whether the player skipped it. False, with onComplete told false at once, when it
  // cannot start.
  virtual bool StartTutorial(int32_t tutorialIndex, CompleteCallback onComplete) = 0;
};

class TutorialPort {
 public:
  TutorialPort() = delete;
  static void Set(std::shared_ptr<ITutorialPort> port);
  // Null until filled.
  static ITutorialPort* Get();

  // The port's answer; without a port no tutorial runs: false, with a logged error and
  // onComplete told false at once, so that what waits for the tutorial's end goes on.
  static bool StartTutorial(int32_t tutorialIndex, ITutorialPort::CompleteCallback onComplete);
};

}  // namespace Corvel::UIKit
