// The push-notification prompt: its button closes it and opens the device's notification
// settings only once it has exited; the back key closes it without opening them.
#include "ui/kit/popups/popup_ui_common_push.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/application.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "foundation/ui/ui_manager.h"
#include "ui/kit/popups/common_popup_templates.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace popup_ui_common_push_test {

using Corvel::UI::Popup::Popup_UI_Common_Push;

class PopupUICommonPushTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Template("g-push", "Popup_UI_Common_Push", &Corvel::UI::Templates::CommonPush);
    Start();
    // The platform is set through a static call and would outlast the test, so the former value is
    // kept for TearDown to put back.
    previous_ = eng::Application::platform();
    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
    // An Android device whose activity records the settings pages it is asked to open.
    eng::AndroidBridge::Register(
        eng::FakeJavaClass("android.os.Build$VERSION").SetStaticField("SDK_INT", 30));
    // A constructed intent keeps its first constructor argument in the field "action", which
    // startActivity reads back below. Extras are accepted and dropped, so the tests do not check
    // them.
    eng::AndroidBridge::Register(
        eng::FakeJavaClass("android.content.Intent").OnConstruct([](const eng::JavaArgs& args) {
          auto intent =
              eng::AndroidJavaObject::Fake("android.content.Intent").SetField("action", args[0]);
          intent.OnCall("putExtra", [](const eng::JavaArgs&) { return eng::JavaValue(); });
          return eng::JavaValue(intent);
        }));
    auto activity = eng::AndroidJavaObject::Fake("android.app.Activity");
    activity.OnCall("getPackageName",
                    [](const eng::JavaArgs&) { return eng::JavaValue("com.corvel.client"); });
    // The action is recorded at the moment of the start, so an empty list means that no page was
    // asked for up to then.
    activity.OnCall("startActivity", [this](const eng::JavaArgs& args) {
      opened_.push_back(args[0].As<eng::AndroidJavaObject>().Get<std::string>("action"));
      return eng::JavaValue();
    });
    eng::AndroidBridge::Register(eng::FakeJavaClass(std::string(eng::kAndroidPlayerClass))
                                     .SetStaticField("currentActivity", activity));
  }
  void TearDown() override {
    eng::Application::SetPlatform(previous_);
    WindowStackTest::TearDown();
  }
  static Popup_UI_Common_Push* Shown() {
    return UIManager::Instance()->GetUIBase<Popup_UI_Common_Push>(eUILayer::BASE);
  }

  eng::RuntimePlatform previous_{};
  std::vector<std::string> opened_;
};

TEST_F(PopupUICommonPushTest, TheButtonClosesThePromptAndThenOpensTheNotificationSettings) {
  auto* popup = UIManager::Instance()->Add<Popup_UI_Common_Push>("g-push", eUILayer::BASE);
  ASSERT_NE(popup, nullptr);
  driver_.Tick();
  popup->NotificationSettingButton->OnClick().Invoke();
  // The popup counts as closed as soon as the button is pressed, but it leaves the layer only in
  // the frames that follow.
  EXPECT_FALSE(popup->IsOpened());
  driver_.Tick(3);
  EXPECT_EQ(Shown(), nullptr);
  // One entry is expected, so opening the page twice would fail as well as not opening it.
  EXPECT_EQ(opened_, std::vector<std::string>{"android.settings.APP_NOTIFICATION_SETTINGS"});
}

TEST_F(PopupUICommonPushTest, TheBackKeyClosesThePromptWithoutOpeningTheSettings) {
  auto* popup = UIManager::Instance()->Add<Popup_UI_Common_Push>("g-push", eUILayer::BASE);
  ASSERT_NE(popup, nullptr);
  driver_.Tick();
  // True tells that the popup took the key and is closing.
  EXPECT_TRUE(popup->OnBackButton());
  driver_.Tick(3);
  EXPECT_EQ(Shown(), nullptr);
  // Checked after the exit has run, because that is when the button's path would have opened the
  // page.
  EXPECT_TRUE(opened_.empty());
}

}  // namespace popup_ui_common_push_test
