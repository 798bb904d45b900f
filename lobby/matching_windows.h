// The matching screen shown between the lobby and a game, and the spin-and-go roulette shown
// over it. Both stand on the system layer and survive the scene change from the lobby to the
// matching scene and the game scene, where the game shell takes them down.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/tasks/task.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::Lobby {

class Matching_UI_Common : public UIKit::UICorvelPopup {
 public:
  // The window's parameter "EnterData".
  struct EnterData {
    int32_t Curr = 0;
    int32_t Max = 0;
    rt::NList<Shared::Profile_User> Profile_UserLists;
  };

  // Set in the asset: how long the matching screen shows before the game, in seconds.
  float Delay = 3.0f;

  void OnEnter() override;
  // Starts the matching animation.
  void StartLoading() { _loading = true; }
  bool IsLoading() const { return _loading; }
  const std::shared_ptr<EnterData>& Data() const { return _data; }

 private:
  std::shared_ptr<EnterData> _data;
  bool _loading = false;
};

class Go_UI_League_Spin : public UIKit::UICorvelPopup {
 public:
  // Set in the asset: the length of the roulette animation, in seconds.
  float AnimSeconds = 2.0f;

  void Init(std::shared_ptr<Shared::Result_Res_Spin_And_Go> result) { _result = std::move(result); }
  const std::shared_ptr<Shared::Result_Res_Spin_And_Go>& Result() const { return _result; }
  // Ends when the roulette animation has played (game time); canceled with the window.
  eng::task::Task<void> AwaitAnim();

 private:
  std::shared_ptr<Shared::Result_Res_Spin_And_Go> _result;
};

}  // namespace Corvel::Lobby
