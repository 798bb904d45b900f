// The activities' account ports open the account popups the out-game template paths name.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/ui/account_popup_templates.h"
#include "account/ui/account_screen_templates.h"
#include "app/root/account_activity_ports.h"
#include "appcore/scenes/activities.h"
#include "appcore/scenes/activities_ports.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "engine/tasks/forget.h"
#include "engine/ui/layout_rect.h"
#include "ui/kit/tests/window_stack_fixture.h"
#include "ui/kit/ui_corvel.h"

namespace {

namespace App = Corvel::App;

class AccountActivityPortsTest : public window_stack_fixture::WindowStackTest {
 protected:
  // The templates and the settings naming their GUIDs are in place before Start, and the ports are
  // registered last, on the running window stack.
  void SetUp() override {
    WindowStackTest::SetUp();
    // The sign-up and verification popups as the client ships them; the profile change, whose
    // own entry reads the signed-in profile, as the plain popup the port opens.
    Template("g-signup", kSignUp, &Corvel::UI::Templates::SignUpPopup);
    Template("g-verify", kVerify, &Corvel::UI::Templates::EmailVerifyPopup);
    Template("g-profile", kProfile, [] {
      eng::SceneObject* root = eng::SceneObject::Create(kProfile);
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<Corvel::UIKit::UICorvelPopup>();
      return root;
    });
    // The two raw strings join into one JSON object, whose m_Account fields lead to the GUIDs
    // registered above.
    Settings<App::Path_Outgame_Prefab>(
        R"({"m_Account":{"Popup_UI_Common_Sign_Up":"g-signup","Email_UI_Common_Verify":"g-verify",)"
        R"("Up_UI_Common_Change_Profile_Pop":"g-profile"}})");
    Start();
    App::RegisterAccountActivityPorts();
  }

  static constexpr const char* kSignUp = "Popup_UI_Common_Sign_Up";
  static constexpr const char* kVerify = "Email_UI_Common_Verify";
  static constexpr const char* kProfile = "Up_UI_Common_Change_Profile_Pop";

  // The open popup made from the template of that name.
  static UIBase* Open(const std::string& name) {
    for (UIBase* window : UIManager::Instance()->GetOpenedPopup()) {
      // Matches the start of the name only, since an instance made from a template carries a
      // suffix such as "(Clone)".
      if (window->GetSceneObject()->Name().rfind(name, 0) == 0) return window;
    }
    return nullptr;
  }

  // Starts the activity and reports whether it ended.
  std::shared_ptr<bool> Run(std::shared_ptr<App::Base_Activity> activity) {
    // Shared with the coroutine, so the flag stays valid however long the activity runs, even past
    // a failed assertion that leaves the test early.
    auto ended = std::make_shared<bool>(false);
    // The activity and the flag are passed as arguments rather than captured: parameters are
    // copied into the coroutine's frame, while captures would die with the temporary lambda at the
    // end of this statement.
    eng::task::Forget([](std::shared_ptr<App::Base_Activity> a,
                         std::shared_ptr<bool> done) -> eng::task::Task<void> {
      co_await a->Start();
      *done = true;
    }(std::move(activity), ended));
    // One tick lets the activity open its popup, so callers can look for it straight after Run.
    driver_.Tick();
    return ended;
  }
};

TEST_F(AccountActivityPortsTest, EachActivityOpensItsPopupAndEndsWhenThePlayerClosesIt) {
  struct Row {
    const char* name;
    std::shared_ptr<App::Base_Activity> (*create)(std::string_view);
    const char* screen;
  };
  const Row rows[] = {
      {"sign-up", &App::Popup_Open_Save_Account::Create, kSignUp},
      {"e-mail verification", &App::Popup_Open_Verify_Email::Create, kVerify},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto ended = Run(row.create(""));
    UIBase* popup = Open(row.screen);
    ASSERT_NE(popup, nullptr);
    // The activity must still be waiting here; an activity that ended on opening would pass the
    // later check for the wrong reason.
    EXPECT_FALSE(*ended);
    // Compared as a string, because comparing two char pointers would compare addresses. Only the
    // sign-up popup is asked for this parameter.
    if (row.screen == std::string(kSignUp)) {
      EXPECT_FALSE(popup->GetParam<bool>("EmailOnly"));
    }
    popup->Remove();
    // Gives the removal time to finish and the waiting activity time to resume before both are
    // checked.
    driver_.TickFor(1.0);
    EXPECT_EQ(Open(row.screen), nullptr);
    EXPECT_TRUE(*ended);
  }
}

TEST_F(AccountActivityPortsTest, TheProfileChangeOpensThroughItsPortAndAMemberGetsNoSignUp) {
  // Must be a reference: the isMember replacement below has to reach the same ports that
  // openSaveAccount reads through Current().
  auto& ports = App::ActivityPorts::Current();
  eng::task::Forget(ports.openChangeProfile());
  driver_.Tick();
  ASSERT_NE(Open(kProfile), nullptr);

  ports.isMember = [] { return true; };
  auto ended = std::make_shared<bool>(false);
  eng::task::Forget([](std::shared_ptr<bool> done) -> eng::task::Task<void> {
    co_await App::ActivityPorts::Current().openSaveAccount(true);
    *done = true;
  }(ended));
  driver_.Tick();
  // For a member the awaited port completes within the tick without opening the sign-up, so the
  // flag is set although no popup was ever closed.
  EXPECT_EQ(Open(kSignUp), nullptr);
  EXPECT_TRUE(*ended);
}

}  // namespace
