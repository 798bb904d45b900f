// Tool tips opened through the window stack: text, placement over the target, the popup flag,
// the closing timer with its events, removal of the topmost, and listeners that remove it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appcore/scenes/path_system_resource.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace {

using Corvel::UI::Popup_UI_Tool_Tip;

// Opens tool tips over a fixed target through the window stack and checks them by stepping the
// frame driver. The fixture registers a template for the tip, points the popup's path setting at
// it, and places a 120 by 60 target. The tests then open tips through the static calls, let frames
// pass, and look the tip up again by layer, so opening, timed closing and removal are seen the way
// the window stack reports them.
class ToolTipTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Template("g-tooltip", "TooltipPopup", [] {
      eng::SceneObject* root = eng::SceneObject::Create("TooltipPopup");
      root->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                       {0, 0}, {200, 80});
      auto* tip = root->AddComponent<Popup_UI_Tool_Tip>();
      tip->Desc = eng::SceneObject::Create("Desc", root)->AddComponent<eng::Label>();
      tip->_direction = eng::SceneObject::Create("Arrow", root)->AddComponent<eng::Image>();
      return root;
    });
    Settings<Corvel::App::Path_System_Resource>(R"({"TooltipPopup": "g-tooltip"})");
    Start();
    target_ = eng::SceneObject::Create("InfoButton")->AddComponent<eng::LayoutRect>();
    target_->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 60});
    // The pivot is the middle, so with a height of 60 the target's upper edge lies at 300 + 30 =
    // 330.
    target_->GetTransform()->SetPosition({100, 300, 0});
    driver_.SetStep(0.1);
  }
  static Popup_UI_Tool_Tip* Shown() {
    // A tip may sit on either layer, so both are asked, SYSTEM first; null means that neither
    // layer holds one.
    for (eUILayer layer : {eUILayer::SYSTEM, eUILayer::BASE}) {
      if (auto* tip = UIManager::Instance()->GetUIBase<Popup_UI_Tool_Tip>(layer)) return tip;
    }
    return nullptr;
  }
  eng::LayoutRect* target_ = nullptr;
};

TEST_F(ToolTipTest, ATooltipShowsItsTextAboveItsTarget) {
  Popup_UI_Tool_Tip* tip = Popup_UI_Tool_Tip::GetUITooltip(
      target_, "Daily prizes", eUILayer::SYSTEM, eng::HorizontalTextAlignment::Left);
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(Shown(), tip);
  EXPECT_EQ(tip->Desc->Text(), "Daily prizes");
  EXPECT_EQ(tip->Desc->HorizontalAlignment(), eng::HorizontalTextAlignment::Left);
  const auto corners = tip->GetComponent<eng::LayoutRect>()->WorldCorners();
  // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre wherever the pivot
  // has been moved. Here y is 300 + 30 (half the target) + 40 (half the tip) = 370.
  const eng::Vector3 at =
      (corners[0] + corners[2]) * 0.5f;  // its centre (the pivot is on the arrow)
  EXPECT_FLOAT_EQ(at.x, 100.0f);
  EXPECT_FLOAT_EQ(at.y, 300.0f + 30.0f + 40.0f);  // its lower edge on the target's upper edge
  EXPECT_FLOAT_EQ(tip->_direction->GetTransform()->Position().y, 330.0f);
  EXPECT_FALSE(tip->IsPopup());
  EXPECT_TRUE(tip->IgnoreTransparentBack());

  Popup_UI_Tool_Tip::RemoveToolTip();
  driver_.Tick();
  EXPECT_EQ(Shown(), nullptr);
  // The last argument turns the popup flag on; the first tip left it at its default and reported
  // false.
  tip = Popup_UI_Tool_Tip::GetUITooltip(target_, "Locked", eUILayer::BASE,
                                        eng::HorizontalTextAlignment::Center, false, 0.0f, true);
  EXPECT_TRUE(tip->IsPopup());
  Popup_UI_Tool_Tip::UITooltip(target_, "Another");
  driver_.Tick();
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Popup_UI_Tool_Tip>(eUILayer::SYSTEM)->Desc->Text(),
            "Another");
}

TEST_F(ToolTipTest, TheTimerClosesTheBubbleAfterItsTimeAndItsClosing) {
  Popup_UI_Tool_Tip* tip = Popup_UI_Tool_Tip::GetUITooltip(target_, "Soon");
  std::vector<std::string> events;
  tip->OnTimerComplete().AddListener([&] { events.push_back("timer"); });
  tip->OnRemove().AddListener([&] { events.push_back("remove"); });
  // No time was given, so the default runs: still open at 2.95 s, closing by 3.05 s.
  driver_.TickFor(2.95);
  EXPECT_FALSE(tip->IsClosing());
  driver_.TickFor(0.1);
  EXPECT_TRUE(tip->IsClosing());
  // Starting to close raises neither event; both wait until the 0.7 s closing has run, and the
  // timer's event comes before the removal's.
  EXPECT_TRUE(events.empty());
  driver_.TickFor(0.75);  // duration 0.7 s without a closing clip
  EXPECT_EQ(events, (std::vector<std::string>{"timer", "remove"}));
  EXPECT_EQ(Shown(), nullptr);

  // A restarted timer counts from the new time.
  tip = Popup_UI_Tool_Tip::GetUITooltip(target_, "Again");
  driver_.TickFor(2.0);
  // The restart comes at 2.0 s, which puts the new end at 7.0 s. The check at 6.0 s is well past
  // the first timer's 3 s, so a leftover of the old timer would show here.
  tip->OnTimerClose(5.0f);
  driver_.TickFor(4.0);
  EXPECT_FALSE(tip->IsClosing());
  EXPECT_EQ(Shown(), tip);
}

TEST_F(ToolTipTest, ATimerListenerThatDestroysTheBubbleEndsTheCloseSafely) {
  Popup_UI_Tool_Tip* tip = Popup_UI_Tool_Tip::GetUITooltip(target_, "Gone");
  // The bubble dies inside its own event, so its fate is read through this handle and not through
  // the raw pointer.
  eng::ObjPtr<Popup_UI_Tool_Tip> alive(tip);
  int removes = 0;
  tip->OnRemove().AddListener([&] { ++removes; });
  tip->OnTimerComplete().AddListener([&] { UIManager::Instance()->Remove(alive.Get(), true); });
  // Long enough for the 3 s timer and the 0.7 s closing, so the listener has run by the checks.
  driver_.TickFor(4.0);
  EXPECT_FALSE(alive.IsAlive());
  EXPECT_EQ(removes, 0);  // destroyed by the listener, not removed through the bubble
}

}  // namespace
