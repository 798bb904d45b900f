// The tutorial's text steps: a toast still on screen gives way to them, and the common text box
// fills its format from the player's VIP tier-down notice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "games/session/tutorial/ui_text_box.h"
#include "games/session/tutorial/window_ui_tutorial.h"
#include "net/protocol/vip_records.h"
#include "shop/vip/vip_setting.h"
#include "tutorial_fixture.h"
#include "ui/kit/popups/text_ui_common_toast.h"

namespace {

using namespace tutorial_fixture;
using ::UI::Popup::Text_UI_Common_Toast;

// Runs tutorial sequences through the live manager and checks what is left on screen. The tests
// write a JSON table in which each sequence is one text step followed by a long wait, so a current
// command index of 1 means that the text step has run and the sequence is parked. At that point
// they inspect the active toasts or the common text box. They then skip the tutorial and tick
// until its window has gone, because the cases in a test share one manager and one scene.
std::string Row(int index, const std::string& command, const std::string& value) {
  // The strings go in without JSON escaping, so a command or value must hold no quote or
  // backslash. Row(70, "WaitForSeconds", "100") gives
  // {"Index":70,"Command":"WaitForSeconds","CommandValue":"100"}.
  return R"({"Index":)" + std::to_string(index) + R"(,"Command":")" + command +
         R"(","CommandValue":")" + value + R"("})";
}

std::string Table(const std::vector<std::string>& rows) {
  std::string text = "[";
  // The comma goes before each row but the first, so there is no trailing comma and an empty list
  // gives "[]".
  for (std::size_t i = 0; i < rows.size(); ++i) text += (i ? "," : "") + rows[i];
  return text + "]";
}

// Dollars at par.
class Dollars : public Corvel::Util::ICurrencyExchange {
 public:
  std::string MonetarySymbol() override { return "$"; }
  // Returning the amount unchanged lets a notice of 50 be expected as "$50" on screen.
  rt::Decimal ExchangeRateConversion(const rt::Decimal& value) override { return value; }
};

class TutorialTextTest : public TutorialTest {
 protected:
  // The toast template has to be registered before Start, which writes the template map to disk.
  // The base set-up runs first, as it prepares the fixture that Template adds to.
  void SetUp() override {
    TutorialTest::SetUp();
    Template("g-toast", "Text_UI_Common_Toast", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Text_UI_Common_Toast");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<eng::CanvasGroup>();
      auto* toast = root->AddComponent<Text_UI_Common_Toast>();
      eng::SceneObject* box = eng::SceneObject::Create("Root", root);
      // The builder makes the hierarchy in code, so the references the toast needs are wired by
      // hand here.
      toast->_Root = box->AddComponent<eng::LayoutRect>();
      toast->_Text = eng::SceneObject::Create("Text", box)->AddComponent<eng::Label>();
      return root;
    });
  }
  // The currency exchange and the tier-down notice are held outside the fixture and would carry
  // over into later tests, so both are cleared here.
  void TearDown() override {
    Corvel::Util::FoundationPorts::SetCurrencyExchange(nullptr);
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Vip_Tier_Down().Set(nullptr);
    TutorialTest::TearDown();
  }

  static std::vector<Text_UI_Common_Toast*> Toasts() {
    std::vector<Text_UI_Common_Toast*> shown;
    for (auto* toast : eng::FindObjectsByType<Text_UI_Common_Toast>()) {
      // An inactive toast, such as one returned to the pool, does not count as being on screen.
      if (toast->GetSceneObject()->ActiveInHierarchy()) shown.push_back(toast);
    }
    return shown;
  }

  static std::string CommonText(D::Window_UI_Tutorial* window) {
    // A missing window, box or label gives a readable mismatch in the test output instead of a
    // null dereference.
    return window && window->CommonTextBox && window->CommonTextBox->Text
               ? window->CommonTextBox->Text->Text()
               : std::string("(no box)");
  }
};

TEST_F(TutorialTextTest, EveryTextStepRemovesAToastStillOnScreen) {
  struct Case {
    std::string command, value;
    int toastsAfter;  // Text_Set_Toast opens its own in place of the old one
  };
  const std::vector<Case> cases = {
      {"SetText", "true,tut_text,null,10,20,Left", 0},
      {"Text_Set_Common", "true,tut_common,null,0,0,None", 0},
      {"CreateText", "4,tut_extra,null,0,0,None", 0},
      {"Text_Set_Toast", std::string(Text_UI_Common_Toast::Path) + ",tut_toast,100,1,0,0", 1},
  };
  std::vector<std::string> rows;
  int index = 70;
  for (const Case& c : cases) {
    // Both rows share an index and so form one sequence; the four cases take indices 70 to 73. The
    // second loop must walk the cases in the same order to match them.
    rows.push_back(Row(index, c.command, c.value));
    rows.push_back(Row(index, "WaitForSeconds", "100"));
    ++index;
  }
  Start(Table(rows));
  index = 70;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    Text_UI_Common_Toast* old = Text_UI_Common_Toast::Open("toast_before", 100.0f, 1.0f);
    ASSERT_NE(old, nullptr);
    // The step may destroy the old toast, so it is followed through a handle that is tested before
    // use, not through the raw pointer.
    const eng::ObjPtr<Text_UI_Common_Toast> oldHandle(old);
    // Exactly one active toast must be seen first; otherwise a later count of zero would prove
    // nothing.
    ASSERT_TRUE(driver_.TickUntil([] { return Toasts().size() == 1u; }));
    ASSERT_TRUE(Manager()->StartTutorial(index, {}));
    // The text step has run once the wait after it is current.
    ASSERT_TRUE(driver_.TickUntil([this] { return Manager()->CurrentCommandIndex() == 1; }));
    const std::vector<Text_UI_Common_Toast*> after = Toasts();
    EXPECT_EQ(static_cast<int>(after.size()), c.toastsAfter);
    // The toast a toast step opens may be the earlier one's object, taken back from the pool.
    if (c.toastsAfter == 0) {
      EXPECT_FALSE(oldHandle && oldHandle->GetSceneObject()->ActiveInHierarchy());
    }
    Manager()->OnSkip();
    // Toasts() returns its own list, so removing toasts does not disturb the loop. The toast step
    // leaves one open, which would make the next case start with two.
    for (auto* toast : Toasts()) toast->Remove();
    ASSERT_TRUE(driver_.TickUntil([this] { return !WindowOpen() && Toasts().empty(); }));
    ++index;
  }
}

TEST_F(TutorialTextTest, TheCommonTextFillsItsFormatFromTheTierDownNotice) {
  // These numbers reappear in the expected markup: 80 and 0.1 give <size=80%> and <voffset=0.1em>,
  // while 90 and -5 give <size=90%> and <voffset=-5>.
  Settings<Corvel::VIP::VIPSetting>(
      R"({"WarningDefine": {"DepositFontSizeR": 80, "DepositVOffset": 0.1,)"
      R"( "PreTierFontSizeR": 90, "PreTierVerticalOffset": -5}})");
  // The second field of the value is a text key followed by the names of the values to fill in,
  // separated by colons.
  Start(Table({Row(80, "Text_Set_Common", "true,vip_warn:LimitDay:PreTier,null,0,0,None"),
               Row(80, "WaitForSeconds", "100"),
               Row(81, "Text_Set_Common", "true,vip_keep:Deposit,null,0,0,None"),
               Row(81, "WaitForSeconds", "100"),
               Row(82, "Text_Set_Common", "true,vip_keep:Deposit:Unknown,null,0,0,None"),
               Row(82, "WaitForSeconds", "100")}));
  Corvel::Util::FoundationPorts::SetCurrencyExchange(std::make_shared<Dollars>());
  auto notice = std::make_shared<Corvel::Shared::Info_Vip_Tier_Down>();
  // The notice carries the current tier, and PreTier shows the one below it: GOLD here leads to
  // the SILVER icon.
  notice->currentTier = Corvel::Shared::VIP_TIER::GOLD;
  notice->needKeepPurchase = rt::Decimal(50);
  notice->warningLimitDay = "3";
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Vip_Tier_Down().Set(notice);

  // A missing key writes "@key," and each value followed by a comma.
  struct Case {
    int index;
    std::string shown;
  };
  // The sprite name comes from the same helper as the tier icons, so the test does not fix its
  // spelling.
  const std::string silverIcon =
      "<voffset=-5><size=90%><sprite=\"Noneatlas_Icon_Sprite_Asset\" name=\"" +
      Corvel::VIP::Extension::GetTierSpriteName(Corvel::Shared::VIP_TIER::SILVER) +
      "\"></size></voffset>";
  // Sequence 82 adds the name Unknown to sequence 81 and expects identical text, so an
  // unrecognised name must contribute nothing, not even a comma.
  const std::vector<Case> cases = {
      {80, "@vip_warn,3," + silverIcon + " ,"},
      {81, "@vip_keep,<voffset=0.1em><size=80%>$50</size></voffset>,,"},
      {82, "@vip_keep,<voffset=0.1em><size=80%>$50</size></voffset>,,"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    ASSERT_TRUE(Manager()->StartTutorial(c.index, {}));
    ASSERT_TRUE(driver_.TickUntil([this] { return Manager()->CurrentCommandIndex() == 1; }));
    EXPECT_EQ(CommonText(Window()), c.shown);
    Manager()->OnSkip();
    // Waiting for the window to close keeps the next case from reading this case's text.
    ASSERT_TRUE(driver_.TickUntil([this] { return !WindowOpen(); }));
  }
}

}  // namespace
