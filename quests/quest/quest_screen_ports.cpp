/*
 * Keeps one shared slot through which the quest screens reach their flows, and a fallback for when
 * nothing is installed. Flows puts the fallback into an empty slot and leaves it there, so later
 * calls get the same object until SetFlows or the static reset replaces it. The fallback's
 * coroutines contain no wait: they run the action they were given, or return an empty answer, and
 * end.
 */
#include "quests/quest/quest_screen_ports.h"

#include <set>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/runtime/static_reset.h"
#include "net/protocol/quest_records.h"

namespace Corvel::Quest {

namespace quest_screen_ports {

class Silent final : public IQuestScreenFlows {
 public:
  eng::task::Task<void> GetLobbyQuest(std::function<void()> onComplete) override {
    Warn("GetLobbyQuest");
    if (onComplete) onComplete();
    co_return;
  }
  eng::task::Task<void> Complete_Lobby_Quest(int32_t, int32_t, bool,
                                             std::function<void()> onFailed) override {
    Warn("Complete_Lobby_Quest");
    // Reported as a failure rather than a quiet success, so the caller's failure action can undo
    // what it did for the claim.
    if (onFailed) onFailed();
    co_return;
  }
  eng::task::Task<void> LobbyQuestMainComplete(int32_t, std::function<void()> onFailed) override {
    Warn("LobbyQuestMainComplete");
    if (onFailed) onFailed();
    co_return;
  }
  eng::task::Task<void> LobbyQuestTabComplete(int32_t, std::function<void()> onFailed) override {
    Warn("LobbyQuestTabComplete");
    if (onFailed) onFailed();
    co_return;
  }
  eng::task::Task<SeasonalAnswer> RequestComplete_Lobby_Seasonal(int32_t, int32_t) override {
    Warn("RequestComplete_Lobby_Seasonal");
    co_return nullptr;
  }
  eng::task::Task<SeasonalAnswer> LobbySeasonalTabComplete() override {
    Warn("LobbySeasonalTabComplete");
    co_return nullptr;
  }
  eng::task::Task<void> ApplyComplete_Lobby_SeasonalReward(
      SeasonalAnswer, std::function<void()> onComplete) override {
    Warn("ApplyComplete_Lobby_SeasonalReward");
    if (onComplete) onComplete();
    co_return;
  }
  eng::task::Task<bool> ShowWaitingAdPopup(int32_t) override {
    Warn("ShowWaitingAdPopup");
    co_return false;
  }
  bool IsOpenedPopup() override { return false; }
  bool IsQuestTabCurrent() override { return false; }
  bool IsTutorialProgressing() override { return false; }
  std::shared_ptr<void> WatchAccountChanges(std::function<void()>) override { return nullptr; }
  bool IsWithdrawalTaskSelected() override { return false; }
  void ResetWithdrawalTaskSelection() override {}
  std::shared_ptr<void> WatchWithdrawalTaskButton(std::function<void()>) override {
    return nullptr;
  }
  bool WantsWithdrawalTaskButton() override { return false; }
  void PressWithdrawalTask(eng::SceneObject*, std::function<void(bool)>) override {
    Warn("PressWithdrawalTask");
  }
  void InitialWithdrawalTask(eng::SceneObject*) override {}
  void InitWithdrawalTaskView(eng::SceneObject*) override {}

 private:
  void Warn(const char* call) {
    // The insert succeeds only for a name not yet in the set: a second GetLobbyQuest logs nothing,
    // while a first ShowWaitingAdPopup still does. The set belongs to the object, so a fallback
    // made after a reset warns afresh.
    if (warned_.insert(call).second)
      eng::Log::Warning(std::string("[QuestScreenPorts] no flows for ") + call);
  }
  std::set<std::string> warned_;
};

std::shared_ptr<IQuestScreenFlows>& Slot() {
  static std::shared_ptr<IQuestScreenFlows> slot;
  // Being a local static, this registers the reset hook once, on the first call. The hook empties
  // the slot but leaves it usable.
  static const bool registered = rt::StaticReset::Register([] { slot = nullptr; });
  (void)registered;
  return slot;
}

}  // namespace quest_screen_ports

void QuestScreenPorts::SetFlows(std::shared_ptr<IQuestScreenFlows> flows) {
  // Passing null empties the slot, and the next Flows call then fills it with a new fallback.
  quest_screen_ports::Slot() = std::move(flows);
}

std::shared_ptr<IQuestScreenFlows> QuestScreenPorts::Flows() {
  std::shared_ptr<IQuestScreenFlows>& slot = quest_screen_ports::Slot();
  if (!slot) slot = std::make_shared<quest_screen_ports::Silent>();
  // Returned as a shared pointer by value, so a caller that keeps it across a wait holds its flows
  // alive even if SetFlows swaps the slot meanwhile.
  return slot;
}

}  // namespace Corvel::Quest
