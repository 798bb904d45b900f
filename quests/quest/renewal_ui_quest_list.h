// The quest list screen's parts that other screens drive: the list that tells when it has
// built its rows and which mission category it shows, its normal tab page with the scroll
// view, and one sub-mission row with its progress and its completion animation.
#pragma once

#include <functional>
#include <vector>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "net/protocol/quest_records.h"

namespace eng {
class ScrollView;
}

namespace Corvel::Quest {

class Renewal_UI_Quest_List : public eng::Cloneable<Renewal_UI_Quest_List> {
 public:
  // Called each time the list has built its quest rows.
  std::function<void()> InitializeCallback;

  // The rows are built.
  void OnInitialized();

  // The lobby's quest tab steps. Init (once, with the lobby's scroll view) clears the selection
  // and the update pacing; selected, the list updates its page at most every half second of
  // frame time; released, it stops updating and forgets the selection.
  void Init(eng::ScrollView* parentScrollRect);
  void OnSelecting() {}
  void OnSelected();
  void OnReselected() {}
  void OnPreRelease() {}
  void OnReleased();
  void OnUpdate(float deltaTime);
  bool CanUpdateUI() const { return _canUpdateUI; }
  bool IsSelected() const { return _isSelected; }
  eng::ScrollView* ParentScrollRect() const { return _parentScrollRect.Get(); }
  // How often the paced page update ran.
  int PageUpdates() const { return _pageUpdates; }
  // Shows that mission category's page; _NONE is refused and changes nothing.
  void SelectMissionCategoryTab(Shared::QUEST_TYPE questType);
  // The category whose page the list shows (the daily missions until one is selected).
  Shared::QUEST_TYPE SelectedMissionCategory() const { return _selectedCategory; }

 private:
  Shared::QUEST_TYPE _selectedCategory = Shared::QUEST_TYPE::DAILY;
  eng::ObjPtr<eng::ScrollView> _parentScrollRect;
  bool _canUpdateUI = false;
  bool _isSelected = false;
  float _updateTime = 0;
  int _pageUpdates = 0;

 public:
  // Grows the normal quest's progress gauge to the quest's current value, then calls
  // onComplete; while the normal page is not shown it refreshes the page and calls at once.
  void IncreaseNormalProgress_Quest(const Shared::Mission_Quest* quest, std::function<void()> onComplete);
  // The quests whose gauge was asked to grow, in order.
  const std::vector<int32_t>& IncreasedQuests() const { return _increasedQuests; }

 private:
  std::vector<int32_t> _increasedQuests;
};

class Page_UI_Quest_Normal_Tab : public eng::Cloneable<Page_UI_Quest_Normal_Tab> {
 public:
  eng::ObjPtr<eng::ScrollView> ScrollView;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Renewal_UI_Quest_Sub_Component : public eng::Cloneable<Renewal_UI_Quest_Sub_Component> {
 public:
  // The row's sub-mission; may be empty.
  std::shared_ptr<Shared::IMission_QuestSubInfo> subInfo;
  // Length of the completion animation, in game seconds (asset data).
  float CompleteAnimSeconds = 0.5f;

  // Plays the completion animation; ends when it has played (at once when the row goes).
  eng::task::Task<void> PlayCompleteAnim();
  int CompleteAnimPlays() const { return _completeAnimPlays; }
  bool IsPlayingCompleteAnim() const { return _playing; }

 private:
  static eng::task::Task<void> Play(eng::ObjPtr<Renewal_UI_Quest_Sub_Component> self, float seconds);

  int _completeAnimPlays = 0;
  bool _playing = false;
};

}  // namespace Corvel::Quest
