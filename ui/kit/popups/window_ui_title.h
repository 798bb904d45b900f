// The title window of the logo scene. Once its intro has played (the length of the "Intro"
// clip of its animator, 1 second without one) it calls the state machine's start trigger.
// While shown it shows the loading text of the state being entered: the state's loading
// localisation key, the state's class name when the key is empty, and "Intro_Initialize"
// before there is any state. It also shows the version ("{0}_{1}" with the build type outside
// live builds).
//
// The state machine sits above the UI kit: its owner installs the start trigger
// (SetStartTrigger) and forwards each entered state to ShowLoadingState.
#pragma once

#include <functional>
#include <string>

#include "engine/tasks/task.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::UIKit {

class Window_UI_Title : public UICorvel {
 public:
  static constexpr const char* InitialLoadingKey = "Intro_Initialize";
  static constexpr float DefaultIntroSeconds = 1.0f;

  static void SetStartTrigger(std::function<void()> trigger);

  void OnEnter() override;
  void OnExit() override;

  // The entered state's loading key and class name.
  void ShowLoadingState(const std::string& localizeKey, const std::string& className);
  // The localisation key shown now, and the text it gave.
  const std::string& LoadingKey() const { return _loadingKey; }
  const std::string& LoadingText() const { return _loadingText; }
  const std::string& VersionText() const { return _versionText; }
  // The length of the "Intro" clip, DefaultIntroSeconds without one.
  float IntroSeconds() const;
  bool IntroPlayed() const { return _introPlayed; }

 private:
  eng::task::Task<void> PlayIntro();
  void SetLoadingKey(std::string key);

  std::string _loadingKey;
  std::string _loadingText;
  std::string _versionText;
  bool _introPlayed = false;
};

}  // namespace Corvel::UIKit
