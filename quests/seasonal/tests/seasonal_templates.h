// A seasonal quest page as its tests build it: the reward icon, reward step and chapter
// templates (the chapter's rows are the quest row template), the point track in a viewport of
// a given width (its row of steps laid out from the left with spacing 30, scroll settings for
// 3 steps and for 4 or more), and the page holding the track, the chapters' root and a
// vertical scroll view of its own; and a recorder of the out-game steps a claim awaits.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/tasks/task_completion_source.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "quests/quest/renewal_ui_quest_sub_component.h"
#include "quests/seasonal/page_ui_quest_seasonal_tab.h"
#include "quests/seasonal/reward_ui_quest_seasonal.h"
#include "quests/tests/quest_row_template.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/tests/popup_stack_fixture.h"

namespace seasonal_templates {

namespace S = Corvel::Shared;
using Corvel::UI::Component_UI_Quest_Seasonal_Chapter;
using Corvel::UI::Component_UI_Quest_Seasonal_Reward;
using Corvel::UI::Icon_UI_Quest_Seasonal_Reward;
using Corvel::UI::Page_UI_Quest_Seasonal_Tab;
using Corvel::UI::Reward_UI_Quest_Seasonal;
using Corvel::UI::SeasonalRewardFlows;

constexpr const char* kIconGuid = "g-icon";
constexpr const char* kStepGuid = "g-step";
constexpr const char* kRowGuid = "g-row";
constexpr const char* kChapterGuid = "g-chapter";

eng::SceneObject* Node(eng::SceneObject* parent, const std::string& name,
                       eng::Vector2 size = {100, 100});

template <class T>
T* Child(eng::SceneObject* parent, const std::string& name) {
  return Node(parent, name)->AddComponent<T>();
}

// A reward step at that many points with `rewards` gems (10, 20, ...).
S::Rewards_Quest_Seasonal Step(int32_t point, bool received = false, int rewards = 1);

eng::SceneObject* IconTemplate();
eng::SceneObject* StepTemplate();
eng::SceneObject* ChapterTemplate();

// Lists the four templates through the fixture's Template(guid, name, builder).
void AddTemplates(
    const std::function<void(const char*, const char*, std::function<eng::SceneObject*()>)>& add);

// A track in a viewport of the given width; the row is laid out from the left with spacing 30.
Reward_UI_Quest_Seasonal* Track(float viewportWidth = 2000, eng::SceneObject* parent = nullptr);

// The page: its progress and closed views, the track and the chapters' root inside a vertical
// scroll view whose content is 1000 wide and stays where it is put.
Page_UI_Quest_Seasonal_Tab* Page();

// The flows the track and page await, written down; the track's reward hand-out waits for the
// test when `hold` is set.
struct FlowRecorder {
  std::vector<std::string> calls;
  bool hold = false;
  std::vector<eng::task::TaskCompletionSource<void>> held;
  std::function<void()> onReward;

  void Install();
};

}  // namespace seasonal_templates
