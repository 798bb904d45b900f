// Tool tips kept on screen (below a target near the top, shifted off the left edge, the safe
// area's corrections), closed by a background click, the button tip's actions and the
// clipboard tip's buttons and delayed removal.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "appcore/scenes/path_system_resource.h"
#include "engine/core/camera.h"
#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "foundation/ui/input_manager.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/player_ui_sound.h"
#include "ui/kit/popups/clipboard_ui_tool_tip.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/popups/tip_ui_currency_tool.h"
#include "ui/kit/popups/tool_tip_templates.h"
#include "ui/kit/popups/tooltip_ui_button.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace tool_tip_variants_test {

using Corvel::UI::Clipboard_UI_Tool_Tip;
using Corvel::UI::Popup_UI_Tool_Tip;
using Corvel::UI::Tooltip_UI_Button;

// Builds the tree that the plain tip and the clipboard tip share. The caller's function adds the
// component, which must exist before the description and the arrow can be assigned to it.
eng::SceneObject* Bubble(const std::string& name,
                         const std::function<Popup_UI_Tool_Tip*(eng::SceneObject*)>& add) {
  eng::SceneObject* root = eng::SceneObject::Create(name);
  // A centred pivot and a size of 200 by 80 put the edges 100 to each side and 40 above and below
  // the position, which the expected numbers below rely on.
  root->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                                   {200, 80});
  Popup_UI_Tool_Tip* tip = add(root);
  tip->Desc = eng::SceneObject::Create("Desc", root)->AddComponent<eng::Label>();
  auto* arrow = eng::SceneObject::Create("Arrow", root);
  arrow->AddComponent<eng::LayoutRect>()->SetSizeDelta({20, 10});
  tip->_direction = arrow->AddComponent<eng::Image>();
  return root;
}

class ToolTipVariantsTest : public window_stack_fixture::WindowStackTest {
 protected:
  // The templates and the path settings are registered before Start, so that they are there when
  // the window system comes up.
  void SetUp() override {
    WindowStackTest::SetUp();
    Template("g-tooltip", "TooltipPopup", [] {
      return Bubble("TooltipPopup",
                    [](eng::SceneObject* o) { return o->AddComponent<Popup_UI_Tool_Tip>(); });
    });
    // The button tip and the currency tip as the client ships them.
    Template("g-buttontip", "UICommonButtonTooltip", &Corvel::UIKit::Templates::ButtonTooltip);
    Template("g-clip", "ClipboardTooltip", [] {
      return Bubble("ClipboardTooltip", [](eng::SceneObject* o) {
        auto* tip = o->AddComponent<Clipboard_UI_Tool_Tip>();
        tip->_buttonCopy = eng::SceneObject::Create("Copy", o)->AddComponent<eng::Button>();
        tip->_buttonPaste = eng::SceneObject::Create("Paste", o)->AddComponent<eng::Button>();
        return tip;
      });
    });
    Template("g-currencytip", "UICommonCurrencyTooltip",
             &Corvel::UIKit::Templates::CurrencyTooltip);
    // The path settings tie the plain and the clipboard popup to their guids. The button tip and
    // the currency tip have no entry here, and their tests pass the guid to Add directly.
    Settings<Corvel::App::Path_System_Resource>(
        R"({"TooltipPopup": "g-tooltip", "ClipboardTooltipPopup": "g-clip"})");
    Start();
    // The UI camera shows the 1080 x 1920 screen one world unit per pixel.
    eng::Camera* camera = UIManager::Instance()->UICamera();
    camera->SetOrthographic(true);
    // The orthographic size is half the visible height, so 960 covers 1920 units. With the camera
    // at (540, 960), the screen's lower left corner falls on the world's origin.
    camera->SetOrthographicSize(960);
    camera->GetTransform()->SetPosition({540, 960, -10});
    // Each tick advances a tenth of a second, which keeps the waits for the timers short in
    // frames.
    driver_.SetStep(0.1);
  }
  // A target 120 by 60 without a parent: its top and bottom lie 30 from the given point.
  eng::LayoutRect* Target(eng::Vector3 at) {
    auto* target = eng::SceneObject::Create("Target")->AddComponent<eng::LayoutRect>();
    target->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 60});
    target->GetTransform()->SetPosition(at);
    return target;
  }
  // Corner 0 is the lower left and corner 2 the upper right. World units equal pixels under the
  // fixture's camera, so no conversion is needed.
  static eng::Rect Screen(const eng::LayoutRect& rect) {
    const auto c = rect.WorldCorners();
    return eng::Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
  }
  static eng::Rect Screen(Popup_UI_Tool_Tip* tip) {
    return Screen(*tip->GetComponent<eng::LayoutRect>());
  }
  static eng::Vector3 ArrowAt(Popup_UI_Tool_Tip* tip) {
    return tip->_direction->GetTransform()->Position();
  }
};

TEST_F(ToolTipVariantsTest, ATargetNearTheTopPutsTheBubbleBelowWithTheOffset) {
  struct Case {
    const char* name;
    float target_y;
    bool below;
  };
  // At 1000 the bubble would end at 1000 + 30 + 80 = 1110, well inside 1920. At 1860 it would
  // reach 1970, past the top, so it goes below the target.
  const Case cases[] = {
      {"room above", 1000, false}, {"near the top", 1860, true}, {"below the bottom", -100, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The tip of the previous case is removed and a frame run, so that each case is placed from
    // scratch.
    Popup_UI_Tool_Tip::RemoveToolTip();
    driver_.Tick();
    auto* tip =
        Popup_UI_Tool_Tip::GetUITooltip(Target({500, c.target_y, 0}), "Hint", eUILayer::SYSTEM,
                                        eng::HorizontalTextAlignment::Center, false, 15.0f);
    ASSERT_NE(tip, nullptr);
    const eng::Rect bubble = Screen(tip);
    if (c.below) {
      // Centre at target y − (30 + 40) + OFFSET; the arrow on its upper edge at the target's x.
      EXPECT_FLOAT_EQ(bubble.YMax(), c.target_y - 70.0f + 15.0f + 40.0f);
      // The arrow follows the side that faces the target: the bubble's upper edge when it hangs
      // below, its lower edge when it stands above.
      EXPECT_FLOAT_EQ(ArrowAt(tip).y, bubble.YMax());
    } else if (c.target_y < 0) {
      // A DOWN correction: above the target again, with the offset.
      EXPECT_FLOAT_EQ(bubble.YMin(), c.target_y + 30.0f + 15.0f);
    } else {
      // The offset of 15 is passed in this case too, but it counts only once a correction has been
      // made. The lower edge is therefore at 1000 + 30 = 1030.
      EXPECT_FLOAT_EQ(bubble.YMin(), c.target_y + 30.0f);  // no offset
      EXPECT_FLOAT_EQ(ArrowAt(tip).y, bubble.YMin());
    }
    // Whatever happens vertically, the arrow keeps pointing at the target's x.
    EXPECT_FLOAT_EQ(ArrowAt(tip).x, 500.0f);
  }
}

TEST_F(ToolTipVariantsTest, ATargetNearTheLeftEdgeShiftsTheBubbleByTheOvershoot) {
  auto* tip = Popup_UI_Tool_Tip::GetUITooltip(Target({40, 900, 0}), "Hint");
  const eng::Rect bubble = Screen(tip);
  EXPECT_FLOAT_EQ(bubble.XMin(), 0.0f);  // 60 over the edge, moved 60 right
  EXPECT_FLOAT_EQ(bubble.XMax(), 200.0f);
  // The bubble's centre has moved to 100, yet the arrow stays over the target at 40.
  EXPECT_FLOAT_EQ(ArrowAt(tip).x, 40.0f);
  // The pivot sits on the arrow; moving it again keeps the bubble where it is.
  tip->UpdatePivot();
  // Moving a pivot normally shifts the rectangle, so the position has to be adjusted to match. A
  // second call must leave the bubble exactly where it was.
  EXPECT_EQ(Screen(tip), bubble);
  // The object's position is its pivot, so it reads the arrow's x and not the bubble's centre.
  EXPECT_FLOAT_EQ(tip->GetTransform()->Position().x, 40.0f);
}

TEST_F(ToolTipVariantsTest, SafeAreaCorrectionsComeLeftUpRightDown) {
  // The safe area runs from 100 to 980 across and from 200 to 1720 up. The rectangle below spans
  // 40 to 1040 and 60 to 1860, so it crosses all four edges.
  eng::Screen::SetSafeArea(eng::Rect(100, 200, 880, 1520));
  auto* rect = eng::SceneObject::Create("Wide")->AddComponent<eng::LayoutRect>();
  rect->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 1800});
  rect->GetTransform()->SetPosition({540, 960, 0});
  const auto moves = Popup_UI_Tool_Tip::GetMoveDirectionSafeArea(rect);
  using D = UIManager::eDirection;
  // The order of the entries is part of what is checked. A direction names the edge that was
  // crossed, and the offset is the safe edge minus the rectangle's edge: LEFT gives +60, a move to
  // the right, and UP gives -140, a move down.
  ASSERT_EQ(moves.size(), 4u);
  EXPECT_EQ(moves[0]._direction, D::LEFT);
  EXPECT_FLOAT_EQ(moves[0]._offset, 100.0f - 40.0f);
  EXPECT_EQ(moves[1]._direction, D::UP);
  EXPECT_FLOAT_EQ(moves[1]._offset, 1720.0f - 1860.0f);
  EXPECT_EQ(moves[2]._direction, D::RIGHT);
  EXPECT_FLOAT_EQ(moves[2]._offset, 980.0f - 1040.0f);
  EXPECT_EQ(moves[3]._direction, D::DOWN);
  EXPECT_FLOAT_EQ(moves[3]._offset, 200.0f - 60.0f);
}

TEST_F(ToolTipVariantsTest, AClickOnTheTransparentBackgroundRemovesTheBubble) {
  // The last argument asks for the transparent background, which makes a click anywhere remove the
  // tip.
  auto* tip =
      Popup_UI_Tool_Tip::GetUITooltip(Target({500, 900, 0}), "Hint", eUILayer::SYSTEM,
                                      eng::HorizontalTextAlignment::Center, false, 0.0f, true);
  int removed = 0;
  tip->OnRemove().AddListener([&] { ++removed; });
  EXPECT_TRUE(tip->IsPopup());
  eng::PointerEventData click;
  // The click goes straight to the input manager, so its position plays no part. The removal is
  // counted at once, without a tick.
  InputManager::Instance()->OnPointerClick(click);
  EXPECT_EQ(removed, 1);
  InputManager::Instance()->OnPointerClick(click);  // unsubscribed on exit
  EXPECT_EQ(removed, 1);
}

TEST_F(ToolTipVariantsTest, ACurrencyTipShowsOneDisplayPerItem) {
  Corvel::UIKit::Manager_Currency::Instance().SetCurrencySettings({{"en-us", 1.0f, "$", "USD"}});
  Corvel::UIKit::RegisterFoundationPorts();  // the amounts' currency formats
  UIParams params;
  params.Set(Popup_UI_Tool_Tip::TARGET, eng::ObjPtr<eng::LayoutRect>(Target({500, 900, 0})));
  params.Set(Popup_UI_Tool_Tip::USE_SAFEAREA, true);
  // The items travel as a shared list under their own key, next to the target and the safe area
  // switch that the base tip reads.
  params.Set(UI::Popup::Tip_UI_Currency_Tool::CURRENCY_ITEM,
             std::make_shared<UI::Popup::Tip_UI_Currency_Tool::CurrencyItems>(
                 UI::Popup::Tip_UI_Currency_Tool::CurrencyItems{
                     {Corvel::Shared::REWARD_TYPE::GEM, rt::Decimal(40)},
                     {Corvel::Shared::REWARD_TYPE::CASH, rt::Decimal(7)}}));
  auto* tip = UIManager::Instance()->Add<UI::Popup::Tip_UI_Currency_Tool>("g-currencytip",
                                                                          eUILayer::BASE, &params);
  ASSERT_NE(tip, nullptr);
  // The template holds more displays than there are items. The first two are filled in order and
  // the others must be switched off.
  const std::vector<bool> shown = {true, true, false, false};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(tip->_amounts[i]->GetSceneObject()->ActiveSelf(), shown[i]) << i;
  }
  EXPECT_NE(tip->_amounts[0]->AmountText()->Text(), "");
  EXPECT_NE(tip->_amounts[1]->AmountText()->Text(), "");
  // The two shown stand one under the other, centred together in the bubble.
  driver_.Tick();
  const float first = tip->_amounts[0]->GetTransform()->LocalPosition().y;
  const float second = tip->_amounts[1]->GetTransform()->LocalPosition().y;
  // The two displays stand 50 apart around the bubble's middle, hence 25 above and 25 below. The
  // tolerance allows for rounding in the layout.
  EXPECT_NEAR(first, 25.0f, 0.5f);
  EXPECT_NEAR(second, -25.0f, 0.5f);
}

class ButtonTipTest : public ToolTipVariantsTest {
 protected:
  // Both actions write into the caller's list by reference, so that list has to outlive the tip.
  // The names recorded there tell which action ran and how often.
  Tooltip_UI_Button* Open(std::vector<std::string>& ran) {
    UIParams params;
    params.Set(Popup_UI_Tool_Tip::TARGET, eng::ObjPtr<eng::LayoutRect>(Target({500, 900, 0})));
    params.Set(Tooltip_UI_Button::BUTTON_TEXT, std::string("Go"));
    params.Set(Tooltip_UI_Button::BUTTON_ACTION,
               Tooltip_UI_Button::Action([&ran] { ran.push_back("button"); }));
    params.Set(Tooltip_UI_Button::CLOSE_ACTION,
               Tooltip_UI_Button::Action([&ran] { ran.push_back("close"); }));
    return UIManager::Instance()->Add<Tooltip_UI_Button>("g-buttontip", eUILayer::SYSTEM, &params);
  }
};

TEST_F(ButtonTipTest, TheTimerRunsTheCloseActionAndThePressTheButtonActionOnly) {
  std::vector<std::string> ran;
  Tooltip_UI_Button* tip = Open(ran);
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->IsPopup());
  // Nobody presses the button during these 3.9 seconds, so the tip closes by its timer and runs
  // the close action alone.
  driver_.TickFor(3.0 + 0.7 + 0.2);
  EXPECT_EQ(ran, (std::vector<std::string>{"close"}));
  ran.clear();
  tip = Open(ran);
  // Pressing runs the button action and removes the tip. The close action must stay out of it,
  // even when Remove is called once more.
  tip->Button->Press();
  tip->Remove();  // already gone: nothing more runs
  EXPECT_EQ(ran, (std::vector<std::string>{"button"}));
}

TEST_F(ButtonTipTest, AnActionMayDestroyTheBubble) {
  // The two passes take the two ways out: the press, which acts at once, and the timer, which acts
  // during a tick.
  for (bool press : {true, false}) {
    SCOPED_TRACE(press);
    std::vector<std::string> ran;
    Tooltip_UI_Button* tip = Open(ran);
    eng::ObjPtr<Tooltip_UI_Button> alive(tip);
    eng::SceneObject* object = tip->GetSceneObject();
    // The listener destroys the tip's object in the middle of its removal. The object is captured
    // by value, because the tip itself may no longer be used by then.
    tip->OnRemove().AddListener([object] { eng::DestroyImmediate(object); });
    if (press) {
      tip->Button->Press();
    } else {
      driver_.TickFor(4.0);
    }
    EXPECT_FALSE(alive.IsAlive());
    // Exactly one entry means that the action ran once and that the destruction neither swallowed
    // nor repeated it.
    EXPECT_EQ(ran, (std::vector<std::string>{press ? "button" : "close"}));
  }
}

// The fixture is itself the listener handed to the tip, so the tests can read what the two buttons
// reported.
class ClipboardTipTest : public ToolTipVariantsTest, public Clipboard_UI_Tool_Tip::IListener {
 protected:
  void OnCopy(const std::string& text) override { heard.push_back("copy " + text); }
  void OnPaste(const std::string& text) override { heard.push_back("paste " + text); }
  // Holds the reports in the order they came, each with the text that was passed along.
  std::vector<std::string> heard;
};

TEST_F(ClipboardTipTest, CopyAndPasteAreOfferedOnlyWithTheirTexts) {
  struct Case {
    std::string selected, clipboard;
    bool copy, paste;
  };
  const Case cases[] = {{"", "", false, false},
                        {"abc", "", true, false},
                        {"", "xyz", false, true},
                        {"a", "b", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected + "|" + c.clipboard);
    // This tip is placed at a point instead of a target's rectangle, and the arrow must still
    // stand at that point's x.
    auto* tip = Clipboard_UI_Tool_Tip::GetUITooltip(eng::Vector3(500, 900, 0), this, c.selected,
                                                    c.clipboard);
    ASSERT_NE(tip, nullptr);
    // Copy depends only on the selected text and paste only on the clipboard's, so the four cases
    // cover each combination of empty and filled.
    EXPECT_EQ(tip->_buttonCopy->Interactable(), c.copy);
    EXPECT_EQ(tip->_buttonPaste->Interactable(), c.paste);
    EXPECT_FLOAT_EQ(ArrowAt(tip).x, 500.0f);
    tip->Remove();
    // Removal is put off by a frame, so two ticks let it finish before the next case opens its own
    // tip.
    driver_.Tick(2);
  }
}

TEST_F(ClipboardTipTest, TwoCopyClicksInOneFrameRemoveItOnce) {
  auto* tip = Clipboard_UI_Tool_Tip::GetUITooltip(eng::Vector3(500, 900, 0), this, "secret", "");
  int removed = 0;
  tip->OnRemove().AddListener([&] { ++removed; });
  tip->_buttonCopy->Press();
  // The tip is still there after the first press, so the second is reported too. Both ask for a
  // removal, but the listener may hear of it only once.
  tip->_buttonCopy->Press();
  EXPECT_EQ(removed, 0);  // put off by a frame
  driver_.Tick(2);
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(heard, (std::vector<std::string>{"copy secret", "copy secret"}));
}

TEST_F(ClipboardTipTest, ARemovalListenerMayDestroyTheBubble) {
  auto* tip = Clipboard_UI_Tool_Tip::GetUITooltip(eng::Vector3(500, 900, 0), this, "", "paste me");
  eng::ObjPtr<Clipboard_UI_Tool_Tip> alive(tip);
  eng::SceneObject* object = tip->GetSceneObject();
  tip->OnRemove().AddListener([object] { eng::DestroyImmediate(object); });
  tip->_buttonPaste->Press();
  // The delayed removal runs within these ticks, so the object is destroyed while the tip's own
  // removal is still under way. Nothing after the listener may touch the tip.
  driver_.Tick(2);
  EXPECT_FALSE(alive.IsAlive());
  // The paste was reported when the button was pressed, before the removal, so destroying the tip
  // does not lose it.
  EXPECT_EQ(heard, (std::vector<std::string>{"paste paste me"}));
}

}  // namespace tool_tip_variants_test
