// What the quest screens ask of the flows above them: the out-game flow driver's quest and
// seasonal calls, the waiting-for-advertisement popup, the tutorial, the cash missions'
// withdrawal task tab and the lobby's bottom bar. Those libraries build on this one, so the
// screens reach them through this port; the application fills it at start-up
// (RegisterQuestScreenFlows, app/quest_flows/). Without one every question answers "no", every
// call completes at once without sending anything (a completion action still runs, as after
// a request that got no answer) and a warning is logged once per call kind.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/runtime/ref.h"
#include "engine/tasks/task.h"

namespace eng {
class SceneObject;
}

namespace Corvel::Shared {
struct Complete_Lobby_Seasonal;
}

namespace Corvel::Quest {

class IQuestScreenFlows {
 public:
  using SeasonalAnswer = rt::Ref<Shared::Complete_Lobby_Seasonal>;
  virtual ~IQuestScreenFlows() = default;

  // The flow driver's quest calls (their answers are applied there).
  virtual eng::task::Task<void> GetLobbyQuest(std::function<void()> onComplete) = 0;
  virtual eng::task::Task<void> Complete_Lobby_Quest(int32_t questMainIndex, int32_t questSubIndex,
                                                     bool rewardAds,
                                                     std::function<void()> onFailed) = 0;
  virtual eng::task::Task<void> LobbyQuestMainComplete(int32_t questMainIndex,
                                                       std::function<void()> onFailed) = 0;
  virtual eng::task::Task<void> LobbyQuestTabComplete(int32_t questMainIndex,
                                                      std::function<void()> onFailed) = 0;
  virtual eng::task::Task<SeasonalAnswer> RequestComplete_Lobby_Seasonal(int32_t questMainIndex,
                                                                         int32_t questSubIndex) = 0;
  virtual eng::task::Task<SeasonalAnswer> LobbySeasonalTabComplete() = 0;
  virtual eng::task::Task<void> ApplyComplete_Lobby_SeasonalReward(
      SeasonalAnswer response, std::function<void()> onComplete) = 0;
  // The waiting-for-advertisement popup of that placement; whether it ended in the reward.
  virtual eng::task::Task<bool> ShowWaitingAdPopup(int32_t placement) = 0;
  // A popup other than the network indicator is open.
  virtual bool IsOpenedPopup() = 0;
  // The lobby's bottom bar shows the quest tab.
  virtual bool IsQuestTabCurrent() = 0;
  // A tutorial is running.
  virtual bool IsTutorialProgressing() = 0;

  // While the player may still finish the rate-us flow or verify the account's e-mail, the
  // refresh runs when either happens; the handle drops the subscription when released.
  virtual std::shared_ptr<void> WatchAccountChanges(std::function<void()> refresh) = 0;

  // The cash missions' withdrawal task tab: whether it is the selection of the category row,
  // clearing that, the refresh event of its button, whether the button is wanted, and the
  // button (pressed: selected, the selection set and tabShow(true) run; initial: unselected)
  // and the task view (built from the withdrawal status list) as objects of the row.
  virtual bool IsWithdrawalTaskSelected() = 0;
  virtual void ResetWithdrawalTaskSelection() = 0;
  virtual std::shared_ptr<void> WatchWithdrawalTaskButton(std::function<void()> refresh) = 0;
  virtual bool WantsWithdrawalTaskButton() = 0;
  virtual void PressWithdrawalTask(eng::SceneObject* button, std::function<void(bool)> tabShow) = 0;
  virtual void InitialWithdrawalTask(eng::SceneObject* button) = 0;
  virtual void InitWithdrawalTaskView(eng::SceneObject* view) = 0;
};

class QuestScreenPorts {
 public:
  static void SetFlows(std::shared_ptr<IQuestScreenFlows> flows);
  // The installed flows, or the silent stand-in described above.
  static std::shared_ptr<IQuestScreenFlows> Flows();
};

}  // namespace Corvel::Quest
