#include "quests/quest/renewal_ui_quest_list.h"

#include "engine/tasks/frame_waits.h"
#include "engine/ui/scroll_view.h"

namespace Corvel::Quest {

void Renewal_UI_Quest_List::OnInitialized() {
  auto callback = InitializeCallback;  // the callback may clear itself or destroy the list
  if (callback) callback();
}

void Renewal_UI_Quest_List::Init(eng::ScrollView* parentScrollRect) {
  _parentScrollRect = parentScrollRect;
  _isSelected = false;
  _canUpdateUI = false;
  _updateTime = 0;
}

void Renewal_UI_Quest_List::OnSelected() {
  _isSelected = true;
  _canUpdateUI = true;
}

void Renewal_UI_Quest_List::OnReleased() {
  _canUpdateUI = false;
  _isSelected = false;
}

void Renewal_UI_Quest_List::OnUpdate(float deltaTime) {
  if (!_canUpdateUI) return;
  if (_updateTime < 0.5f) {
    _updateTime += deltaTime;
    return;
  }
  ++_pageUpdates;
  _updateTime = 0;
}

void Renewal_UI_Quest_List::SelectMissionCategoryTab(Shared::QUEST_TYPE questType) {
  if (questType == Shared::QUEST_TYPE::_NONE) return;
  _selectedCategory = questType;
}

void Page_UI_Quest_Normal_Tab::RemapReferences(const eng::ObjectRemap& remap) { remap.Remap(ScrollView); }

eng::task::Task<void> Renewal_UI_Quest_Sub_Component::PlayCompleteAnim() {
  ++_completeAnimPlays;
  _playing = true;
  return Play(eng::ObjPtr<Renewal_UI_Quest_Sub_Component>(this), CompleteAnimSeconds);
}

eng::task::Task<void> Renewal_UI_Quest_Sub_Component::Play(eng::ObjPtr<Renewal_UI_Quest_Sub_Component> self,
                                                           float seconds) {
  co_await eng::task::Delay(static_cast<double>(seconds));
  if (self) self->_playing = false;
}

void Renewal_UI_Quest_List::IncreaseNormalProgress_Quest(const Shared::Mission_Quest* quest,
                                                         std::function<void()> onComplete) {
  if (quest) _increasedQuests.push_back(quest->questIndex);
  if (onComplete) onComplete();
}

}  // namespace Corvel::Quest
