#include "lobby/matching_windows.h"

#include "engine/tasks/frame_waits.h"
#include "engine/tasks/routine.h"

namespace Corvel::Lobby {

void Matching_UI_Common::OnEnter() {
  UICorvelPopup::OnEnter();
  _data = GetParam<std::shared_ptr<EnterData>>("EnterData");
}

eng::task::Task<void> Go_UI_League_Spin::AwaitAnim() {
  return eng::task::Delay(static_cast<double>(AnimSeconds), eng::task::GetCancellationTokenOnDestroy(this));
}

}  // namespace Corvel::Lobby
