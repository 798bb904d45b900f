// The personal-information form against the recording loopback server: the stored record
// filled in, the locked e-mail line and its unlocking link, what counts for validity, what
// counts as a change, the state from its list, the saved record, and a form destroyed from
// inside its event, its save's callback or while its load is out.
#include "account/ui/info_common_personal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "account/ui/account_screen_templates.h"
#include "account/ui/email_ui_common_verify.h"
#include "account/ui/location_input.h"
#include "account/ui/tests/account_form_fixture.h"
#include "data/client/info_user_login.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "foundation/util/foundation_ports.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"

namespace info_common_personal_test {

using namespace account_form_fixture;
using Corvel::UI::Code_UI_Country;
using Corvel::UI::Code_UI_State;
using Corvel::UI::Info_Common_Personal;
using Corvel::UI::Component::eTextLinkType;
using Corvel::UI::Component::Link_UI_Text_Mesh_Pro;

// Drives the personal-information form against answers queued on a loopback server and checks its
// widgets, validity events, change flags and the member record the client holds. SetUp fills the
// country tables and signs in before it builds the form. A test queues its GetMemberInfo answer
// before the form's Init, because the load goes out from there, and then lets the replies settle
// before it reads anything. BuildForm replaces root_ and form_ but leaves validity_ as it was, so
// a test that destroys its form has to call BuildForm before it uses form_ again.
class InfoCommonPersonalTest : public AccountFormTest {
 public:
  void SetUp() override {
    AccountFormTest::SetUp();
    // One country with a state list and one without, so both ways of entering a state can be
    // tested: picked through the button for US, typed as text for GB.
    for (auto [code, hasState] : {std::pair{"US", true}, std::pair{"GB", false}}) {
      auto country = std::make_shared<Corvel::Data::Data_Country>();
      country->Code = code;
      country->HasState = hasState;
      Corvel::Data::Manager_Table_Data::Instance().Container_Country_Data()->AddData(country);
    }
    Constant("Outgame_Default_Country", "GB");
    // The key ends in the state's code in lower case: a state with code "CA" is shown as
    // "California" through this entry.
    tables_->texts["location_state_ca"] = "California";
    SignInAsGuest();
    BuildForm();
  }
  // Does not destroy an earlier root; a caller that rebuilds must have destroyed the old one
  // first, since the pointers to it are overwritten here.
  void BuildForm() {
    root_ = eng::SceneObject::Create("Personal");
    root_->AddComponent<eng::LayoutRect>();
    // The form as the client ships it.
    form_ =
        Corvel::UI::Templates::PersonalInfoForm(root_, "Input_Personal_", "Button_Personal_State");
    driver.Tick();
    // Added after the first tick, so validity_ starts with events raised from then on, and its
    // last element is the newest verdict.
    form_->OnValidationCheck.AddListener([this](bool valid) { validity_.push_back(valid); });
  }
  // Just the second address line and the country vary. The other values are what the tests compare
  // against, such as the city "London", which they change to "Leeds" to make a difference from the
  // record.
  static RpcReply Stored(const char* address2, const char* country = "GB") {
    S::MemberInfo member;
    member.FirstName = rt::NStr("Ada");
    member.LastName = rt::NStr("King");
    member.Address1 = rt::NStr("1 Road");
    member.Address2 = rt::NStr(address2);
    member.City = rt::NStr("London");
    member.State = rt::NStr("Greater London");
    member.ZipCode = rt::NStr("N1");
    member.CountryCode = rt::NStr(country);
    return Reply(member);
  }
  // Use this only when Init will really send a request. If the client already holds the record, no
  // request goes out and the wait fails; call Init directly then.
  void InitAndLoad(const std::string& email = "") {
    // Counted before Init, so that the wait below ends on a new request and not on one left from
    // SetUp.
    const std::size_t before = server.RequestCount();
    form_->Init(email);
    // The first wait covers the request going out and Settle covers its answer coming back. A
    // failed ASSERT here leaves this helper only; the calling test goes on.
    ASSERT_TRUE(driver.TickUntilWithin([&] { return server.RequestCount() > before; }, 5));
    EXPECT_TRUE(Settle()) << "the answers on their way arrived";
  }

  eng::SceneObject* root_ = nullptr;
  Info_Common_Personal* form_ = nullptr;
  std::vector<bool> validity_;
};

TEST_F(InfoCommonPersonalTest, TheStoredRecordFillsTheFormAndTheEmailLineUnlocksOnlyByItsLink) {
  Answer("IAccountService/GetMemberInfo", Stored(""));
  InitAndLoad("pay@x.io");
  EXPECT_EQ(form_->FirstNameInput.Text(), "Ada");
  EXPECT_EQ(form_->StateInput.Text(), "Greater London");
  // A field whose text equals the stored one shows its title but no update tag.
  EXPECT_TRUE(form_->FirstNameInput.TitleRoot->ActiveSelf());
  EXPECT_FALSE(form_->FirstNameInput.UpdateTag->ActiveSelf());
  EXPECT_EQ(form_->CountryCode->GetData_Country()->Code, "GB");
  // GB was added with HasState false, so the state button is hidden and the state is typed into
  // the text field.
  EXPECT_FALSE(form_->StateCodeButton->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(form_->StateInput.InputField->IsInteractable());
  // back() on an empty vector is undefined, so the test must stop here if no event came.
  ASSERT_FALSE(validity_.empty());
  EXPECT_TRUE(validity_.back());

  EXPECT_EQ(form_->EmailInput->text(), "pay@x.io");
  EXPECT_FALSE(form_->EmailInput->IsInteractable());
  EXPECT_FALSE(form_->EmailInputBgRoot->ActiveSelf());
  // The kind of link decides: OpenSupport leaves the line locked, while Custom opens it and gives
  // it the focus.
  form_->EmailInputTextLink->OnClickLink().Invoke(eTextLinkType::OpenSupport);
  EXPECT_FALSE(form_->EmailInput->IsInteractable());
  form_->EmailInputTextLink->OnClickLink().Invoke(eTextLinkType::Custom);
  EXPECT_TRUE(form_->EmailInput->IsInteractable());
  EXPECT_TRUE(form_->EmailInput->isFocused());
  // Changing the text and then deselecting stands for typing and leaving the field. Leaving it
  // locks the line again only if the address is valid.
  form_->EmailInput->SetTextWithChangedEvent("not an address");
  form_->EmailInput->ManualDeselect();
  EXPECT_TRUE(form_->EmailInput->IsInteractable());  // an invalid address stays open
  EXPECT_FALSE(validity_.back());
  // The deselect above ended the editing, so the field has to be selected again before the second
  // attempt.
  form_->EmailInput->ManualSelect();
  form_->EmailInput->SetTextWithChangedEvent("new@x.io");
  form_->EmailInput->ManualDeselect();
  EXPECT_FALSE(form_->EmailInput->IsInteractable());
  EXPECT_EQ(form_->GetReceiveByAnotherEmail(), "new@x.io");
}

TEST_F(InfoCommonPersonalTest, AnEmptySecondAddressLineNeverInvalidatesAndAnEmptyCityDoes) {
  Answer("IAccountService/GetMemberInfo", Stored(""));
  InitAndLoad("pay@x.io");
  // Every other field still holds a valid stored text, so this verdict depends on the optional
  // line alone, and the later false can come only from the city.
  form_->OptionalAddressInput.SetText("");
  EXPECT_TRUE(form_->IsValid());
  EXPECT_TRUE(validity_.back());
  form_->CityInput.SetText("");
  EXPECT_FALSE(form_->IsValid());
  EXPECT_FALSE(validity_.back());
}

// IsChanged counts any difference from the record, while IsChangedFromNotEmpty needs a stored text
// that was replaced. Address2 going from "" to "Flat 2" sets the first alone; the city going from
// "London" to "Leeds" sets both and lights the update tag.
TEST_F(InfoCommonPersonalTest, FillingAnEmptyStoredFieldIsAChangeButNotAChangeFromNotEmpty) {
  Answer("IAccountService/GetMemberInfo", Stored(""));
  InitAndLoad();
  EXPECT_FALSE(form_->IsChanged());
  form_->OptionalAddressInput.SetText("Flat 2");
  EXPECT_TRUE(form_->IsChanged());
  EXPECT_FALSE(form_->IsChangedFromNotEmpty());
  EXPECT_FALSE(
      form_->OptionalAddressInput.UpdateTag->ActiveSelf());  // nothing stored to differ from
  form_->CityInput.SetText("Leeds");
  EXPECT_TRUE(form_->IsChangedFromNotEmpty());
  EXPECT_TRUE(form_->CityInput.UpdateTag->ActiveSelf());
}

TEST_F(InfoCommonPersonalTest, ThePopupsConfirmStaysOffUntilAFieldDiffersFromTheStoredRecord) {
  Answer("IAccountService/GetMemberInfo", Stored("Flat 1"));
  eng::SceneObject* object = eng::SceneObject::Create("Info_UI_Common_Personal", root_);
  object->AddComponent<eng::LayoutRect>();
  // The popup is put together by hand around the fixture's form, and both references must be set
  // before OnEnter, which starts the form's load.
  auto* popup = object->AddComponent<Corvel::UI::Info_UI_Common_Personal>();
  popup->PersonalInfo = form_;
  popup->ConfirmButton = eng::SceneObject::Create("Confirm", object)->AddComponent<eng::Button>();
  const std::size_t before = server.RequestCount();
  // OnEnter takes the place of InitAndLoad here, so the same two waits are repeated: request out,
  // then answer in.
  popup->OnEnter();
  ASSERT_TRUE(driver.TickUntilWithin([&] { return server.RequestCount() > before; }, 5));
  EXPECT_TRUE(Settle()) << "the answers on their way arrived";
  EXPECT_FALSE(popup->ConfirmButton->IsInteractable()) << "as stored";
  form_->CityInput.SetText("Leeds");
  EXPECT_TRUE(popup->ConfirmButton->IsInteractable());
  // The button follows a comparison with the stored record, not a memory of edits: "London" to
  // "Leeds" turns it on, and back to "London" turns it off.
  form_->CityInput.SetText("London");
  EXPECT_FALSE(popup->ConfirmButton->IsInteractable()) << "back to the stored value";
  popup->OnExit();
}

// The shipped personal information's form scrolls; left scrolled away, it opens again at its
// top.
TEST_F(InfoCommonPersonalTest, TheShippedPopupsFormScrollsAndOpensAtItsTop) {
  Answer("IAccountService/GetMemberInfo", Stored("Flat 1"));
  eng::SceneObject* shipped = Corvel::UI::Templates::PersonalInfoPopup();
  shipped->SetParent(root_, false);
  Info_Common_Personal* form =
      shipped->GetComponent<Corvel::UI::Info_UI_Common_Personal>()->PersonalInfo.Get();
  ASSERT_NE(form, nullptr);
  eng::ScrollView* scroll = nullptr;
  // Climbs from the form's parent to the nearest scroll view, and ends with null if the top of the
  // tree is reached without one.
  for (eng::SceneObject* above = form->GetSceneObject()->Parent(); above && !scroll;
       above = above->Parent())
    scroll = above->GetComponent<eng::ScrollView>();
  ASSERT_NE(scroll, nullptr) << "the form stands in a scroll view";
  // The form's own rectangle must be what scrolls, because the position checks below read the
  // scroll view's content.
  ASSERT_EQ(scroll->Content(), eng::LayoutRect::Of(form->GetSceneObject()));
  // Gives the layout a frame to place the content before its resting position is read as the top.
  driver.Tick();
  const eng::Vector2 top = scroll->Content()->AnchoredPosition();
  scroll->Content()->SetAnchoredPosition(top + eng::Vector2{0, 250});
  InitAndLoad();
  driver.Tick(2);
  EXPECT_NEAR(scroll->Content()->AnchoredPosition().y, top.y, 0.01f);
}

// The flag table, noting the names looked up in it.
struct FlagTable final : Corvel::Util::ISpritePathTable {
  // Mutable because GetGUID is const but has to note each name asked for.
  mutable std::vector<std::string> asked;
  std::string GetGUID(std::string_view name) const override {
    asked.emplace_back(name);
    // All names get the same answer; the test reads the recorded names, not the result.
    return "";
  }
};
// Setting flags to null before the tables are installed makes LoadCountryFlagTable return null,
// which stands for a table that cannot be loaded.
struct FlagTables final : Corvel::Util::ISpriteTables {
  std::shared_ptr<FlagTable> flags = std::make_shared<FlagTable>();
  std::shared_ptr<Corvel::Util::ISpritePathTable> LoadCommonIconTable() override { return nullptr; }
  std::shared_ptr<Corvel::Util::ISpritePathTable> LoadCountryFlagTable() override { return flags; }
};

// The shipped form's country widget shows the stored country's flag, found in the flag table by
// the country's code in lower case; without a flag table (one that cannot be loaded) it still
// shows the country.
TEST_F(InfoCommonPersonalTest, TheShippedFormsCountryWidgetShowsTheStoredCountrysFlag) {
  // The loading round has to come first: it leaves the stored record in the client data, and the
  // second round relies on that when it calls Init without waiting for a request.
  for (bool loads : {true, false}) {
    SCOPED_TRACE(loads ? "the flag table loads" : "the flag table cannot be loaded");
    auto tables = std::make_shared<FlagTables>();
    if (!loads) tables->flags = nullptr;
    // Installed before the form is rebuilt, so that the new form's country widget works with this
    // round's tables and not with earlier ones.
    Corvel::Util::FoundationPorts::SetSpriteTables(tables);
    eng::DestroyImmediate(root_);
    BuildForm();
    Answer("IAccountService/GetMemberInfo", Stored("", "US"));
    if (loads) {
      InitAndLoad();
    } else {
      form_->Init("");  // the stored record is already held
      ASSERT_TRUE(Settle());
    }
    ASSERT_NE(form_->CountryCode->GetData_Country(), nullptr);
    EXPECT_EQ(form_->CountryCode->GetData_Country()->Code, "US");
    // The name's key is built from the code in lower case, "US" giving location_country_us. It
    // must appear in both rounds, as the name does not depend on the flag table.
    EXPECT_EQ(form_->CountryCode->_countryName.GetText(), "@location_country_us");
    ASSERT_NE(form_->CountryCode->_countryFlag.Get(), nullptr) << "the widget has its flag";
    EXPECT_TRUE(form_->CountryCode->_countryFlag->GetSceneObject()->ActiveInHierarchy());
    if (loads) {
      ASSERT_FALSE(tables->flags->asked.empty());
      EXPECT_EQ(tables->flags->asked.back(), "us");
    }
  }
  // The port is static and outlives the test, so it is cleared to keep these tables away from
  // later tests.
  Corvel::Util::FoundationPorts::SetSpriteTables(nullptr);
}

TEST_F(InfoCommonPersonalTest, ACountryWithStatesTakesItsStateFromTheListByItsLocalizedName) {
  Answer("IAccountService/GetMemberInfo", Stored("", "US"));
  InitAndLoad();
  // US has a state list, so the button is shown and the text field is locked; the text can then
  // change only through SetState.
  EXPECT_TRUE(form_->StateCodeButton->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(form_->StateInput.InputField->IsInteractable());
  auto state = std::make_shared<Corvel::Data::StateData>();
  state->Code = "CA";
  state->CountryCode = "US";
  // The state's code is turned into its shown name: "CA" leads to location_state_ca, which SetUp
  // gave the text "California". The state code widget keeps the very object it was handed, and
  // null clears the text.
  form_->SetState(state);
  EXPECT_EQ(form_->StateInput.Text(), "California");
  EXPECT_EQ(form_->StateCode->GetStateData(), state);
  form_->SetState(nullptr);
  EXPECT_EQ(form_->StateInput.Text(), "");
}

// The shipped form's state widget marks a missing state while the player can still choose one,
// and drops the mark once a state is chosen or the widget no longer takes taps.
TEST_F(InfoCommonPersonalTest, TheStateWidgetMarksAMissingStateUntilOneIsChosen) {
  Answer("IAccountService/GetMemberInfo", Stored("", "US"));
  InitAndLoad();
  Code_UI_State* widget = form_->StateCode.Get();
  ASSERT_NE(widget, nullptr);
  ASSERT_NE(widget->_warningRoot, nullptr) << "the state widget has no warning mark";
  form_->SetState(nullptr);
  EXPECT_TRUE(widget->_warningRoot->ActiveSelf()) << "no state chosen";
  auto state = std::make_shared<Corvel::Data::StateData>();
  state->Code = "CA";
  state->CountryCode = "US";
  form_->SetState(state);
  EXPECT_FALSE(widget->_warningRoot->ActiveSelf()) << "a state chosen";
  // Taps are turned off before the state is cleared, so the missing mark below is due to the
  // widget being locked and not to a chosen state.
  widget->SetInteractable(false);
  form_->SetState(nullptr);
  EXPECT_FALSE(widget->_warningRoot->ActiveSelf()) << "a widget taking no taps asks for nothing";
}

TEST_F(InfoCommonPersonalTest,
       SaveSendsTheSevenTextsAndTheCountryAndTheClientDataHoldsTheSentRecord) {
  Answer("IAccountService/GetMemberInfo", Stored(""));
  Answer("IAccountService/SetMemberInfo", Code(ErrorCode::SUCCESS));
  InitAndLoad();
  form_->OptionalAddressInput.SetText("Flat 2");
  std::vector<bool> answers;
  // Sent() is compared with a list holding SetMemberInfo alone, so the load's request has to lie
  // before this mark.
  Mark();
  form_->Save([&answers](bool saved) { answers.push_back(saved); });
  // Called while the first save is still out: it must neither send a second request nor add an
  // answer, hence the single true and the single entry in Sent().
  form_->Save([&answers](bool saved) { answers.push_back(saved); });  // one tap, one call
  ASSERT_TRUE(driver.TickUntilWithin([&] { return !answers.empty(); }, 5));
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(Sent(), std::vector<std::string>{"/IAccountService/SetMemberInfo"});
  const std::string args = ArgsOf("IAccountService/SetMemberInfo");
  // The seven texts and the country code are searched for in the request's arguments, so a field
  // left out of the saved record is named by the failure.
  for (const char* text :
       {"Ada", "King", "1 Road", "Flat 2", "London", "Greater London", "N1", "GB"}) {
    EXPECT_NE(args.find(text), std::string::npos) << text;
  }
  // The server's reply carries just a result code, so the new "Flat 2" in the client data comes
  // from the record that was sent. IsChanged is false afterwards because the form now compares
  // with that record.
  auto held = Corvel::Data::Manager_Client_Info::Instance().Info_User_Member().Get();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->Address2.Value(), "Flat 2");
  EXPECT_FALSE(form_->IsChanged());
  // The address lines are personal data and must not reach the log while they are saved.
  EXPECT_FALSE(Logged("Flat 2"));
  EXPECT_FALSE(Logged("1 Road"));
}

TEST_F(InfoCommonPersonalTest, AFormDestroyedFromInsideItsCallbacksOrWhileItsLoadIsOutIsLeftAlone) {
  struct Case {
    const char* name;
    // Chooses the moment of destruction: 0 in a validity event, 1 in the save's callback, 2
    // between the request and its answer.
    int kind;
  };
  for (const Case c : {Case{"validity listener during the fill", 0}, Case{"save callback", 1},
                       Case{"while the load is out", 2}}) {
    SCOPED_TRACE(c.name);
    // Watches the object and reports when it is gone; the plain root_ pointer cannot tell and must
    // not be used after the destruction.
    eng::ObjPtr<eng::SceneObject> root(root_);
    // Drops the record kept from SetUp or an earlier round, so that Init has to load again instead
    // of filling the form from held data.
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Member().Apply(nullptr);
    Answer("IAccountService/SetMemberInfo", Code(ErrorCode::SUCCESS));
    RpcReply stored = Stored("");
    // Holds the answer back long enough for the form to be destroyed first; Settle then lets it
    // arrive with no form left to receive it.
    if (c.kind == 2) stored.delay_ms = 500;
    Answer("IAccountService/GetMemberInfo", stored);
    if (c.kind == 0)
      form_->OnValidationCheck.AddListener([root](bool) { eng::DestroyImmediate(root.Get()); });
    form_->Init("");
    if (c.kind == 2) eng::DestroyImmediate(root.Get());
    EXPECT_TRUE(Settle()) << "the answers on their way arrived";
    if (c.kind == 1) {
      // The save needs a living form, so the load in this round must have left it intact.
      ASSERT_TRUE(root.IsAlive());
      form_->Save([root](bool) { eng::DestroyImmediate(root.Get()); });
      EXPECT_TRUE(Settle()) << "the answers on their way arrived";
    }
    // Proves that the destruction really took place. Without it, a round whose callback never ran
    // would pass without testing anything.
    EXPECT_FALSE(root.IsAlive());
    BuildForm();
  }
}

}  // namespace info_common_personal_test
