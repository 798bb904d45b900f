// The player level widget: level text, bar, handle and percentage for a record, the maximum
// level and no record; the animated gain with the tool tip held back while it runs.
#include "account/profile/ui_level.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "data/client/info_user_currency.h"
#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/culture.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/slider.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "testing/frame_driver.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"

namespace ui_level_test {

using Corvel::Account::UILevel;
using Corvel::Shared::InfoLevel;

// Gives the widget fixed texts, so expectations don't depend on real translations. A key without a
// text comes back as itself.
struct Strings final : Corvel::Util::ILocalizedStrings {
  std::string GetString(std::string_view key) override {
    // The transparent comparison lets find take the string_view without building a string first.
    static const std::map<std::string, std::string, std::less<>> texts = {
        {"level_format", "Lv.{0}"},
        {"account_avatar_popup_exp_tooltip", "{0}/{1}"},
        {"avatar_popup_exp_last_tooltip_text", "Max"}};
    auto it = texts.find(key);
    return it != texts.end() ? it->second : std::string(key);
  }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    return rt::Culture::Get("en-US");
  }
};

// Builds a level record from experience gained and experience needed: 50 of 200 is a bar of 0.25.
InfoLevel Record(int32_t level, int32_t cur, int32_t max) {
  InfoLevel record;
  record.level = level;
  record.curExp = cur;
  record.maxExp = max;
  return record;
}

class UILevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<Strings>());
    // Pins the culture so that the formatted percentage reads the same on every machine.
    rt::Culture::SetCurrent(rt::Culture::Get("en-US"));
    level_ = eng::SceneObject::Create("Level")->AddComponent<UILevel>();
    level_->LevelText = eng::SceneObject::Create("Text")->AddComponent<eng::Label>();
    level_->ExpText = eng::SceneObject::Create("Rate")->AddComponent<eng::Label>();
    auto* gauge = eng::SceneObject::Create("Gauge")->AddComponent<eng::Slider>();
    // The handle is a child of the gauge, while the gauge is an object of its own and not a child
    // of the widget. The destruction test relies on that.
    handle_ = eng::SceneObject::Create("Handle", gauge->GetSceneObject())
                  ->AddComponent<eng::LayoutRect>();
    gauge->SetHandleRect(handle_);
    level_->ExpGauge = gauge;
    // The two limits decide when the handle shows: a bar of 0.25 lies between them and has it,
    // while 0, 0.999 and 1 lie outside and don't.
    level_->MinExpValueShowHandleInclude = 0.05f;
    level_->MaxExpValueShowHandleExclude = 0.95f;
    driver_.Tick();
  }
  // The port is global, so the strings are taken out again before another test can meet them.
  void TearDown() override { Corvel::Util::FoundationPorts::SetLocalizedStrings(nullptr); }
  std::string Rate() const { return level_->ExpText->Text(); }
  float Bar() const { return level_->ExpGauge->Value(); }
  bool HandleShown() const { return handle_->GetSceneObject()->ActiveSelf(); }

  testing_support::FrameDriver driver_{0.05};
  UILevel* level_ = nullptr;
  eng::LayoutRect* handle_ = nullptr;
};

// The cases cover the edges of the calculation. 999 of 1000 is 99.9 percent and reads 99%, as the
// fraction is cut off; -5 of 100 is held at 0; a needed experience of 0 means the maximum level
// and a full bar, with no division by zero.
TEST_F(UILevelTest, ARecordShowsItsLevelBarAndPercentage) {
  struct Case {
    const char* name;
    std::optional<InfoLevel> record;
    std::string level;
    float bar;
    std::string rate;
    bool handle;
  };
  const Case cases[] = {
      {"a quarter", Record(4, 50, 200), "4", 0.25f, "25%", true},
      {"0.999 is never rounded up", Record(5, 999, 1000), "5", 0.999f, "99%", false},
      {"negative experience", Record(6, -5, 100), "6", 0.0f, "0%", false},
      {"the maximum level", Record(30, 0, 0), "30", 1.0f, "100%", false},
      {"no record", std::nullopt, "0", 0.0f, "0%", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A null pointer stands for no record, which must reset what the case before it showed.
    level_->Set(c.record ? &*c.record : nullptr, {});
    EXPECT_EQ(level_->LevelText->Text(), c.level);
    EXPECT_NEAR(Bar(), c.bar, 1e-5);
    EXPECT_EQ(Rate(), c.rate);
    EXPECT_EQ(HandleShown(), c.handle);
  }
  // Up to here no format key was set, so the level was the bare number. Now -3 is raised to 0 and
  // put into "Lv.{0}".
  level_->FormatLevelLocalKey = "level_format";
  level_->Set(Record(-3, 0, 10));
  EXPECT_EQ(level_->LevelText->Text(), "Lv.0");
}

TEST_F(UILevelTest, NoToolTipWhileTheBarFillsAndOneAfter) {
  auto record = rt::New<InfoLevel>(Record(4, 150, 200));
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Level().Apply(record);
  level_->ExpTooltipRoot = eng::SceneObject::Create("Anchor")->AddComponent<eng::LayoutRect>();
  // Prepares the widget for the animated gain: the percentage starts at 0% although the record is
  // at 150 of 200.
  level_->SetUp_Post_Level(*record);
  EXPECT_EQ(Rate(), "0%");
  eng::TweenPtr tween = level_->DoUpdateExp(*record);
  ASSERT_NE(tween, nullptr);
  // Two frames leave the bar partly filled, so the tap falls inside the animation.
  driver_.Tick(2);
  level_->OnClicked_ExpBar();
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Corvel::UI::Popup_UI_Tool_Tip>(eUILayer::BASE),
            nullptr);
  EXPECT_NE(Rate(), "0%");  // the percentage follows the bar
  // Long enough for the fill to end at 150 / 200 = 0.75.
  driver_.TickFor(0.6);
  EXPECT_FLOAT_EQ(Bar(), 0.75f);
  EXPECT_EQ(Rate(), "75%");
  // Asks only for the permission; no window is opened here.
  EXPECT_TRUE(level_->CanShowExpTooltip());
}

// A widget destroyed while its bar fills is left alone: a bar that outlives it still fills to the
// experience and its tween ends, the end reaching no widget; a bar that goes with it takes its
// tween along, killed before its end.
TEST_F(UILevelTest, AWidgetDestroyedWhileItsBarFillsIsLeftAlone) {
  // Taken now because the widget, and its reference to the bar, will be gone when the value is
  // read.
  eng::Slider* bar = level_->ExpGauge.Get();
  eng::TweenPtr outlived = level_->DoUpdateExp(Record(2, 10, 20));
  ASSERT_NE(outlived, nullptr);
  driver_.Tick(2);
  ASSERT_TRUE(outlived->IsPlaying());
  eng::DestroyImmediate(level_->GetSceneObject());
  driver_.TickFor(0.6);
  EXPECT_TRUE(outlived->IsComplete());
  // 10 of 20 experience, reached without the widget.
  EXPECT_FLOAT_EQ(bar->Value(), 0.5f);

  UILevel* second = eng::SceneObject::Create("Level2")->AddComponent<UILevel>();
  second->LevelText = eng::SceneObject::Create("Text2")->AddComponent<eng::Label>();
  second->ExpText = eng::SceneObject::Create("Rate2")->AddComponent<eng::Label>();
  // Made a child of the widget's object, unlike the gauge in SetUp, so destroying the widget
  // destroys this bar too.
  eng::SceneObject* ownBar = eng::SceneObject::Create("Gauge2", second->GetSceneObject());
  second->ExpGauge = ownBar->AddComponent<eng::Slider>();
  driver_.Tick();
  eng::TweenPtr taken = second->DoUpdateExp(Record(2, 10, 20));
  ASSERT_NE(taken, nullptr);
  driver_.Tick(2);
  ASSERT_TRUE(taken->IsPlaying());
  eng::DestroyImmediate(second->GetSceneObject());
  driver_.TickFor(0.6);
  EXPECT_FALSE(taken->IsActive());
  // Not active and not complete together mean that the tween was killed on the way; a finished one
  // would report complete.
  EXPECT_FALSE(taken->IsComplete());
}

}  // namespace ui_level_test
