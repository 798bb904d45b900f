// The testers' "NoticeTest" option: pressed at the console, the VIP top notice the lobby keeps
// on the base layer shows the text "NoticeTest" and slides in; without a notice open it does
// nothing.
#include <gtest/gtest.h>

#include <string>

#include "app/services/debug/sr_options.h"
#include "engine/core/scene_object.h"
#include "engine/sdk/debug_console.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/ui_manager.h"
#include "ui/kit/tests/window_stack_fixture.h"
#include "ui/kit/windows/base_ui_top_notice.h"

namespace notice_test_option_test {

using Corvel::UIKit::Messaging_UI_Top_Notice_Firebase;

class NoticeTestOptionTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Template("g-vip-notice", "Messaging_UI_Top_Notice_Firebase", [] {
      eng::SceneObject* object = eng::SceneObject::Create("Messaging_UI_Top_Notice_Firebase");
      object->AddComponent<eng::LayoutRect>()->SetSizeDelta({1080, 200});
      auto* notice = object->AddComponent<Messaging_UI_Top_Notice_Firebase>();
      eng::SceneObject* root = eng::SceneObject::Create("Root", object);
      notice->RootRectTransform = root->AddComponent<eng::LayoutRect>();
      notice->_text = eng::SceneObject::Create("Text", root)->AddComponent<eng::Label>();
      return object;
    });
    Start();
    Corvel::App::SROptions::OnStartup(::Util::Runtime::Util::eBuildType::Development);
  }
  void TearDown() override { Corvel::App::SROptions::OnShutdown(); }

  eng::sdk::DebugConsoleDriver console;
};

TEST_F(NoticeTestOptionTest, TheOptionShowsNoticeTestOnTheOpenVipNotice) {
  // Nothing open: the press changes nothing.
  ASSERT_TRUE(console.Press("NoticeTest"));
  auto* notice =
      UIManager::Instance()->Add<Messaging_UI_Top_Notice_Firebase>("g-vip-notice", eUILayer::BASE);
  ASSERT_NE(notice, nullptr);
  driver_.Tick();
  const eng::Vector2 hidden = notice->RootRectTransform->AnchoredPosition();
  EXPECT_EQ(notice->_text->Text(), "");

  ASSERT_TRUE(console.Press("NoticeTest"));
  EXPECT_EQ(notice->_text->Text(), "NoticeTest");
  driver_.TickFor(0.8);
  EXPECT_NEAR(notice->RootRectTransform->AnchoredPosition().y, -230.0f, 0.5f)
      << "slid in from " << hidden.y;
}

}  // namespace notice_test_option_test
