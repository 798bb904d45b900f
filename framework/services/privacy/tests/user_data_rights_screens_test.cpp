// The data-rights screens and the flows that end on them, against a loopback consent server.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/net/http_client.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/platform/stored_settings.h"
#include "engine/text/label.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/util/kvx_util_android.h"
#include "framework/services/kvx_networking_manager.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/privacy/kvx_user_data_rights_flag_handler.h"
#include "framework/services/privacy/kvx_user_data_rights_manager.h"
#include "framework/services/privacy/user_data_rights_screens.h"
#include "framework/services/tests/recording_ui_manager.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "testing/frame_driver.h"
#include "testing/servers/loopback_http_server.h"
#include "testing/temp_data_folder.h"

namespace user_data_rights_screens_test {

using KVX::UserDataRights::KVXUserDataRightsFlagHandler;
using KVX::UserDataRights::UserDataRightsDesignation;
using testing_support::HttpServerReply;
using testing_support::HttpServerRequest;
using namespace ZVM::UserDataRights;

// Looks the text up by key name, so expectations follow the localization table and no English
// wording is hard-coded in the tests.
std::string English(const char* key) {
  return KVX::Localization::KVXLocalization::GetEnglishString(
      KVX::Localization::LocKeyFromName(key));
}

using BoxUI = recording_ui_manager::RecordingUIManager;

// A concrete app manager whose overrides do nothing or return a fixed string. The revoke test adds
// it to the scene before it starts the flow that deletes local data.
class LocalDataApp final : public KVX::KVXAppManager {
 public:
  void OnUnitySplashScreenDismissed() override {}
  std::string GetAppTitle() override { return "Test"; }
  std::string GetAppStoreID() override { return "0"; }
  void Source_Launch(const std::string&) override {}
  void HandleLaunchFromNotification() override {}
};

// Gives null when no object of that name exists, and the pointer converts to bool, so a call can
// serve directly as a RunUntil condition.
template <class T>
T* Screen(const char* name) {
  eng::SceneObject* object = eng::SceneObject::FindInWorld(name);
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

std::string Text(const eng::ObjPtr<eng::Label>& label) {
  return label ? std::string(label->Text()) : std::string("<none>");
}

// Gives each test its own data folder, server, recording UI manager and rights manager. The flag
// handler and the keyboard flag are shared statics instead, so tests set the starting values they
// depend on.
class ScreensTest : public ::testing::Test {
 protected:
  ScreensTest() {
    eng::RunConfig config;
    config.data_folder = folder.Path().string();
    eng::Application::Configure(config);
    eng::Application::SetInternetReachability(
        eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The expiry lies so far ahead that the token stays valid for the whole run.
    server.Handle("GET", "/identity/token", [](const HttpServerRequest&) {
      HttpServerReply reply;
      reply.body = "{\"token\":\"tok\",\"expiresAt\":\"2999-01-01T00:00:00\"}";
      return reply;
    });
    server.Handle("GET", "/gdpr/version",
                  [](const HttpServerRequest&) { return HttpServerReply{}; });
    // consentStatus is read when the request arrives, not when the handler is registered, so a
    // test can change it after the constructor has run.
    server.Handle("POST", "/gdpr/consent", [this](const HttpServerRequest&) {
      HttpServerReply reply;
      reply.status = consentStatus;
      return reply;
    });
    server.Handle("POST", "/gdpr/revoke",
                  [](const HttpServerRequest&) { return HttpServerReply{}; });
    // The portability test looks for this same claim code on the status screen.
    server.Handle("POST", "/gdpr/portability", [](const HttpServerRequest&) {
      HttpServerReply reply;
      reply.body = "{\"claimCode\":\"CL-42\"}";
      return reply;
    });
    auto networking =
        eng::SceneObject::Create("Networking")->AddComponent<KVX::KVXNetworkingManager>();
    networking->corvelgamesNetworkAppToken =
        std::make_shared<KVX::Networking::KVXNetworkAppToken>();
    networking->corvelgamesNetworkAppToken->appIdentityBaseUrl.platformSchemeStrings[0].value =
        server.BaseUrl();
    // A relative path: joined to the server's base URL it reaches the "/identity/token" handler
    // above.
    networking->corvelgamesNetworkAppToken->appIdentityAppTokenRequest.platformSchemeStrings[0]
        .value = "identity/token";
    ui = eng::SceneObject::Create("UI")->AddComponent<BoxUI>();
    rights = eng::SceneObject::Create("Rights")->AddComponent<Manager_ZVM_User_Data_Rights>();
    // The request paths below are relative to this base, so "version" becomes "/gdpr/version", the
    // path that its handler and the expected request lists use.
    rights->GDPRBaseURL.platformSchemeStrings[0].value = server.BaseUrl() + "/gdpr";
    rights->consentURL.platformSchemeStrings[0].value = "consent";
    rights->portabilityURL.platformSchemeStrings[0].value = "portability";
    rights->portabilityStatusURL.platformSchemeStrings[0].value = "status/{0}";
    rights->revokeURL.platformSchemeStrings[0].value = "revoke";
    rights->versionURL.platformSchemeStrings[0].value = "version";
    rights->RegisterUserDataIdentifierProvider(
        [](KVX::UserDataRights::KVXUserDataRightsManager::Identifiers& ids) {
          ids.Set("GID", "a1b2");
        });
  }
  // The body runs before the members are destroyed, so the server still exists while open
  // transfers finish. Waiting for zero transfers and ticking once more lets late completions
  // arrive before the client is dropped. The client is reached through static functions, so
  // without the reset it would outlive this fixture.
  ~ScreensTest() override {
    auto curl =
        std::dynamic_pointer_cast<eng::CurlHttpClient>(KVX::KVXNetworkingManager::HttpClient());
    RunUntil([&curl] { return curl->ActiveTransfers() == 0; });
    driver.Tick();
    KVX::KVXNetworkingManager::SetHttpClient(nullptr);
  }

  // Runs frames until the condition holds or ten seconds have passed, and returns false on timeout
  // so that a caller can assert on it. The condition is tested before the first tick: if it
  // already holds, no frame runs at all.
  bool RunUntil(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      driver.Tick();
      // A short pause between frames gives the loopback transfers real time to progress, so the
      // loop does not spin.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Lists the requests as "METHOD path" in the order the server reports them. Paths outside
  // "/gdpr/" are skipped, so the identity token request does not appear in the expected lists.
  std::vector<std::string> ServerPaths() const {
    std::vector<std::string> paths;
    for (const HttpServerRequest& request : server.Requests()) {
      if (request.path.rfind("/gdpr/", 0) == 0)
        paths.push_back(request.method + " " + request.path);
    }
    return paths;
  }

  testing_support::TempDataFolder folder;
  testing_support::FrameDriver driver;
  testing_support::LoopbackHttpServer server;
  BoxUI* ui = nullptr;
  // A handle rather than a raw pointer like ui, because one test destroys the manager halfway
  // through.
  eng::ObjPtr<Manager_ZVM_User_Data_Rights> rights;
  // The HTTP status of the consent reply. Set it before the confirm press that leads to the
  // consent call.
  int consentStatus = 200;

  // Starts the portability flow and types the word on its confirmation screen.
  Elements_ZVM_User_Data_Rights_Confirmation* OpenPortabilityConfirmation() {
    // The designation lives in a singleton and may hold another test's value, so it is set before
    // the flow starts.
    KVXUserDataRightsFlagHandler::instance().currentUserDataRightsDesignation =
        UserDataRightsDesignation::GDPR;
    rights->BeginPortabilityRequestFlow();
    if (!RunUntil([] {
          return Screen<Controller_ZVM_User_Data_Rights_Confirmation>("UserDataRightsConfirmation");
        })) {
      return nullptr;
    }
    auto* confirmation =
        Screen<Controller_ZVM_User_Data_Rights_Confirmation>("UserDataRightsConfirmation");
    // Hands each layout its controller. Without that, a confirm press would run the action but
    // could not dismiss the screen.
    confirmation->ViewWillBeShown();
    Elements_ZVM_User_Data_Rights_Confirmation* shown = confirmation->currentlyDisplayedElement();
    // SetText notifies the field's listeners, so this takes the same path as typing and unlocks
    // the confirm button.
    shown->confirmationInputField->SetText(English("ZVM_GDPR_CCPA_CONFIRMATION_PORTABILITY_CODE"));
    return shown;
  }
};

// The consent call comes before the portability call, so a 500 there must stop the flow: an error
// box appears, no status screen follows and the portability request is never sent.
TEST_F(ScreensTest, AFailedConsentCallEndsThePortabilityFlowOnTheErrorBox) {
  consentStatus = 500;
  Elements_ZVM_User_Data_Rights_Confirmation* shown = OpenPortabilityConfirmation();
  ASSERT_NE(shown, nullptr);
  shown->confirmCopyButton->Press();
  ASSERT_TRUE(RunUntil([this] { return !ui->boxes.empty(); }));
  EXPECT_EQ(ui->boxes.back().headerText, English("ZVM_GDPR_ERROR_HEADER"));
  // Shown while the server is asked, gone before the screen and before the error box.
  EXPECT_EQ(ui->indicator,
            (std::vector<std::string>{"show 1", "dismiss 1", "show 2", "dismiss 2"}));
  // Three more frames give a wrongly opened status screen the chance to appear before its absence
  // is checked.
  driver.Tick(3);
  EXPECT_EQ(Screen<Controller_ZVM_User_Data_Rights_Request_Status>("UserDataRightsRequestStatus"),
            nullptr);
  EXPECT_EQ(ServerPaths(), (std::vector<std::string>{"GET /gdpr/version", "POST /gdpr/consent"}));
}

// The confirm action is still stored in the layout after its manager has been destroyed. Pressing
// the button must then do nothing on the network, so the version request made when the flow
// started remains the only one.
TEST_F(ScreensTest, AConfirmationAfterTheManagerIsGoneSendsNothing) {
  Elements_ZVM_User_Data_Rights_Confirmation* shown = OpenPortabilityConfirmation();
  ASSERT_NE(shown, nullptr);
  eng::DestroyImmediate(rights->GetSceneObject());
  shown->confirmCopyButton->Press();
  // Extra frames, so that a request started by the press would have time to reach the server.
  driver.Tick(5);
  EXPECT_EQ(ServerPaths(), std::vector<std::string>{"GET /gdpr/version"});
}

TEST_F(ScreensTest, TheCodeMovesAboveTheFieldWhileTheKeyboardShows) {
  auto* screen = Controller_ZVM_User_Data_Rights_Confirmation::Create(nullptr);
  screen->ViewWillBeShown();
  Elements_ZVM_User_Data_Rights_Confirmation* shown = screen->currentlyDisplayedElement();
  EXPECT_FALSE(shown->confirmationCodeTextTop->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(shown->confirmationCodeTextBottom->GetSceneObject()->ActiveSelf());
  // The screen's Update compares this static flag with its own copy on each frame, so the labels
  // swap after a tick and not at the assignment.
  Controller_ZVM_User_Data_Rights_Confirmation::keyboardVisible = true;
  driver.Tick(2);
  EXPECT_TRUE(shown->confirmationCodeTextTop->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(shown->confirmationCodeTextBottom->GetSceneObject()->ActiveSelf());
  // Checks the way back, and also leaves the shared flag false for the tests that follow.
  Controller_ZVM_User_Data_Rights_Confirmation::keyboardVisible = false;
  driver.Tick(2);
  EXPECT_FALSE(shown->confirmationCodeTextTop->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(shown->confirmationCodeTextBottom->GetSceneObject()->ActiveSelf());
}

// The code is random, so forty screens are drawn rather than one. Eight digits without a leading
// zero means 10000000 to 99999999, and both labels must show the same code.
TEST_F(ScreensTest, WithoutAWordTheScreenDrawsAnEightDigitIntegerCode) {
  for (int i = 0; i < 40; ++i) {
    auto* screen = Controller_ZVM_User_Data_Rights_Confirmation::Create(nullptr);
    ASSERT_NE(screen, nullptr);
    screen->ViewWillBeShown();
    Elements_ZVM_User_Data_Rights_Confirmation* shown = screen->currentlyDisplayedElement();
    ASSERT_NE(shown, nullptr);
    const std::string code = Text(shown->confirmationCodeTextBottom);
    ASSERT_EQ(code.size(), 8u) << code;
    EXPECT_GE(std::stoi(code), 10000000);
    EXPECT_LE(std::stoi(code), 99999999);
    EXPECT_EQ(Text(shown->confirmationCodeTextTop), code);
    EXPECT_EQ(shown->confirmationInputField->contentType(),
              eng::InputField::ContentType::IntegerNumber);
    EXPECT_EQ(shown->confirmationInputField->characterLimit(), 8);
    // Removes the screen at once, so the next round does not start with an older one of the same
    // name in the world.
    eng::DestroyImmediate(screen->GetSceneObject());
  }
}

// "Delete" has six letters, so the field limit becomes 6. "DELET" fails on length, "DELETX" has
// the right length but a different last letter, and the empty input must not unlock anything
// either.
TEST_F(ScreensTest, TheWordUnlocksConfirmInAnyCaseButAPrefixDoesNot) {
  struct Case {
    std::string typed;
    bool unlocked;
  };
  const Case cases[] = {{"DELETE", true}, {"delete", true},  {"DeLeTe", true},
                        {"DELET", false}, {"DELETX", false}, {"", false}};
  auto* screen = Controller_ZVM_User_Data_Rights_Confirmation::Create(nullptr);
  int confirmed = 0;
  // Giving a word switches off the drawn code, which is why ViewWillBeShown below keeps "Delete"
  // and the Standard content type.
  screen->SetConfirmationCode("Delete").SetDeleteConfirmButton("Remove",
                                                               [&confirmed] { ++confirmed; });
  screen->ViewWillBeShown();
  Elements_ZVM_User_Data_Rights_Confirmation* shown = screen->currentlyDisplayedElement();
  EXPECT_EQ(shown->confirmationInputField->contentType(), eng::InputField::ContentType::Standard);
  EXPECT_EQ(shown->confirmationInputField->characterLimit(), 6);
  EXPECT_EQ(Text(shown->confirmDeleteButtonText), "Remove");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Each SetText replaces the whole text, so the cases do not build on one another, and the
    // button has to lock again after it was unlocked.
    shown->confirmationInputField->SetText(c.typed);
    EXPECT_EQ(shown->confirmDeleteButton->Interactable(), c.unlocked);
  }
  // Typing the word only unlocks the button; the action waits for a press, and this test makes
  // none.
  EXPECT_EQ(confirmed, 0);
}

// A true result means the screen has consumed the back press. The names are searched again
// afterwards because the return value alone would not show that the screens are still there.
TEST_F(ScreensTest, TheBackButtonLeavesEveryScreenOpen) {
  std::vector<KVX::KVXIPresentableUIView*> views = {
      Controller_ZVM_User_Data_Rights_Confirmation::Create(nullptr),
      Controller_ZVM_User_Data_Rights_Request_Status::Create(nullptr),
      Controller_ZVM_User_Data_Rights_Revoked::Create(nullptr),
      Controller_ZVM_User_Data_Rights_Opt_Out::Create(nullptr),
  };
  for (const char* name : {"UserDataRightsConfirmation", "UserDataRightsRequestStatus",
                           "UserDataRightsRevoked", "UserDataRightsOptOut"}) {
    SCOPED_TRACE(name);
    eng::SceneObject* object = eng::SceneObject::FindInWorld(name);
    ASSERT_NE(object, nullptr);
    auto* view = dynamic_cast<KVX::KVXIPresentableUIView*>(object->GetComponent<eng::Component>());
    (void)view;
  }
  for (KVX::KVXIPresentableUIView* view : views) {
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->HandleBackButtonPressed());
  }
  // Two frames, so that a dismissal which takes effect later would show up in the search below.
  driver.Tick(2);
  for (const char* name : {"UserDataRightsConfirmation", "UserDataRightsRequestStatus",
                           "UserDataRightsRevoked", "UserDataRightsOptOut"}) {
    EXPECT_NE(eng::SceneObject::FindInWorld(name), nullptr) << name;
  }
}

// Follows the whole path: version check, confirmation, consent, portability request, status
// screen. The word is typed in swapped case to show that the match ignores case in the real flow
// as well.
TEST_F(ScreensTest, ThePortabilityFlowEndsOnTheReceivedStatusWithTheClaimCode) {
  KVXUserDataRightsFlagHandler::instance().currentUserDataRightsDesignation =
      UserDataRightsDesignation::GDPR;
  rights->BeginPortabilityRequestFlow();
  ASSERT_TRUE(RunUntil([] {
    return Screen<Controller_ZVM_User_Data_Rights_Confirmation>("UserDataRightsConfirmation");
  }));
  auto* confirmation =
      Screen<Controller_ZVM_User_Data_Rights_Confirmation>("UserDataRightsConfirmation");
  confirmation->ViewWillBeShown();
  Elements_ZVM_User_Data_Rights_Confirmation* shown = confirmation->currentlyDisplayedElement();
  EXPECT_EQ(Text(shown->titleText), English("ZVM_GDPR_SETTINGS_PORTABILITY"));
  const std::string word = English("ZVM_GDPR_CCPA_CONFIRMATION_PORTABILITY_CODE");
  std::string otherCase = word;
  // Swaps the case of ASCII letters and leaves other bytes alone, so the typed text differs from
  // the word wherever it has such a letter.
  for (char& c : otherCase)
    c = (c >= 'a' && c <= 'z')   ? static_cast<char>(c - 'a' + 'A')
        : (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a')
                                 : c;
  // One character short must leave the button locked, even though all that was typed agrees with
  // the word.
  shown->confirmationInputField->SetText(otherCase.substr(0, otherCase.size() - 1));
  EXPECT_FALSE(shown->confirmCopyButton->Interactable());
  shown->confirmationInputField->SetText(otherCase);
  ASSERT_TRUE(shown->confirmCopyButton->Interactable());
  EXPECT_EQ(ui->indicator, (std::vector<std::string>{"show 1", "dismiss 1"}))
      << "none over the screen";
  shown->confirmCopyButton->Press();
  // No frame runs between the press and this check, so the indicator has to appear during the
  // press itself.
  EXPECT_EQ(ui->indicator.back(), "show 2");
  ASSERT_TRUE(RunUntil([] {
    return Screen<Controller_ZVM_User_Data_Rights_Request_Status>("UserDataRightsRequestStatus");
  }));
  auto* status =
      Screen<Controller_ZVM_User_Data_Rights_Request_Status>("UserDataRightsRequestStatus");
  Elements_ZVM_User_Data_Rights_Request_Status* statusShown = status->currentlyDisplayedElement();
  EXPECT_EQ(Text(statusShown->statusText), English("ZVM_GDPR_PORTABILITY_STATUS_RECEIVED"));
  EXPECT_EQ(Text(statusShown->claimCodeText), "CL-42");
  EXPECT_EQ(ui->indicator,
            (std::vector<std::string>{"show 1", "dismiss 1", "show 2", "dismiss 2"}));
  // The order matters: consent is recorded before the data is requested.
  EXPECT_EQ(ServerPaths(), (std::vector<std::string>{"GET /gdpr/version", "POST /gdpr/consent",
                                                     "POST /gdpr/portability"}));
}

TEST_F(ScreensTest, TheRevokeFlowDeletesLocalDataAndEndsOnTheFinalText) {
  KVXUserDataRightsFlagHandler& flags = KVXUserDataRightsFlagHandler::instance();
  flags.currentUserDataRightsDesignation = UserDataRightsDesignation::GDPR;
  // Starts from a consented state, so the later HasUserConsented check proves that the flow
  // withdrew the consent.
  flags.UserConsentApproved();
  eng::SceneObject::Create("App")->AddComponent<LocalDataApp>();
  // A stored value to lose: its absence at the end shows that local data was deleted.
  eng::StoredSettings::Shared().SetString("PlayerName", "Ada");
  eng::StoredSettings::Shared().Save();
  rights->BeginRevocationRequestFlow();
  EXPECT_EQ(ui->indicator, std::vector<std::string>{"show 1"});
  // The flow stops at a prompt first, and the confirmation screen is created only once that box's
  // second button action runs.
  ASSERT_TRUE(RunUntil([this] { return !ui->boxes.empty(); }));
  EXPECT_EQ(ui->indicator, (std::vector<std::string>{"show 1", "dismiss 1"}))
      << "gone before the prompt";
  ASSERT_TRUE(ui->boxes.back().button2Action);
  ui->boxes.back().button2Action();  // continue
  // Looked up without waiting, so the prompt's action must have created the screen by the time it
  // returns.
  auto* confirmation =
      Screen<Controller_ZVM_User_Data_Rights_Confirmation>("UserDataRightsConfirmation");
  ASSERT_NE(confirmation, nullptr);
  confirmation->ViewWillBeShown();
  Elements_ZVM_User_Data_Rights_Confirmation* shown = confirmation->currentlyDisplayedElement();
  // The word to type here is the text of the revoke setting itself, not a drawn code.
  shown->confirmationInputField->SetText(English("ZVM_GDPR_SETTINGS_REVOKE_CONSENT"));
  shown->confirmDeleteButton->Press();
  ASSERT_TRUE(RunUntil(
      [] { return Screen<Controller_ZVM_User_Data_Rights_Revoked>("UserDataRightsRevoked"); }));
  auto* revoked = Screen<Controller_ZVM_User_Data_Rights_Revoked>("UserDataRightsRevoked");
  EXPECT_EQ(Text(revoked->currentlyDisplayedElement()->mainText),
            English("ZVM_GDPR_REVOKED_FINAL_BODY"));
  EXPECT_EQ(Text(revoked->currentlyDisplayedElement()->titleText),
            English("ZVM_GDPR_SETTINGS_REVOKE_CONSENT_TITLE"));
  EXPECT_FALSE(flags.HasUserConsented());
  EXPECT_FALSE(eng::StoredSettings::Shared().HasKey("PlayerName")) << "local data deleted";
  EXPECT_EQ(ui->indicator,
            (std::vector<std::string>{"show 1", "dismiss 1", "show 2", "dismiss 2"}));
  // The server receives the consent post first and the revoke after it.
  EXPECT_EQ(ServerPaths(), (std::vector<std::string>{"GET /gdpr/version", "POST /gdpr/consent",
                                                     "POST /gdpr/revoke"}));
}

TEST_F(ScreensTest, TogglingTheOptOutTwiceSendsNothingAndOnceTellsTheServer) {
  // The privacy string the advertising libraries read, as the Android side receives it.
  eng::Application::SetPlatform(eng::RuntimePlatform::Android);
  // Filled by the fake Java class below, which stores each value under the preference name it was
  // given.
  std::map<std::string, std::string> preferences;
  eng::AndroidBridge::Register(
      eng::FakeJavaClass(std::string(KVX::KVXUtil::KVX_ANDROID_NATIVE_UTILS_CLASS))
          .OnStaticCall("SetDefaultSharedPreferencesString",
                        [&preferences](const eng::JavaArgs& args) -> eng::JavaValue {
                          preferences[args[0].As<std::string>()] = args[1].As<std::string>();
                          return {};
                        }));
  KVXUserDataRightsFlagHandler& flags = KVXUserDataRightsFlagHandler::instance();
  flags.currentUserDataRightsDesignation = UserDataRightsDesignation::CCPA;
  // The flags are shared between tests, so the start is fixed as opted in and the fill must be
  // hidden when the screen first shows.
  flags.CCPA_UserOptIn();
  struct Case {
    int toggles;
    bool optedOut;
    std::size_t calls;
  };
  // Two toggles bring the choice back to where it began, so no call and no box are expected. One
  // toggle leaves it changed and costs exactly one of each.
  for (const Case& c : {Case{2, false, 0}, Case{1, true, 1}}) {
    SCOPED_TRACE(c.toggles);
    // Requests and boxes add up over both rounds, so each round compares against the count taken
    // at its start.
    const std::size_t before = ServerPaths().size();
    const std::size_t boxes = ui->boxes.size();
    rights->ShowCaliforniaRightsPopup();
    auto* screen = Screen<Controller_ZVM_User_Data_Rights_Opt_Out>("UserDataRightsOptOut");
    ASSERT_NE(screen, nullptr);
    screen->ViewWillBeShown();
    Elements_ZVM_User_Data_Rights_Opt_Out* shown = screen->currentlyDisplayedElement();
    EXPECT_FALSE(shown->optOutButtonFill->ActiveSelf());
    for (int i = 0; i < c.toggles; ++i) shown->optOutButton->Press();
    EXPECT_EQ(shown->optOutButtonFill->ActiveSelf(), c.optedOut);
    shown->doneButton->Press();
    // With zero expected calls this condition holds at once, so the five ticks below are what give
    // an unwanted request time to show up.
    RunUntil([&] { return ServerPaths().size() >= before + c.calls; });
    driver.Tick(5);
    EXPECT_EQ(ServerPaths().size(), before + c.calls);
    EXPECT_EQ(flags.CCPA_HasUserOptedOut(), c.optedOut);
    // The third character carries the choice: Y after opting out, N otherwise.
    EXPECT_EQ(preferences["IABUSPrivacy_String"], c.optedOut ? "1YYN" : "1YNN");
    EXPECT_EQ(ui->boxes.size(), boxes + c.calls);
    EXPECT_EQ(eng::SceneObject::FindInWorld("UserDataRightsOptOut"), nullptr) << "done dismisses";
    // Puts the shared flag back, so the second round starts opted in and later tests do not
    // inherit an opt-out.
    flags.CCPA_UserOptIn();
  }
  EXPECT_EQ(ui->boxes.back().headerText, English("ZVM_CCPA_CALIFORNIA_RIGHTS_TITLE"));
}

// The action destroys the very screen whose button is being pressed, so the click handler must
// finish without touching the layout or the controller again.
TEST_F(ScreensTest, AConfirmActionThatDestroysTheScreenIsSafe) {
  auto* screen = Controller_ZVM_User_Data_Rights_Confirmation::Create(nullptr);
  eng::SceneObject* object = screen->GetSceneObject();
  int confirmed = 0;
  screen->SetConfirmationCode("ok").SetCopyConfirmButton([&confirmed, object] {
    ++confirmed;
    eng::DestroyImmediate(object);
  });
  screen->ViewWillBeShown();
  Elements_ZVM_User_Data_Rights_Confirmation* shown = screen->currentlyDisplayedElement();
  // "OK" matches the word "ok" because case is ignored, so the button is unlocked for the press.
  shown->confirmationInputField->SetText("OK");
  // Copied out of the layout first, because the press destroys the layout that shown points to.
  eng::ObjPtr<eng::Button> button = shown->confirmCopyButton;
  button->Press();
  driver.Tick(2);
  // Exactly one run of the action, and the screen is gone even though the handler's own dismissal
  // had nothing left to dismiss.
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(eng::SceneObject::FindInWorld("UserDataRightsConfirmation"), nullptr);
}

}  // namespace user_data_rights_screens_test
