// The platform buttons: shown, clickable and their radio roots by what is offered and
// connected; the row filled from the login account and the login process's offer.
#include "account/ui/platform_buttons.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/login/process/process_login.h"
#include "account/ui/account_popup_templates.h"
#include "account/ui/account_screen_templates.h"
#include "account/ui/platform_button_templates.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/json.h"
#include "engine/text/label.h"
#include "engine/ui/selectable.h"
#include "services/plugins/sign_in_login_plugin.h"
#include "services/plugins_provider.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace platform_buttons_test {

using Corvel::UI::Account::Platform::Button_UI_Platform;
using Corvel::UI::Account::Platform::Platforms_UI_Supported;
using P = Corvel::Shared::LOGIN_PLATFORM_TYPE;

// Builds a bare button by hand, each part a child object of its own, and leaves the flags at their
// defaults so that a test sets just the ones it is about. Without a parent the button stands on
// its own in the scene.
Button_UI_Platform* MakeButton(const char* name, eng::SceneObject* parent = nullptr) {
  eng::SceneObject* root = eng::SceneObject::Create(name, parent);
  auto* button = root->AddComponent<Button_UI_Platform>();
  button->UserIdText.SetComponent(
      eng::SceneObject::Create("UserId", root)->AddComponent<eng::Label>());
  button->LoginButton = eng::SceneObject::Create("Login", root)->AddComponent<eng::Button>();
  button->LoggedInRoot = eng::SceneObject::Create("LoggedIn", root);
  button->NotLoggedInRoot = eng::SceneObject::Create("NotLoggedIn", root);
  return button;
}

// The visible state of a button as one value. The defaulted comparison lets a single check cover
// all four parts.
struct Look {
  bool shown;
  bool clickable;
  bool loggedInRoot;
  std::string userId;
  bool operator==(const Look&) const = default;
};

// ActiveSelf reads an object's own switch, so the click state and the roots can be read on a
// hidden button too. The connected root counts as shown only when its counterpart is off: both on
// or both off gives false.
Look LookOf(const Button_UI_Platform* button) {
  return {button->GetSceneObject()->ActiveSelf(), button->LoginButton->Interactable(),
          button->LoggedInRoot->ActiveSelf() && !button->NotLoggedInRoot->ActiveSelf(),
          button->UserIdText.GetText()};
}

TEST(PlatformButtonsTest, EachFlagHidesOrDisablesTheButton) {
  testing_support::FrameDriver driver;
  struct Case {
    const char* name;
    // A plain function pointer is enough, because the lambdas below capture nothing.
    void (*flag)(Button_UI_Platform&);
    bool supported, loggedIn;
    Look look;
  };
  // Each case sets one flag. Hiding leaves the rest alone: "only not logged in" with a connected
  // account gives {false, true, true, "id"}, hidden yet still clickable, with the connected root
  // on. DisableIfLogin does the opposite, staying shown with its click off. The id text is written
  // in all five cases.
  const Case cases[] = {
      {"only not logged in, connected",
       [](Button_UI_Platform& b) { b.ActiveIfOnlyNotLogin = true; },
       true,
       true,
       {false, true, true, "id"}},
      {"only not logged in, free",
       [](Button_UI_Platform& b) { b.ActiveIfOnlyNotLogin = true; },
       true,
       false,
       {true, true, false, "id"}},
      {"disable if logged in",
       [](Button_UI_Platform& b) { b.DisableIfLogin = true; },
       true,
       true,
       {true, false, true, "id"}},
      {"only supported",
       [](Button_UI_Platform& b) { b.ActiveIfOnlySupport = true; },
       false,
       false,
       {false, true, false, "id"}},
      {"only logged in",
       [](Button_UI_Platform& b) { b.ActiveIfOnlyLogin = true; },
       true,
       false,
       {false, true, false, "id"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new button for each case, so a flag from the case before cannot carry over.
    Button_UI_Platform* button = MakeButton("Button");
    c.flag(*button);
    // The flag has to be in place before Set, the call whose outcome is read on the next line.
    button->Set(c.supported, c.loggedIn, "id");
    EXPECT_EQ(LookOf(button), c.look);
  }
}

TEST(PlatformButtonsTest, TheRowShowsTheConnectedAddressAndSkipsAMissingButton) {
  testing_support::FrameDriver driver;
  auto sdk = std::make_shared<eng::sdk::SignInSdk>();
  sdk->SetSupported(true);
  // Google needs both a supported plug-in and its entry in the settings. Facebook gets only the
  // settings entry, which is how its line comes out hidden below. The provider is a shared
  // instance, so the plug-in is not confined to this test.
  Corvel::Plugins::PluginsProvider::Instance()->SetLoginPlugin(
      P::GOOGLE, std::make_shared<Corvel::Plugins::SignInLoginPlugin>(sdk));
  auto settings = std::make_shared<Corvel::Settings_Login>();
  FromJson(rt::Json::Parse(R"({"PlatformSettings": [{"Type": "EMAIL", "IsSupported": true},
      {"Type": "GOOGLE", "IsSupported": true}, {"Type": "FACEBOOK", "IsSupported": true}]})"),
           *settings);
  Corvel::Account::Process_Login process([settings] { return settings; });
  // The place in the list tells the platform: the third entry is the e-mail address, the fifth the
  // Google id, and an empty entry means not connected.
  auto keys = rt::New<Corvel::Shared::Info_Account>();
  keys->loginStatus = rt::NList<rt::NStr>{rt::NStr(""), rt::NStr(""),         rt::NStr("me@x.io"),
                                          rt::NStr(""), rt::NStr("g-user-1"), rt::NStr("")};
  // The row is given only the process, so the account has to be in the shared client info before
  // SetPlatformStatus is called.
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Login_Account().Apply(keys);

  eng::SceneObject* rowObject = eng::SceneObject::Create("Row");
  auto* row = rowObject->AddComponent<Platforms_UI_Supported>();
  row->FacebookButton = MakeButton("Facebook", rowObject);
  row->GoogleButton = MakeButton("Google", rowObject);
  row->AppleButton = MakeButton("Apple", rowObject);
  // PhoneButton is left unbound: it is the missing button that the row has to skip.
  row->EmailButton = MakeButton("Email", rowObject);
  for (const auto& button :
       {row->FacebookButton, row->GoogleButton, row->AppleButton, row->EmailButton}) {
    // With this flag the shown state tells whether the platform is offered. DisableIfLogin is not
    // set, so the connected lines below remain clickable.
    button->ActiveIfOnlySupport = true;
  }
  row->SetPlatformStatus(process);
  EXPECT_EQ(LookOf(row->EmailButton.Get()), (Look{true, true, true, "me@x.io"}));
  EXPECT_EQ(LookOf(row->GoogleButton.Get()),
            (Look{true, true, true, ""}));  // never the provider's id
  EXPECT_EQ(LookOf(row->FacebookButton.Get()), (Look{false, true, false, ""}));  // no plug-in here
  // Apple has no entry in the settings, while Facebook has one without a plug-in; both end up
  // hidden in the same way.
  EXPECT_EQ(LookOf(row->AppleButton.Get()), (Look{false, true, false, ""}));
}

// A screen that records which platform line was clicked.
struct Owner : eng::Behaviour {
  // Filled by the callback given to the row, one platform name for each click, in the order of the
  // clicks.
  std::vector<std::string> clicked;
};

// The row the sign-in, sign-up and account screens ship: every button with every part bound,
// the connected e-mail shown on its line with its connect button off, a connected Google line
// off without an id, the platforms not offered hidden; each login button reaches its owner.
TEST(PlatformButtonsTest, TheShippedRowShowsEachConnectedPlatformAndSwitchesItsButtonOff) {
  testing_support::FrameDriver driver;
  // The captions' language is a stored setting.
  testing_support::TempDataFolder folder;
  eng::RunConfig config;
  config.data_folder = (folder.Path() / "data").string();
  // Points the stored settings at the temporary folder before the row and its captions are built,
  // so the test does not depend on the settings of the machine it runs on.
  eng::Application::Configure(config);
  auto sdk = std::make_shared<eng::sdk::SignInSdk>();
  sdk->SetSupported(true);
  Corvel::Plugins::PluginsProvider::Instance()->SetLoginPlugin(
      P::GOOGLE, std::make_shared<Corvel::Plugins::SignInLoginPlugin>(sdk));
  auto settings = std::make_shared<Corvel::Settings_Login>();
  // Phone takes Facebook's place in this offer, which gives one line that is offered but not
  // connected.
  FromJson(rt::Json::Parse(R"({"PlatformSettings": [{"Type": "EMAIL", "IsSupported": true},
      {"Type": "GOOGLE", "IsSupported": true}, {"Type": "PHONE", "IsSupported": true}]})"),
           *settings);
  Corvel::Account::Process_Login process([settings] { return settings; });
  auto keys = rt::New<Corvel::Shared::Info_Account>();
  keys->loginStatus = rt::NList<rt::NStr>{rt::NStr(""), rt::NStr(""),         rt::NStr("me@x.io"),
                                          rt::NStr(""), rt::NStr("g-user-1"), rt::NStr("")};
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Login_Account().Apply(keys);

  eng::SceneObject* screen = eng::SceneObject::Create("Screen");
  auto* owner = screen->AddComponent<Owner>();
  std::vector<Corvel::UI::Templates::PlatformRowButton> buttons;
  // The callback is handed the owner along with the platform's name, so it needs no capture of its
  // own.
  Platforms_UI_Supported* row = Corvel::UI::Templates::PlatformRow(
      screen, {0, 0}, "Button_Test", owner,
      [](Owner& live, const std::string& platform) { live.clicked.push_back(platform); });
  // Every part is checked before SetPlatformStatus, so an unbound one is reported as such and not
  // as a wrong look. The phone button is bound here, unlike in the row built by hand above.
  for (Button_UI_Platform* button :
       {row->FacebookButton.Get(), row->GoogleButton.Get(), row->AppleButton.Get(),
        row->EmailButton.Get(), row->PhoneButton.Get()}) {
    ASSERT_NE(button, nullptr);
    EXPECT_NE(button->LoginButton.Get(), nullptr);
    EXPECT_NE(button->UserIdText.GetComponent(), nullptr);
    EXPECT_NE(button->LoggedInRoot.Get(), nullptr);
    EXPECT_NE(button->NotLoggedInRoot.Get(), nullptr);
  }
  row->SetPlatformStatus(process);
  // The same connected e-mail as in the test above, but with its click off: the shipped button
  // switches off once connected, where the bare one stayed clickable.
  EXPECT_EQ(LookOf(row->EmailButton.Get()), (Look{true, false, true, "me@x.io"}));
  EXPECT_EQ(LookOf(row->GoogleButton.Get()), (Look{true, false, true, ""}));
  // Phone is shown on its settings entry although this test registers no plug-in for it, and it
  // remains clickable because its place in the list is empty.
  EXPECT_EQ(LookOf(row->PhoneButton.Get()), (Look{true, true, false, ""}));
  EXPECT_FALSE(row->FacebookButton->GetSceneObject()->ActiveSelf()) << "not offered";
  EXPECT_FALSE(row->AppleButton->GetSceneObject()->ActiveSelf()) << "not offered";
  // Raises the click event directly, without a pointer. Phone is the one shown line still switched
  // on, and the single entry "PHONE" proves that no other line answered.
  row->PhoneButton->LoginButton->OnClick().Invoke();
  EXPECT_EQ(owner->clicked, std::vector<std::string>{"PHONE"});

  // Each shipped account screen holds the row.
  eng::DestroyImmediate(screen);
  // The four builders share one signature, which is what lets them stand in one list.
  for (auto build :
       {&Corvel::UI::Templates::SignInPopup, &Corvel::UI::Templates::SignUpPopup,
        &Corvel::UI::Templates::AccountConnectedScreen, &Corvel::UI::Templates::AccountMyScreen}) {
    eng::SceneObject* built = build();
    auto* shipped = built->GetComponentInChildren<Platforms_UI_Supported>(true);
    // The screen's name goes into each message, as nothing else would tell which of the four
    // builders failed.
    ASSERT_NE(shipped, nullptr) << built->Name();
    EXPECT_NE(shipped->EmailButton.Get(), nullptr) << built->Name();
    EXPECT_NE(shipped->PhoneButton.Get(), nullptr) << built->Name();
    // Each screen is removed before the next is built, so they do not pile up in the scene.
    eng::DestroyImmediate(built);
  }
}

}  // namespace platform_buttons_test
