// The meta-game's data-rights flows as far as the settings list starts them: the legal pages,
// the reachability check, the error box, the go-back-or-continue prompts, and managers
// destroyed from inside the answers and buttons they wait for.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/privacy/kvx_user_data_rights_manager.h"
#include "framework/services/tests/recording_ui_manager.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "testing/frame_driver.h"

namespace user_data_rights_flows_test {

using KVX::UserDataRights::KVXUserDataRightsManager;
using Strings = std::vector<std::string>;

// Looks the text up by key at run time, so the expectations name keys and hold when the English
// wording changes.
std::string English(const char* key) {
  return KVX::Localization::KVXLocalization::GetEnglishString(
      KVX::Localization::LocKeyFromName(key));
}

using BoxUI = recording_ui_manager::RecordingUIManager;

// The flows' later steps, noted.
class Rights : public ZVM::UserDataRights::Manager_ZVM_User_Data_Rights {
 public:
  // Holds the names of the steps reached, in order. It goes away with the manager, so read it
  // before a destroy.
  Strings steps;

 protected:
  // These three overrides end each flow at its hand-over: they leave a note where the real step
  // would go on, so a test sees which step a flow reached.
  void ContinuePortabilityRequestFlow() override { steps.push_back("portability confirmation"); }
  void ContinueDeleteMyDataFlow() override { steps.push_back("delete confirmation"); }
  void ContinueRevocationRequestFlow() override { steps.push_back("revocation confirmation"); }
};

// The flows run here against a recording UI and a server stub that keeps its callbacks. A test
// begins a flow, gives the pending answer through Answer, then reads the boxes and the noted
// steps.
class UserDataRightsFlowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before a flow starts, because without internet the check answers false and never asks
    // the stub.
    eng::Application::SetInternetReachability(
        eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    ui = eng::SceneObject::Create("UI")->AddComponent<BoxUI>();
    MakeRights();
  }
  // Also called by tests that have destroyed the first manager: rights is a raw pointer and must
  // not be used after DestroyImmediate until this assigns a new one.
  void MakeRights() {
    rights = eng::SceneObject::Create("Rights")->AddComponent<Rights>();
    // The stub keeps the callback and returns, so a test can act between the question and the
    // answer.
    rights->availabilityServer = [this](KVXUserDataRightsManager::ResponseCallback answer) {
      answers.push_back(std::move(answer));
    };
  }
  // The host is a static member and outlives the fixture; left set, it would reach the next test,
  // and the legal pages test starts by expecting none.
  void TearDown() override { KVXUserDataRightsManager::legalPagesHost.clear(); }
  void Answer(bool available) {
    ASSERT_FALSE(answers.empty());
    // The callback is moved out and erased before it runs, so one that starts another request can
    // add to answers without disturbing the callback being run.
    auto answer = std::move(answers.front());
    answers.erase(answers.begin());
    answer(available);
  }

  testing_support::FrameDriver driver;
  BoxUI* ui = nullptr;
  Rights* rights = nullptr;
  std::vector<KVXUserDataRightsManager::ResponseCallback> answers;
};

TEST_F(UserDataRightsFlowsTest, TheLegalPagesOpenOnTheirHostAndNothingOpensWithoutOne) {
  {
    // The inner scope ends the capture before the host is set, so it covers just the call without
    // a host.
    eng::LogCapture log;
    KVXUserDataRightsManager::ShowPrivacyPolicy();
    EXPECT_TRUE(eng::Application::openedURLs().empty());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "No host is set for the legal pages."));
  }
  // A bare host name: the scheme, the folder and the page name are added by the manager, as the
  // two expected addresses show.
  KVXUserDataRightsManager::legalPagesHost = "legal.example";
  KVXUserDataRightsManager::ShowPrivacyPolicy();
  KVXUserDataRightsManager::ShowTermsOfService();
  EXPECT_EQ(eng::Application::openedURLs(),
            (Strings{"https://legal.example/rollmere/Privacy_Policy.html",
                     "https://legal.example/rollmere/Terms_and_Conditions.html"}));
}

TEST_F(UserDataRightsFlowsTest, TheReachabilityCheckFailsAtOnceWithoutInternetOrWithoutAServer) {
  std::vector<bool> heard;
  auto note = [&](bool available) { heard.push_back(available); };
  eng::Application::SetInternetReachability(eng::NetworkReachability::NotReachable);
  rights->DoCheckForGDPRAvailability(note);
  EXPECT_TRUE(answers.empty()) << "nothing sent";
  // Carrier data counts as reachable too, so this call gets as far as the stub and waits for
  // Answer.
  eng::Application::SetInternetReachability(
      eng::NetworkReachability::ReachableViaCarrierDataNetwork);
  rights->DoCheckForGDPRAvailability(note);
  Answer(true);
  rights->availabilityServer = nullptr;
  rights->DoCheckForGDPRAvailability(note);
  // In order: false without internet, true from the stub, false with the server removed although
  // the internet is reachable.
  EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));
}

TEST_F(UserDataRightsFlowsTest, AnUnreachableServerShowsTheErrorBoxForEveryFlow) {
  for (auto begin : {&Rights::BeginPortabilityRequestFlow, &Rights::BeginDeleteMyDataFlow,
                     &Rights::BeginRevocationRequestFlow}) {
    // Emptied each round, so a size of 1 below means one box from this flow.
    ui->boxes.clear();
    (rights->*begin)();
    EXPECT_TRUE(ui->boxes.empty()) << "waits for the answer";
    Answer(false);
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].headerText, English("ZVM_GDPR_ERROR_HEADER"));
    EXPECT_EQ(ui->boxes[0].bodyText, English("ZVM_GDPR_ERROR_BODY"));
    EXPECT_EQ(ui->boxes[0].button1Text, English("ZVM_OK"));
    EXPECT_EQ(ui->boxes[0].button1Color, (eng::Color{0, 0, 1, 1}));
    EXPECT_TRUE(ui->boxes[0].button2Text.empty());
  }
  // The steps are not cleared in the loop, so this covers all three flows together.
  EXPECT_TRUE(rights->steps.empty());
}

TEST_F(UserDataRightsFlowsTest, AReachableServerAsksToGoBackOrContinueBeforeDeletingOrRevoking) {
  struct Case {
    void (Rights::*begin)();
    const char* title;
    const char* body;
    const char* step;
  };
  // Counted across both rounds: a flow that raised the other's event as well would leave a 2
  // below.
  int deletePrompts = 0;
  int revokePrompts = 0;
  rights->onDeleteMyDataPromptShown += [&] { ++deletePrompts; };
  rights->onRevocationPromptShown += [&] { ++revokePrompts; };
  // A colour unlike the grey of the go-back button, to show that the continue button takes it from
  // this field.
  rights->affirmativeButtonColor = {1, 0, 0, 1};
  for (const Case& c :
       {Case{&Rights::BeginDeleteMyDataFlow, "ZVM_GDPR_RTBF_HEADER", "ZVM_GDPR_RTBF_BODY",
             "delete confirmation"},
        Case{&Rights::BeginRevocationRequestFlow, "ZVM_GDPR_SETTINGS_REVOKE_CONSENT_TITLE",
             "ZVM_GDPR_REVOKE_WARNING_BODY", "revocation confirmation"}}) {
    SCOPED_TRACE(c.step);
    ui->boxes.clear();
    rights->steps.clear();
    (rights->*c.begin)();
    Answer(true);
    ASSERT_EQ(ui->boxes.size(), 1u);
    // A reference into the UI's list, valid while no box is added; the overridden steps add none.
    const KVX::KVXMessageBoxConfig& box = ui->boxes[0];
    EXPECT_EQ(box.headerText, English(c.title));
    EXPECT_EQ(box.bodyText, English(c.body));
    EXPECT_EQ(box.button1Text, English("ZVM_GDPR_RTBF_GO_BACK"));
    EXPECT_EQ(box.button1Color, (eng::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(box.button1Action) << "going back only closes";
    EXPECT_EQ(box.button2Text, English("ZVM_GDPR_RTBF_CONTINUE"));
    EXPECT_EQ(box.button2Color, (eng::Color{1, 0, 0, 1}));
    EXPECT_TRUE(rights->steps.empty());
    // Pressing continue is simulated by calling the action; the step must be noted now and not
    // when the box appeared.
    box.button2Action();
    EXPECT_EQ(rights->steps, Strings{c.step});
  }
  EXPECT_EQ(deletePrompts, 1);
  EXPECT_EQ(revokePrompts, 1);
  // The portability flow goes on to its confirmation at once.
  rights->steps.clear();
  rights->BeginPortabilityRequestFlow();
  Answer(true);
  EXPECT_EQ(rights->steps, Strings{"portability confirmation"});
}

// Managers destroyed while their answer or their prompt is pending.
TEST_F(UserDataRightsFlowsTest, AManagerDestroyedBeforeItsAnswerOrItsContinueDoesNothingMore) {
  rights->BeginDeleteMyDataFlow();
  eng::DestroyImmediate(rights->GetSceneObject());
  // The test still holds the callback after its manager is gone, so the callback itself must
  // notice that and show no box.
  Answer(true);
  EXPECT_TRUE(ui->boxes.empty());
  MakeRights();
  rights->BeginRevocationRequestFlow();
  Answer(true);
  ASSERT_EQ(ui->boxes.size(), 1u);
  // The prompt listener destroys the manager; the continue button then does nothing.
  eng::DestroyImmediate(rights->GetSceneObject());
  ui->boxes[0].button2Action();
  // The answer itself may destroy the manager.
  MakeRights();
  rights->availabilityServer = [this](KVXUserDataRightsManager::ResponseCallback answer) {
    // The manager dies inside its own server call. The answer is a parameter of this call, so it
    // can still be run, and its false would otherwise bring up the error box.
    eng::DestroyImmediate(rights->GetSceneObject());
    answer(false);
  };
  rights->BeginPortabilityRequestFlow();
  // The one box is still the revocation prompt from above, as the list was not cleared.
  EXPECT_EQ(ui->boxes.size(), 1u) << "no error box from a destroyed manager";
}

}  // namespace user_data_rights_flows_test
