// The logo scene's shell, the application's first scene. On entry it sets the frame rate and
// input, and on the first entry of the process loads the basic localisation, four start-up
// tables and the seasonal skins. When its object starts it runs the start-up registration
// (start-up logs, plug-in events, the notification permission) and opens the title window,
// whose intro starts the state machine. It follows the state machine to the lobby or a game,
// and closes the sign-in screens on a logout. It hands the patch state's download start and
// stop to the title's download bar.
#pragma once

#include <memory>

#include "app/scenes/shells/base_p_2_e_scene.h"
#include "app/state/app_state_listeners.h"
#include "engine/core/object.h"

namespace Corvel::UIKit {
class Player_Sound;
class Window_UI_Title;
}  // namespace Corvel::UIKit

namespace Corvel::App {

class LogoScene : public Base_P_2_E_Scene, public IAppStateChangeListener, public IPatchListener {
 public:
  // Set on the first entry of the process.
  static bool isVisited;

  void OnEnter() override;
  void OnExit() override;
  void OnChange(const std::shared_ptr<State::Base_App_State>& current,
                const std::shared_ptr<State::Base_App_State>& next) override;
  // The patch state's download, shown on the title's download bar.
  void StartDownload() override;
  void StopDownload() override;

  void TitleStart();
  UIKit::Window_UI_Title* titleWindow() const { return _titleWindow.Get(); }
  const std::shared_ptr<UIKit::Player_Sound>& introPlayer_Sound() const {
    return _introPlayer_Sound;
  }

 protected:
  void Start() override;

 private:
  eng::task::Task<void> coRegister();
  eng::task::Task<void> coRegisterAnalytics();
  eng::task::Task<void> coRegisterAppsflyer();
  eng::task::Task<void> AppTrackingTransparencyProcess();

  eng::ObjPtr<UIKit::Window_UI_Title> _titleWindow;
  std::shared_ptr<UIKit::Player_Sound> _introPlayer_Sound;
};

}  // namespace Corvel::App
