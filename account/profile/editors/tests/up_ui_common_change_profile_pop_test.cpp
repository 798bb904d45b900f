// The profile change popup through the window stack and the loopback game server: the stored
// nickname and ceremony at opening, bad nicknames refused with their boxes and no call, a
// refusal that keeps the popup with the typed nickname, one save at a time, the stored
// profile followed while open, and a popup destroyed while its save is out.
#include "account/profile/editors/up_ui_common_change_profile_pop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "account/profile/editors/change_profile_template.h"
#include "account/profile/tests/outgame_driver_double.h"
#include "account/profile/tests/profile_fixture.h"
#include "account/profile/ui_avatar.h"
#include "account/profile/ui_level.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"
#include "data/tables/lookup_tables.h"
#include "engine/text/label.h"
#include "engine/ui/input_field.h"
#include "foundation/util/foundation_ports.h"
#include "net/protocol/reward_records.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/tests/popup_server_fixture.h"
#include "ui/kit/text_ui_currency.h"

namespace up_ui_common_change_profile_pop_test {

using Corvel::UI::Up_UI_Common_Change_Profile_Pop;
using namespace profile_fixture;
namespace S = Corvel::Shared;

// The popup looks a stored index up in the ceremony table, so SetUp adds a record for both ids.
// The first is the stored ceremony, the second the one the tests change to.
constexpr int32_t kBasic = 10400001, kBasicNew = 10400002;

// Adds one row to the constants table. The value is text even for a number, so a length limit of 3
// goes in as "3".
void Constant(const std::string& key, const std::string& value) {
  auto record = std::make_shared<Corvel::Data::Data_Constant>();
  record->Key = key;
  record->Value = rt::NStr(value);
  Corvel::Data::Manager_Table_Data::Instance().Container_Constant_Data()->AddData(record);
}

// Gives each test a loopback server, a stored profile with the nickname Nick and two popup
// templates: a small hand-built one whose fields the tests reach directly, and the one the client
// ships. Nicknames may be 3 to 12 characters long.
class ChangeProfileTest : public popup_server_fixture::PopupServerTest {
 protected:
  void SetUp() override {
    PopupServerTest::SetUp();
    // The screens reach the out-game driver through its port, as at start-up.
    outgame_ = outgame_driver_double::InstallOutgameDriverDouble();
    Constant("Outgame_Nickname_Length_Min", "3");
    Constant("Outgame_Nickname_Length_Max", "12");
    auto& table = *Corvel::Data::Manager_Table_Data::Instance().Container_Ceremony_Data();
    table.AddData(Ceremony(kBasic, eCeremonyType::Ceremony));
    table.AddData(Ceremony(kBasicNew, eCeremonyType::Ceremony));
    // Stored before any popup opens, because OnEnter reads the profile at once and shows an empty
    // nickname when there is none.
    auto profile = rt::New<S::Profile_User>();
    profile->nickname = rt::NStr("Nick");
    profile->ceremoneyIndex = kBasic;
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Apply(profile);
    // The popup skips a part that is not set, and without an avatar apply returns before it
    // validates anything. So the avatar has to be here even though no test looks at it.
    Template("g-change", "Up_UI_Common_Change_Profile_Pop", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Up_UI_Common_Change_Profile_Pop");
      root->AddComponent<eng::LayoutRect>();
      auto* popup = root->AddComponent<Up_UI_Common_Change_Profile_Pop>();
      popup->Avatar =
          eng::SceneObject::Create("Avatar", root)->AddComponent<Corvel::Account::UIAvatar>();
      eng::SceneObject* input = eng::SceneObject::Create("Nickname", root);
      input->AddComponent<eng::LayoutRect>();
      popup->UserNameInput.SetComponent(input->AddComponent<eng::InputField>());
      popup->CeremonyMessage = AddCeremonyMessage("Ceremony", root, true);
      eng::SceneObject* level = eng::SceneObject::Create("Level", root);
      level->AddComponent<eng::LayoutRect>();
      popup->Level = level->AddComponent<Corvel::Account::UILevel>();
      eng::SceneObject* rewards = eng::SceneObject::Create("LevelRewards", level);
      rewards->AddComponent<eng::LayoutRect>();
      rewards->AddComponent<eng::Label>();
      // This text is the one part of the level widget that is wired up; the level test reads the
      // rewards from it.
      popup->Level->Reward_Level_UpText = rewards->AddComponent<Corvel::UIKit::Text_UI_Currency>();
      return root;
    });
    Template("g-shipped", "Shipped_Up_UI_Common_Change_Profile_Pop",
             &Corvel::UI::Templates::ChangeProfilePopup);
    Start();
    Connect();
  }
  void TearDown() override { Corvel::UIKit::Manager_UI_Popup::CloseAll(); }
  // What the popup asked of the out-game driver; no level-up rewards are waiting unless a test
  // says so.
  std::shared_ptr<outgame_driver_double::OutgameDriverDouble> outgame_;
  // The tick gives the tasks started on entry a turn before the test looks at the popup.
  Up_UI_Common_Change_Profile_Pop* Open() {
    auto* popup = UIManager::Instance()->Add<Up_UI_Common_Change_Profile_Pop>(
        "g-change", eUILayer::BASE, nullptr);
    driver_.Tick();
    return popup;
  }
  static std::string ShownNickname(Up_UI_Common_Change_Profile_Pop& popup) {
    return popup.UserNameInput.GetText();
  }
};

TEST_F(ChangeProfileTest, OpensWithTheStoredNicknameAndCeremonyAndFollowsTheStoredProfile) {
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(ShownNickname(*popup), "Nick");
  // CeremonyIndex comes from the record the widget was given, so this also proves that the stored
  // index was found in the table.
  EXPECT_EQ(popup->CeremonyMessage->CeremonyIndex(), kBasic);
  EXPECT_TRUE(popup->CeremonyMessage->_EditBtn->Interactable());
  // This changes the client's store directly, without a server call, so the popup's observer is
  // what carries the new ceremony to the widget.
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Apply(kBasicNew, 0);
  EXPECT_EQ(popup->CeremonyMessage->CeremonyIndex(), kBasicNew);
  // Closed, it no longer follows.
  eng::ObjPtr<Up_UI_Common_Change_Profile_Pop> held(popup);
  popup->Remove();
  ASSERT_TRUE(TickUntil([&] { return !held->IsOpened(); }));
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Apply(kBasic, 0);
  // OnExit took the observer off, so the widget keeps the ceremony it showed last although the
  // store is back at the first one.
  EXPECT_EQ(popup->CeremonyMessage->CeremonyIndex(), kBasicNew);
}

TEST_F(ChangeProfileTest, BadNicknamesShowTheirBoxAndSendNothing) {
  struct Case {
    std::string nickname;
    std::string box;
  };
  // The first two have an allowed length of 3, so it is the space or the underscore that gets them
  // refused. With limits of 3 and 12, the empty text and "ab" (2) are too short, and a to m (13)
  // is one too long.
  const std::vector<Case> cases = {
      {"a b",
       Corvel::UIKit::Manager_UI_Popup::GetErrorMessage(S::ErrorCode::INVALID_NICKNAME_CHAR)},
      {"a_b",
       Corvel::UIKit::Manager_UI_Popup::GetErrorMessage(S::ErrorCode::INVALID_NICKNAME_CHAR)},
      {"", Corvel::UIKit::Manager_UI_Popup::GetErrorMessage(S::ErrorCode::INVALID_NICKNAME_LENGTH)},
      {"ab",
       Corvel::UIKit::Manager_UI_Popup::GetErrorMessage(S::ErrorCode::INVALID_NICKNAME_LENGTH)},
      {"abcdefghijklm",
       Corvel::UIKit::Manager_UI_Popup::GetErrorMessage(S::ErrorCode::INVALID_NICKNAME_LENGTH)},
  };
  // A success is ready, so a call that slipped past the validation would be answered and show up
  // in the request list checked at the end.
  Answer("IAccountService/ChangeProfile", S::Base_Response());
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nickname);
    // Cleared for each case, so the wait below ends on this case's box and not on an earlier one.
    boxes_.clear();
    popup->UserNameInput.SetText(c.nickname);
    popup->OnClicked_Apply();
    // Apply starts the box as a forgotten task and returns, so the test ticks until it has
    // appeared.
    ASSERT_TRUE(TickUntil([&] { return !boxes_.empty(); }));
    EXPECT_EQ(boxes_, std::vector<std::string>{c.box});
    // Validation returns before the saving flag is set; a flag left on here would block the next
    // case's apply.
    EXPECT_FALSE(popup->IsSaving());
  }
  EXPECT_TRUE(Requests("IAccountService/ChangeProfile").empty());
  EXPECT_TRUE(popup->IsOpened());
}

TEST_F(ChangeProfileTest, ARefusalKeepsThePopupWithTheTypedNicknameAndSuccessCloses) {
  S::Base_Response taken;
  taken.errorCode = S::ErrorCode::EXIST_NICKNAME;
  Answer("IAccountService/ChangeProfile", taken);
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  eng::ObjPtr<Up_UI_Common_Change_Profile_Pop> held(popup);
  popup->UserNameInput.SetText("Taken1");
  popup->OnClicked_Apply();
  popup->OnClicked_Apply();  // a second tap while the save is out
  // The flag falls in the callback that runs after the server's answer, so from here on the
  // refusal has been handled completely.
  ASSERT_TRUE(TickUntil([&] { return !held->IsSaving(); }));
  // Two taps but one request: the second apply returned at its saving check. The single box below
  // shows that it did not report anything either.
  ASSERT_EQ(Requests("IAccountService/ChangeProfile").size(), 1u);
  EXPECT_EQ(boxes_.size(), 1u);
  EXPECT_TRUE(held->IsOpened());
  EXPECT_EQ(ShownNickname(*held), "Taken1");
  EXPECT_EQ(
      Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Get()->nickname.Value(),
      "Nick");

  // The same popup is used again, which works only if the refusal cleared the saving flag.
  Answer("IAccountService/ChangeProfile", S::Base_Response());
  held->UserNameInput.SetText("Free1");
  held->OnClicked_Apply();
  // A closed popup may already be destroyed, so the pointer is tested before it is used.
  ASSERT_TRUE(TickUntil([&] { return !held || !held->IsOpened(); }));
  EXPECT_EQ(
      Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Get()->nickname.Value(),
      "Free1");
}

TEST_F(ChangeProfileTest, APopupDestroyedWhileItsSaveIsOutEndsCleanly) {
  Answer("IAccountService/ChangeProfile", S::Base_Response());
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  popup->UserNameInput.SetText("Free1");
  popup->OnClicked_Apply();
  // No tick has run since apply, so the save cannot have been answered yet when the popup goes.
  eng::DestroyImmediate(popup->GetSceneObject());
  // The request still reaches the server: the save belongs to its own task and not to the popup.
  ASSERT_TRUE(TickUntil([&] { return !Requests("IAccountService/ChangeProfile").empty(); }));
  // Time for the answer to come back and the save task to resume, find its popup gone and skip the
  // callback.
  driver_.TickFor(0.5);
  // The observer went with the popup: a later change reaches nothing.
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Apply(kBasicNew, 0);
  SUCCEED();
}

// OnEnter sets the level widget at once without rewards, and a second time only if the driver
// answers with a list that is not empty. The reward text tells the two apart: it stays empty after
// the first setting and contains 50 after the second.
TEST_F(ChangeProfileTest, TheLevelWidgetIsSetOnceWithoutPendingLevelRewardsAndAgainWithThem) {
  Corvel::Util::FoundationPorts::SetCurrencyExchange(
      std::make_shared<Corvel::UIKit::CurrencyExchangePort>());
  auto level = rt::New<S::InfoLevel>();
  level->level = 7;
  level->curExp = 5;
  level->maxExp = 10;
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Level().Set(level);
  for (bool pending : {false, true}) {
    SCOPED_TRACE(pending);
    outgame_->calls.clear();
    // A reference to the client's own list, so clearing it removes what the previous pass left
    // there.
    auto& rewards = Corvel::Data::Manager_Client_Info::Instance().Info_User_Level().Reward_Level_Up;
    rewards.clear();
    if (pending) rewards.push_back(S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(50)));
    // The driver answers the pending rewards (none: an empty list).
    outgame_->levelUpRewards = rewards;
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    eng::Label* text = popup->Level->Reward_Level_UpText->Text();
    ASSERT_NE(text, nullptr);
    if (pending) {
      // The second setting shows the pending rewards.
      ASSERT_TRUE(TickUntil([&] { return !text->Text().empty(); }));
      EXPECT_NE(text->Text().find("50"), std::string::npos) << text->Text();
    } else {
      // Nothing marks a setting that does not happen, so the test lets time pass and then looks at
      // the text.
      driver_.TickFor(0.5);
      EXPECT_EQ(text->Text(), "") << "no second setting";
    }
    // The popup asks once per opening in both passes; whether rewards are waiting is the driver's
    // answer, not something the popup checks beforehand.
    EXPECT_EQ(outgame_->calls, std::vector<std::string>{"CheckReward_Level_Up"});
    popup->Remove();
    driver_.TickFor(0.5);
  }
}

// A nickname the word filter forbids sends nothing; one the server refuses is not taken: in every
// case the stored nickname, the one the profile and the top bar show, stays the old one.
TEST_F(ChangeProfileTest, ANicknameTheFilterOrTheServerRefusesLeavesTheOldNicknameStored) {
  const std::filesystem::path tables = PackageFolder() / "Assets/TableData/Data_Bundle";
  std::filesystem::create_directories(tables);
  std::ofstream(tables / "WordData.json") << R"({"NicknameFilter":["*darn*"]})";
  auto& words = Corvel::Data::Manager_Table_Data::Instance().Container_Word_Data();
  // Unloaded first, so that the table reads the file just written instead of keeping what it
  // already holds.
  words->Unload();
  words->Load();
  struct Case {
    const char* nickname;
    S::ErrorCode answer;  // SUCCESS: the filter refuses it before any call
    std::size_t calls;
  };
  const Case cases[] = {
      {"Darnit", S::ErrorCode::SUCCESS, 0},
      {"Taken1", S::ErrorCode::EXIST_NICKNAME, 1},
      {"Rude1", S::ErrorCode::INVALID_NICKNAME_CHAR, 1},
      {"Long1", S::ErrorCode::INVALID_NICKNAME_LENGTH, 1},
  };
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  eng::ObjPtr<Up_UI_Common_Change_Profile_Pop> held(popup);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nickname);
    ClearRequests();
    boxes_.clear();
    S::Base_Response refused;
    // SUCCESS only marks the filter case. The server is given UNKNOWN for it, so a call that got
    // past the filter would be refused instead of storing the nickname, and the call count would
    // show it.
    refused.errorCode = c.answer == S::ErrorCode::SUCCESS ? S::ErrorCode::UNKNOWN : c.answer;
    Answer("IAccountService/ChangeProfile", refused);
    held->UserNameInput.SetText(c.nickname);
    held->OnClicked_Apply();
    // Both conditions are needed: the filter case never starts saving, so the box marks its end,
    // while a server refusal is over only when the flag has fallen too.
    ASSERT_TRUE(TickUntil([&] { return !boxes_.empty() && !held->IsSaving(); }));
    EXPECT_EQ(boxes_.size(), 1u);
    if (c.answer == S::ErrorCode::SUCCESS) {
      // The filter's box is opened with a text key and not an error code; the key shows up here in
      // angle brackets.
      EXPECT_EQ(boxes_[0], "<error_popup_bad_nickname_text>");
    }
    // 0 for the filter case and 1 for each server refusal, counted since the requests were cleared
    // at the top of the pass.
    EXPECT_EQ(Requests("IAccountService/ChangeProfile").size(), c.calls);
    EXPECT_TRUE(held->IsOpened());
    EXPECT_EQ(
        Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Get()->nickname.Value(),
        "Nick");
  }
}

// The popup the client ships: it opens with the stored nickname in its field, and a new nickname
// typed there and applied with its button is sent once and stored, and the popup closes.
TEST_F(ChangeProfileTest, TheShippedPopupAppliesANewNicknameFromItsFieldAndButton) {
  Answer("IAccountService/ChangeProfile", S::Base_Response());
  auto* popup = UIManager::Instance()->Add<Up_UI_Common_Change_Profile_Pop>(
      "g-shipped", eUILayer::BASE, nullptr);
  ASSERT_NE(popup, nullptr);
  driver_.Tick();
  eng::ObjPtr<Up_UI_Common_Change_Profile_Pop> held(popup);
  // The field and the button are found by their names in the template, so the test fails if the
  // shipped popup loses one of them.
  eng::SceneObject* field =
      popup->GetSceneObject()->FindChild(Corvel::UI::Templates::NicknameInputName);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->GetComponent<eng::InputField>()->text(), "Nick");
  field->GetComponent<eng::InputField>()->SetText("Player7");
  eng::SceneObject* apply =
      popup->GetSceneObject()->FindChild(Corvel::UI::Templates::ApplyButtonName);
  ASSERT_NE(apply, nullptr);
  // Invoked through the button and not by calling the handler, so the link from the button to
  // apply is tested as well.
  apply->GetComponent<eng::Button>()->OnClick().Invoke();
  ASSERT_TRUE(TickUntil([&] { return !held || !held->IsOpened(); }));
  ASSERT_EQ(Requests("IAccountService/ChangeProfile").size(), 1u);
  // The request carries the text typed into the field, not the nickname shown at opening.
  EXPECT_NE(Requests("IAccountService/ChangeProfile")[0].find("Player7"), std::string::npos);
  EXPECT_EQ(
      Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Get()->nickname.Value(),
      "Player7");
}

}  // namespace up_ui_common_change_profile_pop_test
