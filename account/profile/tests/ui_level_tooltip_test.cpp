// The level widget's experience tool tip through the window stack: held back while the bar
// fills, then the exact experience of the signed-in player's record, or the last-level text.
#include "account/profile/ui_level.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "appcore/scenes/path_system_resource.h"
#include "data/client/info_user_currency.h"
#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/slider.h"
#include "foundation/util/foundation_ports.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace ui_level_tooltip_test {

using Corvel::Account::UILevel;
using Corvel::Shared::InfoLevel;
using Corvel::UI::Popup_UI_Tool_Tip;

// Supplies only the two tool tip texts. A missing key comes back as itself, so a wrong key shows
// up in the comparison.
struct Strings final : Corvel::Util::ILocalizedStrings {
  std::string GetString(std::string_view key) override {
    static const std::map<std::string, std::string, std::less<>> texts = {
        {"account_avatar_popup_exp_tooltip", "{0}/{1}"},
        {"avatar_popup_exp_last_tooltip_text", "Max"}};
    auto it = texts.find(key);
    return it != texts.end() ? it->second : std::string(key);
  }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    return rt::Culture::Get("en-US");
  }
};

// Adds a tool tip template and a level widget to the window stack set-up, so a tap opens a real
// window whose text can be read.
class LevelTooltipTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    // The identifier given here has to match the one that the settings below map to
    // "TooltipPopup". Both are in place before Start.
    Template("g-tooltip", "TooltipPopup", [] {
      eng::SceneObject* root = eng::SceneObject::Create("TooltipPopup");
      root->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                       {0, 0}, {200, 80});
      auto* tip = root->AddComponent<Popup_UI_Tool_Tip>();
      // The tests read the tip's text from this label.
      tip->Desc = eng::SceneObject::Create("Desc", root)->AddComponent<eng::Label>();
      return root;
    });
    Settings<Corvel::App::Path_System_Resource>(R"({"TooltipPopup": "g-tooltip"})");
    Start();
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<Strings>());
    level_ = eng::SceneObject::Create("Level")->AddComponent<UILevel>();
    level_->ExpGauge = eng::SceneObject::Create("Gauge")->AddComponent<eng::Slider>();
    level_->ExpTooltipRoot = eng::SceneObject::Create("Anchor")->AddComponent<eng::LayoutRect>();
    driver_.Tick();
  }
  void TearDown() override { Corvel::Util::FoundationPorts::SetLocalizedStrings(nullptr); }
  // Null when no tool tip is open on the base layer, which is how the tests see that a tap was
  // refused.
  static Popup_UI_Tool_Tip* Shown() {
    return UIManager::Instance()->GetUIBase<Popup_UI_Tool_Tip>(eUILayer::BASE);
  }
  // Stores a record as the signed-in player's. The tip takes its numbers from there: the
  // last-level test never gives the widget a record and still gets its text.
  static void Hold(int32_t level, int32_t cur, int32_t max) {
    auto record = rt::New<InfoLevel>();
    record->level = level;
    record->curExp = cur;
    record->maxExp = max;
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Level().Apply(record);
  }
  UILevel* level_ = nullptr;
};

// Taps twice with the same stored record, once during the fill and once after it, so only the
// animation can explain the different results.
TEST_F(LevelTooltipTest, NoToolTipWhileTheBarFillsOneAfter) {
  Hold(4, 150, 200);
  auto tween =
      level_->DoUpdateExp(*Corvel::Data::Manager_Client_Info::Instance().Info_User_Level().Get());
  driver_.Tick(2);
  level_->OnClicked_ExpBar();
  // Gives a window the frame that the second tap also gets, so finding none means the tap was
  // refused and not that the window was late.
  driver_.Tick();
  EXPECT_EQ(Shown(), nullptr);
  // Outlasts the fill, after which taps are accepted again.
  driver_.TickFor(1.0);
  level_->OnClicked_ExpBar();
  driver_.Tick();
  ASSERT_NE(Shown(), nullptr);
  // The text "{0}/{1}" filled with the exact values, not the 75 percent that the bar shows.
  EXPECT_EQ(Shown()->Desc->Text(), "150/200");
}

// A needed experience of 0 marks the last level, so the tip says "Max" where the usual text would
// give "0/0".
TEST_F(LevelTooltipTest, TheLastLevelShowsItsOwnText) {
  Hold(30, 0, 0);
  level_->OnClicked_ExpBar();
  driver_.Tick();
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Shown()->Desc->Text(), "Max");
}

}  // namespace ui_level_tooltip_test
