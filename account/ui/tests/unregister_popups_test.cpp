// The welcome-back and account-deletion popups through the window stack: the greeting, the
// warning's balances and confirmation, the address popup's pre-fill and its result, the
// deletion time in the device's zone, and popups destroyed from inside their controls' events.
#include "account/ui/unregister_popups.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/ui/account_popup_templates.h"
#include "account/ui/account_screen_templates.h"
#include "account/ui/tests/account_form_fixture.h"
#include "data/client/info_user_currency.h"
#include "data/client/manager_client_info.h"
#include "engine/runtime/time_zone_provider.h"
#include "engine/ui/toggle.h"
#include "foundation/util/extension_format.h"
#include "ui/kit/tests/editable_localize_tables.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace unregister_popups_test {

using namespace Corvel::UI;
using account_form_fixture::LoginAccount;

// Drives the welcome-back popup and the three account-deletion popups with chosen account data,
// and checks their labels, buttons and results. The fixture registers the templates before Start,
// then installs a text table, a dollar currency setting and the foundation ports, which the popups
// draw on as they enter. Tests therefore put account data, balances or the time zone in place
// before calling Open. Results are requested while a popup is still open and read after frames
// have run.
class UnregisterPopupsTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    // The welcome-back popup as the client ships it.
    Template("g-welcome", "Up_UI_Common_Welcome_Back_Pop", &Templates::WelcomeBackPopup);
    Template("g-warning", "Up_UI_Common_Unregist_Warning_Pop", &Templates::UnregisterWarningPopup);
    Template("g-email", "Up_UI_Common_Unregist_Pop", &Templates::UnregisterEmailPopup);
    Template("g-complete", "Up_UI_Common_Unregist_Complete_Pop",
             &Templates::UnregisterCompletePopup);
    Start();
    tables_ = std::make_shared<editable_localize_tables::Tables>();
    // The placeholders stand in reverse order on purpose of the check: the popup passes the game
    // name as {0} and the nickname as {1}, so "Ada" must land first.
    tables_->texts = {{"login_welcome_popup_text", "Hi {1}, back in {0}"}};
    Corvel::LocalizePorts::SetTables(tables_);
    Corvel::UIKit::Manager_Currency::Instance().SetCurrencySettings({{"en-us", 1.0f, "$", "USD"}});
    Corvel::UIKit::RegisterFoundationPorts();
  }
  // The local zone is static state that outlasts a test. Putting UTC back keeps the custom zone of
  // the deletion-time test from reaching later ones.
  void TearDown() override { rt::TimeZoneProvider::SetLocal(rt::TimeZoneInfo::Utc()); }
  template <class T>
  T* Open(const char* guid, UIParams params = {}) {
    auto* popup = UIManager::Instance()->Add<T>(guid, eUILayer::BASE, &params);
    driver_.Tick();
    return popup;
  }

  testing_support::FrameDriver driver_;
  std::shared_ptr<editable_localize_tables::Tables> tables_;
};

TEST_F(UnregisterPopupsTest, TheWelcomeBackGreetingNamesTheKnownNickname) {
  auto welcome = rt::New<Corvel::Shared::Back_Welcome>();
  welcome->nickname = rt::NStr("Ada");
  UIParams params;
  params.Set("Back_Welcome", welcome);
  auto* popup = Open<Up_UI_Common_Welcome_Back_Pop>("g-welcome", params);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_textNickname.GetText(), "Ada");
  EXPECT_EQ(popup->Data(), welcome);
  // A search from the end limited to position 0 is a starts-with test. The game name that follows
  // is left out of the comparison.
  EXPECT_EQ(popup->_message.GetText().rfind("Hi Ada, back in ", 0), 0u)
      << popup->_message.GetText();
}

TEST_F(UnregisterPopupsTest, TheWarningShowsTheBalancesAndConfirmFollowsTheToggle) {
  auto currency = rt::New<Corvel::Shared::Currency_Info>();
  // The two amounts differ, so labels that were swapped or filled from the same balance would fail
  // the checks below.
  currency->cash = rt::Decimal::Parse("12.5");
  currency->cash_real = rt::Decimal::Parse("7.25");
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Currency().Apply(currency);
  auto* popup = Open<Up_UI_Common_Unregist_Warning_Pop>("g-warning");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_textTotalBalance.GetText(),
            Corvel::Util::Extension::ToCashText(rt::Decimal::Parse("12.5"), true));
  EXPECT_EQ(popup->_textWithdrawableBalance.GetText(),
            Corvel::Util::Extension::ToCashText(rt::Decimal::Parse("7.25"), true));
  EXPECT_FALSE(popup->_buttonConfirm->IsInteractable());
  popup->_checkBox->SetIsOn(true);
  EXPECT_TRUE(popup->_buttonConfirm->IsInteractable());
  popup->_checkBox->SetIsOn(false);
  EXPECT_FALSE(popup->_buttonConfirm->IsInteractable());
  popup->_checkBox->SetIsOn(true);
  auto result = popup->GetResultAsync();
  popup->OnClicked_Confirm();
  // The wait has a limit, so a result that never arrives fails the test instead of hanging it.
  ASSERT_TRUE(driver_.TickUntil([&] { return result.IsCompleted(); }, 200));
  EXPECT_TRUE(result.GetResult());

  auto* again = Open<Up_UI_Common_Unregist_Warning_Pop>("g-warning");
  auto back = again->GetResultAsync();
  // Leaving by the back key sets no answer, and the waiting caller must then receive false.
  again->OnBackButton();
  ASSERT_TRUE(driver_.TickUntil([&] { return back.IsCompleted(); }, 200));
  EXPECT_FALSE(back.GetResult());
}

TEST_F(UnregisterPopupsTest,
       TheAddressPopupPrefillsTheLoginAddressAndAnInvalidEditEmptiesTheResult) {
  struct Case {
    const char* key;
    const char* verified;
    const char* shown;
  };
  // The rows follow the choice of address: the e-mail login's key wins over the verified address,
  // the verified address serves when that key is empty, and with neither the field stays blank and
  // confirm stays off.
  for (const Case& c :
       {Case{"me@x.io", "other@x.io", "me@x.io"}, Case{"", "v@x.io", "v@x.io"}, Case{"", "", ""}}) {
    SCOPED_TRACE(c.shown);
    LoginAccount(c.key, c.verified);
    auto* popup = Open<Up_UI_Common_Unregist_Pop>("g-email");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_inputEmail.GetText(), c.shown);
    EXPECT_EQ(popup->_confirmButton->IsInteractable(), std::string(c.shown) != "");
    EXPECT_EQ(popup->Email(), c.shown);
    popup->Remove();
    driver_.TickFor(1.0);
  }
  LoginAccount("me@x.io", "");
  auto* popup = Open<Up_UI_Common_Unregist_Pop>("g-email");
  auto* field = dynamic_cast<Corvel::UI::Component::E_Advanced_Input_Field_P_2*>(
      popup->_inputEmail.GetComponent());
  // The field was pre-filled with a valid address. The silent edit leaves the popup's stored
  // address as it was, and the forced check then reports "me@x" as invalid, which must clear it.
  field->SetTextWithoutNotify("me@x");
  field->ForceValidationCheck();
  EXPECT_EQ(popup->Email(), "");
  EXPECT_FALSE(popup->_confirmButton->IsInteractable());
  auto result = popup->GetResultAsync();
  popup->OnClicked_Confirm();
  ASSERT_TRUE(driver_.TickUntil([&] { return result.IsCompleted(); }, 200));
  EXPECT_EQ(result.GetResult(), "");
}

TEST_F(UnregisterPopupsTest, TheDeletionTimeShowsInTheDevicesZoneWithItsAbbreviation) {
  // The zone is five hours behind UTC, so 15:04:05 UTC becomes 10:04:05 on the same day. "TEST" is
  // formed by the initials of "Test Eastern Standard Time".
  rt::TimeZoneProvider::SetLocal(rt::TimeZoneInfo::CreateCustomTimeZone(
      "Test Eastern", rt::TimeSpan::FromHours(-5), "(UTC-05:00) Test Eastern",
      "Test Eastern Standard Time"));
  UIParams params;
  params.Set("EndTime", rt::DateTime(2025, 3, 1, 15, 4, 5, rt::DateTimeKind::Utc));
  auto* popup = Open<Up_UI_Common_Unregist_Complete_Pop>("g-complete", params);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_textRemainTime.GetText(), "03-01-2025 10:04:05 (TEST)");
}

TEST_F(UnregisterPopupsTest, PopupsDestroyedFromInsideTheirControlsEventsAreLeftAlone) {
  auto* warning = Open<Up_UI_Common_Unregist_Warning_Pop>("g-warning");
  ASSERT_NE(warning, nullptr);
  eng::ObjPtr<eng::SceneObject> owner(warning->GetSceneObject());
  // The listener destroys the popup while the toggle is still raising its event. It captures a
  // tracked pointer, so the test can ask afterwards whether the object is alive.
  warning->_checkBox->OnValueChanged().AddListener(
      [owner](bool) { eng::DestroyImmediate(owner.Get()); });
  warning->_checkBox->SetIsOn(true);
  EXPECT_FALSE(owner.IsAlive());
  // Further frames run after the destruction, so that work still queued for the popup would show
  // itself here.
  driver_.TickFor(1.0);

  LoginAccount("me@x.io", "");
  auto* email = Open<Up_UI_Common_Unregist_Pop>("g-email");
  ASSERT_NE(email, nullptr);
  eng::ObjPtr<eng::SceneObject> second(email->GetSceneObject());
  auto* field = dynamic_cast<Corvel::UI::Component::E_Advanced_Input_Field_P_2*>(
      email->_inputEmail.GetComponent());
  // The same check for the address popup, destroyed here while its field reports a validation. The
  // listener is added after opening, so the pre-fill's own check does not trigger it.
  field->OnValidationCheck().AddListener(
      [second](const std::string&, bool, Corvel::UI::Component::InputValidationResult) {
        eng::DestroyImmediate(second.Get());
      });
  field->ForceValidationCheck();
  EXPECT_FALSE(second.IsAlive());
  driver_.TickFor(1.0);
}

}  // namespace unregister_popups_test
