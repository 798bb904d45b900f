/*
 * Builds the scene objects and quest records of the seasonal quest tests by hand, wiring component
 * fields that point at child nodes as the nodes are made. Templates refer to each other by guid
 * string and not by pointer: a chapter names the row guid, a step the icon guid, a track the step
 * guid and a page the chapter guid. Those strings mean something only after AddTemplates has
 * listed their builders, so a test lists the templates before a page or track creates steps or
 * chapters. FlowRecorder stands apart from the objects and replaces the shared reward flows with
 * ones that write down each call.
 */
#include "quests/seasonal/tests/seasonal_templates.h"

namespace seasonal_templates {

// The LayoutRect is added here, so callers can fetch it with GetComponent straight away. A null
// parent makes a root object, as Page does.
eng::SceneObject* Node(eng::SceneObject* parent, const std::string& name, eng::Vector2 size) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta(size);
  return object;
}

// Gem values grow by 10 so that each reward can be told apart: three rewards give 10, 20 and 30,
// and zero gives an empty list.
S::Rewards_Quest_Seasonal Step(int32_t point, bool received, int rewards) {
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

eng::SceneObject* IconTemplate() {
  eng::SceneObject* root = eng::SceneObject::Create("Icon");
  auto* rect = root->AddComponent<eng::LayoutRect>();
  rect->SetSizeDelta({120, 120});
  auto* icon = root->AddComponent<Icon_UI_Quest_Seasonal_Reward>();
  icon->Root = rect;
  icon->CurrencyRewardAmount = Child<Corvel::UIKit::Amount_UI_Currency>(root, "Amount");
  // The label hangs under the amount's own object, so the amount has to be assigned first.
  icon->CurrencyRewardAmount->Text =
      Child<eng::Label>(icon->CurrencyRewardAmount->GetSceneObject(), "Text");
  icon->ItemRewardRoot = Node(root, "Item");
  return root;
}

eng::SceneObject* StepTemplate() {
  eng::SceneObject* root = eng::SceneObject::Create("Step");
  auto* rect = root->AddComponent<eng::LayoutRect>();
  rect->SetSizeDelta({150, 150});
  auto* step = root->AddComponent<Component_UI_Quest_Seasonal_Reward>();
  step->Root = rect;
  // Differs from the 150 the root is really given, so a test can tell the configured base width
  // from the actual one.
  step->BaseRootWidth = 120;
  step->IconRoot = Node(root, "Icons")->GetComponent<eng::LayoutRect>();
  step->RewardIconPrefab = kIconGuid;
  step->PointerText = Child<eng::Label>(root, "Pointer");
  eng::Animator* anim = nullptr;
  // The four names handed to the recorded animator are the same strings as the four keys below; a
  // key changed on one side only would name a state the animator was not given.
  popup_stack_fixture::RecordedAnimator(Node(root, "Anim"),
                                        {"Start", "Normal", "Active", "Received"}, &anim);
  step->RewardAnim = anim;
  step->RewardAnimStartKey = "Start";
  step->RewardAnimNormalKey = "Normal";
  step->RewardAnimActiveKey = "Active";
  step->RewardAnimReceivedKey = "Received";
  return root;
}

eng::SceneObject* ChapterTemplate() {
  eng::SceneObject* root = eng::SceneObject::Create("Chapter");
  auto* rect = root->AddComponent<eng::LayoutRect>();
  auto* chapter = root->AddComponent<Component_UI_Quest_Seasonal_Chapter>();
  chapter->Root = rect;
  chapter->TitleText = Child<eng::Label>(root, "Title");
  chapter->SubQuestListRoot = Node(root, "Rows");
  chapter->QuestSubComponentPrefab = kRowGuid;
  chapter->CloseRoot = Node(root, "Close");
  // Complete and Lock are children of the close node, and the lock text is a child of Lock, so
  // these assignments have to run from the outside in.
  chapter->CompleteRoot = Node(chapter->CloseRoot.Get(), "Complete");
  chapter->LockRoot = Node(chapter->CloseRoot.Get(), "Lock");
  chapter->LockRemainTimeText = Child<eng::Label>(chapter->LockRoot.Get(), "LockText");
  return root;
}

void AddTemplates(
    const std::function<void(const char*, const char*, std::function<eng::SceneObject*()>)>& add) {
  // The builders are passed on uncalled. Each guid must be the constant that the other templates
  // put in their prefab fields, or a lookup by that field finds nothing listed here.
  add(kIconGuid, "Icon_UI_Quest_Seasonal_Reward", IconTemplate);
  add(kStepGuid, "Component_UI_Quest_Seasonal_Reward", StepTemplate);
  add(kRowGuid, "Renewal_UI_Quest_Sub_Component", quest_row_template::RowTemplate);
  add(kChapterGuid, "Component_UI_Quest_Seasonal_Chapter", ChapterTemplate);
}

Reward_UI_Quest_Seasonal* Track(float viewportWidth, eng::SceneObject* parent) {
  eng::SceneObject* root = Node(parent, "Track", {viewportWidth, 300});
  auto* track = root->AddComponent<Reward_UI_Quest_Seasonal>();
  eng::SceneObject* viewport = Node(root, "Viewport", {viewportWidth, 300});
  auto* scroll = root->AddComponent<eng::ScrollView>();
  scroll->SetViewport(viewport->GetComponent<eng::LayoutRect>());
  eng::SceneObject* content = Node(viewport, "Content", {100, 150});
  // Anchored at the left edge and centred vertically, so the row grows to the right as steps are
  // added.
  content->GetComponent<eng::LayoutRect>()->SetLayout({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0},
                                                      {100, 150});
  auto* layout = content->AddComponent<eng::HorizontalLayoutGroup>();
  layout->SetSpacing(30);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  // With child control and forced expansion off, steps keep their own size and the fitter takes
  // the width from them: three steps of 150 with two gaps of 30 come to 510.
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  content->AddComponent<eng::ContentSizeFitter>()->SetHorizontalFit(
      eng::ContentSizeFitter::FitMode::PreferredSize);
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

Page_UI_Quest_Seasonal_Tab* Page() {
  eng::SceneObject* root = Node(nullptr, "Page", {1080, 1600});
  auto* page = root->AddComponent<Page_UI_Quest_Seasonal_Tab>();
  page->ProgressRoot = Node(root, "ProgressRoot");
  page->CloseRoot = Node(root, "CloseRoot");
  page->CompleteRoot = Node(page->CloseRoot.Get(), "CompleteRoot");
  page->LockRoot = Node(page->CloseRoot.Get(), "LockRoot");
  eng::SceneObject* viewport = Node(page->ProgressRoot.Get(), "Viewport", {1080, 1600});
  auto* scroll = viewport->AddComponent<eng::ScrollView>();
  scroll->SetViewport(viewport->GetComponent<eng::LayoutRect>());
  // The content is 1400 taller than the 1600 viewport, which leaves room to scroll.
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

// The flows are shared and capture this recorder by pointer, so it has to outlive every call made
// through them.
void FlowRecorder::Install() {
  auto& flows = SeasonalRewardFlows::Get();
  flows.collectSeasonalReward =
      [this](SeasonalRewardFlows::Rewards rewards) -> eng::task::Task<void> {
    // Rewards of 10 and 20 gems are written as "rewards 10 20"; null entries are skipped.
    std::string line = "rewards";
    for (const auto& reward : rewards)
      if (reward) line += " " + reward->value.ToString();
    calls.push_back(line);
    // Runs after the call is recorded and before hold is read, so the callback sees the new entry
    // and can still change hold for this same call.
    if (onReward) onReward();
    if (!hold) return eng::task::Task<void>::CompletedTask();
    // The claim stays pending until the test completes this source; later held calls are added
    // behind it.
    held.emplace_back();
    return held.back().Task();
  };
  // Not affected by hold. A quest at 5 points that gains 10 is written as "points 5 +10 = 15",
  // with the result taken from the argument and not computed here.
  flows.collectPoints = [this](rt::Ref<S::Seasonal_Quest> quest, int32_t added, int32_t result) {
    calls.push_back("points " + std::to_string(quest->currentCollectPoint) + " +" +
                    std::to_string(added) + " = " + std::to_string(result));
    return eng::task::Task<void>::CompletedTask();
  };
}

}  // namespace seasonal_templates
