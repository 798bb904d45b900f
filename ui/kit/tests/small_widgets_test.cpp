// Page dots, the ping-pong animation, the device type, the countdown's texts, the gradient
// setter and the sibling sorter.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/platform/screen.h"
#include "engine/text/label.h"
#include "testing/frame_driver.h"
#include "ui/kit/component_corvel_timer.h"
#include "ui/kit/tests/editable_localize_tables.h"
#include "ui/kit/windows/checker_device_type.h"
#include "ui/kit/windows/gradient_controller.h"
#include "ui/kit/windows/index_ui_sort_sibling.h"
#include "ui/kit/windows/indicator_dot.h"
#include "ui/kit/windows/ping_pong_with_delay.h"

namespace small_widgets_test {

// Builds a component whose Root is its own transform, so the made dots can be counted as children
// of the dots object. The prototype is a separate root object, kept inactive, and so adds nothing
// to that count.
Indicator_Dot* MakeDots() {
  auto* object = eng::SceneObject::Create("Dots");
  auto* dots = object->AddComponent<Indicator_Dot>();
  auto* proto_object = eng::SceneObject::Create("Dot");
  proto_object->SetActive(false);
  auto* proto = proto_object->AddComponent<Unit_Dot_Indicator>();
  proto->Normal = eng::SceneObject::Create("Normal", proto_object);
  proto->Select = eng::SceneObject::Create("Select", proto_object);
  dots->Proto = proto;
  dots->Root = object->GetTransform();
  return dots;
}

// Both halves are needed: a dot that shows both faces, or neither, does not pass as selected.
bool IsSelected(const eng::ObjPtr<Unit_Dot_Indicator>& dot) {
  return dot->Select->ActiveSelf() && !dot->Normal->ActiveSelf();
}

TEST(IndicatorDotTest, DotsAreMadeOncePerCountAndOneIsSelected) {
  testing_support::FrameDriver frames;
  Indicator_Dot* dots = MakeDots();
  dots->Init(3);
  // auto drops a reference, so this is a list of its own from before the second Init, and the
  // pointers compared below are truly the earlier ones.
  const auto first = dots->Dots();
  dots->Init(3);
  ASSERT_EQ(dots->Dots().size(), 3u);
  EXPECT_EQ(dots->Dots()[0].Get(), first[0].Get());  // not made again
  EXPECT_EQ(dots->GetTransform()->ChildCount(), 3);
  struct Case {
    int index;
    std::vector<bool> selected;
  };
  // Index 3 is one past the last dot and -1 lies before the first. The rows run in order on the
  // same dots, so the row with 3 begins with dot 1 selected and shows that an index out of range
  // clears the old selection rather than keeping it.
  const Case cases[] = {
      {1, {false, true, false}}, {3, {false, false, false}}, {-1, {false, false, false}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    dots->Select(c.index);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(IsSelected(dots->Dots()[i]), c.selected[i]) << i;
  }
  dots->Init(2);
  // The children are counted only after a frame, so a dot whose removal takes effect late in the
  // frame is gone by then.
  frames.Tick();
  EXPECT_EQ(dots->GetTransform()->ChildCount(), 2);
}

// The animator with the forward and reverse states of 0.5 s each.
eng::Animator* MakeAnimator(eng::SceneObject* object) {
  auto controller = std::make_shared<eng::AnimatorController>("Leaf");
  // The IsName checks below compare these exact names, the space and the last digit included.
  for (const char* name : {"LeafTransition_1", "LeafTransition_1 0"}) {
    auto clip = std::make_shared<eng::AnimationClip>(name);
    clip->SetCurve("", eng::AnimatedProperty::LocalScaleX,
                   eng::AnimationCurve::Linear(0, 0, 0.5f, 1));
    controller->AddState(name, clip);
  }
  auto* animator = object->AddComponent<eng::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  return animator;
}

TEST(PingPongWithDelayTest, PlaysForwardClosesWaitsPlaysBackAndFinishes) {
  testing_support::FrameDriver frames{0.05};
  auto* object = eng::SceneObject::Create("Leaf");
  // The object stays inactive until the animator and the close action are in place, because play
  // begins as soon as it is activated: IsPlaying() is true before any frame has run.
  object->SetActive(false);
  eng::Animator* animator = MakeAnimator(object);
  auto* pingpong = object->AddComponent<PingPongWithDelay>();
  int closed = 0;
  pingpong->SetFirstCloseAction([&] { ++closed; });
  object->SetActive(true);
  EXPECT_TRUE(pingpong->IsPlaying());
  // With clips of 0.5 s and delays of 1 s, the forward clip ends near 0.5 s, the reverse one runs
  // from about 1.5 to 2.0 s, and the second delay ends near 3.0 s. The checks fall between these
  // points, at 0.6, 1.4, 1.8, 2.4 and 3.5 s, so a frame more or less does not matter.
  frames.TickFor(0.6);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(pingpong->IsPlaying());  // the close action has run
  // The field and the method tell different things. The field stays true through both delays and
  // the reverse clip and is false once Finish is set; the method is already false after the close
  // action.
  EXPECT_TRUE(pingpong->isPlaying);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("LeafTransition_1"));
  frames.TickFor(0.8);  // within the delay of 1 s
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("LeafTransition_1"));
  frames.TickFor(0.4);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("LeafTransition_1 0"));
  EXPECT_FALSE(pingpong->Finish);
  frames.TickFor(0.6);
  EXPECT_FALSE(pingpong->Finish);  // the second delay
  frames.TickFor(1.1);
  EXPECT_TRUE(pingpong->Finish);
  EXPECT_FALSE(pingpong->isPlaying);
  // The end of the reverse clip does not call the close action a second time.
  EXPECT_EQ(closed, 1);
}

TEST(PingPongWithDelayTest, TheCloseActionMayDestroyTheObject) {
  testing_support::FrameDriver frames{0.05};
  auto* object = eng::SceneObject::Create("Leaf");
  object->SetActive(false);
  MakeAnimator(object);
  auto* pingpong = object->AddComponent<PingPongWithDelay>();
  // The raw pointer may not be used once the object is destroyed, so a checked pointer taken
  // beforehand tells whether the component still lives.
  eng::ObjPtr<PingPongWithDelay> alive(pingpong);
  // The action destroys the very component that is calling it, so that component may not touch its
  // own members after the call.
  pingpong->SetFirstCloseAction([object] { eng::DestroyImmediate(object); });
  object->SetActive(true);
  // Three seconds run well past the close at about 0.5 s and the point near 1.5 s where the
  // reverse clip would begin, so a routine that went on after the destruction would be caught
  // here.
  frames.TickFor(3.0);
  EXPECT_FALSE(alive.IsAlive());
}

// Size and shape must both fit. The 6.7-inch screen is large but about 2.17 times as tall as it is
// wide; the 6.0-inch one has the tablet's 4:3 shape but is too small.
TEST(CheckerDeviceTypeTest, TabletsAreLargeAndNotLong) {
  struct Case {
    const char* name;
    int width, height;
    float dpi;
    ENUM_Device_Type type;
  };
  // 10" 4:3 at 1536 x 2048: 2560 px of diagonal over 256 dpi; 6.7" 19.5:9 at 1290 x 2796
  // (3079 px over 460 dpi); 6.0" 4:3 at 960 x 1280 (1600 px over 266.67 dpi).
  const Case cases[] = {
      {"10-inch 4:3", 1536, 2048, 256.0f, ENUM_Device_Type::Tablet},
      {"6.7-inch 19.5:9", 1290, 2796, 460.0f, ENUM_Device_Type::Phone},
      {"6.0-inch 4:3", 960, 1280, 266.67f, ENUM_Device_Type::Phone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Screen::SetSize(c.width, c.height);
    eng::Screen::SetDpi(c.dpi);
    EXPECT_EQ(Checker_Device_Type::GetDeviceType(), c.type);
  }
  // The loop leaves the screen at its last row, so the 10-inch values are set again before the
  // diagonal is measured.
  eng::Screen::SetSize(1536, 2048);
  eng::Screen::SetDpi(256.0f);
  EXPECT_NEAR(Checker_Device_Type::DeviceDiagonalSizeInInches(), 10.0, 1e-6);
}

class CountdownTextTest : public editable_localize_tables::LocalizedTextTest {
 protected:
  CountdownTextTest() : LocalizedTextTest({"en-us", 1.0f, "$", "USD"}) {}
  void SetUp() override {
    // This override replaces the base class's set-up, which therefore has to be called by hand.
    LocalizedTextTest::SetUp();
    Corvel::App::RegisterFoundationPorts();  // the time texts' localisation
  }
};

TEST_F(CountdownTextTest, NinetySecondsShowAtOnceAndNothingAtTheEnd) {
  auto* timer = eng::SceneObject::Create("Timer")->AddComponent<Component_Corvel_Timer>();
  auto* text = eng::SceneObject::Create("Text")->AddComponent<eng::Label>();
  timer->_RemainTime = text;
  int ended = 0;
  // StartTimer writes the text itself, without waiting for a frame: 90 s is 1 minute and 30
  // seconds.
  timer->StartTimer(90, [&] { ++ended; });
  EXPECT_EQ(text->Text(), "00:01:30");
  // Half a second is left here, so the text may not be empty yet; the next second passes the end.
  driver_.TickFor(89.5);
  EXPECT_NE(text->Text(), "");
  driver_.TickFor(1.0);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(text->Text(), "");
  // With this flag the end leaves a zero time on the label instead of clearing it. The second
  // start also shows that a timer may run without an end callback.
  timer->_ShowRemainTimeZero = true;
  timer->StartTimer(2, nullptr);
  driver_.TickFor(2.5);
  EXPECT_EQ(text->Text(), "00:00:00");
}

TEST_F(CountdownTextTest, ADayLeftShowsTheDayText) {
  tables_->texts["lobby_banner_timer_day_text"] = "{0} day";
  tables_->texts["lobby_banner_timer_days_text"] = "{0} days";
  auto* timer = eng::SceneObject::Create("Timer")->AddComponent<Component_Corvel_Timer>();
  auto* text = eng::SceneObject::Create("Text")->AddComponent<eng::Label>();
  timer->_RemainTime = text;
  // From a whole day upwards only the days are shown: 86430 s gives 1 and the singular text, and
  // the 30 s left over are dropped.
  timer->StartTimer(86400 + 30, nullptr);
  EXPECT_EQ(text->Text(), "1 day");
  // A new start replaces the countdown still running, and the label follows at once. 259205 s is 3
  // whole days, which takes the plural text.
  timer->StartTimer(3 * 86400 + 5, nullptr);
  EXPECT_EQ(text->Text(), "3 days");
}

TEST(GradientControllerTest, CornersFollowTheDirection) {
  testing_support::FrameDriver frames;
  auto* object = eng::SceneObject::Create("League");
  auto* label = object->AddComponent<eng::Label>();
  auto* gradient = object->AddComponent<GradientController>();
  const eng::Color a(1, 0, 0, 1), b(0, 0, 1, 1);
  gradient->ChangeHorizontalGradientColors(a, b);  // nothing happens without a target
  EXPECT_FALSE(label->EnableVertexGradient());
  gradient->targetText = label;
  // The mesh version is noted first, because new colours reach the screen only if the label's mesh
  // is marked as changed too.
  const uint64_t mesh = label->MeshVersion();
  gradient->ChangeHorizontalGradientColors(a, b);
  EXPECT_TRUE(label->EnableVertexGradient());
  EXPECT_GT(label->MeshVersion(), mesh);
  const eng::VertexGradient& g = label->ColorGradient();
  // Horizontal means that the first colour fills both left corners and the second both right ones;
  // the vertical call below puts the first on top and the second at the bottom.
  EXPECT_EQ(std::vector<eng::Color>({g.topLeft, g.topRight, g.bottomLeft, g.bottomRight}),
            std::vector<eng::Color>({a, b, a, b}));
  gradient->ChangeVerticalGradientColors(a, b);
  const eng::VertexGradient& v = label->ColorGradient();
  EXPECT_EQ(std::vector<eng::Color>({v.topLeft, v.topRight, v.bottomLeft, v.bottomRight}),
            std::vector<eng::Color>({a, a, b, b}));
}

TEST(IndexUiSortSiblingTest, ChildrenAreOrderedHighestFirstOnceThereAreTwo) {
  testing_support::FrameDriver frames;
  auto* object = eng::SceneObject::Create("Stack");
  // Inactive until the sort type is set and the first child is in place, so the sorter's first
  // frame already sees both.
  object->SetActive(false);
  auto* sorter = object->AddComponent<Index_UI_Sort_Sibling>();
  sorter->uISortType = Index_UI_Sort_Sibling::UISortType::Y;
  eng::SceneObject* low = eng::SceneObject::Create("Low", object);
  low->GetTransform()->SetLocalPosition({0, -50, 0});
  object->SetActive(true);
  // Five frames with a single child show that the sorter goes on waiting instead of settling on a
  // list of one.
  frames.Tick(5);
  EXPECT_FALSE(sorter->isReady);  // one child only
  eng::SceneObject* high = eng::SceneObject::Create("High", object);
  // High is created second and so starts behind Low. Its y of 80 is above Low's -50, so sorting
  // has to move it to index 0.
  high->GetTransform()->SetLocalPosition({0, 80, 0});
  frames.Tick(3);
  EXPECT_TRUE(sorter->isReady);
  EXPECT_EQ(high->SiblingIndex(), 0);
  EXPECT_EQ(low->SiblingIndex(), 1);
}

}  // namespace small_widgets_test
