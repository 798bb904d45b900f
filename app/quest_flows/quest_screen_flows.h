// The quest screens' port answered by the libraries above them: the out-game flow driver,
// the tutorial manager, the cash missions' withdrawal task tab and the lobby's bottom bar; and
// the mini-game strip's openers answered by the mini-games. The composition root (and the
// screens' tests) install them with RegisterQuestScreenFlows.
#pragma once

#include "quests/quest/quest_screen_ports.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::Quest {

class QuestScreenFlows : public IQuestScreenFlows {
 public:
  eng::task::Task<void> GetLobbyQuest(std::function<void()> onComplete) override;
  eng::task::Task<void> Complete_Lobby_Quest(int32_t questMainIndex, int32_t questSubIndex,
                                             bool rewardAds,
                                             std::function<void()> onFailed) override;
  eng::task::Task<void> LobbyQuestMainComplete(int32_t questMainIndex,
                                               std::function<void()> onFailed) override;
  eng::task::Task<void> LobbyQuestTabComplete(int32_t questMainIndex,
                                              std::function<void()> onFailed) override;
  eng::task::Task<SeasonalAnswer> RequestComplete_Lobby_Seasonal(int32_t questMainIndex,
                                                                 int32_t questSubIndex) override;
  eng::task::Task<SeasonalAnswer> LobbySeasonalTabComplete() override;
  eng::task::Task<void> ApplyComplete_Lobby_SeasonalReward(
      SeasonalAnswer response, std::function<void()> onComplete) override;
  eng::task::Task<bool> ShowWaitingAdPopup(int32_t placement) override;
  bool IsOpenedPopup() override;
  bool IsQuestTabCurrent() override;
  bool IsTutorialProgressing() override;
  std::shared_ptr<void> WatchAccountChanges(std::function<void()> refresh) override;
  bool IsWithdrawalTaskSelected() override;
  void ResetWithdrawalTaskSelection() override;
  std::shared_ptr<void> WatchWithdrawalTaskButton(std::function<void()> refresh) override;
  bool WantsWithdrawalTaskButton() override;
  void PressWithdrawalTask(eng::SceneObject* button, std::function<void(bool)> tabShow) override;
  void InitialWithdrawalTask(eng::SceneObject* button) override;
  void InitWithdrawalTaskView(eng::SceneObject* view) override;
};

// Installs QuestScreenFlows and the four mini-games' openers.
void RegisterQuestScreenFlows();

// The quest tab (or list) template with the cash missions' withdrawal-task tab button beside its
// category tabs and the withdrawal-task list beside its pages, named in the category tab group;
// the button presses the group's withdrawal task. Returns the template.
eng::SceneObject* AttachWithdrawalTask(eng::SceneObject* questTemplate);

}  // namespace Corvel::Quest
