// Kit popups opened through the window stack: the common toast.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_rect.h"
#include "ui/kit/popups/text_ui_common_toast.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace {

using UI::Popup::Text_UI_Common_Toast;

class KitPopupsTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Template("g-toast", "Text_UI_Common_Toast", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Text_UI_Common_Toast");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<eng::CanvasGroup>();
      auto* toast = root->AddComponent<Text_UI_Common_Toast>();
      eng::SceneObject* box = eng::SceneObject::Create("Root", root);
      toast->_Root = box->AddComponent<eng::LayoutRect>();
      toast->_Text = eng::SceneObject::Create("Text", box)->AddComponent<eng::Label>();
      return root;
    });
    Start();
    driver_.SetStep(0.1);
  }
  static Text_UI_Common_Toast* Shown() {
    return UIManager::Instance()->GetUIBase<Text_UI_Common_Toast>(eUILayer::SYSTEM);
  }
};

TEST_F(KitPopupsTest, AToastStaysForItsDelayFadesAndCloses) {
  Text_UI_Common_Toast* toast = Text_UI_Common_Toast::Open("toast_missing_key", 1.0f, 0.5f);
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(Shown(), toast);
  EXPECT_EQ(toast->_Text->Text(), "");  // a missing key shows an empty text
  EXPECT_TRUE(toast->IgnoreTransparentBack());
  auto* group = toast->GetComponent<eng::CanvasGroup>();
  driver_.TickFor(0.85);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  driver_.TickFor(0.3);
  EXPECT_GT(group->Alpha(), 0.0f);
  EXPECT_LT(group->Alpha(), 1.0f);
  driver_.TickFor(0.4);
  EXPECT_EQ(Shown(), nullptr);
}

TEST_F(KitPopupsTest, AToastTakesItsPositionAndIsShownAgainAtFullOpacity) {
  UIParams params;
  params.Set(Text_UI_Common_Toast::TEXT_KEY, std::string("toast_missing_key"));
  params.Set(Text_UI_Common_Toast::POS_X, 12.0f);
  params.Set(Text_UI_Common_Toast::POS_Y, -340.0f);
  auto* toast =
      UIManager::Instance()->Add<Text_UI_Common_Toast>("g-toast", eUILayer::SYSTEM, &params);
  ASSERT_NE(toast, nullptr);
  EXPECT_FLOAT_EQ(toast->_Root->AnchoredPosition().x, 12.0f);
  EXPECT_FLOAT_EQ(toast->_Root->AnchoredPosition().y, -340.0f);
  driver_.TickFor(1.0);  // default: no delay, two seconds of fade
  auto* group = toast->GetComponent<eng::CanvasGroup>();
  EXPECT_NEAR(group->Alpha(), 0.5f, 0.06f);
  driver_.TickFor(1.2);
  EXPECT_EQ(Shown(), nullptr);
  toast = Text_UI_Common_Toast::Open("toast_missing_key", 0.0f, 1.0f);
  ASSERT_NE(toast, nullptr);
  EXPECT_FLOAT_EQ(toast->GetComponent<eng::CanvasGroup>()->Alpha(), 1.0f);
}

TEST_F(KitPopupsTest, AToastClosedEarlyStopsItsFade) {
  Text_UI_Common_Toast* toast = Text_UI_Common_Toast::Open("toast_missing_key", 0.5f, 0.5f);
  ASSERT_NE(toast, nullptr);
  eng::ObjPtr<eng::SceneObject> object(toast->GetSceneObject());
  UIManager::Instance()->Remove(toast, true);
  driver_.TickFor(1.5);
  EXPECT_FALSE(object.IsAlive());
  EXPECT_EQ(Shown(), nullptr);
}

}  // namespace
