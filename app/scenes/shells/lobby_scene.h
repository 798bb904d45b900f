// The lobby scene's shell: builds the lobby's frame (tab container, match bar, bottom and top
// bars) on the tab the lobby context asks for, plays the lobby music, gives the lobby its
// day-change watcher, and follows the state machine to a game (through the matching scene when
// the game has a matching screen) or back to the logo scene. Leaving for a matching screen it
// opens the matching window and keeps the lobby music playing.
#pragma once

#include <memory>
#include <string>

#include "app/scenes/shells/base_p_2_e_scene.h"
#include "app/state/app_state_listeners.h"
#include "engine/core/object.h"

namespace Corvel::Shared {
struct Result_Res_Spin_And_Go;
}  // namespace Corvel::Shared
namespace Corvel::Lobby {
class Bottom_Common_Menu;
class Container_UI_Lobby_Tab;
}  // namespace Corvel::Lobby
namespace Corvel::UI {
class Top_Common_Menu;
}  // namespace Corvel::UI
namespace Corvel::UIKit {
class Player_Sound;
}

namespace Corvel::App {

class LobbyScene : public Base_P_2_E_Scene, public IAppStateChangeListener {
 public:
  // Set in the scene: the asset GUID of the lobby tab container.
  std::string Container_UI_Lobby_Tab;

  void OnEnter() override;
  void OnExit() override;
  void OnChange(const std::shared_ptr<State::Base_App_State>& current,
                const std::shared_ptr<State::Base_App_State>& next) override;
  void CreateUI();
  void RemoveUI();

  bool IsLoadComplete() const { return _isLoadComplete; }
  Lobby::Bottom_Common_Menu* Bottom_Common_Menu() const { return _bottom.Get(); }
  Lobby::Container_UI_Lobby_Tab* uiLobbyTabContainer() const { return _container.Get(); }
  UI::Top_Common_Menu* Top_Common_Menu() const { return _top.Get(); }
  const std::shared_ptr<UIKit::Player_Sound>& lobbyBgmPlayer_Sound() const {
    return _lobbyBgmPlayer_Sound;
  }

 private:
  eng::ObjPtr<Lobby::Bottom_Common_Menu> _bottom;
  eng::ObjPtr<Lobby::Container_UI_Lobby_Tab> _container;
  eng::ObjPtr<UI::Top_Common_Menu> _top;
  std::shared_ptr<UIKit::Player_Sound> _lobbyBgmPlayer_Sound;
  bool _isLoadComplete = false;
};

// The matching scene's shell, between the lobby and a game with a matching screen: it runs
// the matching window's animation for the window's delay, plays the spin-and-go roulette when
// the match holds a result, then loads the game scene. Not a state-change listener.
class Scene_Loading : public Base_P_2_E_Scene {
 public:
  static constexpr float DefaultDelaySeconds = 5.0f;

  void OnEnter() override;
  void OnExit() override {}

  static std::shared_ptr<Shared::Result_Res_Spin_And_Go> GetResult_Spin_And_Go();
  static Lobby::Matching_UI_Common* GetMatchingUI();

 private:
  eng::task::Task<void> OpenUiSequantially();
  eng::task::Task<void> ProcSpinAndGoAnim();
  eng::task::Task<void> PlaySpin(std::shared_ptr<Shared::Result_Res_Spin_And_Go> result);
};

}  // namespace Corvel::App
