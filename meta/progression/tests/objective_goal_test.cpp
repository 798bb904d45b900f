// Objectives: which deal values they accept, how their header displays read, and how the
// header strip picks the display of an objective, over real engine objects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "meta/progression/goals/base_zvm_goal_stat.h"
#include "meta/progression/objectives/elements_zvm_objective_header.h"
#include "meta/progression/objectives/goal_zvm_objective.h"
#include "meta/progression/objectives/zvm_objective_header_display.h"
#include "testing/frame_driver.h"

namespace objective_goal_test {

using namespace ZVM::Objectives;
using State = ZVM::Goals::ZVMGoal::GoalState;

// A progress stat with set figures.
class CountStat : public ZVM::Goals::Base_ZVM_Goal_Stat {
 public:
  // The base class owns _isProgressive, so it is assigned in the body; a constructor can list just
  // its own members and direct bases before the brace.
  CountStat(int32_t cur, int32_t max, bool progressive = true) : cur_(cur), max_(max) {
    _isProgressive = progressive;
  }
  // Copies the whole stat, including the current state of reachable, so a clone reports the same
  // figures as its source.
  std::shared_ptr<Base_ZVM_Goal_Stat> Clone() const override {
    return std::make_shared<CountStat>(*this);
  }
  int32_t progressCurVal() const override { return cur_; }
  int32_t progressMaxVal() const override { return max_; }
  bool CanBeAchievedThisDeal() const override { return reachable; }
  // Public and not const, so a test can block a stat it already holds through a shared pointer.
  // True by default, which keeps the figures-only tests free of it.
  bool reachable = true;

 private:
  int32_t cur_;
  int32_t max_;
};

// The localization base is set up before the members below, so text lookups work from the first
// line of a test body.
class ObjectiveGoalTest : public localization_test_support::LocalizationRun {
 protected:
  testing_support::FrameDriver driver;
  // Captures from before the test body starts, so an error count of zero in a test covers its
  // whole run, rig creation included. Declared after the driver and therefore destroyed before it.
  eng::LogCapture logs;
};

// An empty result means the values are accepted; otherwise the text names the first check that
// failed. The rows therefore pin the order of the checks as well as their limits.
TEST_F(ObjectiveGoalTest, TheValueCheckTable) {
  struct Case {
    const char* name;
    int32_t value;
    int32_t secondary;
    bool allowSame;
    bool requiresMetadata;
    const char* metadata;
    std::string expected;
  };
  // Both ends of the range are accepted: -1 and 999 pass, -2 and 1000 do not. With 1000 and 5000
  // both out of range, the message is about the first value. The missing-metadata row also has two
  // values out of range and equal values that are refused, yet expects the metadata message, so
  // that check has to come before the others.
  const std::vector<Case> cases{
      {"lowest values", -1, -1, true, false, "", ""},
      {"highest values", 999, 999, true, false, "", ""},
      {"equal values allowed", 5, 5, true, false, "", ""},
      {"equal values refused", 5, 5, false, false, "",
       "Stat value and secondary stat value are identical"},
      {"value too high, before the secondary", 1000, 5000, true, false, "",
       "Stat value 1000 is outside the acceptable range"},
      {"value too low", -2, 0, true, false, "", "Stat value -2 is outside the acceptable range"},
      {"secondary too high", 3, 1000, true, false, "",
       "Secondary stat value 1000 is outside the acceptable range"},
      {"metadata missing", 1000, 1000, false, true, "",
       "Runtime metadata is required but is not available"},
      {"metadata present", 4, 5, true, true, "seed=3", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new objective for each row, so constraints set for one case cannot leak into the next.
    Goal_ZVM_Objective objective;
    objective.statConstraints.allowSameValues = c.allowSame;
    objective._requiresMetadata = c.requiresMetadata;
    // Compares the full message, not a fragment, so a change of wording or of the reported number
    // fails the row.
    EXPECT_EQ(objective.ValidateStatValues(c.value, c.secondary, "", 0, 0, false, c.metadata, ""),
              c.expected);
  }
}

// Covers two defaults of a plain objective: the update hook reports no error and leaves its in-out
// arguments untouched, and the deal check fails as soon as one stat cannot be achieved.
TEST_F(ObjectiveGoalTest, TheValueHookLeavesTheValuesAndTheDealAskEveryStat) {
  Goal_ZVM_Objective objective;
  // Different numbers for each variable, so a hook that swapped or mixed them up would show in the
  // checks below.
  int32_t value = 7, secondary = 8, seed = 9;
  std::string text = "x";
  EXPECT_EQ(objective.UpdateStatValues(value, secondary, text, seed, 1, false, "m"), "");
  EXPECT_EQ(value, 7);
  EXPECT_EQ(secondary, 8);
  EXPECT_EQ(seed, 9);
  EXPECT_EQ(text, "x");
  auto reachable = std::make_shared<CountStat>(0, 3);
  auto blocked = std::make_shared<CountStat>(0, 3);
  // The null entry is deliberate: the deal check has to step over an empty slot instead of
  // dereferencing it or counting it as blocked.
  objective.stats = {reachable, nullptr};
  EXPECT_TRUE(objective.CanBeAchievedThisDeal());
  // Flipped before the stat joins the list, so the list goes from one reachable stat to one
  // reachable and one blocked, and the answer turns false.
  blocked->reachable = false;
  objective.stats.push_back(blocked);
  EXPECT_FALSE(objective.CanBeAchievedThisDeal());
  EXPECT_FALSE(objective.GetTrackedStatDisplayName().has_value());
}

// A stat display over its own label.
template <class Display>
struct DisplayRig {
  // Wires the label by hand, as no scene does it here. The label sits on a child object, so the
  // display and its text can be told apart.
  DisplayRig() {
    display = eng::SceneObject::Create("Display")->AddComponent<Display>();
    // The type of display depends on the template parameter, so the member template call that
    // follows needs the template keyword to parse.
    label = eng::SceneObject::Create("Progress", display->GetSceneObject())
                ->template AddComponent<eng::Label>();
    display->objectiveProgressLabel = label;
  }
  Display* display = nullptr;
  eng::Label* label = nullptr;
};

// Each block builds its own rig and sets objectiveHeaderDisplaySO to the asset type that goes with
// the display, before asking for an update.
TEST_F(ObjectiveGoalTest, ProgressLabelsOfTheStatAndTimeDisplays) {
  {
    SCOPED_TRACE("time display past its limit");
    DisplayRig<Time_ZVM_Objective_Header_Display> rig;
    rig.display->objectiveHeaderDisplaySO =
        std::make_shared<SO_ZVM_Objective_Header_Display_Time>();
    Goal_ZVM_Objective objective;
    // The time display shows what is left, maximum minus current. 75 of 60 would give -15, which
    // is held at 0; 15 of 60 below gives 45.
    objective.stats = {std::make_shared<CountStat>(75, 60)};
    rig.display->UpdateObjectiveProgressDisplay(&objective);
    // The expected text comes from the same formatter the game uses, so the check is about the
    // number of seconds and not about how a time is written.
    EXPECT_EQ(rig.label->Text(), KVX::Localization::KVXLocalization::ToTimeString(0));
    // Replaces the stat on the same objective, so the second update has to read the figures
    // afresh.
    objective.stats = {std::make_shared<CountStat>(15, 60)};
    rig.display->UpdateObjectiveProgressDisplay(&objective);
    EXPECT_EQ(rig.label->Text(), KVX::Localization::KVXLocalization::ToTimeString(45));
  }
  {
    SCOPED_TRACE("stat display without a progress stat");
    DisplayRig<Stat_ZVM_Objective_Header_Display> rig;
    rig.display->objectiveHeaderDisplaySO =
        std::make_shared<SO_ZVM_Objective_Header_Display_Stat>();
    Goal_ZVM_Objective objective;
    // A stat that is not progressive has no usable count, and its figures here are 0 and 0. The
    // display falls back on the goal's state: 0/1 while in progress, 1/1 once achieved.
    objective.stats = {std::make_shared<CountStat>(0, 0, false)};
    objective.SetCurrentGoalState(State::InProgress);
    rig.display->UpdateObjectiveProgressDisplay(&objective);
    EXPECT_EQ(rig.label->Text(), "0/1");
    objective.SetCurrentGoalState(State::Achieved);
    rig.display->UpdateObjectiveProgressDisplay(&objective);
    EXPECT_EQ(rig.label->Text(), "1/1");
  }
  {
    SCOPED_TRACE("achieved counts: true count in the stat form, the maximum in the image form");
    Goal_ZVM_Objective objective;
    // Two of three while the state says achieved: a mismatch that separates the two display forms.
    // The stat form keeps the true count, 2/3, and the image form fills it up to 3/3.
    objective.stats = {std::make_shared<CountStat>(2, 3)};
    objective.SetCurrentGoalState(State::Achieved);
    DisplayRig<Stat_ZVM_Objective_Header_Display> stat;
    stat.display->objectiveHeaderDisplaySO =
        std::make_shared<SO_ZVM_Objective_Header_Display_Stat>();
    stat.display->UpdateObjectiveProgressDisplay(&objective);
    EXPECT_EQ(stat.label->Text(), "2/3");
    DisplayRig<Stat_ZVM_Objective_Header_Display_Image> image;
    image.display->objectiveHeaderDisplaySO =
        std::make_shared<SO_ZVM_Objective_Header_Display_Image_Stat>();
    image.display->UpdateObjectiveProgressDisplay(&objective);
    EXPECT_EQ(image.label->Text(), "3/3");
    // With a maximum of 0 there is nothing to divide by, so the image form drops the slash and
    // shows the bare count. The state is still achieved, so this also shows that the count is not
    // replaced by the maximum of 0.
    objective.stats = {std::make_shared<CountStat>(4, 0)};
    image.display->UpdateObjectiveProgressDisplay(&objective);
    EXPECT_EQ(image.label->Text(), "4");
  }
}

// The objective is given no picture, so the display has to fall back on its text: picture object
// off, description object on.
TEST_F(ObjectiveGoalTest, AnImageDisplayHidesThePictureOfAnObjectiveWithoutOne) {
  auto* display =
      eng::SceneObject::Create("Display")->AddComponent<Image_ZVM_Objective_Header_Display>();
  display->objectiveHeaderDisplaySO = std::make_shared<SO_ZVM_Objective_Header_Display_Image>();
  auto* picture = eng::SceneObject::Create("Picture", display->GetSceneObject())
                      ->AddComponent<Image_ZVM_Objective_Header>();
  // The image component is present, so the picture is hidden because there is nothing to show and
  // not because the component is missing.
  picture->imageComponent = picture->GetSceneObject()->AddComponent<eng::RawImage>();
  display->objectiveImage = picture;
  auto* text = eng::SceneObject::Create("Text", display->GetSceneObject())
                   ->AddComponent<Description_ZVM_Objective_Header>();
  text->descriptionCentered = text->GetSceneObject()->AddComponent<eng::Label>();
  // The label shares its scene object with the description component, so this turns the whole text
  // object off. The later check that it is active then proves that configuring switched it on.
  text->descriptionCentered->GetSceneObject()->SetActive(false);
  display->objectiveDescription = text;
  Goal_ZVM_Objective objective;
  objective.stats = {std::make_shared<CountStat>(0, 3)};
  display->ConfigureObjectiveDisplay(&objective);
  EXPECT_FALSE(picture->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(text->GetSceneObject()->ActiveSelf());
  // Compared with the objective's own description, so the test follows the text if its wording
  // changes.
  EXPECT_EQ(text->descriptionCentered->Text(), objective.GetGoalDisplayDescription(false));
}

// A strip with one display per settings asset.
struct StripRig {
  // Builds a parent with two child displays and gives each its own asset. The two lists run in
  // parallel: displays[i] is the one that answers to assets[i].
  StripRig() {
    eng::SceneObject* object = eng::SceneObject::Create("Objective");
    for (int i = 0; i < 2; ++i) {
      // Both assets have the same type, so the strip cannot pick a display by type; it has to tell
      // the assets themselves apart.
      auto asset = std::make_shared<SO_ZVM_Objective_Header_Display_Stat>();
      asset->name = "Asset" + std::to_string(i);
      auto* display = eng::SceneObject::Create("Display" + std::to_string(i), object)
                          ->AddComponent<Stat_ZVM_Objective_Header_Display>();
      display->objectiveHeaderDisplaySO = asset;
      assets.push_back(asset);
      displays.push_back(display);
    }
    // Made last, as a template's tree is whole when its strip is created.
    strip = object->AddComponent<Elements_ZVM_Objective_Header>();
  }
  // Takes 0 or 1 for an asset of the rig, or a negative number for an objective without one.
  // Objective(-1) is therefore named "Objective-1", the name the log checks look for.
  std::shared_ptr<Goal_ZVM_Objective> Objective(int asset) {
    auto objective = std::make_shared<Goal_ZVM_Objective>();
    objective->name = "Objective" + std::to_string(asset);
    if (asset >= 0) objective->objectiveHeaderDisplaySO = assets[static_cast<std::size_t>(asset)];
    return objective;
  }
  Elements_ZVM_Objective_Header* strip = nullptr;
  std::vector<std::shared_ptr<SO_ZVM_Objective_Header_Display_Stat>> assets;
  std::vector<Stat_ZVM_Objective_Header_Display*> displays;
};

TEST_F(ObjectiveGoalTest, TheStripShowsTheDisplayOfTheObjectivesAsset) {
  StripRig rig;
  // Nothing has been configured yet, so it is the creation of the strip that hides the displays.
  EXPECT_FALSE(rig.displays[0]->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(rig.displays[1]->GetSceneObject()->ActiveSelf());
  auto first = rig.Objective(1);
  // A second objective with the same asset as the first. Switching between them keeps the same
  // display, which must not end up hidden by the step that hides the previous one.
  auto second = rig.Objective(1);
  rig.strip->ConfigureObjectiveDisplay(first.get(), false);
  EXPECT_FALSE(rig.displays[0]->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(rig.displays[1]->GetSceneObject()->ActiveSelf());
  rig.strip->ConfigureObjectiveDisplay(second.get(), false);
  EXPECT_TRUE(rig.displays[1]->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(rig.strip->activeDisplay(), rig.displays[1]);
  // Moves to the other asset, so this time the old display has to go off as the new one comes on.
  auto other = rig.Objective(0);
  rig.strip->ConfigureObjectiveDisplay(other.get(), false);
  EXPECT_TRUE(rig.displays[0]->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(rig.displays[1]->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(logs.Count(eng::LogLevel::Error), 0u);
}

// Two failures with different results: an objective without an asset is refused and the shown
// display stays, while one whose asset no display carries also gets an error but leaves both
// displays hidden.
TEST_F(ObjectiveGoalTest, AnObjectiveWithoutADisplayIsLoggedAndChangesNothingElse) {
  StripRig rig;
  auto shown = rig.Objective(0);
  rig.strip->ConfigureObjectiveDisplay(shown.get(), false);
  auto bare = rig.Objective(-1);
  rig.strip->ConfigureObjectiveDisplay(bare.get(), false);
  EXPECT_TRUE(
      logs.Contains(eng::LogLevel::Error,
                    "Objective goal: Objective-1 requires an ObjectiveHeaderDisplayBaseSo"));
  EXPECT_TRUE(logs.Contains(
      eng::LogLevel::Error,
      "Add a type of ObjectiveHeaderDisplayBaseSo to display this Objective goal: Objective-1"));
  EXPECT_TRUE(rig.displays[0]->GetSceneObject()->ActiveSelf());
  auto unknown = std::make_shared<Goal_ZVM_Objective>();
  unknown->name = "Stray";
  // Same type as the rig's assets but a separate object, so no display in the strip matches it.
  auto strayAsset = std::make_shared<SO_ZVM_Objective_Header_Display_Stat>();
  strayAsset->name = "StrayAsset";
  unknown->objectiveHeaderDisplaySO = strayAsset;
  rig.strip->ConfigureObjectiveDisplay(unknown.get(), false);
  EXPECT_TRUE(
      logs.Contains(eng::LogLevel::Error, "Objective header: StrayAsset not found for Stray"));
  EXPECT_FALSE(rig.displays[0]->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(rig.displays[1]->GetSceneObject()->ActiveSelf());
}

// A display that records what the strip asks of it.
class RecordingDisplay
    : public eng::Cloneable<RecordingDisplay, Stat_ZVM_Objective_Header_Display> {
 public:
  // Records the call without passing it to the base class, so the display needs no label or
  // description wired up.
  void ConfigureObjectiveDisplay(const Goal_ZVM_Objective* objective) override {
    calls.push_back("configure " + objective->name);
  }
  void SetObjectiveDisplayAchievedState(bool argIsAchieved) override {
    calls.push_back(argIsAchieved ? "achieved" : "not achieved");
  }
  // One list for both kinds of call, so it keeps their order relative to each other.
  std::vector<std::string> calls;
};

TEST_F(ObjectiveGoalTest, AnObjectiveWithoutADisplayLeavesTheActiveDisplayAsItWas) {
  eng::SceneObject* object = eng::SceneObject::Create("Objective");
  auto* display = eng::SceneObject::Create("Display", object)->AddComponent<RecordingDisplay>();
  display->objectiveHeaderDisplaySO = std::make_shared<SO_ZVM_Objective_Header_Display_Stat>();
  auto* strip = object->AddComponent<Elements_ZVM_Objective_Header>();
  Goal_ZVM_Objective shown;
  shown.name = "Shown";
  shown.objectiveHeaderDisplaySO = display->objectiveHeaderDisplaySO;
  strip->ConfigureObjectiveDisplay(&shown, false);
  Goal_ZVM_Objective bare;
  bare.name = "Bare";
  // Passes true where the first call passed false. If the refused objective's state still reached
  // the display, an "achieved" entry would follow the two already recorded.
  strip->ConfigureObjectiveDisplay(&bare, true);
  EXPECT_TRUE(logs.Contains(
      eng::LogLevel::Error,
      "Add a type of ObjectiveHeaderDisplayBaseSo to display this Objective goal: Bare"));
  // The parentheses around the vector keep the preprocessor from splitting the macro's arguments
  // at the comma inside the braces.
  EXPECT_EQ(display->calls, (std::vector<std::string>{"configure Shown", "not achieved"}))
      << "the refused objective configures nothing";
  EXPECT_TRUE(display->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(strip->activeDisplay(), display);
}

// A display whose show or hide takes the strip away.
class DestroyingDisplay
    : public eng::Cloneable<DestroyingDisplay, Stat_ZVM_Objective_Header_Display> {
 public:
  // Runs the base behaviour first, then destroys. The display lives below the victim in these
  // tests, so it may be gone when DestroyImmediate returns, and nothing here touches a member
  // afterwards.
  void SetActive(bool argIsActive) override {
    Stat_ZVM_Objective_Header_Display::SetActive(argIsActive);
    // The exchange clears victim before the destruction begins, so a call that comes back into
    // this display during teardown finds null and does not destroy a second time.
    if (argIsActive == destroyOn && victim != nullptr)
      eng::DestroyImmediate(std::exchange(victim, nullptr));
  }
  void ConfigureObjectiveDisplay(const Goal_ZVM_Objective* objective) override {
    Stat_ZVM_Objective_Header_Display::ConfigureObjectiveDisplay(objective);
    if (destroyOnConfigure && victim != nullptr)
      eng::DestroyImmediate(std::exchange(victim, nullptr));
  }
  // Null means disarmed. The strip can hide and show the display during set-up without setting
  // anything off until a test assigns an object here.
  eng::SceneObject* victim = nullptr;
  bool destroyOn = true;
  bool destroyOnConfigure = false;
};

TEST_F(ObjectiveGoalTest, DisplaysThatDestroyTheStripFromTheirCallsAreSafe) {
  struct Case {
    const char* name;
    bool destroyOn;    // on show (true) or on hide (false)
    bool onConfigure;  // on configure instead
  };
  for (const Case& c : {Case{"shown", true, false}, Case{"hidden for another", false, false},
                        Case{"configured", true, true}}) {
    SCOPED_TRACE(c.name);
    eng::SceneObject* holder = eng::SceneObject::Create("Holder");
    // The strip and its displays hang below the holder, so destroying the holder removes the strip
    // while one of its own calls is still on the stack.
    eng::SceneObject* object = eng::SceneObject::Create("Objective", holder);
    std::vector<std::shared_ptr<SO_ZVM_Objective_Header_Display_Stat>> assets;
    std::vector<DestroyingDisplay*> displays;
    for (int i = 0; i < 2; ++i) {
      assets.push_back(std::make_shared<SO_ZVM_Objective_Header_Display_Stat>());
      displays.push_back(
          eng::SceneObject::Create("Display", object)->AddComponent<DestroyingDisplay>());
      displays.back()->objectiveHeaderDisplaySO = assets.back();
    }
    auto* strip = object->AddComponent<Elements_ZVM_Objective_Header>();
    // A tracking handle, which turns false once its object is destroyed. The raw strip pointer
    // cannot be tested for that.
    const eng::ObjPtr<Elements_ZVM_Objective_Header> alive(strip);
    Goal_ZVM_Objective first;
    first.objectiveHeaderDisplaySO = assets[0];
    Goal_ZVM_Objective second;
    second.objectiveHeaderDisplaySO = assets[1];
    // The first branch arms the display before its objective is configured. The other has to show
    // it unarmed first; it is armed to react to being hidden, and configuring the second objective
    // then hides it.
    if (c.destroyOn) {
      displays[0]->victim = holder;
      displays[0]->destroyOnConfigure = c.onConfigure;
      strip->ConfigureObjectiveDisplay(&first, true);
    } else {
      strip->ConfigureObjectiveDisplay(&first, true);
      displays[0]->victim = holder;
      displays[0]->destroyOn = false;
      strip->ConfigureObjectiveDisplay(&second, true);
    }
    // After the call, strip and the pointers in displays refer to destroyed objects, so the handle
    // is the one thing examined.
    EXPECT_FALSE(alive);
  }
}

}  // namespace objective_goal_test
