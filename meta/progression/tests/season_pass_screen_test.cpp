// The season pass screen over a real UI manager, recycling scroller and season pass manager:
// the cells of the list, what a row shows for its tier, claims from a row's buttons (claimed,
// locked and repeated taps), the header's premium button, the key meter, the opening
// position, and a dismiss callback that destroys the screen from inside.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/fx/particle_system.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/application.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/kvx_vibration_manager.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/progression/inventory/manager_zvm_inventory.h"
#include "meta/progression/season_pass/controller_zvm_season_pass_screen.h"
#include "meta/progression/season_pass/manager_zvm_season_pass.h"
#include "meta/progression/season_pass/parameters_zvm_season_pass_animation.h"
#include "meta/progression/season_pass/port_zvm_season_pass_host.h"
#include "meta/progression/season_pass/repository_zvm_season_pass_reward_type_display.h"

namespace season_pass_screen_test {

using namespace ZVM::Progression::SeasonPass;

// Hands out no data of its own, so the manager works on whatever Tiers() stores in
// currSeasonPassData and a test decides the tiers, costs and progress itself.
class Pass : public Manager_ZVM_Season_Pass {
 public:
  std::unique_ptr<Data_ZVM_Season_Pass> CreateNewDataForActivePass() override { return nullptr; }
};

// Stands in for the game around the screen. Popup requests and header changes go into calls in the
// order they arrive, so tests check the first or last entry; the remaining callbacks do nothing
// and leave no trace there.
class Host : public Port_ZVM_Season_Pass_Host {
 public:
  void OnNewSeasonPassStarted() override {}
  void UnlockTimedFrames(const std::vector<int32_t>&) override {}
  void LockTimedFrames(const std::vector<int32_t>&) override {}
  void ShowSeasonPassIAPPopup() override { calls.push_back("purchase popup"); }
  void SetInventoryHeaderShown(bool show, bool) override {
    calls.push_back(show ? "header shown" : "header hidden");
  }
  std::vector<std::string> calls;
};

// Base of the builders below: each object gets its LayoutRect before anything else is added, so
// later components find a sized rect. A null parent makes a root object, as BuildTemplate needs.
eng::SceneObject* Rect(const char* name, eng::SceneObject* parent, float width, float height) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta({width, height});
  return object;
}

template <class T>
eng::ObjPtr<T> Part(eng::SceneObject* parent, const char* name) {
  return eng::ObjPtr<T>(Rect(name, parent, 10, 10)->AddComponent<T>());
}

eng::ObjPtr<eng::SceneObject> Object(eng::SceneObject* parent, const char* name) {
  return eng::ObjPtr<eng::SceneObject>(Rect(name, parent, 10, 10));
}

// The button and the image it uses as target graphic sit on the same object. The click is not
// simulated through input: tests invoke OnClick() directly.
eng::ObjPtr<KVX::KVXButton> Button(eng::SceneObject* parent, const char* name) {
  eng::SceneObject* object = Rect(name, parent, 10, 10);
  auto* button = object->AddComponent<KVX::KVXButton>();
  button->SetTargetGraphic(object->AddComponent<eng::Image>());
  return eng::ObjPtr<KVX::KVXButton>(button);
}

// Builds one reward slot of a row. The icons are child objects that the view can switch on and off
// separately, while the canvas group sits on the reward's own object and so covers all of them.
eng::ObjPtr<View_ZVM_Season_Pass_Reward> Reward(eng::SceneObject* parent, const char* name) {
  auto reward = Part<View_ZVM_Season_Pass_Reward>(parent, name);
  eng::SceneObject* root = reward->GetSceneObject();
  reward->rewardTypeRoot = Object(root, "Type");
  reward->padlockIcon = Object(root, "Padlock");
  reward->claimedIcon = Object(root, "Claimed");
  reward->claimButtonIcon = Object(root, "Claim");
  reward->canvasGroup = eng::ObjPtr<eng::CanvasGroup>(root->AddComponent<eng::CanvasGroup>());
  return reward;
}

// Elements that record the screen's sounds.
class RecordingElements
    : public eng::Cloneable<RecordingElements, Elements_ZVM_Season_Pass_Screen> {
 public:
  void PlayKeyLoopSound() override { Note("key loop"); }
  void CancelKeyLoopSound() override { Note("key loop cancelled"); }
  void PlayKeyCapSound() override { Note("key cap"); }
  void PlayTierUnlockedSound() override { Note("tier unlocked"); }
  void PlayTierUnhighlightSound() override { Note("tier unhighlight"); }
  void PlayTierHighlightSound() override { Note("tier highlight"); }
  // Does nothing while sounds is null, so an instance without a recorder stays silent instead of
  // failing.
  void Note(const std::string& sound) {
    if (sounds != nullptr) sounds->push_back(sound);
  }
  // Not owned. It points to the fixture's vector, and the opened copy of the layout writes to that
  // same vector, which outlives the screen; that is why sounds can still be read after a
  // dismissal.
  std::vector<std::string>* sounds = nullptr;
};

// Builds the screen by hand in place of a prefab: controller on the root, one layout with its
// elements, and the three cell templates for header, row and bank. The caller owns the result and
// must destroy it, as Open() does after copying it.
template <class Elements = Elements_ZVM_Season_Pass_Screen>
Controller_ZVM_Season_Pass_Screen* BuildTemplate(std::vector<std::string>* sounds = nullptr) {
  eng::SceneObject* root = Rect("SeasonPass", nullptr, 600, 900);
  // Switched off before the controller is added, so the template is never an active screen while
  // its references are still being filled in.
  root->SetActive(false);
  auto* controller = root->AddComponent<Controller_ZVM_Season_Pass_Screen>();
  eng::SceneObject* layout = Rect("Layout", root, 600, 900);
  auto* e = layout->AddComponent<Elements>();
  // The condition is resolved at compile time, so the plain elements type compiles without a
  // sounds member and ignores the argument.
  if constexpr (std::is_same_v<Elements, RecordingElements>) e->sounds = sounds;
  e->keyMeterLabel = Part<eng::Label>(layout, "Keys");
  e->keyMeterTierLabel = Part<eng::Label>(layout, "Tier");
  e->keyMeterFill = Part<eng::Image>(layout, "Fill");
  e->keyMeterBadge = Object(layout, "Badge");
  e->keyMeterCoins = Object(layout, "Coins");
  e->keyMeterCompleteRoot = Object(layout, "Complete");
  e->keyMeterProgressRoot = Object(layout, "Progress");
  e->closeButton = Button(layout, "Close");
  e->activateButton = Button(layout, "Activate");
  e->activatedButton = Object(layout, "Activated");
  eng::SceneObject* area = Rect("Scroll", layout, 600, 600);
  auto* scroller = area->AddComponent<eng::RecyclingScroller>();
  scroller->scrollDirection = eng::RecyclingScroller::Direction::Vertical;
  e->scroller = eng::ObjPtr<eng::RecyclingScroller>(scroller);

  eng::SceneObject* header = Rect("Header", layout, 600, 100);
  auto* headerView = header->AddComponent<View_ZVM_Season_Pass_Tier_Header>();
  // Width divided by height. At the scroller's width of 600 this gives a header cell 600 / 6 = 100
  // high; the ratio of 3 on rows and bank gives 600 / 3 = 200. The cell size checks rely on these
  // numbers.
  headerView->aspectRatio = 6.0f;
  headerView->premiumButton = Button(header, "Premium");
  // The cell templates live inside the layout, next to the scroller, so each is switched off to
  // keep it from showing beside the cells made from it.
  header->SetActive(false);
  e->zvmSeasonPassHeaderTemplate = eng::ObjPtr<View_ZVM_Season_Pass_Tier_Header>(headerView);

  eng::SceneObject* row = Rect("Row", layout, 600, 200);
  auto* rowView = row->AddComponent<View_ZVM_Season_Pass_Tier>();
  rowView->aspectRatio = 3.0f;
  rowView->tierLabel = Part<eng::Label>(row, "Tier");
  rowView->tierProgressBadgeFill = Part<eng::Image>(row, "Badge");
  rowView->tierProgressFill = Part<eng::Image>(row, "Fill");
  rowView->tierProgressFillContainer = Object(row, "Bar");
  rowView->freeRewardView = Reward(row, "Free");
  rowView->premiumRewardView = Reward(row, "Paid");
  rowView->freeRewardButton = Button(row, "FreeButton");
  rowView->premiumRewardButton = Button(row, "PaidButton");
  row->SetActive(false);
  e->zvmSeasonPassRowTemplate = eng::ObjPtr<View_ZVM_Season_Pass_Tier>(rowView);

  eng::SceneObject* bank = Rect("Bank", layout, 600, 200);
  auto* bankView = bank->AddComponent<View_ZVM_Season_Pass_Bonus_Bank>();
  bankView->aspectRatio = 3.0f;
  bankView->bankProgressText = Part<eng::Label>(bank, "Progress");
  bankView->bankFill = Part<eng::Image>(bank, "Fill");
  bank->SetActive(false);
  e->zvmSeasonPassBonusBankTemplate = eng::ObjPtr<View_ZVM_Season_Pass_Bonus_Bank>(bankView);
  // The controller gets a single layout, so that is the one InstantiateMultiLayoutUI has to choose
  // from in Open().
  controller->layoutPrefabs.emplace_back(e);
  return controller;
}

TierPtr Tier(int32_t cost, std::vector<Data_ZVM_Reward_Item> free,
             std::vector<Data_ZVM_Reward_Item> paid) {
  auto tier = std::make_shared<Data_ZVM_Season_Pass_Tier>();
  tier->SetCost(cost);
  tier->_freeRewardItems = std::move(free);
  tier->_paidRewardItems = std::move(paid);
  return tier;
}

// Shared setup for the screen tests. A test first brings the pass into the wanted state (tiers,
// keys, claims, last viewed tier), then calls Open(), then reads the screen through E() and Row().
class SeasonPassScreenTest : public ::testing::Test {
 protected:
  // The order matters: the scene must exist before objects are created in it, and Tiers() comes
  // last because it writes through pass.
  void SetUp() override {
    scene = std::make_unique<view_test::Scene>();
    scene->Frames(2);  // the UI manager settles on its layout first
    inventory = eng::SceneObject::Create("Inventory")
                    ->AddComponent<ZVM::Progression::Inventory::Manager_ZVM_Inventory>();
    pass = eng::SceneObject::Create("Pass")->AddComponent<Pass>();
    Port_ZVM_Season_Pass_Host::Install(&host);
    Repository_ZVM_Season_Pass_Reward_Type_Display::SetInstance(
        std::make_shared<Repository_ZVM_Season_Pass_Reward_Type_Display>());
    Tiers(10);
  }
  // The host and the reward display repository are reached through global registration, so both
  // are taken back before the scene goes; otherwise the next test would start with a pointer to a
  // destroyed fixture's host.
  void TearDown() override {
    Port_ZVM_Season_Pass_Host::Uninstall(&host);
    Repository_ZVM_Season_Pass_Reward_Type_Display::SetInstance(nullptr);
    scene.reset();
  }
  // Tiers of `cost` keys each (5 unless said) with 10 coins free and 20 coins paid.
  void Tiers(int count, int32_t cost = 5) {
    // Rebuilds the table and replaces the pass data, which drops keys and claims made so far. A
    // test that wants another layout has to call this before AddKeys() and before Open().
    auto& table = pass->passDefinition().allTiersData();
    table.tierList.clear();
    // The first tier costs 0, so a fresh pass already stands on tier 0 and tier t is reached at t
    // * cost keys. With cost 5, 21 keys give tier 4 (20 keys) and 1 left toward tier 5.
    for (int i = 0; i < count; ++i)
      table.tierList.push_back(Tier(i == 0 ? 0 : cost, {{1, 10, false}}, {{1, 20, false}}));
    // The bank follows the last tier with two steps of 10 keys, so a pass is complete 20 keys
    // after its last tier: with three tiers that is 2 * 5 + 20 = 30 keys.
    table.bonusBankKeysPerTier = 10;
    table.bonusBankNumTiers = 2;
    table.bonusBankRewardAmountPerTier = 100;
    pass->currSeasonPassData =
        std::make_unique<Data_ZVM_Season_Pass>(rt::DateTime(2027, 3, 1, rt::DateTimeKind::Local),
                                               rt::DateTime(2099, 3, 1, rt::DateTimeKind::Local));
    pass->passDefinition().PopulateDefinitionData(pass->currSeasonPassData->definitionData,
                                                  count - 1);
  }
  // Copies a fresh template into the UI, shows it and lets the scene settle, so on return the list
  // is filled and any opening animation has been set up. It can be called again in one test;
  // screen and screenRef then refer to the new screen.
  template <class Elements = Elements_ZVM_Season_Pass_Screen>
  Controller_ZVM_Season_Pass_Screen* Open() {
    Controller_ZVM_Season_Pass_Screen* templ = BuildTemplate<Elements>(&sounds);
    screen = scene->ui->InstantiateMultiLayoutUI(templ, scene->root->GetTransform());
    screenRef = eng::ObjPtr<Controller_ZVM_Season_Pass_Screen>(screen);
    // The template goes before the screen is shown, so a copy that still leaned on the template's
    // objects would be caught here.
    eng::DestroyImmediate(templ->GetSceneObject());
    screen->ShowView();
    scene->Settle();
    return screen;
  }
  // Goes through screenRef rather than the raw screen pointer, so it gives null once the screen is
  // destroyed instead of reading freed memory. Run() uses that null to stop.
  Elements_ZVM_Season_Pass_Screen* E() {
    return screenRef ? screenRef->currentlyDisplayedElement() : nullptr;
  }
  // Data indexes count the header as 0, so tier t has index t + 1 and the bank comes after the
  // last tier. Sorted, because the order of the active cells need not be their order on screen.
  std::vector<int> VisibleDataIndexes() {
    std::vector<int> indexes;
    for (auto* cell : E()->scroller->ActiveCells()) indexes.push_back(cell->dataIndex);
    std::sort(indexes.begin(), indexes.end());
    return indexes;
  }
  // Takes a tier index, not a data index: Row(1) is the cell at data index 2. The tier has to be
  // in view, so tests jump to it first.
  View_ZVM_Season_Pass_Tier* Row(int tier) { return E()->GetShowingTierView(tier); }

  std::unique_ptr<view_test::Scene> scene;
  ZVM::Progression::Inventory::Manager_ZVM_Inventory* inventory = nullptr;
  Pass* pass = nullptr;
  Host host;
  Controller_ZVM_Season_Pass_Screen* screen = nullptr;
  // Turns null when the screen is destroyed, unlike the raw pointer above, which keeps its old
  // value.
  eng::ObjPtr<Controller_ZVM_Season_Pass_Screen> screenRef;
  std::vector<std::string> sounds;
};

TEST_F(SeasonPassScreenTest, TenTiersMakeTwelveCellsWithTheHeaderFirstAndTheBankLast) {
  Open();
  eng::RecyclingScroller& scroller = *E()->scroller;
  EXPECT_EQ(E()->GetNumberOfCells(scroller), 12);
  EXPECT_NE(dynamic_cast<View_ZVM_Season_Pass_Tier_Header*>(E()->GetCellView(scroller, 0, 0)),
            nullptr);
  // Data index 10 is tier 9, the last of the ten, because the header takes index 0; index 11 is
  // left for the bank.
  auto* row = dynamic_cast<View_ZVM_Season_Pass_Tier*>(E()->GetCellView(scroller, 10, 0));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->tierIndex, 9);
  EXPECT_NE(dynamic_cast<View_ZVM_Season_Pass_Bonus_Bank*>(E()->GetCellView(scroller, 11, 0)),
            nullptr);
  EXPECT_FLOAT_EQ(E()->GetCellViewSize(scroller, 0), 100.0f);
  EXPECT_FLOAT_EQ(E()->GetCellViewSize(scroller, 5), 200.0f);
  EXPECT_EQ(host.calls.front(), "header hidden");
}

TEST_F(SeasonPassScreenTest, UnlockedRowsOfferClaimsAndThePaidTrackAPadlockUntilActive) {
  pass->AddKeys(5);  // tier 1
  Open();
  // Brings the first rows into view, whatever position the screen chose on opening. The viewport
  // is 600 high and a row 200, so Row(1) and Row(2) are both at hand.
  E()->JumpToTierImmediate(0);
  ASSERT_NE(Row(1), nullptr);
  EXPECT_TRUE(Row(1)->freeRewardView->claimButtonIcon->ActiveSelf());
  EXPECT_FALSE(Row(1)->premiumRewardView->claimButtonIcon->ActiveSelf());
  EXPECT_TRUE(Row(1)->premiumRewardView->padlockIcon->ActiveSelf());
  EXPECT_FALSE(Row(2)->freeRewardView->claimButtonIcon->ActiveSelf());
  // A fully transparent badge fill is how a row shows a tier that has not been reached; the
  // transition tests read the same alpha.
  EXPECT_EQ(Row(2)->tierProgressBadgeFill->GetColor().a, 0.0f);
  pass->UnlockPaidRewardsInCurrentPass(std::nullopt);
  // The pass was changed directly and not through a button, so the visible rows are refreshed
  // before they are read again.
  E()->RefreshScroller();
  EXPECT_TRUE(Row(1)->premiumRewardView->claimButtonIcon->ActiveSelf());
  EXPECT_FALSE(Row(1)->premiumRewardView->padlockIcon->ActiveSelf());
}

TEST_F(SeasonPassScreenTest, TapsClaimOnceAndLockedTiersChangeNothing) {
  pass->AddKeys(5);
  Open();
  E()->JumpToTierImmediate(0);
  // This tap needs no RefreshScroller() afterwards: the claim has to update the row by itself,
  // both the claimed icon and the claim button.
  Row(1)->freeRewardButton->OnClick().Invoke();
  EXPECT_EQ(inventory->GetCurrentCoinCount(), 10);
  EXPECT_TRUE(Row(1)->freeRewardView->claimedIcon->ActiveSelf());
  EXPECT_FALSE(Row(1)->freeRewardView->claimButtonIcon->ActiveSelf());
  Row(1)->freeRewardButton->OnClick().Invoke();  // already claimed: ignored
  EXPECT_EQ(inventory->GetCurrentCoinCount(), 10);
  // Capture starts after the two taps on tier 1, so the error found in it can come only from the
  // tap on the locked tier 2.
  eng::LogCapture log;
  Row(2)->freeRewardButton->OnClick().Invoke();
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "tier that is not unlocked"));
  EXPECT_EQ(inventory->GetCurrentCoinCount(), 10);
  EXPECT_FALSE(Row(2)->freeRewardView->claimedIcon->ActiveSelf());
  // Tier 1 is reached, but its paid reward is behind the padlock. A wrongly granted claim would
  // add 20 coins and show as 30.
  Row(1)->premiumRewardButton->OnClick().Invoke();  // paid track off
  EXPECT_EQ(inventory->GetCurrentCoinCount(), 10);
}

TEST_F(SeasonPassScreenTest, ThePremiumButtonIsNotInteractableOnceThePaidTrackIsActive) {
  Open();
  E()->JumpToTierImmediate(0);
  auto* header =
      dynamic_cast<View_ZVM_Season_Pass_Tier_Header*>(E()->scroller->GetCellViewAtDataIndex(0));
  ASSERT_NE(header, nullptr);
  EXPECT_TRUE(header->premiumButton->Interactable());
  // The button asks the host for the purchase popup and does not unlock the paid track itself; the
  // test does that below, in place of a purchase.
  header->premiumButton->OnClick().Invoke();
  EXPECT_EQ(host.calls.back(), "purchase popup");
  pass->UnlockPaidRewardsInCurrentPass(std::nullopt);
  E()->RefreshScroller();
  // Looked up again, because a refresh may put another recycled view at data index 0 and the
  // earlier pointer need not be the one shown.
  header =
      dynamic_cast<View_ZVM_Season_Pass_Tier_Header*>(E()->scroller->GetCellViewAtDataIndex(0));
  ASSERT_NE(header, nullptr);
  EXPECT_FALSE(header->premiumButton->Interactable());
}

TEST_F(SeasonPassScreenTest, TheKeyMeterShowsKeysTierAndItsCenteredFill) {
  pass->AddKeys(8);                  // tier 1 and 3 of 5 toward tier 2
  pass->OnSeasonPassScreenOpened();  // seen already: the meter stands still
  Open();
  EXPECT_EQ(E()->keyMeterLabel->Text(), "3/5");
  // The label names the tier being worked toward, one above the tier reached: 8 keys are tier 1
  // plus 3, so it reads 2.
  EXPECT_EQ(E()->keyMeterTierLabel->Text(), "2");
  // The fill does not follow the percentage in a straight line. 0.75 comes out as 0.686, pulled
  // toward the middle, while empty, half and full stay exactly where they are, as the loop below
  // checks.
  E()->SetKeyMeterFillPercent(0.75f);
  EXPECT_NEAR(E()->keyMeterFill->FillAmount(), 0.686f, 0.001f);
  for (float end : {0.0f, 0.5f, 1.0f}) {
    E()->SetKeyMeterFillPercent(end);
    EXPECT_FLOAT_EQ(E()->keyMeterFill->FillAmount(), end);
  }
  EXPECT_TRUE(E()->keyMeterBadge->ActiveSelf());
  EXPECT_FALSE(E()->keyMeterCoins->ActiveSelf());
}

TEST_F(SeasonPassScreenTest, TheScreenOpensBeforeTheFirstTierToClaimOrAtTheEnd) {
  Tiers(20);
  // Nineteen of the twenty tiers cost 5, so these 95 keys reach the last one, tier 19, and nothing
  // stays locked that could affect the opening position.
  pass->AddKeys(5 * 19);
  for (int t = 0; t < 5; ++t) pass->currSeasonPassData->freeRewardTiersClaimed.insert(t);
  pass->OnSeasonPassScreenOpened();  // nothing new: no scroll from the last tier seen
  Open();
  std::vector<int> shown = VisibleDataIndexes();
  ASSERT_FALSE(shown.empty());
  // Tiers 0 to 4 are claimed, so tier 5 is the first with something to claim, and the list opens
  // one row earlier to leave a claimed row above it. Tier 4 is data index 4 + 1 = 5.
  EXPECT_EQ(shown.front(), 5);  // tier 4 at the top
  // The first screen is dismissed and a further tick is run, so it is gone before the second
  // Open().
  scene->ui->DismissView(screen, nullptr, nullptr, true, true);
  scene->Settle();
  scene->driver.Tick();
  // The paid track is never activated here, so claiming the free rewards leaves nothing to claim
  // and the list opens at its end: header 0, tiers 1 to 20, bank 21.
  for (int t = 0; t < 20; ++t) pass->currSeasonPassData->freeRewardTiersClaimed.insert(t);
  Open();
  shown = VisibleDataIndexes();
  EXPECT_EQ(shown.back(), 21);  // the bank, at the end of the list
}

// Both cases have to end alike: one callback, the inventory header shown again, the viewed tier
// stored and the screen gone. They differ in who destroys the screen, the callback or the end of
// the frame.
TEST_F(SeasonPassScreenTest, DismissingRunsTheCallbackWhichMayDestroyTheScreen) {
  struct Case {
    const char* name;
    bool destroyInside;
  };
  for (const Case& c :
       {Case{"kept to the end of the frame", false}, Case{"destroyed inside", true}}) {
    Open();
    // After a destruction inside the callback, screen is a dangling pointer, so the checks below
    // use this reference, the local counter, the host and the pass.
    eng::ObjPtr<Controller_ZVM_Season_Pass_Screen> alive(screen);
    int calls = 0;
    screen->SetOnDismissedCallback([&] {
      ++calls;
      if (c.destroyInside) eng::DestroyImmediate(screen->GetSceneObject());
    });
    E()->closeButton->OnClick().Invoke();
    scene->Settle();
    EXPECT_EQ(calls, 1) << c.name;
    EXPECT_EQ(host.calls.back(), "header shown") << c.name;
    // In the first case the screen survives until this tick; in the second it is already gone and
    // the tick must do no harm.
    scene->driver.Tick();
    EXPECT_FALSE(alive) << c.name;
    EXPECT_EQ(pass->lastViewedTierIndex, 0) << c.name;
  }
}

// The meter's labels as "keys/cost @tier", each change once, while the animation runs; and
// how many times the badge grew.
struct Replay {
  std::vector<std::string> meter;
  int badgePulses = 0;
};

class SeasonPassTransitionTest : public SeasonPassScreenTest {
 protected:
  // Advances the screen in steps of 0.02 seconds and samples the meter after each, so 6 seconds
  // are about 300 samples. A number that comes and goes between two samples is not recorded. The
  // loop ends early when the screen no longer exists.
  Replay Run(float seconds) {
    Replay replay;
    bool grown = false;
    for (float t = 0.0f; t < seconds; t += 0.02f) {
      scene->driver.TickWith(0.02);  // the scroller's own tween
      scene->Frame(0.02f);
      Elements_ZVM_Season_Pass_Screen* e = E();
      if (e == nullptr) break;
      const std::string text = e->keyMeterLabel->Text() + " @" + e->keyMeterTierLabel->Text();
      // Compares with the last entry only, so a standing meter gives one entry while a text that
      // returns later is listed again.
      if (replay.meter.empty() || replay.meter.back() != text) replay.meter.push_back(text);
      // Counts the moment the badge passes the threshold, not the frames it stays large: it must
      // drop back to 1.01 or below before another pulse can count. The margin keeps rounding near
      // a scale of 1 from counting.
      const bool big = e->keyMeterBadge->GetTransform()->LocalScale().x > 1.01f;
      if (big && !grown) ++replay.badgePulses;
      grown = big;
    }
    return replay;
  }
};

TEST_F(SeasonPassTransitionTest, FromTierTwoAtThreeToTierFourAtOneTheMeterStepsAndTheRowsUnlock) {
  pass->AddKeys(21);  // tier 4 and 1 of 5 toward tier 5
  // Set by hand to make up an earlier visit at tier 2 with 3 keys, 13 keys in all. The animation
  // then has to cover the 8 keys from there to 21.
  pass->lastViewedTierIndex = 2;
  pass->lastViewedKeyAmount = 3;
  Open<RecordingElements>();
  Elements_ZVM_Season_Pass_Screen* e = E();
  ASSERT_TRUE(e->activeTierTransitionSequence);
  // The rows first show the old state: tier 3 and 4 locked.
  ASSERT_NE(e->GetShowingTierView(3), nullptr);
  EXPECT_EQ(e->GetShowingTierView(3)->tierProgressBadgeFill->GetColor().a, 0.0f);
  const Replay replay = Run(6.0f);
  auto seen = [&replay](const std::string& text) {
    return std::find(replay.meter.begin(), replay.meter.end(), text) != replay.meter.end();
  };
  // Each full step ends on the final state at once, so its 5/5 is not left on screen.
  for (const char* text : {"3/5 @3", "4/5 @3", "0/5 @4", "4/5 @4", "0/5 @5"})
    EXPECT_TRUE(seen(text)) << text;
  // The last step is a partial one: 21 keys leave 1 after tier 4, and the meter points at tier 5.
  EXPECT_EQ(replay.meter.back(), "1/5 @5");
  EXPECT_FALSE(seen("2/5 @3"));  // the first step starts from the 3 keys seen last time
  // One pulse for each tier filled, 3 and 4; the closing step to 1/5 fills none and adds no pulse.
  EXPECT_EQ(replay.badgePulses, 2);
  EXPECT_FALSE(e->activeTierTransitionSequence);
  // The highlight ends on the next tier to reach, the one the meter's label names, and not on tier
  // 4, which was just unlocked.
  EXPECT_EQ(e->highlightedTierIndex, 5);
  for (int tier : {3, 4}) {
    ASSERT_NE(e->GetShowingTierView(tier), nullptr) << tier;
    EXPECT_EQ(e->GetShowingTierView(tier)->tierProgressBadgeFill->GetColor().a, 1.0f) << tier;
  }
  // Row 3 (still on screen) filled its bar toward row 4.
  EXPECT_FLOAT_EQ(e->GetShowingTierView(3)->tierProgressFill->FillAmount(), 1.0f);
  // The unlock sound plays per filled tier, but the key cap and the unhighlight sound once for the
  // whole run, however many tiers it covers.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "tier unlocked"), 2);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "key cap"), 1);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "tier unhighlight"), 1);
}

TEST_F(SeasonPassTransitionTest, WithoutProgressOneStillStepAndNoScroll) {
  pass->AddKeys(12);  // tier 2 and 2 of 5
  pass->OnSeasonPassScreenOpened();
  Open<RecordingElements>();
  const Replay replay = Run(2.0f);
  // A single entry after 2 seconds means that the text never changed: 12 keys are tier 2 plus 2,
  // toward tier 3.
  EXPECT_EQ(replay.meter, (std::vector<std::string>{"2/5 @3"}));
  EXPECT_EQ(replay.badgePulses, 0);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "tier unhighlight"), 0);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "key loop"), 0);
}

TEST_F(SeasonPassTransitionTest, ACompletePassAlreadySeenPlaysNothing) {
  Tiers(3);
  pass->AddKeys(10 + 20);  // both tiers and both bank steps
  ASSERT_TRUE(pass->IsPassComplete());
  pass->OnSeasonPassScreenOpened();
  Open();
  // Checked right after opening, without Run(): no sequence may even be started.
  EXPECT_FALSE(E()->activeTierTransitionSequence);
}

TEST_F(SeasonPassTransitionTest, InTheBankTheNumbersContinueWithCoins) {
  Tiers(3);
  pass->AddKeys(10 + 13);  // the last tier, one bank step and 3 of 10
  pass->lastViewedTierIndex = 2;
  Open();
  const Replay replay = Run(4.0f);
  // The count goes on past the tiers: 10 keys reach tier 2, the last one, the first bank step
  // counts as 3 and takes 10 more, and the remaining 3 keys go toward step 4. The cost shown is
  // the bank's 10 instead of the tiers' 5.
  EXPECT_EQ(replay.meter.back(), "3/10 @4");
  EXPECT_TRUE(E()->keyMeterCoins->ActiveSelf());
  EXPECT_FALSE(E()->keyMeterBadge->ActiveSelf());
}

TEST_F(SeasonPassTransitionTest, DismissingStopsTheSoundsAndTheAnimation) {
  pass->AddKeys(21);
  pass->lastViewedTierIndex = 2;
  pass->lastViewedKeyAmount = 3;
  Open<RecordingElements>();
  // Long enough for the key loop to have started, as the next check makes sure, and short enough
  // that the dismissal falls in the middle of the animation.
  Run(0.2f);
  ASSERT_NE(std::find(sounds.begin(), sounds.end(), "key loop"), sounds.end());
  eng::ObjPtr<Controller_ZVM_Season_Pass_Screen> alive(screen);
  screen->DismissView();
  scene->Settle();
  EXPECT_EQ(sounds.back(), "key loop cancelled");
  scene->driver.Tick();
  EXPECT_FALSE(alive);
  Run(3.0f);  // nothing of the screen runs on
}

// A device whose vibrator counts the pulses asked of it, and the app's vibration manager over
// it with a mild feel installed.
struct CountingVibrator {
  // Builds the path the manager takes to the device: platform Android, the player class's current
  // activity, its system service, then the vibrator. The vibrate handler keeps a pointer to this
  // object, so it must stay in place while the manager can still vibrate.
  CountingVibrator() {
    previousPlatform = eng::Application::platform();
    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
    eng::AndroidJavaObject vibrator = eng::AndroidJavaObject::Fake("android.os.Vibrator");
    vibrator.OnCall("hasVibrator", [](const eng::JavaArgs&) { return eng::JavaValue(true); });
    vibrator.OnCall("vibrate", [this](const eng::JavaArgs&) {
      ++pulses;
      return eng::JavaValue();
    });
    eng::AndroidJavaObject activity = eng::AndroidJavaObject::Fake("android.app.Activity");
    activity.OnCall("getSystemService",
                    [vibrator](const eng::JavaArgs&) { return eng::JavaValue(vibrator); });
    eng::AndroidBridge::Register(eng::FakeJavaClass(std::string(eng::kAndroidPlayerClass))
                                     .SetStaticField("currentActivity", eng::JavaValue(activity)));
    // Level 25 is just below 26, where Android added VibrationEffect, so no fake of that class is
    // needed here.
    eng::AndroidBridge::Register(
        eng::FakeJavaClass("android.os.Build$VERSION").SetStaticField("SDK_INT", 25));
    manager = eng::SceneObject::Create("Vibration")->AddComponent<KVX::KVXVibrationManager>();
    // The settings are supplied as callbacks, all in place before Init() runs.
    manager->getVibrationEnabled = [] { return true; };
    manager->getiOSVibrationStyle = [] { return KVX::iOSVibrationStyle::Soft; };
    manager->getiOSVibrationIntensity = [] { return KVX::iOSVibrationIntensity::_20; };
    manager->getAndroidVibrationDuration = [] { return KVX::AndroidVibrationDuration::_10; };
    manager->getAndroidVibrationAmplitude = [] { return KVX::AndroidVibrationAmplitude::_32; };
    manager->Init();
  }
  // Destroys the manager first, while the platform it was set up for is still in force, then gives
  // back the platform found at construction so that later tests are unaffected.
  ~CountingVibrator() {
    eng::DestroyImmediate(manager->GetSceneObject());
    eng::Application::SetPlatform(previousPlatform);
  }
  eng::RuntimePlatform previousPlatform{};
  KVX::KVXVibrationManager* manager = nullptr;
  int pulses = 0;
};

TEST_F(SeasonPassTransitionTest, AFullTierVibratesOnceBuiltAndTheFillAtMostOncePerTenth) {
  // Created before Open(), because the first pulse comes while the screen is opening. As a local
  // it is destroyed before TearDown(), when the scene still exists.
  CountingVibrator vibrator;
  Tiers(10, 50);
  pass->AddKeys(50);  // tier 1 and 0 of 50 toward tier 2: one full step of 50 counts, then 0/50
  pass->lastViewedTierIndex = 0;
  pass->lastViewedKeyAmount = 0;
  Open();
  EXPECT_GE(vibrator.pulses, 1) << "the full step vibrates as soon as it is built";
  const Replay replay = Run(3.0f);
  EXPECT_GT(replay.meter.size(), 20u) << "the count runs through most of its 50 numbers";
  // One as the full step is built, one per tenth of its fill's progress (not one per count),
  // and one for the last step's single count; the last step is not built with a pulse.
  EXPECT_EQ(vibrator.pulses, 1 + 10 + 1);
}

TEST_F(SeasonPassTransitionTest, EachFullTierBurstsTheBadgeParticlesOnTheBadge) {
  eng::SceneObject* effectObject = eng::SceneObject::Create("BadgeBurst");
  effectObject->AddComponent<eng::LayoutRect>();
  auto* effect = effectObject->AddComponent<eng::ParticleSystem>();
  // Far longer than the test runs, so no particle expires and the counts below still equal what
  // each burst emitted.
  effect->Main().startLifetime = 100.0f;
  effect->Main().playOnAwake = false;
  effectObject->SetActive(false);
  auto params = std::make_shared<Parameters_ZVM_Season_Pass_Animation>();
  params->badgeCompleteParticles = effect;
  Parameters_ZVM_Season_Pass_Animation::SetInstance(params);
  pass->AddKeys(21);  // tier 2 at 3/5 to tier 4 at 1/5: two full steps
  pass->lastViewedTierIndex = 2;
  pass->lastViewedKeyAmount = 3;
  Open();
  eng::SceneObject* badge = E()->keyMeterBadge.Get();
  // Moved away from the origin, so a burst that simply kept a default position of zero would fail
  // the comparison below.
  badge->GetComponent<eng::LayoutRect>()->SetAnchoredPosition({12.0f, -4.0f});
  Run(0.6f);
  std::vector<eng::ParticleSystem*> bursts;
  // Starts from an empty list at each call and looks at the badge's direct children, so the second
  // count of 2 includes the first burst, which is still there.
  auto collect = [&] {
    bursts.clear();
    eng::Transform* transform = badge->GetTransform();
    for (int i = 0; i < transform->ChildCount(); ++i) {
      if (auto* system =
              transform->GetChild(i)->GetSceneObject()->GetComponent<eng::ParticleSystem>())
        bursts.push_back(system);
    }
  };
  collect();
  ASSERT_EQ(bursts.size(), 1u) << "the first full tier's pulse";
  Run(3.0f);
  collect();
  ASSERT_EQ(bursts.size(), 2u);
  for (eng::ParticleSystem* burst : bursts) {
    // Each burst has to be an active copy of the template, which itself stays switched off and
    // empty.
    EXPECT_NE(burst, effect);
    EXPECT_TRUE(burst->GetSceneObject()->ActiveSelf());
    EXPECT_GE(burst->ParticleCount(), 40);
    EXPECT_LE(burst->ParticleCount(), 59);
    EXPECT_EQ(burst->GetSceneObject()->GetComponent<eng::LayoutRect>()->AnchoredPosition(),
              eng::Vector2(12.0f, -4.0f));
  }
  EXPECT_EQ(effect->ParticleCount(), 0) << "the template itself never emits";
  // The parameters are shared through a global instance, so they are withdrawn before the effect
  // they point to is destroyed.
  Parameters_ZVM_Season_Pass_Animation::SetInstance(nullptr);
  eng::DestroyImmediate(effectObject);
}

}  // namespace season_pass_screen_test
