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
#include "games/minigames/tests/minigame_popup_fixture.h"
#include "quests/quest/renewal_ui_quest_sub_component.h"
#include "quests/seasonal/page_ui_quest_seasonal_tab.h"
#include "quests/seasonal/reward_ui_quest_seasonal.h"
#include "quests/tests/quest_row_template.h"
#include "ui/kit/amount_ui_currency.h"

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

inline eng::SceneObject* Node(eng::SceneObject* parent, const std::string& name, eng::Vector2 size = {100, 100}) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta(size);
  return object;
}

template <class T>
T* Child(eng::SceneObject* parent, const std::string& name) {
  return Node(parent, name)->AddComponent<T>();
}

// A reward step at that many points with `rewards` gems (10, 20, ...).
inline S::Rewards_Quest_Seasonal Step(int32_t point, bool received = false, int rewards = 1) {
  S::Rewards_Quest_Seasonal step;
  step.collectPoint = point;
  step.isReceived = received;
  std::vector<S::ItemTypeValue> gems;
  for (int i = 0; i < rewards; ++i) {
    S::ItemTypeValue gem;
    gem.type = S::REWARD_TYPE::GEM;
    gem.value = rt::Decimal(10 * (i + 1));
    gems.push_back(gem);
  }
  step.rewards = rt::NList<S::ItemTypeValue>(gems);
  return step;
}

inline eng::SceneObject* IconTemplate() {
  eng::SceneObject* root = eng::SceneObject::Create("Icon");
  auto* rect = root->AddComponent<eng::LayoutRect>();
  rect->SetSizeDelta({120, 120});
  auto* icon = root->AddComponent<Icon_UI_Quest_Seasonal_Reward>();
  icon->Root = rect;
  icon->CurrencyRewardAmount = Child<Corvel::UIKit::Amount_UI_Currency>(root, "Amount");
  icon->CurrencyRewardAmount->Text = Child<eng::Label>(icon->CurrencyRewardAmount->GetSceneObject(), "Text");
  icon->ItemRewardRoot = Node(root, "Item");
  return root;
}

inline eng::SceneObject* StepTemplate() {
  eng::SceneObject* root = eng::SceneObject::Create("Step");
  auto* rect = root->AddComponent<eng::LayoutRect>();
  rect->SetSizeDelta({150, 150});
  auto* step = root->AddComponent<Component_UI_Quest_Seasonal_Reward>();
  step->Root = rect;
  step->BaseRootWidth = 120;
  step->IconRoot = Node(root, "Icons")->GetComponent<eng::LayoutRect>();
  step->RewardIconPrefab = kIconGuid;
  step->PointerText = Child<eng::Label>(root, "Pointer");
  eng::Animator* anim = nullptr;
  minigame_popup_fixture::RecordedAnimator(Node(root, "Anim"), {"Start", "Normal", "Active", "Received"}, &anim);
  step->RewardAnim = anim;
  step->RewardAnimStartKey = "Start";
  step->RewardAnimNormalKey = "Normal";
  step->RewardAnimActiveKey = "Active";
  step->RewardAnimReceivedKey = "Received";
  return root;
}

inline eng::SceneObject* ChapterTemplate() {
  eng::SceneObject* root = eng::SceneObject::Create("Chapter");
  auto* rect = root->AddComponent<eng::LayoutRect>();
  auto* chapter = root->AddComponent<Component_UI_Quest_Seasonal_Chapter>();
  chapter->Root = rect;
  chapter->TitleText = Child<eng::Label>(root, "Title");
  chapter->SubQuestListRoot = Node(root, "Rows");
  chapter->QuestSubComponentPrefab = kRowGuid;
  chapter->CloseRoot = Node(root, "Close");
  chapter->CompleteRoot = Node(chapter->CloseRoot.Get(), "Complete");
  chapter->LockRoot = Node(chapter->CloseRoot.Get(), "Lock");
  chapter->LockRemainTimeText = Child<eng::Label>(chapter->LockRoot.Get(), "LockText");
  return root;
}

// Lists the four templates through the fixture's Template(guid, name, builder).
inline void AddTemplates(const std::function<void(const char*, const char*, std::function<eng::SceneObject*()>)>& add) {
  add(kIconGuid, "Icon_UI_Quest_Seasonal_Reward", IconTemplate);
  add(kStepGuid, "Component_UI_Quest_Seasonal_Reward", StepTemplate);
  add(kRowGuid, "Renewal_UI_Quest_Sub_Component", quest_row_template::RowTemplate);
  add(kChapterGuid, "Component_UI_Quest_Seasonal_Chapter", ChapterTemplate);
}

// A track in a viewport of the given width; the row is laid out from the left with spacing 30.
inline Reward_UI_Quest_Seasonal* Track(float viewportWidth = 2000, eng::SceneObject* parent = nullptr) {
  eng::SceneObject* root = Node(parent, "Track", {viewportWidth, 300});
  auto* track = root->AddComponent<Reward_UI_Quest_Seasonal>();
  eng::SceneObject* viewport = Node(root, "Viewport", {viewportWidth, 300});
  auto* scroll = root->AddComponent<eng::ScrollView>();
  scroll->SetViewport(viewport->GetComponent<eng::LayoutRect>());
  eng::SceneObject* content = Node(viewport, "Content", {100, 150});
  content->GetComponent<eng::LayoutRect>()->SetLayout({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {100, 150});
  auto* layout = content->AddComponent<eng::HorizontalLayoutGroup>();
  layout->SetSpacing(30);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  content->AddComponent<eng::ContentSizeFitter>()->SetHorizontalFit(eng::ContentSizeFitter::FitMode::PreferredSize);
  track->ScrollView = scroll;
  track->RewardIconRoot = content->GetComponent<eng::LayoutRect>();
  track->LayoutGroup = layout;
  track->EventPointIconImage = Child<eng::Image>(root, "PointIcon");
  track->EventPointText = Child<eng::Label>(root, "Points");
  track->ProgressGauge = Child<eng::Slider>(root, "Gauge");
  track->ProgressGaugeRect = Node(root, "GaugeRect")->GetComponent<eng::LayoutRect>();
  track->Seasonal_QuestRewardComponentPrefab = kStepGuid;
  track->ScrollSettings = {{3, 30, false, true}, {4, 20, true, true}};
  return track;
}

// The page: its progress and closed views, the track and the chapters' root inside a vertical
// scroll view whose content is 1000 wide and stays where it is put.
inline Page_UI_Quest_Seasonal_Tab* Page() {
  eng::SceneObject* root = Node(nullptr, "Page", {1080, 1600});
  auto* page = root->AddComponent<Page_UI_Quest_Seasonal_Tab>();
  page->ProgressRoot = Node(root, "ProgressRoot");
  page->CloseRoot = Node(root, "CloseRoot");
  page->CompleteRoot = Node(page->CloseRoot.Get(), "CompleteRoot");
  page->LockRoot = Node(page->CloseRoot.Get(), "LockRoot");
  eng::SceneObject* viewport = Node(page->ProgressRoot.Get(), "Viewport", {1080, 1600});
  auto* scroll = viewport->AddComponent<eng::ScrollView>();
  scroll->SetViewport(viewport->GetComponent<eng::LayoutRect>());
  eng::SceneObject* content = Node(viewport, "Content", {1000, 3000});
  scroll->SetContent(content->GetComponent<eng::LayoutRect>());
  // Left where it is put: the tests place the content themselves.
  scroll->SetMovementType(eng::ScrollView::MovementType::Unrestricted);
  page->ScrollView = scroll;
  page->SeasonalReward = Track(2000, content);
  page->ChapterListRoot = Node(content, "Chapters");
  page->Seasonal_QuestChapterComponentPrefab = kChapterGuid;
  return page;
}

// The flows the track and page await, written down; the track's reward hand-out waits for the
// test when `hold` is set.
struct FlowRecorder {
  std::vector<std::string> calls;
  bool hold = false;
  std::vector<eng::task::TaskCompletionSource<void>> held;
  std::function<void()> onReward;

  void Install() {
    auto& flows = SeasonalRewardFlows::Get();
    flows.collectSeasonalReward = [this](SeasonalRewardFlows::Rewards rewards) -> eng::task::Task<void> {
      std::string line = "rewards";
      for (const auto& reward : rewards)
        if (reward) line += " " + reward->value.ToString();
      calls.push_back(line);
      if (onReward) onReward();
      if (!hold) return eng::task::Task<void>::CompletedTask();
      held.emplace_back();
      return held.back().Task();
    };
    flows.collectPoints = [this](rt::Ref<S::Seasonal_Quest> quest, int32_t added, int32_t result) {
      calls.push_back("points " + std::to_string(quest->currentCollectPoint) + " +" + std::to_string(added) + " = " +
                      std::to_string(result));
      return eng::task::Task<void>::CompletedTask();
    };
  }
};

}  // namespace seasonal_templates
