// The shipped out-game catalogue's account, terms, unlock, cash mine help, cashback, refund row,
// piggy bank and tool tip entries: each names an asset of the shipped resource map whose builder
// the composition root registers, and the builder makes the popup the entry's openers ask for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "account/profile/popup_ui_achievement_unlock.h"
#include "account/ui/account_ui_common_connected.h"
#include "account/ui/email_ui_common_verify.h"
#include "account/ui/location_input.h"
#include "account/ui/password_popups.h"
#include "account/ui/picker_ui_date.h"
#include "account/ui/popup_ui_common_guest_login.h"
#include "account/ui/terms_popups.h"
#include "account/ui/unregister_popups.h"
#include "app/root/outgame_catalogue_account_templates.h"
#include "cash/events/cashback_payout_popups.h"
#include "cash/events/personal_cashback_popups.h"
#include "cash/events/popup_ui_cash_mine_help.h"
#include "cash/notification/collect_ui_piggy_bank_popup.h"
#include "cash/notification/common_notification_permission_popup.h"
#include "cash/withdraw/step_ui_withdraw_complete.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/runtime/json.h"
#include "ui/kit/popups/tip_ui_currency_tool.h"
#include "ui/kit/popups/tooltip_ui_button.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace outgame_catalogue_account_templates_test {

namespace fs = std::filesystem;
namespace Acc = Corvel::UI;
namespace Cash = Corvel::Cash;

// Reads a file below the source tree's content folder and parses it as JSON. A file that cannot be
// opened is not reported here: the stream yields nothing and the parser is handed empty text.
rt::Json ReadShipped(const std::string& relative) {
  // getenv gives null when the variable is unset, and a path must not be built from null. The
  // fallback "." makes the lookup relative to the working directory, so without the variable the
  // test has to run from the source root.
  const char* source = std::getenv("CORVEL_SOURCE_DIR");
  std::ifstream in(fs::path(source ? source : ".") / "content" / relative);
  std::stringstream text;
  text << in.rdbuf();
  return rt::Json::Parse(text.str());
}

// One row of the table below: where the GUID stands in the catalogue, and the check the object
// built from it must pass.
struct Entry {
  const char* group;  // "" for a top-level entry
  const char* field;
  // Type-erased, so rows that expect different popup classes fit in one array.
  std::function<bool(const eng::SceneObject&)> makes;
};

// Gives the check for one popup class. The component is looked up on the object passed in, which
// in the test is the root the builder returned, and a null result means the builder made something
// else.
template <class T>
std::function<bool(const eng::SceneObject&)> Makes() {
  return [](const eng::SceneObject& object) { return object.GetComponent<T>() != nullptr; };
}

// Built as the running client builds them: in a world with its window stack.
class OutgameCatalogueAccountTemplatesTest : public window_stack_fixture::WindowStackTest {
 protected:
  // The base fixture is set up before the world starts. The catalogue's builders are not
  // registered here; each test does that itself before it builds anything.
  void SetUp() override {
    WindowStackTest::SetUp();
    Start();
  }
};

// Follows each entry along the whole chain: catalogue field to GUID, GUID to shipped path, path to
// registered builder, built object to its popup component. A break at any link fails with a
// message or trace naming the entry.
TEST_F(OutgameCatalogueAccountTemplatesTest, EachEntryNamesAShippedAssetWhoseBuilderMakesItsPopup) {
  const rt::Json catalogue = ReadShipped("common/scriptableobject/path_outgame_prefab.json");
  const rt::Json resources = ReadShipped("resource_map.json");
  // Has to run before the loop, which looks the builders up by path.
  Corvel::App::RegisterOutgameCatalogueAccountTemplates();
  // The field is the catalogue's own key and need not match the class: Achievement_UIUnlock
  // expects Popup_UI_Achievement_Unlock. Two fields may also expect one class, as Picker_UI_Date
  // and UIDateEditor do, or the unregister complete and cancel popups.
  const Entry entries[] = {
      {"m_Account", "Popup_UI_Common_Guest_Login", Makes<Acc::Popup_UI_Common_Guest_Login>()},
      {"m_Account", "Select_UI_Common_Country", Makes<Acc::Select_UI_Common_Country>()},
      {"m_Account", "Select_UI_Common_State", Makes<Acc::Select_UI_Common_State>()},
      {"m_Account", "Picker_UI_Date", Makes<Acc::Picker_UI_Date>()},
      {"", "UIDateEditor", Makes<Acc::Picker_UI_Date>()},
      {"m_Account", "UICommonUnregistWarningPopup",
       Makes<Acc::Up_UI_Common_Unregist_Warning_Pop>()},
      {"m_Account", "UICommonUnregistPopup", Makes<Acc::Up_UI_Common_Unregist_Pop>()},
      {"m_Account", "UICommonUnregistCompletePopup",
       Makes<Acc::Up_UI_Common_Unregist_Complete_Pop>()},
      {"m_Account", "UICommonUnregistCancelPopup",
       Makes<Acc::Up_UI_Common_Unregist_Complete_Pop>()},
      {"m_Account", "Email_UI_Common_Verify", Makes<Acc::Email_UI_Common_Verify>()},
      {"m_Account", "Password_UI_Common_Find", Makes<Acc::Password_UI_Common_Find>()},
      {"m_Account", "Password_UI_Common_Change", Makes<Acc::Password_UI_Common_Change>()},
      {"m_Account", "Account_UI_Common_My", Makes<Acc::Account_UI_Common_My>()},
      {"m_Account", "Account_UI_Common_Connected", Makes<Acc::Account_UI_Common_Connected>()},
      {"m_Account", "Info_UI_Common_Personal", Makes<Acc::Info_UI_Common_Personal>()},
      {"m_Account", "Common_Notification_Permission_Popup",
       Makes<Cash::Common_Notification_Permission_Popup>()},
      {"m_Terms", "Popup_UI_Common_Terms", Makes<Acc::Popup_UI_Common_Terms>()},
      {"m_Terms", "Popup_UI_Common_Terms_Agree", Makes<Acc::Popup_UI_Common_Terms_Agree>()},
      {"achievement", "Achievement_UIUnlock",
       Makes<Corvel::Account::Popup_UI_Achievement_Unlock>()},
      {"m_cashMine", "Popup_UI_Cash_Mine_Help", Makes<Cash::Popup_UI_Cash_Mine_Help>()},
      {"m_Cashback", "Popup_UI_Cash_Back", Makes<Cash::Popup_UI_Cash_Back_Event>()},
      {"m_Cashback", "Popup_UI_Cash_Back_Bonus_Ready",
       Makes<Cash::Popup_UI_Cash_Back_Bonus_Ready>()},
      {"m_Cashback", "Popup_UI_Cash_Back_Choose_Bonus",
       Makes<Cash::Popup_UI_Cash_Back_Choose_Bonus>()},
      {"m_Cashback", "Popup_UI_Cash_Back_Collect", Makes<Cash::Popup_UI_Cash_Back_Collect>()},
      {"m_Cashback", "Popup_UI_Cash_Back_Reconfirm", Makes<Cash::Popup_UI_Cash_Back_Reconfirm>()},
      {"", "List_UI_Common_Withdraw_Refund",
       Makes<::UI::Popup::Withdraw::List_UI_Common_Withdraw_Refund>()},
      {"", "UIRakebackAccumPopup", Makes<Cash::Collect_UI_Special_Product_Popup_Piggy_Bank>()},
      {"", "UICommonCurrencyTooltip", Makes<::UI::Popup::Tip_UI_Currency_Tool>()},
      {"", "UICommonButtonTooltip", Makes<Acc::Tooltip_UI_Button>()},
  };
  for (const Entry& entry : entries) {
    // Failures below carry the entry's place, such as "m_Account.Picker_UI_Date"; a top-level
    // entry reads ".UIDateEditor".
    SCOPED_TRACE(std::string(entry.group) + "." + entry.field);
    // The first character of "" is the terminating zero, so an entry without a group is looked up
    // in the catalogue itself.
    const rt::Json& holder = *entry.group ? catalogue[entry.group] : catalogue;
    ASSERT_TRUE(holder.IsObject());
    // A field that holds no string gives null, so the pointer is asserted before the emptiness
    // check dereferences it.
    const std::string* guid = holder[entry.field].TryGetString();
    ASSERT_NE(guid, nullptr);
    ASSERT_FALSE(guid->empty());
    // The GUID found in the catalogue is the key into the resource map.
    const std::string* shipped = resources[*guid].TryGetString();
    ASSERT_NE(shipped, nullptr) << *guid << " is in no resource map entry";
    const std::string prefix = "assets/resources/";
    // With a start position of 0, rfind can match only at the very beginning, so this is a
    // starts-with test; any other path gives npos.
    ASSERT_EQ(shipped->rfind(prefix, 0), 0u) << *shipped;
    // Builders are registered under the path without the prefix: "assets/resources/a/b" loses its
    // first 17 characters and becomes "a/b".
    const std::string path = shipped->substr(prefix.size());
    // Asked before building, so that a missing registration is told apart from a builder that
    // returns null.
    ASSERT_TRUE(eng::AssetRegistry::Contains(path)) << path << " has no builder";
    eng::SceneObject* made = eng::Instantiate(path);
    ASSERT_NE(made, nullptr) << path;
    // An expectation rather than an assertion: a wrong component still lets the object be
    // destroyed and the remaining entries be checked.
    EXPECT_TRUE(entry.makes(*made)) << path;
    eng::DestroyImmediate(made);
  }
}

// The game guide's entries: each with its title's key and a page the resource map names and a
// builder makes.
TEST_F(OutgameCatalogueAccountTemplatesTest, EachGameGuideEntryHasATitleAndAShippedPage) {
  const rt::Json catalogue = ReadShipped("common/scriptableobject/path_outgame_prefab.json");
  const rt::Json resources = ReadShipped("resource_map.json");
  Corvel::App::RegisterOutgameCatalogueAccountTemplates();
  const rt::Json& guides = catalogue["UIGameGuides"];
  ASSERT_TRUE(guides.IsArray());
  // Besides fixing the number of guides, this keeps the loop from passing on an empty array
  // without checking anything.
  ASSERT_EQ(guides.AsArray().size(), 3u);
  for (const rt::Json& guide : guides.AsArray()) {
    const std::string* title = guide["TitleLocalizeKey"].TryGetString();
    ASSERT_NE(title, nullptr);
    // An empty title fails the test, but the guide's page is still checked.
    EXPECT_FALSE(title->empty());
    const std::string* guid = guide["ContentRoot"].TryGetString();
    ASSERT_NE(guid, nullptr);
    const std::string* shipped = resources[*guid].TryGetString();
    ASSERT_NE(shipped, nullptr) << *guid;
    const std::string path = shipped->substr(std::string("assets/resources/").size());
    SCOPED_TRACE(path);
    // A page needs only to be built; unlike the popups above, no particular component is asked of
    // it.
    eng::SceneObject* page = eng::Instantiate(path);
    ASSERT_NE(page, nullptr);
    eng::DestroyImmediate(page);
  }
}

}  // namespace outgame_catalogue_account_templates_test
