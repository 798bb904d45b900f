/*
 * Builds the scene trees of the seasonal quest page: the page with its point track, a chapter, a
 * reward step and a reward icon. Each builder creates a parentless root, adds the UI component,
 * then points the component's public fields at the nodes made beneath it. The pieces are joined by
 * GUID alone: the page stores the GUIDs of its chapters and steps, a chapter that of its rows and
 * a step that of its icons, so none of them builds another. Parents are often read back through a
 * field just assigned, so the order of the assignments matters. No quest data is touched here.
 */
#include "quests/seasonal/seasonal_page_templates.h"

#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/settings_outgame.h"
#include "data/items/ui_item_base.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_builder.h"
#include "quests/seasonal/page_ui_quest_seasonal_tab.h"
#include "quests/seasonal/reward_ui_quest_seasonal.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_ui_scroll_conflict.h"
#include "ui/kit/target_ui_currency.h"

namespace Corvel::Quest::Templates {

namespace seasonal_page_templates_detail {

using eng::UiBuilder;

// The point track in a viewport 1000 wide: its row of steps laid out from the left with spacing
// 30, the point icon and text, the gauge spanning the steps.
UI::Reward_UI_Quest_Seasonal* Track(eng::SceneObject* parent, const std::string& stepGuid) {
  eng::SceneObject* root = UiBuilder::Node(parent, "SeasonalReward", {0, 600}, {1000, 300});
  auto* track = root->AddComponent<UI::Reward_UI_Quest_Seasonal>();
  eng::SceneObject* viewport = UiBuilder::Node(root, "Viewport", {0, 0}, {1000, 300});
  // The scroll view sits on the track's root and the viewport is a child of it, whereas the page
  // below puts both on one node.
  auto* scroll = root->AddComponent<eng::ScrollView>();
  scroll->SetViewport(viewport->GetComponent<eng::LayoutRect>());
  eng::SceneObject* content = UiBuilder::Node(viewport, "Steps", {0, 0}, {100, 150});
  // Anchors and pivot are all at the left middle, so the row grows to the right from a fixed left
  // edge. At x = 0 the first step shows, and a negative x brings later steps into view.
  content->GetComponent<eng::LayoutRect>()->SetLayout({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0},
                                                      {100, 150});
  auto* layout = content->AddComponent<eng::HorizontalLayoutGroup>();
  layout->SetSpacing(30);
  // The group only places the steps and never sizes them. A step sets its own width from its
  // number of icons, and forcing or controlling sizes here would override that.
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  // The row takes the width its steps ask for. Without the fitter it would stay 100 wide inside a
  // 1000 wide viewport, and there would be nothing to scroll however many steps it held.
  content->AddComponent<eng::ContentSizeFitter>()->SetHorizontalFit(
      eng::ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetContent(content->GetComponent<eng::LayoutRect>());
  track->ScrollView = scroll;
  track->RewardIconRoot = content->GetComponent<eng::LayoutRect>();
  track->LayoutGroup = layout;
  track->EventPointRoot = UiBuilder::Node(root, "Points", {-400, 190}, {300, 60});
  track->EventPointIconImage =
      UiBuilder::Child<eng::Image>(track->EventPointRoot.Get(), "PointIcon", {-120, 0}, {60, 60});
  track->EventPointText =
      UiBuilder::Text(track->EventPointRoot.Get(), "PointText", {40, 0}, {240, 60});
  // Where a claim's points fly to.
  auto* target = track->EventPointRoot->AddComponent<UIKit::Target_UI_Currency>();
  target->Type = App::CurrencyEffectType::SeasonalQuest;
  // The flight ends on the icon itself, while the active transform is the whole point block. Both
  // need the icon and block assigned above.
  target->EndPoint = track->EventPointIconImage->GetSceneObject()->GetTransform();
  target->ActiveTransform = track->EventPointRoot->GetTransform();
  track->ProgressGauge = UiBuilder::Child<eng::Slider>(root, "Gauge", {0, -120}, {1000, 30});
  // The gauge only displays progress; left interactable, a touch could drag its value away from
  // the points.
  track->ProgressGauge->SetInteractable(false);
  track->ProgressGaugeRect =
      track->ProgressGauge->GetSceneObject()->GetComponent<eng::LayoutRect>();
  track->ScrollShadowLeft = UiBuilder::Node(root, "ShadowLeft", {-480, 0}, {40, 300});
  track->ScrollShadowRight = UiBuilder::Node(root, "ShadowRight", {480, 0}, {40, 300});
  // Only the GUID is kept; the row starts with no steps in it.
  track->Seasonal_QuestRewardComponentPrefab = stepGuid;
  // Three steps fill the row with room to spare; four and more scroll.
  track->ScrollSettings = {{3, 30, false, false}, {4, 20, true, true}};
  return track;
}

}  // namespace seasonal_page_templates_detail

eng::SceneObject* SeasonalPage(const std::string& chapterGuid, const std::string& stepGuid) {
  namespace detail = seasonal_page_templates_detail;
  using eng::UiBuilder;
  eng::SceneObject* root = UiBuilder::Node(nullptr, "Page", {0, 0}, {1080, 1600});
  auto* page = root->AddComponent<UI::Page_UI_Quest_Seasonal_Tab>();
  // The progress part and the closed part cover the same area as siblings, so which one the player
  // sees depends on which is active.
  page->ProgressRoot = UiBuilder::Node(root, "ProgressRoot", {0, 0}, {1080, 1600});
  page->CloseRoot = UiBuilder::Node(root, "CloseRoot", {0, 0}, {1080, 1600});
  // The complete and lock covers are children of the close root, so neither can appear while that
  // root is inactive, whatever its own state.
  page->CompleteRoot = UiBuilder::Node(page->CloseRoot.Get(), "CompleteRoot", {0, 0}, {600, 200});
  page->LockRoot = UiBuilder::Node(page->CloseRoot.Get(), "LockRoot", {0, 0}, {600, 200});
  page->LockDesc = UiBuilder::Text(page->LockRoot.Get(), "LockDesc", {0, 0}, {600, 80});
  eng::SceneObject* viewport =
      UiBuilder::Node(page->ProgressRoot.Get(), "Viewport", {0, 0}, {1080, 1600});
  // The list's scroll view and its viewport share this node, and the drag conflict manager is
  // added to it as well. Keep the manager and the scroll view on the same object.
  auto* scroll = viewport->AddComponent<eng::ScrollView>();
  scroll->SetViewport(viewport->GetComponent<eng::LayoutRect>());
  eng::SceneObject* content = UiBuilder::Node(viewport, "Content", {0, 0}, {1000, 1600});
  scroll->SetContent(content->GetComponent<eng::LayoutRect>());
  page->ScrollView = scroll;
  // Sideways drags on the page's list page the lobby's tabs.
  page->ScManager = viewport->AddComponent<UIKit::Manager_UI_Scroll_Conflict>();
  // The track's parent is the scrolled content, the same node that holds the chapters, so the
  // track moves with the list and does not stay pinned at the top.
  page->SeasonalRewardRoot = content;
  page->SeasonalReward = detail::Track(content, stepGuid);
  eng::SceneObject* chapters = UiBuilder::Node(content, "Chapters", {0, -200}, {1000, 1000});
  auto* column = chapters->AddComponent<eng::VerticalLayoutGroup>();
  column->SetSpacing(20);
  // Chapters keep their own heights; with forced expansion a few of them would be stretched over
  // the 1000 high column.
  column->SetChildForceExpandHeight(false);
  page->ChapterListRoot = chapters;
  page->Seasonal_QuestChapterComponentPrefab = chapterGuid;
  return root;
}

eng::SceneObject* SeasonalChapter(const std::string& rowGuid) {
  using eng::UiBuilder;
  eng::SceneObject* root = UiBuilder::Node(nullptr, "Chapter", {0, 0}, {1000, 400});
  auto* chapter = root->AddComponent<UI::Component_UI_Quest_Seasonal_Chapter>();
  chapter->Root = root->GetComponent<eng::LayoutRect>();
  chapter->TitleText = UiBuilder::Text(root, "Title", {0, 170}, {800, 50});
  chapter->SubQuestListRoot = UiBuilder::Node(root, "Rows", {0, -30}, {1000, 340});
  chapter->SubQuestListRoot->AddComponent<eng::VerticalLayoutGroup>()->SetSpacing(10);
  chapter->QuestSubComponentPrefab = rowGuid;
  // The cover has the same place and size as the rows, so a chapter shows either its rows or this
  // cover.
  chapter->CloseRoot = UiBuilder::Node(root, "Close", {0, -30}, {1000, 340});
  chapter->CompleteRoot = UiBuilder::Node(chapter->CloseRoot.Get(), "Complete", {0, 0}, {600, 100});
  chapter->LockRoot = UiBuilder::Node(chapter->CloseRoot.Get(), "Lock", {0, 0}, {600, 100});
  chapter->LockRemainTimeText =
      UiBuilder::Text(chapter->LockRoot.Get(), "LockText", {0, 0}, {600, 60});
  return root;
}

eng::SceneObject* SeasonalRewardStep(const std::string& iconGuid) {
  namespace detail = seasonal_page_templates_detail;
  using eng::UiBuilder;
  eng::SceneObject* root = UiBuilder::Node(nullptr, "Step", {0, 0}, {150, 150});
  auto* step = root->AddComponent<UI::Component_UI_Quest_Seasonal_Reward>();
  step->Root = root->GetComponent<eng::LayoutRect>();
  // The width of one reward icon, equal to the 120 wide root built by SeasonalRewardIcon. A step
  // is this wide per reward: one gives 120, two give 240 with the icons centred at 60 and 180.
  step->BaseRootWidth = 120;
  step->ReceivedDimRoot = UiBuilder::Node(root, "Dim", {0, 0}, {150, 150});
  step->IconRoot =
      UiBuilder::Node(root, "Icons", {0, 0}, {150, 120})->GetComponent<eng::LayoutRect>();
  step->RewardIconPrefab = iconGuid;
  step->PointerText = UiBuilder::Text(root, "Pointer", {0, -100}, {150, 40});
  // The states are found by name, so the four keys assigned below must be spelled exactly as in
  // this list.
  step->RewardAnim = eng::AddStateAnimator(UiBuilder::Node(root, "Anim", {0, 0}, {150, 150}),
                                           {"Start", "Normal", "Active", "Received"});
  step->RewardAnimStartKey = "Start";
  step->RewardAnimNormalKey = "Normal";
  step->RewardAnimActiveKey = "Active";
  step->RewardAnimReceivedKey = "Received";
  return root;
}

eng::SceneObject* SeasonalRewardIcon() {
  namespace detail = seasonal_page_templates_detail;
  using eng::UiBuilder;
  eng::SceneObject* root = UiBuilder::Node(nullptr, "Icon", {0, 0}, {120, 120});
  auto* icon = root->AddComponent<UI::Icon_UI_Quest_Seasonal_Reward>();
  icon->Root = root->GetComponent<eng::LayoutRect>();
  // Every icon carries both a currency part and an item part at the same place and size, so one
  // template serves either kind of reward.
  eng::SceneObject* amount = UiBuilder::Node(root, "Amount", {0, 0}, {120, 120});
  icon->CurrencyRewardAmount = amount->AddComponent<UIKit::Amount_UI_Currency>();
  icon->CurrencyRewardAmount->Icon =
      UiBuilder::Child<eng::Image>(amount, "Image", {0, 20}, {60, 60});
  icon->CurrencyRewardAmount->Text = UiBuilder::Text(amount, "Text", {0, -40}, {120, 40});
  icon->ItemRewardRoot = UiBuilder::Node(root, "Item", {0, 0}, {120, 120});
  // The default profile and background pictures lie under the item root beside the item icon, so
  // they hide together with it.
  icon->DefaultProfile =
      UiBuilder::Node(icon->ItemRewardRoot.Get(), "DefaultProfile", {0, 0}, {120, 120});
  icon->DefaultBackground =
      UiBuilder::Node(icon->ItemRewardRoot.Get(), "DefaultBackground", {0, 0}, {120, 120});
  // The item a reward grants, drawn by its id.
  auto* item = UiBuilder::Node(icon->ItemRewardRoot.Get(), "ItemIcon", {0, 0}, {120, 120})
                   ->AddComponent<Item::UI::UIItemBase>();
  item->ItemObjectRoot = UiBuilder::Node(item->GetSceneObject(), "Root", {0, 0}, {120, 120});
  icon->ItemRewardIcon = item;
  // Unlike a step's animator, this one sits on the root and has no "Start" state, so the icon must
  // not be asked to play one.
  icon->RewardIconAnim = eng::AddStateAnimator(root, {"Normal", "Active", "Received"});
  icon->RewardIconAnimNormalKey = "Normal";
  icon->RewardIconAnimActiveKey = "Active";
  icon->RewardIconAnimReceivedKey = "Received";
  return root;
}

}  // namespace Corvel::Quest::Templates
