// The reward collection over a real view shown by the hub manager: the pages of years with
// earned rewards and their arrows, rows cut by rewardsInGroup in the page's order, unearned
// records left out, the badge view's date by culture, and closing (back) clearing the
// newly-earned marks before the screen goes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/date_time.h"
#include "engine/text/label.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rect.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/leagues/events/controller_zvm_events_reward_collection.h"
#include "meta/leagues/events/manager_zvm_events_hub.h"
#include "meta/leagues/events/port_zvm_events_shell.h"
#include "meta/leagues/tests/event_test_kind.h"

namespace event_reward_collection_test {

using ZVM::Events::Data_ZVM_Events_Reward_Collection;
using ZVM::Events::Port_ZVM_Events_Shell;
using ZVM::Events::UI::Controller_ZVM_Events_Reward_Collection;
using ZVM::Events::UI::Elements_ZVM_Events_Reward_Collection;
using ZVM::Events::UI::Group_ZVM_Events_Reward_Collection;
using ZVM::Events::UI::Reward_ZVM_Events_Reward_Collection_Badge;
using ZVM::Events::UI::Widget_ZVM_Event_Hub_Badge;

class Hub : public eng::Cloneable<Hub, ZVM::Events::Manager_ZVM_Events_Hub> {
 public:
  std::vector<Data_ZVM_Events_Reward_Collection> GetEventsRewardCollectionData() override { return records; }
  std::vector<Data_ZVM_Events_Reward_Collection> records;
};

class Shell : public Port_ZVM_Events_Shell {
 public:
  float GetToolbarTop() override { return 0; }
  float GetToolbarTopPositionForLayout(const KVX::KVXLayout&) override { return 0; }
  bool IsToolbarShowing() override { return false; }
  bool IsRightHandedMode() override { return false; }
  const KVX::KVXBadge* GetBadgeTemplate() override { return nullptr; }
  eng::Transform* GetUIBackgroundCanvas() override { return nullptr; }
  void AddCrossPromoTrayToggledListener(const TrayToggled&) override {}
  void RemoveCrossPromoTrayToggledListener(const TrayToggled&) override {}
  const KVX::KVXStringBackedAsset* GetLazyPath(LazyPath which) override {
    return which == LazyPath::RewardCollection ? &path : nullptr;
  }
  KVX::KVXStringBackedAsset path{"Assets/Game/Resources/UI/Events/Rewards.prefab"};
};

// A badge definition that answers fixed artwork.
class Badge : public ZVM::Events::ZVMIEventBadgeRewardDefinition {
 public:
  std::shared_ptr<eng::Sprite> GetBadgeSprite(DefinitionPtr, StatusPtr) override { return sprite; }
  std::shared_ptr<eng::Sprite> GetBadgeBorderSprite(DefinitionPtr, StatusPtr) override { return nullptr; }
  eng::Color GetBadgeColor(DefinitionPtr, StatusPtr) override { return eng::Color(1, 0, 0, 1); }
  eng::Color GetBadgeBorderColor(DefinitionPtr, StatusPtr) override { return eng::Color::White(); }
  eng::AspectMode GetBadgeIconAspectRatioMode() override { return eng::AspectMode::None; }
  float GetBadgeIconAspectRatioScale() override { return 1.0f; }
  eng::Vector3 GetBadgeBorderRectTransformScale() override { return {1, 1, 1}; }
  std::shared_ptr<eng::Sprite> sprite = event_test_kind::MakeSprite();
};
class BadgeRewards : public event_test_kind::Rewards {
 public:
  bool hasBadgeReward() override { return true; }
  std::shared_ptr<ZVM::Events::ZVMIEventBadgeRewardDefinition> badgeReward() override { return badge; }
  std::shared_ptr<Badge> badge = std::make_shared<Badge>();
};

eng::LayoutRect* Rect(const char* name, eng::SceneObject* parent) {
  return eng::SceneObject::Create(name, parent)->AddComponent<eng::LayoutRect>();
}

eng::SceneObject* BuildScreen() {
  eng::SceneObject* root = Rect("Rewards screen", nullptr)->GetSceneObject();
  auto* screen = root->AddComponent<Controller_ZVM_Events_Reward_Collection>();
  eng::SceneObject* holder = Rect("Layouts", root)->GetSceneObject();
  holder->SetActive(false);
  eng::SceneObject* object = Rect("Elements", holder)->GetSceneObject();
  auto* element = object->AddComponent<Elements_ZVM_Events_Reward_Collection>();
  element->rewardScreenEmptyContainer = Rect("Empty", object)->GetSceneObject();
  element->rewardPageLeftArrowButton = Rect("Left", object)->GetSceneObject()->AddComponent<KVX::KVXButton>();
  element->rewardPageRightArrowButton = Rect("Right", object)->GetSceneObject()->AddComponent<KVX::KVXButton>();
  element->rewardScreenYearText = Rect("Year", object)->GetSceneObject()->AddComponent<eng::Label>();
  element->buttonClose = Rect("Close", object)->GetSceneObject()->AddComponent<KVX::KVXTMPButton>();
  eng::SceneObject* rowObject = Rect("Row", holder)->GetSceneObject();
  auto* row = rowObject->AddComponent<Group_ZVM_Events_Reward_Collection>();
  row->layoutElement = rowObject->AddComponent<eng::LayoutElement>();
  row->layoutElement->SetMinHeight(120);
  row->rewardContainer = Rect("Container", rowObject);
  element->rewardsCollectionGroupPrefab = row;
  screen->layoutPrefabs.emplace_back(element);
  return root;
}

struct Fixture {
  Fixture() {
    rt::DateTime::SetFixedNow(rt::DateTime(2025, 6, 1, 12, 0, 0, rt::DateTimeKind::Utc));
    eng::AssetRegistry::RegisterTemplate("UI/Events/Rewards", [] { return BuildScreen(); });
    Port_ZVM_Events_Shell::Install(&shell);
    hub = eng::SceneObject::Create("Hub")->AddComponent<Hub>();
  }
  ~Fixture() {
    Port_ZVM_Events_Shell::Uninstall(&shell);
    rt::DateTime::SetClock(nullptr);
  }
  // An archived-like record: a run of the year with an earned step when earned is set.
  Data_ZVM_Events_Reward_Collection Record(rt::DateTime start, bool earned, rt::DateTime earnedAt = rt::DateTime()) {
    auto run = std::make_shared<event_test_kind::Instance>(definition);
    run->SetEventStartTime(start);
    run->SetEventEndTime(start.AddDays(1));
    auto status = std::static_pointer_cast<event_test_kind::RewardsStatus>(run->GetRewardsStatus());
    status->steps = earned ? 1 : 0;
    status->earned = earnedAt;
    runs.push_back(run);
    return Data_ZVM_Events_Reward_Collection(ZVM::Events::ZVMIEventInstancePtr(run));
  }
  Elements_ZVM_Events_Reward_Collection* Shown() const {
    return hub->eventsRewardCollectionController()->currentlyDisplayedElement();
  }
  view_test::Scene scene;
  Shell shell;
  Hub* hub = nullptr;
  std::shared_ptr<event_test_kind::Definition> definition = std::make_shared<event_test_kind::Definition>(1);
  std::vector<event_test_kind::InstancePtr> runs;
};

TEST(EventRewardCollectionTest, TheArrowsStepThroughTheYearsWithEarnedRewards) {
  Fixture f;
  f.hub->records = {f.Record(rt::DateTime(2022, 5, 1), true), f.Record(rt::DateTime(2024, 5, 1), true),
                    f.Record(rt::DateTime(2019, 5, 1), false)};
  ASSERT_NE(f.hub->ShowEventsRewardCollection(rt::DateTime()), nullptr);
  Elements_ZVM_Events_Reward_Collection* page = f.Shown();
  struct Step {
    const char* year;
    bool left, right, empty;
  };
  const auto expect = [&](const Step& s) {
    SCOPED_TRACE(s.year);
    EXPECT_EQ(page->rewardScreenYearText->Text(), s.year);
    EXPECT_EQ(page->rewardPageLeftArrowButton->Interactable(), s.left);
    EXPECT_EQ(page->rewardPageRightArrowButton->Interactable(), s.right);
    EXPECT_EQ(page->rewardScreenEmptyContainer->ActiveSelf(), s.empty);
  };
  expect({"2025", true, false, true});
  for (const Step& s : {Step{"2024", true, true, false}, Step{"2023", true, true, true}, Step{"2022", false, true, false}}) {
    page->rewardPageLeftArrowButton->OnClick().Invoke();
    expect(s);
  }
  page->rewardPageRightArrowButton->OnClick().Invoke();
  expect({"2023", true, true, true});
  EXPECT_EQ(page->oldestViewableYear.Year(), 2022) << "the unearned 2019 record does not widen the range";
}

TEST(EventRewardCollectionTest, RowsFollowThePageOrderAndTheRowSize) {
  Fixture f;
  const rt::DateTime none;
  f.hub->records = {f.Record(rt::DateTime(2025, 1, 1), true, rt::DateTime(2025, 1, 2)),
                    f.Record(rt::DateTime(2025, 2, 1), true, rt::DateTime(2025, 3, 9)),
                    f.Record(rt::DateTime(2025, 3, 1), true, rt::DateTime(2025, 3, 2)),
                    f.Record(rt::DateTime(2025, 4, 1), true, none),
                    f.Record(rt::DateTime(2025, 5, 1), false),
                    f.Record(rt::DateTime(2025, 1, 15), true, rt::DateTime(2025, 1, 20))};
  f.hub->ShowEventsRewardCollection(rt::DateTime());
  const auto& rows = f.Shown()->currentYearGroupsOfRewardData;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].size(), 2u);
  EXPECT_EQ(rows[1].size(), 2u);
  EXPECT_EQ(rows[2].size(), 1u);
  std::vector<int> months;
  for (const auto& row : rows) {
    for (const auto& record : row) months.push_back(Elements_ZVM_Events_Reward_Collection::StartTimeOf(record).Month());
  }
  // The April one has no earned time: against the others it goes by start time.
  EXPECT_EQ(months.size(), 5u) << "the unearned May record is not shown";
  EXPECT_EQ(months.front(), 4) << "latest start against a record without an earned time";
  const std::vector<int> earnedOrder(months.begin() + 1, months.end());
  EXPECT_EQ(earnedOrder, (std::vector<int>{2, 3, 1, 1})) << "then latest earned first";
}

TEST(EventRewardCollectionTest, TheBadgeViewShowsTheStartDateByCulture) {
  Fixture f;
  auto rewards = std::make_shared<BadgeRewards>();
  f.definition->eventRewards = rewards;
  eng::SceneObject* object = Rect("Badge view", nullptr)->GetSceneObject();
  auto* view = object->AddComponent<Reward_ZVM_Events_Reward_Collection_Badge>();
  eng::SceneObject* widgetObject = Rect("Widget", object)->GetSceneObject();
  auto* widget = widgetObject->AddComponent<Widget_ZVM_Event_Hub_Badge>();
  widget->_icon = widgetObject->AddComponent<eng::Image>();
  widget->newlyEarnedIndicator = Rect("New", object)->GetSceneObject();
  view->badgeWidget = widget;
  view->dateText = Rect("Date", object)->GetSceneObject()->AddComponent<eng::Label>();
  Data_ZVM_Events_Reward_Collection record = f.Record(rt::DateTime(2023, 12, 31), true);
  record.rewardsStatus->SetNewlyEarned(true);

  rt::Culture::SetCurrent(rt::Culture::Get("en-US"));  // the culture the framework reads without a language
  view->Init(record);
  EXPECT_EQ(view->dateText->Text(), "12/31/23");
  EXPECT_EQ(widget->icon()->GetSprite(), rewards->badge->sprite);
  EXPECT_TRUE(widget->newlyEarnedIndicator->ActiveSelf());
  rt::Culture::SetCurrent(rt::Culture::Get("de-DE"));
  view->Init(record);
  EXPECT_EQ(view->dateText->Text(), "31.12.2023");
  rt::Culture::SetCurrent(nullptr);
}

TEST(EventRewardCollectionTest, BackClearsTheNewlyEarnedMarksBeforeTheScreenGoes) {
  Fixture f;
  f.hub->records = {f.Record(rt::DateTime(2025, 2, 1), true)};
  f.hub->records[0].rewardsStatus->SetNewlyEarned(true);
  Controller_ZVM_Events_Reward_Collection* screen = f.hub->ShowEventsRewardCollection(rt::DateTime());
  f.scene.Settle();
  ASSERT_TRUE(f.scene.ui->IsViewDisplayed(screen));
  EXPECT_TRUE(f.hub->ShouldBadgeRewardCollection());
  EXPECT_TRUE(screen->HandleBackButtonPressed());
  EXPECT_FALSE(f.hub->records[0].rewardsStatus->IsNewlyEarned());
  f.scene.Settle();
  EXPECT_FALSE(f.scene.ui->IsViewDisplayed(screen));
}

}  // namespace event_reward_collection_test
