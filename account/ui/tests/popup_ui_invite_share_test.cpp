// The invitation popups through the window stack: the share texts built from the constant
// table (the game's name, the first reward's short text, a constant that does not read as a
// format), the messenger share and its missing-app box, the copy with its restarting feedback,
// the inviter's multiplied reward, and the claim's account check (member, save then give up,
// save declined then refused giving up).
#include "account/ui/popup_ui_invite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/invite/invite_reward_templates.h"
#include "account/invite/popup_ui_invite_reward.h"
#include "account/login/screens/process_login_screens.h"
#include "account/ui/invite_popup_templates.h"
#include "account/ui/tests/account_form_fixture.h"
#include "appcore/scenes/object_setting_scriptable.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/scenes/scriptable_settings.h"
#include "data/client/manager_client_info.h"
#include "data/info_user_account.h"
#include "engine/core/log.h"
#include "engine/input/clipboard.h"
#include "engine/sdk/gallery_sdk.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/util.h"
#include "testing/popup_recorder.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace popup_ui_invite_share_test {

using account_form_fixture::AddLabel;
using account_form_fixture::Constant;
using Corvel::Account::Popup_UI_Invite;
using Corvel::Account::Popup_UI_Invite_Reward;
using eng::sdk::ShareSdk;
namespace S = Corvel::Shared;

// The reward screens' give-up question as the invite popup opens it, by its asset path: a popup
// whose answer is true when the player gives the reward up.
class GiveUpQuestion : public eng::Cloneable<GiveUpQuestion, Corvel::UIKit::UICorvelPopupT<bool>> {
};

// Wraps the amount in rt::Decimal, the type the tests also pass to ToText_Currency, so an expected
// text and a displayed reward start from the same value.
S::ItemTypeValue Gem(int value) {
  S::ItemTypeValue gem;
  gem.type = S::REWARD_TYPE::GEM;
  gem.value = rt::Decimal(value);
  return gem;
}

// Opens the real invite and reward popups through the window stack, while the save-account window
// is a recorder template and the give-up question a bare typed popup. Claim results arrive in
// claimed_ through the two callbacks, and windows are observed and answered through popups_.
class InviteShareTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    // The first argument is the asset path that later opens the window, so it must match the path
    // used in Open, OpenReward, the prefab settings or the sign-up path below.
    Template("g-invite", "Popup_UI_Invite", &Corvel::UI::Templates::InvitePopup);
    Template("g-reward", "Popup_UI_Invite_Reward", &Corvel::Account::Templates::InviteRewardPopup);
    Template("g-save", "SaveAccount",
             testing_support::PopupRecorder::Template("g-save", "SaveAccount"));
    // Built by hand instead of with the recorder's template because the answer is a bool: the root
    // needs a GiveUpQuestion component for a script to call SetResult on it.
    Template("g-giveup", "Popup_UI_Reward_Give_Up", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Reward_Give_Up");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<GiveUpQuestion>();
      return root;
    });
    Corvel::App::RegisterScriptableSettings<Corvel::App::Object_Setting_Scriptable>();
    // The package name is the one the messenger test later reports as installed; the two strings
    // must stay equal for that share to go through.
    Settings<Corvel::App::Object_Setting_Scriptable>(
        R"({"Invite_Messenger_Package_Name": "com.example.chat", "Invite_Messenger_Share_Url_Format": "https://example.test/share?u={0}"})");
    Settings<Corvel::App::Path_Outgame_Prefab>(R"({"Popup_UI_Reward_Give_Up": "g-giveup"})");
    Start();
    Corvel::Util::FoundationPorts::SetLocalizedStrings(texts_);
    // In these constants {GameName} becomes the game's name and {0} the first reward's short text.
    // A test that needs other wording clears the table before adding the same keys again.
    Constant("Outgame_Share_Dialog_Title", "Play {GameName}");
    Constant("Outgame_Share_Dialog_Subject", "{GameName} invite");
    Constant("Outgame_Share_Dialog_Text", "Join {GameName} and get {0}!");
    Corvel::Account::Process_Login_Screens::Paths paths;
    // Points the save-account step of a claim at the g-save recorder template, where a script can
    // decline it.
    paths.SignUp = "g-save";
    Corvel::Account::Process_Login_Screens::SetPaths(paths);
  }
  // Manager_UI_Popup is reached statically and outlives the fixture object, so boxes still open
  // here would otherwise be counted by the next test's OpenBoxes check.
  void TearDown() override { Corvel::UIKit::Manager_UI_Popup::CloseAll(); }

  // Opens the invite popup with the fixed code FRIEND7, which the copy test expects on the
  // clipboard, and runs one tick before handing the popup back.
  Popup_UI_Invite* Open(std::vector<S::ItemTypeValue> rewards) {
    UIParams params;
    params.Set("InviteCode", rt::Box(std::string("FRIEND7")));
    params.Set("Reward",
               rt::Box(std::make_shared<const std::vector<S::ItemTypeValue>>(std::move(rewards))));
    auto* popup = UIManager::Instance()->Add<Popup_UI_Invite>("g-invite", eUILayer::BASE, &params);
    driver_.Tick();
    return popup;
  }
  // Opens the reward popup with one reward, since the vector is built as one copy of the given
  // value. Each callback appends its own word to claimed_, so a test can tell taking from giving
  // up and would also notice a callback that ran twice.
  Popup_UI_Invite_Reward* OpenReward(bool inviter, int32_t count, S::ItemTypeValue reward) {
    UIParams params;
    params.Set("IsInviter", rt::Box(inviter));
    params.Set("Reward", rt::Box(std::make_shared<const std::vector<S::ItemTypeValue>>(1, reward)));
    params.Set("Count", rt::Box(count));
    params.Set("GetRewardCallback",
               rt::Box(Popup_UI_Invite_Reward::RewardCallback(
                   [this](Popup_UI_Invite_Reward*) { claimed_.push_back("take"); })));
    params.Set("GiveUpRewardCallback",
               rt::Box(Popup_UI_Invite_Reward::RewardCallback(
                   [this](Popup_UI_Invite_Reward*) { claimed_.push_back("give up"); })));
    auto* popup =
        UIManager::Instance()->Add<Popup_UI_Invite_Reward>("g-reward", eUILayer::BASE, &params);
    driver_.Tick();
    return popup;
  }
  // The effect is held as a general component, so it is cast to a label for its colour; the cast
  // yields null if the component is of another type.
  static eng::Label* Effect(Popup_UI_Invite* popup) {
    return dynamic_cast<eng::Label*>(popup->_copiedTextEffect.GetComponent());
  }

  std::shared_ptr<account_form_fixture::FormTexts> texts_ =
      std::make_shared<account_form_fixture::FormTexts>();
  // Holds "take" or "give up" in the order the callbacks ran. The claim tests wait until it is no
  // longer empty.
  std::vector<std::string> claimed_;
  // Tests that wait on a claim call Watch inside the TickUntil condition, so windows that open
  // midway are noticed and their scripts can answer while the wait goes on.
  testing_support::PopupRecorder popups_;
  eng::LogCapture log_;
};

TEST_F(InviteShareTest, TheShareSheetGetsTheConstantsWithTheGameAndTheFirstReward) {
  // Two different amounts show which reward is used: 50 has to appear in the text, and taking the
  // last entry would give 900 instead.
  auto* popup = Open({Gem(50), Gem(900)});
  ASSERT_NE(popup, nullptr);
  const std::string game =
      Corvel::Util::Util::GetGameName(Corvel::Util::FoundationPorts::GameCode());
  const std::string reward =
      Corvel::Util::Extension::ToText_Currency(rt::Decimal(50), S::REWARD_TYPE::GEM, true, false);
  popup->OnClicked_Invite();
  ASSERT_EQ(ShareSdk::Requests().size(), 1u);
  const auto& shared = ShareSdk::Requests().back();
  EXPECT_EQ(shared.title, "Play " + game);
  EXPECT_EQ(shared.subject, game + " invite");
  // rfind with position 0 can match only at the start, so this is a prefix check: the shared text
  // may carry more after the exclamation mark.
  EXPECT_EQ(shared.text.rfind("Join " + game + " and get " + reward + "!", 0), 0u) << shared.text;
  // An empty target list leaves the share open to any app, unlike the messenger share, which names
  // one package.
  EXPECT_TRUE(shared.targets.empty());
}

TEST_F(InviteShareTest, AConstantThatIsNoFormatIsLoggedByItsKeyAndSharedAsItStands) {
  // SetUp has already added these three keys, so the table is emptied before they are given new
  // values.
  Corvel::Data::Manager_Table_Data::Instance().Container_Constant_Data()->Clear();
  // The unclosed brace stops this from being a valid format, and {1} has no matching argument. {0}
  // is still expected to be replaced, while {1} and the last brace stay as written.
  Constant("Outgame_Share_Dialog_Title", "Bonus {1} for {0} {");
  Constant("Outgame_Share_Dialog_Subject", "plain");
  Constant("Outgame_Share_Dialog_Text", "");
  auto* popup = Open({Gem(50)});
  const std::string reward =
      Corvel::Util::Extension::ToText_Currency(rt::Decimal(50), S::REWARD_TYPE::GEM, true, false);
  popup->OnClicked_Invite();
  ASSERT_EQ(ShareSdk::Requests().size(), 1u);
  EXPECT_EQ(ShareSdk::Requests().back().title, "Bonus {1} for " + reward + " {");
  EXPECT_EQ(ShareSdk::Requests().back().subject, "plain");
  bool keyLogged = false;
  // Two rules are checked over all captured entries: none may quote the constant's wording, and at
  // least one must name its key.
  for (const auto& entry : log_.Entries()) {
    EXPECT_EQ(entry.message.find("Bonus {1}"), std::string::npos) << entry.message;
    keyLogged = keyLogged || entry.message.find("Outgame_Share_Dialog_Title") != std::string::npos;
  }
  EXPECT_TRUE(keyLogged);
}

TEST_F(InviteShareTest, TheMessengerShareNeedsItsAppElseABox) {
  auto* popup = Open({Gem(50)});
  popup->OnClicked_InviteFB();
  // Gives the box time to open; the missing app must lead to a message and no share request.
  driver_.TickFor(0.5);
  EXPECT_TRUE(ShareSdk::Requests().empty());
  auto boxes = Corvel::UIKit::Manager_UI_Popup::OpenBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.front()->MessageText(), "<error_popup_nomessenger_text>");
  // Confirming the box must close the box alone, leaving the invite popup open for another try.
  boxes.front()->PressOk();
  driver_.TickFor(0.5);
  EXPECT_TRUE(popup->IsOpened());

  // The same popup is clicked again after the app appears, so the installed check has to be made
  // on each click and not once at opening.
  ShareSdk::SetInstalledPackages({"com.example.chat"});
  popup->OnClicked_InviteFB();
  ASSERT_EQ(ShareSdk::Requests().size(), 1u);
  EXPECT_EQ(ShareSdk::Requests().back().targets, std::vector<std::string>{"com.example.chat"});
}

TEST_F(InviteShareTest, TheCopyPutsTheCodeOnTheClipboardAndRestartsItsFeedback) {
  auto* popup = Open({Gem(50)});
  ASSERT_NE(popup, nullptr);
  // Read before the first click, because the click sets the alpha to 0 and the last check needs
  // the original value.
  const float laidOut = Effect(popup)->GetColor().a;
  popup->OnClicked_Copy();
  EXPECT_EQ(eng::Clipboard::Text(), "FRIEND7");
  EXPECT_TRUE(Effect(popup)->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(popup->_copiedText->ActiveSelf());
  EXPECT_FLOAT_EQ(Effect(popup)->GetColor().a, 0.0f);
  driver_.TickFor(0.3);
  EXPECT_GT(Effect(popup)->GetColor().a, 0.0f);
  popup->OnClicked_Copy();  // restarts from the start colour
  EXPECT_FLOAT_EQ(Effect(popup)->GetColor().a, 0.0f);
  // Now 0.6 s have passed since the first click but 0.3 s since the second. A first tween left
  // running could finish in this span and bring the normal text back too early.
  driver_.TickFor(0.3);
  EXPECT_FALSE(popup->_copiedText->ActiveSelf()) << "the first tween must not end the second";
  // Reaches 0.7 s after the second click, by which time the feedback must be over, the normal text
  // shown and the effect's alpha restored.
  driver_.TickFor(0.4);
  EXPECT_TRUE(popup->_copiedText->ActiveSelf());
  EXPECT_FLOAT_EQ(Effect(popup)->GetColor().a, laidOut);
}

TEST_F(InviteShareTest, AnInviterSeesTheRewardTimesTheCount) {
  // A reward of 5 with a count of 3 must be shown as 15, formatted the same way as a single
  // reward.
  auto* inviter = OpenReward(true, 3, Gem(5));
  ASSERT_NE(inviter, nullptr);
  EXPECT_TRUE(inviter->_inviterText->ActiveSelf());
  EXPECT_FALSE(inviter->_inviteeText->ActiveSelf());
  EXPECT_EQ(
      inviter->_uiCurrencyAmount->AmountText()->Text(),
      Corvel::Util::Extension::ToText_Currency(rt::Decimal(15), S::REWARD_TYPE::GEM, true, false));
}

TEST_F(InviteShareTest, AMemberClaimsAtOnce) {
  auto login = rt::New<S::Response_Login>();
  login->sessionKey = rt::NStr("session-9");
  login->accountInfo = rt::New<S::Info_Account>();
  login->accountInfo->loginStatus = rt::NList<rt::NStr>{
      rt::NStr("g"), rt::NStr(""), rt::NStr("me@x.io"), rt::NStr(""), rt::NStr(""), rt::NStr("")};
  Corvel::Data::Manager_Client_Info::Instance().Apply(login, S::LOGIN_PLATFORM_TYPE::EMAIL);
  // Set after the login is applied and confirmed by the next assertion: without membership the
  // claim would go through the account check instead of straight to the callback.
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Account()->isMember = true;
  ASSERT_TRUE(Corvel::Data::Manager_Client_Info::Instance().Info_User_Account()->IsMember());
  auto* popup = OpenReward(false, 1, Gem(5));
  popup->OnClicked_Claim();
  ASSERT_TRUE(driver_.TickUntil(
      [&] {
        popups_.Watch();
        return !claimed_.empty();
      },
      60));
  EXPECT_EQ(claimed_, std::vector<std::string>{"take"});
  // The reward popup being the sole window opened proves that neither the save flow nor the
  // give-up question appeared.
  EXPECT_EQ(popups_.OpenedClasses(), std::vector<std::string>{"Popup_UI_Invite_Reward"});
}

// No login is applied here, so a claim leads to the save flow. Declining it brings the give-up
// question, and refusing that returns to the save flow. Answers of false then true therefore give
// two save flows, two questions and a single "give up".
TEST_F(InviteShareTest, AClaimChecksTheAccountFirst) {
  struct Case {
    const char* name;
    std::vector<bool> giveUpAnswers;  // one per give-up question
    std::vector<std::string> claimed;
    int saveFlows;
  };
  const std::vector<Case> cases = {
      {"declines then gives up", {true}, {"give up"}, 1},
      {"declines, refuses to give up, then gives up", {false, true}, {"give up"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    claimed_.clear();
    // A copy, because the script removes each answer as it uses it and the case's own list is
    // needed for the final count.
    std::vector<bool> answers = c.giveUpAnswers;
    int saves = 0;
    // The save-account flow (the sign-up popup) is declined: closed without saving.
    popups_.SetScript("UICorvelPopup", [&saves](UIBase& window) {
      ++saves;
      window.Remove();
    });
    // Both scripts capture locals of this loop pass by reference, so they have to be set again for
    // each case before its popup opens.
    popups_.SetScript("GiveUpQuestion", [&answers](UIBase& window) {
      auto& giveUp = dynamic_cast<GiveUpQuestion&>(window);
      // The result is set before the window is removed, so it is in place when the popup closes.
      // Once the answers run out it replies true, which ends an unexpected extra round and leaves
      // the counts below to report it.
      giveUp.SetResult(answers.empty() ? true : answers.front());
      if (!answers.empty()) answers.erase(answers.begin());
      giveUp.Remove();
    });
    // The recorder keeps windows from earlier cases, so the scan below starts at this index to
    // count this case's questions alone.
    const size_t seenBefore = popups_.Opened().size();
    auto* popup = OpenReward(false, 1, Gem(5));
    popup->OnClicked_Claim();
    ASSERT_TRUE(driver_.TickUntil(
        [&] {
          popups_.Watch();
          return !claimed_.empty();
        },
        600));
    EXPECT_EQ(claimed_, c.claimed);
    EXPECT_EQ(saves, c.saveFlows);
    // Each question is the give-up popup of the prefab paths, asked for the one reward at stake.
    size_t questions = 0;
    for (size_t i = seenBefore; i < popups_.Opened().size(); ++i) {
      const auto& opened = popups_.Opened()[i];
      if (opened.className != "GiveUpQuestion") continue;
      ++questions;
      EXPECT_NE(std::find(opened.params.begin(), opened.params.end(), "Count=1"),
                opened.params.end());
    }
    EXPECT_EQ(questions, c.giveUpAnswers.size());
    // The popup is removed and given a second to finish closing before the next case opens the
    // same path.
    popup->Remove();
    driver_.TickFor(1.0);
  }
}

}  // namespace popup_ui_invite_share_test
