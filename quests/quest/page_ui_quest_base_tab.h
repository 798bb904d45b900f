// The common base of the quest screen's tab pages (the normal page and the seasonal pages):
// it decides whether a category shows its progress view, its completed cover or its locked
// cover, builds the content through the virtual steps its kinds fill in, and shows the
// category's countdown. Claims go to the page's listener, the quest list.
#pragma once

#include <cstdint>
#include <memory>

#include "data/info/quest_containers.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/ref.h"
#include "engine/tasks/task.h"

namespace eng {
class Label;
class SceneObject;
class ScrollView;
}  // namespace eng

namespace Corvel::Shared {
struct Complete_Lobby_Seasonal;
}
namespace Corvel::UIKit {
class Manager_UI_Scroll_Conflict;
}
class Component_Corvel_Timer;

namespace Corvel::Quest {

RT_ENUM(QuestTabState, int32_t, (None, 0)(Progress, 1)(Complete, 2)(Lock, 3))

class Page_UI_Quest_Base_Tab : public eng::Cloneable<Page_UI_Quest_Base_Tab> {
 public:
  using QuestTabState = ::Corvel::Quest::QuestTabState;

  class IListener {
   public:
    virtual ~IListener() = default;
    virtual void OnClickCompleteSub(Data::Mission_QuestTabType questMissionTabType,
                                    int32_t questMainIndex, int32_t questSubIndex,
                                    bool rewardAds) = 0;
    virtual void OnClickCompleteMain(Data::Mission_QuestTabType questMissionTabType,
                                     int32_t questMainIndex) = 0;
  };

  // Set in the template.
  eng::ObjPtr<eng::SceneObject> ProgressRoot;
  eng::ObjPtr<eng::SceneObject> CloseRoot;
  eng::ObjPtr<Component_Corvel_Timer> CloseTimerText;
  eng::ObjPtr<Component_Corvel_Timer> TimerText;
  eng::ObjPtr<eng::SceneObject> CompleteRoot;
  eng::ObjPtr<eng::SceneObject> LockRoot;
  eng::ObjPtr<eng::Label> LockDesc;
  eng::ObjPtr<eng::ScrollView> ScrollView;
  eng::ObjPtr<UIKit::Manager_UI_Scroll_Conflict> ScManager;
  eng::ObjPtr<eng::ScrollView> CloseRootScrollView;
  eng::ObjPtr<UIKit::Manager_UI_Scroll_Conflict> CloseRootScManager;

  Data::Mission_QuestTabType Mission_QuestType() const { return _mission_QuestType; }
  int32_t Mission_QuestIndex() const { return _mission_QuestIndex; }

  // Nothing without a record; otherwise takes the listener and the category, builds the
  // content, puts the scroll at its start and starts the countdowns.
  void Init(const Data::LobbyQuestRef& questInfo, eng::ScrollView* parentScrollRect,
            IListener* listener);
  // The listener alone, for a page whose content is built without Init.
  void SetListener(IListener* listener) { _listener = listener; }
  void Refresh(const Data::LobbyQuestRef& questInfo, bool holdScrollPos);
  void ResetScrollPosition();
  QuestTabState GetState(const Data::ILobbyInfo_Quest_Mission& questInfo);
  // Without a level record, or below the category's unlock level.
  static bool IsLock(const Data::ILobbyInfo_Quest_Mission& questInfo);
  void SetLockDesc(const Data::ILobbyInfo_Quest_Mission& questInfo);

  // The steps a page kind fills in (all do nothing here).
  virtual void SetInfo_Quest_Mission(const Data::LobbyQuestRef& info) { (void)info; }
  virtual void SetMainQuest() {}
  virtual void SetSubQuestList() {}
  virtual void Clear() {}
  virtual bool IsComplete() { return false; }
  virtual void OnUpdate(float deltaTime) { (void)deltaTime; }
  virtual void OnPreReleaseLobbyTab() {}
  virtual void OnClickCollectAll() {}
  // The points and track animation of a successful seasonal claim; only the seasonal page
  // has one (here it ends at once).
  virtual eng::task::Task<void> CollectEventReward(
      rt::Ref<Shared::Complete_Lobby_Seasonal> response);

 protected:
  IListener* Listener() const { return _listener; }
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void SetMission_Quest(const Data::LobbyQuestRef& questInfo);
  void ShowTime(const Data::ILobbyInfo_Quest_Mission* questInfo);

  Data::Mission_QuestTabType _mission_QuestType = Data::Mission_QuestTabType::None;
  int32_t _mission_QuestIndex = 0;
  IListener* _listener = nullptr;
};

}  // namespace Corvel::Quest
