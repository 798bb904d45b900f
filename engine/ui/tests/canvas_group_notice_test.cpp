// Canvas groups tell the components below them when their settings change or they come into
// or go out of play.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_rect.h"
#include "testing/frame_driver.h"

namespace canvas_group_notice_test {

// One log for the whole process, so it outlives a listener destroyed during a notice; SetUp must
// empty it between tests.
std::vector<std::string>& Heard() {
  static std::vector<std::string> heard;
  return heard;
}

class Listener : public eng::Cloneable<Listener>, public eng::ICanvasGroupChangedHandler {
 public:
  void OnCanvasGroupChanged() override {
    // Logged before the action runs, since the action may destroy this component and its name with
    // it.
    Heard().push_back(Name());
    if (onHeard) onHeard();
  }
  std::function<void()> onHeard;
};

class CanvasGroupNoticeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Heard().clear();
    panel = eng::SceneObject::Create("Panel");
    group = panel->AddComponent<eng::CanvasGroup>();
    first = eng::SceneObject::Create("First", panel)->AddComponent<Listener>();
    // Sits one level deeper than the first, so a notice that stopped at direct children would miss
    // it.
    second = eng::SceneObject::Create("Second", eng::SceneObject::Create("Row", panel))
                 ->AddComponent<Listener>();
    outside = eng::SceneObject::Create("Outside")->AddComponent<Listener>();
    // Building the tree may itself raise notices; the tests count from here.
    Heard().clear();
  }

  testing_support::FrameDriver driver;
  eng::SceneObject* panel = nullptr;
  eng::CanvasGroup* group = nullptr;
  Listener* first = nullptr;
  Listener* second = nullptr;
  Listener* outside = nullptr;
};

TEST_F(CanvasGroupNoticeTest, EveryChangeReachesTheComponentsBelowInHierarchyOrder) {
  using Change = std::function<void(eng::CanvasGroup&)>;
  // The changes are applied to one group in turn, so each must differ from the state left by the
  // ones before it: enabling counts as a change because the step before disabled the group.
  const std::vector<std::pair<const char*, Change>> changes = {
      {"alpha", [](eng::CanvasGroup& g) { g.SetAlpha(0.5f); }},
      {"interactable", [](eng::CanvasGroup& g) { g.SetInteractable(false); }},
      {"raycasts", [](eng::CanvasGroup& g) { g.SetBlocksRaycasts(false); }},
      {"ignore parents", [](eng::CanvasGroup& g) { g.SetIgnoreParentGroups(true); }},
      {"disabled", [](eng::CanvasGroup& g) { g.SetEnabled(false); }},
      {"enabled", [](eng::CanvasGroup& g) { g.SetEnabled(true); }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    Heard().clear();
    change(*group);
    // An exact match also proves that the listener outside the panel heard nothing.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"First", "Second"}));
  }
  Heard().clear();
  // The loop left alpha at 0.5 and interactable at false.
  group->SetAlpha(0.5f);
  group->SetInteractable(false);
  EXPECT_TRUE(Heard().empty()) << "setting the value it has is no change";
}

TEST_F(CanvasGroupNoticeTest, InactiveAndDisabledComponentsAreNotTold) {
  // The two ways of being out of play are split: one listener's object is inactive, the other
  // component is disabled.
  second->GetSceneObject()->SetActive(false);
  first->SetEnabled(false);
  group->SetAlpha(0.2f);
  EXPECT_TRUE(Heard().empty());
}

TEST_F(CanvasGroupNoticeTest, AHandlerThatDestroysTheTreeStopsTheNotice) {
  // The panel holds the group and both listeners, so the notice must end before it gets to the
  // second one. The group pointer is dead after the call below.
  first->onHeard = [this] { eng::DestroyImmediate(panel); };
  group->SetAlpha(0.3f);
  EXPECT_EQ(Heard(), std::vector<std::string>{"First"});
}

}  // namespace canvas_group_notice_test
