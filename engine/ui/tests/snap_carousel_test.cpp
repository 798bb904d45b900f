/*
 * Checks eng::SnapCarousel on a horizontal scroll view with four panels, using the content's x
 * position and a text log of its events. Panel n is centred when x is -400n, so the expected
 * positions follow from the panel number. Build makes a complete carousel on the existing canvas,
 * and the test of destroying listeners calls it again for each case. Slides advance only while the
 * driver ticks.
 */
#include "engine/ui/snap_carousel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/tests/ui_test_tree.h"
#include "testing/frame_driver.h"

namespace snap_carousel_test {

using eng::SnapCarousel;

// Four panels 400 wide in a 400-wide view centred at (500, 1000).
class SnapCarouselTest : public ::testing::Test {
 public:
  void SetUp() override {
    eng::ScreenSize::Set(1000, 2000);
    ui_test_tree::MakeEventSystem();
    canvas = ui_test_tree::OverlayCanvas("Canvas");
    Build();
  }
  // Can run more than once, as it replaces the fixture's pointers and clears the events. It does
  // not remove an earlier view from the canvas.
  void Build() {
    view = ui_test_tree::Rect(canvas->GetSceneObject(), "View", {0, 0}, {0, 0}, {0.5f, 0.5f},
                              {500, 1000}, {400, 600});
    view->GetSceneObject()->AddComponent<eng::Image>();
    auto* scroll = view->GetSceneObject()->AddComponent<eng::ScrollView>();
    content = ui_test_tree::Rect(view->GetSceneObject(), "Content", {0, 0.5f}, {0, 0.5f}, {0, 0.5f},
                                 {0, 0}, {1600, 600});
    scroll->SetContent(content);
    scroll->SetVertical(false);
    // Without inertia the content does not coast after a release, so where the drag lets go
    // decides which panel is nearest.
    scroll->SetInertia(false);
    for (int i = 0; i < 4; ++i)
      ui_test_tree::Rect(content->GetSceneObject(), "Panel" + std::to_string(i), {0, 0.5f},
                         {0, 0.5f}, {0, 0.5f}, {400.0f * i, 0}, {400, 600});
    carousel = view->GetSceneObject()->AddComponent<SnapCarousel>();
    carousel->OnSelecting().AddListener(
        [this](int i) { events.push_back("selecting " + std::to_string(i)); });
    carousel->OnSelected().AddListener(
        [this](int i) { events.push_back("selected " + std::to_string(i)); });
    carousel->OnCentered().AddListener([this](int c, int s) {
      events.push_back("centred " + std::to_string(c) + "/" + std::to_string(s));
    });
    driver.Tick();
    // Cleared after the first tick, so events raised while the carousel starts up do not show in a
    // test's list.
    events.clear();
  }
  float X() const { return content->AnchoredPosition().x; }

  testing_support::FrameDriver driver{0.02};
  eng::Canvas* canvas = nullptr;
  eng::LayoutRect* view = nullptr;
  eng::LayoutRect* content = nullptr;
  SnapCarousel* carousel = nullptr;
  std::vector<std::string> events;
};

TEST_F(SnapCarouselTest, GoingToAPanelAtOnceOrSlidingEndsSelectedOnIt) {
  carousel->GoToPanel(3, false);
  EXPECT_EQ(X(), -1200);
  // In the centred entries the first number is the panel at the centre and the second the selected
  // one. Both are 3 here, so the selection has already changed when this event is raised.
  EXPECT_EQ(events, (std::vector<std::string>{"centred 3/3", "selected 3"}));
  events.clear();
  // No panel changes, so no centred event comes, but the request still ends with a selected event.
  carousel->GoToPanel(9, true);  // clamped to the last panel: already there
  driver.TickFor(0.5);
  EXPECT_EQ(events, (std::vector<std::string>{"selected 3"}));
  events.clear();
  carousel->GoToPanel(1, true);
  driver.Tick();
  EXPECT_TRUE(carousel->IsSliding());
  EXPECT_GT(X(), -1200);
  driver.TickFor(0.5);
  EXPECT_EQ(X(), -400);
  EXPECT_EQ(carousel->SelectedIndex(), 1);
  // Sliding from 3 to 1 passes panel 2. The second number stays at 3 all the way, as the selection
  // changes only on arrival.
  EXPECT_EQ(events, (std::vector<std::string>{"centred 2/3", "centred 1/3", "selected 1"}));
}

TEST_F(SnapCarouselTest, ADragReleasedSlidesToThePanelNearestTheCentre) {
  // The pointer moves 270 to the left, more than half of a 400 wide panel, so panel 1 is nearest
  // on release. The selecting event names panel 0, the one being left.
  ui_test_tree::Drag(driver, {600, 1000}, {330, 1000});
  driver.TickFor(0.5);
  EXPECT_EQ(X(), -400);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front(), "selecting 0");
  EXPECT_EQ(events.back(), "selected 1");
  events.clear();
  // Only 120 further from -400 gives at most -520, short of the midpoint -600 between panels 1 and
  // 2.
  ui_test_tree::Drag(driver, {600, 1000}, {480, 1000});  // not past half a panel: back
  driver.TickFor(0.5);
  EXPECT_EQ(X(), -400);
  EXPECT_EQ(events.back(), "selected 1");
}

TEST_F(SnapCarouselTest, AListenerDestroyingTheCarouselEndsItsWork) {
  struct Case {
    const char* name;
    std::function<void(SnapCarouselTest&, std::function<void()> kill)> run;
  };
  const Case cases[] = {
      {"centred",
       [](SnapCarouselTest& t, std::function<void()> kill) {
         t.carousel->OnCentered().AddListener([kill](int, int) { kill(); });
         t.carousel->GoToPanel(2, false);
       }},
      {"selected after a slide",
       [](SnapCarouselTest& t, std::function<void()> kill) {
         t.carousel->OnSelected().AddListener([kill](int) { kill(); });
         t.carousel->GoToPanel(1, true);
         t.driver.TickFor(0.5);
       }},
      {"selecting",
       [](SnapCarouselTest& t, std::function<void()> kill) {
         t.carousel->OnSelecting().AddListener([kill](int) { kill(); });
         ui_test_tree::Drag(t.driver, {600, 1000}, {330, 1000});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build();
    eng::ObjPtr<SnapCarousel> alive(carousel);
    // Holds the weak handle by value, so it can be called again after the carousel is gone and
    // then does nothing.
    c.run(*this, [alive] {
      if (SnapCarousel* live = alive.Get()) eng::DestroyImmediate(live->GetSceneObject());
    });
    // Half a second more lets a slide that was still running show itself if it went on after the
    // destruction.
    driver.TickFor(0.5);
    EXPECT_FALSE(alive.IsAlive());
  }
}

}  // namespace snap_carousel_test
